/*
 * Tests the way from a loading scene to the scene stored under SceneToLoad. A test stores the
 * target, opens the loading scene, runs simulated time and checks the scene name shortly before
 * and after the expected switch. The main menu opens after a two-second wait and gameplay after
 * four, both without a loading screen, while other targets load asynchronously behind it. Where
 * deferred assets are installed, gameplay and the editor also wait for the download, but the main
 * menu doesn't.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ObjectPath.h"
#include "menus/LoadingManager.h"
#include "menus/MenuFixture.h"
#include "platform/core/DeferredAssets.h"
#include "platform/core/FileCache.h"
#include "platform/core/Resources.h"
#include "platform/render/RenderWarmup.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "platform/ui/Slider.h"

namespace menus_test {
namespace {

class LoadingManagerTest : public MenuFixture {
 protected:
  // Stands in for a scene the loading screen opens, so only the hand-off is under test.
  void registerProbe(const std::string& name) {
    engine().registerScene(name, [] { engine::GameObject::create("Probe"); });
  }
  // The target has to be in the store before the scene opens, since the loading scene takes it
  // from there.
  void openLoadingFor(const std::string& target) {
    prefs().setString("SceneToLoad", target);
    open("Loading");
  }
};

struct ColdStartCase {
  const char* name;
  // Empty means that the key is never written, as on a first run.
  std::optional<std::string> leftByLastRun;
  friend void PrintTo(const ColdStartCase& c, std::ostream* os) { *os << c.name; }
};

class ColdStartTest : public LoadingManagerTest,
                      public testing::WithParamInterface<ColdStartCase> {};

TEST_P(ColdStartTest, TheStartUpSceneAlwaysOpensTheMainMenuTwoSecondsLater) {
  if (GetParam().leftByLastRun) prefs().setString("SceneToLoad", *GetParam().leftByLastRun);
  open("StartupLoading");
  // Whatever the last run left is overwritten: a stored "Garage" has become "MainMenu" by the time
  // the scene is open.
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), "MainMenu");

  // 1.9 s and then 0.15 s more, 2.05 s in all, put the two checks on either side of the two-second
  // mark.
  runSeconds(1.9);
  EXPECT_EQ(sceneName(), "StartupLoading");
  EXPECT_FALSE(active("Canvas/LoadingScreen")) << "the timed way shows no loading screen";
  runSeconds(0.15);
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

INSTANTIATE_TEST_SUITE_P(Stores, ColdStartTest,
                         testing::Values(ColdStartCase{"EmptyStore", std::nullopt},
                                         ColdStartCase{"StoppedOnTheWayToTheGarage", "Garage"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingManagerTest, GameplayOpensFourSecondsLaterWithoutTheLoadingScreen) {
  registerProbe("GamePlay");
  openLoadingFor("GamePlay");
  bool screenShown = false;
  // Checks after every single frame, so that even a loading screen shown for one frame is caught.
  for (int frame = 0; frame < 230; ++frame) {  // 3.83 s
    runFrames(1);
    screenShown = screenShown || active("Canvas/LoadingScreen");
  }
  EXPECT_EQ(sceneName(), "Loading");
  EXPECT_FALSE(screenShown);
  // Brings the total to about 4.08 s, just past the four-second wait.
  runSeconds(0.25);
  EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(LoadingManagerTest, TheWaitBeforeALevelDecodesEveryTextureBeforeTheLevelIsBuilt) {
  std::size_t texturesWhenBuilt = 0;
  // Replaces the level with a builder that notes the size of the texture cache at the moment the
  // level is built. Reading it later could count textures loaded after that point.
  engine().registerScene("GamePlay", [&texturesWhenBuilt] {
    texturesWhenBuilt = engine::FileCache<engine::Texture>::size();
  });
  std::size_t textures = 0;
  for (const auto& file : std::filesystem::directory_iterator(engine::Resources::root() / "textures")) {
    textures += file.path().extension() == ".png" ? 1 : 0;
  }
  openLoadingFor("GamePlay");
  runSeconds(4.1);
  ASSERT_EQ(sceneName(), "GamePlay");
  // Without this check an empty texture folder would let the comparison below pass as 0 equals 0.
  EXPECT_GT(textures, 0u);
  EXPECT_EQ(texturesWhenBuilt, textures);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// The browser's levels' assets, still downloading: `downloaded` is the share there.
class DeferredAssetsLoadingTest : public LoadingManagerTest {
 protected:
  void SetUp() override {
    LoadingManagerTest::SetUp();
    // The first callback counts the requests to fetch, the second reports the share downloaded.
    // Both read the fixture's fields when called, so a test can move the download along in the
    // middle of a run.
    engine::DeferredAssets::install({[this] { ++fetches; }, [this] { return downloaded; }});
  }
  // Looks the component up anew on each call. It needs a scene with a "Managers" object, so call
  // it only while the loading scene is open.
  Ravelin::LoadingManager& loader() {
    return *findObjectByPath("Managers")->getComponent<Ravelin::LoadingManager>();
  }
  int fetches = 0;
  float downloaded = 0.0f;
};

TEST_F(DeferredAssetsLoadingTest, TheMainMenuAsksForThemAndOpensWithoutThem) {
  open("StartupLoading");
  runSeconds(1.9);
  EXPECT_EQ(fetches, 0) << "nothing competes with the start's own download";
  runSeconds(0.15);
  EXPECT_EQ(sceneName(), "MainMenu");
  // The download is asked for once, between 1.9 s and 2.05 s, and the menu opens although the
  // share is still 0.
  EXPECT_EQ(fetches, 1);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(DeferredAssetsLoadingTest, ALevelWaitsPastItsFourSecondsUntilTheyAreThere) {
  registerProbe("GamePlay");
  openLoadingFor("GamePlay");
  downloaded = 0.3f;
  runSeconds(2.0);
  // After 2 of the 4 seconds the time alone would give 0.5. The download stands at 0.3, and the
  // lower of the two is shown.
  EXPECT_FLOAT_EQ(loader().progress(), 0.3f) << "the bar shows the download when it is behind the time";
  // Six seconds have now passed, well beyond the four-second wait, so only the download can still
  // be holding the level back.
  runSeconds(4.0);
  EXPECT_EQ(sceneName(), "Loading");
  EXPECT_FLOAT_EQ(loader().progress(), 0.3f);
  downloaded = 1.0f;
  runSeconds(0.5);
  EXPECT_EQ(sceneName(), "GamePlay");
  EXPECT_EQ(fetches, 1);
}

TEST_F(DeferredAssetsLoadingTest, ALevelWhoseAssetsCameDuringTheWaitOpensAtFourSeconds) {
  registerProbe("GamePlay");
  openLoadingFor("GamePlay");
  runSeconds(1.0);
  downloaded = 1.0f;
  // 3.8 s in all: the assets are complete, yet the level still waits out its time. The next 0.3 s
  // take it past four seconds.
  runSeconds(2.8);
  EXPECT_EQ(sceneName(), "Loading");
  runSeconds(0.3);
  EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(DeferredAssetsLoadingTest, TheEditorWaitsBehindTheLoadingScreenShowingTheDownload) {
  registerProbe("LevelEditor");
  openLoadingFor("LevelEditor");
  downloaded = 0.5f;
  runSeconds(1.0);
  EXPECT_TRUE(active("Canvas/LoadingScreen"));
  EXPECT_EQ(text("Canvas/LoadingScreen/PercentageText"), "50%");
  EXPECT_EQ(sceneName(), "Loading");
  downloaded = 1.0f;
  runSeconds(0.5);
  EXPECT_EQ(sceneName(), "LevelEditor");
}

// The renderer bakes text sizes ahead only when asked: every text the level's HUD shows as the
// level opens (its objective up) must have its drawn size asked for while the wait runs, and the
// hidden copy built to learn them must be gone before the level opens.
TEST_F(LoadingManagerTest, TheWaitBeforeALevelAsksForEveryTextSizeTheLevelOpensWith) {
  openLoadingFor("GamePlay");
  std::vector<engine::RenderWarmup::TextSize> asked;
  bool previewLeft = false;
  // The wait runs frame by frame until the scene changes, collecting the sizes asked for in each
  // frame along the way.
  while (sceneName() == "Loading") {
    runFrames(1);
    for (const auto& size : engine::RenderWarmup::takeTextSizes()) asked.push_back(size);
    // The hidden copy may exist until the first sizes have been asked for. From that frame on, no
    // object of its name may be left.
    if (asked.empty()) continue;
    engine().forEachObject([&previewLeft](engine::GameObject& go) { previewLeft |= go.name() == "Screen Preview"; });
  }
  ASSERT_EQ(sceneName(), "GamePlay");
  EXPECT_FALSE(previewLeft);
  runFrames(1);
  ASSERT_TRUE(active("Canvas/ObjectivePanel"));
  engine::GameObject* hud = find("Canvas");
  ASSERT_NE(hud, nullptr);
  const auto texts = hud->getComponentsInChildren<engine::Text>();
  // Makes sure the search found a real set of texts, since the loop below would pass on an empty
  // list.
  ASSERT_GT(texts.size(), 10u);
  for (const engine::Text* text : texts) {
    // Size and boldness have to match together: the same size asked for in the other weight
    // doesn't count.
    const engine::RenderWarmup::TextSize drawn{text->drawnSize(), text->bold()};
    EXPECT_NE(std::find(asked.begin(), asked.end(), drawn), asked.end())
        << text->gameObject().name() << " at " << drawn.pixels << " px";
  }
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(LoadingManagerTest, TheWaitsRunOnScaledTime) {
  openLoadingFor("MainMenu");
  // At half speed 3.9 s count as 1.95 s, just short of the two-second wait, and 4.1 s count as
  // 2.05 s.
  engine::Time::setTimeScale(0.5f);
  runSeconds(3.9);
  EXPECT_EQ(sceneName(), "Loading");
  runSeconds(0.2);
  EXPECT_EQ(sceneName(), "MainMenu");
}

class AsyncTargetTest : public LoadingManagerTest,
                        public testing::WithParamInterface<const char*> {};

TEST_P(AsyncTargetTest, OtherScenesLoadBehindTheLoadingScreenShowingTheProgress) {
  const std::string target = GetParam();
  registerProbe("Garage");
  registerProbe("mainmenu");
  prefs().setString("SceneToLoad", target);
  // Loads the scene directly and runs one frame, so that the listener is on the slider before the
  // next frame starts the load.
  engine().loadScene("Loading");
  runFrames(1);
  auto* slider = findObjectByPath("Canvas/LoadingScreen/Slider")->getComponent<engine::Slider>();
  std::vector<float> shown;
  slider->onValueChanged.add([&shown](float value) { shown.push_back(value); });

  runFrames(1);  // first frame: the load starts and the screen comes up at once
  EXPECT_TRUE(active("Canvas/LoadingScreen"));
  EXPECT_TRUE(active("Canvas/LoadingScreen/LoadingText"));
  EXPECT_EQ(text("Canvas/LoadingScreen/PercentageText"), "0%");
  EXPECT_EQ(sceneName(), "Loading");

  runFrames(1);
  EXPECT_EQ(sceneName(), target);
  // The slider changes exactly once, to 0.9. A second value, such as a final 1.0, would make the
  // list longer and fail.
  EXPECT_EQ(shown, std::vector<float>{0.9f}) << "the last frame before the switch shows 90%";
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), target);
}

// "mainmenu" isn't "MainMenu", so it gets no two-second wait and loads behind the screen like the
// others.
INSTANTIATE_TEST_SUITE_P(Targets, AsyncTargetTest,
                         testing::Values("LevelSelection", "Garage", "GameComplete",
                                         "mainmenu"));  // letter case matters

TEST_F(LoadingManagerTest, AMissingTargetLogsOneErrorAndOpensTheMainMenu) {
  openLoadingFor("Credits");
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("'Credits'"), 1);
  // The fallback keeps the main menu's own two-second wait. The count checked afterwards shows
  // that the error isn't logged again meanwhile.
  runSeconds(2.05);
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(LoadingManagerTest, LoadSceneStartsAnotherLoadAndLeavesTheStoredTargetAlone) {
  openLoadingFor("MainMenu");
  auto* loader = findObjectByPath("Managers")->getComponent<Ravelin::LoadingManager>();
  // The two-second wait for the main menu is still pending here. The new load finishes within two
  // frames and wins.
  loader->LoadScene("LevelSelection");
  runFrames(2);
  EXPECT_EQ(sceneName(), "LevelSelection");
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), "MainMenu");
}

}  // namespace
}  // namespace menus_test
