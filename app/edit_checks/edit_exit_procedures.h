#pragma once
// The edit checks: when the user leaves the edit of a plate dimension, an edge distance, the
// member thickness or a load component, the value is not simply stored. A plate size shares
// itself out over the inner spacings, a spacing makes a neighbour give way so that the parts
// still add up to the plate size, an edge distance outside 1..10000 means no edge on that side,
// and a load entered in kN or kNm is stored in N or Nmm with its sign from the load signs.
//
// Each input item id has one handler. The handler reads the edit, writes the project's views
// and adjusts the dependent values; it answers true when it wrote the project and false when
// it did not: the value equals the stored one, or the edit's text is refused. Refused are an
// empty text, text that is not a number in the given format, a geometry value that is no
// Integer, a plate size or spacing that puts a length of its direction beyond
// kLargestPlateLength, and a load that overflows once it is converted. A refused edit leaves
// the project as it was.

#include <cstdint>
#include <string>

#include "anchormodel/anchor_type_defs.h"
#include "platform/format_settings.h"

namespace anchormodel {
class TParameters;
}

namespace app {

// What a validating number edit hands to its exit handler as Sender: the text it shows.
struct NumberEdit {
  std::string Text;
};

// Plate sizes, spacings and the lengths they are summed with must lie within this many mm
// either way: a hundred kilometres, far beyond any plate, yet small enough that the sums of
// the plate rules cannot overflow an Integer.
constexpr int32_t kLargestPlateLength = 100'000'000;

class TEditExitProcs {
 public:
  // The container is borrowed: it must outlive this instance. Numbers are read with the
  // separators of FormatSettings.
  TEditExitProcs(anchormodel::TParameters* params, const platform::TFormatSettings& FormatSettings);
  // Forgets the container; frees nothing.
  ~TEditExitProcs();
  TEditExitProcs(const TEditExitProcs&) = delete;
  TEditExitProcs& operator=(const TEditExitProcs&) = delete;

  // The handler of input item index, bound to this instance; an empty event for an item that
  // has none. Its Sender must point to a NumberEdit: a null Sender raises
  // platform::EAssertionFailed "ungueltiger Sender".
  anchormodel::TEditExitEvent getExitProc(int32_t index);

 private:
  anchormodel::TParameters* FParams;
  platform::TFormatSettings FFormatSettings;
};

// Writes the number typed for input item Item, Value as its edit holds it and Text as the edit
// shows it: through the item's edit check where its row has one or the item is the drawing's
// own (an edge's dimension, an inner spacing), otherwise through its row (StoreRowValue; a
// load signed, as the input cells show it). True when the project was written. The input
// cells and the editor over the drawing write a typed number this one way.
bool StoreTypedNumber(anchormodel::TParameters& Params, const platform::TFormatSettings& Settings,
                      int32_t Item, double Value, const std::string& Text);

}  // namespace app
