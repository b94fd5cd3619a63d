// The linear dimension: horizontal or vertical by where the definition point lies, measured
// along that axis, with its own text making, turning and placement.

#include <cmath>
#include <numbers>

#include "cad/entities/dimensions/dimension.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/geometry/angle_utils.h"
#include "cad/tables/cad_dim_styles.h"

namespace cad {

namespace {

constexpr double kSamePoint = 1e-10;
// The margin by which the definition point must clear both points, so that rounding noise in a
// level point does not switch the layout.
constexpr double kLayoutTolerance = 1e-8;
// Keeps the text where the caller put it.
constexpr int16_t kUserPlacedText = 128;
constexpr char kSecondLine[] = "\\X";

// A quarter turn about Z that keeps z: (1,0) becomes (0,1). turned_right undoes it.
TPoint3D turned_left(const TPoint3D& v) {
  return {-v.y, v.x, v.z};
}
TPoint3D turned_right(const TPoint3D& v) {
  return {v.y, -v.x, v.z};
}

// Also used on differences, where it tells whether two directions agree within the tolerance.
bool is_zero(const TPoint3D& v) {
  return IsSamePoint3D(v, ZeroPoint3D, kSamePoint);
}

// Where the definition point lies against both measured points.
struct Side {
  // At most one of above and below holds, and at most one of right and left, but above and right
  // can hold together. All four are false when the point lies within the span of the measured
  // points.
  bool above, below, right, left;
};

}  // namespace

TDimensionLinear_::TDimensionLinear_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                     int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
                                     EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                                     const std::string& Entityhandle)
    : TwoPointDimension(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, ParentEntityList_,
                        EntityKind_, Entityhandle) {}

bool TDimensionLinear_::IsHorizontal() const {
  // Only y counts. With P2 (0,0) and P3 (10,4), a definition point at y 6 gives a horizontal line;
  // one at (15,2), or level with P3, gives a vertical one.
  const double y = Flinedefpt.y;
  return (y < Fp2.y - kLayoutTolerance && y < Fp3.y - kLayoutTolerance) ||
         (y > Fp2.y + kLayoutTolerance && y > Fp3.y + kLayoutTolerance);
}

bool TDimensionLinear_::IsReversed() const {
  // The dimension direction is fixed to +X or +Y instead of running from P2 to P3, so the placing
  // steps need this test to know which end is which. Equal coordinates count as not reversed.
  return IsHorizontal() ? Fp2.x > Fp3.x : Fp2.y > Fp3.y;
}

void TDimensionLinear_::GetDimensionDirection(TPoint3D& direction) {
  if (is_zero(Fp3.Subtract(Fp2))) {
    direction = XAxis3D;
    return;
  }
  direction = IsHorizontal() ? XAxis3D : YAxis3D;
}

double TDimensionLinear_::GetMeasurement() {
  // The corner shares one coordinate with each point, which leaves only the measured axis: P2
  // (0,0) and P3 (10,4) give 10 horizontally and 4 vertically. The length carries no sign; the
  // order of the points has to come from IsReversed.
  const TPoint3D corner = IsHorizontal() ? TPoint3D{Fp3.x, Fp2.y, 0} : TPoint3D{Fp2.x, Fp3.y, 0};
  return corner.Subtract(Fp2).VectorLength();
}

double TDimensionLinear_::GetDimensionLineAngle() {
  return DimensionLineAngleRad();
}

TPoint3D TDimensionLinear_::FirstLineEnd() {
  // Moves along the measured axis only, so the line stays level even when the points are not: P2
  // (0,0), P3 (10,4) and the definition point (10,6) give (0,6).
  return IsHorizontal() ? Flinedefpt.IncX(Fp2.x - Fp3.x) : Flinedefpt.IncY(Fp2.y - Fp3.y);
}

TDimensionFit TDimensionLinear_::DecideFit(const TCAD_DimStyle& style, bool& TextInLine, double W,
                                           double R) {
  return decide_fit(style, TextInLine, W, R, true);
}

