#include "app/input_rows/input_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/project_container.h"
#include "language/text_ids.h"
#include "platform/number_text.h"
#include "program_base/language_manager.h"

namespace app {

namespace {

using K = TInputRowKindItem;

constexpr TInputRowKind kGroup{K::irkGroup};
constexpr TInputRowKind kChoice{K::irkChoice};
constexpr TInputRowKind kInteger{K::irkInteger};
constexpr TInputRowKind kDecimal{K::irkDecimal};
constexpr TInputRowKind kRadio{K::irkRadio};
constexpr TInputRowKind kCheck{K::irkCheck};
constexpr TInputRowKind kCheckInteger{K::irkCheck, K::irkInteger};
constexpr TInputRowKind kPicture{K::irkPicture};
constexpr TInputRowKind kButton{K::irkButton};
// A value shown, not edited.
constexpr TInputRowKind kText{};

// Operated in column 0, in column 1, or neither.
constexpr bool kC = true;
constexpr bool kV = true;
constexpr bool k_ = false;
// Flags: geometry, loads.
constexpr bool kG = true;
constexpr bool kB = true;

// The units of the load rows.
constexpr anchormodel::TLoadUnit kKiloNewton = anchormodel::TLoadUnit::KiloNewton;
constexpr anchormodel::TLoadUnit kKiloNewtonMetre = anchormodel::TLoadUnit::KiloNewtonMetre;
constexpr const char* kForce = anchormodel::LoadUnitText(kKiloNewton);
constexpr const char* kMoment = anchormodel::LoadUnitText(kKiloNewtonMetre);

using B = anchormodel::TCustomBelastung;
using S = anchormodel::TCustomLastenPositions;

// clang-format off
constexpr LoadRowAccess kNd  = {&B::GetN,   &B::SetN,   &B::GetNd,  &S::GetNd,  &S::SetNd,  kKiloNewton};
constexpr LoadRowAccess kVyd = {&B::GetVy,  &B::SetVy,  &B::GetVyd, &S::GetVyd, &S::SetVyd, kKiloNewton};
constexpr LoadRowAccess kVzd = {&B::GetVz,  &B::SetVz,  &B::GetVzd, &S::GetVzd, &S::SetVzd, kKiloNewton};
constexpr LoadRowAccess kMxd = {&B::GetMx,  &B::SetMx,  &B::GetMxd, &S::GetMxd, &S::SetMxd, kKiloNewtonMetre};
constexpr LoadRowAccess kMyd = {&B::GetMy,  &B::SetMy,  &B::GetMyd, &S::GetMyd, &S::SetMyd, kKiloNewtonMetre};
constexpr LoadRowAccess kMzd = {&B::GetMz,  &B::SetMz,  &B::GetMzd, &S::GetMzd, &S::SetMzd, kKiloNewtonMetre};
constexpr LoadRowAccess kNg  = {&B::GetNg,  &B::SetNg,  nullptr,    &S::GetNg,  &S::SetNg,  kKiloNewton};
constexpr LoadRowAccess kVyg = {&B::GetVyg, &B::SetVyg, nullptr,    &S::GetVyg, &S::SetVyg, kKiloNewton};
constexpr LoadRowAccess kVzg = {&B::GetVzg, &B::SetVzg, nullptr,    &S::GetVzg, &S::SetVzg, kKiloNewton};
constexpr LoadRowAccess kMxg = {&B::GetMxg, &B::SetMxg, nullptr,    &S::GetMxg, &S::SetMxg, kKiloNewtonMetre};
constexpr LoadRowAccess kMyg = {&B::GetMyg, &B::SetMyg, nullptr,    &S::GetMyg, &S::SetMyg, kKiloNewtonMetre};
constexpr LoadRowAccess kMzg = {&B::GetMzg, &B::SetMzg, nullptr,    &S::GetMzg, &S::SetMzg, kKiloNewtonMetre};
constexpr LoadRowAccess kNq  = {&B::GetNq,  &B::SetNq,  nullptr,    &S::GetNq,  &S::SetNq,  kKiloNewton};
constexpr LoadRowAccess kVyq = {&B::GetVyq, &B::SetVyq, nullptr,    &S::GetVyq, &S::SetVyq, kKiloNewton};
constexpr LoadRowAccess kVzq = {&B::GetVzq, &B::SetVzq, nullptr,    &S::GetVzq, &S::SetVzq, kKiloNewton};
constexpr LoadRowAccess kMxq = {&B::GetMxq, &B::SetMxq, nullptr,    &S::GetMxq, &S::SetMxq, kKiloNewtonMetre};
constexpr LoadRowAccess kMyq = {&B::GetMyq, &B::SetMyq, nullptr,    &S::GetMyq, &S::SetMyq, kKiloNewtonMetre};
constexpr LoadRowAccess kMzq = {&B::GetMzq, &B::SetMzq, nullptr,    &S::GetMzq, &S::SetMzq, kKiloNewtonMetre};

using P = anchormodel::TParameters;
using R = TShownRounding;
// The edit writes through the row's edit check.
constexpr bool kExit = true;

// Whole-number rows: getter, setter (of a whole value), limits, rounding shown, edit check.
constexpr WholeRowAccess kDicke = {
    [](const P& p) -> double { return p.GetGeometrie()->GetDicke(); },
    [](P& p, double v) { p.GetGeometrie()->SetDicke(static_cast<int32_t>(v)); }, 0, 1000};
constexpr WholeRowAccess kRandLinks = {
    [](const P& p) -> double { return p.GetGeometrie()->Getc1(); }, nullptr, 0, anchormodel::kNoEdgeDistance, R::None, kExit};
constexpr WholeRowAccess kRandRechts = {
    [](const P& p) -> double { return p.GetGeometrie()->Getc2(); }, nullptr, 0, anchormodel::kNoEdgeDistance, R::None, kExit};
constexpr WholeRowAccess kRandUnten = {
    [](const P& p) -> double { return p.GetGeometrie()->Getc3(); }, nullptr, 0, anchormodel::kNoEdgeDistance, R::None, kExit};
constexpr WholeRowAccess kRandOben = {
    [](const P& p) -> double { return p.GetGeometrie()->Getc4(); }, nullptr, 0, anchormodel::kNoEdgeDistance, R::None, kExit};
constexpr WholeRowAccess kAbstandSy1 = {
    [](const P& p) -> double { return p.GetGeometrie()->Getb1(); }, nullptr, 0, 10000, R::None, kExit};
constexpr WholeRowAccess kAbstandSy2 = {
    [](const P& p) -> double { return p.GetGeometrie()->Getb4(); }, nullptr, 0, 10000, R::None, kExit};
constexpr WholeRowAccess kAbstandSz1 = {
    [](const P& p) -> double { return p.GetGeometrie()->Getd1(); }, nullptr, 0, 10000, R::None, kExit};
constexpr WholeRowAccess kAbstandSz2 = {
    [](const P& p) -> double { return p.GetGeometrie()->Getd4(); }, nullptr, 0, 10000, R::None, kExit};
constexpr WholeRowAccess kCustomHef = {
    [](const P& p) -> double { return p.GetGeometrie()->GetCustomHef(); },
    [](P& p, double v) { p.GetGeometrie()->SetCustomHef(static_cast<int32_t>(v)); }, 30, 1000};
constexpr WholeRowAccess kPlatteBreite = {
    [](const P& p) -> double { return p.GetGeometrie()->Getb(); }, nullptr, 0, 10000, R::None, kExit};
constexpr WholeRowAccess kPlatteLaenge = {
    [](const P& p) -> double { return p.GetGeometrie()->Getd(); }, nullptr, 0, 10000, R::None, kExit};
constexpr WholeRowAccess kPlatteDicke = {
    [](const P& p) -> double { return p.GetGeometrie()->Geth(); },
    [](P& p, double v) { p.GetGeometrie()->Seth(v); }, 4, 500, R::Up};
constexpr WholeRowAccess kProfilEy = {
    [](const P& p) -> double { return p.GetGeometrie()->Getey(); },
    [](P& p, double v) { p.GetGeometrie()->Setey(static_cast<int32_t>(v)); }, -5000, 5000};
constexpr WholeRowAccess kProfilEz = {
    [](const P& p) -> double { return p.GetGeometrie()->Getez(); },
    [](P& p, double v) { p.GetGeometrie()->Setez(static_cast<int32_t>(v)); }, -5000, 5000};
constexpr WholeRowAccess kTemperaturShort = {
    [](const P& p) -> double { return p.GetBelastung()->GetTemperaturShort(); },
    [](P& p, double v) { p.GetBelastung()->SetTemperaturShort(static_cast<int32_t>(v)); }, 0, 300};
constexpr WholeRowAccess kTemperaturLong = {
    [](const P& p) -> double { return p.GetBelastung()->GetTemperaturLong(); },
    [](P& p, double v) { p.GetBelastung()->SetTemperaturLong(static_cast<int32_t>(v)); }, 0, 300};

constexpr std::array kGeometrieRows = {
  //           row   lvl  text    tail    kind           unit  G   B   check value ticked load whole
  InputRowSpec{10001, 0, text_id::kConcrete,                         "",     kGroup,        "",   kG, k_, k_, k_, false},
  InputRowSpec{10002, 1, text_id::kConcreteGrade,                    "",     kChoice,       " ",  kG, k_, k_, kV, false},
  InputRowSpec{10003, 1, text_id::kCondition,                        "",     kGroup,        " ",  kG, k_, k_, k_, false},
  InputRowSpec{10004, 2, text_id::kCrackedConcreteTensionZone,       "",     kRadio,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10005, 2, text_id::kUncrackedConcreteCompressionZone, "",     kRadio,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10045, 1, text_id::kMemberThickness,                  "",     kInteger,      "mm", kG, k_, k_, kV, false, nullptr, &kDicke},
  InputRowSpec{10019, 0, text_id::kReinforcement,                    "",     kGroup,        "",   kG, k_, k_, k_, false},
  InputRowSpec{10020, 1, text_id::kEdgeReinforcement,                "",     kGroup,        " ",  kG, k_, k_, k_, false},
  InputRowSpec{10042, 2, text_id::kWithoutEdgeReinforcement,         "",     kRadio,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10043, 2, text_id::kWithEdgeReinforcement,            "",     kRadio,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10021, 1, text_id::kCloseMeshReinforcement,           "",     kCheck,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10022, 1, text_id::kCrackWidthLimitation,             "",     kCheck,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10006, 0, text_id::kEdgeDistances,                    "",     kGroup,        "",   kG, k_, k_, k_, false},
  InputRowSpec{10117, 1, text_id::kAll,                              "",     kCheck,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10007, 1, text_id::kEdgeLeft,                         "",     kCheckInteger, "mm", kG, k_, kC, k_, false, nullptr, &kRandLinks},
  InputRowSpec{10008, 1, text_id::kEdgeRight,                        "",     kCheckInteger, "mm", kG, k_, kC, k_, false, nullptr, &kRandRechts},
  InputRowSpec{10009, 1, text_id::kEdgeBottom,                       "",     kCheckInteger, "mm", kG, k_, kC, k_, false, nullptr, &kRandUnten},
  InputRowSpec{10010, 1, text_id::kEdgeTop,                          "",     kCheckInteger, "mm", kG, k_, kC, k_, false, nullptr, &kRandOben},
  InputRowSpec{10011, 0, text_id::kAnchors,                          "",     kGroup,        "",   kG, k_, k_, k_, false},
  InputRowSpec{10040, 1, text_id::kLayout,                           "",     kPicture,      " ",  kG, k_, k_, k_, false},
  InputRowSpec{10012, 1, text_id::kSlottedHoles,                     "",     kPicture,      " ",  kG, k_, k_, k_, false},
  InputRowSpec{10014, 1, text_id::kSpacings,                         "",     kGroup,        "",   kG, k_, k_, k_, false},
  InputRowSpec{10046, 2, text_id::kSpacing,                          " sy1", kInteger,      "mm", kG, k_, k_, kV, false, nullptr, &kAbstandSy1},
  InputRowSpec{10049, 2, text_id::kSpacing,                          " sy2", kInteger,      "mm", kG, k_, k_, kV, false, nullptr, &kAbstandSy2},
  InputRowSpec{10050, 2, text_id::kSpacing,                          " sz1", kInteger,      "mm", kG, k_, k_, kV, false, nullptr, &kAbstandSz1},
  InputRowSpec{10053, 2, text_id::kSpacing,                          " sz2", kInteger,      "mm", kG, k_, k_, kV, false, nullptr, &kAbstandSz2},
  InputRowSpec{10110, 1, text_id::kTR029Option,                      "",     kGroup,        "",   kG, k_, k_, k_, false},
  InputRowSpec{10111, 2, text_id::kStandardEmbedmentDepth9d,         "",     kRadio,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10112, 2, text_id::kAlternativeEmbedmentDepth,        "",     kRadio,        "",   kG, k_, kC, k_, false},
  InputRowSpec{10113, 3, text_id::kHef,                              "",     kInteger,      "mm", kG, k_, k_, kV, false, nullptr, &kCustomHef},
  InputRowSpec{10114, 1, text_id::kBoreHoleFlooded,                  "",     kCheck,        "",   kG, k_, kC, k_, false},
};

constexpr std::array kBelastungRows = {
  //           row   lvl  text    tail kind       unit     G   B   check value ticked load whole
  InputRowSpec{10023, 0, text_id::kAnchorPlate,                      "", kGroup,   "",      kG, k_, k_, k_, false},
  InputRowSpec{10119, 1, text_id::kAnchorPlatePresent,               "", kCheck,   "",      kG, kB, kC, k_, true},
  InputRowSpec{10024, 1, text_id::kAnchorPlateWidthY,                "", kInteger, "mm",    kG, k_, k_, kV, false, nullptr, &kPlatteBreite},
  InputRowSpec{10025, 1, text_id::kAnchorPlateLengthZ,               "", kInteger, "mm",    kG, k_, k_, kV, false, nullptr, &kPlatteLaenge},
  InputRowSpec{10026, 1, text_id::kAnchorPlateThickness,             "", kInteger, "mm",    kG, k_, k_, kV, false, nullptr, &kPlatteDicke},
  InputRowSpec{10013, 1, text_id::kClearanceHoleDiameterMetQuestion, "", kCheck,   "",      kG, k_, kC, k_, false},
  InputRowSpec{10118, 1, text_id::kClearanceHoleFilledWithMortar,    "", kCheck,   "",      kG, k_, kC, k_, false},
  InputRowSpec{10028, 0, text_id::kConnectionProfile,                "", kGroup,   "",      kG, k_, k_, k_, false},
  InputRowSpec{10029, 1, text_id::kType,                             "", kButton,  " ",     kG, k_, kC, k_, false},
  InputRowSpec{10030, 1, text_id::kEy,                               "", kInteger, "mm",    kG, k_, k_, kV, false, nullptr, &kProfilEy},
  InputRowSpec{10031, 1, text_id::kEz,                               "", kInteger, "mm",    kG, k_, k_, kV, false, nullptr, &kProfilEz},
  InputRowSpec{10032, 0, text_id::kLoading,                          "", kGroup,   "",      k_, kB, k_, k_, false},
  InputRowSpec{10078, 1, text_id::kDesignValues,                     "", kCheck,   "",      k_, kB, kC, k_, false},
  InputRowSpec{10104, 1, text_id::kConsiderAnchorBending,            "", kCheck,   "",      kG, k_, kC, k_, false},
  InputRowSpec{10033, 1, text_id::kDesignLoads,                      "", kGroup,   "",      k_, kB, k_, k_, false},
  InputRowSpec{10034, 2, text_id::kNd,                               "", kDecimal, kForce,  k_, kB, k_, kV, false, &kNd},
  InputRowSpec{10035, 2, text_id::kVyd,                              "", kDecimal, kForce,  k_, kB, k_, kV, false, &kVyd},
  InputRowSpec{10036, 2, text_id::kVzd,                              "", kDecimal, kForce,  k_, kB, k_, kV, false, &kVzd},
  InputRowSpec{10037, 2, text_id::kMxd,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMxd},
  InputRowSpec{10038, 2, text_id::kMyd,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMyd},
  InputRowSpec{10039, 2, text_id::kMzd,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMzd},
  InputRowSpec{10079, 1, text_id::kExternalLoads,                    "", kGroup,   "",      k_, kB, k_, k_, false},
  InputRowSpec{10064, 2, text_id::kPermanentLoad,                    "", kGroup,   "",      k_, kB, k_, k_, false},
  InputRowSpec{10065, 3, text_id::kNg,                               "", kDecimal, kForce,  k_, kB, k_, kV, false, &kNg},
  InputRowSpec{10066, 3, text_id::kVyg,                              "", kDecimal, kForce,  k_, kB, k_, kV, false, &kVyg},
  InputRowSpec{10067, 3, text_id::kVzg,                              "", kDecimal, kForce,  k_, kB, k_, kV, false, &kVzg},
  InputRowSpec{10068, 3, text_id::kMxg,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMxg},
  InputRowSpec{10069, 3, text_id::kMyg,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMyg},
  InputRowSpec{10070, 3, text_id::kMzg,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMzg},
  InputRowSpec{10071, 2, text_id::kVariableLoad,                     "", kGroup,   "",      k_, kB, k_, k_, false},
  InputRowSpec{10072, 3, text_id::kNq,                               "", kDecimal, kForce,  k_, kB, k_, kV, false, &kNq},
  InputRowSpec{10073, 3, text_id::kVyq,                              "", kDecimal, kForce,  k_, kB, k_, kV, false, &kVyq},
  InputRowSpec{10074, 3, text_id::kVzq,                              "", kDecimal, kForce,  k_, kB, k_, kV, false, &kVzq},
  InputRowSpec{10075, 3, text_id::kMxq,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMxq},
  InputRowSpec{10076, 3, text_id::kMyq,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMyq},
  InputRowSpec{10077, 3, text_id::kMzq,                              "", kDecimal, kMoment, k_, kB, k_, kV, false, &kMzq},
  InputRowSpec{10115, 1, text_id::kMaxShortTermTemperature,          "", kInteger, "°C",    k_, kB, k_, kV, false, nullptr, &kTemperaturShort},
  InputRowSpec{10116, 1, text_id::kMaxLongTermTemperature,           "", kInteger, "°C",    k_, kB, k_, kV, false, nullptr, &kTemperaturLong},
  InputRowSpec{10120, 1, text_id::kFireClassTR020,                   "", kText,    "",      k_, kB, k_, k_, false},
};
// clang-format on

// A load row's unit column names its load's unit.
static_assert(std::ranges::all_of(kBelastungRows, [](const InputRowSpec& Row) {
  return Row.Load == nullptr ||
         std::string_view(Row.UnitText) == anchormodel::LoadUnitText(Row.Load->Unit);
}));

// Writes Value, in the load's unit, with its sign.
TLoadWrite store_load(const LoadRowAccess& Load, anchormodel::TParameters& Params, double Value) {
  anchormodel::TBelastung& loads = *Params.GetBelastung();
  const double stored = anchormodel::StoredLoad(Value, Load.Unit) + 0.0;  // + 0.0: no negative zero
  if (!std::isfinite(stored)) return TLoadWrite::Refused;
  const bool changed = (loads.*Load.Get)() != stored;
  (loads.*Load.Set)(stored);
  (Params.GetPosLasten()->*Load.SetSign)(anchormodel::SignOf(stored));
  return changed ? TLoadWrite::Changed : TLoadWrite::Unchanged;
}

}  // namespace

std::span<const InputRowSpec> GeometrieInputRows() {
  return kGeometrieRows;
}

std::span<const InputRowSpec> BelastungInputRows() {
  return kBelastungRows;
}

const InputRowSpec* FindInputRowSpec(int32_t RowId) {
  for (std::span<const InputRowSpec> rows : {GeometrieInputRows(), BelastungInputRows()}) {
    for (const InputRowSpec& row : rows) {
      if (row.RowId == RowId) return &row;
    }
  }
  return nullptr;
}

std::string InputRowCaption(int32_t RowId) {
  const InputRowSpec* row = FindInputRowSpec(RowId);
  if (row == nullptr) return {};
  program_base::TGetResources* manager = program_base::LanguageManager();
  const std::string text = manager != nullptr ? manager->GetGetRes()(row->CaptionTextId) : "";
  return text + row->CaptionTail;
}

TNumberEditFormat InputCellFormat(int32_t RowId, bool Integer) {
  TNumberEditFormat format;
  if (!Integer) {
    format.DisplayFormat = dfFloat;
    format.DecimalPlaces = kLoadDecimals;
    return format;
  }
  format.DisplayFormat = dfInteger;
  if (const InputRowSpec* row = FindInputRowSpec(RowId); row != nullptr && row->Whole) {
    format.MinValue = row->Whole->MinValue;
    format.MaxValue = row->Whole->MaxValue;
  }
  return format;
}

double ShownRowValue(const InputRowSpec& Row, const anchormodel::TParameters& Params) {
  if (Row.Load != nullptr) {
    const LoadRowAccess& load = *Row.Load;
    const anchormodel::TBelastung& L = *Params.GetBelastung();
    const double value = load.GetDesign != nullptr ? (L.*load.GetDesign)(0) : (L.*load.Get)();
    return anchormodel::ShownLoad(value, load.Unit);
  }
  const double value = Row.Whole->Get(Params);
  return Row.Whole->Rounding == TShownRounding::Up ? std::ceil(value) : value;
}

std::string ShownRowText(const InputRowSpec& Row, const anchormodel::TParameters& Params,
                         const platform::TFormatSettings& Settings) {
  const double value = ShownRowValue(Row, Params);
  if (Row.Load != nullptr)
    return platform::FloatToStrF(value, platform::ffFixed, 7, kLoadDecimals, Settings);
  // A stored value no whole number shows (a file can hold any) is shown as it is.
  return std::fabs(value) < 1e15 ? platform::IntToStr(static_cast<int64_t>(value))
                                 : platform::FloatToStr(value, Settings);
}

bool StoreRowValue(const InputRowSpec& Row, anchormodel::TParameters& Params, double Value) {
  if (Row.Load != nullptr) return store_load(*Row.Load, Params, Value) == TLoadWrite::Changed;
  const bool changed = ShownRowValue(Row, Params) != Value;
  Row.Whole->Set(Params, Value);
  return changed;
}

TLoadWrite StoreLoadMagnitude(const InputRowSpec& Row, anchormodel::TParameters& Params,
                              double Magnitude) {
  const LoadRowAccess& load = *Row.Load;
  auto& signs = *Params.GetPosLasten();
  const int32_t direction = (signs.*load.GetSign)();
  const TLoadWrite write = store_load(load, Params, Magnitude * direction);
  // A zero has no direction of its own.
  if (write != TLoadWrite::Refused && (Params.GetBelastung()->*load.Get)() == 0)
    (signs.*load.SetSign)(direction);
  return write;
}

}  // namespace app
