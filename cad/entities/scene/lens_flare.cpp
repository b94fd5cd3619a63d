// The lens flare's colour pairs, construction, settings and angle tables.

#include "cad/entities/scene/lens_flare.h"

#include <algorithm>
#include <cmath>

#include "cad/render/gl_context_key.h"
#include "cad/render/render_point.h"

namespace cad {

// ---- TGLFlareGradient ----

TGLFlareGradient::TGLFlareGradient(TObject* AOwner)
    : TGLUpdateAbleObject(AOwner),
      FFromColor(std::make_unique<TGLQVZColor>(this)),
      FToColor(std::make_unique<TGLQVZColor>(this)) {}

// Delegates to the owner-only constructor first, because both colour objects must exist before
// Initialize can fill them.
TGLFlareGradient::TGLFlareGradient(TObject* AOwner, const TVector4f& fromColor,
                                   const TVector4f& toColor)
    : TGLFlareGradient(AOwner) {
  FFromColor->Initialize(fromColor);
  FToColor->Initialize(toColor);
}

// Copies colour values into this gradient's own colour objects, so the two gradients share nothing
// afterwards. A null or foreign source fails the cast and is left to the base class.
void TGLFlareGradient::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TGLFlareGradient*>(Source)) {
    FFromColor->Assign(source->FFromColor.get());
    FToColor->Assign(source->FToColor.get());
    return;
  }
  TGLUpdateAbleObject::Assign(Source);
}

// ---- TLensFlare_ ----

namespace {

// sin and cos of n angles evenly spaced from 0 to 360 degrees, both ends included.
void fill_table(int32_t n, std::vector<float>& sines, std::vector<float>& cosines) {
  // A negative n yields empty tables, and the loop below then does not run.
  sines.assign(static_cast<size_t>(std::max(n, 0)), 0);
  cosines.assign(sines.size(), 0);
  // Dividing by n - 1 makes the last entry repeat the first angle, which closes the discs and the
  // ring without an extra vertex: 64 entries lie 360/63 degrees apart. A single entry keeps step 0
  // instead of dividing by zero.
  const double step = n > 1 ? 2 * M_PI / (n - 1) : 0;
  for (int32_t i = 0; i < n; ++i) {
    sines[static_cast<size_t>(i)] = static_cast<float>(std::sin(i * step));
    cosines[static_cast<size_t>(i)] = static_cast<float>(std::cos(i * step));
  }
}

}  // namespace

TLensFlare_::TLensFlare_(bool Visibility_, const TPoint3D& Position_, int16_t ColIndex_,
                         int32_t LayerID_, int32_t LinetypeID_, EntityOwner* ParentEntityList_,
                         uint8_t EntityKind_, const std::string& Entityhandle_)
    : TPoint_(1, 1.0, Visibility_, ZAxis3D, 0, 0, Position_, ColIndex_, LayerID_, LinetypeID_,
              ParentEntityList_, EntityKind_, Entityhandle_) {
  // The picture follows the camera: it is drawn anew in every frame.
  TGLObjectStyles style = GetObjectStyle();
  style.Include(osDirectDraw);
  style.Include(osNoVisibilityCulling);
  SetObjectStyle(style);
  // FResolution starts at 0, so 64 passes the setter's equality check and fills the tables: 64
  // entries for discs and ring, 1280 for rays.
  SetResolution(64);
  SetElements(TFlareElements{feGlow, feRing, feStreaks, feRays, feSecondaries});
  FGlowGradient = std::make_unique<TGLFlareGradient>(this, TVector4f{1, 1, 0.8f, 0.3f},
                                                     TVector4f{1, 0.2f, 0, 0});
  FRingGradient = std::make_unique<TGLFlareGradient>(this, TVector4f{0.5f, 0.2f, 0, 0.1f},
                                                     TVector4f{0.5f, 0.4f, 0, 0.1f});
  FStreaksGradient =
      std::make_unique<TGLFlareGradient>(this, TVector4f{1, 1, 1, 0.2f}, TVector4f{0.2f, 0, 1, 0});
  FRaysGradient = std::make_unique<TGLFlareGradient>(this, TVector4f{1, 0.8f, 0.5f, 0.05f},
                                                     TVector4f{0.5f, 0.2f, 0, 0});
  FSecondariesGradient = std::make_unique<TGLFlareGradient>(this, TVector4f{0, 0.2f, 1, 0},
                                                            TVector4f{0, 0.8f, 0.2f, 0.15f});
}

