#pragma once

/// Builds the result scene shown after a level: "Canvas/LevelCompleteScreen" (coin total, next
/// level, restart, home) or "Canvas/LevelFailedScreen" (restart, home), the floating reward text
/// "Canvas/RewardText", the rate-us prompt and a back key that returns to the main menu.
void buildGameCompleteScene();
