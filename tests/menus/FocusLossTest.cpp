/*
 * Takes the focus away while the accelerator is held and gives it back, once in a drive, once
 * behind the objective and once in a menu. Input must be let go in all three, while only the drive
 * may end up on the pause screen, and it must stay there when the focus returns. A second test
 * covers the pause key, which switches the same screen on and off.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/ObjectPath.h"
#include "menus/MenuFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace menus_test {
namespace {

// Focus lost (another window, minimised) with the accelerator held: input is let go everywhere;
// only a drive pauses, as a phone game does in the background.
struct FocusCase {
  const char* name;
  const char* scene;
  std::vector<std::string> before;
  // Whether the pause screen is open after the loss, and still open after the focus has returned.
  bool pauses;
  float timeScale;  // after losing and regaining focus
  friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }
};

class FocusLossTest : public MenuFixture, public testing::WithParamInterface<FocusCase> {
 protected:
  // A scene without a pause screen counts as not paused.
  static bool paused() {
    engine::GameObject* screen = findObjectByPath("PauseCanvas/PauseScreen");
    return screen && screen->activeInHierarchy();
  }
};

TEST_P(FocusLossTest, LosingFocusReleasesInputAndPausesOnlyADrive) {
  const FocusCase& c = GetParam();
  prefs().setInt("WelcomeBonusClaimed", 1);
  open(c.scene);
  for (const std::string& line : c.before) command(line);
  command("press up");
  command("hold throttle 1");
  command("frames 1");
  // Proves that the key is down; otherwise the check for a released key below would pass without
  // the focus loss having done anything.
  ASSERT_TRUE(engine::Input::getKey(engine::Key::Up));

  command("focus lost");
  command("frames 1");
  // No release command was sent, so only the focus loss can have let go of the key and the
  // throttle.
  EXPECT_FALSE(engine::Input::getKey(engine::Key::Up));
  EXPECT_EQ(engine::Input::getAxis("Throttle"), 0.0f);
  EXPECT_EQ(paused(), c.pauses);
  command("focus gained");
  // Thirty frames leave time for a pause that wrongly ends by itself to show.
  command("frames 30");
  EXPECT_EQ(paused(), c.pauses) << "regaining focus keeps it paused";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
  if (c.pauses) {
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  }
}

// The objective row expects 0.01 without a pause: its panel already holds the game at that speed.
// The menu stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Where, FocusLossTest,
    testing::Values(FocusCase{"Driving", "GamePlay", {"tap Canvas/ObjectivePanel/OkButton"}, true, 0.01f},
                    FocusCase{"Objective", "GamePlay", {}, false, 0.01f},
                    FocusCase{"Menu", "LevelSelection", {}, false, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A gamepad's Start (the Pause key) pauses a drive and resumes it; not behind the objective.
TEST_F(MenuFixture, ThePauseKeyPausesADriveAndResumesIt) {
  auto pressPause = [this] {
    command("press pause");
    command("frames 1");
    command("release pause");
    command("frames 1");
  };
  auto paused = [] {
    engine::GameObject* screen = findObjectByPath("PauseCanvas/PauseScreen");
    return screen && screen->activeInHierarchy();
  };
  open("GamePlay");
  pressPause();
  EXPECT_FALSE(paused()) << "the objective holds the game already";
  tap("Canvas/ObjectivePanel/OkButton");
  pressPause();
  EXPECT_TRUE(paused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
  // The same key closes the pause screen again and has to bring back both speed and volume.
  pressPause();
  EXPECT_FALSE(paused());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

}  // namespace
}  // namespace menus_test
