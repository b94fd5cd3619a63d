// The hatch's pattern: the line families cut by the boundary outlines into line and point
// pieces of the pattern-piece list.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/hatch.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/intersections.h"

namespace cad {

namespace {

// A family whose lines lie closer than this (or on each other) would need endless lines.
constexpr double kMinSpacing = 1e-9;
// A family yields at most this many lines over the area.
constexpr int64_t kMaxLinesPerFamily = 10000;
// Dash steps along one segment.
constexpr int32_t kMaxDashSteps = 1000;
constexpr double kDefaultPatternLength = 10.0;

// One family's lines and how the pieces along them are laid out.
struct FamilyLine {
  const THatch_::THatchpatterndata& family;
  TPoint3D repeat;  // one repetition of the dashes along the line
  TPoint3D origin;  // the line's pattern origin O_i
  int32_t dash_count;
};

// Bubble sort along the line's direction, as the exact comparisons of neighbours order them.
void sort_along_line(TPointList& Points, const TPoint3D& R) {
  auto before = [&R](const TPoint3D& a, const TPoint3D& b) {
    if (R.x > 1e-8) return a.x > b.x;
    if (R.x < -1e-8) return a.x < b.x;
    if (R.y > 0) return a.y > b.y;
    if (R.y < 0) return a.y < b.y;
    return false;
  };
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (size_t k = 0; k + 1 < Points.size(); ++k) {
      if (before(Points[k], Points[k + 1])) {
        std::swap(Points[k], Points[k + 1]);
        swapped = true;
      }
    }
  }
}

const TPoint3D kUp{0, 0, 1};

void add_line_piece(TCAD_EntityList& Pieces, const TPoint3D& A, const TPoint3D& B) {
  Pieces.AddLine(1, 1, 0, kUp, 0, A, B);
}

void add_dashed_segment(TCAD_EntityList& Pieces, const FamilyLine& Line, const TPoint3D& Pa,
                        const TPoint3D& Pb) {
  const TPoint3D& O = Line.origin;
  const TPoint3D& R = Line.repeat;
  // Dots only: the pattern does not advance, and its start is the line's origin.
  double m = 0;
  if (std::abs(R.x) > 1e-12) {
    m = std::floor((Pa.x - O.x) / R.x);
  } else if (R.y != 0) {
    m = std::floor((Pa.y - O.y) / R.y);
  }
  TPoint3D S = O + R * m;
  const double d1 = (Pa - S).VectorLength();
  const double d2 = (Pb - S).VectorLength();
  const double angle_deg = Line.family.PatternLineAngle * kRadToDeg;
  double s = 0;
  int32_t t = 0;
  for (int32_t steps = 0; s < d2 && steps < kMaxDashSteps; ++steps) {
    const double dash = Line.family.DashLength[static_cast<size_t>(t)];
    const double step = std::abs(dash);
    TPoint3D q1 = S;
    const TPoint3D next = q1.NewPointPolar(step, angle_deg);
    if (s < d1 && d1 < s + step) q1 = Pa;
    s += step;
    if (s > d1) {
      if (s > d2) {
        if (dash > 0) add_line_piece(Pieces, q1, Pb);
      } else if (dash == 0) {
        Pieces.AddPoint(1, 0, kUp, 0, 0, next);
      } else if (dash > 0) {
        add_line_piece(Pieces, q1, next);
      }
    }
    S = next;
    t = (t + 1) % Line.dash_count;
  }
}

void add_pattern_segments(TCAD_EntityList& Pieces, const FamilyLine& Line, TPointList Points,
                          const TPointList& Polygon) {
  sort_along_line(Points, Line.repeat);
  if (Points.empty()) return;
  if (Points.size() == 1) {
    add_line_piece(Pieces, Points[0], Points[0]);
    return;
  }
  for (size_t k = 0; k + 1 < Points.size(); ++k) {
    if (!IsPointInsidePointList(Points[k].Middle(Points[k + 1]), Polygon)) continue;
    if (Line.dash_count != 0) {
      add_dashed_segment(Pieces, Line, Points[k], Points[k + 1]);
    } else {
      add_line_piece(Pieces, Points[k], Points[k + 1]);
    }
  }
}

// Sets the document's current colour index for the scope and gives the old one back at its
// end, also when an exception passes.
class CurrentColourScope {
 public:
  CurrentColourScope(EntityListDocument* Document, int16_t ColIndex) : FDocument(Document) {
    if (FDocument == nullptr) return;
    FSaved = FDocument->CurrentColIndex();
    FDocument->SetCurrentColIndex(ColIndex);
  }
  ~CurrentColourScope() {
    if (FDocument != nullptr) FDocument->SetCurrentColIndex(FSaved);
  }
  CurrentColourScope(const CurrentColourScope&) = delete;
  CurrentColourScope& operator=(const CurrentColourScope&) = delete;

