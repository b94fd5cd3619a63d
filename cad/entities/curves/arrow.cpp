// The arrows' construction, setters, copies, moves and extents, and the curved arrow's path.

#include "cad/entities/curves/arrow.h"

#include <cmath>
#include <numbers>

#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/angle_utils.h"

namespace cad {

namespace {
// Keeps the arrows' values and what is derived from them in step. The setters pass through store,
// which writes a changed value first and notifies afterwards, so that the curved arrow's
// NotifyChange can lay its path nodes from the new fields. The constructors only fill fields and
// notify nobody themselves. Nodes and extents are worked out with the insertion point at the
// origin, while Fp1 is held in OCS coordinates, so a world move has to convert it there and back.
constexpr double kTwoPi = 2 * std::numbers::pi;
// Extrusions closer than this on every axis to +z move along the world axes directly.
constexpr double kSameAxis = 1e-10;
}  // namespace

// ---- curved arrow ----

TRoundArrow_::TRoundArrow_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                           int32_t ASegments, double AStartAngle, double AEndAngle, double ARadius,
                           double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze,
                           const TPoint3D& P1_, int16_t ColIndex, int32_t LayerID,
                           int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                           const std::string& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, 0, 0, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, Entityhandle),
      FStartAngle(AStartAngle),
      FLengthSpitze(ALengthSpitze),
      FEndAngle(AEndAngle),
      FRadius(ARadius),
      FRadiusSchaft(ARadiusSchaft),
      FRadiusSpitze(ARadiusSpitze),
      FSegments(ASegments) {}

