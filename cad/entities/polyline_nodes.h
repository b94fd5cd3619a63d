#pragma once
// TGLPolyLineNodes: the nodes of a closed outline that an entity draws as a filled,
// tessellated polygon (GLU tessellator). Nodes are single-precision points, as OpenGL takes
// them. A change of the collection tells its owner that its structure changed.

#include <cstdint>
#include <vector>

#include "cad/entities/gl_matrix.h"
#include "cad/entities/scene_object.h"

namespace cad {

struct TGLPolyLineNode {
  TAffineVector P{0, 0, 0};
};

class TGLPolyLineNodes : public TObject {
 public:
  // AOwner (may be null) hears of every change through StructureChanged.
  explicit TGLPolyLineNodes(TGLQVZSceneObject* AOwner) : FOwner(AOwner) {}
  const char* ClassName() const override { return "TGLPolyLineNodes"; }

  void AddNode(float x, float y, float z);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FNodes.size()); }
  [[nodiscard]] const TGLPolyLineNode& GetItem(int32_t Index) const {
    return FNodes.at(static_cast<size_t>(Index));
  }

  // The outline as one filled polygon (odd winding rule), its triangles facing ANormal:
  // counterclockwise seen from the side ANormal points to, whatever the order of the nodes.
  // ANormal is also the lighting normal. With ATextured every vertex gets the texture
  // coordinate (x, y). Fewer than three distinct nodes draw nothing.
  void RenderTesselatedPolygon(bool ATextured, const TAffineVector& ANormal) const;
  // One GL_LINE_STRIP through every node in order.
  void RenderLineStrip() const;

 private:
  TGLQVZSceneObject* FOwner;
  std::vector<TGLPolyLineNode> FNodes;
};

}  // namespace cad
