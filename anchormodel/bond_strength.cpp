#include "anchormodel/bond_strength.h"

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

// NRk,p sets by the ranges 40/24, 80/50, 120/72.
using NRkpSet = std::array<Reader, 3>;
constexpr NRkpSet kThickCracked = {GetDuebelNRkpGerissen40, GetDuebelNRkpGerissen80,
                                   GetDuebelNRkpGerissen120};
constexpr NRkpSet kThickUncracked = {GetDuebelNRkpUngerissen40, GetDuebelNRkpUngerissen80,
                                     GetDuebelNRkpUngerissen120};
constexpr NRkpSet kThickMax = {no_value, GetDuebelNRkpMax80, GetDuebelNRkpMax120};
constexpr NRkpSet kThinCracked = {no_value, GetDuebelNRkpDuennGerissen80,
                                  GetDuebelNRkpDuennGerissen120};
constexpr NRkpSet kThinUncracked = {no_value, GetDuebelNRkpDuennUngerissen80,
                                    GetDuebelNRkpDuennUngerissen120};
constexpr NRkpSet kThinMax = {no_value, GetDuebelNRkpDuennMax80, GetDuebelNRkpDuennMax120};
constexpr std::array<TemperatureRange, 3> kNRkpRanges = {kRange40_24, kRange80_50, kRange120_72};

// τRk sets by the ranges 40/24, 60/43, 72/43, 80/50, 120/72, with their limits.
using TauRkSet = std::array<Reader, 5>;
constexpr TauRkSet kUncrackedDry = {GetDuebelTauRkUngerissen40, GetDuebelTauRkUngerissen60,
                                    GetDuebelTauRkUngerissen72, GetDuebelTauRkUngerissen80,
                                    GetDuebelTauRkUngerissen120};
constexpr TauRkSet kUncrackedFlooded = {
    GetDuebelTauRkUngerissenNass40, GetDuebelTauRkUngerissenNass60, GetDuebelTauRkUngerissenNass72,
    GetDuebelTauRkUngerissenNass80, GetDuebelTauRkUngerissenNass120};
constexpr TauRkSet kCrackedDry = {GetDuebelTauRkGerissen40, GetDuebelTauRkGerissen60,
                                  GetDuebelTauRkGerissen72, GetDuebelTauRkGerissen80,
                                  GetDuebelTauRkGerissen120};
constexpr TauRkSet kCrackedFlooded = {GetDuebelTauRkGerissenNass40, GetDuebelTauRkGerissenNass60,
                                      GetDuebelTauRkGerissenNass72, GetDuebelTauRkGerissenNass80,
                                      GetDuebelTauRkGerissenNass120};
struct RangeLimits {
  TemperatureRange range;
  int32_t short_limit, long_limit;
};
constexpr std::array<RangeLimits, 5> kTauRkRanges = {{{kRange40_24, 40, 24},
                                                      {kRange60_43, 60, 43},
                                                      {kRange72_43, 72, 43},
                                                      {kRange80_50, 80, 50},
                                                      {kRange120_72, 120, 72}}};

const NRkpSet& nrkp_set(const TUniversalObject* Duebel, const NRkpConditions& c) {
  const bool thin = c.Dicke < GetDuebelGrenzdicke(Duebel);
  if (c.Gerissen) return thin ? kThinCracked : kThickCracked;
  if (c.Option_MaxTragfaehigkeit && HasDuebelMaxTragfaehigkeit(Duebel))
    return thin ? kThinMax : kThickMax;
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

double fire_value(const TUniversalObject* Duebel, int32_t Feuer) {
  switch (Feuer) {
    case 30:
      return GetDuebelNRkpR30(Duebel);
    case 60:
      return GetDuebelNRkpR60(Duebel);
    case 90:
      return GetDuebelNRkpR90(Duebel);
    case 120:
      return GetDuebelNRkpR120(Duebel);
    default:
      return 0;
  }
}

// The text of the widest range whose value is not 0; Ranges and Set run from narrow to wide.
template <size_t N, typename Ranges>
std::string widest_range_text(const TUniversalObject* Duebel, const std::array<Reader, N>& Set,
                              const Ranges& RangeOf) {
  for (size_t i = N; i-- > 0;)
    if (Set[i](Duebel) != 0) return temperature_range_text(RangeOf(i));
  return {};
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

double BestimmeNRkp(TCustomBelastung& Belastung, const TCustomMaterial& Material,
                    const TUniversalObject* Duebel, std::string* Text,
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
  return nrkp_for(Duebel, conditions, Text);
}

double BestimmeTauRk(TCustomBelastung& Belastung, const TCustomGeometrie& Geometrie, bool Gerissen,
                     std::string* Text, const TUniversalObject* Duebel) {
  TauRkConditions conditions;
  conditions.TemperaturShort = Belastung.GetTemperaturShort();
  conditions.TemperaturLong = Belastung.GetTemperaturLong();
  conditions.Gerissen = Gerissen;
  conditions.FloodedBoreHole = Geometrie.GetFloodedBoreHole();
  return taurk_for(Duebel, conditions, Text);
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
  if (Text != nullptr) Text->clear();
  const NRkpSet& set = nrkp_set(Duebel, Conditions);
  double value = 0;
  if (Conditions.Feuer != 0) {
    value = fire_value(Duebel, Conditions.Feuer);
  } else if (const int first = nrkp_range_index(Conditions); first >= 0) {
    // Only an exact 0 means "no value": one step wider, then 120/72.
    value = set[first](Duebel);
    if (value == 0 && first < 2) value = set[first + 1](Duebel);
    if (value == 0) value = set[2](Duebel);
  }
  if (Text != nullptr)
    *Text = widest_range_text(Duebel, set, [](size_t i) { return kNRkpRanges[i]; });
  return value;
}

double taurk_for(const TUniversalObject* Duebel, const TauRkConditions& Conditions,
                 std::string* Text) {
  if (Text != nullptr) Text->clear();
  const TauRkSet& set = Conditions.Gerissen
                            ? (Conditions.FloodedBoreHole ? kCrackedFlooded : kCrackedDry)
                            : (Conditions.FloodedBoreHole ? kUncrackedFlooded : kUncrackedDry);
  double value = 0;
  for (size_t i = 0; i < kTauRkRanges.size(); ++i) {
    const RangeLimits& r = kTauRkRanges[i];
    if (Conditions.TemperaturShort > r.short_limit || Conditions.TemperaturLong > r.long_limit)
      continue;
    const double v = set[i](Duebel);
    if (v > 0) {
      value = v;
      break;
    }
  }
  if (Text != nullptr)
    *Text = widest_range_text(Duebel, set, [](size_t i) { return kTauRkRanges[i].range; });
  return value;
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

int32_t lever_arm_for(bool biegungNotwendig, double h, int32_t Dicke_NichttragendeSchicht) {
  if (!biegungNotwendig) return 0;
  const int64_t e = int64_t{clamp_to_integer(std::ceil(h))} / 2 + Dicke_NichttragendeSchicht;
  return clamp_to_integer(static_cast<double>(e));
}

}  // namespace anchormodel
