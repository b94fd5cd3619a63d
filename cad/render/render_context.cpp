// The render context's state cache and the display-list handle.

#include "cad/render/render_context.h"

namespace cad {

namespace {

GLenum gl_cap(TGLState s) {
  switch (s) {
    case stDepthTest:
      return GL_DEPTH_TEST;
    case stBlend:
      return GL_BLEND;
    case stAlphaTest:
      return GL_ALPHA_TEST;
    case stLighting:
      return GL_LIGHTING;
    case stCullFace:
      return GL_CULL_FACE;
  }
  // Reached only by a value outside the enumeration.
  return GL_DEPTH_TEST;
}

}  // namespace

void TGLStateCache::Enable(TGLState aState) {
  const auto i = static_cast<size_t>(aState);
  // FKnown marks states this cache has already set. Until then the real GL state is unknown, so
  // the first Enable or Disable is always issued, whatever FEnabled holds.
  if (FKnown[i] && FEnabled[i]) return;
  FKnown[i] = true;
  FEnabled[i] = true;
  glEnable(gl_cap(aState));
}

void TGLStateCache::Disable(TGLState aState) {
  const auto i = static_cast<size_t>(aState);
  if (FKnown[i] && !FEnabled[i]) return;
  FKnown[i] = true;
  FEnabled[i] = false;
  glDisable(gl_cap(aState));
}

void TGLStateCache::SetGLMaterialColors(TCullFaceMode aFace, const TVector4f& Emission,
                                        const TVector4f& Ambient, const TVector4f& Diffuse,
                                        const TVector4f& Specular, uint8_t Shininess) {
  const auto i = static_cast<size_t>(aFace);
  const TGLFaceMaterial m{Emission, Ambient, Diffuse, Specular, Shininess};
  TGLFaceMaterial& cached = FMaterial[i];
  const GLenum face = aFace == cmFront ? GL_FRONT : GL_BACK;
  // The cached defaults say nothing about what GL holds, so the first call for a face sends all
  // five values. After that, a call that changes only the diffuse colour issues one glMaterialfv.
  // The comparisons must come before the cache is overwritten below.
  const bool known = FMaterialKnown[i];
  if (!known || cached.Emission != m.Emission) glMaterialfv(face, GL_EMISSION, m.Emission.data());
  if (!known || cached.Ambient != m.Ambient) glMaterialfv(face, GL_AMBIENT, m.Ambient.data());
  if (!known || cached.Diffuse != m.Diffuse) glMaterialfv(face, GL_DIFFUSE, m.Diffuse.data());
  if (!known || cached.Specular != m.Specular) glMaterialfv(face, GL_SPECULAR, m.Specular.data());
  if (!known || cached.Shininess != m.Shininess) glMateriali(face, GL_SHININESS, m.Shininess);
  cached = m;
  FMaterialKnown[i] = true;
}

GLuint TGLListHandle::AllocateHandle() {
  // When glGenLists returns 0 the handle still counts as unallocated, so the next call asks again.
  if (FHandle == 0) FHandle = glGenLists(1);
  return FHandle;
}

void TGLListHandle::DestroyHandle() {
  if (FHandle != 0) glDeleteLists(FHandle, 1);
  // Resetting the name makes a second call, or the destructor after an explicit call, do nothing.
  FHandle = 0;
}

}  // namespace cad
