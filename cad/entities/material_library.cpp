// The material library.

#include "cad/entities/material_library.h"

namespace cad {

// Both face property sets receive this material's own address while it is being constructed.
TGLLibMaterial::TGLLibMaterial(std::string aName)
    : FName(std::move(aName)),
      FFrontProperties(std::make_unique<TGLQVZFaceProperties>(this)),
      FBackProperties(std::make_unique<TGLQVZFaceProperties>(this)) {}

void TGLLibMaterial::Apply(TRenderContextInfo& rci) {
  FFrontProperties->Apply(rci, cmFront);
  FBackProperties->Apply(rci, cmBack);
}

// Undoes nothing that Apply set.
bool TGLLibMaterial::UnApply(TRenderContextInfo&) {
  return false;
}

// Takes ownership and returns a borrowed pointer; null must not be passed, because
// LibMaterialByName dereferences the entries.
TGLLibMaterial* TGLMaterialLibrary::Add(std::unique_ptr<TGLLibMaterial> aMaterial) {
  FMaterials.push_back(std::move(aMaterial));
  return FMaterials.back().get();
}

// Exact match; among duplicate names the earliest added wins.
TGLLibMaterial* TGLMaterialLibrary::LibMaterialByName(const std::string& aName) const {
  for (const auto& m : FMaterials) {
    if (m->GetName() == aName) return m.get();
  }
  return nullptr;
}

}  // namespace cad
