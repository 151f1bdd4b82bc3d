/*
 * Writes small JSON assets into a temporary folder and checks how Resources finds, builds, shares
 * and rejects them. SetUp points the global root at that folder and registers a maker for one
 * kind, which has to happen before the first load. A load then reads the named file, and later
 * loads return the same object.
 */
#include <filesystem>
#include <fstream>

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
    engine::Resources::registerKind("Note", [](const nlohmann::json& j, const std::string&) {
      auto n = std::make_shared<Note>();
      // A file without a text field gives an empty string instead of an exception.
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
  // The maker sets no name, so it must come from the load itself.
  EXPECT_EQ(note->name(), "Greeting");
  EXPECT_EQ(engine::Resources::load<Note>("Greeting"), note);
}

TEST_F(ResourcesTest, MissingOtherKindAndMalformedFilesYieldNothing) {
  write("Other", R"({"kind": "Mystery"})");
  write("Broken", "{\"kind\": \"Note\",\n  \"text\": }");
  EXPECT_EQ(engine::Resources::load("Absent"), nullptr);
  EXPECT_EQ(engine::Resources::load<Note>("Other"), nullptr);
  EXPECT_EQ(log.errorCount(), 0) << "absent and foreign assets are silent";
  EXPECT_EQ(engine::Resources::load<Note>("Broken"), nullptr);
  EXPECT_EQ(engine::Resources::load<Note>("Broken"), nullptr);
  ASSERT_EQ(log.errorCount(), 1) << "one line per run, not per load";
  EXPECT_NE(log.errors()[0].find("Broken.json"), std::string::npos);
  EXPECT_NE(log.errors()[0].find("line 2"), std::string::npos);
}

}  // namespace
