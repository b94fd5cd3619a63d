// FreeType outlines flattened and tessellated into one display list per glyph.

#include "cad/text/glyph_outliner.h"

#include <GL/glu.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include "platform/font_map.h"

namespace cad {

namespace {

// Turns characters of a font file into OpenGL display lists and answers their metrics.
// MakeGlyphList loads a glyph through GlyphMetrics, which leaves it in the FreeType face, so its
// outline must be read before another glyph is loaded. FreeType then walks the outline through the
// move, line and curve callbacks, which collect flattened contours in an OutlineBuilder. Those
// contours go to fill_face and side_walls while the display list is open, which needs a current
// OpenGL context; the metrics alone do not. OutlinerMetrics keeps outliners by face name, bold and
// italic, and rescales their metrics to a cell height of 50.
struct Point2 {
  double x = 0;
  double y = 0;
};
using Contour = std::vector<Point2>;

// Curves become chords that stray at most `deviation` from them; a cap keeps a tiny
// deviation from making huge lists.
constexpr int kMaxCurveSegments = 64;

// Collects the contours of one glyph during FT_Outline_Decompose. FreeType passes only the control
// and end points of a segment, so `last` remembers where the next one starts.
struct OutlineBuilder {
  double scale = 1;  // font units to em
  double deviation = kFineGlyphDeviation;
  std::vector<Contour> contours;
  Point2 last;

  Point2 at(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }
  int segments(double second_difference_bound) const {
    // The chord of a curve step h strays by at most |B''| h^2 / 8.
    const double n = std::ceil(std::sqrt(second_difference_bound / (8 * deviation)));
    // With a bound of 0.16 and a deviation of 0.002 the root of 0.16 / 0.016 is about 3.2, so 4
    // chords are used. The lower limit of 1 serves curves that are in fact straight, whose bound
    // is 0.
    return std::clamp(static_cast<int>(n), 1, kMaxCurveSegments);
  }
  void add(const Point2& p) {
    contours.back().push_back(p);
    last = p;
  }
};

// The user pointer is the builder that MakeGlyphList gave to FT_Outline_Decompose.
OutlineBuilder& builder(void* user) {
  return *static_cast<OutlineBuilder*>(user);
}

// FreeType starts each contour with this call, so contours.back() exists by the time the other
// callbacks add points. Returning 0 lets the decomposition go on; any other value would stop it.
int move_to(const FT_Vector* to, void* user) {
  OutlineBuilder& b = builder(user);
  b.contours.emplace_back();
  b.add(b.at(to));
  return 0;
}

int line_to(const FT_Vector* to, void* user) {
  OutlineBuilder& b = builder(user);
  b.add(b.at(to));
  return 0;
}

// The second derivative of a quadratic curve is constant, twice (p0 - 2 p1 + p2). For (0,0),
// (0.5,0.5), (1,0) the bound is 2, which at a deviation of 0.002 gives 12 chords.
int conic_to(const FT_Vector* control, const FT_Vector* to, void* user) {
  OutlineBuilder& b = builder(user);
  // The start point is copied, because add() overwrites `last` with each new point.
  const Point2 p0 = b.last, p1 = b.at(control), p2 = b.at(to);
  const double ax = p0.x - 2 * p1.x + p2.x, ay = p0.y - 2 * p1.y + p2.y;
  const int n = b.segments(2 * std::hypot(ax, ay));
  // Starts at 1, since the start point is already in the contour; the last step has t = 1 and
  // lands on the end point.
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, s = 1 - t;
    b.add({s * s * p0.x + 2 * s * t * p1.x + t * t * p2.x,
           s * s * p0.y + 2 * s * t * p1.y + t * t * p2.y});
  }
  return 0;
}

int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  OutlineBuilder& b = builder(user);
  const Point2 p0 = b.last, p1 = b.at(c1), p2 = b.at(c2), p3 = b.at(to);
  const double d1 = std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y);
  const double d2 = std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y);
  // The second derivative of a cubic curve runs linearly from 6 d1 to 6 d2 in size at its ends, so
  // the larger end bounds it everywhere.
  const int n = b.segments(6 * std::max(d1, d2));
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, s = 1 - t;
    const double w0 = s * s * s, w1 = 3 * s * s * t, w2 = 3 * s * t * t, w3 = t * t * t;
    b.add({w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x,
           w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
  }
  return 0;
}

// ---- tessellation into the open display list ----

struct TessVertices {
  // The tessellator holds pointers to these coordinates until the polygon ends. Appending to a
  // deque leaves existing elements in place, where a vector could move them.
  std::deque<std::array<GLdouble, 3>> vertices;
};

