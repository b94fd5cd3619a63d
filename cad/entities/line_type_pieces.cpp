// The dash pieces a line type cuts from an entity: lines, dots and the texts of its pattern.
// Defined beside the entities rather than with the line-type table: the pieces are entities,
// and the table stays below them.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/point_generators.h"
#include "cad/tables/cad_layer.h"
#include "cad/tables/cad_ltype.h"
#include "platform/exception.h"

namespace cad {

namespace {

constexpr double kDotLength = 1e-8;
const TPoint3D kUp{0, 0, 1};

// Gives the document back the current line type and layer it had, whatever ends the build.
class CurrentStylesGuard {
 public:
  explicit CurrentStylesGuard(EntityListDocument& Doc)
      : FDoc(Doc), FLType(Doc.CurrentLTypeID()), FLayer(Doc.CurrentLayerID()) {}
  ~CurrentStylesGuard() {
    if (FLType) FDoc.SetCurrentLTypeID(*FLType);
    if (FLayer) FDoc.SetCurrentLayerID(*FLayer);
  }
  CurrentStylesGuard(const CurrentStylesGuard&) = delete;
  CurrentStylesGuard& operator=(const CurrentStylesGuard&) = delete;

 private:
  EntityListDocument& FDoc;
  std::optional<int32_t> FLType;
  std::optional<int32_t> FLayer;
};

}  // namespace

// The walks over one entity's outlines; shares the pattern state of the line type.
class TCAD_LType::PieceBuilder {
 public:
  PieceBuilder(TCAD_LType& LType, TCAD_Entity& Entity, TCAD_EntityList& Target,
               const EntityListDocument& Doc, double Scale)
      : FLType(LType), FEntity(Entity), FTarget(Target), FDoc(Doc), FScale(Scale) {
    const TLinestyle& style = LType.GetLinestyle();
    const objectlist::TDoubleList& dashes = style.Getdashlength();
    FHasDashes = dashes.GetCount() > 0 && style.GetFlag73() > 0;
    // A pattern whose pieces add up to nothing, or to no number, would never advance along
    // the outline.
    double cycle = 0;
    const int32_t used = std::min<int32_t>(style.GetFlag73(), dashes.GetCount());
    for (int32_t i = 0; i < used; ++i) cycle += std::fabs(dashes.Get(i));
    FCycle = cycle * Scale;
    if (!std::isfinite(FCycle) || FCycle <= 1e-12) FHasDashes = false;
    FVisibility = Entity.GetVisibility() ? 0 : 1;
  }

  void SingleSegment(const TPoint3D& A, const TPoint3D& B) {
    if (IsSamePoint3D(A, B, 1e-10)) return;
    const double length = A.Distance(B);
    const TPoint3D dir = A.NormalizedDirection(B);
    FLType.FCurDashIndex = 0;
    if (Solid(length)) {
      AddDash(A, B);
      return;
    }
    double acc = 0;
    TPoint3D cur = A;
    double d = Dash(FLType.FCurDashIndex);
    do {
      const TPoint3D prev = cur;
      // Measured from A: a step below the coordinates' resolution still advances the walk.
      acc += std::fabs(d) * FScale;
      cur = A + dir * acc;
      if (acc > length) cur = B;
      if (d > 0) {
        AddDash(prev, cur);
      } else if (std::fabs(d) <= kDotLength) {
        TPoint_* dot = AddDot(prev);
        if (dot != nullptr && FEntity.GetEntityKind() == entity_kind::kLine) {
          dot->SetLineWidth(FEntity.GetLineWidth());
        }
      } else if (std::fabs(d) * FScale < length - acc && IsTextEntry()) {
        AddComplexLineTypeText(prev, cur, 0);
      }
      d = NextDashLength();
    } while (acc <= length);
  }

  // Object-coordinate points, each through the entity's matrix; Recorded, when given, takes
  // the ends of every dash and solid segment and every dot.
  void Outline(const TPointList& Points, TPointList* Recorded = nullptr) {
    FLType.FCurDashIndex = 0;
    double rest = 0;
    const Matrix& ocs = *FEntity.GetOCS_WCS();
    for (size_t i = 0; i + 1 < Points.size(); ++i) {
      const TPoint3D a = TransformPoint3DHomogeneous(Points[i], ocs);
      const TPoint3D b = TransformPoint3DHomogeneous(Points[i + 1], ocs);
      const double length = a.Distance(b);
      if (length == 0) continue;
      const TPoint3D dir = a.NormalizedDirection(b);
      if (Solid(length)) {
        AddDash(a, b);
        Record(Recorded, a);
        Record(Recorded, b);
        continue;
      }
      TPoint3D cur = a;
      double acc = 0;
      double d = Dash(FLType.FCurDashIndex);
      do {
        const TPoint3D prev = cur;
        // Measured from a: a step below the coordinates' resolution still advances the walk.
        acc += rest > 0 ? rest : std::fabs(d) * FScale;
        cur = a + dir * acc;
        rest = acc > length ? acc - length : 0;
        if (rest > 0) cur = b;
        if (d > 0) {
          AddDash(prev, cur);
          Record(Recorded, prev);
          Record(Recorded, cur);
        } else if (std::fabs(d) <= kDotLength) {
          AddDot(prev);
          Record(Recorded, prev);
        } else if (TextFits(d, length - acc) && IsTextEntry()) {
          AddComplexLineTypeText(prev, cur, rest);
        }
        if (rest == 0) d = NextDashLength();
      } while (acc <= length);
    }
  }

