#pragma once

/// The environment a level is played in; its value indexes GameController::environmentSelections.
enum class Environment_Type { Green_Track = 0, Desert_Track = 1 };
