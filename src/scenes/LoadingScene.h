#pragma once

/// Builds the loading scene every menu passes through: it opens the scene stored under
/// "SceneToLoad" and shows the progress of an asynchronous load on its slider and percentage.
void buildLoadingScene();
