// How a lens flare draws: in window pixels about its point, glow, streaks, rays and ring, then
// the secondary discs, additively blended; and the rays texture drawn before a frame.

// Occlusion queries are OpenGL 1.5: their prototypes come with the extension header.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cad/entities/entity_document.h"
#include "cad/entities/scene/flare_random.h"
#include "cad/entities/scene/lens_flare.h"
#include "cad/render/gl_context_key.h"
#include "cad/render/gl_scopes.h"
#include "cad/render/render_buffer.h"
#include "platform/exception.h"

namespace cad {

namespace {

// What the blending set-up of the flare changes, given back when it ends.
constexpr GLbitfield kBlendingAttributes = GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT |
                                           GL_DEPTH_BUFFER_BIT | GL_LINE_BIT | GL_CURRENT_BIT |
                                           GL_TEXTURE_BIT | GL_LIGHTING_BIT;

// Additive blending over everything, depth left alone.
void begin_blending() {
  // Changes global GL state without saving it, so callers first open an attribute scope with
  // kBlendingAttributes, which covers the switches made here.
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_FOG);
  glDisable(GL_COLOR_MATERIAL);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The source colour, scaled by its alpha, is added to the pixel. An outer gradient colour with
  // alpha 0 therefore adds nothing at the rim, and the element fades out without an edge.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

void color(const TGLQVZColor& c) {
  glColor4fv(c.AsAddress());
}

// The projection of window pixels about the viewport centre.
TGLMatrixf pixel_projection(int32_t cx, int32_t cy) {
  TGLMatrixf m{};
  // Scales half the viewport to 1: with cx = 800, x = 400 lands on the right border. The caller
  // must rule out a zero size. Depth passes through unscaled, so z = 1 is the far plane, which
  // query_occlusion relies on.
  m[0][0] = 2.0f / static_cast<float>(cx);
  m[1][1] = 2.0f / static_cast<float>(cy);
  m[2][2] = 1;
  m[3][3] = 1;
  return m;
}

// OpenGL 1.5 or later in the current context.
bool occlusion_queries_available() {
  // Without a current context the version string is null, and text that does not begin with two
  // numbers fails the scan; both count as unavailable. "1.4" is refused, "1.5" and "2.0" are
  // accepted.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
  return major > 1 || (major == 1 && minor >= 5);
}

}  // namespace

void TLensFlare_::draw_disc(float cx, float cy, float radius, float squeeze,
                            const TGLFlareGradient& g) const {
  // The first vertex is the centre and the others form the rim, so GL blends from one colour to
  // the other along the radius. The repeated last angle in the tables closes the fan.
  glBegin(GL_TRIANGLE_FAN);
  color(g.GetFromColor());
  glVertex2f(cx, cy);
  color(g.GetToColor());
  for (size_t i = 0; i < FSinRes.size(); ++i) {
    glVertex2f(cx + radius * FCosRes[i], cy + squeeze * radius * FSinRes[i]);
  }
  glEnd();
}

// Takes one random number per ray. Changing the number of rays, or the order of calls, therefore
// shifts the numbers that the secondary discs draw later in the same frame.
void TLensFlare_::DrawRayLines(float Size) const {
  glLineWidth(1);
  glBegin(GL_LINES);
  for (size_t i = 0; i < FSin20Res.size(); ++i) {
    // Even rays reach at most Size, odd ones at most 1.5 x Size, which gives the burst an uneven
    // rim.
    const float r = static_cast<float>(Random()) * Size * (i % 2 == 0 ? 1.0f : 1.5f);
    color(FRaysGradient->GetFromColor());
    glVertex2f(0, 0);
    color(FRaysGradient->GetToColor());
    glVertex2f(r * FCos20Res[i], r * FSin20Res[i] * FSqueeze);
  }
  glEnd();
}

void TLensFlare_::DrawStreakLines() const {
  glEnable(GL_LINE_SMOOTH);
  glLineWidth(FStreakWidth);
  glBegin(GL_LINES);
  for (int32_t k = 0; k < FNumStreaks; ++k) {
    // Spreads the streaks evenly over the full circle: 4 streaks at angle 0 point to 0, 90, 180
    // and 270 degrees. With no streaks the loop body is skipped, so the division never sees zero.
    const double a = FStreakAngle * M_PI / 180 + k * 2 * M_PI / FNumStreaks;
    color(FStreaksGradient->GetFromColor());
    glVertex3f(0, 0, 0);
    color(FStreaksGradient->GetToColor());
    glVertex2f(static_cast<float>(1.5 * FCurrSize * std::cos(a)),
               static_cast<float>(FSqueeze * 1.5 * FCurrSize * std::sin(a)));
  }
  glEnd();
  glDisable(GL_LINE_SMOOTH);
}

void TLensFlare_::DrawRingBand() const {
  // The band is a fifteenth of the size to either side of the ring, and the table values below are
  // scaled by 0.6. A size of 60 with no squeeze gives radii of 33.6, 36 and 38.4.
  const float w = FCurrSize / 15;
  const float inner = FCurrSize - w;
  const float outer = FCurrSize + w;
  const TGLQVZColor& glow = FGlowGradient->GetToColor();
  const TGLQVZColor& ring = FRingGradient->GetFromColor();
  // Starts at the point for angle 0, which is also the first table entry, so the first pass draws
  // quads of no width. Each later pass joins the previous angle to the present one.
  float c0 = 0.6f, s0 = 0;
  glBegin(GL_QUADS);
  for (size_t i = 0; i < FSinRes.size(); ++i) {
    const float c = c0, s = s0;
    c0 = 0.6f * FCosRes[i];
    s0 = 0.6f * FSinRes[i] * FSqueeze;
    color(glow);
    glVertex2f(inner * c, inner * s);
    color(ring);
    glVertex2f(FCurrSize * c, FSqueeze * FCurrSize * s);
    glVertex2f(FCurrSize * c0, FCurrSize * s0);
    color(glow);
    glVertex2f(inner * c0, inner * s0);

    // Second quad of the segment, from the ring line outwards; the colours run back to the glow's
    // outer colour, so the ring is strongest in its middle.
    color(ring);
    glVertex2f(FCurrSize * c, FCurrSize * s);
    glVertex2f(FCurrSize * c0, FCurrSize * s0);
    color(glow);
    glVertex2f(outer * c0, outer * s0);
    glVertex2f(outer * c, outer * s);
  }
  glEnd();
}

void TLensFlare_::DrawSecondaryDiscs(float sx, float sy) const {
  for (int32_t i = 1; i <= FNumSecs; ++i) {
    // t lies in [-1, 1). For a flare at sx = 200, t = -0.5 puts the disc at -100, across the
    // centre, while t = 0.5 is shortened to 0.4 and puts it at 80. Position is drawn before
    // radius, and swapping the two calls would change the picture of every seed.
    const auto t = static_cast<float>(2 * Random() - 1);
    // On the line through the screen centre and the flare, on either side.
    const float f = t < 0 ? t : 0.8f * t;
    // With 8 discs, the third and the sixth take the glow's colours.
    const TGLFlareGradient& g = i % 3 == 0 ? *FGlowGradient : *FSecondariesGradient;
    // Between 0.1 and 1.1 times a quarter of the current size: 1.25 to 13.75 pixels for size 50.
    // The added 0.1 keeps a disc from vanishing while the flare has a size.
    const auto radius = static_cast<float>((Random() + 0.1) * FCurrSize * 0.25);
    draw_disc(sx * f, sy * f, radius, 1, g);
  }
}

void TLensFlare_::sample_occlusion(const TRenderContextInfo& rci, int32_t X, int32_t Y) {
  const double d = rci.buffer->PixelToDistance(X, rci.viewPortSize.cy - Y);
  const TPoint3D& p = GetP1();
  const double dx = p.x - rci.cameraPosition[0];
  const double dy = p.y - rci.cameraPosition[1];
  const double dz = p.z - rci.cameraPosition[2];
  // The flare counts as visible while its point lies less than one unit behind the surface drawn
  // at that pixel, so a surface at the point itself does not hide it. Point at 100.5, surface at
  // 100: visible; point at 102: hidden.
  FFlareIsNotOccluded = std::sqrt(dx * dx + dy * dy + dz * dz) - d < 1;
}

void TLensFlare_::release_query() {
  // Query names, like the rays texture, belong to one context; elsewhere the name is only
  // forgotten.
  if (FOcclusionQuery != 0 && FQueryContext == CurrentGLContext()) {
    glDeleteQueries(1, &FOcclusionQuery);
  }
  FOcclusionQuery = 0;
  FQueryContext = nullptr;
}

void TLensFlare_::query_occlusion(float sx, float sy) {
  // Holds for the frame in which the query is created, when there is no earlier answer to read.
  FFlareIsNotOccluded = true;
  // The test quad must be counted without leaving a trace in the picture or in the depth buffer.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  if (FOcclusionQuery == 0 || FQueryContext != CurrentGLContext()) {
    // A query of another context cannot be asked here: this context gets its own.
    glGenQueries(1, &FOcclusionQuery);
    FQueryContext = CurrentGLContext();
  } else {
    GLuint samples = 0;
    // Has to come before glBeginQuery, which discards the old result of the same query. Reading
    // waits until the result is ready; after a whole frame it usually is.
    glGetQueryObjectuiv(FOcclusionQuery, GL_QUERY_RESULT, &samples);
    FFlareIsNotOccluded = samples != 0;
  }
  glBeginQuery(GL_SAMPLES_PASSED, FOcclusionQuery);
  // On the far plane: it passes only where nothing was drawn.
  glDepthFunc(GL_LEQUAL);
  // A small diamond reaching two pixels from the centre. Its depth of 1 equals that of a buffer
  // cleared to 1, so GL_LESS would reject it even over empty background.
  glBegin(GL_QUADS);
  glVertex3f(sx + 2, sy, 1);
  glVertex3f(sx, sy + 2, 1);
  glVertex3f(sx - 2, sy, 1);
  glVertex3f(sx, sy - 2, 1);
  glEnd();
  glDepthFunc(GL_LESS);
  glEndQuery(GL_SAMPLES_PASSED);
  // Colour writing must be back on before the flare itself is drawn; begin_blending later turns
  // depth writing off again.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
}

