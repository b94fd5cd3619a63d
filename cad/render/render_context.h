#pragma once
// The render context handed down every render call: what is being drawn for (screen or
// picking), whether materials and blending requests are ignored, and a cache of OpenGL enable
// states and material colours that issues a GL call only when a value changes. Also the
// display-list handle that a scene object compiles its drawing into.
//
// Without a current OpenGL context the GL calls do nothing; the cache still records the state.
//
// The view fills in where the camera stands and looks (in drawing coordinates, as the
// entities' own points are), the viewport size and the buffer being drawn into; a context made
// elsewhere leaves them at their defaults (no buffer).

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "cad/render/gl_matrix.h"

namespace cad {

enum TDrawState : uint8_t { dsRendering, dsPicking, dsPrinting };
enum TGLState : uint8_t { stDepthTest, stBlend, stAlphaTest, stLighting, stCullFace };
enum TCullFaceMode : uint8_t { cmFront, cmBack };

struct TGLFaceMaterial {
  TVector4f Emission{0, 0, 0, 1};
  TVector4f Ambient{0.2f, 0.2f, 0.2f, 1};
  TVector4f Diffuse{0.8f, 0.8f, 0.8f, 1};
  TVector4f Specular{0, 0, 0, 1};
  uint8_t Shininess = 0;
};

class TGLStateCache {
 public:
  void Enable(TGLState aState);
  void Disable(TGLState aState);
  [[nodiscard]] bool IsEnabled(TGLState aState) const {
    return FEnabled[static_cast<size_t>(aState)];
  }
  // The material colours of one face (the platform's material-colour call).
  void SetGLMaterialColors(TCullFaceMode aFace, const TVector4f& Emission, const TVector4f& Ambient,
                           const TVector4f& Diffuse, const TVector4f& Specular, uint8_t Shininess);
  [[nodiscard]] const TGLFaceMaterial& FaceMaterial(TCullFaceMode aFace) const {
    return FMaterial[static_cast<size_t>(aFace)];
  }

 private:
  static constexpr size_t kStates = 5;
  std::array<bool, kStates> FKnown{};
  std::array<bool, kStates> FEnabled{};
  std::array<bool, 2> FMaterialKnown{};
  std::array<TGLFaceMaterial, 2> FMaterial{};
};

class RenderBuffer;

struct TViewPortSize {
  int32_t cx = 0;
  int32_t cy = 0;
};

struct TRenderContextInfo {
  TDrawState drawState = dsRendering;
  bool ignoreMaterials = false;
  bool ignoreBlendingRequests = false;
  TGLStateCache GLStates;
  TVector4f cameraPosition{0, 0, 0, 1};
  TVector4f cameraDirection{0, 0, -1, 0};
  TViewPortSize viewPortSize;
  RenderBuffer* buffer = nullptr;  // not owned
  // Set while an object draws others on its own behalf (a shadow plane its casters).
  bool proxySubObject = false;
};

// One OpenGL display-list name, 0 while none is allocated. Not copyable.
class TGLListHandle {
 public:
  TGLListHandle() = default;
  TGLListHandle(const TGLListHandle&) = delete;
  TGLListHandle& operator=(const TGLListHandle&) = delete;
  ~TGLListHandle() { DestroyHandle(); }

  [[nodiscard]] GLuint Handle() const { return FHandle; }
  // Asks OpenGL for a list name when none is held; the name stays 0 when OpenGL gives none.
  GLuint AllocateHandle();
  void DestroyHandle();

 private:
  GLuint FHandle = 0;
};

}  // namespace cad
