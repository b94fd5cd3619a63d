// The polygon mesh: construction, copies, extents, its grid lines and shaded strips, drawing
// and the window touch test.

#include "cad/entities/surfaces/polygon_mesh.h"

#include <GL/gl.h>

#include "cad/entities/entity_pick.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/geometry/entity_utils.h"

namespace cad {

// Reads the polyline's outline as a grid and turns it into line strips, triangle strips or pixel
// segments. RowCount and ColumnCount pick the grid, and point j of row r is outline item r * n + j
// throughout. BuildContinuousList chooses between WireStrips and ShadedStrips and sends the result
// to GL, while the touch test projects the outline itself. The strips are not kept: they are built
// afresh from the current outline and flags on each call.
TPolygon_mesh_::TPolygon_mesh_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                               const TPoint3D& P1_, const TVertexList* VertexList_, uint8_t Flag70_,
                               uint8_t Flag71_, uint8_t Flag72_, uint8_t Flag73_, uint8_t Flag74_,
                               uint8_t Flag75_, int16_t ColIndex, int32_t LayerID,
                               int32_t LinetypeID, EntityOwner* ParentEntityList_,
                               uint8_t EntityKind_, const std::string& Entityhandle)
    : TPolyline_(LW, LTS, Visi, Extr, P1_, 0, VertexList_, 0, 0, Flag70_, ColIndex, LayerID,
                 LinetypeID, ParentEntityList_, EntityKind_, Entityhandle),
      Flag71(Flag71_),
      Flag72(Flag72_),
      Flag73(Flag73_),
      Flag74(Flag74_),
      Flag75(Flag75_) {}

void TPolygon_mesh_::Assign(TPersistent* Source) {
  TPolyline_::Assign(Source);
  if (auto* source = dynamic_cast<TPolygon_mesh_*>(Source)) {
    Flag71 = source->Flag71;
    Flag72 = source->Flag72;
    Flag73 = source->Flag73;
    Flag74 = source->Flag74;
    Flag75 = source->Flag75;
  }
}

