/*
 * Checks an on-screen console that appends logged lines to a text box. The fixture loads a box
 * with the handler attached and clears it, then tests write to the log and compare the whole text.
 * They cover which log types appear, how errors are coloured, when stack traces are added and
 * which switches stop the recording. The last group checks the length limit: a text of more than
 * 10000 units is cut to its last 8000 without splitting a character.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "ui/ConsoleLogHandler.h"
#include "ui/UiTestScene.h"

namespace {

using engine::Log;
using engine::LogType;
using Ravelin::ConsoleLogHandler;

class ConsoleLogHandlerTest : public testing_support::EngineFixture {
 protected:
  ConsoleLogHandlerTest() {
    Log::setEchoToStderr(false);  // thousands of test lines; the capture still sees them
    loadSceneNow("Menu", [&] {
      engine::Text& box = ui_test::text(ui_test::canvas(), "ConsoleText");
      auto& handler = box.gameObject().addComponent<ConsoleLogHandler>();
      handler.textBox = engine::Ref<engine::Text>(box);
      console = engine::Ref<ConsoleLogHandler>(handler);
      text = engine::Ref<engine::Text>(box);
    });
    // Drops whatever was logged while the scene loaded, so that tests can compare the full text.
    console->clearTextArea();
  }

  const std::string& shown() const { return text->text(); }

  engine::Ref<ConsoleLogHandler> console;
  engine::Ref<engine::Text> text;
};

TEST_F(ConsoleLogHandlerTest, ShowsLinesPlainlyAndErrorsInRed) {
  Log::info("Trigger Called");
  Log::error("Pause Screen Missing!!!");
  Log::warning("low fuel");
  EXPECT_EQ(shown(), "Trigger Called\n<color=red>Pause Screen Missing!!!</color>\n");
}

// What each log type adds, with and without stack traces.
struct LineCase {
  LogType type;
  bool traces;
  const char* added;
};

class ConsoleLineTest : public ConsoleLogHandlerTest, public testing::WithParamInterface<LineCase> {};

TEST_P(ConsoleLineTest, AddsWhatItsTypeShows) {
  const LineCase c = GetParam();
  console->toggleStackTrace(c.traces);
  // The trace is passed in explicitly, so the expected text does not depend on the real call
  // stack.
  Log::write(c.type, "msg", "at Trace()");
  EXPECT_EQ(shown(), c.added);
}

// Warnings add nothing in either mode, while exceptions and asserts add their trace but not their
// message, so without traces they leave the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Types, ConsoleLineTest,
    testing::Values(LineCase{LogType::Info, false, "msg\n"},
                    LineCase{LogType::Info, true, "msg\nat Trace()\n"},
                    LineCase{LogType::Error, true, "<color=red>msg</color>\nat Trace()\n"},
                    LineCase{LogType::Warning, false, ""}, LineCase{LogType::Warning, true, ""},
                    LineCase{LogType::Exception, false, ""},
                    LineCase{LogType::Exception, true, "at Trace()\n"},
                    LineCase{LogType::Assert, false, ""},
                    LineCase{LogType::Assert, true, "at Trace()\n"}));

TEST_F(ConsoleLogHandlerTest, RecordsNothingWhileSwitchedOffOrDisabled) {
  console->toggleStackTrace(true);
  console->toggleLogStatus(false);
  Log::error("hidden");
  EXPECT_EQ(shown(), "");
  console->toggleLogStatus(true);
  Log::info("a");
  console->setEnabled(false);
  Log::info("b");
  console->setEnabled(true);
  Log::info("c");
  // Traces are on but these lines carry an empty one, which still ends in a newline: "a" becomes
  // "a\n\n". The line "b" is missing because the handler was disabled.
  EXPECT_EQ(shown(), "a\n\nc\n\n");
}

TEST_F(ConsoleLogHandlerTest, ClearingLeavesOnlyTheNextLine) {
  Log::info("first");
  console->clearTextArea();
  Log::info("second");
  EXPECT_EQ(shown(), "second\n");
}

TEST_F(ConsoleLogHandlerTest, ATextOfTenThousandStaysWholeAndOneMoreCutsItToTheLastEightThousand) {
  // With its newline this line makes exactly 10000, which is still allowed. The empty line after
  // it adds one newline more, so the text is cut to 8000: 7998 x and two newlines.
  Log::info(std::string(9999, 'x'));
  EXPECT_EQ(shown().size(), 10000u);
  Log::info("");
  ASSERT_EQ(shown().size(), 8000u);
  EXPECT_EQ(shown(), std::string(7998, 'x') + "\n\n");
}

TEST_F(ConsoleLogHandlerTest, TheLimitCountsSixteenBitUnitsAndNeverSplitsACharacter) {
  std::string smileys;
  for (int i = 0; i < 4999; ++i) smileys += "\xF0\x9F\x98\x80";  // two units each
  Log::info(smileys);  // 9999 units
  Log::info("a");      // 10001 units
  // 8000 units would cut the first kept pair in two: the tail is one unit short instead.
  std::string kept;
  // The ending "\na\n" takes 3 of the 8000 units and leaves 7997, an odd number. That fits 3998
  // pairs, or 7996 units, so the result is 7999 units long.
  for (int i = 0; i < 3998; ++i) kept += "\xF0\x9F\x98\x80";
  EXPECT_TRUE(shown() == kept + "\na\n") << shown().size() << " bytes";
}

TEST_F(ConsoleLogHandlerTest, ManyErrorsNeverPassTheLimit) {
  // Each line is 46 to 49 characters long, so 2000 of them come to nearly 97000 and the text must
  // be cut many times over.
  for (int i = 0; i < 2000; ++i) {
    Log::error("Already Instance defined " + std::to_string(i));
    ASSERT_LE(shown().size(), 10000u);
  }
  const std::string last = "<color=red>Already Instance defined 1999</color>\n";
  EXPECT_EQ(shown().substr(shown().size() - last.size()), last);
}

TEST_F(ConsoleLogHandlerTest, AConsoleWithoutATextBoxSaysSoOnce) {
  loadSceneNow("Other", [] { engine::GameObject::create("Console").addComponent<ConsoleLogHandler>(); });
  Log::info("a");
  Log::error("b");
  EXPECT_EQ(log.countContaining("has no textBox"), 1);
}

}  // namespace
