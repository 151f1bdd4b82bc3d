/*
 * Drives a Typer frame by frame and compares its label with the part of the text due at that
 * moment. All tests but the last build their scene through loadObjective, then step the clock with
 * advance and read the label with shown. The number of "HI there" log lines stands for the number
 * of typing steps, which also reveals steps that leave the label unchanged.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "ui/Typer.h"
#include "ui/UiTestScene.h"

namespace {

using Ravelin::Typer;

// Frames of 0.01 s, so the 0.04 s gap falls between whole frames predictably.
constexpr double kStep = 0.01;

class TyperTest : public testing_support::EngineFixture {
 protected:
  /// Loads a scene with an objective text holding `content` and its Typer; runs no first frame.
  Typer& loadObjective(const std::string& content) {
    // Filled in by the builder lambda, so loadSceneNow has to run that lambda before it returns.
    Typer* typer = nullptr;
    loadSceneNow("GamePlay", [&] {
      engine::Text& t = ui_test::text(ui_test::canvas(), "Objective", content);
      text = engine::Ref<engine::Text>(t);
      typer = &t.gameObject().addComponent<Typer>();
    });
    return *typer;
  }

  std::string shown() const { return text->text(); }
  void advance(double seconds) { runSeconds(seconds, kStep); }

  engine::Ref<engine::Text> text;
};

TEST_F(TyperTest, TypesItsOwnTextOneCharacterPerGap) {
  loadObjective("abc");
  advance(kStep);  // the first frame starts typing
  EXPECT_EQ(shown(), "a");
  advance(0.03);
  EXPECT_EQ(shown(), "a");
  advance(0.02);
  EXPECT_EQ(shown(), "ab");
  advance(0.04);
  EXPECT_EQ(shown(), "abc");
  EXPECT_EQ(log.count("HI there"), 3);
  advance(0.5);
  EXPECT_EQ(log.count("HI there"), 3);
}

TEST_F(TyperTest, TypingAnEmptyTextLeavesTheLabelAlone) {
  Typer& typer = loadObjective("");
  advance(kStep);
  text->setText("Park here");
  typer.showObjective("");
  advance(0.2);
  EXPECT_EQ(shown(), "Park here");
  EXPECT_EQ(log.count("HI there"), 0);
}

TEST_F(TyperTest, ASecondObjectiveTypesBesideTheFirstAndTheLongerOneWritesLast) {
  Typer& typer = loadObjective("");
  advance(kStep);
  typer.showObjective("abcdef");
  typer.showObjective("xy");
  // Starting a second text does not cancel the first. Both run, and the one started later writes
  // last at each shared step; once "xy" is complete, "abcdef" carries on alone, which gives 6 + 2
  // = 8 steps.
  EXPECT_EQ(shown(), "x");
  advance(0.05);
  EXPECT_EQ(shown(), "xy");
  advance(0.3);
  EXPECT_EQ(shown(), "abcdef");
  EXPECT_EQ(log.count("HI there"), 8);
}

TEST_F(TyperTest, TypingWaitsInScaledTime) {
  Typer& typer = loadObjective("");
  advance(kStep);
  engine::Time::setTimeScale(0.01f);
  typer.showObjective("ab");
  // At a scale of 0.01 the 0.04 s gap lasts 4 s of real time: 2 s is too early for "b", 5 s is
  // enough.
  advance(2.0);
  EXPECT_EQ(shown(), "a");
  advance(3.0);
  EXPECT_EQ(shown(), "ab");
}

TEST_F(TyperTest, ACharacterOutsideTheBasicPlaneTakesTwoStepsAndIsNeverShownInHalves) {
  Typer& typer = loadObjective("");
  advance(kStep);
  const std::string smiley = "\xF0\x9F\x98\x80";
  typer.showObjective("\xC3\xA9" + smiley + "!");
  EXPECT_EQ(shown(), "\xC3\xA9");
  advance(0.05);
  EXPECT_EQ(shown(), "\xC3\xA9");  // the first half of the pair shows nothing new
  advance(0.04);
  EXPECT_EQ(shown(), "\xC3\xA9" + smiley);
  advance(0.04);
  EXPECT_EQ(shown(), "\xC3\xA9" + smiley + "!");
  // One step for the accented letter, two for the smiley's pair and one for "!".
  EXPECT_EQ(log.count("HI there"), 4);
}

TEST_F(TyperTest, ATyperWithoutATextSaysSo) {
  loadSceneNow("GamePlay", [] { engine::GameObject::create("Objective").addComponent<Typer>(); });
  advance(0.1);
  EXPECT_EQ(log.errorCount(), 1);
}

}  // namespace
