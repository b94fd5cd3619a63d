#pragma once
// Where the coordinate system and the two spot lights of the plate drawing stand.

#include <array>
#include <cstdint>

#include "cad/geometry/cad_types.h"
#include "cad/render/windows_color.h"

namespace plate_drawing {

// One axis of the coordinate system: its construction and label text, the arrow's base point
// and direction, the arrow's colour index, the label's offset from the base point and its
// attachment point.
struct AxisMark {
  const char* Name;
  cad::TPoint3D Base;
  cad::TPoint3D Direction;
  int16_t ArrowColour;
  cad::TPoint3D LabelOffset;
  int32_t Attachment;
};
// The axes x, y, z beside a plate of width b and length d: their origin lies 250 mm beyond the
// plate's half sizes, on whole millimetres (half to even).
std::array<AxisMark, 3> AxisMarks(double b, double d);

struct SpotLight {
  cad::TPoint3D Position;
  cad::TPoint3D Direction;
  float CutOff;  // degrees
};
inline constexpr SpotLight kSpotLights[] = {
    {{200, -400, 600}, {-0.2, 0.4, -1}, 60},
    {{250, -250, 800}, {0, 0, -1}, 15},
};
// Specular and diffuse colour of both lights; their ambient colour is black.
inline constexpr cad::TColor kLightColour = 0xC0C0C0;

}  // namespace plate_drawing
