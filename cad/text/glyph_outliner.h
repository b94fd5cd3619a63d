#pragma once
// Glyph outlines of a TrueType font as OpenGL geometry: the FreeType outline in em units (the
// em square is 1) with its curves flattened, tessellated by GLU with the nonzero winding rule
// into a front face at z 0 and, with an extrusion, a back face at -extrusion and side walls.
// Each glyph goes into one display list that ends with a move by the glyph's cell increment,
// so that calling the lists of a text one after the other lays it out.

#include <GL/gl.h>

#include <cstdint>
#include <memory>
#include <string>

#include "cad/render/enum_set.h"

namespace cad {

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnumSet<TFontStyle>;

// The metrics of one glyph, in em units.
struct TGlyphMetricsFloat {
  float gmfBlackBoxX = 0;
  float gmfBlackBoxY = 0;
  struct {
    float x = 0;
    float y = 0;
  } gmfptGlyphOrigin;
  float gmfCellIncX = 0;
  float gmfCellIncY = 0;
};

// The curve deviation used for an allowed deviation of 0, in em.
inline constexpr float kFineGlyphDeviation = 0.002f;

class GlyphOutliner {
 public:
  // Opens the mapped file of the face (bold and italic pick the family's style file);
  // Ok() tells whether it could, Error() why not.
  GlyphOutliner(const std::string& FaceName, TFontStyles Styles);
  ~GlyphOutliner();
  GlyphOutliner(const GlyphOutliner&) = delete;
  GlyphOutliner& operator=(const GlyphOutliner&) = delete;

  [[nodiscard]] bool Ok() const;
  [[nodiscard]] const std::string& Error() const { return FError; }

  // The glyph of a UTF-16 code unit compiled into display list List (already generated).
  // False, with Error() set, when the font cannot give it.
  bool MakeGlyphList(char16_t Code, GLuint List, float Deviation, float Extrusion,
                     TGlyphMetricsFloat& Metrics);
  // The glyph's metrics alone, in em units.
  bool GlyphMetrics(char16_t Code, TGlyphMetricsFloat& Metrics);
  // Em units per cell height (ascender - descender): the factor from em to a font whose cell
  // height is 1.
  [[nodiscard]] float EmPerCell() const;

 private:
  struct Face;
  std::unique_ptr<Face> FFace;
  std::string FError;
};

// Glyph metrics as a font of cell height 50 gives them for a face and styles; the formatted
// text's bounding box measures with it. The outliner answers by default, tests pass a fake.
class GlyphMetricsSource {
 public:
  virtual ~GlyphMetricsSource() = default;
  virtual bool CellMetrics(const std::string& FaceName, TFontStyles Styles, char16_t Code,
                           TGlyphMetricsFloat& Metrics) = 0;
};

// The outliner's metrics, with one open face per name and styles.
GlyphMetricsSource& OutlinerMetrics();

}  // namespace cad
