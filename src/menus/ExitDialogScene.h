#pragma once

namespace Ravelin {

/// What the exit dialog's Yes does: quit (main menu) or go back to the main menu.
enum class ExitDialogScene { MainMenu = 0, OtherScene = 1 };

}  // namespace Ravelin
