#pragma once
// The units loads are shown in. The project holds forces in N and moments in N mm; the input
// rows, the editor over the drawing, the drawing's load labels and the report show them in kN
// and kNm. Shown values are stored ones divided by the unit's factor (a division, not a
// multiplication by its inverse, so that a shown value reads the same wherever it is shown).

#include <cstdint>

namespace anchormodel {

enum class TLoadUnit : uint8_t { KiloNewton, KiloNewtonMetre };

inline constexpr char kKiloNewtonText[] = "kN";
inline constexpr char kKiloNewtonMetreText[] = "kNm";

// What the project holds per shown unit: N per kN, N mm per kNm.
constexpr double StoredPerShown(TLoadUnit Unit) {
  return Unit == TLoadUnit::KiloNewtonMetre ? 1000000.0 : 1000.0;
}

constexpr const char* LoadUnitText(TLoadUnit Unit) {
  return Unit == TLoadUnit::KiloNewtonMetre ? kKiloNewtonMetreText : kKiloNewtonText;
}

// A stored load in its shown unit, and a shown value as the project holds it.
constexpr double ShownLoad(double Stored, TLoadUnit Unit) {
  return Stored / StoredPerShown(Unit);
}
constexpr double StoredLoad(double Shown, TLoadUnit Unit) {
  return Shown * StoredPerShown(Unit);
}

constexpr double KiloNewtons(double Newtons) {
  return ShownLoad(Newtons, TLoadUnit::KiloNewton);
}
constexpr double KiloNewtonMetres(double NewtonMillimetres) {
  return ShownLoad(NewtonMillimetres, TLoadUnit::KiloNewtonMetre);
}

}  // namespace anchormodel
