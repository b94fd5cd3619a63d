/*
 * Stateless lookups turn a style tag, or an edit's read-only state, into colours and fonts; a tag
 * without a case of its own gets the default look.
 */
#include "app/session/customer_style.h"

namespace app {
namespace {

constexpr TStyleColor kWhite{255, 255, 255};
constexpr TStyleColor kLightGrey{244, 244, 244};
constexpr TStyleColor kWarmGrey{206, 205, 203};
constexpr TStyleColor kMidGrey{180, 180, 180};
constexpr TStyleColor kSteelBlue{109, 147, 184};
constexpr TStyleColor kBlack{0, 0, 0};

}  // namespace

// Differs from ControlColorByTag at two tags: 3 is warm grey here but white there, 8 is white here
// but mid grey there.
TStyleColor FormColorByTag(int32_t tag) {
  switch (tag) {
    case -1:
      return kLightGrey;
    case 3:
      return kWarmGrey;
    case 5:
    case 6:
    case 7:
      return kMidGrey;
    default:
      return kWhite;
  }
}

TStyleColor ControlColorByTag(int32_t tag) {
  switch (tag) {
    case -1:
      return kLightGrey;
    case 5:
    case 6:
    case 7:
    case 8:
      return kMidGrey;
    default:
      return kWhite;
  }
}

// The white text of tags 5 and 7 needs the mid-grey ground ControlColorByTag gives them; on white
// it would vanish.
TStyleFont TextFontByTag(int32_t tag) {
  switch (tag) {
    case 1:
      return {{0, 80, 231}, 9, true};
    case 3:
      return {kSteelBlue, 7, false};
    case 5:
      return {kWhite, 8, false};
    case 6:
      return {{255, 26, 57}, 9, true};
    case 7:
      return {kWhite, 7, false};
    default:
      return {kSteelBlue, 8, false};
  }
}

TEditColors EditColorsFor(bool read_only) {
  return read_only ? TEditColors{kWhite, kSteelBlue} : TEditColors{kWarmGrey, kBlack};
}

}  // namespace app
