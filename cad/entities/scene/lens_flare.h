#pragma once
// TLensFlare_ (entity kind 33): a camera lens flare painted over the scene at the window
// position of its point P1: a glow disc, a thin ring, a few long streaks, many short rays and a
// row of secondary discs along the line through the screen centre, all blended additively in
// window pixels. A depth test hides it when something covers its point (the result counts
// from the next frame); a dynamic flare asks an occlusion query where OpenGL 1.5 offers one. Only
// TCAD_EntityList::AddLensflare makes one; the factory does not know its kind. It cannot be picked.
//
// Its rays and discs come from the process-wide generator (flare_random.h), reseeded with Seed
// for every frame and given back its state afterwards, so one seed always draws the same
// picture. With a render point the rays are drawn once into a texture before a frame;
// without one they are drawn as lines in every frame.

#include <GL/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/entities/points/point_entity.h"
#include "cad/render/enum_set.h"
#include "cad/render/qvz_color.h"

namespace cad {

class RenderBuffer;
class TGLRenderPoint;

namespace entity_kind {
inline constexpr uint8_t kLensFlare = 33;
}  // namespace entity_kind

enum TFlareElement : uint8_t { feGlow, feRing, feStreaks, feRays, feSecondaries };
using TFlareElements = EnumSet<TFlareElement>;

// The colour pair of one flare element: from the centre outwards.
class TGLFlareGradient : public TGLUpdateAbleObject {
 public:
  explicit TGLFlareGradient(TObject* AOwner);
  TGLFlareGradient(TObject* AOwner, const TVector4f& fromColor, const TVector4f& toColor);
  const char* ClassName() const override { return "TGLFlareGradient"; }
  // From another gradient both colours; any other source is refused (EConvertError).
  void Assign(TPersistent* Source) override;

  [[nodiscard]] TGLQVZColor& GetFromColor() const { return *FFromColor; }
  void SetFromColor(TGLQVZColor& Value) { FFromColor->Assign(&Value); }
  [[nodiscard]] TGLQVZColor& GetToColor() const { return *FToColor; }
  void SetToColor(TGLQVZColor& Value) { FToColor->Assign(&Value); }

 private:
  std::unique_ptr<TGLQVZColor> FFromColor;
  std::unique_ptr<TGLQVZColor> FToColor;
};

class TLensFlare_ : public TPoint_ {
 public:
  // Visible as given, extrusion (0, 0, 1), the default look: size 50, seed 1465, 4 streaks,
  // 8 secondary discs, resolution 64, every element, occlusion test on.
  TLensFlare_(bool Visibility_, const TPoint3D& Position_, int16_t ColIndex_, int32_t LayerID_,
              int32_t LinetypeID_, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
              const std::string& Entityhandle_);
  // Leaves its render point first.
  ~TLensFlare_() override;
  TLensFlare_(const TLensFlare_&) = delete;
  TLensFlare_& operator=(const TLensFlare_&) = delete;
  const char* ClassName() const override { return "TLensFlare_"; }

  // The flare of this frame; nothing while picking.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // Draws the rays once into the rays texture (in the current GL context), using a corner of
  // the frame buffer; nothing when the texture exists already. Raises platform::Exception for
  // a pending OpenGL error.
  void PreRender(RenderBuffer& activeBuffer);

  // The side of the rays texture for a flare size: the power of two not below Size, doubled
  // when below 1.5 x Size, at most MaxTextureSize.
  [[nodiscard]] static int32_t RaysTextureSize(int32_t Size, int32_t MaxTextureSize);