void TLensFlare_::BuildList(TRenderContextInfo& rci, const TParentDrawStates&) {
  if (rci.drawState == dsPicking) return;
  const EntityListDocument* document = document_of(*this);
  const int32_t cx = rci.viewPortSize.cx;
  const int32_t cy = rci.viewPortSize.cy;
  const coord_convert to_screen = document != nullptr ? document->ViewMapping() : coord_convert{};
  // Without a buffer, a view mapping or a real viewport there is nothing to draw into. The size
  // check also protects the divisions in pixel_projection.
  if (rci.buffer == nullptr || !to_screen || cx <= 0 || cy <= 0) return;

  const TPoint3D& p = GetP1();
  const TVector4f& cam = rci.cameraPosition;
  const TVector4f& dir = rci.cameraDirection;
  // Dot product of the viewing direction with the vector from camera to point. Zero, a point level
  // with the camera, counts as not in front.
  const bool in_front = dir[0] * (static_cast<float>(p.x) - cam[0]) +
                            dir[1] * (static_cast<float>(p.y) - cam[1]) +
                            dir[2] * (static_cast<float>(p.z) - cam[2]) >
                        0;
  platform::TPoint pixel{0, 0};
  bool on_screen = false;
  // A point behind the camera could still be mapped to a pixel inside the window, so it is never
  // converted.
  if (in_front) {
    pixel = to_screen(p, nullptr);
    on_screen = pixel.X >= 0 && pixel.X < cx && pixel.Y >= 0 && pixel.Y < cy;
  }
  const bool visible = on_screen && FFlareIsNotOccluded;
  if (FDynamic) {
    const float step = FDeltaTime * 10 * static_cast<float>(FSize);
    FCurrSize = visible ? std::min(FCurrSize + step, static_cast<float>(FSize))
                        : std::max(FCurrSize - step, 0.0f);
  } else {
    FCurrSize = visible ? static_cast<float>(FSize) : 0;
  }
  // Behind the camera the point has no pixel: nothing to sample, nothing to draw.
  if (!in_front) return;

  // One unit is one pixel, the origin the viewport's centre. The window rows count from the
  // top, GL's from the bottom.
  const float sx = static_cast<float>(pixel.X) - static_cast<float>(cx) / 2;
  // In an 800 x 600 viewport, pixel (500, 100) becomes sx = 100, sy = 200.
  const float sy = static_cast<float>(cy) / 2 - static_cast<float>(pixel.Y);
  // Scope objects end in reverse order: pop_projection switches back to the model-view matrix
  // before model_view is destroyed. Keep this declaration ahead of the other.
  PushedMatrix model_view;
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  OnScopeExit pop_projection([] {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  });
  const TGLMatrixf projection = pixel_projection(cx, cy);
  glLoadMatrixf(&projection[0][0]);
  // Must run before begin_blending, which disables the depth test; without that test the occlusion
  // query would count every sample of its quad as passed.
  if (FAutoZTest) {
    if (FDynamic && occlusion_queries_available()) {
      query_occlusion(sx, sy);
    } else {
      sample_occlusion(rci, pixel.X, pixel.Y);
    }
  }

  const uint32_t seed = GetRandSeed();
  // A negative seed wraps modulo 2^32, so -1 becomes 4294967295. The scope object below puts the
  // old state back on every way out, and other users of the generator notice nothing.
  SetRandSeed(static_cast<uint32_t>(FSeed));
  OnScopeExit restore_seed([seed] { SetRandSeed(seed); });
  PushedCachedAttributes attributes(kBlendingAttributes, rci.GLStates);
  begin_blending();
  if (FElements.Contains(feGlow) || FElements.Contains(feRing) || FElements.Contains(feStreaks) ||
      FElements.Contains(feRays)) {
    // The matrix mode is still projection, so this shifts the projection itself and puts the
    // origin on the flare.
    glTranslatef(sx, sy, 0);
    if (FElements.Contains(feGlow)) draw_disc(0, 0, FCurrSize, FSqueeze, *FGlowGradient);
    if (FElements.Contains(feStreaks)) DrawStreakLines();
    if (FElements.Contains(feRays)) {
      // A texture made in another context cannot be used here, so the rays are then drawn as
      // lines.
      if (FTexRays != 0 && FTexContext == CurrentGLContext()) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, FTexRays);
        // Takes colour and alpha from the texture alone; otherwise the colour left by the previous
        // element would tint the rays.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(-FCurrSize, -FCurrSize);
        glTexCoord2f(1, 0);
        glVertex2f(FCurrSize, -FCurrSize);
        glTexCoord2f(1, 1);
        glVertex2f(FCurrSize, FCurrSize);
        glTexCoord2f(0, 1);
        glVertex2f(-FCurrSize, FCurrSize);
        glEnd();
        glDisable(GL_TEXTURE_2D);
      } else {
        DrawRayLines(FCurrSize);
      }
    }
    if (FElements.Contains(feRing)) DrawRingBand();
    // Undoes the shift, because the secondary discs are placed relative to the viewport centre.
    glLoadMatrixf(&projection[0][0]);
  }
  if (FElements.Contains(feSecondaries)) DrawSecondaryDiscs(sx, sy);
}

