#pragma once
// The anchor forces of one parameter set of a calculation payload: the project copy whose
// objects 101 to 107 the data-model views read, and the product record of the anchor.
//
// For the load cases 0, 1 and 2 the design actions of the loads view act at the connected
// profile's centre (ey, ez) of a plate, or at the anchors' centroid without a plate. They are
// moved to the anchors' centroid (N, My, Mz: plate_tension.h) and to the torsion centre (Vy, Vz,
// Mx: shear_shares.h) and distributed onto the anchors of the layout. Every anchor gets Kraft,
// Querkraft, the four shear shares, Abstand_NL and, where the geometry's lever arm e is not 0,
// the bending of the anchor rod M = V·l / αM with l = e (clamped) or e + d/2 (Myi = −Vz·l / αM,
// Mzi = Vy·l / αM, Moment the length of both; N·mm). The result object gets Mrks (N·m) and,
// with a plate and a connected profile, ErfDickeAnkerplatte (mm).
//
// A set the method cannot solve gets Fehlertext and Fehlernummer (a language text id whose text
// the main program puts before Fehlertext) instead, and no forces. A set whose Fehlertext is
// already set is left alone.

#include <cstdint>

namespace objectlist {
class TUniversalList;
class TUniversalObject;
}  // namespace objectlist

namespace anchor_forces {

enum class SetOutcome : uint8_t {
  Calculated,
  Refused,  // the set got an error text
  Skipped,  // it had one already, or holds no result object to write to
};

SetOutcome distribute_actions(objectlist::TUniversalList& Parameterlist,
                              const objectlist::TUniversalObject* Duebel);

}  // namespace anchor_forces
