#pragma once
// The material value types of the CAD library: one RGBA colour (TGLQVZColor) and the material
// of one face side (TGLQVZFaceProperties), with the conversions from and to Windows colours
// (0x00BBGGRR: red in the low byte).

#include <cstdint>

#include "cad/render/gl_matrix.h"
#include "cad/render/render_context.h"
#include "cad/render/scene_object.h"
#include "cad/render/windows_color.h"

namespace cad {

// The RGB value of a Windows colour. A system colour (top byte set) is not known on this
// platform: its low three bytes are taken.
TColor ColorToRGB(TColor aColor);
// Each channel divided by 255; alpha as given.
TVector4f ConvertWinColor(TColor aColor, float aAlpha);
// Red, green and blue times 255, rounded (halves to even) and held to 0 .. 255.
TColor ConvertColorVector(const TVector4f& aColor);

// An object with an owner and a change event. NotifyChange passes the change on to an owner
// that is itself updateable, then fires OnNotifyChange.
class TGLUpdateAbleObject : public TPersistent {
 public:
  explicit TGLUpdateAbleObject(TObject* AOwner) : FOwner(AOwner) {}
  const char* ClassName() const override { return "TGLUpdateAbleObject"; }
  [[nodiscard]] TObject* GetOwner() const { return FOwner; }
  virtual void NotifyChange(TObject* Sender);
  [[nodiscard]] const TNotifyEvent& GetOnNotifyChange() const { return FOnNotifyChange; }
  void SetOnNotifyChange(TNotifyEvent v) { FOnNotifyChange = std::move(v); }

 private:
  TObject* FOwner;
  TNotifyEvent FOnNotifyChange;
};

class TGLQVZColor : public TGLUpdateAbleObject {
 public:
  // Opaque black.
  explicit TGLQVZColor(TObject* AOwner) : TGLUpdateAbleObject(AOwner) {}
  TGLQVZColor(TObject* AOwner, const TVector4f& color, TNotifyEvent changeEvent);
  const char* ClassName() const override { return "TGLQVZColor"; }

  // Plain copy, no notification.
  void Initialize(const TVector4f& color) { FColor = color; }
  [[nodiscard]] const float* AsAddress() const { return FColor.data(); }
  // From another colour: the four components, then NotifyChange.
  void Assign(TPersistent* Source) override;
  // Only with an owner: a scene-node owner's StructureChanged, then the updateable
  // notification. Without an owner nothing happens.
  void NotifyChange(TObject* Sender) override;

  [[nodiscard]] float GetRed() const { return FColor[0]; }
  [[nodiscard]] float GetGreen() const { return FColor[1]; }
  [[nodiscard]] float GetBlue() const { return FColor[2]; }
  [[nodiscard]] float GetAlpha() const { return FColor[3]; }
  // These four notify only on a new value.
  void SetRed(float v) { SetComponent(0, v); }
  void SetGreen(float v) { SetComponent(1, v); }
  void SetBlue(float v) { SetComponent(2, v); }
  void SetAlpha(float v) { SetComponent(3, v); }
  [[nodiscard]] const TVector4f& GetColor() const { return FColor; }
  void SetColor(const TVector4f& v);
  [[nodiscard]] TColor GetAsWinColor() const { return ConvertColorVector(FColor); }
  // Alpha 1; notifies.
  void SetAsWinColor(TColor v);
  [[nodiscard]] TColor GetZelbColor() const { return GetAsWinColor(); }
  // Alpha 1; does NOT notify.
  void SetZelbColor(TColor v) { FColor = ConvertWinColor(v, 1); }
  [[nodiscard]] const TVector4f& GetDefaultColor() const { return FColor; }

 private:
  void SetComponent(int i, float v);
  TVector4f FColor{0, 0, 0, 1};
};

enum TPolygonMode : uint8_t { pmFill, pmLines, pmPoints };
using TShininess = uint8_t;  // 0 .. 128

class TGLQVZFaceProperties : public TGLUpdateAbleObject {
 public:
  // Ambient (0.2, 0.2, 0.2, 1), diffuse (0.8, 0.8, 0.8, 1), specular and emission opaque black,
  // shininess 0, pmFill.
  explicit TGLQVZFaceProperties(TObject* AOwner);
  const char* ClassName() const override { return "TGLQVZFaceProperties"; }

  // Emission, ambient, diffuse, specular and shininess into the state cache for aFace.
  void Apply(TRenderContextInfo& rci, TCullFaceMode AFace) const;
  // Emission from a Windows colour with alpha 1, no notification.
  void ZelbSetColor(TColor Color) { FEmission->SetZelbColor(Color); }
  // From other face properties: colours, shininess and polygon mode, then NotifyChange. Any
  // other source is ignored.
  void Assign(TPersistent* Source) override;

  [[nodiscard]] TGLQVZColor& GetAmbient() const { return *FAmbient; }
  [[nodiscard]] TGLQVZColor& GetDiffuse() const { return *FDiffuse; }
  [[nodiscard]] TGLQVZColor& GetSpecular() const { return *FSpecular; }
  [[nodiscard]] TGLQVZColor& GetEmission() const { return *FEmission; }
  // The setters copy the four components, then NotifyChange.
  void SetAmbient(const TGLQVZColor& v);
  void SetDiffuse(const TGLQVZColor& v);
  void SetSpecular(const TGLQVZColor& v);
  void SetEmission(const TGLQVZColor& v);
  [[nodiscard]] TPolygonMode GetPolygonMode() const { return FPolygonMode; }
  void SetPolygonMode(TPolygonMode v);
  [[nodiscard]] TShininess GetShininess() const { return FShininess; }
  void SetShininess(TShininess v);

 private:
  std::unique_ptr<TGLQVZColor> FAmbient;
  std::unique_ptr<TGLQVZColor> FDiffuse;
  std::unique_ptr<TGLQVZColor> FSpecular;
  std::unique_ptr<TGLQVZColor> FEmission;
  TPolygonMode FPolygonMode = pmFill;
  TShininess FShininess = 0;
};

}  // namespace cad
