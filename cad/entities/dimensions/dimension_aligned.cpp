// The aligned dimension: measured along P2-P3, its directions, the fit of text and arrowheads
// between the extension lines and where its text goes.

#include <algorithm>
#include <cmath>

#include "cad/entities/dimensions/dimension.h"
#include "cad/entities/entity_list.h"
#include "cad/geometry/angle_utils.h"
#include "cad/tables/cad_dim_styles.h"

namespace cad {

namespace {

constexpr double kSamePoint = 1e-10;

// Both limits belong to the range, so a direction at exactly 90 or 270 degrees counts as upside
// down too.
bool upside_down(double degrees) {
  return degrees >= 90 && degrees <= 270;
}

}  // namespace

TDimensionAligned_::TDimensionAligned_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                       int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
                                       EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                                       const std::string& Entityhandle)
    : TwoPointDimension(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, ParentEntityList_,
                        EntityKind_, Entityhandle) {}

double TDimensionAligned_::GetMeasurement() {
  // This is the raw drawing distance. The fit and the offsets compare it with text and arrowhead
  // sizes, so a factor meant only for the shown value must not enter here.
  return Fp3.Subtract(Fp2).VectorLength();
}

void TDimensionAligned_::GetDimensionDirection(TPoint3D& direction) {
  // Coinciding points give no direction. +X stands in, so no zero vector is normalized and the
  // later steps still get a unit vector.
  if (IsSamePoint3D(Fp3, Fp2, kSamePoint)) {
    direction = XAxis3D;
    return;
  }
  direction = Fp3.Subtract(Fp2).Normalize();
}

double TDimensionAligned_::GetDimensionLineAngle() {
  TPoint3D d;
  GetDimensionDirection(d);
  return VectorAngleXYDeg(d);
}

TPoint3D TDimensionAligned_::FirstLineEnd() {
  // The definition point marks the end at P3, so shifting it by P2 - P3 gives the end at P2: with
  // P2 (0,0), P3 (10,0) and the definition point (10,5) the result is (0,5).
  return Flinedefpt.Add(Fp2.Subtract(Fp3));
}

void TDimensionAligned_::GetTextDirection(const TCAD_DimStyle& style, TPoint3D& direction) {
  TwoPointDimension::GetTextDirection(style, direction);
  // Read from left to right or from bottom to top; a text angle of the user's stays.
  if (FTextAngle == 0 && upside_down(VectorAngleXYDeg(direction))) direction = direction.Negate();
}

TDimensionFit TDimensionAligned_::DecideFit(const TCAD_DimStyle& style, bool& TextInLine, double W,
                                            double R) {
  return decide_fit(style, TextInLine, W, R, false);
}