TLensFlare_::~TLensFlare_() {
  // The render point holds callbacks that capture this object, so it has to be left while the
  // object is still whole.
  SetPreRenderPoint(nullptr);
  release_query();
  release_texture();
}

void TLensFlare_::release_texture() {
  // A texture name means something only in its own context; deleting it in another could hit an
  // unrelated texture there. In that case the name is merely forgotten.
  if (FTexRays != 0 && FTexContext == CurrentGLContext()) glDeleteTextures(1, &FTexRays);
  FTexRays = 0;
  FTexContext = nullptr;
}

template <typename T>
void TLensFlare_::store(T& Field, T Value) {
  // Writes before notifying, so whoever reacts to the notice reads the new value. There is no
  // comparison here: setters that call it directly notify even for an equal value.
  Field = Value;
  StructureChanged();
}

// Assigns into the existing gradient instead of replacing it, so references handed out by
// GetGlowGradient stay valid.
void TLensFlare_::SetGlowGradient(TGLFlareGradient& Value) {
  FGlowGradient->Assign(&Value);
  StructureChanged();
}

void TLensFlare_::SetSize(int32_t Value) {
  store(FSize, Value);
}
void TLensFlare_::SetSeed(int32_t Value) {
  store(FSeed, Value);
}
void TLensFlare_::SetSqueeze(float Value) {
  store(FSqueeze, Value);
}
void TLensFlare_::SetNumStreaks(int32_t Value) {
  store(FNumStreaks, Value);
}
void TLensFlare_::SetStreakWidth(float Value) {
  store(FStreakWidth, Value);
}
void TLensFlare_::SetStreakAngle(float Value) {
  store(FStreakAngle, Value);
}
void TLensFlare_::SetNumSecs(int32_t Value) {
  store(FNumSecs, Value);
}

void TLensFlare_::SetResolution(int32_t Value) {
  if (FResolution == Value) return;
  store(FResolution, Value);
  fill_table(20 * FResolution, FSin20Res, FCos20Res);
  fill_table(FResolution, FSinRes, FCosRes);
}

void TLensFlare_::SetAutoZTest(bool Value) {
  if (FAutoZTest == Value) return;
  store(FAutoZTest, Value);
}

void TLensFlare_::SetElements(TFlareElements Value) {
  if (FElements == Value) return;
  store(FElements, Value);
}

void TLensFlare_::SetPreRenderPoint(TGLRenderPoint* Value) {
  if (Value == FPreRenderPoint) return;
  // The old point must drop its callback first, otherwise it would go on calling a flare that no
  // longer refers to it.
  if (FPreRenderPoint != nullptr) FPreRenderPoint->UnRegisterCallBack(this);
  FPreRenderPoint = Value;
  if (FPreRenderPoint == nullptr) return;
  FPreRenderPoint->RegisterCallBack(
      this, [this](TObject*, TRenderContextInfo& rci) { PreRenderEvent(rci); },
      // The point goes away first: it needs no unregistering.
      [this](TObject*) { FPreRenderPoint = nullptr; });
}

// Size 50 gives t = 64, which is below 75, so the result is 128. Size 40 also gives 64, but 64 is
// not below 60 and stays. The cap by MaxTextureSize comes last and overrides both rules.
int32_t TLensFlare_::RaysTextureSize(int32_t Size, int32_t MaxTextureSize) {
  int32_t t = 1;
  while (t < Size && t < (1 << 30)) t *= 2;
  if (t < 1.5 * Size) t *= 2;
  return std::min(t, MaxTextureSize);
}

}  // namespace cad
