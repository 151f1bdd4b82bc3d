/*
 * Converts between a text and a compact code that checks itself. Encoding writes a header with the
 * text's length and checksum, appends the compressed text and spells the bytes in a 64-character
 * alphabet. Decoding runs the same stages backwards, and each can stop it with a reason in
 * `error`. The compressor and the expander share the window and match constants, so a change to
 * any of them changes the format.
 */
#include "level/ShareCode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kHeaderBytes = 11;  // "CS", version, length (4, little-endian), CRC-32 (4)
constexpr std::size_t kWindow = 4096;     // a match reaches at most this far back
constexpr std::size_t kMinMatch = 3;
// The length field has 4 bits, so it holds 0 to 15 above the minimum: 3 to 18 bytes.
constexpr std::size_t kMaxMatch = kMinMatch + 15;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The table, built on the first call, holds the effect of eight single-bit steps for each byte
// value, so the text needs one lookup per byte.
std::uint32_t crc32(std::string_view text) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : text) crc = table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void putWord(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads what putWord wrote, lowest byte first; the caller must make sure that four bytes exist at
// `at`.
std::uint32_t wordAt(const Bytes& in, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
  return value;
}

// Groups of eight tokens behind a flag byte (bit set: a literal byte; clear: a match of two bytes,
// 12 bits of distance - 1 and 4 bits of length - kMinMatch). Matches are found through chains of
// earlier positions with the same three bytes, newest first.
void compress(std::string_view text, Bytes& out) {
  const std::size_t n = text.size();
  constexpr std::size_t kHashSize = 1u << 12;
  std::vector<std::int32_t> head(kHashSize, -1);
  std::vector<std::int32_t> previous(n, -1);
  auto hashAt = [&](std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[i + k])); };
    // Different triples can share one of the 4096 slots. That costs time but can't produce a wrong
    // match, since candidates are compared from their first byte.
    return ((b(0) << 8) ^ (b(1) << 4) ^ b(2)) & (kHashSize - 1);
  };
  auto remember = [&](std::size_t i) {
    // The last two positions have no three bytes to hash, so they are left out of the chains.
    if (i + kMinMatch > n) return;
    const std::uint32_t h = hashAt(i);
    previous[i] = head[h];
    head[h] = static_cast<std::int32_t>(i);
  };

  std::size_t flagAt = 0;
  // Starts as if a group had just filled, so the first token opens a flag byte.
  int tokens = 8;
  std::size_t i = 0;
  while (i < n) {
    if (tokens == 8) {
      flagAt = out.size();
      out.push_back(0);
      tokens = 0;
    }
    std::size_t bestLength = 0, bestDistance = 0;
    if (i + kMinMatch <= n) {
      // Positions along a chain only get older, so the first one out of the window ends the
      // search. The limit also keeps distance - 1 within 12 bits.
      for (std::int32_t at = head[hashAt(i)]; at >= 0 && i - static_cast<std::size_t>(at) <= kWindow;
           at = previous[static_cast<std::size_t>(at)]) {
        const auto from = static_cast<std::size_t>(at);
        std::size_t length = 0;
        while (length < kMaxMatch && i + length < n && text[from + length] == text[i + length]) ++length;
        // Strictly longer, so among equal matches the nearest one stays.
        if (length > bestLength) {
          bestLength = length;
          bestDistance = i - from;
          if (length == kMaxMatch) break;
        }
      }
    }
    if (bestLength >= kMinMatch) {
      // A match of 7 bytes at distance 5 gives (4 << 4) | 4 = 0x44, written as the bytes 0x00 and
      // 0x44.
      const std::size_t code = ((bestDistance - 1) << 4) | (bestLength - kMinMatch);
      out.push_back(static_cast<std::uint8_t>(code >> 8));
      out.push_back(static_cast<std::uint8_t>(code & 0xFFu));
      // Positions inside the match are remembered too, so that later matches can start there.
      for (std::size_t k = 0; k < bestLength; ++k) remember(i + k);
      i += bestLength;
    } else {
      out[flagAt] |= static_cast<std::uint8_t>(1u << tokens);
      out.push_back(static_cast<std::uint8_t>(text[i]));
      remember(i);
      ++i;
    }
    ++tokens;
  }
}

