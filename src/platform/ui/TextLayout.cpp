#include "platform/ui/TextLayout.h"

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

// Greedy wrapping: a word goes on the line when it fits with the spaces before it.
void wrapInto(const std::vector<Piece>& paragraph, float width, std::vector<Line>& lines) {
  lines.emplace_back();
  std::vector<Piece> pendingSpaces;
  float pendingWidth = 0.0f;
  for (const Piece& piece : paragraph) {
    if (piece.space) {
      pendingSpaces.push_back(piece);
      pendingWidth += piece.width;
      continue;
    }
    Line* line = &lines.back();
    const bool fits = line->width + pendingWidth + piece.width <= width;
    if (width > 0.0f && !fits && !line->pieces.empty()) {
      lines.emplace_back();  // the spaces at the break go
      line = &lines.back();
    } else {
      for (Piece& space : pendingSpaces) line->pieces.push_back(std::move(space));
      line->width += pendingWidth;
    }
    pendingSpaces.clear();
    pendingWidth = 0.0f;
    line->pieces.push_back(piece);
    line->width += piece.width;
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
  for (const std::vector<Piece>& paragraph : paragraphs(markup, base, measure)) wrapInto(paragraph, box.width, lines);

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
