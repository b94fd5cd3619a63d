// The visible pieces of a dimension, added to its block in this order: definition points,
// extension lines, arrowheads (ticks, blocks or the built-in filled arrowhead), dimension
// line pieces around the text, and the text frame (dimension.cpp).

#include <cmath>
#include <numbers>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/blocks/insert.h"
#include "cad/entities/dimensions/dimension.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/geometry/intersections.h"
#include "cad/tables/cad_dim_styles.h"

namespace cad {

namespace {

// Fills a dimension's block with definition points, extension lines, arrowheads and the pieces of
// the dimension line. Aligned and linear dimensions share one routine for the line pieces; the
// linear kind passes a set of rules, and a null pointer marks the aligned kind. That routine finds
// the foot of the text, then the gap ends c1 and c2, and then draws according to where the text
// and arrows sit. For text in the line, the four frame corners must be stored beforehand, since
// the gap ends come from where the line crosses the frame.
constexpr char kBuiltInArrowhead[] = "00";
constexpr double kCrossingTolerance = 1e-10;

}  // namespace

void TwoPointDimension::AddDefinitionPoints(const TCAD_DimStyle& style) {
  TCAD_EntityList* list = block_entities();
  if (list == nullptr) return;
  for (const TPoint3D& p : {Fp2, Fp3})
    dress_piece(list->AddPoint(1.0, 0, ZAxis3D, 0, 0, p), style.GetDIMCLRE());
}

// Both lines run along e, starting DIMEXO * DIMSCALE away from the measured point and ending
// DIMEXE * DIMSCALE past the dimension line. With DIMEXO 0.5 and DIMSCALE 2, the visible gap at
// the measured point is 1.
void TwoPointDimension::AddExtensionLines(const TCAD_DimStyle& style) {
  TPoint3D e;
  GetExtensionDirection(e);
  const double S = style.GetDIMSCALE();
  const TPoint3D offset = e.Scale(style.GetDIMEXO() * S);
  const TPoint3D overshoot = e.Scale(style.GetDIMEXE() * S);
  // DIMSE1 belongs to the line at P3, DIMSE2 to the one at P2.
  if (style.GetDIMSE1() != 1)
    add_line(Fp3.Add(offset), Flinedefpt.Add(overshoot), style.GetDIMCLRE());
  if (style.GetDIMSE2() != 1)
    add_line(Fp2.Add(offset), FirstLineEnd().Add(overshoot), style.GetDIMCLRE());
}

// Marks the ends E1 and E2, each of which can be suppressed on its own through DIMSD1 and DIMSD2.
// A non-zero DIMTSZ takes precedence: strokes are drawn and the arrow blocks are not looked at.
void TwoPointDimension::AddArrowheads(const TCAD_DimStyle& style, bool ArrowsOutside) {
  TCAD_EntityList* list = block_entities();
  if (list == nullptr) return;
  TPoint3D d;
  TPoint3D e;
  GetDimensionDirection(d);
  GetExtensionDirection(e);
  const double S = style.GetDIMSCALE();
  const TPoint3D E1 = FirstLineEnd();
  const TPoint3D E2 = Flinedefpt;
  const bool skip1 = style.GetDIMSD1() == 1;
  const bool skip2 = style.GetDIMSD2() == 1;
  const int16_t colour = style.GetDIMCLRD();

  if (style.GetDIMTSZ() != 0) {
    // Oblique strokes at 45 degrees through the ends.
    const TPoint3D k = e.Add(d).Scale(style.GetDIMTSZ() * S / 2);
    if (!skip1) add_line(E1.Subtract(k), E1.Add(k), colour);
    if (!skip2) add_line(E2.Subtract(k), E2.Add(k), colour);
    return;
  }

  // DIMSAH decides whether the ends have their own arrow handles or share DIMBLK. Size and colour
  // are common to both ends in either case.
  const bool separate = style.GetDIMSAH() == 1;
  const std::string& handle1 = separate ? style.GetDIMBLK1() : style.GetDIMBLK();
  const std::string& handle2 = separate ? style.GetDIMBLK2() : style.GetDIMBLK();
  const double size = style.GetDIMASZ() * S;
  const TPoint3D A = d.Scale(size);
  const double angle = DimensionLineAngleRad();
  const double pi = std::numbers::pi;
  EntityListDocument* document = owner_document();
  TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;

  // The tip stays on the extension line in both forms. A block is placed by tip and rotation and
  // ignores the base, while the built-in arrowhead uses tip and base and ignores the rotation, so
  // a caller must keep the two in agreement.
  auto add_end = [&](const std::string& handle, const TPoint3D& tip, const TPoint3D& base,
                     double rotation) {
    if (handle != kBuiltInArrowhead) {
      const std::string name = blocks != nullptr ? blocks->GetBlockNameByHandle(handle) : "";
      dress_piece(list->AddInsert(1, 1.0, 0, ZAxis3D, 0, rotation, name, tip,
                                  {size, size, ArrowInsertScaleZ(size)}, 0, 0, 0, 1, 1),
                  colour);
      return;
    }
    // A triangle one arrow size long and a third of it wide.
    const TPoint3D h = e.Scale(size / 6);
    // Passing the tip twice collapses the four-cornered solid into a triangle. With size 3, h is
    // 0.5 long, so the base corners lie 0.5 to either side and the base is 1 wide.
    dress_piece(list->AddSolid(1, 1.0, 0, tip, tip, base.Add(h), base.Subtract(h), ZAxis3D, 0),
                colour);
  };
  // The rotation points from base to tip. An inside arrow at E1 has its base at E1 + A and so
  // points against d, which is angle + pi; moved outside, its base is E1 - A and it points along
  // d. E2 mirrors this.
  if (!skip1)
    add_end(handle1, E1, ArrowsOutside ? E1.Subtract(A) : E1.Add(A),
            ArrowsOutside ? angle : angle + pi);
  if (!skip2)
    add_end(handle2, E2, ArrowsOutside ? E2.Add(A) : E2.Subtract(A),
            ArrowsOutside ? angle + pi : angle);
}

void TDimensionAligned_::AddDimensionLines(const TCAD_DimStyle& style, const TTextOffsets& offsets,
                                           TDimensionFit fit, const TArrowSpace& arrows,
                                           bool TextInLine, double TextWidth) {
  add_dimension_line_pieces(style, offsets, fit, arrows, TextInLine, TextWidth, nullptr);
}

void TDimensionLinear_::AddDimensionLines(const TCAD_DimStyle& style, const TTextOffsets& offsets,
                                          TDimensionFit fit, const TArrowSpace& arrows,
                                          bool TextInLine, double TextWidth) {
  // The arrow decision is handed over separately from the fit, because the branch for text over an
  // extension line tests it on its own.
  const LinearLineRules rules{IsHorizontal(), IsReversed(), FDecidedArrowsOutside};
  add_dimension_line_pieces(style, offsets, fit, arrows, TextInLine, TextWidth, &rules);
}

void TwoPointDimension::add_dimension_line_pieces(const TCAD_DimStyle& style,
                                                  const TTextOffsets& offsets, TDimensionFit fit,
                                                  const TArrowSpace& arrows, bool TextInLine,
                                                  double W, const LinearLineRules* linear) {
  TPoint3D d;
  TPoint3D e;
  GetDimensionDirection(d);
  GetExtensionDirection(e);
  const double S = style.GetDIMSCALE();
  const double gap = style.GetDIMGAP();
  const double M = GetMeasurement();
  const int16_t just = style.GetDIMJUST();
  const int16_t tad = style.GetDIMTAD();
  const int16_t colour = style.GetDIMCLRD();
  const TPoint3D E2 = Flinedefpt;
  const TPoint3D E1 = FirstLineEnd();
  const TPoint3D A = d.Scale(style.GetDIMASZ() * S);
  const TPoint3D L = d.Scale(style.GetDIMDLE() * S);
  const bool N1 = arrows.NoArrow1;
  const bool N2 = arrows.NoArrow2;
  const bool SD1 = style.GetDIMSD1() == 1;
  const bool SD2 = style.GetDIMSD2() == 1;
  const bool AO = fit.ArrowsOutside;
  const bool TO = fit.TextOutside;
  // I1 and I2 are where the line stops short of inside arrows. An end without an arrow lets the
  // line run right up to the extension line.
  const TPoint3D I1 = N1 ? E1 : E1.Add(A);
  const TPoint3D I2 = N2 ? E2 : E2.Subtract(A);
  auto line = [&](const TPoint3D& a, const TPoint3D& b) { add_line(a, b, colour); };

  // 1. The foot of the text on the line.
  TPoint3D F = E2.Subtract(d.Scale(offsets.Along));
  // The foot is normally measured back from E2 against d. For the linear kind, the order of the
  // measured points and the side the dimension line lies on can turn it to the far side of E2, or
  // make it count from E1 when the text is outside. The second test runs last and overrides the
  // first.
  if (linear != nullptr) {
    const bool above = Flinedefpt.y > Fp2.y && Flinedefpt.y > Fp3.y;
    const bool below = Flinedefpt.y < Fp2.y && Flinedefpt.y < Fp3.y;
    if (Fp2.x > Fp3.x && (above || (below && (tad == 1 || tad == 2))))
      F = E2.Add(d.Scale(offsets.Along));
    if (TO && (!linear->horizontal || Fp2.x > Fp3.x) && (E2.x < E1.x || Flinedefpt.y < E1.y))
      F = E1.Subtract(d.Scale(offsets.Along));
  }

  // 2. The gap ends around the text.
  TPoint3D c1 = F.Add(d.Scale(W / 2));
  // The aligned kind keeps a single split point at F + W / 2, whereas the linear kind without
  // in-line text gets both text ends. With F at 10 and W = 4, aligned has c1 = c2 = 12 and linear
  // has c1 = 8, c2 = 12.
  TPoint3D c2 = c1;
  if (linear != nullptr && !TextInLine) c1 = F.Subtract(d.Scale(W / 2));
  if (TextInLine && FTextFramePoints.Count() == 4) {
    TPoint3D a = E1;
    TPoint3D b = E2;
    if (TO) {
      const TPoint3D reference = just == 1 ? E1 : E2;
      // Outside text lies beyond E1 or E2, so the tested segment is lengthened at both ends to be
      // sure to reach the frame. With M = 10 and the text middle 5 from the reference end, G is
      // 30.
      const double G = 2 * (M + Ftextmidpt.Distance(reference));
      a = E1.Subtract(d.Scale(G));
      b = E2.Add(d.Scale(G));
    }
    const bool segments_only = linear == nullptr || !TO;
    auto corner = [&](int32_t i) { return FTextFramePoints.GetItem(i); };
    TPoint3D x03, x01, x12, x23;
    const bool on03 =
        IntersectLines3D(a, b, corner(0), corner(3), x03, segments_only, kCrossingTolerance);
    const bool on01 =
        IntersectLines3D(a, b, corner(0), corner(1), x01, segments_only, kCrossingTolerance);
    const bool on12 =
        IntersectLines3D(a, b, corner(1), corner(2), x12, segments_only, kCrossingTolerance);
    const bool on23 =
        IntersectLines3D(a, b, corner(2), corner(3), x23, segments_only, kCrossingTolerance);
    if (linear != nullptr) {
      // The points of the edges 0-1 and 2-3 stand unless a pair of edges is crossed.
      c2 = x01;
      c1 = x23;
    }
    // Leaves c1 as the crossing closer to E1 and c2 as the farther one, which the in-line branches
    // rely on when they join c1 to the E1 side and c2 to the E2 side. With E1 at 0 and crossings
    // at 6 and 4, c1 is 4 and c2 is 6.
    auto nearer_first = [&](const TPoint3D& p, const TPoint3D& q) {
      // p wins a tie.
      if (q.Distance(E1) < p.Distance(E1)) {
        c1 = q;
        c2 = p;
      } else {
        c1 = p;
        c2 = q;
      }
    };
    // Here the order follows DIMTMOVE and the height of the text relative to the line ends, not
    // the distance from E1. Edges 1-2 and 0-3 are tried first, and the other pair serves only when
    // those are not both crossed.
    if (linear != nullptr && TO && just == 1) {
      if (on12 && on03) {
        const bool low = Ftextmidpt.y < Flinedefpt.y || Ftextmidpt.y < E1.y;
        if (style.GetDIMTMOVE() != 2 && low) {
          c1 = x12;
          c2 = x03;
        } else {
          c1 = x03;
          c2 = x12;
        }
      } else if (on01 && on23) {
        c1 = x01;
        c2 = x23;
      }
    } else if (on12 && on03) {
      nearer_first(x03, x12);
    } else if (on01 && on23) {
      nearer_first(x01, x23);
    }
  }

  // 3. The text over an extension line: one line and a leader along that extension line.
  if (just == 3 || just == 4) {
    const bool both_arrows = !N1 && !N2;
    if (linear != nullptr && linear->reversed && both_arrows)
      line(E2.Add(A), E1.Subtract(A));
    else
      line(I2, I1);
    // Extends the line two arrow lengths past each end, one for the outside arrow and one for a
    // tail behind it. With arrows 3 long, it reaches 6 beyond E1 and E2.
    if (linear != nullptr && both_arrows && tad >= 0 && tad <= 2 && linear->decided_arrows_outside)
      line(E1.Subtract(A.Scale(2)), E2.Add(A.Scale(2)));
    const double exe = style.GetDIMEXE();
    const TPoint3D X = just == 3 ? E1 : E2;
    TPoint3D from = X.Add(e.Scale(exe));
    TPoint3D to = X.Add(e.Scale(W / 2 + offsets.Across));
    // The order of these tests matters: a reversed dimension with just 4 and tad 0 meets both of
    // the last two conditions, and the earlier one sends the leader against e. The other tad 0
    // cases shorten the leader to a stub of length exe starting at the line end.
    if (linear != nullptr) {
      if (just == 3 && tad == 0) {
        from = E1;
        to = E1.Add(e.Scale(exe));
      } else if (just == 4 && linear->reversed && tad != 1 && tad != 2) {
        from = E2.Subtract(e.Scale(exe));
        to = E2.Subtract(e.Scale(W / 2 + offsets.Across));
      } else if (just == 4 && tad == 0) {
        from = E2;
        to = E2.Add(e.Scale(exe));
      }
    }
    add_line(from, to, style.GetDIMCLRE());
  } else if (!TO) {
    // 4. The text between the extension lines.
    if (!AO) {
      if (TextInLine) {
        if (!SD1) line(c1, I1);
        if (!SD2) line(I2, c2);
      } else {
        // Suppressing one side leaves the other half of the line, cut at the gap end on the
        // suppressed side so that it still passes along the whole text. With both sides suppressed
        // nothing is drawn here.
        if (!SD1) line(I1, SD2 ? c2 : I2);
        if (SD1 && !SD2) line(I2, c1);
      }
    } else {
      // With arrows outside, the stretch between the extension lines appears only when DIMTOFL
      // asks for it or when exactly one side is suppressed.
      if (style.GetDIMTOFL() == 1 || SD1 != SD2) {
        if (TextInLine) {
          line(c1, E1);
          line(E2, c2);
        } else {
          line(E1, E2);
        }
      }
      if (linear == nullptr) {
        // A tail begins where the outside arrow ends. For an arrow 2 long at E1 = 0 pointing
        // inwards, the arrow covers -2 to 0 and the tail -4 to -2. An end without an arrow gets a
        // stroke of the same length inwards instead.
        if (!SD1) {
          if (!N1)
            line(E1.Subtract(A), E1.Subtract(A.Scale(2)));
          else
            line(E1, E1.Add(A));
        }
        if (!SD2) {
          if (!N2)
            line(E2.Add(A), E2.Add(A.Scale(2)));
          else
            line(E2, E2.Subtract(A));
        }
      } else {
        if (!SD1) {
          if (!N1)
            line(linear->reversed ? c1 : E1.Subtract(A.Scale(2)), E1.Subtract(A));
          else
            line(E2.Add(A), E1);
        }
        if (!SD2) {
          if (!N2)
            line(E2.Add(A), linear->reversed ? c2 : E2.Add(A.Scale(2)));
          else
            line(E1.Subtract(A), E2);
        }
      }
    }
  } else {
    // 5. The text beyond an extension line.
    TPoint3D T1 = E1;
    TPoint3D T2 = E2;
    const bool moved_text = linear != nullptr && style.GetDIMTMOVE() != 0;
    // Moved text needs no line underneath it, so the gap ends are set to the opposite line ends
    // and T1 and T2 stay on the extension lines.
    if (moved_text) {
      c1 = E2;
      c2 = E1;
    } else {
      if (AO) {
        T1 = E1.Subtract(N1 ? L : A);
        if (linear == nullptr)
          T2 = E2.Add(N2 ? L : A);
        else
          T2 = N2 ? E2.Add(L) : E2;
      }
      // Length of line needed under the text, clearances included. With W = 10, DIMGAP 0.5, DIMASZ
      // 3 and DIMSCALE 2 it is 10 + (1 + 3) * 2 = 18; the linear variant below gives 10 + (3 +
      // 3.25) * 2 = 22.5. Only the end on the text's side is moved out by it.
      double under = W + (2 * gap + style.GetDIMASZ()) * S;
      if (linear != nullptr && just == 1 && (tad == 1 || tad == 2))
        under = W + (style.GetDIMASZ() + 6.5 * gap) * S;
      if (just == 1)
        T1 = T1.Subtract(d.Scale(under));
      else
        T2 = T2.Add(d.Scale(under));
    }
    if (!AO) {
      if (TextInLine) {
        if (just == 1)
          line(E1, c2);
        else
          line(E2, c1);
      } else {
        line(E1, T1);
        line(linear != nullptr ? c2 : T2, E2);
      }
      if (!SD1) line(I1, SD2 ? c2 : I2);
      if (SD1 && !SD2) line(I2, c1);
    } else {
      if (style.GetDIMTOFL() == 1 || SD1 != SD2) line(E2, E1);
      // Without a gap the aligned kind's ends are one split point; the linear kind's are the
      // text's two ends, taken the other way round.
      const bool swap = linear != nullptr && !TextInLine;
      const TPoint3D P = swap ? c2 : c1;
      const TPoint3D Q = swap ? c1 : c2;
      const bool J1 = just == 1;
      // The choice goes by suppressed side, then by which ends lack arrows, then by the side the
      // text is on. With both sides suppressed no branch applies.
      if (!SD1 && SD2) {
        if (N1) {
          if (J1) {
            line(Q, E1);
          } else {
            line(E1.Subtract(A), E1);
            line(P, E2);
          }
        } else {
          if (J1) {
            line(Q, E1.Subtract(A));
          } else {
            line(T1.Subtract(A), T1);
            line(P, E2);
          }
        }
      } else if (SD1 && !SD2) {
        if (N2) {
          if (J1) {
            line(E2.Add(A), E2);
            line(P, E1);
          } else {
            line(P, E2);
          }
        } else {
          if (J1) {
            line(T2.Add(A), T2);
            line(P, E1);
          } else {
            line(P, E2.Add(A));
          }
        }
      } else if (!SD1 && !SD2) {
        // With neither side suppressed, the first line of each pair belongs to the end away from
        // the text, and the second joins the text to its near end: Q pairs with E1 and P with E2.
        if (N1 && N2) {
          if (J1) {
            line(T2.Subtract(L), E2);
            line(Q, E1);
          } else {
            line(E1.Add(L), E1);
            line(P, E2);
          }
        } else if (!N1 && !N2) {
          if (J1) {
            // For the linear kind one long line starts past the text, since T1 was already moved
            // out, and runs to T2. The aligned kind draws just the tail behind the arrow at E2.
            if (linear != nullptr)
              line(T1.Subtract(A), T2);
            else
              line(T2.Add(A), T2);
            line(Q, E1.Subtract(A));
          } else {
            if (linear != nullptr)
              line(T2.Add(A), T1);
            else
              line(T1.Subtract(A), T1);
            line(P, E2.Add(A));
          }
        } else if (N1 && !N2) {
          if (J1) {
            line(T2.Add(A), T2);
            line(Q, E1);
          } else {
            line(E1.Subtract(A), E1);
            line(P, E2.Add(A));
          }
        } else {
          if (J1) {
            line(T2.Add(A), T2);
            line(Q, E1.Subtract(A));
          } else {
            line(T1.Subtract(A), T1);
            line(P, E2);
          }
        }
      }
    }
  }

  // 6. The dimension line beyond the extension lines.
  const double dle = style.GetDIMDLE();
  // The direction is taken from the two ends rather than from d, and each end is pushed away from
  // the other. With E1 at 0, E2 at 10 and DIMDLE 2, the pieces cover 10 to 12 and -2 to 0.
  if (dle != 0) {
    const TPoint3D k = E2.Subtract(E1).NormalizeOrOrigin();
    line(E2.Add(k.Scale(dle)), E2);
    line(E1.Subtract(k.Scale(dle)), E1);
  }
}

}  // namespace cad
