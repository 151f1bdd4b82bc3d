/*
 * Turns text or a file into a JSON document, or into one error line led by the file's name; read
 * fetches the bytes and leaves the rest to parse.
 */
#include "level/JsonTextFile.h"

#include "platform/core/AssetFile.h"

std::optional<nlohmann::json> JsonTextFile::parse(std::string_view text, const std::string& file,
                                                  std::string& error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // what() starts with the library's "[json.exception.parse_error.101] " tag; the rest says
    // where (line and column) and why.
    std::string why = e.what();
    // Cuts only when the tag is really there, so a message in another form is kept whole.
    if (const auto tagEnd = why.find("] "); why.starts_with("[json.") && tagEnd != std::string::npos) {
      why.erase(0, tagEnd + 2);
    }
    error = file + ": not valid JSON: " + why;
    return std::nullopt;
  }
}

std::optional<nlohmann::json> JsonTextFile::read(const std::filesystem::path& path, const std::string& file,
                                                 std::string& error) {
  std::string why;
  const auto bytes = engine::AssetFile::read(path, kMaxBytes, why);
  if (!bytes) {
    error = file + ": " + (why == "is missing" ? "missing" : why);
    return std::nullopt;
  }
  // The view borrows from `bytes`, which lives until parse has returned.
  return parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), file, error);
}
