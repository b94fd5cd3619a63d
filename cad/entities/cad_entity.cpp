// The entity base: construction, properties, change notification, object coordinate system,
// extents and hit tests.

#include "cad/entities/cad_entity.h"

#include <cmath>
#include <numbers>

#include "cad/geometry/angle_utils.h"
#include "cad/geometry/convex_hull.h"
#include "cad/geometry/polygon_2d.h"
#include "platform/exception.h"

namespace cad {

namespace {

// Per axis; both the extrusion setter and the OCS build compare with it.
constexpr double kExtrusionEpsilon = 1e-10;

}  // namespace

TCAD_Entity::TCAD_Entity(uint8_t LineWidth_, double LineTypeScale_, bool Visibility_,
                         const TPoint3D& Extr_, int16_t ColIndex_, int32_t LayerID_,
                         int32_t LinetypeID_, double Thickness_, EntityOwner* ParentEntityList_,
                         uint8_t EntityKind_, const std::string& Entityhandle_)
    : FEntityKind(EntityKind_),
      FParentEntityList(ParentEntityList_),
      FLayerID(LayerID_),
      FLineTypID(LinetypeID_),
      FLineTypScale(LineTypeScale_ == 0 ? 1 : LineTypeScale_),
      FVisibility(Visibility_),
      FLineWidth(LineWidth_),
      FEntityHandle(Entityhandle_),
      FExtrusion(Extr_),
      FThickness(Thickness_) {
  // Checked before SetColIndex below, which calls into the list.
  if (ParentEntityList_ == nullptr) {
    throw platform::EInvalidArgument("An entity needs the entity list that owns it");
  }
  FObjectStyle.Include(osDirectDraw);
  // Index 0 equals the initial FColIndex, so for it the setter returns at once and FEntityGLColor
  // stays null.
  SetColIndex(ColIndex_);
}

TCAD_Entity::~TCAD_Entity() {
  // The list is called here, so it must outlive an entity that holds a colour entry.
  if (FEntityGLColor != nullptr && FParentEntityList->HasCurrentView()) {
    if (TQVZCADColors* colors = FParentEntityList->ColorLibrary()) colors->EndUse(FEntityGLColor);
  }
  FLTypeElist.reset();
  FMaterialInfo = TMaterialInfo{};
  FOCS_WCS.reset();
}

void TCAD_Entity::Assign(TPersistent* Source) {
  // A null source also ends up in the base class's Assign.
  auto* source = dynamic_cast<TCAD_Entity*>(Source);
  if (source == nullptr) {
    TGLQVZSceneObject::Assign(Source);
    return;
  }
  FLineTypScale = source->FLineTypScale;
  FVisibility = source->FVisibility;
  // Through the setter, so that the old colour entry is given back and the new one taken in this
  // entity's own colour table.
  SetColIndex(source->FColIndex);
  FLayerID = source->FLayerID;
  FLineTypID = source->FLineTypID;
  FExtrusion = source->FExtrusion;
  // The name is looked up in the library of this entity's list, so the material can differ from
  // the source's.
  SetPrivateBrush(source->FPrivateBrush);
  FThickness = source->FThickness;
  FOCFlag = source->FOCFlag;
  // This can copy cleared dirty flags although the source's matrix and extents are not copied. The
  // NotifyChange at the end sets both flags again.
  FEntityOptions = source->FEntityOptions;
  TGLQVZSceneObject::Assign(Source);
  NotifyChange(this);
}

void TCAD_Entity::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                           const TParentDrawStates& ParentDrawStates) {
  glPolygonMode(GL_FRONT_AND_BACK, GetPolygonMode());
  if (rci.drawState == dsPicking && FParentEntityList->IsStandardList()) {
    // The object's identity, cut to the 32 bits of an OpenGL name.
    glLoadName(static_cast<GLuint>(reinterpret_cast<uintptr_t>(this)));
  }
  ApplyMaterial(rci);
  glPushAttrib(GL_LINE_BIT);
  try {
    ApplyLineWidth(rci, ParentDrawStates);
    // Draws at least once; UnApplyMaterial returns true as long as the material needs another
    // pass.
    do {
      TGLQVZSceneObject::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
    } while (UnApplyMaterial(rci));
  } catch (...) {
    // The material applied for this drawing is taken back, so that it does not stay in effect
    // for what draws after the failure.
    try {
      // A second failure is swallowed here so that the first one is what the caller gets.
      UnApplyMaterial(rci);
    } catch (...) {
    }
    // Balances the push above; otherwise each failed drawing would leave an entry on OpenGL's
    // limited attribute stack.
    glPopAttrib();
    throw;
  }
  glPopAttrib();
  // A caller that ignores blending requests keeps the blending it set up (shadow casting).
  if (rci.ignoreBlendingRequests) return;
  rci.GLStates.Disable(stBlend);
  rci.GLStates.Disable(stAlphaTest);
}

