#pragma once

/// Outcome of the last level, handed from the gameplay scene to the result scene.
enum class LevelCompleteStatus { Successful = 0, Fail = 1 };
