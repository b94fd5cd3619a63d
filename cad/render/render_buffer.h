#pragma once
// RenderBuffer: what an entity may ask of the buffer a frame is drawn into (the view's scene
// buffer): its size, the camera's matrices, a stack of view matrices for objects that draw the
// scene under a view of their own, the window point of a world point and the scene's depth
// under a pixel.

#include <cstdint>
#include <optional>

#include "cad/render/gl_matrix.h"

namespace cad {

class RenderBuffer {
 public:
  virtual ~RenderBuffer() = default;

  [[nodiscard]] virtual int32_t Width() const = 0;
  [[nodiscard]] virtual int32_t Height() const = 0;
  [[nodiscard]] virtual const TGLMatrixf& BaseProjectionMatrix() const = 0;
  // The view matrix in force: the camera's, or the one pushed last.
  [[nodiscard]] virtual const TGLMatrixf& ViewMatrix() const = 0;
  virtual void PushViewMatrix(const TGLMatrixf& NewMatrix) = 0;
  // Back to the matrix before the last push; nothing when none was pushed.
  virtual void PopViewMatrix() = 0;
  // The window point (x, y bottom-up, depth 0..1) of a world point; none when it has none.
  [[nodiscard]] virtual std::optional<TAffineDblVector> WorldToScreen(
      const TAffineVector& P) const = 0;
  // The distance from the camera to what the depth buffer holds at the GL pixel (X, Y);
  // the far plane's where nothing was drawn. Needs the frame's GL context to be current.
  [[nodiscard]] virtual double PixelToDistance(int32_t X, int32_t Y) const = 0;
};

}  // namespace cad
