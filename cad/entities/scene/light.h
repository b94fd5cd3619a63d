#pragma once
// TLight_, the light entity (entity kind 26): a light source that lives in an entity list like
// any drawing entity but draws nothing itself. It owns a scene light source that it shares
// with the view of its list's document, so the view lights the whole drawing with it; every
// change of a setting is copied into that light source at once.
//
// A light has no extents and is never picked, selected or snapped to.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/entities/cad_entity.h"
#include "cad/render/qvz_color.h"
#include "cad/render/scene_object.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kLight = 26;
}  // namespace entity_kind

class EntityListDocument;

class TLight_ : public TCAD_Entity {
 public:
  // Direction is not used: a light's extrusion is always (0, 0, 1). The light source joins
  // the view of the parent list's document (when there is one) and takes the settings.
  TLight_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Direction, const TPoint3D& P1_,
          bool AShining, float ALinearAttenuation, float AQuadraticAttenuation, float ASpotCutOff,
          float ASpotExponent, float AConstAttenuation, TColor ASpecular, TColor ADiffuse,
          TColor AAmbient, TLightStyle ALightStyle, const TPoint3D& ASpotDirection,
          int16_t ColIndex_, int32_t LayerID_, int32_t LinetypeID_, EntityOwner* ParentEntityList_,
          uint8_t EntityKind_, const std::string& Entityhandle_);
  // The light source leaves the view's scene with the entity.
  ~TLight_() override;
  TLight_(const TLight_&) = delete;
  TLight_& operator=(const TLight_&) = delete;
  const char* ClassName() const override { return "TLight_"; }

  // Draws nothing.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // Measures nothing: the extents stay dirty, so the light adds nothing to its list's.
  void RebuildExtents() override;
  // From another light also every setting and P1, passed on to the light source.
  void Assign(TPersistent* Source) override;
  // Never picked, hence never caught by a snap search.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // Change notification only: the light stays where it is.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  // Copies the settings into the light source.
  void NotifyChangeL(TObject* Sender);
  // The entity base's notification, then NotifyChangeL: whatever changes the entity (its
  // visibility, a copy, a reload) reaches the light source at once.
  void NotifyChange(TObject* Sender) override;
  // The light source the view's scene shares.
  [[nodiscard]] const TGLLightSource& GetLightSource() const { return *FLightSource; }

  // Each setter ignores an equal value (points within 1e-10 per axis), else stores it, passes
  // it to the light source and notifies the entity data change.
  [[nodiscard]] bool GetShining() const { return FShining; }
  void SetShining(bool Value);
  [[nodiscard]] float GetLinearAttenuation() const { return FLinearAttenuation; }
  void SetLinearAttenuation(float Value);
  [[nodiscard]] float GetQuadraticAttenuation() const { return FQuadraticAttenuation; }
  void SetQuadraticAttenuation(float Value);
  [[nodiscard]] float GetSpotCutOff() const { return FSpotCutOff; }
  void SetSpotCutOff(float Value);
  [[nodiscard]] float GetSpotExponent() const { return FSpotExponent; }
  void SetSpotExponent(float Value);
  [[nodiscard]] float GetConstAttenuation() const { return FConstAttenuation; }
  void SetConstAttenuation(float Value);
  [[nodiscard]] TColor GetSpecular() const { return FSpecular; }
  void SetSpecular(TColor Value);
  [[nodiscard]] TColor GetDiffuse() const { return FDiffuse; }
  void SetDiffuse(TColor Value);
  [[nodiscard]] TColor GetAmbient() const { return FAmbient; }
  void SetAmbient(TColor Value);
  [[nodiscard]] TLightStyle GetLightStyle() const { return FLightStyle; }
  void SetLightStyle(TLightStyle Value);
  [[nodiscard]] const TPoint3D& GetSpotDirection() const { return FSpotDirection; }
  void SetSpotDirection(const TPoint3D& Value);
  [[nodiscard]] const TPoint3D& GetP1() const { return FP1; }
  // Also the entity's own change notification.
  void SetP1(const TPoint3D& Value);

 protected:
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  // Stores a changed value, then passes it on and notifies.
  template <typename T>
  void set_value(T& Field, const T& Value);
  [[nodiscard]] EntityListDocument* owner_document() const;

  bool FShining;
  float FLinearAttenuation;
  float FQuadraticAttenuation;
  float FSpotCutOff;
  float FSpotExponent;
  float FConstAttenuation;
  TColor FSpecular;
  TColor FDiffuse;
  TColor FAmbient;
  TLightStyle FLightStyle;
  TPoint3D FSpotDirection;
  std::shared_ptr<TGLLightSource> FLightSource;
  TPoint3D FP1;
};

}  // namespace cad