// The result is subtracted along +X or +Y, so a positive value goes left or down. It counts from
// the end GetTextPosition picks. For an inside text that is the right end of a horizontal line or
// the lower end of a vertical one; for an outside text it is the right or upper end. The signs
// below depend on that choice, so change both together.
double TDimensionLinear_::GetTextOffsetAlong(const TCAD_DimStyle& style, bool& TextInLine,
                                             TDimensionFit fit, double W) {
  TArrowSpace arrows;
  GetArrowSpace(style, arrows);
  const double S = style.GetDIMSCALE();
  const double gap = style.GetDIMGAP();
  const double asz = style.GetDIMASZ();
  const double txt = style.GetDIMTXT();
  const double M = GetMeasurement();
  const double G2 = 2 * std::fabs(gap) * S;
  const double H = gap > 0 ? (gap + txt / 2) * S : (2 * std::fabs(gap) + txt / 2) * S;
  // Used only for a text over an extension line with DIMTAD 0. A positive gap is taken off twice,
  // so the value can reach zero or less: DIMTXT 2 and gap 0.5 give 0 at scale 1.
  const double H3 = gap <= 0 ? (2 * std::fabs(gap) + txt / 2) * S : (txt / 2 - 2 * gap) * S;
  const double k = (std::fabs(gap) + asz) * S;
  const int16_t tad = style.GetDIMTAD();
  const int16_t just = style.GetDIMJUST();
  const bool horizontal = IsHorizontal();
  const bool reversed = IsReversed();
  const bool outside = fit.TextOutside;
  // Only the DIMTAD 0 and 2 branches look at this; with DIMTAD 1 a short line still gets the
  // offsets of above_inside.
  const bool short_line = M < G2 + W + arrows.Space;
  const Side side{
      Flinedefpt.y > Fp2.y && Flinedefpt.y > Fp3.y,
      Flinedefpt.y < Fp2.y && Flinedefpt.y<Fp3.y, Flinedefpt.x> Fp2.x && Flinedefpt.x > Fp3.x,
      Flinedefpt.x < Fp2.x && Flinedefpt.x < Fp3.x};
  const double half =
      (side.right || side.left) ? std::fabs(Fp3.y - Fp2.y) / 2 : std::fabs(Fp3.x - Fp2.x) / 2;
  double e = std::fabs(gap + asz) * S;
  if (fit.ArrowsOutside)
    e = arrows.NoArrow1 && arrows.NoArrow2 ? std::fabs(gap) * S : std::fabs(2 * asz + gap) * S;

  // BuildText also makes a text for DIMTAD 3, and that text gets offset 0 here.
  if (tad < 0 || tad > 2 || just > 4) return 0;
  if ((just == 3 || just == 4) && FTextAngle != 0) {
    TextInLine = true;
    return 0;
  }
  // A cell: horizontal (not reversed / reversed), vertical (not reversed / reversed).
  auto cell = [&](double h, double h_rev, double v, double v_rev) {
    return horizontal ? (reversed ? h_rev : h) : (reversed ? v_rev : v);
  };
  auto centred = [&] {
    // An inside text starts from the right end of a horizontal line and goes left by half the
    // length. On a vertical line it starts from the lower end and goes up, hence the minus.
    double along = horizontal ? TPoint3D{Fp2.x, Fp3.y, 0}.Subtract(Fp3).VectorLength() / 2
                              : -TPoint3D{Fp3.x, Fp2.y, 0}.Subtract(Fp3).VectorLength() / 2;
    if (arrows.NoArrow1 != arrows.NoArrow2) along += (arrows.NoArrow1 ? 1 : -1) * asz * S / 2;
    return along;
  };
  auto above_inside = [&]() -> double {
    switch (just) {
      case 0:
        return centred();
      case 1:
        // All four cells name the same spot, W/2 + k from the P2 end. With M 20, W 6 and k 2.5
        // they are 14.5, 5.5, -5.5 and -14.5, each counted from its own starting end. The next
        // case does the same for the P3 end.
        return cell(M - (W / 2 + k), W / 2 + k, -(W / 2 + k), W / 2 + k - M);
      case 2:
        return cell(W / 2 + k, M - (W / 2 + k), W / 2 + k - M, -(W / 2 + k));
      case 3:
        return cell(M + H, H, H, H - M);
      default:
        return cell(H, M + H, H - M, H);
    }
  };
  const bool moved = style.GetDIMTMOVE() != 0;

  if (tad == 1) {
    if (!outside) return above_inside();
    // Cases 0 and 2 put the text past the right or upper end and case 1 past the left or lower
    // end, whichever measured point lies there. With DIMTMOVE set, half leads back towards the
    // middle and GetTextOffsetAcross lifts the text off the line instead.
    switch (just) {
      case 0:
      case 2:
        return moved ? half : -(W / 2 + e);
      case 1:
        return moved ? half : M + W / 2 + e;
      case 3:
        return reversed ? M - 0.6 * H : M + H;
      default: {
        if (reversed) return M + H;
        if (horizontal)
          return Fp3.x > Fp2.x && Fp3.y < Fp2.y && side.above ? M - 0.8 * H : M - 0.6 * H;
        return Fp3.y > Fp2.y && side.left ? M - 0.2 * H : M - 0.6 * H;
      }
    }
  }

  if (tad == 2) {
    const bool not_below = !side.below;
    if (!outside) {
      switch (just) {
        case 0:
          return centred();
        case 1:
          return short_line ? (reversed ? M / 2 : W - M - gap) : above_inside();
        case 2:
          if (short_line) return reversed ? M / 2 : M / 2 - W - 5 * gap;
          if (horizontal) return reversed ? M - (W / 2 + k) : W / 2 + k;
          return reversed ? -(W / 2 + (2 * std::fabs(gap) + asz) * S)
                          : W / 2 + (asz + 2 * std::fabs(gap)) * S - M;
        case 3:
          // A definition point below both measured points mirrors the text to the other side of
          // the extension line: with M 20 and H 1.5, a layout that is not reversed gives 21.5 when
          // not below and 18.5 when below.
          if (horizontal) return not_below ? (reversed ? H : M + H) : (reversed ? -H : M - H);
          return side.right ? (reversed ? -H - M : -H) : (reversed ? H - M : H);
        default:
          if (horizontal) return side.above ? (reversed ? M + H : H) : (reversed ? M - H : -H);
          return side.right ? (reversed ? -H : -H - M) : (reversed ? H : H - M);
      }
    }
    switch (just) {
      case 0:
      case 2:
        return -(W / 2 + e);
      case 1:
        return M + W / 2 + e;
      case 3:
        if (horizontal) return not_below ? (reversed ? H : M + H) : (reversed ? -H : M - H);
        return !side.left ? (reversed ? M - 2 * H - gap : M - H) : (reversed ? H : M + H);
      default:
        if (horizontal)
          return side.above ? (reversed ? gap + 2 * H : H) : (reversed ? H - gap : -H - 0.5 * gap);
        if (side.right) return reversed ? M - H : -H;
        return Fp2.y < Fp3.y ? M : M + H;
    }
  }

  // DIMTAD 0: the text in the line.
  if (!outside) {
    switch (just) {
      case 0:
        return centred();
      case 1:
      case 2:
        // A text that does not fit beside the arrowheads gets half the length instead of a place
        // near one end.
        return short_line ? M / 2 : above_inside();
      case 3:
        return cell(M + H3 + gap, H3 + gap, -H3 - gap, H3 - M + gap);
      default:
        return cell(-H + 2 * gap, M - H + 2 * gap, -H - M + 2 * gap, -H + 2 * gap);
    }
  }
  switch (just) {
    case 0:
    case 2:
      return moved ? half : -(W / 2 + e);
    case 1:
      if (moved) return half;
      if (!fit.ArrowsOutside) return M + W / 2 + std::fabs(gap + asz) * S;
      if (arrows.NoArrow1 && arrows.NoArrow2) return M + W / 2 + std::fabs(gap) * S;
      return W / 2 - std::fabs(8 * gap + 2 * asz) * S;
    case 3:
      return reversed ? H - M + 1.5 * gap : M;
    default:
      return reversed ? M - H + 2 * gap : -H + 2 * gap;
  }
}

