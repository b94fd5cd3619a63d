#pragma once
// TGLSceneBuffer: what a view's OpenGL viewer keeps of its last frame and the mappings built
// on it. A frame loads the camera's projection and viewing matrices (camera_projection.h);
// the buffer keeps both, so that world points map to window pixels and back between frames
// and without a context. Until the first frame both matrices are all zero.
//
// Window points of the mappings are in GL order (origin bottom left) unless a name says
// otherwise.

#include <cstdint>
#include <optional>
#include <vector>

#include "cad/navigation/gl_camera.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/render_buffer.h"
#include "cad/render/windows_color.h"

namespace cad {

// A colour of the window system: red in the low byte, then green, then blue.
inline constexpr TColor clWhite = 0xFFFFFF;

class TGLSceneBuffer : public RenderBuffer {
 public:
  // The viewport in pixels.
  void SetViewport(int32_t Width, int32_t Height);
  [[nodiscard]] int32_t Width() const override { return FWidth; }
  [[nodiscard]] int32_t Height() const override { return FHeight; }
  // At least 1 x 1.
  [[nodiscard]] bool HasValidViewport() const { return FWidth >= 1 && FHeight >= 1; }

  [[nodiscard]] TColor GetBackgroundColor() const { return FBackgroundColor; }
  void SetBackgroundColor(TColor v) { FBackgroundColor = v; }

  // While updates are open the viewer holds its redraws back.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate() {
    if (FUpdateCount > 0) --FUpdateCount;
  }
  [[nodiscard]] bool IsUpdating() const { return FUpdateCount > 0; }

  // Builds the matrices of Camera for the viewport and keeps them. With a current GL context
  // it also sets the viewport, clears to the background colour and loads both matrices
  // (leaving the model-view matrix current); without one only the kept matrices change.
  // Answers whether a GL context was current.
  bool SetupFrame(const TGLCamera& Camera);
  // Builds and keeps the matrices of Camera for the viewport without touching OpenGL, so
  // that the mappings follow a camera that moved since the last frame.
  void UpdateMatrices(const TGLCamera& Camera);
  // Some OpenGL context is current on this thread.
  [[nodiscard]] static bool HasCurrentContext();
  // A frame was set up inside a GL context.
  [[nodiscard]] bool HasRenderingContext() const { return FRenderedInContext; }

  [[nodiscard]] const TGLMatrixf& ProjectionMatrix() const { return FProjection; }
  [[nodiscard]] const TGLMatrixf& BaseProjectionMatrix() const override { return FProjection; }
  [[nodiscard]] const TGLMatrixf& ViewMatrix() const override { return FView; }
  // A frame's set-up drops whatever was left pushed.
  void PushViewMatrix(const TGLMatrixf& NewMatrix) override;
  void PopViewMatrix() override;
  [[nodiscard]] double PixelToDistance(int32_t X, int32_t Y) const override;
  // Both matrices all zero: nothing was set up yet.
  [[nodiscard]] bool NothingRendered() const;

  // The window point (x, y, depth 0..1) of a world point; none when the point lies in the
  // camera's eye plane or the result is not finite.
  [[nodiscard]] std::optional<TAffineDblVector> WorldToScreen(
      const TAffineVector& P) const override;
  // The world point on the near plane under a window pixel given top-down, as mouse events
  // give them.
  [[nodiscard]] TAffineVector ScreenToWorld(int32_t X, int32_t Y) const;
  // Where the ray through window point (X, Y) meets the plane; none when it runs parallel.
  [[nodiscard]] std::optional<TAffineVector> ScreenVectorIntersectWithPlane(
      double X, double Y, const TAffineVector& PlanePoint, const TAffineVector& PlaneNormal) const;

 private:
  [[nodiscard]] std::optional<TAffineDblVector> unproject(double X, double Y, double Depth) const;

  int32_t FWidth = 0;
  int32_t FHeight = 0;
  TColor FBackgroundColor = clWhite;
  int32_t FUpdateCount = 0;
  bool FRenderedInContext = false;
  TGLMatrixf FProjection{};
  TGLMatrixf FView{};
  std::vector<TGLMatrixf> FViewStack;
};

}  // namespace cad
