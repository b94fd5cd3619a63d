#pragma once
// A click on a load arrow reverses that load: its stored direction sign and its value both
// change sign, so that the drawing and the calculation agree again. Arrows are known by the
// sort order of their construction.

#include <cstdint>

namespace anchormodel {
class TParameters;
}

namespace plate_drawing {

inline constexpr int32_t kFirstLoadArrow = 10084;
inline constexpr int32_t kLastLoadArrow = 10101;

// Negates the sign and the value of the load whose arrow carries ArrowSortOrder; false (and
// nothing changed) for any other number.
bool ReverseLoad(anchormodel::TParameters& Params, int32_t ArrowSortOrder);

// The sort order of the arrow that belongs to a load label, or 0 when LabelSortOrder is none.
int32_t ArrowOfLoadLabel(int32_t LabelSortOrder);

}  // namespace plate_drawing
