#include "app/edit_checks/edit_exit_plate.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/ap_utils.h"
#include "anchormodel/project_container.h"
#include "app/edit_checks/edit_exit_procedures.h"

namespace app {
namespace {

using anchormodel::TAPUtils;
using anchormodel::TCustomGeometrie;
using anchormodel::TCustomMaxValues;
using anchormodel::TEingabetyp;
using anchormodel::TIArray;
using anchormodel::TParameters;

using LengthGetter = int32_t (TCustomGeometrie::*)() const;
using LengthSetter = void (TCustomGeometrie::*)(int32_t);
using MaxSetter = void (TCustomMaxValues::*)(int32_t);

// One direction of the plate: its size, its four parts, the spacing inputs of the outer parts,
// their largest values, the edit history and the names the history holds.
struct Axis {
  LengthGetter Size;
  LengthSetter SetSize;
  std::array<LengthGetter, 4> Part;
  std::array<LengthSetter, 4> SetPart;
  TEingabetyp Outer1;
  TEingabetyp Outer4;
  MaxSetter SetMaxOuter1;
  MaxSetter SetMaxOuter4;
  TIArray* (TParameters::*History)() const;
  std::array<const char*, 4> Names;
  // The anchors in this direction for the rectangular layout types 0 to 9: 1, 2 or 3, and 0
  // for the single anchor and every type that belongs to no group.
  std::array<int, 10> AnchorsAcross;
};

using G = TCustomGeometrie;
using M = TCustomMaxValues;

constexpr Axis kWidth{&G::Getb,
                      &G::Setb,
                      {&G::Getb1, &G::Getb2, &G::Getb3, &G::Getb4},
                      {&G::Setb1, &G::Setb2, &G::Setb3, &G::Setb4},
                      anchormodel::tb1,
                      anchormodel::tb4,
                      &M::Setb1,
                      &M::Setb4,
                      &TParameters::GetHorzM,
                      {"b1", "b2", "b3", "b4"},
                      {0, 0, 2, 1, 3, 1, 2, 2, 3, 3}};

constexpr Axis kHeight{&G::Getd,
                       &G::Setd,
                       {&G::Getd1, &G::Getd2, &G::Getd3, &G::Getd4},
                       {&G::Setd1, &G::Setd2, &G::Setd3, &G::Setd4},
                       anchormodel::td1,
                       anchormodel::td4,
                       &M::Setd1,
                       &M::Setd4,
                       &TParameters::GetVertM,
                       {"d1", "d2", "d3", "d4"},
                       {0, 0, 1, 2, 1, 3, 2, 3, 2, 3}};

bool within_plate_range(int32_t Length) {
  return std::abs(static_cast<int64_t>(Length)) <= kLargestPlateLength;
}

// The geometry of a project seen along one direction.
class PlateLine {
 public:
  PlateLine(TParameters& Params, PlateDirection Direction)
      : params_(Params),
        geometrie_(*Params.GetGeometrie()),
        axis_(Direction == PlateDirection::Width ? kWidth : kHeight) {}

  int32_t size() const { return (geometrie_.*axis_.Size)(); }
  void set_size(int32_t Value) { (geometrie_.*axis_.SetSize)(Value); }
  int32_t part(int k) const { return (geometrie_.*axis_.Part[k])(); }
  void set_part(int k, int32_t Value) { (geometrie_.*axis_.SetPart[k])(Value); }
  int32_t typ() const { return geometrie_.GetTyp(); }
  int anchors_across() const {
    const int32_t t = typ();
    return t < static_cast<int32_t>(axis_.AnchorsAcross.size()) ? axis_.AnchorsAcross[t] : 0;
  }
  // Whether the sums of the rules stay far from overflow: the size and every part but Except
  // (which the edit replaces) lie within the plate range.
  bool stored_lengths_in_range(int Except) const {
    if (!within_plate_range(size())) return false;
    for (int k = 0; k < 4; ++k)
      if (k != Except && !within_plate_range(part(k))) return false;
    return true;
  }

  TIArray& history() const { return *(params_.*axis_.History)(); }
  void push(int k) const { history().push(axis_.Names[k]); }
  // The part the history names next, or -1.
  int next_to_change() const {
    const std::string item = history().ToChangeItem();
    for (int k = 0; k < 4; ++k)
      if (item == axis_.Names[k]) return k;
    return -1;
  }

