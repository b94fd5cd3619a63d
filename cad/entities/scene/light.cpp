// The light entity: construction, settings, and passing them to the shared light source.

#include "cad/entities/scene/light.h"

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/angle_utils.h"

namespace cad {

namespace {

// Points closer than this on every axis are the same position.
constexpr double kSamePointEpsilon = 1e-10;

TAffineVector single_precision(const TPoint3D& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// Overload resolution prefers this plain function to the template below, so points are compared
// with a tolerance and all other fields exactly.
bool same_value(const TPoint3D& a, const TPoint3D& b) {
  return IsSamePoint3D(a, b, kSamePointEpsilon);
}

template <typename T>
bool same_value(const T& a, const T& b) {
  return a == b;  // a NaN never compares equal, so it always stores
}

}  // namespace

// The unnamed direction is ignored and the base gets the Z axis as extrusion. The light source is
// created even when there is no document to register it with.
TLight_::TLight_(uint8_t LW, double LTS, bool Visi, const TPoint3D& /*Direction*/,
                 const TPoint3D& P1_, bool AShining, float ALinearAttenuation,
                 float AQuadraticAttenuation, float ASpotCutOff, float ASpotExponent,
                 float AConstAttenuation, TColor ASpecular, TColor ADiffuse, TColor AAmbient,
                 TLightStyle ALightStyle, const TPoint3D& ASpotDirection, int16_t ColIndex_,
                 int32_t LayerID_, int32_t LinetypeID_, EntityOwner* ParentEntityList_,
                 uint8_t EntityKind_, const std::string& Entityhandle_)
    : TCAD_Entity(LW, LTS, Visi, ZAxis3D, ColIndex_, LayerID_, LinetypeID_, 0, ParentEntityList_,
                  EntityKind_, Entityhandle_),
      FShining(AShining),
      FLinearAttenuation(ALinearAttenuation),
      FQuadraticAttenuation(AQuadraticAttenuation),
      FSpotCutOff(ASpotCutOff),
      FSpotExponent(ASpotExponent),
      FConstAttenuation(AConstAttenuation),
      FSpecular(ASpecular),
      FDiffuse(ADiffuse),
      FAmbient(AAmbient),
      FLightStyle(ALightStyle),
      FSpotDirection(ASpotDirection),
      FLightSource(std::make_shared<TGLLightSource>()),
      FP1(P1_) {
  // Document and entity refer to the same source object, so the values that NotifyChangeL fills in
  // next reach the document without registering again.
  if (EntityListDocument* document = owner_document()) document->AddLightSource(FLightSource);
  NotifyChangeL(this);
}

TLight_::~TLight_() {
  // Looks the document up again through the parent list, so a list that is set must still be alive
  // when its light is destroyed.
  if (EntityListDocument* document = owner_document()) {
    document->RemoveLightSource(FLightSource.get());
  }
}

EntityListDocument* TLight_::owner_document() const {
  // A missing parent, or an owner that is not a TCAD_EntityList, gives null; callers then leave
  // out the registration.
  auto* list = dynamic_cast<TCAD_EntityList*>(FParentEntityList);
  return list != nullptr ? list->GetDocument() : nullptr;
}

// Copies in one direction, from the entity's fields to the shared source. Anything written
// directly into the source is lost at the next notice, so changes have to go through the setters.
void TLight_::NotifyChangeL(TObject* /*Sender*/) {
  if (!FLightSource) return;
  TGLLightSource& light = *FLightSource;
  light.Shining = FShining;
  light.Visible = GetVisibility();
  // The fourth component 1 marks a point in homogeneous coordinates; 0 would mean a direction.
  const TVector4f position{static_cast<float>(FP1.x), static_cast<float>(FP1.y),
                           static_cast<float>(FP1.z), 1};
  if (light.Position != position) light.Position = position;
  light.LinearAttenuation = FLinearAttenuation;
  light.QuadraticAttenuation = FQuadraticAttenuation;
  light.SpotCutOff = FSpotCutOff;
  light.SpotExponent = FSpotExponent;
  light.ConstAttenuation = FConstAttenuation;
  light.Specular = ConvertWinColor(FSpecular, 1);
  light.Diffuse = ConvertWinColor(FDiffuse, 1);
  light.Ambient = ConvertWinColor(FAmbient, 1);
  light.LightStyle = FLightStyle;
  light.SpotDirection = single_precision(FSpotDirection);
}

// Refreshes the source after the base has done its part, so a change reported through the base,
// such as one of visibility, reaches the light too.
void TLight_::NotifyChange(TObject* Sender) {
  TCAD_Entity::NotifyChange(Sender);
  NotifyChangeL(Sender);
}

template <typename T>
void TLight_::set_value(T& Field, const T& Value) {
  // An equal value ends here without any notice. Otherwise the source is updated before
  // NotifyEntityDataChange, so listeners find entity and light in agreement. The base's
  // NotifyChange is not called, unlike in SetP1.
  if (same_value(Field, Value)) return;
  Field = Value;
  NotifyChangeL(this);
  NotifyEntityDataChange(this);
}

void TLight_::SetShining(bool Value) {
  set_value(FShining, Value);
}
void TLight_::SetLinearAttenuation(float Value) {
  set_value(FLinearAttenuation, Value);
}
void TLight_::SetQuadraticAttenuation(float Value) {
  set_value(FQuadraticAttenuation, Value);
}
void TLight_::SetSpotCutOff(float Value) {
  set_value(FSpotCutOff, Value);
}
void TLight_::SetSpotExponent(float Value) {
  set_value(FSpotExponent, Value);
}
void TLight_::SetConstAttenuation(float Value) {
  set_value(FConstAttenuation, Value);
}
void TLight_::SetSpecular(TColor Value) {
  set_value(FSpecular, Value);
}
void TLight_::SetDiffuse(TColor Value) {
  set_value(FDiffuse, Value);
}
void TLight_::SetAmbient(TColor Value) {
  set_value(FAmbient, Value);
}
void TLight_::SetLightStyle(TLightStyle Value) {
  set_value(FLightStyle, Value);
}
void TLight_::SetSpotDirection(const TPoint3D& Value) {
  set_value(FSpotDirection, Value);
}

void TLight_::SetP1(const TPoint3D& Value) {
  if (same_value(FP1, Value)) return;
  FP1 = Value;
  // The qualified call bypasses this class's override, which would itself call NotifyChangeL; the
  // source is thus updated once, by the next line. A move below the tolerance on every axis never
  // gets here.
  TCAD_Entity::NotifyChange(this);
  NotifyChangeL(this);
  NotifyEntityDataChange(this);
}

// Draws nothing: a light shows only through its effect on other entities, by way of the source
// registered with the document.
void TLight_::BuildList(TRenderContextInfo& /*rci*/,
                        const TParentDrawStates& /*ParentDrawStates*/) {}

// Leaves the extents untouched, as there is no drawn shape to measure.
void TLight_::RebuildExtents() {}

// Copies the settings but not FLightSource: each light keeps its own source, and sharing one would
// let two entities overwrite each other's values. The final push also runs for a source that is
// not a light, since the base may have taken over values from it.
void TLight_::Assign(TPersistent* Source) {
  TCAD_Entity::Assign(Source);
  if (auto* source = dynamic_cast<TLight_*>(Source)) {
    FShining = source->FShining;
    FLinearAttenuation = source->FLinearAttenuation;
    FQuadraticAttenuation = source->FQuadraticAttenuation;
    FSpotCutOff = source->FSpotCutOff;
    FSpotExponent = source->FSpotExponent;
    FConstAttenuation = source->FConstAttenuation;
    FSpecular = source->FSpecular;
    FDiffuse = source->FDiffuse;
    FAmbient = source->FAmbient;
    FLightStyle = source->FLightStyle;
    FSpotDirection = source->FSpotDirection;
    FP1 = source->FP1;
  }
  NotifyChangeL(this);
}

// This test and the two below refuse every hit, so neither a point nor a rectangle finds a light.
bool TLight_::IsInsideRect3D(const TFangContextInfo& /*FangContext*/, const TPoint& /*RectP1*/,
                             const TPoint& /*RectP2*/) {
  return false;
}

bool TLight_::Is_Point_Inside_Object3D(const TPoint& /*aPoint*/,
                                       const TFangContextInfo& /*FangContext*/) {
  return false;
}

bool TLight_::IsTouchRect3D(const TFangContextInfo& /*FangContext*/, const TPoint& /*RectP1*/,
                            const TPoint& /*RectP2*/) {
  return false;
}

void TLight_::Move_(const TPoint3D& Relativ_dPoint) {
  TCAD_Entity::Move_(Relativ_dPoint);
}

// One constant for all lights, so it sets no order among them.
int32_t TLight_::SortOrder() {
  return sort_order::kLight;
}

}  // namespace cad