void GLAPIENTRY tess_begin(GLenum type, void*) {
  glBegin(type);
}
void GLAPIENTRY tess_vertex(void* vertex, void*) {
  glVertex3dv(static_cast<const GLdouble*>(vertex));
}
void GLAPIENTRY tess_end(void*) {
  glEnd();
}
// Called where contours cross or points merge and a new vertex is needed. The vertex is stored
// with the others so that it, too, lives until the polygon is finished.
void GLAPIENTRY tess_combine(const GLdouble coords[3], void* [4], const GLfloat[4], void** out,
                             void* data) {
  auto& vertices = static_cast<TessVertices*>(data)->vertices;
  vertices.push_back({coords[0], coords[1], coords[2]});
  *out = vertices.back().data();
}
// A self-touching outline is filled as far as the tessellator gets.
void GLAPIENTRY tess_error(GLenum, void*) {}
// With an edge-flag callback the tessellator hands out independent triangles only, never fans
// or strips. A glyph list that mixes primitive kinds crashes Mesa's software rasteriser when it
// is called in feedback or selection mode (the picking pass); the flags themselves are not
// needed, the faces are drawn filled.
void GLAPIENTRY tess_edge_flag(GLboolean, void*) {}

struct TessDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

// Fills the contours at height z. The tessellator calls back into glBegin, glVertex and glEnd, so
// the triangles are recorded in whatever list is open.
void fill_face(const std::vector<Contour>& contours, double z, double normal_z) {
  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) return;
  using Callback = void(GLAPIENTRY*)();
  // The _DATA callbacks also receive the pointer given to gluTessBeginPolygon; tess_combine
  // depends on it to reach the vertex store.
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&tess_begin));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&tess_vertex));
  gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<Callback>(&tess_end));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&tess_combine));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&tess_error));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&tess_edge_flag));
  // With the nonzero rule, overlapping contours of the same direction stay filled, while an inner
  // contour of the opposite direction cuts a hole.
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  // The normal fixes the orientation: the back face comes out turned the other way.
  gluTessNormal(tess.get(), 0, 0, normal_z);
  glNormal3d(0, 0, normal_z);
  TessVertices data;
  for (const Contour& c : contours)
    for (const Point2& p : c) data.vertices.push_back({p.x, p.y, z});
  gluTessBeginPolygon(tess.get(), &data);
  // Runs through all vertices in the order they were stored above. Vertices that tess_combine
  // appends come after them and do not disturb the count.
  size_t next = 0;
  for (const Contour& c : contours) {
    gluTessBeginContour(tess.get());
    for (size_t i = 0; i < c.size(); ++i, ++next) {
      GLdouble* v = data.vertices[next].data();
      gluTessVertex(tess.get(), v, v);
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());
}

void side_walls(const std::vector<Contour>& contours, double depth) {
  for (const Contour& c : contours) {
    if (c.size() < 2) continue;
    glBegin(GL_QUADS);
    for (size_t i = 0; i < c.size(); ++i) {
      const Point2& a = c[i];
      // The index wraps round, so the last point is joined to the first. This relies on the
      // repeated end point having been removed.
      const Point2& b = c[(i + 1) % c.size()];
      const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      // An edge without length has no direction and would divide by zero. It is skipped before any
      // vertex is sent, so the groups of four stay intact.
      if (len == 0) continue;
      glNormal3d(dy / len, -dx / len, 0);
      glVertex3d(a.x, a.y, 0);
      glVertex3d(a.x, a.y, -depth);
      glVertex3d(b.x, b.y, -depth);
      glVertex3d(b.x, b.y, 0);
    }
    glEnd();
  }
}

}  // namespace

// The FreeType handles of one font file. The face is released before its library, because closing
// the library destroys the faces still open in it.
struct GlyphOutliner::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

GlyphOutliner::GlyphOutliner(const std::string& FaceName, TFontStyles Styles)
    : FFace(std::make_unique<Face>()) {
  const std::string file =
      platform::MapFontFile(FaceName, Styles.Contains(fsBold), Styles.Contains(fsItalic));
  // Each step runs only if the one before succeeded. After a failure the face stays null, which is
  // what Ok() tests, and FError names the step.
  if (file.empty()) {
    FError = "no font file for " + FaceName;
  } else if (FT_Init_FreeType(&FFace->library) != 0) {
    FError = "FreeType cannot start";
  } else if (FT_New_Face(FFace->library, file.c_str(), 0, &FFace->face) != 0) {
    FError = "cannot open " + file;
  }
}

GlyphOutliner::~GlyphOutliner() = default;

bool GlyphOutliner::Ok() const {
  return FFace->face != nullptr;
}

// The descender is normally negative, so the difference is the full cell height: 2048 units per em
// with 1854 and -434 give 2048 / 2288, about 0.895. Without a face or a positive cell height the
// factor is 1.
float GlyphOutliner::EmPerCell() const {
  if (!Ok()) return 1;
  const double cell = FFace->face->ascender - FFace->face->descender;
  return cell > 0 ? static_cast<float>(FFace->face->units_per_EM / cell) : 1.0f;
}

