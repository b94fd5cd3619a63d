#pragma once
// TFontManager: the document's shared 3D glyph fonts. The document empties the list of fonts
// in use before every render; the glyph display lists build on this class.

namespace cad {

class TFontManager {
 public:
  // Forgets the fonts used by the previous render.
  void Clear() {}
};

}  // namespace cad
