// How a hatch draws itself: its boundary entities, then the solid fill by GLU tessellation (both
// faces, at 0 and at the thickness) or the generated pattern pieces.

#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>
#include <string>

#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/hatch.h"
#include "cad/geometry/konturlist.h"
#include "cad/geometry/vector_pool.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

// What the tessellator's callbacks share for one fill. The callbacks are C frames: an error
// is only noted there and raised once the tessellator has returned.
struct TessState {
  // Borrowed from TessellateContours, which owns the pool.
  TVectorPool* pool;
  bool textured;
  GLenum error = 0;
};

void GLAPIENTRY tess_begin(GLenum type) {
  glBegin(type);
}

void GLAPIENTRY tess_end() {
  glEnd();
}

// The vertex pointer is the three-float pool entry given to gluTessVertex or made by tess_combine.
// The plane's x and y serve directly as texture coordinates, so one drawing unit spans one texture
// repeat.
void GLAPIENTRY tess_vertex(void* vertex, void* state) {
  const auto* v = static_cast<const GLfloat*>(vertex);
  if (static_cast<TessState*>(state)->textured) glTexCoord2f(v[0], v[1]);
  glVertex3fv(v);
}

void GLAPIENTRY tess_error(GLenum error, void* state) {
  auto* s = static_cast<TessState*>(state);
  // Only the first code is kept; 0 means no error so far.
  if (s->error == 0) s->error = error;
}

// GLU calls this where edges cross or points merge and it needs a vertex that the contours did not
// supply. The new entry comes from the pool because GLU hands the pointer to tess_vertex later,
// after this call has returned.
void GLAPIENTRY tess_combine(const GLdouble coords[3], void* /*data*/[4],
                             const GLfloat /*weights*/[4], void** out, void* state) {
  auto* v = static_cast<GLfloat*>(static_cast<TessState*>(state)->pool->GetNewVector());
  v[0] = static_cast<GLfloat>(coords[0]);
  v[1] = static_cast<GLfloat>(coords[1]);
  v[2] = static_cast<GLfloat>(coords[2]);
  *out = v;
}

struct TessDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

constexpr int32_t kPoolEntrySize = 3 * sizeof(GLfloat);

}  // namespace

// Everything is drawn under the hatch's own OCS matrix, if it has one. The boundary comes first; a
// solid fill then returns early, so pattern pieces are drawn only for hatches without one.
void THatch_::BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  PushedMatrix pushed;
  if (pMatrix ocs_wcs = GetOCS_WCS()) {
    const TGLMatrixf m = MatrixToGLMatrix(*ocs_wcs);
    glMultMatrixf(&m[0][0]);
  }
  for (const auto& path : FPathlistarray) {
    for (int32_t i = 0; i < path->Count(); ++i) path->GetItem(i)->BuildList(rci, ParentDrawStates);
  }
  if (FSolidFill) {
    const std::vector<const TPointList*> contours = fill_contours();
    TessellateContours(contours);
    if (FThickness != 0) {
      // This inner scope confines the shift to the upper face.
      PushedMatrix top;
      glTranslated(0, 0, FThickness);
      TessellateContours(contours);
    }
    return;
  }
  for (int32_t i = 0; i < FHatchentities->Count(); ++i) {
    TCAD_Entity* piece = FHatchentities->GetItem(i);
    if (const auto* line = dynamic_cast<const TLine_*>(piece)) {
      glBegin(GL_LINE_STRIP);
      // Passing the address of x makes GL read three doubles in a row, so the point's x, y and z
      // must stay adjacent and in that order.
      glVertex3dv(&line->GetP1().x);
      glVertex3dv(&line->GetP2().x);
      glEnd();
    } else if (const auto* point = dynamic_cast<const TPoint_*>(piece)) {
      glPointSize(1);
      glBegin(GL_POINTS);
      glVertex3d(point->GetP1().x, point->GetP1().y, 0);
      glEnd();
    }
  }
}

// Picks the outlines to fill by FFlag75: 0 takes all, 1 the external and outermost paths, 2 the
// external ones, and anything above 2 none. The result points into FPointListarray and must not
// outlive a change to it.
std::vector<const TPointList*> THatch_::fill_contours() const {
  std::vector<const TPointList*> contours;
  if (FFlag75 > 2) return contours;
  const int32_t wanted = FFlag75 == 1   ? kHatchPathExternal | kHatchPathOutermost
                         : FFlag75 == 2 ? kHatchPathExternal
                                        : 0;
  static const TPointList kNone;
  for (size_t j = 0; j < FPathlistarray.size() && j < FPointListarray.size(); ++j) {
    const bool takes_part = wanted == 0 || (FPathlistarray[j]->GetListFlag() & wanted) != 0;
    // A path left out still takes its place as an empty contour, so positions match the path list.
    // kNone is static so that its address stays valid after the return.
    contours.push_back(takes_part ? &FPointListarray[j] : &kNone);
  }
  return contours;
}

// Copies the contours, then has GLU split them into primitives that the callbacks send straight to
// GL. No winding rule is set, so GLU's default odd rule applies: a square inside another is left
// as a hole, and a third inside that is filled again.
void THatch_::TessellateContours(const std::vector<const TPointList*>& Contours) {
  TKonturlistcollection collection;
  for (const TPointList* contour : Contours) collection.NewItem().AddList(*contour);
  const int32_t count = collection.CountElements();
  if (count == 0) return;
  // Every vertex handed to GLU and every one it combines lives in the pool until the end.
  TVectorPool pool(count, kPoolEntrySize);
  // Declared after the pool, so the tessellator is destroyed before the vertices it refers to,
  // also when the throw below leaves the method.
  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) return;
  using Callback = void(GLAPIENTRY*)();
  gluTessCallback(tess.get(), GLU_TESS_BEGIN, reinterpret_cast<Callback>(&tess_begin));
  gluTessCallback(tess.get(), GLU_TESS_END, reinterpret_cast<Callback>(&tess_end));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&tess_vertex));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&tess_error));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&tess_combine));
  TessState state{&pool, !FPrivateBrush.empty()};
  // GLU winds its output counter-clockwise about the given normal. Running the same contours with
  // +1 and -1 therefore yields one face for each side, each with a matching lighting normal.
  for (const double z : {1.0, -1.0}) {
    glNormal3d(0, 0, z);
    gluTessNormal(tess.get(), 0, 0, z);
    gluTessBeginPolygon(tess.get(), &state);
    for (int32_t c = 0; c < collection.Count(); ++c) {
      gluTessBeginContour(tess.get());
      for (const TPoint3D& p : collection[c]) {
        auto* v = static_cast<GLfloat*>(pool.GetNewVector());
        v[0] = static_cast<GLfloat>(p.x);
        v[1] = static_cast<GLfloat>(p.y);
        v[2] = static_cast<GLfloat>(p.z);
        GLdouble coords[3] = {p.x, p.y, p.z};
        // GLU computes with the double coordinates; v is only passed through to tess_vertex. Each
        // vertex needs its own pool entry, since a reused buffer would make earlier vertices show
        // later values.
        gluTessVertex(tess.get(), coords, v);
      }
      gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    // Checked only after gluTessEndPolygon, when no GLU frame is left for the exception to cross.
    // An error in the first pass means the second is not drawn.
    if (state.error != 0) {
      const auto* text = reinterpret_cast<const char*>(gluErrorString(state.error));
      throw EHatchTessellationError(std::to_string(state.error) + ": " +
                                    (text != nullptr ? text : ""));
    }
  }
}

}  // namespace cad