bool GlyphOutliner::GlyphMetrics(char16_t Code, TGlyphMetricsFloat& Metrics) {
  if (!Ok()) return false;
  FT_Face face = FFace->face;
  // Unscaled loading gives font units, so no character size has to be set on the face. It also
  // leaves the glyph in face->glyph, where MakeGlyphList picks up the outline.
  if (FT_Load_Char(face, Code, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) {
    FError = "no glyph for code " + std::to_string(static_cast<int>(Code));
    return false;
  }
  // The fallback avoids a division by zero for a face that states no em size. At 2048 units an
  // advance of 1024 becomes 0.5.
  const double em = face->units_per_EM > 0 ? face->units_per_EM : 2048;
  const FT_Glyph_Metrics& m = face->glyph->metrics;
  Metrics.gmfBlackBoxX = static_cast<float>(m.width / em);
  Metrics.gmfBlackBoxY = static_cast<float>(m.height / em);
  Metrics.gmfptGlyphOrigin.x = static_cast<float>(m.horiBearingX / em);
  Metrics.gmfptGlyphOrigin.y = static_cast<float>(m.horiBearingY / em);
  Metrics.gmfCellIncX = static_cast<float>(m.horiAdvance / em);
  Metrics.gmfCellIncY = 0;
  return true;
}

// All steps that can answer false come before glNewList, so a failure leaves the contents of List
// as they were.
bool GlyphOutliner::MakeGlyphList(char16_t Code, GLuint List, float Deviation, float Extrusion,
                                  TGlyphMetricsFloat& Metrics) {
  if (!GlyphMetrics(Code, Metrics)) return false;
  FT_Face face = FFace->face;
  OutlineBuilder b;
  b.scale = 1.0 / (face->units_per_EM > 0 ? face->units_per_EM : 2048);
  b.deviation = Deviation > 0 ? Deviation : kFineGlyphDeviation;
  // A glyph in another format gets no contours, and a space has none; both still get a list that
  // makes the move.
  if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Outline_Funcs funcs{};
    funcs.move_to = &move_to;
    funcs.line_to = &line_to;
    funcs.conic_to = &conic_to;
    funcs.cubic_to = &cubic_to;
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &b) != 0) {
      FError = "the outline of code " + std::to_string(static_cast<int>(Code)) + " is broken";
      return false;
    }
  }
  // Contours repeat their start point at the end; the tessellator closes them itself.
  for (Contour& c : b.contours) {
    while (c.size() > 1 && c.back().x == c.front().x && c.back().y == c.front().y) c.pop_back();
  }
  // Fewer than three points enclose no area.
  std::erase_if(b.contours, [](const Contour& c) { return c.size() < 3; });

  glNewList(List, GL_COMPILE);
  fill_face(b.contours, 0, 1);
  if (Extrusion > 0) {
    fill_face(b.contours, -Extrusion, -1);
    side_walls(b.contours, Extrusion);
  }
  // Recorded in the list, so every call shifts the current matrix; callers must save and restore
  // it around a line.
  glTranslatef(Metrics.gmfCellIncX, Metrics.gmfCellIncY, 0);
  glEndList();
  return true;
}

namespace {

class OutlinerMetricsSource : public GlyphMetricsSource {
 public:
  bool CellMetrics(const std::string& FaceName, TFontStyles Styles, char16_t Code,
                   TGlyphMetricsFloat& Metrics) override {
    // Underline and strike-out are left out of the key because the constructor does not use them
    // to choose the file.
    const auto key = std::make_tuple(FaceName, Styles.Contains(fsBold), Styles.Contains(fsItalic));
    auto it = FFaces.find(key);
    // An outliner that could not open its file is kept as well, so the file is not looked up again
    // and each request for it answers false.
    if (it == FFaces.end())
      it = FFaces.emplace(key, std::make_unique<GlyphOutliner>(FaceName, Styles)).first;
    GlyphOutliner& outliner = *it->second;
    if (!outliner.GlyphMetrics(Code, Metrics)) return false;
    // A font of cell height 50: ascender - descender spans 50 units.
    const float k = 50 * outliner.EmPerCell();
    // With 0.895 em per cell k is about 44.8, so an advance of 0.5 em becomes about 22.4.
    Metrics.gmfBlackBoxX *= k;
    Metrics.gmfBlackBoxY *= k;
    Metrics.gmfptGlyphOrigin.x *= k;
    Metrics.gmfptGlyphOrigin.y *= k;
    Metrics.gmfCellIncX *= k;
    Metrics.gmfCellIncY *= k;
    return true;
  }

 private:
  std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<GlyphOutliner>> FFaces;
};

}  // namespace

GlyphMetricsSource& OutlinerMetrics() {
  // Created on the first call and kept to the end of the program, together with the faces it has
  // opened.
  static OutlinerMetricsSource source;
  return source;
}

}  // namespace cad
