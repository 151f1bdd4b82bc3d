#pragma once

/// Builds the result scene shown after a level. For now it only holds a title; the result screen
/// comes with the menus.
void buildGameCompleteScene();
