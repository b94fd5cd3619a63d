#pragma once
// The rules that keep a plate direction consistent when its size or one of its four parts is
// edited: across the width the plate size b and the parts b1 to b4, across the height d and
// d1 to d4 (the roles of the parts as the anchor layout gives them). Both answer false, and
// change nothing, when the value equals the stored one or when the value or a stored length of
// the direction lies beyond kLargestPlateLength.

#include <cstdint>

namespace anchormodel {
class TParameters;
}

namespace app {

enum class PlateDirection { Width, Height };

// A new plate size: the two inner parts share what the outer parts of the layout leave, and
// the largest outer parts follow the new size.
bool plate_size_exit(anchormodel::TParameters& Params, PlateDirection Direction, int32_t Value);

// A new value of part Part (0 to 3 for b1 to b4, or d1 to d4). With the symmetric anchor
// arrangement the layout stays symmetric; otherwise the part that the edit history names next
// takes up the difference.
bool spacing_exit(anchormodel::TParameters& Params, PlateDirection Direction, int Part,
                  int32_t Value);

}  // namespace app
