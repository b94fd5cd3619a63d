#pragma once
// Named materials of the view's scene (the material library) as far as entities use them:
// lookup by name, the blending mode with the front colours, and apply / unapply around an
// entity's drawing. UnApply answers true to ask for one more drawing pass.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/render/qvz_color.h"
#include "cad/render/render_context.h"
#include "cad/render/scene_object.h"

namespace cad {

enum TBlendingMode : uint8_t {
  bmOpaque,
  bmTransparency,
  bmAdditive,
  bmAlphaTest50,
  bmAlphaTest100,
  bmModulate
};

class TGLLibMaterial : public TObject {
 public:
  explicit TGLLibMaterial(std::string aName);
  const char* ClassName() const override { return "TGLLibMaterial"; }

  [[nodiscard]] const std::string& GetName() const { return FName; }
  [[nodiscard]] TBlendingMode GetBlendingMode() const { return FBlendingMode; }
  void SetBlendingMode(TBlendingMode v) { FBlendingMode = v; }
  // Any mode other than opaque.
  [[nodiscard]] bool Blended() const { return FBlendingMode != bmOpaque; }
  [[nodiscard]] bool GetTextureEnabled() const { return FTextureEnabled; }
  void SetTextureEnabled(bool v) { FTextureEnabled = v; }
  [[nodiscard]] TGLQVZFaceProperties& GetFrontProperties() const { return *FFrontProperties; }
  [[nodiscard]] TGLQVZFaceProperties& GetBackProperties() const { return *FBackProperties; }

  // Blending mode, texture switch and both faces' properties of Source; the name stays.
  void AssignMaterial(const TGLLibMaterial& Source);

  // Both faces' colours into the state cache.
  virtual void Apply(TRenderContextInfo& rci);
  // False: no further pass.
  virtual bool UnApply(TRenderContextInfo& rci);

 private:
  std::string FName;
  TBlendingMode FBlendingMode = bmOpaque;
  bool FTextureEnabled = false;
  std::unique_ptr<TGLQVZFaceProperties> FFrontProperties;
  std::unique_ptr<TGLQVZFaceProperties> FBackProperties;
};

class TGLMaterialLibrary : public TObject {
 public:
  const char* ClassName() const override { return "TGLMaterialLibrary"; }
  // The library owns the material.
  TGLLibMaterial* Add(std::unique_ptr<TGLLibMaterial> aMaterial);
  // The first material of that name (exact compare); null when none.
  [[nodiscard]] TGLLibMaterial* LibMaterialByName(const std::string& aName) const;
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FMaterials.size()); }
  // Null outside 0 .. Count - 1.
  [[nodiscard]] TGLLibMaterial* GetMaterial(int32_t Index) const;
  // Takes over Source's materials: one of a name the library has is updated in place, any
  // other is added. No material is freed, as entities refer to them.
  void AssignMaterials(const TGLMaterialLibrary& Source);

 private:
  std::vector<std::unique_ptr<TGLLibMaterial>> FMaterials;
};

// The material an entity draws with: its library and the material (null when none).
struct TMaterialInfo {
  TGLMaterialLibrary* MaterialLibrary = nullptr;
  TGLLibMaterial* LibMaterial = nullptr;
};

}  // namespace cad
