#include "cad/render/frame_target.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <string>

#include "cad/render/offscreen_gl_target.h"
#include "cad/render/pixel_words.h"

namespace cad {

struct FrameTarget::Buffers {
  int32_t width = 0;
  int32_t height = 0;
  int32_t samples = 0;
  // Drawn into: colour, depth and stencil (viewports and shadow planes clip by the stencil).
  GLuint draw = 0;
  GLuint draw_colour = 0;
  GLuint draw_depth_stencil = 0;
  // The single-sampled copy a multisampled frame is resolved into; none without samples.
  GLuint resolved = 0;
  GLuint resolved_colour = 0;
};

namespace {

std::string size_text(int32_t Width, int32_t Height) {
  return std::to_string(Width) + " x " + std::to_string(Height);
}

GLuint attached_renderbuffer(GLenum Attachment, GLenum Format, int32_t Samples, int32_t Width,
                             int32_t Height) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, Format, Width, Height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, Attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

FrameTarget::FrameTarget() : FContext(MakePictureTarget(1, 1)) {
  End();
}

FrameTarget::~FrameTarget() {
  if (FBuffers != nullptr && FContext->MakeCurrent()) free_buffers();
  End();
}

void FrameTarget::Begin(int32_t Width, int32_t Height) {
  if (Width < 1 || Height < 1) {
    throw EOffscreenGL("a frame needs at least one pixel, not " + size_text(Width, Height));
  }
  if (!FContext->MakeCurrent()) {
    throw EOffscreenGL("the viewer's OpenGL context cannot be made current");
  }
  GLint most_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most_samples);
  const int32_t samples = std::clamp(FAskedSamples, 0, std::max(most_samples, 0));
  if (FBuffers == nullptr || FBuffers->width != Width || FBuffers->height != Height ||
      FBuffers->samples != samples) {
    free_buffers();
    make_buffers(Width, Height, samples);
  }
  FSamples = samples;
  glBindFramebuffer(GL_FRAMEBUFFER, FBuffers->draw);
  glViewport(0, 0, Width, Height);
}

void FrameTarget::make_buffers(int32_t Width, int32_t Height, int32_t Samples) {
  GLint viewport_limit[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport_limit);
  GLint renderbuffer_limit = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer_limit);
  const int32_t limit_w = std::min(viewport_limit[0], renderbuffer_limit);
  const int32_t limit_h = std::min(viewport_limit[1], renderbuffer_limit);
  if (Width > limit_w || Height > limit_h) {
    throw EOffscreenGL("a frame of " + size_text(Width, Height) +
                       " pixels is larger than the OpenGL context can draw (" +
                       size_text(limit_w, limit_h) + ")");
  }
  FBuffers = std::make_unique<Buffers>();
  Buffers& b = *FBuffers;
  b.width = Width;
  b.height = Height;
  b.samples = Samples;
  // Alpha stays 1 without a channel of its own, as the picture's words want it.
  glGenFramebuffers(1, &b.draw);
  glBindFramebuffer(GL_FRAMEBUFFER, b.draw);
  b.draw_colour = attached_renderbuffer(GL_COLOR_ATTACHMENT0, GL_RGB8, Samples, Width, Height);
  b.draw_depth_stencil = attached_renderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8,
                                               Samples, Width, Height);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (Samples > 0) {
    glGenFramebuffers(1, &b.resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, b.resolved);
    // With an alpha channel of its own, so the frame is read as the driver keeps it; the
    // resolve fills it from the drawn frame's implicit 1.
    b.resolved_colour = attached_renderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, Width, Height);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  if (!complete) {
    free_buffers();
    throw EOffscreenGL("no framebuffer of " + size_text(Width, Height) + " pixels with " +
                       std::to_string(Samples) + " samples");
  }
}

void FrameTarget::free_buffers() noexcept {
  if (FBuffers == nullptr) return;
  Buffers& b = *FBuffers;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const GLuint framebuffers[] = {b.draw, b.resolved};
  const GLuint renderbuffers[] = {b.draw_colour, b.draw_depth_stencil, b.resolved_colour};
  glDeleteFramebuffers(2, framebuffers);
  glDeleteRenderbuffers(3, renderbuffers);
  FBuffers.reset();
}

void FrameTarget::Read(uint8_t* Pixels, int32_t BytesPerLine) {
  if (FBuffers == nullptr) return;
  const Buffers& b = *FBuffers;
  if (b.samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, b.draw);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, b.resolved);
    glBlitFramebuffer(0, 0, b.width, b.height, 0, 0, b.width, b.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, b.resolved);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, b.draw);
  }
  // Red, green, blue and alpha bytes, as the resolved frame keeps them: the driver copies its
  // rows, where blue first made it convert every pixel on this thread.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, BytesPerLine / 4);
  glReadPixels(0, 0, b.width, b.height, GL_RGBA, GL_UNSIGNED_BYTE, Pixels);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, b.draw);
  // OpenGL reads the bottom row first: the rows change places as their pixels become words.
  const auto row = [&](int32_t y) { return Pixels + static_cast<ptrdiff_t>(y) * BytesPerLine; };
  int32_t top = 0;
  for (int32_t bottom = b.height - 1; top < bottom; ++top, --bottom) {
    SwapRowsAsWords(row(top), row(bottom), b.width);
  }
  if (top == b.height - 1 - top) RgbaToWords(row(top), b.width);
}

void FrameTarget::End() {
  SetCurrentGLContext(nullptr);
}

}  // namespace cad
