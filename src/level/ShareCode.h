#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Packs a text (a level file) into a share code a player can paste or put in a link, and back.
/// A code is base64url text (A-Z, a-z, 0-9, '-', '_'; no padding) of: "CS", the format version,
/// the text's length and CRC-32, then the text compressed (LZSS, 4 KiB window). A typical level
/// file becomes a code of under 1 KiB.
///
/// Hazard: a code comes from outside. decode() checks the code's size before decoding, never
/// writes past the length the header states (itself capped), and accepts the text only when its
/// checksum matches; the text is a level file still to be checked like any other.
class ShareCode {
 public:
  static constexpr int kVersion = 1;
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;  // what a code may unpack to
  // What import accepts at all: the longest code encode can make (text that does not compress,
  // one flag byte per eight literals, plus the 11-byte header, in base64), so every code made
  // can be opened again.
  static constexpr std::size_t kMaxCodeChars = ((kMaxTextBytes + (kMaxTextBytes + 7) / 8 + 11) * 4 + 2) / 3;

  /// Returns the code for `text`; empty when `text` is longer than kMaxTextBytes.
  static std::string encode(std::string_view text);
  /// Returns the text `code` holds (surrounding spaces and line breaks ignored); on a fault sets
  /// `error` to one short reason ("the code is cut short", "the code is damaged", ...) and
  /// returns nullopt.
  static std::optional<std::string> decode(std::string_view code, std::string& error);
};
