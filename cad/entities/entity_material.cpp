// How an entity puts its resolved colour or material into the render context before it draws,
// and takes a library material back afterwards.

#include <GL/gl.h>

#include "cad/entities/cad_entity.h"
#include "cad/render/cad_colors.h"

namespace cad {

namespace {

// Lit: both faces' own properties. Unlit: only the emission shows; ambient, diffuse and
// specular are black, the front keeping the entry's alpha so that transparency stays.
void apply_color_entry(const TQVZCADColor& Entry, bool Lit, TRenderContextInfo& rci) {
  const TGLQVZFaceProperties& front = Entry.GetFrontProperties();
  const TGLQVZFaceProperties& back = Entry.GetBackProperties();
  if (Lit) {
    front.Apply(rci, cmFront);
    back.Apply(rci, cmBack);
    return;
  }
  auto black = [](float alpha) { return TVector4f{0, 0, 0, alpha}; };
  rci.GLStates.SetGLMaterialColors(cmFront, front.GetEmission().GetColor(),
                                   black(front.GetAmbient().GetAlpha()),
                                   black(front.GetDiffuse().GetAlpha()),
                                   black(front.GetSpecular().GetAlpha()), front.GetShininess());
  rci.GLStates.SetGLMaterialColors(cmBack, back.GetEmission().GetColor(), black(1), black(1),
                                   black(1), back.GetShininess());
}

void apply_blending(TBlendingMode Mode, TRenderContextInfo& rci) {
  switch (Mode) {
    case bmOpaque:
      rci.GLStates.Disable(stBlend);
      rci.GLStates.Disable(stAlphaTest);
      break;
    case bmTransparency:
      rci.GLStates.Enable(stBlend);
      rci.GLStates.Enable(stAlphaTest);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case bmAdditive:
      rci.GLStates.Enable(stBlend);
      rci.GLStates.Enable(stAlphaTest);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case bmAlphaTest50:
    case bmAlphaTest100:
    case bmModulate:
      break;
  }
}

// The material's front alphas into the shared table entry, where they stay for every later
// user of that colour index.
void copy_front_alphas(const TGLLibMaterial& Material, TQVZCADColor& Entry) {
  const TGLQVZFaceProperties& from = Material.GetFrontProperties();
  TGLQVZFaceProperties& to = Entry.GetFrontProperties();
  to.GetAmbient().SetAlpha(from.GetAmbient().GetAlpha());
  to.GetDiffuse().SetAlpha(from.GetDiffuse().GetAlpha());
  to.GetEmission().SetAlpha(from.GetEmission().GetAlpha());
  to.GetSpecular().SetAlpha(from.GetSpecular().GetAlpha());
}

}  // namespace

void TCAD_Entity::ApplyMaterial(TRenderContextInfo& rci) {
  if (rci.ignoreMaterials) return;
  TGLLibMaterial* material = GetLibMaterial();
  bool lit = true;
  const int32_t index = GetRenderColorIndex(lit);

  if (index == kOwnColor) {
    if (material != nullptr) {
      material->Apply(rci);
    } else if (FEntityGLColor != nullptr) {
      apply_color_entry(*FEntityGLColor, lit, rci);
    }
    // An entity without a colour entry leaves the current material in effect.
    return;
  }

  TQVZCADColors* colors = FParentEntityList->ColorLibrary();
  if (colors == nullptr) return;
  TQVZCADColor* entry = colors->BeginUse(index);
  try {
    if (material != nullptr && FParentEntityList->Fillmode() == 1) {
      if (!rci.ignoreBlendingRequests) apply_blending(material->GetBlendingMode(), rci);
      copy_front_alphas(*material, *entry);
      // The blended styles keep the material's textures under the table colour.
      if (list_blend_active() ||
          BlendsSelection(FParentEntityList->GetSelectionDrawSettings().FangStyle)) {
        material->Apply(rci);
      }
    }
    apply_color_entry(*entry, lit, rci);
  } catch (...) {
    colors->EndUse(entry);
    throw;
  }
  colors->EndUse(entry);
}

bool TCAD_Entity::UnApplyMaterial(TRenderContextInfo& rci) {
  if (rci.ignoreMaterials) return false;
  TGLLibMaterial* material = GetLibMaterial();
  bool lit = true;
  const int32_t index = GetRenderColorIndex(lit);
  if (material == nullptr) return false;
  if (index == kOwnColor) return material->UnApply(rci);
  const bool material_applied =
      FParentEntityList->Fillmode() == 1 &&
      (list_blend_active() ||
       BlendsSelection(FParentEntityList->GetSelectionDrawSettings().FangStyle));
  return material_applied && material->UnApply(rci);
}

}  // namespace cad
