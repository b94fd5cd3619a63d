#pragma once
// The look every own window of the program shares, as plain tables: which colour, font colour,
// size and weight a form or control gets by its kind and its style tag (the integer each
// control carries as its style class; 0 when none is set). The widgets apply them in
// app/ui/style/customer_style_widgets.h.

#include <cstdint>

namespace app {

struct TStyleColor {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const TStyleColor&, const TStyleColor&) = default;
};

struct TStyleFont {
  TStyleColor color;
  int32_t size = 8;  // points
  bool bold = false;
};

// The family every styled text asks the font map for.
inline constexpr const char* kStyleFontName = "Verdana";

// The form's own background.
TStyleColor FormColorByTag(int32_t tag);
// Panels, trees, labels, group boxes and scroll areas.
TStyleColor ControlColorByTag(int32_t tag);
// Labels, check boxes, group boxes, trees and radio buttons.
TStyleFont TextFontByTag(int32_t tag);

// One-line edits, numeric edits and memos: read-only ones look like text on the page,
// editable ones stand out grey.
struct TEditColors {
  TStyleColor color;
  TStyleColor font_color;
};
TEditColors EditColorsFor(bool read_only);

// Trees, whatever their tag.
struct TTreeLook {
  int32_t header_font_size = 8;  // points
  int32_t header_height = 18;    // pixels
  int32_t default_node_height = 16;
  TStyleColor selection_color{160, 160, 164};  // focused and unfocused, fill and border
  TStyleColor line_color{128, 128, 128};       // grid and tree lines (drawn dotted)
};
inline constexpr TTreeLook kTreeLook{};

// Tool bars keep their colour; only the button under the mouse lights up in this one.
inline constexpr TStyleColor kToolBarHotTrackColor{206, 205, 203};

}  // namespace app