 private:
  EntityListDocument* FDocument;
  int16_t FSaved = 0;
};

}  // namespace

TPointList THatch_::CollectBoundaryPolygon(const std::vector<TPointList>& Paths, size_t Count) {
  TPointList polygon;
  Count = std::min(Count, Paths.size());
  for (size_t j = 0; j < Count; ++j) {
    const TPointList& path = Paths[j];
    const bool island = j % 2 == 1 && IsPointInsidePointList(path.front(), Paths[j - 1]);
    if (island) {
      polygon.insert(polygon.end(), path.rbegin(), path.rend());
    } else {
      polygon.insert(polygon.end(), path.begin(), path.end());
    }
  }
  for (size_t j = Count; j-- > 1;) polygon.push_back(Paths[j - 1].front());
  return polygon;
}

void THatch_::CalcPatternEntities() {
  CurrentColourScope colour(FHatchentities->GetDocument(), 0);
  FHatchentities->Clear();
  // A path without points has no first point to test and no edge to cross: it takes no part.
  std::vector<TPointList> paths;
  for (const TPointList& p : FPointListarray) {
    if (!p.empty()) paths.push_back(p);
  }
  size_t k = 0;
  switch (FFlag75) {
    case 0:
      k = paths.size();
      break;
    case 1:
      k = std::min<size_t>(paths.size(), 2);
      break;
    case 2:
      k = std::min<size_t>(paths.size(), 1);
      break;
    default:
      return;
  }
  const TPointList area = CollectBoundaryPolygon(paths, k);
  if (area.empty()) return;
  for (const THatchpatterndata& family : FPatternLineData) add_pattern_family(family, paths, area);
}

void THatch_::add_pattern_family(const THatchpatterndata& Family,
                                 const std::vector<TPointList>& Paths, const TPointList& Area) {
  const double a = Family.PatternLineAngle;
  const TPoint2D& B = Family.PatternLineBasePoint;
  const TPoint2D& V = Family.PatternLineOffset;
  // Dash items beyond the stored lengths do not exist.
  const int32_t dash_count = std::clamp<int32_t>(Family.NumberOfDashLengthItems, 0,
                                                 static_cast<int32_t>(Family.DashLength.size()));
  double length = 0;
  for (int32_t t = 0; t < dash_count; ++t) length += std::abs(Family.DashLength[t]);
  if (Family.NumberOfDashLengthItems <= 0) length = kDefaultPatternLength;
  const double spacing = std::sin(a) * V.x - std::cos(a) * V.y;
  if (!(std::abs(spacing) >= kMinSpacing)) return;
  const double d0 = std::sin(a) * B.x - std::cos(a) * B.y;
  double lowest = 2147483647;
  double highest = -2147483647;
  for (const TPoint3D& p : Area) {
    const double c = (std::sin(a) * p.x - std::cos(a) * p.y - d0) / spacing;
    lowest = std::min(lowest, c);
    highest = std::max(highest, c);
  }
  const auto first = static_cast<int64_t>(std::ceil(lowest));
  const int64_t last =
      std::min(static_cast<int64_t>(std::floor(highest)), first + kMaxLinesPerFamily - 1);
  const TPoint3D repeat{std::cos(a) * length, std::sin(a) * length, 0};
  for (int64_t i = first; i <= last; ++i) {
    const auto fi = static_cast<double>(i);
    const TPoint3D O{B.x + fi * V.x, B.y + fi * V.y, 0};
    const TPoint3D E = O.NewPointPolar(length, a * kRadToDeg);
    const FamilyLine line{Family, repeat, O, dash_count};
    TPointList found;
    for (size_t j = 0; j < Paths.size(); ++j) {
      if (j > 0 && !IsPointInsidePointList(Paths[j].front(), Paths[j - 1])) {
        add_pattern_segments(*FHatchentities, line, std::move(found), Paths[j - 1]);
        found.clear();
      }
      TPoint3DList cut;
      IntersectLinePointList(O, E, Paths[j], cut, false);
      found.insert(found.end(), cut.begin(), cut.end());
    }
    add_pattern_segments(*FHatchentities, line, std::move(found), Area);
  }
}

}  // namespace cad
