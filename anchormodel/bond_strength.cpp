#include "anchormodel/bond_strength.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"
#include "anchormodel/material_view.h"
#include "anchormodel/product_record.h"

namespace anchormodel {

namespace {

using objectlist::TUniversalObject;
using Reader = double (*)(const TUniversalObject*);

// A cell without a property: the choice falls through it.
double no_value(const TUniversalObject*) {
  return 0;
}

// A tabulated value: its reader from the record and from the record's value table.
using TableReader = double (*)(const ProductValueTable&);
struct Cell {
  Reader read;
  TableReader read_table;
};
#define cell(Name) \
  Cell {           \
    Name, Name     \
  }
// A cell without a property: the choice falls through it.
double no_table_value(const ProductValueTable&) {
  return 0;
}
constexpr Cell kNoValue = {no_value, no_table_value};

// NRk,p sets by the ranges 40/24, 80/50, 120/72, in the order of BondValues::NRkp.
using NRkpSet = std::array<Cell, 3>;
enum NRkpSetIndex : size_t {
  kThickCracked,
  kThickUncracked,
  kThickMax,
  kThinCracked,
  kThinUncracked,
  kThinMax
};
constexpr std::array<NRkpSet, 6> kNRkpSets = {{
    {cell(GetDuebelNRkpGerissen40), cell(GetDuebelNRkpGerissen80), cell(GetDuebelNRkpGerissen120)},
    {cell(GetDuebelNRkpUngerissen40), cell(GetDuebelNRkpUngerissen80),
     cell(GetDuebelNRkpUngerissen120)},
    {kNoValue, cell(GetDuebelNRkpMax80), cell(GetDuebelNRkpMax120)},
    {kNoValue, cell(GetDuebelNRkpDuennGerissen80), cell(GetDuebelNRkpDuennGerissen120)},
    {kNoValue, cell(GetDuebelNRkpDuennUngerissen80), cell(GetDuebelNRkpDuennUngerissen120)},
    {kNoValue, cell(GetDuebelNRkpDuennMax80), cell(GetDuebelNRkpDuennMax120)},
}};
constexpr std::array<TemperatureRange, 3> kNRkpRanges = {kRange40_24, kRange80_50, kRange120_72};
// NRk,p of the fire classes R30, R60, R90, R120.
constexpr std::array<Cell, 4> kNRkpFire = {cell(GetDuebelNRkpR30), cell(GetDuebelNRkpR60),
                                           cell(GetDuebelNRkpR90), cell(GetDuebelNRkpR120)};

// τRk sets by the ranges 40/24, 60/43, 72/43, 80/50, 120/72, with their limits, in the order of
// BondValues::TauRk.
using TauRkSet = std::array<Cell, 5>;
enum TauRkSetIndex : size_t { kUncrackedDry, kUncrackedFlooded, kCrackedDry, kCrackedFlooded };
constexpr std::array<TauRkSet, 4> kTauRkSets = {{
    {cell(GetDuebelTauRkUngerissen40), cell(GetDuebelTauRkUngerissen60),
     cell(GetDuebelTauRkUngerissen72), cell(GetDuebelTauRkUngerissen80),
     cell(GetDuebelTauRkUngerissen120)},
    {cell(GetDuebelTauRkUngerissenNass40), cell(GetDuebelTauRkUngerissenNass60),
     cell(GetDuebelTauRkUngerissenNass72), cell(GetDuebelTauRkUngerissenNass80),
     cell(GetDuebelTauRkUngerissenNass120)},
    {cell(GetDuebelTauRkGerissen40), cell(GetDuebelTauRkGerissen60), cell(GetDuebelTauRkGerissen72),
     cell(GetDuebelTauRkGerissen80), cell(GetDuebelTauRkGerissen120)},
    {cell(GetDuebelTauRkGerissenNass40), cell(GetDuebelTauRkGerissenNass60),
     cell(GetDuebelTauRkGerissenNass72), cell(GetDuebelTauRkGerissenNass80),
     cell(GetDuebelTauRkGerissenNass120)},
}};
#undef cell
struct RangeLimits {
  TemperatureRange range;
  int32_t short_limit, long_limit;
};
constexpr std::array<RangeLimits, 5> kTauRkRanges = {{{kRange40_24, 40, 24},
                                                      {kRange60_43, 60, 43},
                                                      {kRange72_43, 72, 43},
                                                      {kRange80_50, 80, 50},
                                                      {kRange120_72, 120, 72}}};

// The choices read the anchor's values through a source: its record, a value at a time and
// only those the choice needs (the calculations), or the copy BondValues made once (the
// pre-selection's checks, run again and again over thousands of anchors).
struct RecordSource {
  const TUniversalObject* duebel;
  int32_t grenzdicke() const { return GetDuebelGrenzdicke(duebel); }
  bool has_max() const { return HasDuebelMaxTragfaehigkeit(duebel); }
  double nrkp(size_t Set, size_t Range) const { return kNRkpSets[Set][Range].read(duebel); }
  double fire(size_t Class) const { return kNRkpFire[Class].read(duebel); }
  double taurk(size_t Set, size_t Range) const { return kTauRkSets[Set][Range].read(duebel); }
};
struct CopySource {
  const BondValues& values;
  int32_t grenzdicke() const { return values.Grenzdicke; }
  bool has_max() const { return values.HasMaxTragfaehigkeit; }
  double nrkp(size_t Set, size_t Range) const { return values.NRkp[Set][Range]; }
  double fire(size_t Class) const { return values.NRkpFire[Class]; }
  double taurk(size_t Set, size_t Range) const { return values.TauRk[Set][Range]; }
};

template <typename Source>
size_t nrkp_set(const Source& Values, const NRkpConditions& c) {
  const bool thin = c.Dicke < Values.grenzdicke();
  if (c.Gerissen) return thin ? kThinCracked : kThickCracked;
  if (c.Option_MaxTragfaehigkeit && Values.has_max()) return thin ? kThinMax : kThickMax;
  return thin ? kThinUncracked : kThickUncracked;
}

// Index into kNRkpRanges of the first range that covers the temperatures; -1 for none.
int nrkp_range_index(const NRkpConditions& c) {
  const int32_t s = c.TemperaturShort, l = c.TemperaturLong;
  if (s < 0 || l < 0) return -1;
  if (s <= 40 && l <= 24) return 0;
  if (s <= 80 && l <= 50) return 1;
  if (s <= 120 && l <= 72) return 2;
  return -1;
}

template <typename Source>
double fire_value(const Source& Values, int32_t Feuer) {
  switch (Feuer) {
    case 30:
      return Values.fire(0);
    case 60:
      return Values.fire(1);
    case 90:
      return Values.fire(2);
    case 120:
      return Values.fire(3);
    default:
      return 0;
  }
}

// The text of the widest range whose value is not 0; Ranges and the set run from narrow to
// wide.
template <size_t N, typename Value, typename Ranges>
std::string widest_range_text(const Value& ValueAt, const Ranges& RangeOf) {
  for (size_t i = N; i-- > 0;)
    if (ValueAt(i) != 0) return temperature_range_text(RangeOf(i));
  return {};
}

template <typename Source>
double nrkp_from(const Source& Values, const NRkpConditions& Conditions, std::string* Text) {
  if (Text != nullptr) Text->clear();
  const size_t set = nrkp_set(Values, Conditions);
  const auto value_at = [&](size_t Range) { return Values.nrkp(set, Range); };
  double value = 0;
  if (Conditions.Feuer != 0) {
    value = fire_value(Values, Conditions.Feuer);
  } else if (const int first = nrkp_range_index(Conditions); first >= 0) {
    // Only an exact 0 means "no value": one step wider, then 120/72.
    value = value_at(static_cast<size_t>(first));
    if (value == 0 && first < 2) value = value_at(static_cast<size_t>(first) + 1);
    if (value == 0) value = value_at(2);
  }
  if (Text != nullptr)
    *Text = widest_range_text<3>(value_at, [](size_t i) { return kNRkpRanges[i]; });
  return value;
}

template <typename Source>
double taurk_from(const Source& Values, const TauRkConditions& Conditions, std::string* Text) {
  if (Text != nullptr) Text->clear();
  const size_t set = Conditions.Gerissen
                         ? (Conditions.FloodedBoreHole ? kCrackedFlooded : kCrackedDry)
                         : (Conditions.FloodedBoreHole ? kUncrackedFlooded : kUncrackedDry);
  const auto value_at = [&](size_t Range) { return Values.taurk(set, Range); };
  double value = 0;
  for (size_t i = 0; i < kTauRkRanges.size(); ++i) {
    const RangeLimits& r = kTauRkRanges[i];
    if (Conditions.TemperaturShort > r.short_limit || Conditions.TemperaturLong > r.long_limit)
      continue;
    const double v = value_at(i);
    if (v > 0) {
      value = v;
      break;
    }
  }
  if (Text != nullptr)
    *Text = widest_range_text<5>(value_at, [](size_t i) { return kTauRkRanges[i].range; });
  return value;
}

struct ConcreteClass {
  const char* name;
  Reader psi;  // nullptr: the factor is 1
  int32_t eb;
  double fck_cube;
};
constexpr std::array<ConcreteClass, 7> kConcreteClasses = {{
    {"C20/25", nullptr, 30000, 25},
    {"C25/30", GetDuebelPsiC25, 31000, 30},
    {"C30/37", GetDuebelPsiC30, 33000, 37},
    {"C35/45", GetDuebelPsiC35, 34000, 45},
    {"C40/50", GetDuebelPsiC40, 35000, 50},
    {"C45/55", GetDuebelPsiC45, 36000, 55},
    {"C50/60", GetDuebelPsiC50, 37000, 60},
}};

int32_t clamp_to_integer(double Value) {
  if (std::isnan(Value)) return 0;
  if (Value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (Value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(Value);
}

}  // namespace

NRkpConditions nrkp_conditions(TCustomBelastung& Belastung, const TCustomMaterial& Material,
                               const TCustomGeometrie& Geometrie) {
  NRkpConditions conditions;
  conditions.Feuer = Belastung.GetFeuer();
  if (conditions.Feuer == 0) {
    conditions.TemperaturShort = Belastung.GetTemperaturShort();
    conditions.TemperaturLong = Belastung.GetTemperaturLong();
  }
  conditions.Gerissen = Material.GetGerissen();
  conditions.Option_MaxTragfaehigkeit = Belastung.GetOption_MaxTragfaehigkeit();
  conditions.Dicke = Geometrie.GetDicke();
  return conditions;
}

TauRkConditions taurk_conditions(TCustomBelastung& Belastung, const TCustomGeometrie& Geometrie,
                                 bool Gerissen) {
  TauRkConditions conditions;
  conditions.TemperaturShort = Belastung.GetTemperaturShort();
  conditions.TemperaturLong = Belastung.GetTemperaturLong();
  conditions.Gerissen = Gerissen;
  conditions.FloodedBoreHole = Geometrie.GetFloodedBoreHole();
  return conditions;
}

double BestimmeNRkp(TCustomBelastung& Belastung, const TCustomMaterial& Material,
                    const TUniversalObject* Duebel, std::string* Text,
                    const TCustomGeometrie& Geometrie) {
  return nrkp_for(Duebel, nrkp_conditions(Belastung, Material, Geometrie), Text);
}

double BestimmeTauRk(TCustomBelastung& Belastung, const TCustomGeometrie& Geometrie, bool Gerissen,
                     std::string* Text, const TUniversalObject* Duebel) {
  return taurk_for(Duebel, taurk_conditions(Belastung, Geometrie, Gerissen), Text);
}

void SetzeBetonkennwerte(TCustomMaterial& Material, const TUniversalObject* Duebel) {
  const std::optional<ConcreteValues> values =
      concrete_values_for(Material.GetBaustoffguete(), Duebel);
  if (!values) return;
  Material.SetPsiBeton(values->PsiBeton);
  Material.SetEb(values->Eb);
  Material.SetFck_cube(values->Fck_cube);
}

void SetzeHebelarm(TCustomGeometrie& Geometrie) {
  Geometrie.Sete(lever_arm_for(Geometrie.GetbiegungNotwendig(), Geometrie.Geth(),
                               Geometrie.GetDicke_NichttragendeSchicht()));
}

std::string temperature_range_text(int32_t Range) {
  switch (Range) {
    case kRange40_24:
      return "40°/24°";
    case kRange80_50:
      return "80°/50°";
    case kRange120_72:
      return "120°/72°";
    case kRange60_43:
      return "60°/43°";
    case kRange72_43:
      return "72°/43°";
    default:
      return {};
  }
}

double nrkp_for(const TUniversalObject* Duebel, const NRkpConditions& Conditions,
                std::string* Text) {
  return nrkp_from(RecordSource{Duebel}, Conditions, Text);
}

bool nrkp_is_maximum(const TUniversalObject* Duebel, const NRkpConditions& Conditions) {
  const size_t set = nrkp_set(RecordSource{Duebel}, Conditions);
  return Conditions.Feuer == 0 && (set == kThinMax || set == kThickMax);
}

double nrkp_for(const BondValues& Values, const NRkpConditions& Conditions, std::string* Text) {
  return nrkp_from(CopySource{Values}, Conditions, Text);
}

double taurk_for(const TUniversalObject* Duebel, const TauRkConditions& Conditions,
                 std::string* Text) {
  return taurk_from(RecordSource{Duebel}, Conditions, Text);
}

double taurk_for(const BondValues& Values, const TauRkConditions& Conditions, std::string* Text) {
  return taurk_from(CopySource{Values}, Conditions, Text);
}

BondValues bond_values_of(const ProductValueTable& Duebel) {
  BondValues values;
  values.Grenzdicke = GetDuebelGrenzdicke(Duebel);
  values.HasMaxTragfaehigkeit = HasDuebelMaxTragfaehigkeit(Duebel);
  for (size_t set = 0; set < kNRkpSets.size(); ++set) {
    for (size_t range = 0; range < kNRkpRanges.size(); ++range)
      values.NRkp[set][range] = kNRkpSets[set][range].read_table(Duebel);
  }
  for (size_t fire = 0; fire < kNRkpFire.size(); ++fire)
    values.NRkpFire[fire] = kNRkpFire[fire].read_table(Duebel);
  for (size_t set = 0; set < kTauRkSets.size(); ++set) {
    for (size_t range = 0; range < kTauRkRanges.size(); ++range)
      values.TauRk[set][range] = kTauRkSets[set][range].read_table(Duebel);
  }
  return values;
}

BondValues bond_values_of(const TUniversalObject* Duebel) {
  return bond_values_of(ProductValueTable(Duebel));
}

std::optional<ConcreteValues> concrete_values_for(const std::string& Baustoffguete,
                                                  const TUniversalObject* Duebel) {
  for (const ConcreteClass& c : kConcreteClasses) {
    if (Baustoffguete != c.name) continue;
    double psi = c.psi != nullptr ? c.psi(Duebel) : 1;
    // Below 1 (a missing factor too) counts as 1; so does a value that is no number at all.
    if (!std::isfinite(psi) || psi < 1) psi = 1;
    return ConcreteValues{psi, c.eb, c.fck_cube};
  }
  return std::nullopt;
}

bool IsConcreteClass(const std::string& Baustoffguete) {
  return std::any_of(kConcreteClasses.begin(), kConcreteClasses.end(),
                     [&](const ConcreteClass& c) { return Baustoffguete == c.name; });
}

int32_t lever_arm_for(bool biegungNotwendig, double h, int32_t Dicke_NichttragendeSchicht) {
  if (!biegungNotwendig) return 0;
  // Half an odd plate thickness is rounded up: rounded down, the lever arm fell short of the
  // plate's middle, and the steel's shear resistance came out too high.
  const int64_t e = (int64_t{clamp_to_integer(std::ceil(h))} + 1) / 2 + Dicke_NichttragendeSchicht;
  return clamp_to_integer(static_cast<double>(e));
}

double ShearLeverArm(int32_t e, bool Klemmung, const TUniversalObject* Duebel) {
  return Klemmung ? e : e + 0.5 * GetDuebelDurchmesser(Duebel);
}

}  // namespace anchormodel