template <typename T>
void TRoundArrow_::store(T& Field, const T& Value) {
  // The comparison is exact, with no tolerance: setting the same value again costs no rebuild,
  // while a NaN never equals itself and is stored and reported each time.
  if (Value == Field) return;
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

// Degrees, kept as given: 370 is not folded to 10.
void TRoundArrow_::SetSchaftStartAngle(double Value) {
  store(FStartAngle, Value);
}
void TRoundArrow_::SetSchaftEndAngle(double Value) {
  store(FEndAngle, Value);
}
void TRoundArrow_::SetLengthSpitze(double Value) {
  store(FLengthSpitze, Value);
}
void TRoundArrow_::SetRadius(double Value) {
  store(FRadius, Value);
}
// Scales the tip as well as the tube: with 0.5 here and a RadiusSpitze of 2, the tube is drawn
// with radius 0.5 * 0.5 = 0.25 and the tip's base with 0.5 * 2 = 1.
void TRoundArrow_::SetRadiusSchaft(double Value) {
  store(FRadiusSchaft, Value);
}
void TRoundArrow_::SetRadiusSpitze(double Value) {
  store(FRadiusSpitze, Value);
}
// Sets two things at once, the path nodes per full turn and the facets around the tube: 16 on a
// half turn gives 8 nodes and 16 facets.
void TRoundArrow_::SetSegments(int32_t Value) {
  store(FSegments, Value);
}

int32_t TRoundArrow_::SortOrder() {
  return sort_order::kRoundArrow;
}

// A report from the nodes must not rebuild them, or filling the list could set off the next
// filling. A null Sender fails the cast too and so does rebuild.
void TRoundArrow_::NotifyChange(TObject* Sender) {
  TPoint_::NotifyChange(Sender);
  if (dynamic_cast<TGLNodes*>(Sender) == nullptr) BuildPathNodes();
}

// From 0 to 90 degrees with 32 segments, 90 / 360 * 32 = 8 nodes lie 90 / 7, about 12.9 degrees,
// apart.
void TRoundArrow_::BuildPathNodes() {
  // Cleared before the count is checked, so a rejected count leaves an empty list and not the path
  // of the old values.
  FNodes.Clear();
  const double a0 = FStartAngle * kDegToRad;
  double a1 = FEndAngle * kDegToRad;
  // From 350 to 10 degrees the end becomes 370 and the sweep 20. Just one turn is added, and equal
  // angles give a sweep of 0, hence no nodes.
  if (FEndAngle < FStartAngle) a1 += kTwoPi;
  const double sweep = a1 - a0;
  // Rounded in single precision, halves to even, as the drawing has always counted them.
  const float wanted = std::nearbyint(static_cast<float>(sweep / kTwoPi * FSegments));
  // A single node would divide the sweep by zero; such an arrow draws nothing. The bound
  // keeps a hostile segment count from asking for unbounded memory.
  constexpr float kMostNodes = 1 << 16;
  // Written as a negation so that a NaN count is refused too. The check must precede the cast,
  // since converting a float outside the range of int32_t is undefined.
  if (!(wanted >= 2) || wanted > kMostNodes) return;
  const auto n = static_cast<int32_t>(wanted);
  // n nodes have n - 1 gaps, which puts the last node on the end angle.
  const double step = sweep / (n - 1);
  for (int32_t i = 0; i < n; ++i) {
    const double a = a0 + i * step;
    FNodes.AddNode(static_cast<float>(std::cos(a) * FRadius),
                   static_cast<float>(std::sin(a) * FRadius), 0);
  }
}

// Takes in the full circle whatever the angles: Radius 10 with factors 0.5 and 1 gives -11 to 11
// in x and y, and -1 to 1 in z.
void TRoundArrow_::RebuildExtents() {
  const double rmax = FRadiusSpitze > FRadiusSchaft ? FRadiusSpitze : FRadiusSchaft;
  const double e = FRadius + rmax;
  for (double x : {-e, e}) {
    for (double y : {-e, e}) {
      for (double z : {-rmax, rmax}) grow_extents(TPoint3D{x, y, z});
    }
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

// The fields are in place before SetP1 and the base's Assign run, so a rebuild set off by either
// reads the new values. The nodes are not copied, being derived.
void TRoundArrow_::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TRoundArrow_*>(Source)) {
    FEndAngle = source->FEndAngle;
    FStartAngle = source->FStartAngle;
    FLengthSpitze = source->FLengthSpitze;
    FRadius = source->FRadius;
    FRadiusSpitze = source->FRadiusSpitze;
    FRadiusSchaft = source->FRadiusSchaft;
    FSegments = source->FSegments;
    SetP1(source->GetP1());
  }
  TPoint_::Assign(Source);
}

void TRoundArrow_::Move_(const TPoint3D& Relativ_dPoint) {
  // An offset added straight to Fp1 would run along the OCS axes instead of the world's.
  Fp1 = (Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
  NotifyChange(this);
}

// ---- straight arrow ----

TArrow_::TArrow_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int32_t ASegments,
                 double ALengthSchaft, double ARadiusSchaft, double ARadiusSpitze,
                 double ALengthSpitze, const TPoint3D& P1_, int16_t ColIndex, int32_t LayerID,
                 int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                 const std::string& Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extr, 1.0, 0, P1_, ColIndex, LayerID, LinetypeID,
                     ParentEntityList_, EntityKind_, Entityhandle),
      FLengthSchaft(ALengthSchaft),
      FLengthSpitze(ALengthSpitze),
      FRadiusSchaft(ARadiusSchaft),
      FRadiusSpitze(ARadiusSpitze),
      FSegments(ASegments),
      FLoops(ASegments) {
  // Set in the body because a base's member cannot stand in the initializer list.
  FStacks = ASegments;
}

template <typename T>
void TArrow_::store(T& Field, const T& Value) {
  if (Value == Field) return;
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TArrow_::SetLengthSchaft(double Value) {
  store(FLengthSchaft, Value);
}
void TArrow_::SetLengthSpitze(double Value) {
  store(FLengthSpitze, Value);
}
void TArrow_::SetRadiusSchaft(double Value) {
  store(FRadiusSchaft, Value);
}
void TArrow_::SetRadiusSpitze(double Value) {
  store(FRadiusSpitze, Value);
}
// After construction the three counts are independent: this leaves Stacks and Loops as they were.
void TArrow_::SetSegments(int32_t Value) {
  store(FSegments, Value);
}
void TArrow_::SetLoops(int32_t Value) {
  store(FLoops, Value);
}

int32_t TArrow_::SortOrder() {
  return sort_order::kArrow;
}

// A shaft of 8 and a tip of 2 with tip radius 0.5 give -0.5 to 0.5 in x and y, and 0 to 10 in z.
void TArrow_::RebuildExtents() {
  const double r = FRadiusSpitze;
  for (double x : {-r, r}) {
    for (double y : {-r, r}) {
      for (double z : {0.0, FLengthSchaft + FLengthSpitze}) grow_extents(TPoint3D{x, y, z});
    }
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

void TArrow_::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TArrow_*>(Source)) {
    FLengthSchaft = source->FLengthSchaft;
    FLengthSpitze = source->FLengthSpitze;
    FRadiusSchaft = source->FRadiusSchaft;
    FRadiusSpitze = source->FRadiusSpitze;
    FSegments = source->FSegments;
    FStacks = source->FStacks;
    FLoops = source->FLoops;
  }
  TQuadricPoint_::Assign(Source);
}

void TArrow_::Move_(const TPoint3D& Relativ_dPoint) {
  // With +z the OCS axes are the world axes, so the conversion there and back, with its rounding,
  // can be spared.
  if (IsSamePoint3D(FExtrusion, ZAxis3D, kSameAxis)) {
    TQuadricPoint_::Move_(Relativ_dPoint);
    return;
  }
  SetP1((Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion));
  NotifyChange(this);
}

}  // namespace cad
