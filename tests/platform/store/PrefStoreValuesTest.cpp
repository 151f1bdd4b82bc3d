// Reads and writes, run against both the file store and the in-memory one so they can't drift apart.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

using namespace std::string_literals;

enum class Backing { Memory, File };

// Each test body runs once per Backing. GoogleTest builds a new fixture object for each run, so
// every run starts with its own folder, log and store.
class PrefStoreValuesTest : public testing::TestWithParam<Backing> {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp skips the test body, so the tests can use store_ without checking
    // it for null.
    ASSERT_FALSE(folder_.path().empty());
    store_ = GetParam() == Backing::File ? PrefStore::openFile(folder_.path() / "prefs.sqlite")
                                         : PrefStore::inMemory();
    ASSERT_TRUE(store_);
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  void TearDown() override { EXPECT_TRUE(log_.errors().empty()) << log_.errors().front(); }

  // Members are destroyed in reverse order, so the store is released before the log and the folder
  // that holds its file.
  testing_support::TempFolder folder_;
  testing_support::LogCapture log_;
  std::unique_ptr<PrefStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Backings, PrefStoreValuesTest,
                         testing::Values(Backing::Memory, Backing::File),
                         [](const testing::TestParamInfo<Backing>& info) {
                           // The returned text ends the test name, as in
                           // Backings/PrefStoreValuesTest.IntsRoundTrip/File.
                           return info.param == Backing::File ? "File" : "Memory";
                         });

TEST_P(PrefStoreValuesTest, IntsRoundTrip) {
  for (int value : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
    store_->setInt("score", value);
    // The default 7 is not among the written values, so a lost write can't pass as a successful
    // read.
    EXPECT_EQ(store_->getInt("score", 7), value);
  }
}

TEST_P(PrefStoreValuesTest, StringsRoundTrip) {
  // The s suffix on the nul case keeps all 10 characters; a plain literal would be cut to "nul"
  // when converted to std::string.
  const std::vector<std::string> values = {
      "",
      "plain",
      "it's \"quoted\"",
      "'); DROP TABLE prefs; --",
      "Straße 東京 🚗",
      "nul\0inside"s,
      std::string(100000, 'x'),
  };
  for (const std::string& value : values) {
    store_->setString("name", value);
    EXPECT_EQ(store_->getString("name", "default"), value) << "length " << value.size();
  }
}

TEST_P(PrefStoreValuesTest, EmptyViewStoresEmptyStringNotNothing) {
  // A default string_view has a null data pointer, and SQLite's text binding turns a null pointer
  // into NULL. The key must still exist and read as "" instead of the default.
  store_->setString("name", std::string_view{});
  EXPECT_TRUE(store_->hasKey("name"));
  EXPECT_EQ(store_->getString("name", "default"), "");
}

TEST_P(PrefStoreValuesTest, AbsentKeysGiveDefaults) {
  // With another key present, the lookups below must miss by name and not merely because the store
  // is empty.
  store_->setInt("other", 5);
  EXPECT_FALSE(store_->hasKey("missing"));
  EXPECT_EQ(store_->getInt("missing"), 0);
  EXPECT_EQ(store_->getInt("missing", -9), -9);
  EXPECT_EQ(store_->getString("missing"), "");
  EXPECT_EQ(store_->getString("missing", "fallback"), "fallback");
}

// A key holds one value; reading it as the other kind must not coerce ("12" is not 12).
TEST_P(PrefStoreValuesTest, WritingTheOtherKindReplacesTheValue) {
  struct Case {
    const char* name;
    bool writeIntLast;
  };
  for (const Case& c : {Case{"string then int", true}, Case{"int then string", false}}) {
    SCOPED_TRACE(c.name);
    if (c.writeIntLast) {
      store_->setString("key", "12");
      store_->setInt("key", 34);
      EXPECT_EQ(store_->getInt("key", -1), 34);
      // The int write has replaced the string, so the string read gives the default, neither the
      // old "12" nor "34" made from the new int.
      EXPECT_EQ(store_->getString("key", "default"), "default");
    } else {
      store_->setInt("key", 12);
      store_->setString("key", "34");
      EXPECT_EQ(store_->getString("key", "default"), "34");
      // The stored "34" would parse as a number, yet the int read must give its default of -1.
      EXPECT_EQ(store_->getInt("key", -1), -1);
    }
    EXPECT_TRUE(store_->hasKey("key"));
  }
}

// All keys are written before any is read, so two keys that collide inside the store show up.
TEST_P(PrefStoreValuesTest, OddKeysStayDistinct) {
  // Some keys differ from "a" only by case, a trailing space or what follows a nul; others hold
  // SQL quotes, a parameter name or pattern wildcards, which must be taken literally.
  const std::vector<std::string> keys = {
      "",
      "a",
      "a\0b"s,
      "A",
      "a ",
      "'",
      "\"",
      "key'; DELETE FROM prefs; --",
      "?1",
      "%_*",
      "prefs",
      "ключ",
      "🚗",
      std::string(5000, 'k'),
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    // The 14 keys get 100 to 113, so each value names its key and none equals the default -1 used
    // when reading.
    store_->setInt(keys[i], static_cast<int>(i) + 100);
    // The suffix gives each key a string partner, so both kinds sit side by side in the store; the
    // empty key's partner is "#text".
    store_->setString(keys[i] + "#text", "value " + std::to_string(i));
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE("key #" + std::to_string(i));
    EXPECT_TRUE(store_->hasKey(keys[i]));
    EXPECT_EQ(store_->getInt(keys[i], -1), static_cast<int>(i) + 100);
    EXPECT_EQ(store_->getString(keys[i] + "#text"), "value " + std::to_string(i));
  }
}

TEST_P(PrefStoreValuesTest, EmptyViewIsTheEmptyKey) {
  // A view with a null data pointer and the literal "" must reach the same entry, whichever of
  // them writes or reads.
  store_->setInt(std::string_view{}, 3);
  EXPECT_EQ(store_->getInt(""), 3);
  EXPECT_TRUE(store_->hasKey(std::string_view{}));
}

TEST_P(PrefStoreValuesTest, DeleteAllClearsEverythingAndStoreStaysUsable) {
  store_->setInt("laps", 3);
  store_->setString("car", "van");
  store_->deleteAll();
  EXPECT_FALSE(store_->hasKey("laps"));
  EXPECT_FALSE(store_->hasKey("car"));
  EXPECT_EQ(store_->getInt("laps", -1), -1);
  store_->setInt("laps", 4);
  EXPECT_EQ(store_->getInt("laps"), 4);
}

}  // namespace
}  // namespace engine