void TCAD_Entity::NotifyChange(TObject* Sender) {
  // A null sender is no material sender, so it counts as a change of the entity itself.
  const bool material_sender = dynamic_cast<TGLLibMaterial*>(Sender) != nullptr ||
                               dynamic_cast<TGLQVZFaceProperties*>(Sender) != nullptr;
  if (!material_sender) {
    FLTypeElist.reset();
    if (FOnChange) FOnChange(Sender);
  }
  // Only marked here; GetOCS_WCS and Max_Min_Extents rebuild on the next request.
  FEntityOptions.Include(eoExtentsDirty);
  FEntityOptions.Include(eoOCSWCSDirty);
  StructureChanged();
  TGLQVZSceneObject::NotifyChange(Sender);
}

GLenum TCAD_Entity::GetPolygonMode() {
  return FParentEntityList->Fillmode() != 0 ? GL_FILL : GL_LINE;
}

void TCAD_Entity::AbstractError() const {
  throw EAbstractError("Abstract Error");
}

void TCAD_Entity::RebuildExtents() {
  AbstractError();
}

void TCAD_Entity::Rebuild_OCS_WCS_matrix() {
  FOCS_WCS.reset();
  // For these kinds init_OCS_WCS_matrix also stores the Z axis as FExtrusion, so an extrusion set
  // on them lasts only until the next rebuild.
  const bool world_z = FEntityKind == entity_kind::kPoint || FEntityKind == entity_kind::kSpline ||
                       FEntityKind == entity_kind::kLeader;
  init_OCS_WCS_matrix(world_z ? ZAxis3D : FExtrusion);
}

void TCAD_Entity::ApplyLineWidth(TRenderContextInfo&, const TParentDrawStates& ParentDrawStates) {
  glLineWidth(FParentEntityList->GetEntityLineWidth(*this, ParentDrawStates));
}

TGLLibMaterial* TCAD_Entity::GetLibMaterial() {
  // A block material set on the list wins over the entity's own.
  if (TGLLibMaterial* block = FParentEntityList->BlockLibMaterial()) return block;
  return FMaterialInfo.LibMaterial;
}

void TCAD_Entity::NotifyEntityDataChange(TObject*) {
  if (FOnDataChange) FOnDataChange(this);
}

void TCAD_Entity::init_OCS_WCS_matrix(const TPoint3D& OCSaxis) {
  if (!FOCS_WCS) FOCS_WCS = std::make_unique<Matrix>();
  *FOCS_WCS = IdentityMatrix;
  // A line keeps the identity matrix, and its FExtrusion is not touched.
  if (FEntityKind == entity_kind::kLine) return;
  FExtrusion = OCSaxis;
  if (IsSamePoint3D(OCSaxis, ZAxis3D, kExtrusionEpsilon)) return;
  TPoint3D ax;
  TPoint3D ay;
  ArbitraryAxes(OCSaxis, ax, ay);
  *FOCS_WCS = TMatrixUtilsLegacy::CreateTransformation(ax, ay, OCSaxis);
}

bool TCAD_Entity::IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) {
  AbstractError();
}

