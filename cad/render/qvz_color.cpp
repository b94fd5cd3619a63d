// Colours and face materials.

#include "cad/render/qvz_color.h"

#include <cmath>

namespace cad {

TColor ColorToRGB(TColor aColor) {
  // The mask clears the top byte, so 0x80000005 becomes 0x00000005 and the three channels pass
  // through unchanged.
  return aColor & 0x00FFFFFFu;
}

TVector4f ConvertWinColor(TColor aColor, float aAlpha) {
  const TColor rgb = ColorToRGB(aColor);
  // Red sits in the low byte, so 0x000080FF gives red 255/255 = 1, green 128/255 = about 0.502 and
  // blue 0.
  return {static_cast<float>(rgb & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
          static_cast<float>((rgb >> 16) & 0xFF) / 255, aAlpha};
}

namespace {

TColor channel_byte(float v) {
  // The product is formed in double, and in the default rounding mode 0.5 gives 127.5 and then
  // 128. Both limits are tested before the cast because converting a negative or too large double
  // to an unsigned integer is undefined.
  const double scaled = std::nearbyint(static_cast<double>(v) * 255);
  if (!(scaled > 0)) return 0;  // also a not-a-number component
  if (scaled > 255) return 255;
  return static_cast<TColor>(scaled);
}

}  // namespace

TColor ConvertColorVector(const TVector4f& aColor) {
  // Alpha is dropped: (1, 0.5, 0, any alpha) packs to 0x000080FF.
  return channel_byte(aColor[0]) | (channel_byte(aColor[1]) << 8) | (channel_byte(aColor[2]) << 16);
}

void TGLUpdateAbleObject::NotifyChange(TObject*) {
  // The cast yields null for a missing owner as well as for one that is not updateable, so both
  // are skipped. The owner receives this object as sender, not the sender passed in, and its
  // handlers run before this object's own.
  if (auto* owner = dynamic_cast<TGLUpdateAbleObject*>(FOwner)) owner->NotifyChange(this);
  if (FOnNotifyChange) FOnNotifyChange(this);
}

// ---- TGLQVZColor ----

TGLQVZColor::TGLQVZColor(TObject* AOwner, const TVector4f& color, TNotifyEvent changeEvent)
    : TGLUpdateAbleObject(AOwner) {
  // The colour is stored directly, before the handler is set, so construction fires no event.
  FColor = color;
  SetOnNotifyChange(std::move(changeEvent));
}

void TGLQVZColor::Assign(TPersistent* Source) {
  // A null source fails the cast too and reaches TPersistent::Assign, which throws EConvertError
  // for it.
  if (auto* source = dynamic_cast<TGLQVZColor*>(Source)) {
    FColor = source->FColor;
    NotifyChange(this);
    return;
  }
  TGLUpdateAbleObject::Assign(Source);
}

void TGLQVZColor::NotifyChange(TObject* Sender) {
  TObject* owner = GetOwner();
  if (owner == nullptr) return;
  // A colour held by TGLQVZFaceProperties fails this cast; its change travels up through the base
  // call below instead.
  if (auto* node = dynamic_cast<TGLQVZBaseClass*>(owner)) node->StructureChanged();
  TGLUpdateAbleObject::NotifyChange(Sender);
}

void TGLQVZColor::SetComponent(int i, float v) {
  // The comparison is exact, and a not-a-number value never equals itself, so setting one notifies
  // each time.
  if (FColor[static_cast<size_t>(i)] == v) return;
  FColor[static_cast<size_t>(i)] = v;
  NotifyChange(this);
}

void TGLQVZColor::SetColor(const TVector4f& v) {
  FColor = v;
  NotifyChange(this);
}

void TGLQVZColor::SetAsWinColor(TColor v) {
  FColor = ConvertWinColor(v, 1);
  NotifyChange(this);
}

// ---- TGLQVZFaceProperties ----

TGLQVZFaceProperties::TGLQVZFaceProperties(TObject* AOwner)
    : TGLUpdateAbleObject(AOwner),
      FAmbient(std::make_unique<TGLQVZColor>(this)),
      FDiffuse(std::make_unique<TGLQVZColor>(this)),
      FSpecular(std::make_unique<TGLQVZColor>(this)),
      FEmission(std::make_unique<TGLQVZColor>(this)) {
  // Initialize is used because SetColor would send notifications through this object while it is
  // still being built. Specular and emission keep the colour's own default.
  FAmbient->Initialize({0.2f, 0.2f, 0.2f, 1});
  FDiffuse->Initialize({0.8f, 0.8f, 0.8f, 1});
}

void TGLQVZFaceProperties::Apply(TRenderContextInfo& rci, TCullFaceMode AFace) const {
  // The four colours share one type, so a swapped argument would still compile; the order must
  // follow SetGLMaterialColors, emission first. The polygon mode is not passed on here.
  rci.GLStates.SetGLMaterialColors(AFace, FEmission->GetColor(), FAmbient->GetColor(),
                                   FDiffuse->GetColor(), FSpecular->GetColor(), FShininess);
}

void TGLQVZFaceProperties::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TGLQVZFaceProperties*>(Source);
  if (source == nullptr) return;
  // The colours are owned by this object, so SetColor would notify once per colour. Copying with
  // Initialize leaves the single NotifyChange at the end, when all the values are in place.
  FAmbient->Initialize(source->FAmbient->GetColor());
  FDiffuse->Initialize(source->FDiffuse->GetColor());
  FSpecular->Initialize(source->FSpecular->GetColor());
  FShininess = source->FShininess;
  FPolygonMode = source->FPolygonMode;
  FEmission->Initialize(source->FEmission->GetColor());
  NotifyChange(this);
}

void TGLQVZFaceProperties::SetAmbient(const TGLQVZColor& v) {
  // Only the components are copied into the existing colour object, so references handed out by
  // GetAmbient stay valid and the owner and handler of v are not taken over.
  FAmbient->Initialize(v.GetColor());
  NotifyChange(this);
}

void TGLQVZFaceProperties::SetDiffuse(const TGLQVZColor& v) {
  FDiffuse->Initialize(v.GetColor());
  NotifyChange(this);
}

void TGLQVZFaceProperties::SetSpecular(const TGLQVZColor& v) {
  FSpecular->Initialize(v.GetColor());
  NotifyChange(this);
}

void TGLQVZFaceProperties::SetEmission(const TGLQVZColor& v) {
  FEmission->Initialize(v.GetColor());
  NotifyChange(this);
}

void TGLQVZFaceProperties::SetPolygonMode(TPolygonMode v) {
  // Unlike the colour's component setters, this notifies even when the value is unchanged.
  FPolygonMode = v;
  NotifyChange(this);
}

void TGLQVZFaceProperties::SetShininess(TShininess v) {
  FShininess = v;
  NotifyChange(this);
}

}  // namespace cad
