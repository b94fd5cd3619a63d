#pragma once
// The rows of the two input trees, the one place that describes a row: its row id, depth,
// caption, kinds, unit and flags, in the order the trees show them; for a number row also the
// project value it shows and takes (getter and setter), whole or decimal, its limits, how its
// value is shown rounded and whether its edit check writes it. The in-place editors, the value
// editor over the drawing, the tree handler and the check of a loaded project look rows up here.
// It sits at the bottom of app/: it includes nothing else of app/.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "anchormodel/container_values.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/load_units.h"
#include "anchormodel/loads_view.h"
#include "app/input_rows/input_row_kind.h"
#include "app/input_rows/number_edit_rules.h"
#include "platform/format_settings.h"

namespace anchormodel {
class TParameters;
}

namespace app {

// The row ids and the drawing's value ids live with the project model, where the drawing
// reaches them too.
namespace input_row = anchormodel::input_row;
namespace edge_dimension = anchormodel::edge_dimension;

// How a load row reads and writes the project. The project holds forces in N and moments in
// N mm, and keeps their directions once more as signs; the row shows them in its Unit.
struct LoadRowAccess {
  double (anchormodel::TCustomBelastung::*Get)() const;
  void (anchormodel::TCustomBelastung::*Set)(double);
  // What a design row shows: the design value of load case 0. nullptr for the parts g and q,
  // which show Get.
  double (anchormodel::TCustomBelastung::*GetDesign)(uint8_t) const;
  int32_t (anchormodel::TCustomLastenPositions::*GetSign)() const;
  void (anchormodel::TCustomLastenPositions::*SetSign)(int32_t);
  anchormodel::TLoadUnit Unit;
};

// How a row shows its stored value.
enum class TShownRounding : uint8_t {
  None,
  // Rounded up to a whole number: the plate thickness, stored as a decimal, edited whole.
  Up,
};

// How a whole-number row reads and writes the project, in mm or °C as it shows them, and the
// limits its edit holds the value within.
struct WholeRowAccess {
  double (*Get)(const anchormodel::TParameters&);
  // Writes a value its edit holds (whole and within the limits).
  void (*Set)(anchormodel::TParameters&, double);
  double MinValue;
  double MaxValue;
  TShownRounding Rounding = TShownRounding::None;
  // The edit writes through the row's edit check (TEditExitProcs), not through Set: the value
  // is shared out over the plate's spacings, makes a neighbouring spacing give way, or turns an
  // edge off.
  bool EditCheck = false;
};

struct InputRowSpec {
  int32_t RowId;
  int32_t Level;            // 0 directly under the root
  int32_t CaptionTextId;    // language text
  const char* CaptionTail;  // written after the text
  TInputRowKind Kind;
  const char* UnitText;
  bool IsGeometrie;
  bool IsBelastung;
  bool EditableCheck;
  bool EditableValue;                     // as created; the edge rows take it from their tick
  bool Checked;                           // as created
  const LoadRowAccess* Load = nullptr;    // the load rows only
  const WholeRowAccess* Whole = nullptr;  // the whole-number rows only
};

// The language text of an id.
using TTextOfId = std::function<std::string(int32_t Id)>;

std::span<const InputRowSpec> GeometrieInputRows();
std::span<const InputRowSpec> BelastungInputRows();
// The row of either tree; nullptr for an unknown id.
const InputRowSpec* FindInputRowSpec(int32_t RowId);
// The row's caption in the language in use; "" for an unknown id.
std::string InputRowCaption(int32_t RowId);
// The decimals a load is shown and typed with.
inline constexpr int32_t kLoadDecimals = 3;

// The format of row RowId's number cell: whole numbers (Integer) within the row's limits where it
// has any, otherwise decimals with kLoadDecimals places and no limits. The cell editors hold what
// the user types within it; the check of a loaded project's stored values and the editor over
// the drawing take the same limits from here.
TNumberEditFormat InputCellFormat(int32_t RowId, bool Integer);

// What a number row shows, in its unit: a whole row its value rounded as the row shows it, a
// design load the design value of load case 0, a part g or q of a load its value. Row must be a
// number row (Whole or Load).
double ShownRowValue(const InputRowSpec& Row, const anchormodel::TParameters& Params);
// The text of the row's value cell: whole, or a load with three decimals.
std::string ShownRowText(const InputRowSpec& Row, const anchormodel::TParameters& Params,
                         const platform::TFormatSettings& Settings);
// Writes Value, as the row's edit holds it in the row's unit, through the row's setter (a load
// with its sign); true when it differs from what the row showed (a load: from what was
// stored). A load too large to store is not written.
bool StoreRowValue(const InputRowSpec& Row, anchormodel::TParameters& Params, double Value);

// What writing a load did to the project.
enum class TLoadWrite : uint8_t {
  Refused,  // too large to store: nothing written
  Unchanged,
  Changed,
};
// Writes a load typed as its magnitude, as the editor over the drawing shows loads, the way
// StoreRowValue writes it: the load keeps its direction (its sign), a negative magnitude turns
// it round, and a zero keeps the direction chosen, so the drawing's arrow stays as it was.
TLoadWrite StoreLoadMagnitude(const InputRowSpec& Row, anchormodel::TParameters& Params,
                              double Magnitude);

}  // namespace app
