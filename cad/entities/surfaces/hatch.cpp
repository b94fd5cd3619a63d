// The hatch: construction, values, boundary outlines, the change notification, copies, moves
// and extents.

#include "cad/entities/surfaces/hatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/spline.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/entities/extents_box.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/geometry/point_generators.h"

namespace cad {

namespace {

// Keeps what a hatch derives from its boundary paths in step with its values. A setter stores its
// value and calls NotifyChange, which turns the path entities into point outlines, regenerates the
// pattern from them, hands the thickness down to the boundaries and then notifies the base. The
// order matters because each step reads the one before. RebuildExtents reads only the outlines,
// never the path entities, so these must be current. Assign writes the fields directly and leaves
// the pattern pieces to the next notification.
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kNoThickness = 1e-12;
constexpr int32_t kArcSegments = 32;
// OCFlag of a boundary entity under a thick hatch: its side walls are drawn.
constexpr int32_t kBoundaryWallsFlag = 4;

// An owner that is null or not an entity list gives a null document.
EntityListDocument* document_of(EntityOwner* owner) {
  auto* list = dynamic_cast<TCAD_EntityList*>(owner);
  return list != nullptr ? list->GetDocument() : nullptr;
}

// The angles an arc or ellipse path piece runs between: as stored when it keeps its direction,
// else mirrored (2 pi minus each, the ends swapped) and later read backwards.
void piece_angles(const TArc_& arc, double& start, double& end) {
  if ((arc.GetOCFlag() & TArc_::kKeepDirectionBit) != 0) {
    start = arc.GetAngle();
    end = arc.GetEndAngle();
  } else {
    // Stored angles 0.5 and 2 become about 4.28 and 5.78: the sweep stays 1.5, and swapping the
    // ends keeps start below end.
    start = kTwoPi - arc.GetEndAngle();
    end = kTwoPi - arc.GetAngle();
  }
}

// A sweep of more than two turns only comes from absurd stored angles; the point count grows
// with the sweep, so such a piece adds nothing rather than billions of points.
bool sweep_fits(double start, double end) {
  // The finite test rejects NaN and infinity; the limit of two turns is about 12.57 radians in
  // either direction.
  return std::isfinite(start) && std::isfinite(end) && std::abs(end - start) <= 2 * kTwoPi;
}

void append_piece(TPointList& Path, TPointList Points, bool Forward) {
  // Mirrored angles describe the piece from its far end, so the points are turned round to
  // continue the path in its own direction. Points is a copy, so the reversal stays local.
  if (!Forward) std::reverse(Points.begin(), Points.end());
  Path.insert(Path.end(), Points.begin(), Points.end());
}

// The outline points one boundary entity adds to its path.
void append_entity_points(TCAD_Entity& entity, TPointList& path) {
  switch (entity.GetEntityKind()) {
    case entity_kind::kLine:
      if (const auto* line = dynamic_cast<const TLine_*>(&entity)) {
        // Both ends are added for each line, so neighbouring lines repeat their shared corner: a
        // square of four lines gives eight points.
        path.push_back(line->GetP1());
        path.push_back(line->GetP2());
      }
      break;
    case entity_kind::kArc:
      if (const auto* arc = dynamic_cast<const TArc_*>(&entity)) {
        double start = 0;
        double end = 0;
        piece_angles(*arc, start, end);
        if (!sweep_fits(start, end)) break;
        TPointList points = TPointUtils::GetArcPoints(arc->GetRadius(), start, end, kArcSegments);
        // The generator is given no centre, so its points are shifted to the arc's P1 here.
        for (TPoint3D& p : points) p = p + arc->GetP1();
        append_piece(path, std::move(points), (arc->GetOCFlag() & TArc_::kKeepDirectionBit) != 0);
      }
      break;
    case entity_kind::kEllipse:
      if (const auto* ellipse = dynamic_cast<const TEllipse_*>(&entity)) {
        double start = 0;
        double end = 0;
        piece_angles(*ellipse, start, end);
        // Bounded, so that an absurd stored angle cannot keep the loop going.
        for (int32_t turns = 0; start > end && turns < 64; ++turns) start -= kTwoPi;
        // An end below the start means the piece passes angle zero: 5.5 to 1 becomes about -0.78
        // to 1, a sweep of 1.78. Ends that coincide, at once or after the wrapping, stand for the
        // full ellipse, so 0 to 0 becomes 0 to 2 pi.
        if (start == end) end += kTwoPi;
        // Checked after the wrapping, because a start still far above the end after 64 turns has
        // to be refused here.
        if (!sweep_fits(start, end)) break;
        append_piece(path,
                     GetEllipseArcPointsAt(ellipse->GetP1(), ellipse->GetP2(),
                                           TEllipseRatio(ellipse->GetRadius()), start, end),
                     (ellipse->GetOCFlag() & TArc_::kKeepDirectionBit) != 0);
      }
      break;
    case entity_kind::kLWPolyline:
      if (const auto* lw = dynamic_cast<const TLWPolyline_*>(&entity)) {
        // Only x and y come from the polyline's points; the height is the polyline's single value
        // for all of them.
        for (const TPoint3D& p : lw->GetVirtualPoints())
          path.push_back({p.x, p.y, lw->GetFlag38()});
      }
      break;
    case entity_kind::kSpline:
      if (auto* spline = dynamic_cast<TSpline_*>(&entity)) {
        const TPointList& points = spline->GetSplinePoints();
        path.insert(path.end(), points.begin(), points.end());
      }
      break;
    default:
      break;
  }
}

}  // namespace

// Only a SolidFill_ of exactly 1 fills. The list for pattern pieces is created here and exists
// from the start, so GetHatchEntities can dereference it before any pattern has been generated.
THatch_::THatch_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex_,
                 int32_t LayerID_, int32_t LinetypeID_, EntityOwner* ParentEntityList_,
                 const std::string& NameStr_, double Angle_, const TPoint3D& P1_,
                 uint8_t SolidFill_, uint8_t EntityKind_, const std::string& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, 0, Angle_, P1_, ColIndex_, LayerID_, LinetypeID_,
              ParentEntityList_, EntityKind_, Entityhandle),
      FName(NameStr_),
      FSolidFill(SolidFill_ == 1),
      FHatchentities(
          std::make_unique<TCAD_EntityList>(document_of(ParentEntityList_), eltHatchlist)) {}