 private:
  // Too fine by the stored pattern length or by what the entries add up to (a stored length
  // that does not match its entries must not let a segment take billions of pieces): at most
  // 500 cycles of the pattern a segment.
  bool Solid(double Length) const {
    if (!FHasDashes) return true;
    const long double fine = 0.002L * static_cast<long double>(Length);
    return static_cast<long double>(FLType.GetLinestyle().GetPatternLength() * FScale) < fine ||
           static_cast<long double>(FCycle) < fine;
  }
  // The list's own index error when the pattern names more entries than it has.
  double Dash(int32_t Index) const {
    const objectlist::TDoubleList& dashes = FLType.GetLinestyle().Getdashlength();
    if (Index >= dashes.GetCount()) {
      throw platform::EArgumentOutOfRangeException("the line type " + FLType.GetName() +
                                                   " has no dash entry " + std::to_string(Index));
    }
    return dashes.Get(Index);
  }
  double NextDashLength() {
    const int32_t count = FLType.GetLinestyle().GetFlag73();
    FLType.FCurDashIndex = FLType.FCurDashIndex + 1 < count ? FLType.FCurDashIndex + 1 : 0;
    return Dash(FLType.FCurDashIndex);
  }
  // Polylines give a gap its text only where the text fits before the segment's end; the round
  // outlines always do.
  bool TextFits(double d, double Remaining) const {
    const uint8_t kind = FEntity.GetEntityKind();
    if (kind != entity_kind::kLWPolyline && kind != entity_kind::kPolyline) return true;
    return std::fabs(d) * FScale < Remaining;
  }
  bool IsTextEntry() const {
    const TComplexLineType* element =
        FLType.GetLinestyle().Getcomplexelement().GetItem(FLType.FCurDashIndex);
    return (element->GetFlag74() & TComplexLineType::kIsText) != 0;
  }
  // The text of the current entry in the gap Prev .. Cur. A gap cut at a vertex gets its text
  // only from the part that ends inside a segment.
  void AddComplexLineTypeText(const TPoint3D& Prev, const TPoint3D& Cur, double Rest) {
    if (std::fabs(Rest) > kDotLength) return;
    const TComplexLineType& e =
        *FLType.GetLinestyle().Getcomplexelement().GetItem(FLType.FCurDashIndex);
    // The text scales with the entity alone, not with the document.
    const double s = FEntity.GetLineTypeScale();
    const double rotation = (e.GetFlag74() & TComplexLineType::kAbsoluteRotation) != 0
                                ? e.GetFlag50()
                                : VectorAngleXYDeg(Cur - Prev) + e.GetFlag50();
    double height = s;
    if (const std::optional<double> style = FDoc.TextStyleHeight(e.GetFlag340())) {
      height = *style > 0 ? *style * e.GetFlag46() * s : e.GetFlag46() * s;
    }
    const TPoint3D offset = RotatePointXY(
        TPoint3D(0, 0, 0), TPoint3D(e.GetFlag44() * s, e.GetFlag45() * s, 0), rotation);
    const TPoint3D position = Cur + offset;
    FTarget.AddText(FEntity.GetLineWidth(), 1.0, FVisibility, kUp, 0, rotation, position, position,
                    e.GetFlag9(), "", height, 1.0, 0, 0, 0, 0);
  }

  void AddDash(const TPoint3D& A, const TPoint3D& B) {
    FTarget.AddLine(FEntity.GetLineWidth(), 1.0, FVisibility, kUp, 0, A, B);
  }
  TPoint_* AddDot(const TPoint3D& P) { return FTarget.AddPoint(1.0, FVisibility, kUp, 0, 0, P); }
  static void Record(TPointList* Recorded, const TPoint3D& P) {
    if (Recorded != nullptr) Recorded->push_back(P);
  }

