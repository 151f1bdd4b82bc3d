// The store's values as the page keeps them: written out and read back whole, and bad saved
// entries skipped one by one without losing the good ones.
#include <gtest/gtest.h>

#include <string>

#include "app/PrefSnapshot.h"
#include "platform/store/PrefStore.h"
#include "support/LogCapture.h"

namespace {

TEST(PrefSnapshotTest, RoundTripsIntsAndStringsIntoAnotherStore) {
  auto from = engine::PrefStore::inMemory();
  from->setInt("Coins", 1500);
  from->setInt("Negative", -7);
  from->setString("Name", "Ä \"quoted\" \\ name");
  from->setString("Empty", "");
  auto to = engine::PrefStore::inMemory();
  to->setInt("Coins", 500);
  to->setInt("Untouched", 3);

  EXPECT_EQ(PrefSnapshot::apply(*to, PrefSnapshot::toJson(*from)), 4);
  EXPECT_EQ(to->getInt("Coins"), 1500);
  EXPECT_EQ(to->getInt("Negative"), -7);
  EXPECT_EQ(to->getString("Name"), "Ä \"quoted\" \\ name");
  EXPECT_TRUE(to->hasKey("Empty"));
  EXPECT_EQ(to->getInt("Untouched"), 3);  // a merge: keys the snapshot lacks stay
}

// A tab taking over from the writing tab drops what that tab removed (a progress reset).
TEST(PrefSnapshotTest, ErasesTheKeysGivenAsRemoved) {
  auto store = engine::PrefStore::inMemory();
  store->setInt("TotalCoins", 5000);
  store->setInt("MusicVolume", 3);
  EXPECT_EQ(PrefSnapshot::apply(*store, R"([["TotalCoins",2,null],["MusicVolume",0,4]])"), 2);
  EXPECT_FALSE(store->hasKey("TotalCoins"));
  EXPECT_EQ(store->getInt("MusicVolume"), 4);
}

TEST(PrefSnapshotTest, ListsEntriesInKeyOrderWithTheirKinds) {
  auto store = engine::PrefStore::inMemory();
  store->setString("b", "x");
  store->setInt("a", 2);
  EXPECT_EQ(PrefSnapshot::toJson(*store), R"([["a",0,2],["b",1,"x"]])");
}

TEST(PrefSnapshotTest, SkipsMalformedEntriesOneByOne) {
  struct Case {
    const char* json;
    int written;
    int errors;
  };
  const Case cases[] = {
      {R"([["a",0,1],["b",1,"s"]])", 2, 0},
      {R"([["a",0,"one"],["b",0,2]])", 1, 1},  // an int kind holding text
      {R"([["a",1,5],["b",2,2],["c",0,3]])", 1, 2},  // text kind holding an int, unknown kind
      {R"([[1,0,1],["b",0],"c",{"k":1}])", 0, 4},
      {R"({"a":1})", 0, 1},
      {R"(not json)", 0, 1},
      {R"([])", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    testing_support::LogCapture log;
    auto store = engine::PrefStore::inMemory();
    EXPECT_EQ(PrefSnapshot::apply(*store, c.json), c.written);
    EXPECT_EQ(static_cast<int>(store->entries().size()), c.written);
    EXPECT_EQ(log.errorCount(), c.errors);
  }
}

}  // namespace
