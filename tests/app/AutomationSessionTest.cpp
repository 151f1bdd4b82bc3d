/*
 * Tests the automation session by running small text scripts against a live test engine and
 * checking three outcomes: the JSON lines it answers, the error text of a failed script, and the
 * effect on the scene. The fixture builds one menu scene with buttons in different states, and its
 * helpers run a script and parse the answers. Answers pile up over a test's scripts, while errors
 * are cleared before each run. Small components and a fake capture record what the game side saw.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/AutomationSession.h"
#include "app/FrameCapture.h"
#include "app/ObjectPath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Counts button presses and draws one immediate-mode button.
class Panel : public engine::Component {
 public:
  int taps = 0;
  int guiClicks = 0;
  void tapped() { ++taps; }
  // The immediate-mode button reports its click from the call that draws it, so the count grows
  // only while drawing.
  void onGUI() override {
    if (engine::Gui::button("Gift Coins")) ++guiClicks;
  }
};

// Gives each test a fresh session at 60 frames a second and a Menu scene with a usable, a locked
// and a hidden button, all wired to the same tap counter.
class AutomationSessionTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    session_ = std::make_unique<AutomationSession>(engine(), 1.0 / 60.0, out_);
    loadSceneNow("Menu", [this] {
      auto& canvas = GameObject::create("Canvas");
      canvas.addComponent<engine::Canvas>();
      canvas.addComponent<engine::RectTransform>();
      // Set before the buttons are made, because button() binds each onClick to panel_.
      panel_ = &canvas.addComponent<Panel>();
      button("PlayButton", canvas, true);
      button("LockedButton", canvas, false);
      button("HiddenButton", canvas, true).setActive(false);
      GameObject::create("Title", &canvas.transform()).addComponent<engine::Text>().setText("Curbside");
    });
  }
  GameObject& button(const char* name, GameObject& canvas, bool interactable) {
    auto& go = GameObject::create(name, &canvas.transform());
    go.addComponent<engine::RectTransform>();
    go.addComponent<engine::Image>();
    auto& b = go.addComponent<engine::Button>();
    b.setInteractable(interactable);
    b.onClick.add(engine::Ref<Panel>(panel_), &Panel::tapped);
    return go;
  }
  // Pins Canvas/PlayButton's top-left corner 30 px right and 20 px down from the screen's.
  static void placePlayButtonAt30x20Sized200x50() {
    auto& rect = *findObjectByPath("Canvas/PlayButton")->getComponent<engine::RectTransform>();
    // Anchors and pivot at (0, 1) are the top-left corners of parent and element; y grows upward,
    // so -20 means 20 px down. With both anchors on one point, the size delta is the size itself.
    rect.setAnchorMin({0, 1});
    rect.setAnchorMax({0, 1});
    rect.setPivot({0, 1});
    rect.setAnchoredPosition({30, -20});
    rect.setSizeDelta({200, 50});
  }
  bool run(const std::string& script) {
    std::istringstream in(script);
    // Only the errors start afresh; out_ keeps the answers of earlier scripts in the same test.
    errors_.str("");
    return session_->runScript(in, errors_);
  }
  std::vector<nlohmann::json> answers() {
    std::vector<nlohmann::json> out;
    std::istringstream lines(out_.str());
    for (std::string l; std::getline(lines, l);) out.push_back(nlohmann::json::parse(l));
    return out;
  }

  // Declared ahead of session_, so the stream the session writes its answers to is destroyed after
  // it.
  std::ostringstream out_, errors_;
  std::unique_ptr<AutomationSession> session_;
  Panel* panel_ = nullptr;
};

TEST_F(AutomationSessionTest, QueriesAnswerOneJsonLineEach) {
  ASSERT_TRUE(run("# a comment\n\nscene\ntext Canvas/Title\nactive Canvas/HiddenButton\n"
                  "set TotalCoins 1500\ncoins\npref Missing\ntimescale\nposition Canvas\n"));
  auto a = answers();
  // Eight commands give seven answers, since set answers nothing.
  ASSERT_EQ(a.size(), 7u);
  EXPECT_EQ(a[0]["value"], "Menu");
  EXPECT_EQ(a[0]["line"], 3);
  EXPECT_EQ(a[1]["value"], "Curbside");
  EXPECT_EQ(a[2]["value"], false);
  EXPECT_EQ(a[3]["value"], 1500);
  EXPECT_TRUE(a[4]["value"].is_null()) << "an absent key answers null, not a default";
  EXPECT_EQ(a[5]["value"], 1.0);
  EXPECT_EQ(a[6]["value"], nlohmann::json({0.0, 0.0, 0.0}));
}

// Rectangles read like image rows: from the top-left corner of the screen, in pixels.
TEST_F(AutomationSessionTest, RectAnswersTheElementsScreenRectangleFromTheTopLeft) {
  placePlayButtonAt30x20Sized200x50();
  ASSERT_TRUE(run("rect Canvas/PlayButton\n")) << errors_.str();
  EXPECT_EQ(answers().at(0)["value"], nlohmann::json({30.0, 20.0, 200.0, 50.0}));

  EXPECT_FALSE(run("rect Canvas/Nowhere"));
  // SetUp gives Title a Text but no RectTransform; the query must fail rather than answer some
  // rectangle.
  EXPECT_FALSE(run("rect Canvas/Title"));
  EXPECT_NE(errors_.str().find("'Canvas/Title' is not a screen-UI element"), std::string::npos) << errors_.str();
}

// What a layout check walks: the elements a finger can reach now, hidden ones and texts left out.
TEST_F(AutomationSessionTest, TargetsListTheActiveTouchableElementsWithTheirRects) {
  placePlayButtonAt30x20Sized200x50();
  ASSERT_TRUE(run("targets\n")) << errors_.str();
  const nlohmann::json list = answers().at(0)["value"];
  // Only PlayButton is pinned to a known place, so the locked button is checked by path alone.
  ASSERT_EQ(list.size(), 2u) << list.dump();
  EXPECT_EQ(list[0]["path"], "Canvas/PlayButton");
  EXPECT_EQ(list[0]["rect"], nlohmann::json({30.0, 20.0, 200.0, 50.0}));
  EXPECT_EQ(list[1]["path"], "Canvas/LockedButton");  // disabled, but still a finger's target
}

TEST_F(AutomationSessionTest, TapsAndGuiClicksReachTheirHandlers) {
  // The gui label runs to the end of the line, spaces included.
  ASSERT_TRUE(run("tap Canvas/PlayButton\ngui Gift Coins\n")) << errors_.str();
  EXPECT_EQ(panel_->taps, 1);
  EXPECT_EQ(panel_->guiClicks, 1);
}

TEST_F(AutomationSessionTest, FailuresNameTheLineAndTouchNothing) {
  struct Case {
    const char* script;
    const char* says;
  };
  // Each entry pairs a script with a fragment its error must contain. They cover unknown commands,
  // objects that can't be tapped, malformed arguments and values out of range, such as a finger 11
  // where 10 is the highest.
  for (Case c : {Case{"scene\nfly away", "script line 2: unknown command 'fly'"},
                 Case{"tap Canvas/Nowhere", "script line 1: no object at 'Canvas/Nowhere'"},
                 Case{"tap Canvas/HiddenButton", "script line 1: 'Canvas/HiddenButton' is inactive"},
                 Case{"tap Canvas/LockedButton", "not interactable"},
                 Case{"gui Unlock Levels", "no GUI button labelled 'Unlock Levels' was drawn"},
                 Case{"set TotalCoins lots", "whole number"},
                 Case{"hold steer 2", "from -1 to 1"},
                 Case{"press hyperspace", "unknown key 'hyperspace'"},
                 Case{"mouse 1", "mouse takes the motion along \"Mouse X\" and \"Mouse Y\""},
                 Case{"mouse 1 up", "mouse needs two numbers, not '1' 'up'"},
                 Case{"wheel far", "wheel needs a number, not 'far'"},
                 Case{"touch 11 5 5", "a finger is a number from 1 to 10, not '11'"},
                 Case{"touch 1 5 down", "touch needs a point of two numbers, not '5' 'down'"},
                 Case{"lift 4", "finger 4 is not touching"},
                 Case{"wait -1", "0 or more"},
                 Case{"wait 50000000", "script line 1: wait of '50000000' seconds is more than"},
                 Case{"wait 1e300", "script line 1: wait of '1e300' seconds is more than"},
                 Case{"capture", "script line 1: capture needs a file name"},
                 Case{"capture shot.png", "script line 1: capture needs --render"}}) {
    SCOPED_TRACE(c.script);
    EXPECT_FALSE(run(c.script));
    EXPECT_NE(errors_.str().find(c.says), std::string::npos) << errors_.str();
  }
  // Checked after the whole table: no refused tap reached a handler, and the set with a bad number
  // wrote no key.
  EXPECT_EQ(panel_->taps, 0);
  EXPECT_FALSE(prefs().hasKey("TotalCoins"));
}

TEST_F(AutomationSessionTest, ControlBytesOfADamagedScriptAreShownNotWritten) {
  // The explicit length of 11 carries the zero byte along; without it the string would end after
  // "sc".
  EXPECT_FALSE(run(std::string("sc\0ene\r\x1b[2J", 11)));
  EXPECT_EQ(errors_.str(), "script line 1: unknown command 'sc\\x00ene\\x0d\\x1b[2J'\n");
}

// Writes down, frame by frame, what the game sees of the F key and the mouse.
class InputLog : public engine::Component {
 public:
  struct Frame {
    bool held, up;
    float x, y, wheel;
    bool operator==(const Frame&) const = default;
  };
  std::vector<Frame> frames;
  // Runs once per frame, so the index in `frames` is the number of frames since the log was added.
  void update() override {
    using engine::Input;
    frames.push_back({Input::getKey(engine::Key::F), Input::getKeyUp(engine::Key::F),
                      Input::getAxis("Mouse X"), Input::getAxis("Mouse Y"),
                      Input::getAxis("Mouse ScrollWheel")});
  }
};

TEST_F(AutomationSessionTest, KeysAndMouseMotionReachTheNextFrame) {
  auto& log = GameObject::create("InputLog").addComponent<InputLog>();
  ASSERT_TRUE(run("press f\nmouse 1.5 -2\nwheel 0.25\nframes 1\nrelease f\nframes 2\n")) << errors_.str();
  // Motion and wheel last one frame, while the key stays held until its release, which shows as up
  // for exactly one frame. The three entries also prove that press, mouse and wheel run no frame
  // of their own.
  EXPECT_EQ(log.frames, (std::vector<InputLog::Frame>{
                            {true, false, 1.5f, -2.0f, 0.25f},
                            {false, true, 0.0f, 0.0f, 0.0f},
                            {false, false, 0.0f, 0.0f, 0.0f}}));
}

TEST_F(AutomationSessionTest, FingersTouchAndLiftWhereTheScriptSaysEachOnItsOwn) {
  placePlayButtonAt30x20Sized200x50();
  // The button spans x 30 to 230 and y 20 to 70 in script coordinates, so finger 2 lands on it and
  // finger 1 at 700, 500 misses it.
  ASSERT_TRUE(run("touch 2 100 40\nframes 1\ntouch 1 700 500\nlift 2\nframes 1\n")) << errors_.str();
  EXPECT_EQ(panel_->taps, 1);
  const engine::Pointer& first = engine().input().pointers().back();  // pressed last
  EXPECT_EQ(first.id, 1);
  EXPECT_TRUE(first.held);
  // Scripts count y down from the top, the engine up from the bottom, hence height less 500.
  EXPECT_EQ(first.position, (engine::Vector2{700, static_cast<float>(engine::Screen::height()) - 500}));

  // Finger 1 is still down from the script before, so this touch moves it onto the button instead
  // of starting a new press.
  ASSERT_TRUE(run("touch 1 130 45\nlift 1\nframes 1\n")) << errors_.str();
  EXPECT_EQ(panel_->taps, 1) << "the press began off the button";
  ASSERT_TRUE(run("touch 3 100 40\nlift 3\nframes 1\n")) << errors_.str();
  EXPECT_EQ(panel_->taps, 2) << "a tap within one frame";
}

TEST_F(AutomationSessionTest, WaitAdvancesWholeFramesOfRealTime) {
  engine::Time::setTimeScale(0.01f);
  double before = engine::Time::realtimeSinceStartup();
  // At 60 frames a second, wait 2 is 120 frames and the 30 more add 0.5 s, making 2.5 s. The time
  // scale of 0.01 must not stretch the wait.
  ASSERT_TRUE(run("wait 2\nframes 30\n"));
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - before, 2.5, 1e-6);
}

TEST_F(AutomationSessionTest, LogQueryReturnsLinesSinceTheLastQuery) {
  engine::Log::info("first");
  ASSERT_TRUE(run("log\nlog\n"));
  auto a = answers();
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(a[0]["value"].size(), 1u);
  EXPECT_EQ(a[0]["value"][0]["message"], "first");
  // The first query used up the line, so the second still answers, with an empty list.
  EXPECT_TRUE(a[1]["value"].empty());
}

TEST_F(AutomationSessionTest, LogKeepsTheNewestLinesAndCountsTheDropped) {
  for (int i = 0; i < 1500; ++i) engine::Log::info("line " + std::to_string(i));
  ASSERT_TRUE(run("log\nlog\n"));
  auto a = answers();
  ASSERT_EQ(a.size(), 2u);
  // The log holds 1000 lines: of 0 to 1499 the oldest 500 are gone, leaving 500 to 1499.
  ASSERT_EQ(a[0]["value"].size(), 1000u);
  EXPECT_EQ(a[0]["value"][0]["message"], "line 500");
  EXPECT_EQ(a[0]["value"][999]["message"], "line 1499");
  EXPECT_EQ(a[0]["dropped"], 500);
  // The dropped count is reported once and then left out, not repeated as 0.
  EXPECT_FALSE(a[1].contains("dropped"));
}

// Script text, stored strings and log lines are bytes; answers stay valid JSON all the same.
TEST_F(AutomationSessionTest, InvalidUtf8IsReplacedInAnswers) {
  // A lone 0xFF is never valid UTF-8, and 0xC3 opens a two-byte character whose second byte
  // doesn't follow.
  ASSERT_TRUE(run("pref \xff\ncoins x\xff\nsetstring K \xc3\nprefstring K\n"));
  // These four bytes would encode 0x110000, one past the last Unicode code point.
  engine::Log::info("bad \xf4\x90\x80\x80");
  ASSERT_TRUE(run("log\n"));
  auto a = answers();
  ASSERT_EQ(a.size(), 4u);
  const std::string replacement = "\xef\xbf\xbd";
  EXPECT_EQ(a[0]["of"], replacement);
  EXPECT_EQ(a[1]["of"], "x" + replacement);
  EXPECT_EQ(a[2]["value"], replacement);
  // Compares only the start, so the number of replacement characters for the four bytes is left
  // open.
  EXPECT_EQ(a[3]["value"][0]["message"].get<std::string>().rfind("bad " + replacement, 0), 0u);
}

// Remembers the files it was asked for and fails on the ones named "full".
class FakeCapture : public FrameCapture {
 public:
  std::vector<std::filesystem::path> files;
  bool capture(const std::filesystem::path& file, std::string& error) override {
    // Recorded before the outcome is decided, so failed captures are listed too.
    files.push_back(file);
    if (file.filename() != "full") return true;
    error = "cannot write '" + file.string() + "': No space left on device";
    return false;
  }
};

TEST_F(AutomationSessionTest, CaptureHandsOverTheWholeFileNameAndReportsWriteFailures) {
  FakeCapture capture;
  // Replaces the fixture's session with one that can capture; it writes to the same out_, so the
  // helpers go on working.
  session_ = std::make_unique<AutomationSession>(engine(), 1.0 / 60.0, out_, &capture);
  ASSERT_TRUE(run("capture shots/main menu.png\n")) << errors_.str();
  EXPECT_FALSE(run("capture /mnt/full\n"));
  EXPECT_EQ(errors_.str(), "script line 1: cannot write '/mnt/full': No space left on device\n");
  // The space in "main menu.png" must survive as part of one name, and the failed file must have
  // been asked for as well.
  EXPECT_EQ(capture.files, (std::vector<std::filesystem::path>{"shots/main menu.png", "/mnt/full"}));
}

}  // namespace
