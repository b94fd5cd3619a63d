#pragma once
// The load marks of the plate drawing: for every load component shown, where its arrow stands
// and points, and what its label says and where. Computed from the project alone, so the
// drawing and the tests read the same numbers.
//
// In design mode the six design components are shown, else the six permanent and the six
// variable ones. The label and the arrow of a component are separate constructions so that a
// click can tell "edit this load" from "reverse this load".

#include <cstdint>
#include <string>
#include <vector>

#include "anchormodel/load_units.h"
#include "cad/geometry/cad_types.h"
#include "platform/format_settings.h"

namespace anchormodel {
class TParameters;
}

namespace plate_drawing {

inline constexpr char kGroupLasten[] = "Lasten";
inline constexpr char kArrowSuffix[] = "_Pfeil";

struct LoadMark {
  int32_t Kind = 0;            // 0..5 design, 6..11 permanent, 12..17 variable
  std::string LabelName;       // the label construction; the arrow's adds kArrowSuffix
  int32_t LabelSortOrder = 0;  // the number of the input value
  int32_t ArrowSortOrder = 0;  // the number a click reverses
  int16_t Colour = 0;
  cad::TPoint3D P;           // the anchor point
  cad::TPoint3D Direction;   // unit vector times the stored sign
  cad::TPoint3D LabelPoint;  // P plus the label offset
  int32_t Attachment = 0;
  std::string Text;      // "Nd = 25 kN"
  bool Straight = true;  // a force; a moment gets a curved arrow
  bool Visible = true;
};

// The marks in drawing order.
std::vector<LoadMark> LoadMarks(const anchormodel::TParameters& Params,
                                const platform::TFormatSettings& Settings);

// The value part of a label: the stored Value's magnitude in Unit with three significant digits.
std::string LoadValueText(double Value, anchormodel::TLoadUnit Unit,
                          const platform::TFormatSettings& Settings);

}  // namespace plate_drawing