// Defined here and not in the header, where TCAD_EntityList is only forward declared: destroying
// the unique_ptr members needs the complete type.
THatch_::~THatch_() = default;

// ---- values ----

template <typename T>
void THatch_::store_and_notify(T& Field, const T& Value) {
  // Comparison is exact, without a tolerance, so the smallest change of a double regenerates
  // outlines and pattern. Setting an equal value costs nothing.
  if (Value == Field) return;
  Field = Value;
  NotifyChange(this);
}

void THatch_::SetName(const std::string& Value) {
  store_and_notify(FName, Value);
}
void THatch_::SetFlag41(double Value) {
  store_and_notify(FFlag41, Value);
}
void THatch_::SetFlag47(double Value) {
  store_and_notify(FFlag47, Value);
}
void THatch_::SetFlag52(double Value) {
  store_and_notify(FFlag52, Value);
}
void THatch_::SetSolidFill(bool Value) {
  store_and_notify(FSolidFill, Value);
}
void THatch_::SetFlag71(bool Value) {
  store_and_notify(FFlag71, Value);
}
void THatch_::SetFlag75(uint8_t Value) {
  store_and_notify(FFlag75, Value);
}
void THatch_::SetFlag76(uint8_t Value) {
  store_and_notify(FFlag76, Value);
}
void THatch_::SetFlag77(uint8_t Value) {
  store_and_notify(FFlag77, Value);
}
void THatch_::SetFlag78(uint8_t Value) {
  store_and_notify(FFlag78, Value);
}

void THatch_::SetPathListArray(TCAD_EntityListArray Value) {
  // The hatch takes ownership and the previous lists are destroyed, so pointers to them obtained
  // earlier through GetPathListArray become invalid.
  FPathlistarray = std::move(Value);
  NotifyChange(this);
}

void THatch_::SetSeedPoints(const TPointList& Value) {
  FSeedPoints = Value;
  NotifyChange(this);
}

void THatch_::SetPatternLineData(const THatchPatternDataArray& Value) {
  FPatternLineData = Value;
  NotifyChange(this);
}

void THatch_::SetSourceBoundaries(const std::vector<std::string>& Value) {
  FSourceBoundaries = Value;
  NotifyChange(this);
}

