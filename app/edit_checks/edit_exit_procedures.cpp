/*
 * Finds the check for an input item and runs it on the text of the edit being left. getExitProc
 * picks a rule by item id and returns a closure that parses the text, then calls the rule: edges
 * and thickness are handled here, plate sizes and spacings go to the plate rules, loads to
 * StoreLoadMagnitude. StoreTypedNumber decides whether a typed number takes this way or goes
 * straight through its row. The closures hold a pointer to their TEditExitProcs, so they must not
 * be called after it is destroyed.
 */
#include "app/edit_checks/edit_exit_procedures.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/project_container.h"
#include "app/edit_checks/edit_exit_plate.h"
#include "app/input_rows/input_rows.h"
#include "platform/exception.h"
#include "platform/number_text.h"

namespace app {
namespace {

using anchormodel::TCustomGeometrie;
using anchormodel::TParameters;

namespace row = input_row;

// Ties both ids of an edge to the setters of its distance and its flag, which edge_exit writes
// together.
struct EdgeItem {
  int32_t Id;
  int32_t DrawingId;  // the same edge as the drawing offers it
  void (TCustomGeometrie::*SetDistance)(int32_t);
  void (TCustomGeometrie::*SetFlag)(bool);
};

constexpr EdgeItem kEdgeItems[] = {
    {row::RandLinks, edge_dimension::Links, &TCustomGeometrie::Setc1,
     &TCustomGeometrie::SetisRandLinks},
    {row::RandRechts, edge_dimension::Rechts, &TCustomGeometrie::Setc2,
     &TCustomGeometrie::SetisRandRechts},
    {row::RandUnten, edge_dimension::Unten, &TCustomGeometrie::Setc3,
     &TCustomGeometrie::SetisRandUnten},
    {row::RandOben, edge_dimension::Oben, &TCustomGeometrie::Setc4,
     &TCustomGeometrie::SetisRandOben},
};

// The spacings b1 .. b4 and d1 .. d4 have consecutive ids; the tree shows b1, b4, d1 and d4.
static_assert(row::AbstandSy2 == row::AbstandSy1 + 3 && row::AbstandSz2 == row::AbstandSz1 + 3);

// The cast is unchecked: apart from null, the caller alone answers for Sender being a NumberEdit.
const NumberEdit& edit_of(void* Sender) {
  if (Sender == nullptr) throw platform::EAssertionFailed("ungueltiger Sender");
  return *static_cast<const NumberEdit*>(Sender);
}

std::optional<double> edit_double(const NumberEdit& Edit,
                                  const platform::TFormatSettings& Settings) {
  double value = 0;
  // Infinity and NaN are refused here because edit_integer relies on it: NaN fails both of its
  // range comparisons and would reach the cast, which is undefined for it.
  if (!platform::TryStrToFloat(Edit.Text, value, Settings) || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Geometry values are whole millimetres: a fraction is rounded (halves to even), and a number
// that no Integer holds is refused.
std::optional<int32_t> edit_integer(const NumberEdit& Edit,
                                    const platform::TFormatSettings& Settings) {
  const std::optional<double> value = edit_double(Edit, Settings);
  if (!value) return std::nullopt;
  // Rounding comes before the range check, so 2147483647.4 is still accepted as 2147483647, while
  // 2147483647.5 rounds up and is refused. With halves to even, 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(*value);
  if (rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}

bool edge_exit(TCustomGeometrie& Geometrie, const EdgeItem& Item, int32_t Value) {
  // The limit itself is still an edge: 10000 sets the flag, whereas 0 or 10001 stores the same
  // distance 10000 with the flag cleared. Only the flag tells the two apart.
  const bool is_edge = Value > 0 && Value <= anchormodel::kNoEdgeDistance;
  (Geometrie.*Item.SetDistance)(is_edge ? Value : anchormodel::kNoEdgeDistance);
  (Geometrie.*Item.SetFlag)(is_edge);
  return true;
}

bool thickness_exit(TCustomGeometrie& Geometrie, int32_t Value) {
  if (Value == Geometrie.GetDicke()) return false;
  Geometrie.SetDicke(Value);
  return true;
}

}  // namespace

TEditExitProcs::TEditExitProcs(TParameters* params, const platform::TFormatSettings& FormatSettings)
    : FParams(params), FFormatSettings(FormatSettings) {}

TEditExitProcs::~TEditExitProcs() {
  FParams = nullptr;
}

anchormodel::TEditExitEvent TEditExitProcs::getExitProc(int32_t index) {
  // Reads the edit as an Integer and hands it to Rule; a refused text changes nothing.
  auto integer_handler = [this](auto Rule) -> anchormodel::TEditExitEvent {
    // Rule is copied into the handler, but the container and the format are reached through this
    // when the edit is left.
    return [this, Rule](void* Sender) {
      const std::optional<int32_t> value = edit_integer(edit_of(Sender), FFormatSettings);
      return value.has_value() && Rule(*FParams, *value);
    };
  };

  for (const EdgeItem& item : kEdgeItems) {
    // Capturing item by reference is sound because it refers to an element of the constant table,
    // which outlives the loop and the handler.
    if (index == item.Id || index == item.DrawingId)
      return integer_handler(
          [&item](TParameters& p, int32_t v) { return edge_exit(*p.GetGeometrie(), item, v); });
  }
  // A load edit shows the magnitude; the direction is held in the load signs.
  if (const InputRowSpec* spec = FindInputRowSpec(index); spec != nullptr && spec->Load) {
    // Loads are read as a double, without the rounding to whole numbers that geometry values get.
    return [this, spec](void* Sender) {
      const std::optional<double> value = edit_double(edit_of(Sender), FFormatSettings);
      return value.has_value() &&
             StoreLoadMagnitude(*spec, *FParams, *value) != TLoadWrite::Refused;
    };
  }
  if (index == row::Dicke)
    return integer_handler(
        [](TParameters& p, int32_t v) { return thickness_exit(*p.GetGeometrie(), v); });
  if (index == row::PlatteBreite || index == row::PlatteLaenge) {
    const PlateDirection direction =
        index == row::PlatteBreite ? PlateDirection::Width : PlateDirection::Height;
    return integer_handler(
        [direction](TParameters& p, int32_t v) { return plate_size_exit(p, direction, v); });
  }
  if (index >= row::AbstandSy1 && index <= row::AbstandSz2) {
    const bool width = index < row::AbstandSz1;
    const PlateDirection direction = width ? PlateDirection::Width : PlateDirection::Height;
    // The offset from the first id of the direction is the part number: AbstandSy1 gives 0 for b1,
    // AbstandSy1 + 3 gives 3 for b4. This is why the ids must stay consecutive.
    const int part = index - (width ? row::AbstandSy1 : row::AbstandSz1);
    return integer_handler([direction, part](TParameters& p, int32_t v) {
      return spacing_exit(p, direction, part, v);
    });
  }
  return {};
}

bool StoreTypedNumber(TParameters& Params, const platform::TFormatSettings& Settings, int32_t Item,
                      double Value, const std::string& Text) {
  const InputRowSpec* row = FindInputRowSpec(Item);
  // An item without a row may still have a check, as the drawing's own edge ids do, so a missing
  // row leads to getExitProc instead of ending here.
  if (row == nullptr || (row->Whole != nullptr && row->Whole->EditCheck)) {
    TEditExitProcs procs(&Params, Settings);
    const anchormodel::TEditExitEvent check = procs.getExitProc(Item);
    NumberEdit sender{Text};
    // An empty event means no check exists for the item, and nothing is written. The handler runs
    // while procs and sender are still alive, as it needs both.
    return check && check(&sender);
  }
  // Load rows come here rather than to the load handler of getExitProc: that one takes a bare
  // magnitude, while Value carries its own sign.
  if (row->Whole != nullptr || row->Load != nullptr) return StoreRowValue(*row, Params, Value);
  return false;
}

}  // namespace app
