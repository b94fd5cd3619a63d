/*
 * Works out screw spacings, edge distances, spacing limits and edit order from the layout type,
 * separately for the plate's y and z axes. An axis is copied from the geometry into an Axis,
 * changed by default_spacings or centre according to its Spacings, and written back by store_y or
 * store_z. UpdateChangedDuebelAnordnung stores the parts first and regenerates the anchor
 * positions last, so that the positions follow the stored parts. Types outside 1 to 9 skip the
 * axis work.
 */
#include "app/edit_checks/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/anchor_utils.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/project_container.h"
#include "anchormodel/value_history.h"

namespace app {

namespace {

// How many spacings a layout type has along one axis.
enum class Spacings { None, One, Two };

// To be read as a pair with spacings_z: type 7 has one spacing in y and two in z, type 8 the
// reverse, type 1 none in either.
Spacings spacings_y(uint8_t Typ) {
  switch (Typ) {
    case 2:
    case 6:
    case 7:
      return Spacings::One;
    case 4:
    case 8:
    case 9:
      return Spacings::Two;
    default:
      return Spacings::None;
  }
}

Spacings spacings_z(uint8_t Typ) {
  switch (Typ) {
    case 3:
    case 6:
    case 8:
      return Spacings::One;
    case 5:
    case 7:
    case 9:
      return Spacings::Two;
    default:
      return Spacings::None;
  }
}

bool is_rectangular(uint8_t Typ) {
  return Typ >= 1 && Typ <= 9;
}

// One axis of the plate: its length, the spacings s1 and s4 and the edge distances s2 and s3
// of the outer screws. Setters write through to the geometry.
struct Axis {
  int32_t Length;
  int32_t s1, s2, s3, s4;
};

Axis axis_y(const anchormodel::TGeometrie& G) {
  return {G.Getb(), G.Getb1(), G.Getb2(), G.Getb3(), G.Getb4()};
}
Axis axis_z(const anchormodel::TGeometrie& G) {
  return {G.Getd(), G.Getd1(), G.Getd2(), G.Getd3(), G.Getd4()};
}
// Only the four parts go back; Length is an input of the rules, so the plate keeps its size.
void store_y(anchormodel::TGeometrie& G, const Axis& A) {
  G.Setb1(A.s1), G.Setb2(A.s2), G.Setb3(A.s3), G.Setb4(A.s4);
}
void store_z(anchormodel::TGeometrie& G, const Axis& A) {
  G.Setd1(A.s1), G.Setd2(A.s2), G.Setd3(A.s3), G.Setd4(A.s4);
}

// Spacings never go below 0, also on a plate too small for the layout: a negative spacing
// would put screws in the wrong order.
void default_spacings(Axis& A, Spacings Kind, int32_t L) {
  const int32_t room = std::max(A.Length - L, 0);
  switch (Kind) {
    case Spacings::None:
      A.s1 = 0, A.s4 = 0;
      A.s2 = A.s3 = A.Length / 2;
      break;
    case Spacings::One:
      // The cap comes last, so the room beats the default: with Length 100 and L 16 a spacing of 0
      // is raised to 100, then cut to 84, and each edge gets 8.
      A.s1 = std::min(std::max(A.s1, kDefaultSpacing), room);
      A.s4 = 0;
      A.s2 = A.s3 = (A.Length - A.s1) / 2;
      break;
    case Spacings::Two:
      A.s1 = std::max(A.s1, kDefaultSpacing);
      A.s4 = A.s1;
      // Spacings that do not fit share the room equally: Length 200 and L 16 leave 184, so each
      // becomes 92 and each edge 8.
      if (room < A.s1 + A.s4) A.s1 = A.s4 = room / 2;
      A.s2 = A.s3 = (A.Length - A.s1 - A.s4) / 2;
      break;
  }
}

// The pattern centred on the plate with the spacings it has; two spacings become equal.
void centre(Axis& A, Spacings Kind) {
  // Unlike default_spacings, this neither raises nor caps s1. Two spacings of 120 and 80 on a
  // Length of 400 both become 120, with 80 at each edge.
  switch (Kind) {
    case Spacings::None:
      A.s2 = A.s3 = A.Length / 2;
      break;
    case Spacings::One:
      A.s2 = A.s3 = (A.Length - A.s1) / 2;
      break;
    case Spacings::Two:
      A.s4 = A.s1;
      A.s2 = A.s3 = (A.Length - A.s1 - A.s4) / 2;
      break;
  }
}

// The dimension names in the order the edit checks adjust them, oldest first.
std::vector<std::string> history_names(char Axis, Spacings Kind) {
  // The axis letter is the prefix: 'b' with one spacing gives b2, b1, b3. A spacing the layout
  // lacks gets no slot.
  const std::string p(1, Axis);
  switch (Kind) {
    case Spacings::One:
      return {p + "2", p + "1", p + "3"};
    case Spacings::Two:
      return {p + "2", p + "1", p + "4", p + "3"};
    default:
      return {p + "2", p + "3"};
  }
}

void reset_history(anchormodel::TIArray& History, const std::vector<std::string>& Names) {
  History.SetCount(static_cast<uint8_t>(Names.size()));
  for (const std::string& name : Names) History.push(name);
}

}  // namespace

void RegenerateDuebelpositionen(anchormodel::TParameters& Params) {
  anchormodel::ErzeugeDuebelpositionen(*Params.GetGeometrie(), *Params.GetDuebelList());
}

void UpdateChangedDuebelAnordnung(anchormodel::TParameters& Params, bool SetDefaults) {
  anchormodel::TGeometrie& g = *Params.GetGeometrie();
  const uint8_t typ = g.GetTyp();
  if (is_rectangular(typ)) {
    // Rounded up before it is multiplied, so the margin is a whole number of millimetres. With e
    // at 8, one spacing on 300 mm may reach 284, and each of two on 400 mm may reach 368.
    const int32_t e = static_cast<int32_t>(
        std::ceil(6 * anchormodel::GetPlateEdgeFactor(g.GetAnkerplatteVorhanden())));
    const int32_t L = 2 * e;
    const int32_t M = 4 * e;
    const Spacings in_y = spacings_y(typ);
    const Spacings in_z = spacings_z(typ);
    if (SetDefaults) {
      Axis y = axis_y(g);
      default_spacings(y, in_y, L);
      store_y(g, y);
      Axis z = axis_z(g);
      default_spacings(z, in_z, L);
      store_z(g, z);
    }

    anchormodel::TMaxValues& max = *Params.GetMaxValues();
    const int32_t b = g.Getb();
    const int32_t d = g.Getd();
    // An axis without spacings keeps the limits it had, since no branch writes them.
    if (in_y == Spacings::One) max.Setb1(std::max(b - L, 0));
    if (in_y == Spacings::Two) {
      max.Setb1(std::max(b - M, 0));
      max.Setb4(std::max(b - M, 0));
    }
    if (in_z == Spacings::One) max.Setd1(std::max(d - L, 0));
    if (in_z == Spacings::Two) {
      max.Setd1(std::max(d - M, 0));
      max.Setd4(std::max(d - M, 0));
    }

    reset_history(*Params.GetHorzM(), history_names('b', in_y));
    reset_history(*Params.GetVertM(), history_names('d', in_z));
  }
  Params.SetMaxAbstandSchraubePlatte();
  RegenerateDuebelpositionen(Params);
}

bool SetForceSymDuebelanordnung(anchormodel::TParameters& Params, bool Value) {
  anchormodel::TProjektParameter& parameter = *Params.GetProjektParameter();
  // An equal value ends here, so a repeated call neither centres the pattern again nor marks the
  // project changed.
  if (parameter.GetSymDuebelanordnung() == Value) return false;
  parameter.SetSymDuebelanordnung(Value);
  anchormodel::TGeometrie& g = *Params.GetGeometrie();
  const uint8_t typ = g.GetTyp();
  if (is_rectangular(typ)) {
    Axis y = axis_y(g);
    centre(y, spacings_y(typ));
    store_y(g, y);
    Axis z = axis_z(g);
    centre(z, spacings_z(typ));
    store_z(g, z);
  }
  Params.SetLastChangedItem(anchormodel::changed_item::SymDuebelanordnung);
  Params.SetChanged(true);
  return true;
}

void SwitchDesignValues(anchormodel::TParameters& Params, bool UseDesignValues) {
  // The value is not compared with the current one, so a repeated call marks the project changed
  // too.
  Params.SwitchBemessungswerte(UseDesignValues);
  Params.SetLastChangedItem(anchormodel::input_row::Belastung);  // the loads' row
  Params.SetChanged(true);
}

}  // namespace app
