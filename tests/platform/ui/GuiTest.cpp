/*
 * Checks the immediate-mode GUI, where controls are drawn and answer clicks in the same call.
 * Panel draws its controls in onGUI, and GuiModule records them as elements during each pass. A
 * click comes from the pointer or from Gui::queueClick, and the matching button call returns true
 * in a later pass, which Panel notes in its clicked list. So a test sets up the input, runs a
 * frame, and then reads the elements, the request or that list.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiModule.h"
#include "platform/ui/Screen.h"
#include "support/EngineFixture.h"

namespace {

using engine::Gui;
using engine::GuiModule;
using engine::Rect;
using Kind = GuiModule::Element::Kind;

// A developer panel: two automatic buttons around a label, and one placed button.
class Panel : public engine::Component {
 public:
  // Grows by one label for each button call that returned true, so it shows both which button was
  // clicked and how often.
  std::vector<std::string> clicked;
  void onGUI() override {
    if (Gui::button("Delete Pref")) clicked.push_back("Delete Pref");
    Gui::label("Coins");
    if (Gui::button("Coins Gift")) clicked.push_back("Coins Gift");
    if (Gui::button(Rect{300, 10, 50, 20}, "X")) clicked.push_back("X");
  }
};

class GuiTest : public testing_support::EngineFixture {
 protected:
  // Members are initialised in declaration order, so the module is installed before the panel
  // exists.
  GuiTest() : gui(GuiModule::install()), panel(engine::GameObject::create("Menu").addComponent<Panel>()) {}
  GuiModule& gui;
  Panel& panel;
};

TEST_F(GuiTest, AutomaticControlsStackFromTheTopLeftCorner) {
  runFrames(1);
  // Automatic rows start 34 apart, at y 0, 34 and 68, counted down from the top. Widths follow the
  // text: "Delete Pref" has 11 characters plus padding on both sides. The placed button keeps its
  // own rectangle.
  const std::vector<GuiModule::Element> expected = {
      {Kind::Button, "Delete Pref", {0, 0, 2 * Gui::kPadding + 11 * Gui::kCharacterWidth, Gui::kRowHeight}},
      {Kind::Label, "Coins", {0, 34, 2 * Gui::kPadding + 5 * Gui::kCharacterWidth, Gui::kRowHeight}},
      {Kind::Button, "Coins Gift", {0, 68, 2 * Gui::kPadding + 10 * Gui::kCharacterWidth, Gui::kRowHeight}},
      {Kind::Button, "X", {300, 10, 50, 20}},
  };
  EXPECT_EQ(gui.elements(), expected);
  runFrames(1);
  EXPECT_EQ(gui.elements(), expected) << "every pass starts again at the top";
}

TEST_F(GuiTest, QueuedClickReachesTheLabelledButtonInTheNextPassOnly) {
  runFrames(1);
  // Queuing only records the wish; the request stays undone and the panel untouched until a pass
  // draws the button.
  auto request = Gui::queueClick("Coins Gift");
  EXPECT_FALSE(request->done());
  EXPECT_TRUE(panel.clicked.empty());
  runFrames(1);
  EXPECT_TRUE(request->done());
  EXPECT_TRUE(request->clicked());
  EXPECT_EQ(panel.clicked, (std::vector<std::string>{"Coins Gift"}));
  runFrames(3);
  EXPECT_EQ(panel.clicked.size(), 1u) << "a click is used once";
}

TEST_F(GuiTest, ClickOnAButtonNotDrawnIsReportedUndone) {
  const struct {
    std::string name;
    std::string label;
    std::function<void(Panel&)> setUp;
  } cases[] = {
      {"UnknownLabel", "Unlock Levels", [](Panel&) {}},
      {"PanelDisabled", "Coins Gift", [](Panel& p) { p.setEnabled(false); }},
      {"LabelIsNotAButton", "Coins", [](Panel&) {}},
  };
  for (const auto& c : cases) {
    // The PanelDisabled case leaves the panel off. Without this line the next case would miss
    // because nothing is drawn, not because "Coins" is a label.
    panel.setEnabled(true);
    c.setUp(panel);
    auto request = Gui::queueClick(c.label);
    runFrames(1);
    // Done without clicked means that a pass has run and found no such button, so a caller waiting
    // on done() doesn't wait for ever.
    EXPECT_TRUE(request->done()) << c.name;
    EXPECT_FALSE(request->clicked()) << c.name;
  }
  EXPECT_TRUE(panel.clicked.empty());
  EXPECT_EQ(log.errorCount(), 0) << "the caller reports it";
}

TEST_F(GuiTest, PointerPressAndReleaseInsideAButtonClickIt) {
  // Panel rows count down from the top, so top - 15 and top - 20 are in the first row, while top -
  // 80 falls in the "Coins Gift" row that starts at 68. A click needs press and release on the
  // same button, so the second pair clicks neither.
  const float top = static_cast<float>(engine::Screen::height());  // the engine's pointer has y up
  engine().input().setPointer(20, top - 15, true);
  runFrames(1);
  engine().input().setPointer(25, top - 20, false);
  runFrames(1);
  engine().input().setPointer(20, top - 15, true);
  runFrames(1);
  engine().input().setPointer(20, top - 80, false);  // released over another button
  runFrames(1);
  EXPECT_EQ(panel.clicked, (std::vector<std::string>{"Delete Pref"}));
}

TEST_F(GuiTest, CallsOutsideTheGuiPassDrawNothingAndSaySo) {
  EXPECT_FALSE(Gui::button("Stray"));
  Gui::label("Stray");
  EXPECT_EQ(log.countContaining("called outside onGUI"), 2);
  runFrames(1);
  // The four are the panel's own controls; the stray ones left no element behind.
  EXPECT_EQ(gui.elements().size(), 4u);
}

class GuiWithoutModuleTest : public testing_support::EngineFixture {};

TEST_F(GuiWithoutModuleTest, CallsAndQueuedClicksSayThatNoModuleIsInstalled) {
  EXPECT_FALSE(Gui::button("Delete Pref"));
  auto request = Gui::queueClick("Delete Pref");
  // No module means no pass to settle the request, so it comes back already done and not clicked.
  EXPECT_TRUE(request->done());
  EXPECT_FALSE(request->clicked());
  EXPECT_EQ(log.countContaining("none is installed"), 2);
}

}  // namespace
