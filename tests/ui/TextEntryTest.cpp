#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/device/TextInput.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/TextEntry.h"

namespace {

using Ravelin::TextEntry;

class TextEntryTest : public testing_support::EngineFixture {
 protected:
  TextEntryTest() {
    auto& object = engine::GameObject::create("Entry");
    auto& shown = object.addComponent<engine::Text>();
    entry = &object.addComponent<TextEntry>();
    entry->display = engine::Ref<engine::Text>(shown);
    entry->maxChars = 5;
    entry->onCommit.add([this](const std::string& text) { commits.push_back(text); });
    entry->onCancel.add([this] { ++cancels; });
  }
  // The engine goes after this fixture's members: the entry, disabled then, cancels into them.
  ~TextEntryTest() override {
    entry->onCommit.removeAllListeners();
    entry->onCancel.removeAllListeners();
  }
  // Types `text` and presses `key` (none: Key::Count) between two frames, as the window does.
  void type(const std::string& text, engine::Key key = engine::Key::Count) {
    if (!text.empty()) engine().input().typeText(text);
    if (key != engine::Key::Count) engine().input().pressKey(key);
    runFrames(1);
    if (key != engine::Key::Count) engine().input().releaseKey(key);
    runFrames(1);
  }
  const std::string& shown() const { return entry->display->text(); }

  TextEntry* entry = nullptr;
  std::vector<std::string> commits;
  int cancels = 0;
};

TEST_F(TextEntryTest, TypesAtTheCaretTakesBackWholeCharactersAndCommitsOnReturn) {
  entry->begin("ab");
  EXPECT_TRUE(engine::TextInput::active());
  EXPECT_EQ(shown(), "ab|");
  type("", engine::Key::Left);
  type("é");  // two bytes, one character
  EXPECT_EQ(shown(), "aé|b");
  type("", engine::Key::Backspace);
  EXPECT_EQ(shown(), "a|b");
  type("\t\x7f");  // control characters go nowhere
  EXPECT_EQ(entry->text(), "ab");
  type("", engine::Key::Return);
  EXPECT_EQ(commits, std::vector<std::string>{"ab"});
  EXPECT_FALSE(entry->focused());
  EXPECT_FALSE(engine::TextInput::active());
  EXPECT_EQ(shown(), "ab");
  type("zz");  // without the focus, typing goes elsewhere
  EXPECT_EQ(entry->text(), "ab");
}

// The limit counts characters, as level files do, and refuses whatever would pass it.
TEST_F(TextEntryTest, RefusesTypingPastItsLimitInCharacters) {
  struct Case {
    const char* start;
    const char* typed;
    const char* kept;
    bool taken;
  };
  for (const Case c : {Case{"", "12345", "12345", true}, Case{"", "123456", "12345", false},
                       Case{"ééé", "éé", "ééééé", true}, Case{"ééé", "ééé", "ééééé", false},
                       Case{"1234567", "", "12345", true}}) {
    entry->begin(c.start);
    EXPECT_EQ(entry->insert(c.typed), c.taken) << c.start << " + " << c.typed;
    EXPECT_EQ(entry->text(), c.kept) << c.start << " + " << c.typed;
    EXPECT_EQ(entry->length(), 5u);
  }
}

// A long text shows the characters round the caret, "..." where more go on.
TEST_F(TextEntryTest, ShowsAWindowRoundTheCaretOfALongText) {
  entry->maxChars = 20;
  entry->shownChars = 4;
  entry->begin("abcdéfgh");
  EXPECT_EQ(shown(), "...éfgh|");
  entry->moveCaret(-6);
  EXPECT_EQ(shown(), "ab|cd...");
  entry->commit();
  EXPECT_EQ(shown(), "abcd...");
}

TEST_F(TextEntryTest, CancelDropsTheTypingAndHandsNothingOn) {
  entry->begin("note");
  type("s");
  entry->cancel();
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(commits.empty());
  EXPECT_FALSE(engine::TextInput::active());
  entry->cancel();  // once only
  EXPECT_EQ(cancels, 1);
}

}  // namespace