  // ---- properties ----
  [[nodiscard]] TGLFlareGradient& GetGlowGradient() const { return *FGlowGradient; }
  // Copies both colours and notifies.
  void SetGlowGradient(TGLFlareGradient& Value);
  [[nodiscard]] TGLFlareGradient& GetRingGradient() const { return *FRingGradient; }
  [[nodiscard]] TGLFlareGradient& GetStreaksGradient() const { return *FStreaksGradient; }
  [[nodiscard]] TGLFlareGradient& GetRaysGradient() const { return *FRaysGradient; }
  [[nodiscard]] TGLFlareGradient& GetSecondariesGradient() const { return *FSecondariesGradient; }
  // These writers store and notify (StructureChanged); Resolution, AutoZTest and Elements
  // only a different value, Resolution also rebuilding its tables.
  [[nodiscard]] int32_t GetSize() const { return FSize; }
  void SetSize(int32_t Value);
  [[nodiscard]] int32_t GetSeed() const { return FSeed; }
  void SetSeed(int32_t Value);
  [[nodiscard]] float GetSqueeze() const { return FSqueeze; }
  void SetSqueeze(float Value);
  [[nodiscard]] bool SqueezeStored() const { return FSqueeze != 1; }
  [[nodiscard]] int32_t GetNumStreaks() const { return FNumStreaks; }
  void SetNumStreaks(int32_t Value);
  [[nodiscard]] float GetStreakWidth() const { return FStreakWidth; }
  void SetStreakWidth(float Value);
  [[nodiscard]] bool StreakWidthStored() const { return FStreakWidth != 2; }
  [[nodiscard]] float GetStreakAngle() const { return FStreakAngle; }
  void SetStreakAngle(float Value);
  [[nodiscard]] int32_t GetNumSecs() const { return FNumSecs; }
  void SetNumSecs(int32_t Value);
  [[nodiscard]] int32_t GetResolution() const { return FResolution; }
  void SetResolution(int32_t Value);
  [[nodiscard]] bool GetAutoZTest() const { return FAutoZTest; }
  void SetAutoZTest(bool Value);
  [[nodiscard]] bool GetFlareIsNotOccluded() const { return FFlareIsNotOccluded; }
  void SetFlareIsNotOccluded(bool Value) { FFlareIsNotOccluded = Value; }
  [[nodiscard]] TFlareElements GetElements() const { return FElements; }
  void SetElements(TFlareElements Value);
  [[nodiscard]] bool GetDynamic() const { return FDynamic; }
  void SetDynamic(bool Value) { FDynamic = Value; }
  [[nodiscard]] float GetDeltaTime() const { return FDeltaTime; }
  [[nodiscard]] float GetFlareInstantaneousSize() const { return FCurrSize; }
  void SetFlareInstantaneousSize(float Value) { FCurrSize = Value; }
  [[nodiscard]] TGLRenderPoint* GetPreRenderPoint() const { return FPreRenderPoint; }
  // Leaves the render point held and registers with the new one (none: with none).
  void SetPreRenderPoint(TGLRenderPoint* Value);
  // The sine and cosine tables: Resolution angles, and 20 x Resolution angles, from 0 to
  // 360 degrees, both ends included.
  [[nodiscard]] const std::vector<float>& GetSinRes() const { return FSinRes; }
  [[nodiscard]] const std::vector<float>& GetCosRes() const { return FCosRes; }
  [[nodiscard]] const std::vector<float>& GetSin20Res() const { return FSin20Res; }
  [[nodiscard]] const std::vector<float>& GetCos20Res() const { return FCos20Res; }
  [[nodiscard]] bool HasRaysTexture() const { return FTexRays != 0; }

 private:
  template <typename T>
  void store(T& Field, T Value);
  void PreRenderEvent(TRenderContextInfo& rci);
  void DrawRayLines(float Size) const;
  void DrawRingBand() const;
  void DrawStreakLines() const;
  void DrawSecondaryDiscs(float sx, float sy) const;
  // A triangle fan about (cx, cy) from the gradient's from-colour to its to-colour, its
  // height times squeeze.
  void draw_disc(float cx, float cy, float radius, float squeeze, const TGLFlareGradient& g) const;
  // The depth under the flare's pixel against its distance from the camera.
  void sample_occlusion(const TRenderContextInfo& rci, int32_t X, int32_t Y);
  // An occlusion query of a tiny quad at the flare's centre (sx, sy) on the far plane; the
  // answer of the previous frame's query is taken.
  void query_occlusion(float sx, float sy);
  // Texture and query of a context that is not current go with that context.
  void release_texture();
  void release_query();

  int32_t FSize = 50;
  float FDeltaTime = 0;
  float FCurrSize = 0;
  int32_t FSeed = 1465;
  float FSqueeze = 1;
  int32_t FNumStreaks = 4;
  float FStreakWidth = 2;
  float FStreakAngle = 0;
  int32_t FNumSecs = 8;
  int32_t FResolution = 0;
  bool FAutoZTest = true;
  TFlareElements FElements;
  std::vector<float> FSin20Res, FCos20Res, FSinRes, FCosRes;
  GLuint FTexRays = 0;
  const void* FTexContext = nullptr;  // the GL context the texture lives in
  GLuint FOcclusionQuery = 0;
  const void* FQueryContext = nullptr;
  bool FFlareIsNotOccluded = true;
  std::unique_ptr<TGLFlareGradient> FGlowGradient;
  std::unique_ptr<TGLFlareGradient> FRingGradient;
  std::unique_ptr<TGLFlareGradient> FStreaksGradient;
  std::unique_ptr<TGLFlareGradient> FRaysGradient;
  std::unique_ptr<TGLFlareGradient> FSecondariesGradient;
  bool FDynamic = false;
  TGLRenderPoint* FPreRenderPoint = nullptr;
};

}  // namespace cad
