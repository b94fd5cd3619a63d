#include "app/edit_checks/edit_exit_procedures.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "anchormodel/project_container.h"
#include "app/edit_checks/edit_exit_plate.h"
#include "platform/exception.h"
#include "platform/number_text.h"

namespace app {
namespace {

using anchormodel::TCustomBelastung;
using anchormodel::TCustomGeometrie;
using anchormodel::TCustomLastenPositions;
using anchormodel::TParameters;

// An edge this far away, or farther, is no edge.
constexpr int32_t kNoEdge = 10000;
constexpr double kForceFactor = 1000;      // kN -> N
constexpr double kMomentFactor = 1000000;  // kNm -> Nmm

struct EdgeItem {
  int32_t Id;
  int32_t DrawingId;  // the same edge as the drawing offers it
  void (TCustomGeometrie::*SetDistance)(int32_t);
  void (TCustomGeometrie::*SetFlag)(bool);
};

constexpr EdgeItem kEdgeItems[] = {
    {10007, 10080, &TCustomGeometrie::Setc1, &TCustomGeometrie::SetisRandLinks},
    {10008, 10081, &TCustomGeometrie::Setc2, &TCustomGeometrie::SetisRandRechts},
    {10009, 10082, &TCustomGeometrie::Setc3, &TCustomGeometrie::SetisRandUnten},
    {10010, 10083, &TCustomGeometrie::Setc4, &TCustomGeometrie::SetisRandOben},
};

struct LoadItem {
  int32_t Id;
  void (TCustomBelastung::*SetValue)(double);
  int32_t (TCustomLastenPositions::*Sign)() const;
  double Factor;
};

using B = TCustomBelastung;
using S = TCustomLastenPositions;

constexpr LoadItem kLoadItems[] = {
    {10034, &B::SetN, &S::GetNd, kForceFactor},     {10035, &B::SetVy, &S::GetVyd, kForceFactor},
    {10036, &B::SetVz, &S::GetVzd, kForceFactor},   {10037, &B::SetMx, &S::GetMxd, kMomentFactor},
    {10038, &B::SetMy, &S::GetMyd, kMomentFactor},  {10039, &B::SetMz, &S::GetMzd, kMomentFactor},
    {10065, &B::SetNg, &S::GetNg, kForceFactor},    {10066, &B::SetVyg, &S::GetVyg, kForceFactor},
    {10067, &B::SetVzg, &S::GetVzg, kForceFactor},  {10068, &B::SetMxg, &S::GetMxg, kMomentFactor},
    {10069, &B::SetMyg, &S::GetMyg, kMomentFactor}, {10070, &B::SetMzg, &S::GetMzg, kMomentFactor},
    {10072, &B::SetNq, &S::GetNq, kForceFactor},    {10073, &B::SetVyq, &S::GetVyq, kForceFactor},
    {10074, &B::SetVzq, &S::GetVzq, kForceFactor},  {10075, &B::SetMxq, &S::GetMxq, kMomentFactor},
    {10076, &B::SetMyq, &S::GetMyq, kMomentFactor}, {10077, &B::SetMzq, &S::GetMzq, kMomentFactor},
};

constexpr int32_t kThicknessId = 10045;
constexpr int32_t kPlateWidthId = 10024;
constexpr int32_t kPlateHeightId = 10025;
constexpr int32_t kFirstWidthPartId = 10046;   // b1 .. b4: 10046 .. 10049
constexpr int32_t kFirstHeightPartId = 10050;  // d1 .. d4: 10050 .. 10053

const NumberEdit& edit_of(void* Sender) {
  if (Sender == nullptr) throw platform::EAssertionFailed("ungueltiger Sender");
  return *static_cast<const NumberEdit*>(Sender);
}

std::optional<double> edit_double(const NumberEdit& Edit,
                                  const platform::TFormatSettings& Settings) {
  double value = 0;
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
  const double rounded = std::nearbyint(*value);
  if (rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}

bool edge_exit(TCustomGeometrie& Geometrie, const EdgeItem& Item, int32_t Value) {
  const bool is_edge = Value > 0 && Value <= kNoEdge;
  (Geometrie.*Item.SetDistance)(is_edge ? Value : kNoEdge);
  (Geometrie.*Item.SetFlag)(is_edge);
  return true;
}

bool thickness_exit(TCustomGeometrie& Geometrie, int32_t Value) {
  if (Value == Geometrie.GetDicke()) return false;
  Geometrie.SetDicke(Value);
  return true;
}

// The edit shows the magnitude in kN or kNm; the direction is held only in the load signs.
bool load_exit(TParameters& Params, const LoadItem& Item, double Value) {
  const double sign = (Params.GetPosLasten()->*Item.Sign)();
  const double stored = Value * Item.Factor * sign + 0.0;  // + 0.0: no negative zero
  if (!std::isfinite(stored)) return false;
  (Params.GetBelastung()->*Item.SetValue)(stored);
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
    return [this, Rule](void* Sender) {
      const std::optional<int32_t> value = edit_integer(edit_of(Sender), FFormatSettings);
      return value.has_value() && Rule(*FParams, *value);
    };
  };

  for (const EdgeItem& item : kEdgeItems) {
    if (index == item.Id || index == item.DrawingId)
      return integer_handler(
          [&item](TParameters& p, int32_t v) { return edge_exit(*p.GetGeometrie(), item, v); });
  }
  for (const LoadItem& item : kLoadItems) {
    if (index == item.Id)
      return [this, &item](void* Sender) {
        const std::optional<double> value = edit_double(edit_of(Sender), FFormatSettings);
        return value.has_value() && load_exit(*FParams, item, *value);
      };
  }
  if (index == kThicknessId)
    return integer_handler(
        [](TParameters& p, int32_t v) { return thickness_exit(*p.GetGeometrie(), v); });
  if (index == kPlateWidthId || index == kPlateHeightId) {
    const PlateDirection direction =
        index == kPlateWidthId ? PlateDirection::Width : PlateDirection::Height;
    return integer_handler(
        [direction](TParameters& p, int32_t v) { return plate_size_exit(p, direction, v); });
  }
  if (index >= kFirstWidthPartId && index < kFirstHeightPartId + 4) {
    const bool width = index < kFirstHeightPartId;
    const PlateDirection direction = width ? PlateDirection::Width : PlateDirection::Height;
    const int part = index - (width ? kFirstWidthPartId : kFirstHeightPartId);
    return integer_handler([direction, part](TParameters& p, int32_t v) {
      return spacing_exit(p, direction, part, v);
    });
  }
  return {};
}

}  // namespace app
