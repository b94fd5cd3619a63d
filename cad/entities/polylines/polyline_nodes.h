#pragma once
// TGLPolyLineNodes: the nodes of a closed outline that an entity draws as a filled,
// tessellated polygon (GLU tessellator). Nodes are single-precision points, as OpenGL takes
// them, each with a start and an end width. A change of the collection or of a width tells its
// owner that its structure changed.

#include <cstdint>
#include <vector>

#include "cad/render/gl_matrix.h"
#include "cad/render/scene_object.h"

namespace cad {

class TGLPolyLineNodes;

// One node: a point with a start and an end width. A changed width tells the collection.
class TGLPolyLineNode {
 public:
  explicit TGLPolyLineNode(TGLPolyLineNodes* Collection, const TAffineVector& P_ = {0, 0, 0})
      : P(P_), FCollection(Collection) {}

  // The widths of Source, then its point.
  void Assign(const TGLPolyLineNode& Source);
  [[nodiscard]] double GetStartWidth() const { return FStartWidth; }
  void SetStartWidth(double Value);
  [[nodiscard]] double GetEndWidth() const { return FEndWidth; }
  void SetEndWidth(double Value);

  TAffineVector P;

 private:
  TGLPolyLineNodes* FCollection;
  double FStartWidth = 1.0;
  double FEndWidth = 1.0;
};

class TGLPolyLineNodes : public TObject {
 public:
  // AOwner (may be null) hears of every change through StructureChanged.
  explicit TGLPolyLineNodes(TGLQVZSceneObject* AOwner) : FOwner(AOwner) {}
  // Nodes point back at their collection: it stays where it was made.
  TGLPolyLineNodes(const TGLPolyLineNodes&) = delete;
  TGLPolyLineNodes& operator=(const TGLPolyLineNodes&) = delete;
  const char* ClassName() const override { return "TGLPolyLineNodes"; }

  void AddNode(float x, float y, float z);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FNodes.size()); }
  [[nodiscard]] const TGLPolyLineNode& GetItem(int32_t Index) const {
    return FNodes.at(static_cast<size_t>(Index));
  }
  [[nodiscard]] TGLPolyLineNode& GetItem(int32_t Index) {
    return FNodes.at(static_cast<size_t>(Index));
  }
  // The owner's structure changed (StructureChanged); nothing without an owner.
  void NotifyChange();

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
