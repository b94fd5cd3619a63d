// The leader: construction, values, the style values it draws with, the effective path and
// the spline path through it, copies, moves and extents.

#include "cad/entities/dimensions/leader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/entities/extents_box.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/nurbs.h"
#include "cad/geometry/point_list.h"
#include "cad/tables/cad_dim_styles.h"
#include "platform/exception.h"

namespace cad {

namespace {

// Holds the leader's values and turns its stored vertices into the path that is drawn. Setters and
// moves end in NotifyChange, which marks the sampled spline dirty. GetPathPoint adjusts the two
// ends of the path with values looked up from the dimension style. For a spline, CalcKnots must
// run first, then CalcControlPoints, which solves the curve through the fit points and has
// CalcSplinePoints sample it into the cache. The style lookups reach the document through the
// parent list and give null or zero without one.
constexpr double kSamePointEpsilon = 1e-10;
constexpr double kCurveTolerance = 0.001;
constexpr int32_t kCubic = 3;
// A last segment within this many degrees of the x axis runs straight into the hook line.
constexpr double kFlatHookDegrees = 15;
// The style's arrowhead handle for the built-in filled triangle.
const char* const kBuiltInArrowhead = "00";
// The annotation handle of a leader without annotation.
const char* const kNoAnnotation = "00";

// The arrowhead blocks that stand at the tip, so that the path starts behind them.
constexpr std::array<const char*, 13> kInsetArrowheads{
    "_ClosedBlank", "_Open",     "_Closed",     "_Origin",      "_Origin2",  "_Open90",   "_Open30",
    "_Dot",         "_DotBlank", "_DatumBlank", "_DatumFilled", "_BoxBlank", "_BoxFilled"};

// The comparison is exact, including case; a block name outside the list leaves the path starting
// at the tip.
bool insets_path(const std::string& block_name) {
  return std::any_of(kInsetArrowheads.begin(), kInsetArrowheads.end(),
                     [&](const char* name) { return block_name == name; });
}

}  // namespace

TLeader_::TLeader_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
                   int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                   uint8_t EntityKind_, const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_,
                  EntityKind_, Entityhandle) {}

// ---- values ----

