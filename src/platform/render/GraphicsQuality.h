#pragma once

namespace engine {

/// How much the renderer draws: Low has no shadows and no multisampling, High has both. Stored as
/// the int value.
enum class GraphicsQuality { Low = 0, High = 1 };

}  // namespace engine
