/*
 * Checks how assets are found by name, built by the function registered for their kind or file
 * extension, and kept for later loads. The fixture points the resource root at a temporary folder
 * and registers a small text asset, and each test writes its own files there before loading. The
 * slicing tests add an extension whose decoding takes three calls and count those calls, to show
 * that loadSlice() and load() share one decoding and one result.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

class Note : public engine::Asset {
 public:
  std::string text;
};

class ResourcesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // Each test process gets its own folder: ctest runs cases side by side.
    dir_ = folder_.path();
    engine::Resources::setRoot(dir_);
    // The kind must be registered before the first load, because the "kind" field of a JSON file
    // selects the function that builds the asset.
    engine::Resources::registerKind("Note", [](const nlohmann::json& j, const std::string&) {
      auto n = std::make_shared<Note>();
      // A file without "text" gives an empty note and not an error.
      n->text = j.value("text", "");
      return n;
    });
  }
  void write(const std::string& name, const std::string& body) {
    std::ofstream(dir_ / (name + ".json")) << body;
  }
  testing_support::TempFolder folder_;
  std::filesystem::path dir_;
};

TEST_F(ResourcesTest, LoadsByNameAndKindAndKeepsOneObject) {
  write("Greeting", R"({"kind": "Note", "text": "hi"})");
  auto note = engine::Resources::load<Note>("Greeting");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "hi");
  EXPECT_EQ(note->name(), "Greeting");
  // Compares pointers: the second load must return the same object, not an equal one.
  EXPECT_EQ(engine::Resources::load<Note>("Greeting"), note);
}

TEST_F(ResourcesTest, MissingOtherKindAndMalformedFilesYieldNothing) {
  write("Other", R"({"kind": "Mystery"})");
  write("Broken", "{\"kind\": \"Note\",\n  \"text\": }");
  EXPECT_EQ(engine::Resources::load("Absent"), nullptr);
  // The file is there, but no function is registered for its kind, which counts as a miss without
  // an error.
  EXPECT_EQ(engine::Resources::load<Note>("Other"), nullptr);
  EXPECT_EQ(log.errorCount(), 0) << "absent and foreign assets are silent";
  EXPECT_EQ(engine::Resources::load<Note>("Broken"), nullptr);
  EXPECT_EQ(engine::Resources::load<Note>("Broken"), nullptr);
  ASSERT_EQ(log.errorCount(), 1) << "one line per run, not per load";
  EXPECT_NE(log.errors()[0].find("Broken.json"), std::string::npos);
  EXPECT_NE(log.errors()[0].find("line 2"), std::string::npos);
}

TEST_F(ResourcesTest, LoadedNamesListTheAssetsLoadedNotTheMisses) {
  write("Greeting", R"({"kind": "Note", "text": "hi"})");
  write("Broken", "{");
  engine::Resources::load("Greeting");
  engine::Resources::load("Absent");
  engine::Resources::load("Broken");
  // A name that was asked for but gave no asset, absent or broken, must not be listed.
  EXPECT_EQ(engine::Resources::loadedNames(), std::vector<std::string>{"Greeting"});
}

// A file kind decoded in three slices, counting the slices and whole reads it took.
struct SlicedKind {
  int slices = 0;
  int wholeReads = 0;
  // Both functions hold this object's address, so it must outlive each load that uses the
  // extension.
  void registerIn() {
    engine::Resources::registerExtension(
        ".sliced",
        [this](const std::filesystem::path&) {
          ++wholeReads;
          return std::make_shared<Note>();
        },
        [this](const std::filesystem::path&) -> engine::Resources::Slices {
          // The count lives on the heap because the returned function is called after this one has
          // ended.
          auto left = std::make_shared<int>(3);
          return [this, left]() -> std::optional<std::shared_ptr<engine::Asset>> {
            ++slices;
            // An empty optional says that more is left. The count goes 3, 2, 1, 0, so the first
            // two calls return here and the third gives the asset.
            if (--*left > 0) return std::nullopt;
            return std::make_shared<Note>();
          };
        });
  }
};

TEST_F(ResourcesTest, LoadSliceDecodesASliceACallAndKeepsTheResult) {
  SlicedKind kind;
  kind.registerIn();
  std::ofstream(dir_ / "Tune.sliced") << "x";
  // True means that there is more to decode, so a caller repeats the call until it gives false.
  EXPECT_TRUE(engine::Resources::loadSlice("Tune"));
  EXPECT_TRUE(engine::Resources::loadSlice("Tune"));
  EXPECT_FALSE(engine::Resources::loadSlice("Tune")) << "the third slice finishes it";
  EXPECT_EQ(kind.slices, 3);
  const auto tune = engine::Resources::load<Note>("Tune");
  ASSERT_TRUE(tune);
  EXPECT_EQ(tune->name(), "Tune");
  EXPECT_FALSE(engine::Resources::loadSlice("Tune")) << "kept: nothing left to decode";
  EXPECT_EQ(kind.slices, 3);
  EXPECT_EQ(kind.wholeReads, 0);
}

TEST_F(ResourcesTest, ALoadDuringSlicingFinishesTheSameDecoding) {
  SlicedKind kind;
  kind.registerIn();
  std::ofstream(dir_ / "Tune.sliced") << "x";
  ASSERT_TRUE(engine::Resources::loadSlice("Tune"));
  // One slice is done, so this load has to run the other two itself before it can return the note.
  const auto tune = engine::Resources::load<Note>("Tune");
  EXPECT_TRUE(tune);
  EXPECT_EQ(kind.slices, 3) << "the two slices left, not a second decoding";
  EXPECT_EQ(kind.wholeReads, 0);
  EXPECT_EQ(engine::Resources::load<Note>("Tune"), tune);
}

TEST_F(ResourcesTest, LoadSliceReadsOtherAssetsWhole) {
  SlicedKind kind;
  kind.registerIn();
  write("Greeting", R"({"kind": "Note", "text": "hi"})");
  // Two files now share the name, and the JSON one must win without a single slice being decoded.
  std::ofstream(dir_ / "Greeting.sliced") << "x";
  EXPECT_FALSE(engine::Resources::loadSlice("Greeting")) << "the JSON file comes first, read whole";
  EXPECT_EQ(engine::Resources::load<Note>("Greeting")->text, "hi");
  // False also covers a missing asset, so a loop over loadSlice() ends there too.
  EXPECT_FALSE(engine::Resources::loadSlice("Absent"));
  EXPECT_EQ(engine::Resources::load("Absent"), nullptr);
  EXPECT_EQ(kind.slices, 0);
}

}  // namespace