  TCAD_LType& FLType;
  TCAD_Entity& FEntity;
  TCAD_EntityList& FTarget;
  const EntityListDocument& FDoc;
  double FScale;
  double FCycle = 0;  // the entries' lengths added up, scaled
  bool FHasDashes = false;
  uint8_t FVisibility = 0;
};

namespace {

TPointList ToList(const TPoint3DList& Points) {
  TPointList list;
  for (int32_t i = 0; i < Points.Count(); ++i) list.push_back(Points.GetItem(i));
  return list;
}

TPointList Moved(TPointList Points, const TPoint3D& By) {
  for (TPoint3D& p : Points) p = p + By;
  return Points;
}

}  // namespace

void TCAD_LType::GetLTypePoints(TCAD_Entity* Entity, TCAD_EntityList* Entitylist) {
  if (Entitylist == nullptr) return;
  // The pieces draw as wide as the entity that owns them and take no pick names of their own.
  Entitylist->SetListType(eltLinetype);
  if (Entity == nullptr) return;
  const auto* owner = dynamic_cast<const TCAD_EntityList*>(Entity->GetParentEntityList());
  EntityListDocument* doc = owner != nullptr ? owner->GetDocument() : nullptr;
  if (doc == nullptr) return;
  // The pieces are made with the entity's colour; the build leaves it current.
  doc->SetCurrentColIndex(Entity->GetColIndex());
  doc->SetCurrentEntityhandle("");
  CurrentStylesGuard guard(*doc);
  if (TCAD_LType* first = doc->LTypeAt(0); first != nullptr) doc->SetCurrentLTypeID(first->GetID());
  if (doc->LayerByID(Entity->GetLayerID()) == nullptr) {
    throw platform::EArgumentOutOfRangeException("no layer with id " +
                                                 std::to_string(Entity->GetLayerID()));
  }
  doc->SetCurrentLayerID(Entity->GetLayerID());
  Entitylist->Clear();

  PieceBuilder walk(*this, *Entity, *Entitylist, *doc, Entity->GetLineTypeScale() * doc->LTScale());
  // An entity of a kind's number but not its class (a stand-in) gets no pieces.
  const auto* line = dynamic_cast<const TLine_*>(Entity);
  const auto* ray = dynamic_cast<const TRay_*>(Entity);
  const auto* xline = dynamic_cast<const TXLine_*>(Entity);
  auto* round = dynamic_cast<TCircle_*>(Entity);
  const auto* lwcircle = dynamic_cast<const TLWCircle_*>(Entity);
  const auto* disc = dynamic_cast<const TDisc_*>(Entity);
  const auto* polyline = dynamic_cast<const TPolyline_*>(Entity);
  const auto* lwpolyline = dynamic_cast<const TLWPolyline_*>(Entity);
  // Kinds whose one outline is their computed points; none when there are none.
  const auto outline_of = [&walk](const TPoint3DList& Points) {
    if (Points.Count() > 0) walk.Outline(ToList(Points));
  };
  switch (Entity->GetEntityKind()) {
    case entity_kind::kLine:
      if (line != nullptr) walk.SingleSegment(line->GetP1(), line->GetP2());
      break;
    case entity_kind::kRay:
      if (ray != nullptr) walk.SingleSegment(ray->GetP1(), ray->GetCalculatedP2());
      break;
    case entity_kind::kXLine:
      if (xline != nullptr) walk.SingleSegment(xline->GetCalculatedP1(), xline->GetCalculatedP2());
      break;
    case entity_kind::kArc:
    case entity_kind::kEllipse:
      if (dynamic_cast<const TArc_*>(Entity) != nullptr) outline_of(round->GetVirtualPoints());
      break;
    case entity_kind::kLWCircle:
      if (lwcircle != nullptr) outline_of(lwcircle->GetVirtualPoints());
      break;
    case entity_kind::kDisc:
      if (disc != nullptr && disc->GetVirtualPoints().Count() > 0) {
        walk.Outline(ToList(disc->GetVirtualPoints()));
        outline_of(disc->GetInnerPoints());
      }
      break;
    case entity_kind::kPolyline: {
      if (polyline == nullptr) return;
      TPointList points = polyline->GetPolyPoints();
      if (points.empty()) return;
      if ((polyline->GetFlag70() & 1) != 0) points.push_back(points.front());
      walk.Outline(points);
      break;
    }
    case entity_kind::kCircle: {
      if (round == nullptr) return;
      TCircle_& circle = *round;
      if (circle.GetVirtualPoints().Count() == 0) return;
      walk.Outline(ToList(circle.GetVirtualPoints()));
      const bool inner = (circle.GetOCFlag() & 2) != 0;
      const TPointList inner_points =
          inner ? TPointUtils::GetCirclePoints(circle.GetAngle(), circle.GetSegments())
                : TPointList{};
      if (inner) walk.Outline(inner_points);
      if (circle.GetThickness() != 0 && circle.GetTopRadius() != circle.GetRadius()) {
        const TPoint3D up{0, 0, circle.GetThickness()};
        walk.Outline(
            Moved(TPointUtils::GetCirclePoints(circle.GetTopRadius(), circle.GetSegments()), up));
        if (inner) walk.Outline(Moved(inner_points, up));
      }
      break;
    }
    case entity_kind::kLWPolyline: {
      if (lwpolyline == nullptr) return;
      const TPointList points = ToList(lwpolyline->GetVirtualPoints());
      if (points.size() < 2) return;
      TPointList recorded;
      walk.Outline(points, &recorded);
      if (Entity->GetThickness() != 0) {
        const TPoint3D height = Entity->GetExtrusion() * Entity->GetThickness();
        walk.Outline(Moved(points, height));
        for (const TPoint3D& p : recorded) {
          Entitylist->AddLine(Entity->GetLineWidth(), 1.0, Entity->GetVisibility() ? 0 : 1, kUp, 0,
                              p, p + height);
        }
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace cad
