#pragma once
// The layout of a calculation payload, which the program builds and every calculation library
// reads and answers. Under a payload item, found by type id (names are for people only):
//   type 1  anchor node: one child, a full copy of the anchor's product record
//   type 2  load-case node: load cases (type 0), each holding parameter sets (type 0) whose
//           child list is a full copy of the project list
//   type 3  error node: copies of the pre-selection's error entries for an anchor that may not
//           be used
// The item's child list crosses calc as an object-list stream of version 15, unpacked, without
// password.

#include <cstdint>

#include "objectlist/core/universal_list.h"
#include "platform/stream.h"

namespace anchormodel {

inline constexpr int32_t kAnchorNodeTypID = 1;
inline constexpr int32_t kLoadCaseNodeTypID = 2;
inline constexpr int32_t kErrorNodeTypID = 3;

inline constexpr int32_t kPayloadStreamVersion = 15;

// Writes List in the form that crosses calc; false when the object-list layer could not.
inline bool save_calc_payload(objectlist::TUniversalList& List, platform::TMemoryStream& Stream) {
  return List.SaveTo_ExternMemoryStream(Stream, false, "", kPayloadStreamVersion);
}

}  // namespace anchormodel
