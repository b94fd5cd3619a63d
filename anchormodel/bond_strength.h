#pragma once
// The single values the checks need, derived from the tabulated product values and the
// project's conditions: the pull-out resistance NRk,p of a European-method anchor, the bond
// strength τRk of a TR 029 anchor, the concrete values of a strength class and the lever arm of
// shear loads.
//
// Temperature ranges are named short/long (largest short-term / long-term temperature of the
// base material, °C); a range covers a pair when both lie at or below its limits. The text of a
// range names the widest range the anchor has data for, not the range that was chosen.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace objectlist {
class TUniversalObject;
}

namespace anchormodel {

class ProductValueTable;
class TCustomBelastung;
class TCustomGeometrie;
class TCustomMaterial;

// --- The routines over the project's views. Text may be nullptr. ---

// NRk,p in kN of a European-method anchor (nrkp_for). The temperatures are read only without
// a fire duration: reading them may store them.
double BestimmeNRkp(TCustomBelastung& Belastung, const TCustomMaterial& Material,
                    const objectlist::TUniversalObject* Duebel, std::string* Text,
                    const TCustomGeometrie& Geometrie);
// τRk in N/mm² of a TR 029 anchor (taurk_for).
double BestimmeTauRk(TCustomBelastung& Belastung, const TCustomGeometrie& Geometrie, bool Gerissen,
                     std::string* Text, const objectlist::TUniversalObject* Duebel);
// Writes PsiBeton, Eb and Fck_cube of the material's strength class, in this order; nothing
// for a text that names no class.
void SetzeBetonkennwerte(TCustomMaterial& Material, const objectlist::TUniversalObject* Duebel);
// Writes the lever arm e (lever_arm_for).
void SetzeHebelarm(TCustomGeometrie& Geometrie);

// --- The choices over plain inputs. ---

// Range codes: 0 none, 1 40/24, 2 80/50, 3 120/72, 4 60/43, 5 72/43. The European method knows
// 1 to 3, TR 029 all five.
enum TemperatureRange : uint8_t {
  kRangeNone,
  kRange40_24,
  kRange80_50,
  kRange120_72,
  kRange60_43,
  kRange72_43,
};
// "40°/24°" and so on; empty for kRangeNone and any other value.
std::string temperature_range_text(int32_t Range);

// What the choice of NRk,p reads of the loads, material and geometry views.
struct NRkpConditions {
  int32_t Feuer = 0;  // fire resistance duration in minutes, 0 for none
  int32_t TemperaturShort = 0;
  int32_t TemperaturLong = 0;
  bool Gerissen = false;
  bool Option_MaxTragfaehigkeit = false;
  int32_t Dicke = 0;  // member thickness, mm
};

// NRk,p in kN. With a fire duration: the value of its fire class (0 for a duration other than
// 30, 60, 90 or 120). Otherwise the first of 40/24, 80/50, 120/72 that covers the temperatures
// (negative temperatures fit none: 0) in the thin (below the record's member-thickness limit)
// or thick set, cracked, maximum or uncracked; an exact 0 falls through to the next wider
// range and then to 120/72, a negative value is returned. Text, when given, is set to the
// widest range of that set with a value other than 0, also after a fire value.
double nrkp_for(const objectlist::TUniversalObject* Duebel, const NRkpConditions& Conditions,
                std::string* Text);

// Whether nrkp_for takes the maximum set under these conditions: no fire duration, uncracked
// concrete, the option on and the anchor has the set.
bool nrkp_is_maximum(const objectlist::TUniversalObject* Duebel, const NRkpConditions& Conditions);

// What the choice of τRk reads of the loads and geometry views.
struct TauRkConditions {
  int32_t TemperaturShort = 0;
  int32_t TemperaturLong = 0;
  bool Gerissen = false;
  bool FloodedBoreHole = false;
};

// τRk in N/mm²: the first range of 40/24, 60/43, 72/43, 80/50, 120/72 that covers the
// temperatures (no lower bound) with a value above 0; 0 when none. Text, when given, is set to
// the widest range of the set with a value other than 0.
double taurk_for(const objectlist::TUniversalObject* Duebel, const TauRkConditions& Conditions,
                 std::string* Text);

// The tabulated values of one anchor that the choices of NRk,p and τRk read, copied from its
// record by bond_values_of for checks that run again and again over thousands of anchors: the
// copy's few cache lines stand for the scattered values of the record. The choices over the
// copy answer what they answer over the record.
struct BondValues {
  int32_t Grenzdicke = 0;
  bool HasMaxTragfaehigkeit = false;
  // NRk,p by 40/24, 80/50, 120/72: thick cracked, uncracked, maximum; thin cracked, uncracked,
  // maximum (the thin and maximum sets have no 40/24 value: 0).
  std::array<std::array<double, 3>, 6> NRkp{};
  std::array<double, 4> NRkpFire{};  // R30, R60, R90, R120
  // τRk by 40/24, 60/43, 72/43, 80/50, 120/72: uncracked dry, flooded; cracked dry, flooded.
  std::array<std::array<double, 5>, 4> TauRk{};
};
BondValues bond_values_of(const objectlist::TUniversalObject* Duebel);
BondValues bond_values_of(const ProductValueTable& Duebel);
double nrkp_for(const BondValues& Values, const NRkpConditions& Conditions, std::string* Text);
double taurk_for(const BondValues& Values, const TauRkConditions& Conditions, std::string* Text);

// The conditions BestimmeNRkp and BestimmeTauRk read of the project's views.
NRkpConditions nrkp_conditions(TCustomBelastung& Belastung, const TCustomMaterial& Material,
                               const TCustomGeometrie& Geometrie);
TauRkConditions taurk_conditions(TCustomBelastung& Belastung, const TCustomGeometrie& Geometrie,
                                 bool Gerissen);

// The values SetzeBetonkennwerte writes for a strength class.
struct ConcreteValues {
  double PsiBeton = 0;
  int32_t Eb = 0;  // N/mm²
  double Fck_cube = 0;
};
// The values of the class "C20/25" .. "C50/60" (compared case-sensitively); PsiBeton is the
// record's factor of the class, 1 when it is below 1, missing or not finite. No value for any
// other text.
std::optional<ConcreteValues> concrete_values_for(const std::string& Baustoffguete,
                                                  const objectlist::TUniversalObject* Duebel);

// Whether Baustoffguete names one of those classes, the classes the concrete cell offers.
bool IsConcreteClass(const std::string& Baustoffguete);

// The lever arm e in whole mm: half of ceil(h), rounded up, + the thickness of a
// non-load-bearing layer when bending must be considered, else 0. Clamped to the Integer range (h
// from a corrupt file).
int32_t lever_arm_for(bool biegungNotwendig, double h, int32_t Dicke_NichttragendeSchicht);

// The lever arm of the shear in mm from the lever arm e: a clamped anchor bends from the
// concrete surface, any other from half its diameter inside.
double ShearLeverArm(int32_t e, bool Klemmung, const objectlist::TUniversalObject* Duebel);

}  // namespace anchormodel
