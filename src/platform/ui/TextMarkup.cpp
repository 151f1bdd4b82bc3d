/*
 * Scans markup once from left to right and cuts it into coloured runs. parse keeps a stack of open
 * colours: a readable opening tag pushes one, a closing tag pops one, and the text between tags
 * goes out in the colour on top, or in `base` when the stack is empty. strip runs the same parse
 * and joins the texts, so both agree on what counts as a tag.
 */
#include "platform/ui/TextMarkup.h"

#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};
constexpr std::array<NamedColor, 23> kNames = {{
    {"aqua", 0x00ffff},      {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},      {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"gray", 0x808080},
    {"green", 0x008000},     {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff},   {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},    {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},  {"yellow", 0xffff00},
}};

// `prefix` must be lower case, since only `text` is lowered; kOpen, kClose and the names in kNames
// all are.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && startsWithNoCase(a, b);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the low 24 bits as red, green and blue: 0xffa500 gives 1, 165/255 and 0.
Color fromRgb(unsigned rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
          alpha};
}

void append(std::vector<TextMarkup::Run>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  // Joining equal neighbours keeps a dropped closing tag, or a nested tag of the same colour, from
  // splitting a run.
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), color});
  }
}

// The colour a tag value names ("#ff8000", "#ff800080", "red", "\"red\""), or nothing.
std::optional<Color> parseColor(std::string_view value) {
  // A lone quote mark is both front and back, so the length check keeps it from passing as a pair.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned bits = 0;
    for (char c : hex) {
      const int d = hexDigit(c);
      if (d < 0) return std::nullopt;
      bits = (bits << 4) | static_cast<unsigned>(d);
    }
    if (hex.size() == 6) return fromRgb(bits, 1.0f);
    // The last two of eight digits are the alpha: #ff800080 gives colour 0xff8000 and alpha
    // 128/255.
    return fromRgb(bits >> 8, static_cast<float>(bits & 0xff) / 255.0f);
  }
  for (const NamedColor& named : kNames) {
    if (equalsNoCase(value, named.name)) return fromRgb(named.rgb, 1.0f);
  }
  return std::nullopt;
}

}  // namespace

std::vector<TextMarkup::Run> TextMarkup::parse(std::string_view markup, Color base) {
  std::vector<Run> runs;
  std::vector<Color> open;
  std::size_t textStart = 0;
  std::size_t i = 0;
  auto current = [&] { return open.empty() ? base : open.back(); };
  while (i < markup.size()) {
    if (markup[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = markup.substr(i);
    std::size_t tagLength = 0;
    std::optional<Color> opened;
    if (startsWithNoCase(rest, kClose)) {
      tagLength = kClose.size();
    } else if (startsWithNoCase(rest, kOpen)) {
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        opened = parseColor(rest.substr(kOpen.size(), end - kOpen.size()));
        // An unreadable colour leaves tagLength at 0, so the tag stays in the text and pushes
        // nothing.
        if (opened) tagLength = end + 1;
      }
    }
    if (tagLength == 0) {  // not a tag we read: plain text
      // Steps over the '<' alone, so a tag starting right after a stray '<' is still found.
      ++i;
      continue;
    }
    // The text before the tag must go out before the stack changes, because current() reads its
    // top.
    append(runs, markup.substr(textStart, i - textStart), current());
    if (opened) {
      open.push_back(*opened);
    } else if (!open.empty()) {
      open.pop_back();
    }
    i += tagLength;
    textStart = i;
  }
  append(runs, markup.substr(textStart), current());
  return runs;
}

std::string TextMarkup::strip(std::string_view markup) {
  std::string plain;
  for (const Run& run : parse(markup, Color::white())) plain += run.text;
  return plain;
}

}  // namespace engine