bool TCAD_Entity::Is_Point_Inside_Object3D(const TPoint& aPoint,
                                           const TFangContextInfo& FangContext) {
  if (!FangContext.map_fn) return false;
  Matrix identity = IdentityMatrix;
  const pMatrix m = CombineMatrices(&identity, FangContext.OCS);
  // Copied at once: the combined matrix is shared by every caller.
  Matrix ocs = *m;
  // The extents are used as last built; a dirty flag is not looked at here.
  const TPoint3D extents[2] = {FMinExtent, FMaxExtent};
  TPointList2D pixels;
  for (const TPoint3D& corner : GetExtentsCorners(extents)) {
    const TPoint p = FangContext.map_fn(corner, &ocs);
    pixels.emplace_back(p.X, p.Y);
  }
  TPointList2D hull;
  // The projected corners come in no outline order, so the hull supplies the polygon to test
  // against.
  ConvexHull2D(pixels, hull);
  TPolygon polygon;
  for (const TPoint2D& p : hull) polygon.Add(p);
  const TPointInPolygonRelationship r = polygon.IsPointInPolygon(TPoint2D(aPoint.X, aPoint.Y));
  return r == piInside || r == piOnEdge;
}

bool TCAD_Entity::IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) {
  AbstractError();
}

void TCAD_Entity::Move_(const TPoint3D&) {
  NotifyChange(this);
}

void TCAD_Entity::EnableLightning(bool Value) {
  if (Value) {
    FEntityOptions.Exclude(eoNoLightning);
  } else {
    FEntityOptions.Include(eoNoLightning);
  }
  NotifyChange(this);
}

bool TCAD_Entity::IsIntersection(const TPoint&, int32_t, const TFangContextInfo&, TFangResult&) {
  return false;
}

bool TCAD_Entity::IsBlended() {
  TGLLibMaterial* material = GetLibMaterial();
  return material != nullptr && material->Blended() &&
         material->GetFrontProperties().GetDiffuse().GetAlpha() < 1;
}

int32_t TCAD_Entity::SortOrder() {
  AbstractError();
}

bool TCAD_Entity::IsLayerVisible() const {
  try {
    return FParentEntityList->IsLayerVisible(FLayerID);
  } catch (...) {
    return true;
  }
}

bool TCAD_Entity::Max_Min_Extents(TPoint3D& eMax, TPoint3D& eMin) {
  if (!IsLayerVisible() || !FVisibility) return false;
  // Cached extents are never reused for an insert: each call rebuilds them.
  if (FEntityKind == entity_kind::kInsert) FEntityOptions.Include(eoExtentsDirty);
  if (FEntityOptions.Contains(eoExtentsDirty)) {
    // RebuildExtents must clear the dirty flag after it has fetched the matrix, because GetOCS_WCS
    // sets that flag again when it rebuilds.
    ResetExtents();
    RebuildExtents();
  }
  if (FEntityOptions.Contains(eoExtentsDirty)) return false;
  if (FMaxExtent.x > eMax.x) eMax.x = FMaxExtent.x;
  if (FMaxExtent.y > eMax.y) eMax.y = FMaxExtent.y;
  if (FMaxExtent.z > eMax.z) eMax.z = FMaxExtent.z;
  // Not the same as a plain less-than: a NaN minimum is taken over here, while a NaN maximum above
  // is passed over. A NaN already in eMin is replaced.
  if (!(FMinExtent.x >= eMin.x)) eMin.x = FMinExtent.x;
  if (!(FMinExtent.y >= eMin.y)) eMin.y = FMinExtent.y;
  if (!(FMinExtent.z >= eMin.z)) eMin.z = FMinExtent.z;
  return true;
}

// Leaves an inside-out range, the maximum at MinPoint3D and the minimum at MaxPoint3D, so that the
// first point added sets both.
void TCAD_Entity::ResetExtents() {
  FMaxExtent = MinPoint3D;
  FMinExtent = MaxPoint3D;
}

// For example, 5 pi loses one turn twice and gives pi, and -pi/2 gives 3 pi/2. The adding loop
// runs first: a tiny negative angle can round up to exactly 2 pi, which the second loop then takes
// to 0. fmod keeps the sign, so its result needs the loops too. An infinite angle comes back as
// NaN.
double TCAD_Entity::NormalizeAngle(double x) {
  constexpr double two_pi = 2 * std::numbers::pi;
  // Far-off angles are reduced in one step; turn by turn they would take unbounded time.
  if (std::fabs(x) > 64 * two_pi) x = std::fmod(x, two_pi);
  while (x < 0) x += two_pi;
  while (x >= two_pi) x -= two_pi;
  return x;
}

// ---- properties ----

