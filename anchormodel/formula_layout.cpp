#include "anchormodel/formula_layout.h"

#include <algorithm>
#include <cmath>

namespace anchormodel {
namespace {

int round_even(double v) {
  return static_cast<int>(std::nearbyint(v));
}

struct Segment {
  std::string normal, upper, lower;
};

// Takes the text before marker off rest: none -> all of rest (rest emptied) when
// take_all_if_missing, else nothing; at the start -> empty, marker removed.
std::string take_until(std::string& rest, const std::string& marker, bool take_all_if_missing) {
  const size_t at = rest.find(marker);
  if (at == std::string::npos) {
    if (!take_all_if_missing) return {};
    std::string all = std::move(rest);
    rest.clear();
    return all;
  }
  std::string before = rest.substr(0, at);
  rest.erase(0, at + marker.size());
  return before;
}

Segment split_segment(std::string& rest) {
  Segment s;
  s.normal = take_until(rest, R"(\\{)", true);
  s.upper = take_until(rest, "|", false);
  s.lower = take_until(rest, "}", true);
  return s;
}

class Layouter {
 public:
  Layouter(FormulaLayout& out, const FormulaTextWidth& width) : out_(out), width_(width) {}

  // Writes one part piece by piece; "\#" switches one character to the symbol font.
  // Answers the x behind the part.
  int DrawPart(const std::string& part, int x, int y, int size) {
    std::string rest = part;
    for (;;) {
      const size_t at = rest.find("\\#");
      const std::string piece = rest.substr(0, at);
      if (!piece.empty()) x = Output(piece, false, size, x, y);
      if (at == std::string::npos) break;
      const std::string letter = at + 2 < rest.size() ? SymbolFontLetter(rest[at + 2]) : "";
      x = Output(letter, true, size, x, y);
      rest.erase(0, std::min(rest.size(), at + 3));
    }
    return x;
  }

  int last_x = 0, last_y = 0;

 private:
  int Output(const std::string& text, bool symbol, int size, int x, int y) {
    out_.items.push_back({text, symbol, size, x, y});
    last_x = x + (text.empty() ? 0 : width_(text, symbol, size));
    last_y = y;
    return last_x;
  }

  FormulaLayout& out_;
  const FormulaTextWidth& width_;
};

}  // namespace

FormulaLayout LayoutFormula(const std::string& markup, int size, double small_char_fact,
                            int font_height, const FormulaTextWidth& width) {
  FormulaLayout layout;
  layout.offset_height = round_even(std::fabs(size * 0.25));
  const int small = round_even(size * small_char_fact);
  const int lower_y = round_even(std::fabs(size * 2.0 / 3.0) + layout.offset_height);
  Layouter l(layout, width);
  std::string rest = markup;
  int x = 0;
  while (!rest.empty()) {
    const Segment s = split_segment(rest);
    const int x1 = l.DrawPart(s.normal, x, layout.offset_height, size);
    const int upper_end = l.DrawPart(s.upper, x1, 0, small);
    const int lower_end = l.DrawPart(s.lower, x1, lower_y, small);
    x = std::max(upper_end, lower_end);
  }
  layout.extend_x = l.last_x;
  layout.extend_y = l.last_y + round_even(std::fabs(font_height * small_char_fact));
  return layout;
}

std::string SymbolFontLetter(char c) {
  static const char* const kLower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι",
                                         "ϕ", "κ", "λ", "μ", "ν", "ο", "π", "θ", "ρ",
                                         "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
  static const char* const kUpper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι",
                                         "ϑ", "Κ", "Λ", "Μ", "Ν", "Ο", "Π", "Θ", "Ρ",
                                         "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
  if (c >= 'a' && c <= 'z') return kLower[c - 'a'];
  if (c >= 'A' && c <= 'Z') return kUpper[c - 'A'];
  return std::string(1, c);
}

}  // namespace anchormodel