double TDimensionLinear_::GetTextOffsetAcross(const TCAD_DimStyle& style, bool& TextInLine,
                                              TDimensionFit fit) {
  const double S = style.GetDIMSCALE();
  const double gap = style.GetDIMGAP();
  const double txt = style.GetDIMTXT();
  const double tvp = style.GetDIMTVP();
  const int16_t tad = style.GetDIMTAD();
  const int16_t just = style.GetDIMJUST();
  const int16_t tih = style.GetDIMTIH();
  const bool horizontal = IsHorizontal();
  const bool outside = fit.TextOutside;
  const bool moved = style.GetDIMTMOVE() != 0;
  const Side side{
      Flinedefpt.y > Fp2.y && Flinedefpt.y > Fp3.y,
      Flinedefpt.y < Fp2.y && Flinedefpt.y<Fp3.y, Flinedefpt.x> Fp2.x && Flinedefpt.x > Fp3.x,
      Flinedefpt.x < Fp2.x && Flinedefpt.x < Fp3.x};
  double across = 0;

  if (just == 3 || just == 4) {
    if (FTextAngle != 0) {
      TextInLine = true;
      across = 0;
    } else if (!horizontal) {
      // The return statement negates vertical values, so this minus cancels out and both layouts
      // hand back a positive distance. GetTextPosition applies it along the extension direction
      // without a flip for these two DIMJUST values.
      across = -(txt + std::fabs(gap)) * S;
    } else {
      across = tad != 0 ? (txt + std::fabs(gap)) * S : (txt + 4 * std::fabs(gap)) * S;
    }
  } else {
    // A text that was moved away from a line too short for it is placed by the next branch
    // instead, even with DIMTAD 1 or 2.
    if ((tad == 1 || tad == 2) && (!moved || !outside)) {
      across = tad == 2 && gap > 0
                   ? gap * S
                   : (gap > 0 ? (gap + txt / 2) * S : (2 * std::fabs(gap) + txt / 2) * S);
      const double angle = GetDimensionLineAngle();
      // The angle is in radians here, unlike the aligned kind's. A vertical line at pi/2 falls
      // into this range, so with DIMTAD 1 its offset is negated here and again at the return: 1.5
      // ends as 1.5.
      if (angle >= std::numbers::pi / 2 && angle <= 3 * std::numbers::pi / 2) {
        if (tad == 1) across = -across;
        if (tad == 2 && !outside) {
          if (tih == 1)
            across *= side.right ? -5 : -3;
          else if (side.left)
            across += gap;
        } else if (tad == 2 && side.left) {
          across = -across - 5 * gap;
        }
        // A text kept horizontal would cross such a line rather than sit beside it, so it is
        // centred on the line and the line is broken.
        if (tih == 1 && tad != 2 && std::fabs(tvp) < 0.7) {
          across = 0;
          TextInLine = true;
        }
      } else if (tad == 2) {
        across = (outside || !side.below) ? -across - gap : -across;
        if (outside && side.below) across += gap;
      }
    } else if (moved && outside) {
      const double exo = 4 * style.GetDIMEXO() * S;
      if (Flinedefpt.x > Fp2.x + kLayoutTolerance && Flinedefpt.x > Fp3.x + kLayoutTolerance)
        across = tih == 1 ? exo : 0;
      if (Flinedefpt.x < Fp2.x + kLayoutTolerance && Flinedefpt.x < Fp3.x - kLayoutTolerance)
        across = tih == 1 ? -exo : 0;
      TArrowSpace arrows;
      GetArrowSpace(style, arrows);
      // The tests run in order and a later match overwrites an earlier one: for a definition point
      // both above and to the right, the arrowhead room replaces the DIMEXO distance. If none
      // matches, the offset stays 0.
      if (Flinedefpt.y > Fp2.y + kLayoutTolerance && Flinedefpt.y > Fp3.y + kLayoutTolerance)
        across = arrows.Space;
      if (Flinedefpt.y < Fp2.y - kLayoutTolerance && Flinedefpt.y < Fp3.y - kLayoutTolerance)
        across = -arrows.Space;
      if ((tad == 1 || tad == 2) && tih == 1 && tad != 2 && std::fabs(tvp) < 0.7) TextInLine = true;
    } else if (!moved) {
      across = tvp * txt * S;
      if (std::fabs(tvp) < 0.7) TextInLine = true;
    } else {
      across = 0;
    }
    // Comes after all the placement rules because a text angle overrides them.
    if (FTextAngle != 0) {
      across = 0;
      TextInLine = true;
    }
  }
  return horizontal ? across : -across;
}

