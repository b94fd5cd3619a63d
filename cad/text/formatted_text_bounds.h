#pragma once
// The 3D box of a laid-out formatted text, measured with the glyph metrics of a font of cell
// height 50 scaled to each run's height.

#include <string>

#include "cad/render/gl_matrix.h"
#include "cad/text/formatted_text.h"
#include "cad/text/glyph_outliner.h"

namespace cad {

// Grows MaxCorner and MinCorner (the caller initialises them) by the four corners of the
// text's box, aligned by Adjust, scaled by XScale along x and turned by Angle (radians,
// clockwise for a positive angle). Nothing without Adjust. Line spacing, its type and style
// do not enter: lines are 5/3 of the first line's height apart.
void GetMTextBoundingBox(TAffineVector& MaxCorner, TAffineVector& MinCorner,
                         const qvztext::TGLTextAdjust* Adjust, TFontManager* FontManager,
                         const std::string& Text, double LineSpaceValue, int32_t SpaceType,
                         int32_t SpaceStyle, double XScale, double Angle, double StartHeight,
                         GlyphMetricsSource& Metrics = OutlinerMetrics());

}  // namespace cad
