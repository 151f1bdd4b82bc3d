// Files that are not a healthy store: each is moved aside intact and replaced by an empty store.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "support/LogCapture.h"
#include "RawSqlite.h"
#include "support/TempFolder.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::rawQuery;
using testing_support::TempFolder;
using test::withSuffix;
using test::writeFullStore;

// One way to spoil a store file. The name becomes part of the test's name, so it must be unique
// and made of letters and digits. The function gets a path whose folder already exists and leaves
// the bad file there.
struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
};

class PrefStoreDamageTest : public test::StoreFolderTest, public testing::WithParamInterface<DamageCase> {
 protected:
  fs::path file_ = folder_.path() / "save" / "prefs.sqlite";
};

// A failed ASSERT returns from this helper alone, so the tests look at HasFatalFailure after the
// damage step.
void resizeTo(const fs::path& file, uintmax_t size) {
  std::error_code ec;
  fs::resize_file(file, size, ec);
  ASSERT_FALSE(ec) << ec.message();
}

const DamageCase kDamageCases[] = {
    {"Garbage",
     [](const fs::path& file) {
       std::string bytes;
       // A fixed pattern, the same on each run: byte 0 is 0, byte 1 is 7919 % 251 = 138. The
       // largest product, about 79 million, fits an int.
       for (int i = 0; i < 10000; ++i) bytes += static_cast<char>((i * 7919) % 251);
       TempFolder::writeBytes(file, bytes);
     }},
    {"ShortText", [](const fs::path& file) { TempFolder::writeBytes(file, "hi"); }},
    {"TruncatedToHalf",
     [](const fs::path& file) {
       writeFullStore(file);
       resizeTo(file, fs::file_size(file) / 2);
     }},
    {"LastPageCutOff",
     [](const fs::path& file) {
       writeFullStore(file);
       resizeTo(file, fs::file_size(file) - 4096);
     }},
    {"TruncatedTo100Bytes",
     [](const fs::path& file) {
       writeFullStore(file);
       // 100 bytes is the length of SQLite's file header, so the header survives but no whole page
       // does.
       resizeTo(file, 100);
     }},
    {"PagesOverwritten",
     [](const fs::path& file) {
       writeFullStore(file);
       std::string bytes = TempFolder::readBytes(file);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Overwrites the second and third 4096-byte blocks. The first, with SQLite's header, stays
       // whole, so the file still looks like a database from its start. The ASSERT above keeps the
       // indexes inside the string.
       for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
       TempFolder::writeBytes(file, bytes);
     }},
    {"ForeignSchema",
     [](const fs::path& file) {
       // A healthy SQLite database, but with another program's table: it must be kept too, not
       // overwritten.
       rawQuery(file, "CREATE TABLE scores(name TEXT, points REAL); INSERT INTO scores VALUES('x', 1.5);");
     }},
    {"OurFileFromNewerVersion",
     [](const fs::path& file) {
       writeFullStore(file);
       rawQuery(file, "PRAGMA user_version = 99");
     }},
    {"OurIdsWithoutTheTable",
     [](const fs::path& file) {
       writeFullStore(file);
       // The identifying numbers in the file header outlast the dropped table, so they alone must
       // not be enough to accept the file.
       rawQuery(file, "DROP TABLE prefs; CREATE TABLE other(x);");
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, PrefStoreDamageTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_P(PrefStoreDamageTest, BadFileIsMovedAsideAndReplacedByEmptyStore) {
  fs::create_directories(file_.parent_path());
  GetParam().damage(file_);
  // Without a properly damaged file the checks below would mean nothing.
  if (HasFatalFailure()) return;
  const std::string original = TempFolder::readBytes(file_);
  ASSERT_FALSE(original.empty());
  const fs::path moved = withSuffix(file_, ".damaged-1");

  testing_support::LogCapture log;
  auto store = PrefStore::openFile(file_);

  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(log.errors()[0].find('\n'), std::string::npos) << log.errors()[0];
  // The closing quote matters: the moved path begins with the same text, and would match without
  // it.
  EXPECT_NE(log.errors()[0].find(file_.string() + "'"), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find(moved.string()), std::string::npos) << log.errors()[0];
  EXPECT_EQ(TempFolder::readBytes(moved), original);
  EXPECT_EQ(store->path(), file_);
  EXPECT_FALSE(store->hasKey("unlocked"));
  store->setInt("fresh", 5);
  // Closes the store first, so that the next line reads the value from the file and not from a
  // live store.
  store.reset();
  EXPECT_EQ(PrefStore::openFile(file_)->getInt("fresh"), 5);
  // Still one line: the replacement opened as a healthy store.
  EXPECT_EQ(log.errors().size(), 1u);
}

// Files whose length is off but which SQLite reads as whole: the progress in them stays in use.
const DamageCase kIntactCases[] = {
    // SQLite zero-fills the short last page, and its checks pass.
    {"CutByOneByte",
     [](const fs::path& file) {
       writeFullStore(file);
       resizeTo(file, fs::file_size(file) - 1);
     }},
    {"BytesAppended",
     [](const fs::path& file) {
       writeFullStore(file);
       TempFolder::writeBytes(file, TempFolder::readBytes(file) + "tail");
     }},
};

// A suite name of its own, so these cases run with the test below and not with the one that
// expects the file to be moved.
class PrefStoreIntactTest : public PrefStoreDamageTest {};

INSTANTIATE_TEST_SUITE_P(Files, PrefStoreIntactTest, testing::ValuesIn(kIntactCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_P(PrefStoreIntactTest, AFileSQLiteFindsWholeStaysInUse) {
  fs::create_directories(file_.parent_path());
  GetParam().damage(file_);
  if (HasFatalFailure()) return;
  // Asks SQLite itself first, to prove that the altered file really belongs among the intact
  // cases.
  ASSERT_EQ(rawQuery(file_, "PRAGMA integrity_check"), "ok");

  testing_support::LogCapture log;
  auto store = PrefStore::openFile(file_);
  // The message is built just when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
  EXPECT_EQ(store->persistence(), PrefStore::Persistence::Saving);
  EXPECT_EQ(store->getInt("unlocked"), 1);
  EXPECT_FALSE(fs::exists(withSuffix(file_, ".damaged-1")));
  EXPECT_TRUE(store->setInt("fresh", 5));
  store.reset();
  EXPECT_EQ(PrefStore::openFile(file_)->getInt("unlocked"), 1);
}

}  // namespace
}  // namespace engine