void TDimensionLinear_::GetTextPosition(const TCAD_DimStyle& style, const TTextOffsets& offsets,
                                        TDimensionFit fit, TPoint3D& position) {
  TPoint3D e;
  TPoint3D d;
  GetExtensionDirection(e);
  GetDimensionDirection(d);
  const int16_t just = style.GetDIMJUST();
  // Makes a positive offset mean up for a horizontal line and left for a vertical one, whichever
  // side the definition point is on. With e (0,-1) and d (1,0) the cross product is +Z, so the
  // offset is negated and the text still moves up. Texts over an extension line follow e itself.
  const bool flip = is_zero(e.Cross(d).Subtract(ZAxis3D)) && just != 3 && just != 4;
  const TPoint3D v = e.Scale(flip ? -offsets.Across : offsets.Across);
  position = Flinedefpt.Subtract(d.Scale(offsets.Along)).Add(v);
  const bool horizontal = IsHorizontal();
  // Chooses the end the offset along counts from. Inside, P2's end is taken when it is the right
  // one of a horizontal line or the lower one of a vertical line; outside, when it is the right or
  // upper one. Otherwise the definition point stays the start.
  const bool from_p2_end = fit.TextOutside
                               ? IsReversed()
                               : (!horizontal && Fp3.y > Fp2.y) || (horizontal && Fp2.x > Fp3.x);
  if (from_p2_end) position = FirstLineEnd().Subtract(d.Scale(offsets.Along)).Add(v);
}

