/*
 * Checks which text the clipboard returns: its own until installed system callbacks answer, and
 * its own again when they refuse or hold nothing.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/device/Clipboard.h"
#include "support/EngineFixture.h"

namespace {

using engine::Clipboard;

class ClipboardTest : public testing_support::EngineFixture {};

TEST_F(ClipboardTest, KeepsItsOwnTextUntilASystemClipboardAnswers) {
  EXPECT_EQ(Clipboard::text(), "");
  // False only says that no system clipboard took the text; it is still kept.
  EXPECT_FALSE(Clipboard::setText("abc"));
  EXPECT_EQ(Clipboard::text(), "abc");

  std::optional<std::string> system;
  bool refuses = false;
  Clipboard::install({[&](const std::string& text) {
                        if (refuses) return false;
                        system = text;
                        return true;
                      },
                      [&] { return system; }});
  EXPECT_EQ(Clipboard::text(), "abc");  // the system's holds no text yet
  EXPECT_TRUE(Clipboard::setText("def"));
  // Changed behind the clipboard's back: the system's text must win over the remembered "def".
  system = "copied elsewhere";
  EXPECT_EQ(Clipboard::text(), "copied elsewhere");
  refuses = true;
  system.reset();
  EXPECT_FALSE(Clipboard::setText("ghi"));
  EXPECT_EQ(Clipboard::text(), "ghi");
}

}  // namespace
