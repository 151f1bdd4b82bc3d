/*
 * Sends texts through encoding and decoding and expects them back byte for byte, then damages one
 * good code in several ways and expects the matching reason for each. The sample texts cover the
 * empty text, repetition, random bytes and the size limit. The real level comes from the folder
 * that an environment variable names, so the test depends on how it is run.
 */
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "level/ShareCode.h"

namespace {

// A file that can't be opened gives an empty string, which the caller has to check for.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string randomBytes(std::size_t n) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string text(n, '\0');
  for (char& c : text) c = static_cast<char>(random() & 0xFF);
  return text;
}

TEST(ShareCodeTest, EveryTextComesBackExactly) {
  const char* assets = std::getenv("CURBSIDE_ASSETS");
  // This must stop the test, since building a std::string from a null pointer is undefined.
  ASSERT_NE(assets, nullptr) << "run through ctest, which names the assets folder";
  const std::string level = fileText(std::string(assets) + "/levels/level01.json");
  ASSERT_FALSE(level.empty());
  const std::string cases[] = {
      "",
      "{}",
      std::string(5000, 'a'),           // matches that overlap what they write
      level,
      randomBytes(3000),                // nothing to compress, every byte value
      randomBytes(ShareCode::kMaxTextBytes),  // the longest code there is still opens
      std::string(ShareCode::kMaxTextBytes, 'x'),
  };
  for (const std::string& text : cases) {
    const std::string code = ShareCode::encode(text);
    ASSERT_FALSE(code.empty()) << text.size();
    std::string error;
    // Spaces before the code and a newline after it, as pasting may add, must not matter.
    const auto back = ShareCode::decode("  " + code + "\n", error);
    ASSERT_TRUE(back) << text.size() << ": " << error;
    EXPECT_EQ(*back, text) << text.size();
  }
  EXPECT_LE(ShareCode::encode(level).size(), 2048u) << "a typical level fits in 2 KB";
  // One byte over the limit gives an empty code, which is how encode refuses a text.
  EXPECT_TRUE(ShareCode::encode(std::string(ShareCode::kMaxTextBytes + 1, 'x')).empty());
}

// Each damaged code gets one reason and no text.
TEST(ShareCodeTest, ABadCodeSaysWhatIsWrong) {
  const std::string good = ShareCode::encode(R"({"name":"Test","environment":"green"})");
  auto with = [&](std::size_t at, char c) {
    std::string code = good;
    code[at] = c;
    return code;
  };
  struct Case {
    const char* what;
    std::string code;
    const char* reason;
  };
  // The damaged codes differ from the good one by a changed character or a shortened end. For the
  // checksum case the replacement depends on what stands at index 11, so that the character really
  // changes.
  const Case cases[] = {
      {"empty", " \n", "there is no code"},
      {"oversize", std::string(ShareCode::kMaxCodeChars + 1, 'A'), "the code is too long to be a level"},
      {"bad characters", "CS!*", "the code has characters no share code has"},
      {"not ours", "aGVsbG8gdGhlcmU", "this is not a Curbside level code"},
      {"future version", with(3, 'C'), "the code was made by a newer Curbside (format 2)"},
      {"header cut", good.substr(0, 8), "the code is cut short"},
      {"body cut", good.substr(0, good.size() - 6), "the code is cut short"},
      {"one char cut", good.substr(0, good.size() - 1) + "AA", "the code is damaged"},
      {"checksum", with(11, good[11] == 'A' ? 'B' : 'A'), "the code is damaged"},
      {"unpacks too far", with(8, '_'), "the code unpacks to more than a level can hold"},
  };
  for (const Case& c : cases) {
    // A fresh string per case keeps an earlier reason from passing for this one.
    std::string error;
    EXPECT_FALSE(ShareCode::decode(c.code, error)) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
  }
}

}  // namespace