void TDimensionLinear_::RebuildExtents() {
  TCAD_EntityList* entities = block_entities();
  if (entities != nullptr && entities->Count() > 0) {
    TDimension_::RebuildExtents();
    return;
  }
  // An empty block has no box to offer, so before the first build the extents come from the
  // points.
  rebuild_extents_from_points(true);
}

void TDimensionLinear_::make_text(const TCAD_DimStyle& style, const std::string& text,
                                  const TPoint3D& direction, bool split) {
  const size_t at = split ? text.find(kSecondLine) : std::string::npos;
  if (at == std::string::npos) {
    FBuildText = add_text(style, text, direction, false);
    return;
  }
  // The part before the mark must be added first, since BuildText gives the first text in the list
  // the main position and the next one the line below. "10\X[0.39]" becomes "10" and "[0.39]".
  // Only the second is kept in FBuildText, so widths and heights are measured on it.
  add_text(style, text.substr(0, at), direction, false);
  FBuildText = add_text(style, text.substr(at + 2), direction, false);
}

// Makes the text, turns it if the style and the room call for it, then decides the fit and places
// it. Each step needs the one before: the fit needs the final text width, the offsets need the
// fit, and the position needs the offsets.
void TDimensionLinear_::BuildText(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit& fit,
                                  TTextOffsets& offsets, TArrowSpace& arrows, double& TextWidth) {
  TCAD_EntityList* list = block_entities();
  if (list == nullptr) return;
  TPoint3D direction;
  GetTextDirection(style, direction);
  const double M = GetMeasurement();
  std::string text;
  // DIMLFAC changes only the number shown; the fit and the offsets keep working with the unscaled
  // M.
  FormatMeasurement(style, text, M * style.GetDIMLFAC());
  GetArrowSpace(style, arrows);

  const double S = style.GetDIMSCALE();
  const double gap = std::fabs(style.GetDIMGAP());
  const int16_t tad = style.GetDIMTAD();
  const int16_t just = style.GetDIMJUST();
  const int16_t tih = style.GetDIMTIH();
  const int16_t toh = style.GetDIMTOH();
  const int16_t tmove = style.GetDIMTMOVE();
  const bool over_extension = just == 3 || just == 4;
  const bool horizontal = IsHorizontal();
  const bool split = text.find(kSecondLine) != std::string::npos;
  const bool beside = (Flinedefpt.x > Fp2.x && Flinedefpt.x > Fp3.x) ||
                      (Flinedefpt.x < Fp2.x && Flinedefpt.x < Fp3.x);
  auto width = [&] { return FBuildText != nullptr ? GetTextWidth(*FBuildText) : 0.0; };
  auto ascent = [&] { return FBuildText != nullptr ? GetTextAscent(*FBuildText) : 0.0; };
  auto remake = [&](bool as_split) {
    // This empties the whole block, so pieces that are to survive may only be added after the text
    // is final. FBuildText is reset because its text has just left the list.
    list->Clear();
    FBuildText = nullptr;
    make_text(style, text, direction, as_split);
  };
  // The room the text and the arrowheads need, without DIMSCALE.
  auto needs = [&] { return 2 * gap + TextWidth + arrows.Space; };

  if (tad == 0) {
    // Replaces the direction from GetTextDirection: the text reads along X, except over the
    // upright extension lines of a horizontal dimension, where it reads along Y.
    direction = over_extension && horizontal ? YAxis3D : XAxis3D;
    make_text(style, text, direction, split);
    // TextWidth is the extent along the dimension line. Where the text runs across that line, its
    // height counts instead of its width.
    TextWidth = horizontal == over_extension ? ascent() : width();
    if (!horizontal && M < needs() && !over_extension &&
        ((tmove == 0 && tih == 1) || (tmove == 2 && tih == 0))) {
      direction = turned_left(direction);
      remake(split);
      TextWidth = width();
    }
    // With enough room and both DIMTIH and DIMTOH off, the text is turned to run along the line.
    // It is remade as one text even if it was split before.
    if (tih == 0 && toh == 0 && M > needs() && just < 3 && beside) {
      direction = turned_left(direction);
      remake(false);
      TextWidth = width();
    }
  } else if (tad >= 1 && tad <= 3) {
    if (split) {
      make_text(style, text, direction, true);
      TextWidth = width();
    } else {
      // Brings the direction into the first quadrant, so the text does not read from right to left
      // or downwards: (-1,0) becomes (1,0).
      direction = {std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z)};
      make_text(style, text, direction, false);
      TextWidth = width();
      if (tih == 1 && toh == 1 && M > needs() && just < 3 && beside) {
        direction = turned_right(direction);
        remake(false);
        TextWidth = ascent();
      }
      // Only a text running along +Y is turned. One already turned by the step above runs along +X
      // and is left alone, so the two turns do not add up.
      if (tad != 2 && tmove == 2 && tih == 1 && just < 3 && is_zero(direction.Subtract(YAxis3D))) {
        direction = turned_right(direction);
        remake(false);
        TextWidth = ascent();
      }
    }
  }
  // Without a text there is nothing to place: the pieces are drawn with the default fit.
  if (FBuildText == nullptr) {
    if (IsReversed()) fit.ArrowsOutside = !fit.ArrowsOutside;
    return;
  }

  // Has to come before the next line, which measures the frame. The two gaps are taken off there
  // because DecideFit adds them itself.
  BuildTextFrame(style, TextWidth);
  if (FTextAngle != 0) TextWidth = GetTextLengthAlongLine() - 2 * std::fabs(style.GetDIMGAP() * S);
  double fit_width = TextWidth;
  if (over_extension) {
    // Takes whichever of height and width TextWidth does not hold. For a text 12 wide and 2 high,
    // a TextWidth of 12 gives 2 and a TextWidth of 2 gives 12. The offsets still use TextWidth.
    fit_width = ascent();
    if (fit_width == TextWidth) fit_width = width();
  }
  fit = DecideFit(style, TextInLine, fit_width, arrows.Space);
  // Saved now because the last line of this method may invert fit.ArrowsOutside.
  FDecidedArrowsOutside = fit.ArrowsOutside;
  GetTextOffsets(style, TextInLine, fit, TextWidth, offsets);

  TPoint3D position;
  // The stored middle point is in world coordinates while the block works in OCS. A point placed
  // by the user is converted and shifted across only, and stays stored as it was; a computed
  // position is written back to it.
  if ((FDimensionType & kUserPlacedText) != 0) {
    TPoint3D e;
    TPoint3D d;
    GetExtensionDirection(e);
    GetDimensionDirection(d);
    const bool flip = is_zero(e.Cross(d).Subtract(ZAxis3D)) && !over_extension;
    position =
        Ftextmidpt.FromWcsToOcs(FExtrusion).Add(e.Scale(flip ? -offsets.Across : offsets.Across));
  } else {
    GetTextPosition(style, offsets, fit, position);
    Ftextmidpt = position.FromOcsToWcs(FExtrusion);
  }

  // The first text at the position, a second one line below it.
  bool first = true;
  // Adding 270 degrees turns the reading direction a quarter clockwise, which is below the text at
  // any angle. The step is 5/3 of the text height: a scaled height of 3 gives 5.
  const double line_below = VectorAngleXYDeg(direction) + 270;
  for (int32_t i = 0; i < list->Count(); ++i) {
    auto* mtext = dynamic_cast<TMText_*>(list->GetItem(i));
    if (mtext == nullptr) continue;
    mtext->SetP1(first ? position
                       : position.NewPointPolar(style.GetDIMTXT() * S * 5.0 / 3.0, line_below));
    mtext->ForceRebuildExtents();
    first = false;
  }
  dress_piece(FBuildText, style.GetDIMCLRT());
  // The frame was built before the position was known, so its points are moved to the text here,
  // once per build.
  for (int32_t i = 0; i < FTextFramePoints.Count(); ++i)
    FTextFramePoints.SetItem(i, FTextFramePoints.GetItem(i).Add(position));

  // The dimension direction does not turn with the points, so inside and outside swap for the
  // arrowheads when P2 comes after P3. From here on the caller's flag can differ from what
  // DecideFit decided.
  if (IsReversed()) fit.ArrowsOutside = !fit.ArrowsOutside;
}

}  // namespace cad
