#pragma once
// TGLNodes: the nodes of a path that an entity sweeps a tube along, in single precision as
// OpenGL takes them, with the path's direction at every node.

#include <cstdint>
#include <vector>

#include "cad/render/gl_matrix.h"
#include "cad/render/scene_object.h"

namespace cad {

class TGLNodes : public TObject {
 public:
  const char* ClassName() const override { return "TGLNodes"; }

  void AddNode(float x, float y, float z) { FNodes.push_back({x, y, z}); }
  void Clear() { FNodes.clear(); }
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FNodes.size()); }
  [[nodiscard]] bool Empty() const { return FNodes.empty(); }
  [[nodiscard]] const TAffineVector& GetItem(int32_t Index) const {
    return FNodes.at(static_cast<size_t>(Index));
  }
  // The unit direction of the path at that node: from the previous to the next node (the
  // node itself stands in at either end); the zero vector for a single node.
  [[nodiscard]] TAffineVector Vector(int32_t Index) const;

 private:
  std::vector<TAffineVector> FNodes;
};

}  // namespace cad