// Unpacks exactly `length` bytes from in[at...]; false when the input ends first, a match reaches
// before the start, or bytes are left over.
bool expand(const Bytes& in, std::size_t at, std::size_t length, std::string& out, std::string& error) {
  out.clear();
  out.reserve(length);
  while (out.size() < length) {
    if (at >= in.size()) {
      error = "the code is cut short";
      return false;
    }
    const std::uint8_t flags = in[at++];
    // The last group may hold fewer than eight tokens; reaching `length` ends it, and its spare
    // flag bits go unread.
    for (int token = 0; token < 8 && out.size() < length; ++token) {
      if (flags & (1u << token)) {
        if (at >= in.size()) {
          error = "the code is cut short";
          return false;
        }
        out.push_back(static_cast<char>(in[at++]));
        continue;
      }
      if (at + 2 > in.size()) {
        error = "the code is cut short";
        return false;
      }
      const std::size_t code = (static_cast<std::size_t>(in[at]) << 8) | in[at + 1];
      at += 2;
      const std::size_t distance = (code >> 4) + 1;
      const std::size_t matchLength = (code & 0xFu) + kMinMatch;
      // Checked before copying: the source must lie within the text unpacked so far, and the match
      // must not run past the stated length.
      if (distance > out.size() || out.size() + matchLength > length) {
        error = "the code is damaged";
        return false;
      }
      // Byte by byte: a match may overlap the bytes it writes.
      for (std::size_t k = 0; k < matchLength; ++k) out.push_back(out[out.size() - distance]);
    }
  }
  if (at != in.size()) {
    error = "the code is damaged";
    return false;
  }
  return true;
}

std::string toBase64Url(const Bytes& bytes) {
  std::string text;
  // Rounds up without padding: 4 bytes take (16 + 2) / 3 = 6 characters.
  text.reserve((bytes.size() * 4 + 2) / 3);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    if (left > 2) group |= bytes[i + 2];
    // One byte left over needs two characters and two need three; the missing low bits stay zero.
    const std::size_t chars = left >= 3 ? 4 : left + 1;
    for (std::size_t k = 0; k < chars; ++k) text.push_back(kAlphabet[(group >> (18 - 6 * k)) & 0x3Fu]);
  }
  return text;
}

bool fromBase64Url(std::string_view text, Bytes& bytes, std::string& error) {
  static const std::array<int, 256> values = [] {
    std::array<int, 256> v{};
    v.fill(-1);
    for (int i = 0; i < 64; ++i) v[static_cast<std::uint8_t>(kAlphabet[i])] = i;
    return v;
  }();
  // Whole bytes leave a remainder of 0, 2 or 3 characters; a single one carries 6 bits, too few
  // for a byte.
  if (text.size() % 4 == 1) {
    error = "the code is cut short";
    return false;
  }
  bytes.clear();
  bytes.reserve(text.size() * 3 / 4);
  std::uint32_t group = 0;
  int bits = 0;
  for (const char ch : text) {
    const int value = values[static_cast<std::uint8_t>(ch)];
    if (value < 0) {
      error = "the code has characters no share code has";
      return false;
    }
    group = (group << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(group >> bits));
      // Keeps only the bits not yet written: two characters bring 12 bits, of which 8 go out and 4
      // wait for the next character.
      group &= (1u << bits) - 1u;
    }
  }
  return true;
}

std::string_view trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string ShareCode::encode(std::string_view text) {
  // Empty text still gets a code, 15 characters for the header alone, so an empty result only
  // means the text was too long.
  if (text.size() > kMaxTextBytes) return {};
  Bytes bytes = {'C', 'S', static_cast<std::uint8_t>(kVersion)};
  putWord(bytes, static_cast<std::uint32_t>(text.size()));
  putWord(bytes, crc32(text));
  compress(text, bytes);
  return toBase64Url(bytes);
}

std::optional<std::string> ShareCode::decode(std::string_view code, std::string& error) {
  // Trimmed before the size check, so pasted white space doesn't count against the limit.
  code = trimmed(code);
  if (code.empty()) {
    error = "there is no code";
    return std::nullopt;
  }
  if (code.size() > kMaxCodeChars) {
    error = "the code is too long to be a level";
    return std::nullopt;
  }
  Bytes bytes;
  if (!fromBase64Url(code, bytes, error)) return std::nullopt;
  if (bytes.size() < 3 || bytes[0] != 'C' || bytes[1] != 'S' || bytes[2] == 0) {
    error = "this is not a Curbside level code";
    return std::nullopt;
  }
  // Judged before the header's length, so a newer format is reported as such even if its header is
  // shorter.
  if (bytes[2] > kVersion) {
    error = "the code was made by a newer Curbside (format " + std::to_string(bytes[2]) + ")";
    return std::nullopt;
  }
  if (bytes.size() < kHeaderBytes) {
    error = "the code is cut short";
    return std::nullopt;
  }
  const std::uint32_t length = wordAt(bytes, 3);
  // Must come before expand(), which reserves this many bytes up front.
  if (length > kMaxTextBytes) {
    error = "the code unpacks to more than a level can hold";
    return std::nullopt;
  }
  std::string text;
  if (!expand(bytes, kHeaderBytes, length, text, error)) return std::nullopt;
  // Catches damage that still unpacks to the right length.
  if (crc32(text) != wordAt(bytes, 7)) {
    error = "the code is damaged";
    return std::nullopt;
  }
  return text;
}