// Compares the room M between the extension lines with the text width W and the arrowhead room R.
// TextInLine is only switched on here, so a caller who wants a fresh answer must pass it as false.
// A DIMATFIT outside 0 to 3 leaves both pieces inside.
TDimensionFit TwoPointDimension::decide_fit(const TCAD_DimStyle& style, bool& TextInLine, double W,
                                            double R, bool linear) {
  const double M = GetMeasurement();
  const double gap = std::fabs(style.GetDIMGAP()) * style.GetDIMSCALE();
  const double G2 = 2 * gap;
  const double G4 = 4 * gap;
  const int16_t tad = style.GetDIMTAD();
  // The linear kind also puts the text above the line with DIMTAD 2.
  const bool above = tad == 1 || (linear && tad == 2);
  TDimensionFit fit;
  auto both = [&](bool v) { fit.ArrowsOutside = fit.TextOutside = v; };
  // The text stays between the extension lines however short the line is; only the arrowheads can
  // move out. With W 6, R 4 and G2 1 the aligned kind moves them when M is below 7 for a text
  // above the line, and below 11 for one in it.
  if (style.GetDIMTIX() == 1) {
    // The linear kind asks room for the arrowheads only.
    if (above) {
      fit.ArrowsOutside = linear ? M < R + G2 : M < W + G2;
    } else {
      TextInLine = true;
      fit.ArrowsOutside = linear ? M < 2 * R + G2 : M < W + R + G2;
    }
    return fit;
  }
  if (above) {
    const double wider = std::max(W, R) + G2;
    const double narrower = std::min(W, R) + G2;
    switch (style.GetDIMATFIT()) {
      case 0:
        both(M < wider);
        break;
      case 1:
        // The arrowheads give way first, and the text follows once not even the narrower piece
        // fits. With W 6, R 4 and G2 1, M = 6 moves the arrowheads only and M = 4.5 moves both.
        if (M < wider) fit.ArrowsOutside = true;
        if (M < narrower) both(true);
        break;
      case 2:
        if (linear) {
          if (M < W + G2) fit.TextOutside = true;
          if (M < R + G2) both(true);
          break;
        }
        if (M < wider) fit.TextOutside = true;
        if (M < narrower) both(true);
        break;
      case 3:
        if (R == W) {
          both(M < W + G2);
          break;
        }
        if (linear) {
          fit.TextOutside = M < W + G2;
          fit.ArrowsOutside = M < R + G2;
          break;
        }
        // The wider piece goes out and the narrower one keeps the room: with W 6, R 4 and G2 1, M
        // = 6 moves the text. The test after this one must come last, because it overrides that
        // choice when neither fits.
        if (M < wider) {
          fit.ArrowsOutside = R > W;
          fit.TextOutside = !fit.ArrowsOutside;
        }
        if (M < narrower) both(true);
        break;
      default:
        break;
    }
    return fit;
  }
  // The text sits in the line, which is broken around it.
  TextInLine = true;
  const double all = W + R + G4;
  switch (style.GetDIMATFIT()) {
    case 0:
      both(M < all);
      break;
    case 1:
      if (M < all) fit.ArrowsOutside = true;
      if (M < W + G2) both(true);
      break;
    case 2:
      if (M < all) fit.TextOutside = true;
      if (M < R + G2) both(true);
      break;
    case 3:
      if (R == W) {
        both(M < all);
        break;
      }
      if (M >= all) break;
      // The arrowheads leave first, but if the text does not fit alone either, it goes out and
      // they may come back. With W 6, R 4 and a gap of 0.5, M = 10 moves the arrowheads, M = 6.5
      // only the text and M = 4.5 both.
      if (R < W) {
        fit.ArrowsOutside = true;
        if (M < W + G2) {
          fit.TextOutside = true;
          fit.ArrowsOutside = M < R + G2;
        }
      } else {
        fit.TextOutside = true;
        if (M < R + G2) {
          fit.ArrowsOutside = true;
          fit.TextOutside = M < W + G2;
        }
      }
      break;
    default:
      break;
  }
  return fit;
}

