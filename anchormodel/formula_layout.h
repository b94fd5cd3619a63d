#pragma once
// Layout of the one-line formula mark-up that dialogs show as pictures (N with an upper 0
// and a lower index Rk,s, Greek letters). Pure: the text widths come from a function, so the
// positions are testable without fonts; the Qt picture only replays the draw list.
//
// Mark-up: plain characters are normal text; "\\{" starts an index group whose text up to
// "|" is the upper part and from there up to "}" the lower part (without "|" the whole group
// is the lower part); "\#" followed by one character draws it as a symbol (Greek letter).

#include <functional>
#include <string>
#include <vector>

namespace anchormodel {

struct FormulaDrawItem {
  std::string text;  // UTF-8; for a symbol the mapped Unicode letter (may be empty)
  bool symbol = false;
  int size = 0;  // font size in points
  int x = 0;     // left, device units
  int y = 0;     // top, device units
};

struct FormulaLayout {
  std::vector<FormulaDrawItem> items;
  int offset_height = 0;  // vertical offset of the normal text
  int extend_x = 0;       // end point of the drawing
  int extend_y = 0;
};

// Width in device units of text drawn at the given size (symbol: in the symbol font).
using FormulaTextWidth = std::function<int(const std::string& text, bool symbol, int size)>;

// font_height: the full-size font height in device units.
FormulaLayout LayoutFormula(const std::string& markup, int size, double small_char_fact,
                            int font_height, const FormulaTextWidth& width);

// The letter the symbol font shows for a character: a -> α, m -> μ, D -> Δ; others unchanged.
std::string SymbolFontLetter(char c);

}  // namespace anchormodel
