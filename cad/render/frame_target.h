#pragma once
// FrameTarget: where a viewer draws its frames off screen, to show each as a picture in an
// ordinary window. Drawing straight into a window would make the window system compose the
// whole top-level window through OpenGL; a frame drawn here changes only the viewer's pixels.
//
// It keeps one context for its whole life (made the way the program makes its pictures, see
// picture_target.h), so the glyph lists made in it serve every frame, and a framebuffer object
// of the frame's size, made anew only when the size or the sample count changes. With samples
// the frame is drawn multisampled and resolved by a blit before it is read.

#include <cstdint>
#include <memory>

#include "cad/render/gl_context_key.h"
#include "cad/render/picture_target.h"

namespace cad {

class FrameTarget {
 public:
  // Raises EOffscreenGL when no context can be made.
  FrameTarget();
  // Frees the framebuffers in the context, then the context with its glyph lists.
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Samples per pixel of the next frames: 0 draws without multisampling; a count beyond what
  // the context offers draws with its most.
  void SetSamples(int32_t Samples) { FAskedSamples = Samples; }
  // The samples per pixel of the last frame begun.
  [[nodiscard]] int32_t Samples() const { return FSamples; }

  // Makes the context current and names it, with a framebuffer of Width x Height bound for
  // drawing. Raises EOffscreenGL when the context cannot be made current or makes no
  // framebuffer of that size.
  void Begin(int32_t Width, int32_t Height);
  // Reads the frame begun last (resolved first when multisampled) into Pixels: top row first,
  // BytesPerLine a row, a 32-bit word 0xffRRGGBB a pixel.
  void Read(uint8_t* Pixels, int32_t BytesPerLine);
  // The context is no longer named: nothing outside a frame takes it for its own.
  static void End();

  // The key of the context the frames are drawn in.
  [[nodiscard]] GLContextKey Context() const { return FContext->Context(); }
  // Makes the context current and names it, without binding a frame (for a look at its
  // objects between frames).
  bool MakeCurrent() { return FContext->MakeCurrent(); }

 private:
  struct Buffers;
  void make_buffers(int32_t Width, int32_t Height, int32_t Samples);
  void free_buffers() noexcept;

  std::unique_ptr<TPictureTarget> FContext;
  std::unique_ptr<Buffers> FBuffers;
  int32_t FAskedSamples = 0;
  int32_t FSamples = 0;
};

}  // namespace cad
