// The material library.

#include "cad/render/material_library.h"

namespace cad {

TGLLibMaterial::TGLLibMaterial(std::string aName)
    : FName(std::move(aName)),
      FFrontProperties(std::make_unique<TGLQVZFaceProperties>(this)),
      FBackProperties(std::make_unique<TGLQVZFaceProperties>(this)) {}

void TGLLibMaterial::Apply(TRenderContextInfo& rci) {
  FFrontProperties->Apply(rci, cmFront);
  FBackProperties->Apply(rci, cmBack);
}

// The face properties are copied by content and the pointers stay as they are, because each face
// object was constructed with its own material as argument, and references handed out by
// GetFrontProperties remain valid.
void TGLLibMaterial::AssignMaterial(const TGLLibMaterial& Source) {
  if (&Source == this) return;
  FBlendingMode = Source.FBlendingMode;
  FTextureEnabled = Source.FTextureEnabled;
  FFrontProperties->Assign(Source.FFrontProperties.get());
  FBackProperties->Assign(Source.FBackProperties.get());
}

bool TGLLibMaterial::UnApply(TRenderContextInfo&) {
  return false;
}

// The returned pointer survives later additions: a growing vector moves the owning pointers, not
// the materials. The material must not be null, since LibMaterialByName dereferences each entry it
// passes.
TGLLibMaterial* TGLMaterialLibrary::Add(std::unique_ptr<TGLLibMaterial> aMaterial) {
  FMaterials.push_back(std::move(aMaterial));
  return FMaterials.back().get();
}

TGLLibMaterial* TGLMaterialLibrary::LibMaterialByName(const std::string& aName) const {
  for (const auto& m : FMaterials) {
    if (m->GetName() == aName) return m.get();
  }
  return nullptr;
}

TGLLibMaterial* TGLMaterialLibrary::GetMaterial(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FMaterials[static_cast<size_t>(Index)].get();
}

// Matching by name also applies among Source's own entries: if it holds two materials "A", an
// empty library ends with one "A" carrying the values of the second.
void TGLMaterialLibrary::AssignMaterials(const TGLMaterialLibrary& Source) {
  if (&Source == this) return;
  for (const auto& material : Source.FMaterials) {
    TGLLibMaterial* own = LibMaterialByName(material->GetName());
    if (own == nullptr) own = Add(std::make_unique<TGLLibMaterial>(material->GetName()));
    own->AssignMaterial(*material);
  }
}

}  // namespace cad
