#pragma once
// What a sub-drawing of the plate drawing was drawn from: the values it reads, written one
// after the other into a byte string. Two equal keys draw the same constructions, so a rebuild
// keeps a sub-drawing whose key did not change.

#include <cstdint>
#include <string>
#include <type_traits>

#include "cad/geometry/cad_types.h"

namespace plate_drawing {

class DrawingInputs {
 public:
  template <typename Value>
  requires std::is_arithmetic_v<Value> DrawingInputs& Add(Value V) {
    FBytes.append(reinterpret_cast<const char*>(&V), sizeof V);
    return *this;
  }
  // The length first, so that "ab" + "c" and "a" + "bc" differ.
  DrawingInputs& Add(const std::string& Text) {
    Add(Text.size());
    FBytes += Text;
    return *this;
  }
  DrawingInputs& Add(const cad::TPoint3D& P) { return Add(P.x).Add(P.y).Add(P.z); }

  bool operator==(const DrawingInputs&) const = default;

 private:
  std::string FBytes;
};

}  // namespace plate_drawing