template <typename T>
void TLeader_::store_and_notify(T& Field, const T& Value) {
  // Equality is exact, for doubles too, so even a tiny difference notifies. The field is stored
  // before the notifications, so whoever reacts to them reads the new value.
  if (Value == Field) return;
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TLeader_::store_point_and_notify(TPoint3D& Field, const TPoint3D& Value) {
  if (IsSamePoint3D(Value, Field, kSamePointEpsilon)) return;
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TLeader_::SetPathType(uint8_t Value) {
  store_and_notify(FPathType, Value);
}

void TLeader_::SetArrowheadOn(uint8_t Value) {
  store_and_notify(FArrowheadon, Value);
}

void TLeader_::SetHooklineOnXDir(uint8_t Value) {
  store_and_notify(FHooklineonxdir, Value);
}

void TLeader_::SetHasHookLine(uint8_t Value) {
  store_and_notify(Fhashookline, Value);
}

void TLeader_::SetAnnoType(int16_t Value) {
  store_and_notify(Fannotype, Value);
}

void TLeader_::SetColorForByBlock(int16_t Value) {
  store_and_notify(FColorForByBlock, Value);
}

void TLeader_::SetXDir(const TPoint3D& Value) {
  store_point_and_notify(FXdir, Value);
}

void TLeader_::SetOffsetToBlockInsp(const TPoint3D& Value) {
  store_point_and_notify(FOffsetToBlockInsPt, Value);
}

void TLeader_::SetDimstyleObjHandle(const std::string& Value) {
  store_and_notify(FDimstyleObjHandle, Value);
}

void TLeader_::SetAnnotationHandle(const std::string& Value) {
  store_and_notify(FAnnotationhandle, Value);
}

void TLeader_::SetAnnoHeight(double Value) {
  store_and_notify(FAnnoheight, Value);
}

void TLeader_::SetAnnowidth(double Value) {
  store_and_notify(FAnnowidth, Value);
}

void TLeader_::SetSplineOptions(TSplineOptions Value) {
  store_and_notify(FSplineOptions, Value);
}

void TLeader_::NotifyChange(TObject* Sender) {
  TCAD_Entity::NotifyChange(Sender);
  // Only the flag is set here; the knots, control points and curve stay stale until BuildList
  // finds it set on a spline leader.
  FSplineOptions.Include(soPointsDirty);
}

// ---- the style values ----

const TCAD_DimStyle* TLeader_::dim_style() const {
  // The parent is held as a general owner, and only an entity list leads to a document. Any other
  // parent gives null here and in the global lookup, so sizes and gaps come out as 0.
  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  const EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  if (document == nullptr || document->DimStyleList() == nullptr) return nullptr;
  return document->DimStyleList()->GetDimStyle_ByHandle(FDimstyleObjHandle);
}

const TCAD_DimStyle* TLeader_::global_dim_style() const {
  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  const EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  return document != nullptr ? document->GlobalDimStyle() : nullptr;
}

TCAD_Block* TLeader_::arrow_block(const std::string& handle) const {
  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  const EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;
  return blocks != nullptr ? blocks->GetBlockByHandle(handle) : nullptr;
}

std::optional<std::string> TLeader_::arrow_block_handle() const {
  const TCAD_DimStyle* style = dim_style();
  // No style found and the built-in arrowhead give the same empty result, so callers draw the
  // triangle in both cases.
  if (style == nullptr || style->GetDIMLDRBLK() == kBuiltInArrowhead) return std::nullopt;
  return style->GetDIMLDRBLK();
}

double TLeader_::GetArrowSize() const {
  const TCAD_DimStyle* style = dim_style();
  // The product decides, not DIMASZ alone: a style with DIMASZ 2.5 and DIMSCALE 0 falls through to
  // the global style.
  if (style != nullptr && style->GetDIMASZ() * style->GetDIMSCALE() > 0) {
    return style->GetDIMASZ() * style->GetDIMSCALE();
  }
  const TCAD_DimStyle* global = global_dim_style();
  return global != nullptr ? global->GetDIMASZ() * global->GetDIMSCALE() : 0;
}

double TLeader_::path_inset() const {
  const TCAD_DimStyle* style = dim_style();
  // DIMSCALE plays no part, neither in the test nor in the result: DIMASZ 2.5 with DIMSCALE 2
  // gives an inset of 2.5, while GetArrowSize gives 5.
  if (style != nullptr && style->GetDIMASZ() > 0) return style->GetDIMASZ();
  const TCAD_DimStyle* global = global_dim_style();
  return global != nullptr ? global->GetDIMASZ() : 0;
}

double TLeader_::hook_gap() const {
  const TCAD_DimStyle* style = dim_style();
  // The global style steps in only when no style is found; a gap of 0 in a found style stays 0.
  // The sign of DIMGAP is dropped: -0.5 at scale 2 gives 1.
  if (style == nullptr) style = global_dim_style();
  return style != nullptr ? std::fabs(style->GetDIMGAP()) * style->GetDIMSCALE() : 0;
}

TPoint3D TLeader_::hook_direction() const {
  return FHooklineonxdir == 1 ? FXdir : -FXdir;
}

// ---- the path ----

bool TLeader_::last_segment_steep() const {
  const size_t c = LeaderPoints.size();
  if (c < 2) return false;
  // Measured in the extrusion's own plane, because the angle below only looks at x and y.
  const TPoint3D segment =
      LeaderPoints[c - 1].FromWcsToOcs(FExtrusion) - LeaderPoints[c - 2].FromWcsToOcs(FExtrusion);
  double a = std::fabs(VectorAngleXYDeg(segment));
  // Folds opposite directions together, so that left and right count alike: 200 becomes 20 and is
  // steep, 350 becomes 170 and is flat, being within 15 degrees of 180.
  if (a > 180) a -= 180;
  return a > kFlatHookDegrees && a < 180 - kFlatHookDegrees;
}

TPoint3D TLeader_::GetPathPoint(int32_t i) const {
  const auto c = static_cast<int32_t>(LeaderPoints.size());
  if (i < 0 || i >= c) return {};
  const auto L = [this](int32_t k) { return LeaderPoints[static_cast<size_t>(k)]; };
  // A single vertex has no segment to measure the hook or the arrowhead against.
  if (c < 2) return L(i);
  if (i == c - 1) {
    // All three conditions are needed to pull the end back. With the last vertex at (10, 10), an
    // inset of 2.5 and a hook along +x, the path ends at (7.5, 10), and the hook line starts from
    // there.
    if (Fhashookline == 1 && FAnnotationhandle != kNoAnnotation && last_segment_steep()) {
      return L(c - 1) - path_inset() * hook_direction();
    }
    return L(c - 1);
  }
  if (i > 0) return L(i);
  const TPoint3D first = L(1) - L(0);
  const double s = path_inset();
  // The first segment must be at least twice the inset long, or the path starts at the tip: an
  // inset of 2.5 needs a length of 5. With vertices at (0, 0) and (10, 0) it then starts at (2.5,
  // 0).
  if (FArrowheadon != 1 || 2 * s > first.VectorLength()) return L(0);
  const TPoint3D inset = L(0) + s * first.NormalizeOrOrigin();
  if (const std::optional<std::string> handle = arrow_block_handle()) {
    const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
    const EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
    const TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;
    const std::string name = blocks != nullptr ? blocks->GetBlockNameByHandle(*handle) : "";
    return insets_path(name) ? inset : L(0);
  }
  // For the built-in triangle only a spline starts behind the tip; BuildList takes its first point
  // as the triangle's base. A straight path runs on to the tip underneath the filled triangle.
  return FPathType == 1 ? inset : L(0);
}

TPointList TLeader_::spline_fit_points() const {
  TPointList fit;
  const auto c = static_cast<int32_t>(LeaderPoints.size());
  // Leaves out the last index, since GetPathPoint could pull that vertex back along the hook, and
  // the spline has to end at the stored vertex.
  for (int32_t i = 0; i + 1 < c; ++i) fit.push_back(GetPathPoint(i));
  if (c > 0) fit.push_back(LeaderPoints.back());
  return fit;
}

void TLeader_::CalcKnots() {
  FKnotValue.clear();
  const auto c = static_cast<int32_t>(LeaderPoints.size());
  if (c < 2) return;
  // A cubic with c + 2 control points needs c + 6 knots. The first four stay 0 and the last four
  // are equal, which ties the curve to its end points. Three vertices with distances 4 and 5 give
  // 0 0 0 0 4 9 9 9 9.
  FKnotValue.assign(static_cast<size_t>(c) + 6, 0.0);
  for (int32_t j = 4; j <= c + 1; ++j) {
    FKnotValue[j] = FKnotValue[j - 1] + (GetPathPoint(j - 4) - GetPathPoint(j - 3)).VectorLength();
  }
  // The last interval is measured between the stored vertices.
  FKnotValue[c + 2] =
      FKnotValue[c + 1] + (LeaderPoints[c - 2] - LeaderPoints[c - 1]).VectorLength();
  for (int32_t j = c + 3; j <= c + 5; ++j) FKnotValue[j] = FKnotValue[c + 2];
}

void TLeader_::CalcControlPoints() {
  FControlPoints.clear();
  const auto c = static_cast<int32_t>(LeaderPoints.size());
  // The knots must belong to the current number of vertices, so CalcKnots has to run first.
  // Otherwise the control points stay empty, and so does the spline path.
  if (c >= 2 && FKnotValue.size() == static_cast<size_t>(c) + 6) {
    const TPointList fit = spline_fit_points();
    const TPoint3D& last = LeaderPoints[c - 1];
    const TPoint3D start_tangent = (LeaderPoints[1] - fit[0]).NormalizeOrOrigin();
    // The end tangent points back into the curve. With a hook line that is against the hook,
    // so that the path runs smoothly on into it instead of turning back at the last vertex.
    const TPoint3D end_tangent =
        Fhashookline == 1 ? -hook_direction() : (LeaderPoints[c - 2] - last).NormalizeOrOrigin();
    // The c fit points and the two end tangents together determine c + 2 control points. The two
    // outer ones are the curve's ends and are filled in before solving.
    TPointList4D control(static_cast<size_t>(c) + 2, TPoint4D{0, 0, 0, 1});
    control.front() = fit.front().ToPoint4d(1.0);
    control.back() = last.ToPoint4d(1.0);
    try {
      TPointList4D solved;
      CalcSplineControlPoints(control, fit, FKnotValue, start_tangent, end_tangent, solved);
      FControlPoints = solved;
    } catch (const platform::Exception&) {
      // Vertices the interpolation cannot go through leave the spline path empty.
      FControlPoints.clear();
    }
  }
  // Without the flag CalcSplinePoints would return the old cache and ignore the new control
  // points.
  FSplineOptions.Include(soPointsDirty);
  CalcSplinePoints();
}

const TPointList& TLeader_::CalcSplinePoints() {
  if (!FSplineOptions.Contains(soPointsDirty)) return FSplinePoints;
  FSplinePoints.clear();
  // Control points left empty by a failed solve end up here as an empty path, which BuildList does
  // not draw.
  if (FControlPoints.size() > 2) {
    TPoint3DList curve;
    try {
      GetNurbsCurvePoints(spline_fit_points(), FControlPoints, FKnotValue, kCubic, kCurveTolerance,
                          curve);
      FSplinePoints = curve.ToPointList();
    } catch (const platform::Exception&) {
      // A curve that cannot be evaluated draws nothing.
      FSplinePoints.clear();
    }
  }
  // Cleared after a caught failure too, so an impossible curve is not solved again at every draw
  // but only after the next change.
  FSplineOptions.Exclude(soPointsDirty);
  return FSplinePoints;
}

// ---- copies, moves, extents ----

void TLeader_::Assign(TPersistent* Source) {
  TCAD_Entity::Assign(Source);
  auto* source = dynamic_cast<TLeader_*>(Source);
  // A source of another type, or none, has no leader values to give; only the base class's part
  // applies to it.
  if (source == nullptr) return;
  FPathType = source->FPathType;
  FArrowheadon = source->FArrowheadon;
  FHooklineonxdir = source->FHooklineonxdir;
  Fhashookline = source->Fhashookline;
  Fannotype = source->Fannotype;
  FColorForByBlock = source->FColorForByBlock;
  FXdir = source->FXdir;
  FOffsetToBlockInsPt = source->FOffsetToBlockInsPt;
  FDimstyleObjHandle = source->FDimstyleObjHandle;
  LeaderPoints = source->LeaderPoints;
  FAnnoheight = source->FAnnoheight;
  FAnnowidth = source->FAnnowidth;
  FAnnotationhandle = source->FAnnotationhandle;
  // The cached curve still belongs to the previous vertices, so it has to be rebuilt before it is
  // drawn.
  FSplineOptions.Include(soPointsDirty);
}

void TLeader_::Move_(const TPoint3D& Relativ_dPoint) {
  for (TPoint3D& p : LeaderPoints) p = p + Relativ_dPoint;
  // The cached spline points are absolute positions and do not move along; the notification marks
  // them for a rebuild.
  NotifyChange(this);
}

void TLeader_::RebuildExtents() {
  if (LeaderPoints.empty()) return;
  // The same matrix that BuildList applies before drawing the path, so the box lies where the
  // vertices appear.
  const Matrix m = *GetOCS_WCS();
  for (const TPoint3D& p : LeaderPoints) grow_box(FMaxExtent, FMinExtent, TransformPoint3D(p, m));
  FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t TLeader_::SortOrder() {
  return sort_order::kLeader;
}

}  // namespace cad
