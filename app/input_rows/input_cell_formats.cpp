#include "app/input_rows/input_cell_formats.h"

#include "app/input_rows/input_rows.h"

namespace app {
namespace {

namespace row = input_row;

struct IntegerLimits {
  int32_t First;  // the rows First .. Last
  int32_t Last;
  double MinValue;
  double MaxValue;
};

constexpr IntegerLimits kIntegerLimits[] = {
    {row::RandLinks, row::RandOben, 0, 10000},
    {row::PlatteBreite, row::PlatteLaenge, 0, 10000},
    {row::AbstandSy1, row::AbstandSy1, 0, 10000},
    {row::AbstandSy2, row::AbstandSz1, 0, 10000},
    {row::AbstandSz2, row::AbstandSz2, 0, 10000},
    {row::PlatteDicke, row::PlatteDicke, 4, 500},
    {row::ProfilEy, row::ProfilEz, -5000, 5000},
    {row::Dicke, row::Dicke, 0, 1000},
    {row::CustomHef, row::CustomHef, 30, 1000},
    {row::TemperaturShort, row::TemperaturLong, 0, 300},
};

}  // namespace

TNumberEditFormat InputCellFormat(int32_t RowId, bool Integer) {
  TNumberEditFormat format;
  if (!Integer) {
    format.DisplayFormat = dfFloat;
    format.DecimalPlaces = kLoadDecimals;
    return format;
  }
  format.DisplayFormat = dfInteger;
  for (const IntegerLimits& limits : kIntegerLimits) {
    if (RowId >= limits.First && RowId <= limits.Last) {
      format.MinValue = limits.MinValue;
      format.MaxValue = limits.MaxValue;
    }
  }
  return format;
}

}  // namespace app