// ---- outlines and notification ----

void THatch_::CalcBoundaryPoints() {
  // Resizing first keeps outline j belonging to path j, and drops outlines beyond the last path.
  FPointListarray.resize(FPathlistarray.size());
  for (size_t j = 0; j < FPathlistarray.size(); ++j) {
    const TCAD_EntityList& path = *FPathlistarray[j];
    // A path without entities keeps its previous outline.
    if (path.Count() == 0) continue;
    TPointList& points = FPointListarray[j];
    points.clear();
    for (int32_t i = 0; i < path.Count(); ++i) append_entity_points(*path.GetItem(i), points);
  }
}

void THatch_::NotifyChange(TObject* Sender) {
  CalcBoundaryPoints();
  if (!FPathlistarray.empty()) CalcPatternEntities();
  const bool thick = std::abs(FThickness) > kNoThickness;
  for (const auto& path : FPathlistarray) {
    for (int32_t i = 0; i < path->Count(); ++i) {
      TCAD_Entity* boundary = path->GetItem(i);
      // Set even when the thickness is 0, so that a hatch made flat again flattens its boundaries
      // too.
      boundary->SetThickness(FThickness);
      if (thick) boundary->SetOCFlag(kBoundaryWallsFlag);
    }
  }
  // Comes last, so that whatever the base notification reaches finds the new outlines and boundary
  // thickness in place.
  TPoint_::NotifyChange(Sender);
}

// ---- copies, moves, extents ----

void THatch_::Assign(TPersistent* Source) {
  TPoint_::Assign(Source);
  auto* source = dynamic_cast<THatch_*>(Source);
  if (source == nullptr) return;
  if (!source->FPathlistarray.empty()) {
    FPathlistarray.clear();
    auto* source_parent = dynamic_cast<TCAD_EntityList*>(source->FParentEntityList);
    const TEntityListType type =
        source_parent != nullptr ? source_parent->GetListType() : eltHatchlist;
    for (const auto& path : source->FPathlistarray) {
      // The copies are created for the document of the receiving hatch, not that of the source.
      auto copy = std::make_unique<TCAD_EntityList>(document_of(FParentEntityList), type);
      copy->assign(path.get());
      FPathlistarray.push_back(std::move(copy));
    }
  }
  FName = source->FName;
  // Copying the outlines lets RebuildExtents work before the next notification recalculates them.
  FPointListarray = source->FPointListarray;
  FFlag41 = source->FFlag41;
  FFlag47 = source->FFlag47;
  FFlag52 = source->FFlag52;
  FSolidFill = source->FSolidFill;
  FFlag71 = source->FFlag71;
  FFlag75 = source->FFlag75;
  FFlag76 = source->FFlag76;
  FFlag77 = source->FFlag77;
  FFlag78 = source->FFlag78;
  FSeedPoints = source->FSeedPoints;
  if (!source->FPatternLineData.empty()) FPatternLineData = source->FPatternLineData;
  FSourceBoundaries = source->FSourceBoundaries;
}

void THatch_::Move_(const TPoint3D& Relativ_dPoint) {
  // P1 is stored in object coordinates while the displacement is a world vector, so the sum is
  // formed in world coordinates and converted back.
  SetP1((Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion));
  for (THatchpatterndata& family : FPatternLineData) {
    family.PatternLineBasePoint.x += Relativ_dPoint.x;
    family.PatternLineBasePoint.y += Relativ_dPoint.y;
  }
  // The base points have changed since SetP1, so the pattern has to be generated again from their
  // new positions.
  NotifyChange(nullptr);
}

void THatch_::RebuildExtents() {
  const Matrix m = *GetOCS_WCS();
  const TPoint3D raise = FExtrusion.Scale(FThickness);
  bool seen = false;
  for (const TPointList& path : FPointListarray) {
    for (const TPoint3D& p : path) {
      const TPoint3D w = TransformPoint3D(p, m);
      grow_box(FMaxExtent, FMinExtent, w);
      if (FThickness != 0) grow_box(FMaxExtent, FMinExtent, w + raise);
      seen = true;
    }
  }
  // Without a single outline point the extents stay dirty, so they are not taken as valid before
  // there are outlines to measure.
  if (seen) FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t THatch_::SortOrder() {
  return sort_order::kHatch;
}

}  // namespace cad