  const Axis& axis() const { return axis_; }
  TParameters& params() const { return params_; }
  TCustomGeometrie& geometrie() const { return geometrie_; }

 private:
  TParameters& params_;
  TCustomGeometrie& geometrie_;
  const Axis& axis_;
};

// The symmetric arrangement after part k has taken its new value.
void keep_symmetric(PlateLine& line, int k) {
  const int32_t size = line.size();
  const int across = line.anchors_across();
  switch (k) {
    case 0:
      if (across == 2) {
        line.set_part(1, (size - line.part(0)) / 2);
        line.set_part(2, line.part(1));
        line.push(0);
      } else if (across == 3) {
        line.set_part(3, line.part(0));
        line.set_part(1, (size - line.part(0) - line.part(3)) / 2);
        line.set_part(2, line.part(1));
        line.push(3);
        line.push(0);
      }
      break;
    case 1:
    case 2: {
      const int other = 3 - k;  // the other inner part
      if (across == 1) {
        // A single column (row) sits in the middle: the entered value gives way.
        line.set_part(1, size / 2);
        line.set_part(2, line.part(1));
      } else if (across == 2) {
        line.set_part(other, line.part(k));
        line.set_part(0, size - line.part(1) - line.part(2));
      } else if (across == 3) {
        line.set_part(other, line.part(k));
        line.set_part(0, (size - line.part(1) - line.part(2)) / 2);
        line.set_part(3, line.part(0));
      }
      line.push(other);
      line.push(k);
      break;
    }
    case 3:
      line.set_part(0, line.part(3));
      line.set_part(1, (size - line.part(0) - line.part(3)) / 2);
      line.set_part(2, line.part(1));
      line.push(0);
      line.push(3);
      break;
  }
}

// Without symmetry the part that has waited longest since its last edit takes up the change.
void let_oldest_give_way(PlateLine& line, int k) {
  line.push(k);
  const int j = line.next_to_change();
  if (j < 0 || j == k) return;
  int32_t others = 0;
  for (int i = 0; i < 4; ++i)
    if (i != j) others += line.part(i);
  line.set_part(j, line.size() - others);
}

}  // namespace

bool plate_size_exit(TParameters& Params, PlateDirection Direction, int32_t Value) {
  PlateLine line(Params, Direction);
  if (Value == line.size()) return false;
  // The inner parts are replaced; the size is the edited value.
  if (!within_plate_range(Value) || !within_plate_range(line.part(0)) ||
      !within_plate_range(line.part(3)))
    return false;

  line.set_size(Value);
  const Axis& axis = line.axis();
  const int32_t size = line.size();
  int32_t outer = 0;
  if (TAPUtils::IsEditValueValid(axis.Outer1, line.typ())) outer += line.part(0);
  if (TAPUtils::IsEditValueValid(axis.Outer4, line.typ())) outer += line.part(3);
  line.set_part(1, (size - outer) / 2);
  line.set_part(2, (size - outer) / 2);

  // The screws keep this margin from the plate edges and from each other's columns (rows).
  const int32_t margin = static_cast<int32_t>(
      std::ceil(6 * anchormodel::GetPlateEdgeFactor(line.geometrie().GetAnkerplatteVorhanden())));
  TCustomMaxValues& max = *Params.GetMaxValues();
  if (line.anchors_across() == 2) {
    (max.*axis.SetMaxOuter1)(size - 2 * margin);
  } else if (line.anchors_across() == 3) {
    (max.*axis.SetMaxOuter1)(size - 4 * margin);
    (max.*axis.SetMaxOuter4)(size - 4 * margin);
  }
  Params.SetMaxAbstandSchraubePlatte();
  return true;
}

bool spacing_exit(TParameters& Params, PlateDirection Direction, int Part, int32_t Value) {
  PlateLine line(Params, Direction);
  if (Value == line.part(Part)) return false;
  if (!within_plate_range(Value) || !line.stored_lengths_in_range(Part)) return false;

  line.set_part(Part, Value);
  const bool inner = Part == 1 || Part == 2;
  // A single anchor has no symmetry to keep between its two edge distances.
  if (Params.GetProjektParameter()->GetSymDuebelanordnung() && !(inner && line.typ() == 1)) {
    keep_symmetric(line, Part);
    return true;
  }
  let_oldest_give_way(line, Part);
  Params.SetMaxAbstandSchraubePlatte();
  return true;
}

}  // namespace app
