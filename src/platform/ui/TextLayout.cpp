#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/TextMarkup.h"

namespace engine {
namespace {

// A word or a stretch of spaces, in one colour.
struct Piece {
  std::string text;
  Color color;
  float width = 0.0f;
  bool space = false;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0.0f;
};

// 0 for left/upper, 0.5 for centre/middle, 1 for right/lower.
float horizontalShare(Text::Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float verticalShare(Text::Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// Cuts the runs into lines at the text's own breaks, and each line into words and spaces.
std::vector<std::vector<Piece>> paragraphs(std::string_view markup, Color base, const TextLayout::Measure& measure) {
  std::vector<std::vector<Piece>> out(1);
  for (const TextMarkup::Run& run : TextMarkup::parse(markup, base)) {
    std::size_t i = 0;
    while (i < run.text.size()) {
      const char c = run.text[i];
      if (c == '\n') {
        out.emplace_back();
        ++i;
        continue;
      }
      const bool space = c == ' ';
      std::size_t end = i;
      while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space) ++end;
      Piece piece{run.text.substr(i, end - i), run.color, 0.0f, space};
      piece.width = measure(piece.text);
      out.back().push_back(std::move(piece));
      i = end;
    }
  }
  return out;
}

// Where the UTF-8 character starting at `i` ends.
std::size_t nextCharacter(const std::string& text, std::size_t i) {
  ++i;
  while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Cuts a word wider than `width` into pieces that fit, each at least one character, so a long
// name or number never runs out of its rectangle.
std::vector<Piece> breakWord(const Piece& word, float width, const TextLayout::Measure& measure) {
  std::vector<Piece> out;
  std::size_t start = 0;
  while (start < word.text.size()) {
    std::size_t end = nextCharacter(word.text, start);
    while (end < word.text.size()) {
      const std::size_t longer = nextCharacter(word.text, end);
      if (measure(std::string_view(word.text).substr(start, longer - start)) > width) break;
      end = longer;
    }
    Piece piece{word.text.substr(start, end - start), word.color, 0.0f, false};
    piece.width = measure(piece.text);
    out.push_back(std::move(piece));
    start = end;
  }
  return out;
}

// Greedy wrapping: a word goes on the line when it fits with the spaces before it; a word wider
// than a whole line starts a line and is broken between characters.
void wrapInto(const std::vector<Piece>& paragraph, float width, const TextLayout::Measure& measure,
              std::vector<Line>& lines) {
  lines.emplace_back();
  std::vector<Piece> pendingSpaces;
  float pendingWidth = 0.0f;
  for (const Piece& word : paragraph) {
    if (word.space) {
      pendingSpaces.push_back(word);
      pendingWidth += word.width;
      continue;
    }
    const bool tooWide = width > 0.0f && word.width > width;
    std::vector<Piece> pieces = tooWide ? breakWord(word, width, measure) : std::vector<Piece>{word};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      Line* line = &lines.back();
      const bool fits = !tooWide && line->width + pendingWidth + pieces[i].width <= width;
      if (width > 0.0f && !fits && !line->pieces.empty()) {
        lines.emplace_back();  // the spaces at the break go
        line = &lines.back();
      } else {
        for (Piece& space : pendingSpaces) line->pieces.push_back(std::move(space));
        line->width += pendingWidth;
      }
      pendingSpaces.clear();
      pendingWidth = 0.0f;
      line->width += pieces[i].width;
      line->pieces.push_back(std::move(pieces[i]));
    }
  }
  // Spaces ending a line (or filling an otherwise empty one) still count where no wrap happened.
  if (width <= 0.0f || lines.back().width + pendingWidth <= width) {
    for (Piece& space : pendingSpaces) lines.back().pieces.push_back(std::move(space));
    lines.back().width += pendingWidth;
  }
}

}  // namespace

std::vector<TextLayout::PlacedRun> TextLayout::layout(std::string_view markup, Color base, const Box& box,
                                                      const Measure& measure) {
  std::vector<Line> lines;
  for (const std::vector<Piece>& paragraph : paragraphs(markup, base, measure)) wrapInto(paragraph, box.width, measure, lines);

  std::vector<PlacedRun> out;
  const float blockHeight = box.lineHeight * static_cast<float>(lines.size());
  float y = (box.height - blockHeight) * verticalShare(box.alignment);
  for (const Line& line : lines) {
    float x = (box.width - line.width) * horizontalShare(box.alignment);
    for (const Piece& piece : line.pieces) {
      // Neighbours of one colour become one run, so a renderer draws a line in few calls.
      if (!out.empty() && out.back().y == y && out.back().color == piece.color) {
        out.back().text += piece.text;
        out.back().width += piece.width;
      } else {
        out.push_back({piece.text, piece.color, x, y, piece.width});
      }
      x += piece.width;
    }
    y += box.lineHeight;
  }
  return out;
}

}  // namespace engine

namespace engine {

float TextLayout::fitScale(std::string_view markup, float width, const Measure& measure) {
  if (width <= 0.0f) return 1.0f;
  float widest = 0.0f;
  for (const std::vector<Piece>& paragraph : paragraphs(markup, Color::white(), measure)) {
    for (const Piece& piece : paragraph) {
      if (!piece.space) widest = std::max(widest, piece.width);
    }
  }
  return widest > width ? width / widest : 1.0f;
}

}  // namespace engine
