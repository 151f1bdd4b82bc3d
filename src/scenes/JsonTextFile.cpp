/*
 * Loads a JSON document, or returns nullopt with an error that opens with the file's name. read()
 * checks the path and size before opening, then hands the text to parse().
 */
#include "scenes/JsonTextFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

std::optional<nlohmann::json> JsonTextFile::parse(std::string_view text, const std::string& file,
                                                  std::string& error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // what() starts with the library's "[json.exception.parse_error.101] " tag; the rest says
    // where (line and column) and why.
    std::string why = e.what();
    // Cuts through the first "] ", so "[json.exception.parse_error.101] parse error" becomes
    // "parse error"; other messages stay whole.
    if (const auto tagEnd = why.find("] "); why.starts_with("[json.") && tagEnd != std::string::npos) {
      why.erase(0, tagEnd + 2);
    }
    error = file + ": not valid JSON: " + why;
    return std::nullopt;
  }
}

std::optional<nlohmann::json> JsonTextFile::read(const std::filesystem::path& path, const std::string& file,
                                                 std::string& error) {
  // Taking an error code keeps these filesystem calls from throwing on a failed lookup.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = file + (std::filesystem::exists(path, ec) ? ": not a file" : ": missing");
    return std::nullopt;
  }
  const auto bytes = std::filesystem::file_size(path, ec);
  // Tested before reading, so an oversized file is never loaded into memory.
  if (ec || bytes > kMaxBytes) {
    error = file + (ec ? ": can't be read" : ": larger than 1 MiB");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = file + ": can't be read";
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parse(text, file, error);
}