template <typename T>
void TCAD_Entity::StoreAndNotify(T& Field, const T& Value) {
  if (Value == Field) return;  // a NaN never compares equal, so it always stores
  // Stored before the notifications, so that the handlers already read the new value.
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetParentEntityList(EntityOwner* v) {
  if (v == nullptr)
    throw platform::EInvalidArgument("An entity needs the entity list that owns it");
  if (v == FParentEntityList) return;
  FParentEntityList = v;
  // Replaced before NotifyChange, so the new list's handler hears of the move and the old one's
  // does not.
  FOnChange = v->EntityChangeHandler();
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetColIndex(int16_t v) {
  if (v == FColIndex) return;
  FColIndex = v;
  // Each entry taken with BeginUse is matched by one EndUse, here or in the destructor. Without a
  // colour table only the index changes.
  if (TQVZCADColors* colors = FParentEntityList->ColorLibrary()) {
    if (FEntityGLColor != nullptr) colors->EndUse(FEntityGLColor);
    FEntityGLColor = colors->BeginUse(v);
  }
  StructureChanged();
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetLayerID(int32_t v) {
  StoreAndNotify(FLayerID, v);
}

void TCAD_Entity::SetLineTypeID(int32_t v) {
  StoreAndNotify(FLineTypID, v);
}

void TCAD_Entity::SetLineTypeScale(double v) {
  StoreAndNotify(FLineTypScale, v);
}

void TCAD_Entity::SetVisibility(bool v) {
  StoreAndNotify(FVisibility, v);
}

void TCAD_Entity::SetLineWidth(uint8_t v) {
  if (v == FLineWidth) return;
  FLineWidth = v;
  // Dropped by hand because NotifyChange, which would do it, is not called: a line width changes
  // neither matrix nor extents.
  FLTypeElist.reset();
  StructureChanged();
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetEntityhandle(const std::string& v) {
  StoreAndNotify(FEntityHandle, v);
}

void TCAD_Entity::SetExtrusion(const TPoint3D& v) {
  // The comparison uses v before it is normalised: with (0,0,1) stored, (0,0,2) passes, is stored
  // as (0,0,1) again and still notifies.
  if (IsSamePoint3D(v, FExtrusion, kExtrusionEpsilon)) return;
  FExtrusion = v.Normalize();
  init_OCS_WCS_matrix(FExtrusion);
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetOCFlag(int32_t v) {
  StoreAndNotify(FOCFlag, v);
}

void TCAD_Entity::SetChoosed(bool v) {
  if (v) {
    FOCFlag |= kChoosedBit;
  } else {
    // Clears only this bit: 0x201 becomes 0x001.
    FOCFlag &= ~kChoosedBit;
  }
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetThickness(double v) {
  StoreAndNotify(FThickness, v);
}

void TCAD_Entity::SetPrivateBrush(const std::string& v) {
  FPrivateBrush = v;
  // Without a library the name is kept and the previous material stays in place.
  if (TGLMaterialLibrary* library = FParentEntityList->MaterialLibrary()) {
    FMaterialInfo = TMaterialInfo{library, library->LibMaterialByName(v)};
  }
  NotifyEntityDataChange(this);
}

void TCAD_Entity::SetStacks(int32_t v) {
  // Raised before the comparison, so 0 on an entity with one stack changes nothing and notifies
  // nobody.
  if (v <= 0) v = 1;
  StoreAndNotify(FStacks, v);
}

pMatrix TCAD_Entity::GetOCS_WCS() {
  if (FEntityOptions.Contains(eoOCSWCSDirty)) {
    // The flag is cleared only after the rebuild, so one that throws is tried again next time. A
    // rebuild frees the old matrix; pointers returned earlier must not be kept across it.
    Rebuild_OCS_WCS_matrix();
    FEntityOptions.Exclude(eoOCSWCSDirty);
    FEntityOptions.Include(eoExtentsDirty);
  }
  return FOCS_WCS.get();
}

// The dirty flag is left alone: if it is set, or once NotifyChange sets it, the next GetOCS_WCS
// replaces v with a matrix built from the extrusion.
void TCAD_Entity::SetOCS_WCS(const Matrix& v) {
  if (!FOCS_WCS) FOCS_WCS = std::make_unique<Matrix>();
  *FOCS_WCS = v;
}

}  // namespace cad
