/*
 * Turns a level into a share code by packing its level file text, and back by unpacking and
 * parsing that text, so both directions depend on LevelWriter and LevelFile agreeing on the
 * format.
 */
#include "scenes/LevelShare.h"

#include "level/ShareCode.h"
#include "level/LevelFile.h"
#include "level/LevelWriter.h"

namespace {

constexpr std::string_view kCantOpen = "This code can't be opened: ";
constexpr std::string_view kFragment = "#level=";

}  // namespace

std::string LevelShare::code(const LevelLayout& layout) { return ShareCode::encode(LevelWriter::text(layout)); }

std::optional<LevelLayout> LevelShare::open(std::string_view code, std::string& message) {
  std::string error;
  const std::optional<std::string> text = ShareCode::decode(code, error);
  // A code that fails to decode never reaches the parser, so `error` still holds the decoder's
  // reason.
  std::optional<LevelLayout> level = text ? LevelFile::parse(*text, "Shared level", error) : std::nullopt;
  if (!level) message = std::string(kCantOpen) + error;
  return level;
}

std::optional<std::string> LevelShare::codeInLink(std::string_view link) {
  const std::size_t at = link.find(kFragment);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view code = link.substr(at + kFragment.size());
  // Without an '&', find returns npos and substr keeps the rest: "#level=AB&x=1" and "#level=AB"
  // both give "AB".
  code = code.substr(0, code.find('&'));  // another fragment field may follow
  return std::string(code);
}
