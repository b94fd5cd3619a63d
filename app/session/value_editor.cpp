#include "app/session/value_editor.h"

#include <cmath>
#include <limits>

#include "anchormodel/container_values.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/load_units.h"
#include "anchormodel/loads_view.h"
#include "anchormodel/project_container.h"
#include "app/edit_checks/edit_exit_procedures.h"
#include "app/input_rows/input_rows.h"
#include "language/text_ids.h"

namespace app {
namespace {

bool Between(int32_t Item, int32_t First, int32_t Last) {
  return Item >= First && Item <= Last;
}

constexpr double kLargestInteger = std::numeric_limits<int32_t>::max();

// A geometry item: the input row whose value it is (an inner spacing, which no row shows, has
// its own getter), its hint's text, and its largest value.
struct GeometryItem {
  int32_t Item;
  int32_t RowId;                                          // 0: Get
  int32_t (anchormodel::TCustomGeometrie::*Get)() const;  // the inner spacings only
  int32_t Hint;
  int32_t (anchormodel::TCustomMaxValues::*Max)() const;  // null: no limit of its own
  double FixedMax;
};
namespace rows = input_row;
namespace plate_dim = anchormodel::plate_dimension;
// The member thickness and the plate are held as in their input cells: a smaller limit here
// would show a larger plate clipped, and Return would store the clipped size.
const double kThickestMember = *InputCellFormat(rows::Dicke, true).MaxValue;
const double kWidestPlate = *InputCellFormat(rows::PlatteBreite, true).MaxValue;
const double kLongestPlate = *InputCellFormat(rows::PlatteLaenge, true).MaxValue;
using G = anchormodel::TCustomGeometrie;
using M = anchormodel::TCustomMaxValues;
// clang-format off
const GeometryItem kGeometryItems[] = {
    {rows::RandLinks,         rows::RandLinks,    nullptr,   text_id::kEdgeLeft,             nullptr,   kLargestInteger},
    {edge_dimension::Links,   rows::RandLinks,    nullptr,   text_id::kEdgeLeft,             nullptr,   kLargestInteger},
    {rows::RandRechts,        rows::RandRechts,   nullptr,   text_id::kEdgeRight,            nullptr,   kLargestInteger},
    {edge_dimension::Rechts,  rows::RandRechts,   nullptr,   text_id::kEdgeRight,            nullptr,   kLargestInteger},
    {rows::RandUnten,         rows::RandUnten,    nullptr,   text_id::kEdgeBottom,           nullptr,   kLargestInteger},
    {edge_dimension::Unten,   rows::RandUnten,    nullptr,   text_id::kEdgeBottom,           nullptr,   kLargestInteger},
    {rows::RandOben,          rows::RandOben,     nullptr,   text_id::kEdgeTop,              nullptr,   kLargestInteger},
    {edge_dimension::Oben,    rows::RandOben,     nullptr,   text_id::kEdgeTop,              nullptr,   kLargestInteger},
    {rows::PlatteBreite,      rows::PlatteBreite, nullptr,   text_id::kWidthY,               nullptr,   kWidestPlate},
    {rows::PlatteLaenge,      rows::PlatteLaenge, nullptr,   text_id::kWidthZ,               nullptr,   kLongestPlate},
    {rows::Dicke,             rows::Dicke,        nullptr,   text_id::kMemberThickness,      nullptr,   kThickestMember},
    {rows::AbstandSy1,        rows::AbstandSy1,   nullptr,   text_id::kSpacingY,             &M::Getb1, 0},
    {rows::AbstandSy2,        rows::AbstandSy2,   nullptr,   text_id::kSpacingY,             &M::Getb4, 0},
    {plate_dim::AbstandSyr1,  0,                  &G::Getb2, text_id::kBoltToPlateDistanceY, &M::Getb2, 0},
    {plate_dim::AbstandSyr2,  0,                  &G::Getb3, text_id::kBoltToPlateDistanceY, &M::Getb3, 0},
    {rows::AbstandSz1,        rows::AbstandSz1,   nullptr,   text_id::kSpacingZ,             &M::Getd1, 0},
    {rows::AbstandSz2,        rows::AbstandSz2,   nullptr,   text_id::kSpacingZ,             &M::Getd4, 0},
    {plate_dim::AbstandSzr1,  0,                  &G::Getd2, text_id::kBoltToPlateDistanceZ, &M::Getd2, 0},
    {plate_dim::AbstandSzr2,  0,                  &G::Getd3, text_id::kBoltToPlateDistanceZ, &M::Getd3, 0},
};
// clang-format on

}  // namespace

int32_t GetValEditKind(int32_t Item) {
  if (Between(Item, rows::RandLinks, rows::RandOben) || Between(Item, 10024, 10026) ||
      Item == 10030 || Item == 10031 || Between(Item, 10045, 10055) || Item == 10058 ||
      Item == 10059 || Item == 10062 || Item == 10063) {
    return 3;
  }
  if (Between(Item, 10034, 10039) || Between(Item, 10065, 10070) || Between(Item, 10072, 10077))
    return 5;
  return 1;
}

std::optional<ValueEditorSetup> ValueEditorFor(int32_t Item, const anchormodel::TParameters& Params,
                                               const anchormodel::TCustomMaxValues& Max,
                                               const std::function<std::string(int32_t)>& Texts) {
  ValueEditorSetup setup;
  const int32_t kind = GetValEditKind(Item);
  // Kind 1 has no display format of its own: its items are whole millimetres.
  setup.Format.DisplayFormat = kind == 5 ? dfFloat : dfInteger;
  setup.Format.DecimalPlaces = kind == 5 ? kLoadDecimals : 0;
  for (const GeometryItem& g : kGeometryItems) {
    if (g.Item != Item) continue;
    const InputRowSpec* row = g.RowId != 0 ? FindInputRowSpec(g.RowId) : nullptr;
    setup.Value = row != nullptr ? row->Whole->Get(Params) : (Params.GetGeometrie()->*g.Get)();
    setup.Hint = Texts(g.Hint);
    setup.Suffix = " mm";
    setup.Format.MinValue = 0;
    setup.Format.MaxValue = g.Max != nullptr ? (Max.*g.Max)() : g.FixedMax;
    return setup;
  }
  const InputRowSpec* row = FindInputRowSpec(Item);
  if (row == nullptr || row->Load == nullptr) return std::nullopt;
  const std::string unit = anchormodel::LoadUnitText(row->Load->Unit);
  setup.Value = std::fabs(ShownRowValue(*row, Params));
  setup.Hint = "[" + unit + "]";
  setup.Suffix = " " + unit;
  return setup;
}

bool CommitValueEditor(int32_t Item, double Value, const std::string& Text,
                       anchormodel::TParameters& Params,
                       const platform::TFormatSettings& Settings) {
  const InputRowSpec* row = FindInputRowSpec(Item);
  const bool written = row != nullptr && row->Load != nullptr
                           ? StoreLoadMagnitude(*row, Params, Value) != TLoadWrite::Refused
                           : StoreTypedNumber(Params, Settings, Item, Value, Text);
  if (written) {
    Params.SetLastChangedItem(Item);
    Params.SetChanged(true);
  }
  return written;
}

}  // namespace app