void TPolygon_mesh_::RebuildExtents() {
  if (GrowExtentsByOutline(false)) FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t TPolygon_mesh_::SortOrder() {
  return sort_order::kPolygonMesh;
}

// ---- grid ----

std::vector<std::vector<TPoint3D>> TPolygon_mesh_::WireStrips() const {
  // For 3 rows of 4 points this yields 7 strips: row 1 holds items 4 to 7, column 2 holds items 2,
  // 6 and 10. A closed row repeats its first item, here 4, at the end.
  const int32_t m = RowCount();
  const int32_t n = ColumnCount();
  std::vector<std::vector<TPoint3D>> strips;
  for (int32_t r = 0; r < m; ++r) {
    std::vector<TPoint3D>& row = strips.emplace_back();
    for (int32_t j = 0; j < n; ++j) row.push_back(grid_point(r * n + j));
    if ((GetFlag70() & kMeshClosedNFlag) != 0) row.push_back(grid_point(r * n));
  }
  for (int32_t j = 0; j < n; ++j) {
    std::vector<TPoint3D>& column = strips.emplace_back();
    for (int32_t r = 0; r < m; ++r) column.push_back(grid_point(j + r * n));
    if (IsClosed()) column.push_back(grid_point(j));
  }
  return strips;
}

std::vector<std::vector<TPolygon_mesh_::StripVertex>> TPolygon_mesh_::ShadedStrips() const {
  const int32_t m = RowCount();
  const int32_t n = ColumnCount();
  const bool closed_n = (GetFlag70() & kMeshClosedNFlag) != 0;
  const TPoint3D null_vector{};
  std::vector<std::vector<StripVertex>> strips;
  // Each strip zigzags between row r and row r + 1: with 4 columns, strip 1 runs 4, 8, 5, 9, 6,
  // 10, 7, 11. A mesh of m rows has m - 1 such strips.
  for (int32_t r = 0; r + 1 < m; ++r) {
    std::vector<StripVertex>& strip = strips.emplace_back();
    for (int32_t k = r * n; k < r * n + n; ++k) {
      // The last column has no next item in its row to measure along, so it carries no normal and
      // GL goes on with the one set before.
      std::optional<TPoint3D> normal;
      if (k < r * n + n - 1) {
        const TPoint3D along = grid_point(k + 1) - grid_point(k);
        // The cross product follows the strip's winding: with k at (0,0,0), k + 1 at (1,0,0) and k
        // + n at (0,1,0) it gives (0,0,-1).
        TPoint3D nv = (grid_point(k + n) - grid_point(k)).Cross(along);
        // Rows that meet in a point or run along each other: the other triangle's normal, and
        // failing that the world's up.
        if (nv == null_vector) nv = (grid_point(k + n + 1) - grid_point(k + n)).Cross(along);
        if (nv == null_vector) nv = {0, 0, 1};
        normal = nv.Normalize();
      }
      strip.push_back({normal, grid_point(k)});
      strip.push_back({std::nullopt, grid_point(k + n)});
    }
    // Returning to the first pair of the two rows adds the cell between the last column and the
    // first.
    if (closed_n) {
      strip.push_back({std::nullopt, grid_point(r * n)});
      strip.push_back({std::nullopt, grid_point(r * n + n)});
    }
  }
  if (IsClosed() && n > 0) {
    std::vector<StripVertex>& strip = strips.emplace_back();
    // The first row stands in for the row after the last: with 3 rows of 4 points, k runs from 8
    // to 11 and k % n from 0 to 3.
    for (int32_t k = (m - 1) * n; k < m * n; ++k) {
      std::optional<TPoint3D> normal;
      if (k < m * n - 1) {
        normal = (grid_point(k % n) - grid_point(k)).Cross(grid_point(k + 1) - grid_point(k));
      }
      strip.push_back({normal, grid_point(k)});
      strip.push_back({std::nullopt, grid_point(k % n)});
    }
    if (closed_n) {
      strip.push_back({std::nullopt, grid_point((m - 1) * n)});
      strip.push_back({std::nullopt, grid_point(0)});
    }
  }
  return strips;
}

// ---- drawing ----

void TPolygon_mesh_::BuildContinuousList(TRenderContextInfo&, const TParentDrawStates&) {
  // Without the shaded bit the mesh shows lines in every polygon mode; with it, line mode still
  // shows the grid lines rather than the edges of the triangles.
  if (GetPolygonMode() == GL_LINE || (FOCFlag & kMeshShadedFlag) == 0) {
    for (const std::vector<TPoint3D>& strip : WireStrips()) {
      glBegin(GL_LINE_STRIP);
      for (const TPoint3D& p : strip) glVertex3d(p.x, p.y, p.z);
      glEnd();
    }
    return;
  }
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  for (const std::vector<StripVertex>& strip : ShadedStrips()) {
    glBegin(GL_TRIANGLE_STRIP);
    for (const StripVertex& v : strip) {
      if (v.normal) glNormal3d(v.normal->x, v.normal->y, v.normal->z);
      glVertex3d(v.p.x, v.p.y, v.p.z);
    }
    glEnd();
  }
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
}

// ---- window touch ----

bool TPolygon_mesh_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                   const TPoint& RectP2) {
  const TPoint3DList& outline = GetVirtualPoints();
  const int32_t count = outline.Count();
  if (count < 3 || !FangContext.map_fn) return false;
  Matrix m = entity_pick::screen_matrix(*this, FangContext);
  std::vector<TPoint> pixels;
  pixels.reserve(static_cast<size_t>(count));
  // Each point is projected once up front, as an inner grid point is an end of four segments.
  for (const TPoint3D& p : outline) pixels.push_back(FangContext.map_fn(p, &m));
  const int32_t rows = RowCount();
  const int32_t n = ColumnCount();
  // A grid larger than the outline has no pixels for its missing points: those segments are
  // left out.
  auto touches = [&](int32_t a, int32_t b) {
    return a < count && b < count &&
           TCADEntityUtils::IsTouchRect_Line(pixels[static_cast<size_t>(a)],
                                             pixels[static_cast<size_t>(b)], RectP1, RectP2);
  };
  // For 3 rows of 4 points, 9 segments along the rows and then 8 along the columns are tried; the
  // first touch ends the search.
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t j = 0; j + 1 < n; ++j) {
      if (touches(r * n + j, r * n + j + 1)) return true;
    }
  }
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t r = 0; r + 1 < rows; ++r) {
      if (touches(r * n + j, (r + 1) * n + j)) return true;
    }
  }
  return false;
}

}  // namespace cad