void TLensFlare_::PreRenderEvent(TRenderContextInfo& rci) {
  if (rci.buffer != nullptr) PreRender(*rci.buffer);
}

void TLensFlare_::PreRender(RenderBuffer& activeBuffer) {
  if (FTexRays != 0 && FTexContext == CurrentGLContext()) return;
  release_texture();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit is one pixel here too, but the origin is the lower left corner, matching the
  // coordinates glCopyTexImage2D reads.
  glOrtho(0, activeBuffer.Width(), 0, activeBuffer.Height(), -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  {
    // Relies on model-view being the current mode when it runs, so that each pop meets the matrix
    // pushed for it.
    OnScopeExit pop([] {
      glPopMatrix();
      glMatrixMode(GL_PROJECTION);
      glPopMatrix();
      glMatrixMode(GL_MODELVIEW);
    });
    // The attribute scope needs a state cache and this method receives none, so a temporary one
    // serves.
    TGLStateCache unused;
    PushedCachedAttributes attributes(kBlendingAttributes, unused);
    begin_blending();
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    const int32_t t = RaysTextureSize(FSize, max_size);
    const auto side = static_cast<float>(t + 4);
    // The corner must be overwritten with zeros, alpha included. With additive blending on, a quad
    // of alpha 0 would change nothing and the old picture would end up in the texture.
    glDisable(GL_BLEND);
    glColor4f(0, 0, 0, 0);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(side, 0);
    glVertex2f(side, side);
    glVertex2f(0, side);
    glEnd();
    glEnable(GL_BLEND);
    // Centres the rays in the copied square, which starts at (2, 2): for t = 128 the centre is 66
    // and the square runs from 2 to 130, inside the cleared 132.
    glTranslatef(static_cast<float>(t) / 2 + 2, static_cast<float>(t) / 2 + 2, 0);
    DrawRayLines(static_cast<float>(t) / 2);
    glGenTextures(1, &FTexRays);
    FTexContext = CurrentGLContext();
    glBindTexture(GL_TEXTURE_2D, FTexRays);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Rays longer than half the side are cut off at the border of this square.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, t, t, 0);
  }
  // Checked after the block above has ended, so matrices and attributes are already restored when
  // the exception leaves. An error raised by earlier GL calls and not yet fetched is reported here
  // as well.
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    throw platform::Exception("OpenGL error " + std::to_string(error) +
                              " while drawing the rays of a lens flare");
  }
}

}  // namespace cad