// The result counts from the definition point back towards P2: 0 is the P3 end, M the P2 end, a
// negative value lies beyond P3 and one above M beyond P2. GetTextPosition subtracts it along the
// dimension direction, so both must keep this sign.
double TDimensionAligned_::GetTextOffsetAlong(const TCAD_DimStyle& style, bool& TextInLine,
                                              TDimensionFit fit, double W) {
  TArrowSpace arrows;
  GetArrowSpace(style, arrows);
  const double S = style.GetDIMSCALE();
  const double gap = style.GetDIMGAP();
  const double asz = style.GetDIMASZ();
  const double M = GetMeasurement();
  const double G2 = 2 * std::fabs(gap) * S;
  // The distance from a line to the middle of a text beside it. A gap of zero or less counts twice
  // by its size: with DIMTXT 2 and scale 1, a gap of 0.5 gives 1.5 and -0.5 gives 2.
  const double H = gap > 0 ? (gap + style.GetDIMTXT() / 2) * S
                           : (2 * std::fabs(gap) + style.GetDIMTXT() / 2) * S;
  const int16_t just = style.GetDIMJUST();
  if (just == 3 || just == 4) {
    if (FTextAngle != 0) {
      TextInLine = true;
      return 0;
    }
    return just == 3 ? M + H : H;
  }
  if (!fit.TextOutside) {
    switch (just) {
      case 0: {
        double along = Fp3.Subtract(Fp2).VectorLength() / 2;
        // The text moves towards the end without an arrowhead.
        if (arrows.NoArrow1 != arrows.NoArrow2) along += (arrows.NoArrow1 ? 1 : -1) * asz * S / 2;
        return along;
      }
      case 1:
        // Without room for text, arrowheads and gaps the text falls back to the middle. Otherwise
        // it starts one arrowhead and one gap from the P2 end: M 20, W 6, gap 0.5 and DIMASZ 2
        // give 20 - 5.5 = 14.5.
        if (M < W + arrows.Space + G2) return M / 2;
        return M - ((std::fabs(gap) + asz) * S + W / 2);
      case 2:
        if (M < W + arrows.Space + G2) return M / 2;
        return (std::fabs(gap) + asz) * S + W / 2;
      default:
        return 0;
    }
  }
  // The clearance between the extension line and the near edge of an outside text. Arrowheads that
  // are outside as well need more of it: with gap 0.5 and DIMASZ 2 it is 2.5 for inside
  // arrowheads, 4.5 for outside ones and 0.5 when neither end has one.
  double e = std::fabs(gap + asz) * S;
  if (fit.ArrowsOutside)
    e = arrows.NoArrow1 && arrows.NoArrow2 ? std::fabs(gap) * S : std::fabs(2 * asz + gap) * S;
  switch (just) {
    case 0:
    case 2:
      return -(W / 2 + e);
    case 1:
      return M + W / 2 + e;
    default:
      return 0;
  }
}

double TDimensionAligned_::GetTextOffsetAcross(const TCAD_DimStyle& style, bool& TextInLine,
                                               TDimensionFit) {
  const double S = style.GetDIMSCALE();
  const double gap = style.GetDIMGAP();
  const double txt = style.GetDIMTXT();
  double across = 0;
  const int16_t just = style.GetDIMJUST();
  if (just == 3 || just == 4) {
    across = 0;
  } else if (style.GetDIMTAD() == 1) {
    across = gap > 0 ? (gap + txt / 2) * S : (2 * std::fabs(gap) + txt / 2) * S;
    if (upside_down(GetDimensionLineAngle())) across = -across;
  } else {
    across = style.GetDIMTVP() * txt * S;
    // Below 0.7 text heights of shift the line is treated as running through the text, so it has
    // to be broken.
    if (std::fabs(style.GetDIMTVP()) < 0.7) TextInLine = true;
  }
  // A text angle overrides every placement above: the text is centred on the line and the line is
  // broken for it.
  if (FTextAngle != 0) {
    TextInLine = true;
    across = 0;
  }
  return across;
}

void TDimensionAligned_::GetTextPosition(const TCAD_DimStyle&, const TTextOffsets& offsets,
                                         TDimensionFit, TPoint3D& position) {
  TPoint3D e;
  TPoint3D d;
  GetExtensionDirection(e);
  GetDimensionDirection(d);
  // A positive offset across moves the text towards growing y.
  const TPoint3D v = e.Scale(e.y > 0 ? offsets.Across : -offsets.Across);
  // With the definition point (10,5), d (1,0), e (0,1), 5 along and 1.5 across, the text middle
  // lands at (5, 6.5).
  position = Flinedefpt.Subtract(d.Scale(offsets.Along)).Add(v);
}

void TDimensionAligned_::RebuildExtents() {
  TCAD_EntityList* entities = block_entities();
  if (entities != nullptr && entities->Count() > 0) {
    TDimension_::RebuildExtents();
    return;
  }
  rebuild_extents_from_points(false);
}

}  // namespace cad
