/*
 * Turns the project's parameters into verdicts that land in the plausibility list, on the rows of
 * the input trees and on the rows of the anchor tree. CheckPlausibility starts from an empty list
 * and cleared marks, then adds one entry per failed row. Its result and the list's first message
 * have the form CheckDuebelSuitability expects as Plausible and ImplausibleReason, so the
 * plausibility check has to come first. LoadsTakenBy reads which loads the anchor layout can take,
 * and UpdateLoadComponents uses that answer to zero stored loads and to hide their rows.
 */
#include "app/session/input_checks.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "app/calc/duebel_applicability.h"
#include "app/edit_checks/stored_value_checks.h"
#include "app/input_rows/input_rows.h"
#include "app/trees/duebel_tree.h"
#include "app/trees/input_tree.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "plate_drawing/load_taking_rules.h"

namespace app {

namespace {

namespace row = input_row;

// Linear search in the order of Rows(). Rows without Data are passed over, and a null tree gives
// the same nullptr as an id that is not there, so callers need only one test.
InputTreeNode* find_row(InputTree* Tree, int32_t RowId) {
  if (Tree == nullptr) return nullptr;
  for (InputTreeNode* node : Tree->Rows()) {
    if (node->Data && node->Data->RowId == RowId) return node;
  }
  return nullptr;
}

// Records the message of one implausible row in the list and on the row of whichever tree has
// it (row ids are unique across both trees).
class Marker {
 public:
  Marker(objectlist::TUniversalList& List, InputTree* Geometrie, InputTree* Belastung,
         const TTextOfId& TextOf)
      : list_(List), geometrie_(Geometrie), belastung_(Belastung), text_of_(TextOf) {}

  // The text is looked up once and shared by the rows, but each row gets its own list object.
  // Without a text function the rows are still marked, with an empty message.
  void Mark(std::initializer_list<int32_t> RowIds, int32_t TextId) {
    const std::string message = text_of_ ? text_of_(TextId) : std::string();
    for (int32_t row_id : RowIds) Mark(row_id, message);
  }

  void Mark(int32_t RowId, const std::string& Message) {
    // The entry is made before the trees are searched, so the list is complete even when both
    // trees are nullptr or neither has the row.
    if (objectlist::TUniversalObject* item =
            list_.NewItem(nullptr, RowId, kPlausibilityObjectName)) {
      item->SetShortPropValue_Text(Message, 0);
    }
    // Node and tree change together, because SetValidity must be called on the tree that owns the
    // node.
    InputTreeNode* node = find_row(geometrie_, RowId);
    InputTree* tree = geometrie_;
    if (node == nullptr) {
      node = find_row(belastung_, RowId);
      tree = belastung_;
    }
    if (node != nullptr) tree->SetValidity(node, false, Message);
  }

 private:
  objectlist::TUniversalList& list_;
  InputTree* geometrie_;
  InputTree* belastung_;
  // Held by reference: the function passed in must outlive the marker.
  const TTextOfId& text_of_;
};

void clear_marks(InputTree* Tree) {
  if (Tree == nullptr) return;
  for (InputTreeNode* node : Tree->Rows()) {
    if (node->Data) Tree->SetValidity(node, true, {});
  }
}

// The connected profile's outline lies within the plate. With the mounting direction set bp
// runs along y and hp along z; otherwise the other way round.
bool profile_within_plate(const anchormodel::TParameters& Params) {
  const anchormodel::TGeometrie& g = *Params.GetGeometrie();
  const anchormodel::TAnschlussprofil& profile = *Params.GetAnschlussProfil();
  double along_y = profile.Getbp();
  double along_z = profile.Gethp();
  if (!profile.GetEinbaurichtung()) std::swap(along_y, along_z);
  const double half_b = g.Getb() / 2.0;
  const double half_d = g.Getd() / 2.0;
  const double ey = g.Getey();
  const double ez = g.Getez();
  return along_z / 2 + ez <= half_d && -along_z / 2 + ez >= -half_d && along_y / 2 + ey <= half_b &&
         -along_y / 2 + ey >= -half_b;
}

// Exact comparison without a tolerance: 0.001 counts as a load, and 5 with -5 do not cancel out.
bool all_zero(std::initializer_list<double> Values) {
  for (double value : Values) {
    if (value != 0.0) return false;
  }
  return true;
}

}  // namespace

bool CheckPlausibility(const anchormodel::TParameters& Params,
                       objectlist::TUniversalList& PlausibilityList, InputTree* Geometrie,
                       InputTree* Belastung, const TTextOfId& TextOf) {
  PlausibilityList.Clear();
  // Both trees hear of the new marks once, when the check is done.
  std::optional<InputTreeUpdate> geometrie_update, belastung_update;
  // The optional lets a null tree go without an update; both updates end on return, after the last
  // mark.
  if (Geometrie != nullptr) geometrie_update.emplace(*Geometrie);
  if (Belastung != nullptr) belastung_update.emplace(*Belastung);
  clear_marks(Geometrie);
  clear_marks(Belastung);

  Marker marker(PlausibilityList, Geometrie, Belastung, TextOf);
  bool plausible = true;
  // Recording a failure does not end the check, so one run marks the faults of all the groups
  // below.
  auto fail = [&](std::initializer_list<int32_t> RowIds, int32_t TextId) {
    marker.Mark(RowIds, TextId);
    plausible = false;
  };

  // Values no editor writes come first: the other checks' verdicts mean little beside them.
  for (const StoredValueFault& fault : FindStoredValueFaults(Params)) {
    marker.Mark(fault.RowId, StoredValueFaultMessage(fault, TextOf));
    plausible = false;
  }

  const anchormodel::TGeometrie& g = *Params.GetGeometrie();
  // Anchor distances, edge distances and the profile's position are compared with the plate, so
  // they are judged only when there is one.
  if (g.GetAnkerplatteVorhanden()) {
    if (g.Getb2() < 0 || g.Getb3() < 0) {
      fail({row::AbstandSy1, row::AbstandSy2}, text_id::kAnchorOutsidePlate);
    }
    if (g.Getd2() < 0 || g.Getd3() < 0) {
      fail({row::AbstandSz1, row::AbstandSz2}, text_id::kAnchorOutsidePlate);
    }
    // Equality passes: with b2 = 50 an edge distance c1 of 50 is accepted and 49 marks RandLinks.
    if (g.Getc1() < g.Getb2()) fail({row::RandLinks}, text_id::kEdgeDistancesTooSmall);
    if (g.Getc2() < g.Getb3()) fail({row::RandRechts}, text_id::kEdgeDistancesTooSmall);
    // The numbering crosses here: c3 is compared with d3, but c4 with d2.
    if (g.Getc3() < g.Getd3()) fail({row::RandUnten}, text_id::kEdgeDistancesTooSmall);
    if (g.Getc4() < g.Getd2()) fail({row::RandOben}, text_id::kEdgeDistancesTooSmall);
    // For example, b = 200 gives half_b = 100; a profile 100 wide along y with ey = 60 reaches 50
    // + 60 = 110 and fails, while ey = 50 just fits.
    if (!profile_within_plate(Params)) {
      fail({row::PlatteLaenge, row::PlatteBreite}, text_id::kInvalidConnectionProfile);
    }
  }

  const anchormodel::TBelastung& loads = *Params.GetBelastung();
  // Only the set of loads in use is tested, so values left in the other set do not make the input
  // plausible. In the second set a single nonzero g or q value is enough.
  if (loads.GetBemessungswerte()) {
    if (all_zero({loads.GetNd(0), loads.GetVyd(0), loads.GetVzd(0), loads.GetMxd(0),
                  loads.GetMyd(0), loads.GetMzd(0)})) {
      fail({row::Nd, row::Nd + 1, row::Nd + 2, row::Nd + 3, row::Nd + 4, row::Mzd},
           text_id::kNoLoads);
    }
  } else if (all_zero({loads.GetNg(), loads.GetVyg(), loads.GetVzg(), loads.GetMxg(),
                       loads.GetMyg(), loads.GetMzg(), loads.GetNq(), loads.GetVyq(),
                       loads.GetVzq(), loads.GetMxq(), loads.GetMyq(), loads.GetMzq()})) {
    fail({row::Ng, row::Ng + 1, row::Ng + 2, row::Ng + 3, row::Ng + 4, row::Mzg, row::Nq,
          row::Nq + 1, row::Nq + 2, row::Nq + 3, row::Nq + 4, row::Mzq},
         text_id::kNoLoads);
  }

  if (g.GetDicke() == 0) fail({row::Dicke}, text_id::kInvalidMemberThickness);
  return plausible;
}

std::string FirstPlausibilityMessage(const objectlist::TUniversalList& PlausibilityList) {
  std::string message;
  if (PlausibilityList.GetCount() > 0) PlausibilityList.Get(0)->GetShortPropValue_Text(0, message);
  return message;
}

void CheckDuebelSuitability(anchormodel::TParameters& Params, anchormodel::TExNav& PreSelection,
                            DuebelTree& Tree, bool Plausible,
                            const std::string& ImplausibleReason) {
  // The tree's views hear of the new verdicts once, also when a check throws.
  const DuebelTreeUpdate update(Tree);
  for (DuebelTreeNode* node : Tree.Rows()) {
    objectlist::TUniversalObject* duebel = node->Data.Duebel;
    // Tested before the anchor pointer, so rows without an anchor are rejected too; with plausible
    // input those rows stay untouched.
    if (!Plausible) {
      Tree.SetApplicability(node, false, ImplausibleReason);
      continue;
    }
    if (duebel == nullptr) continue;
    switch (duebel->GetTypID()) {
      case anchormodel::kTypIdDuebel:
      case anchormodel::kTypIdCustomDuebel:
      case anchormodel::kTypIdDuebelTR029: {
        const DuebelApplicability verdict =
            check_duebel_applicability(Params, PreSelection, *duebel);
        Tree.SetApplicability(node, verdict.IsOk, verdict.IsOk ? std::string() : verdict.ErrorText);
        break;
      }
      default:
        // No method to check it by: the anchor keeps its verdict, without a reason.
        Tree.SetApplicability(node, node->Data.IsOk, {});
        break;
    }
  }
}

// The braces fill ShearY, ShearZ and Torsion by position. All three are bool, so a swapped order
// would still compile.
TLoadsTaken LoadsTakenBy(const anchormodel::TParameters& Params) {
  const plate_drawing::LoadTakingInputs inputs = plate_drawing::ReadLoadTakingInputs(Params);
  return {plate_drawing::Zentr_V_y(inputs), plate_drawing::Zentr_V_z(inputs),
          plate_drawing::canTorsion(inputs)};
}

void UpdateLoadComponents(anchormodel::TParameters& Params, const TLoadsTaken& Taken,
                          InputTree* Belastung) {
  const bool shear_y = Taken.ShearY;
  const bool shear_z = Taken.ShearZ;
  const bool torsion = Taken.Torsion;
  const bool plate = Params.GetGeometrie()->GetAnkerplatteVorhanden();

  // The stored loads are zeroed before the tree is looked at, so this happens without a tree as
  // well. My and Mz depend on the plate alone, not on Taken.
  anchormodel::TBelastung& loads = *Params.GetBelastung();
  if (!shear_y) loads.SetVyg(0), loads.SetVyq(0), loads.SetVy(0);
  if (!shear_z) loads.SetVzg(0), loads.SetVzq(0), loads.SetVz(0);
  if (!torsion) loads.SetMxg(0), loads.SetMxq(0), loads.SetMx(0);
  if (!plate) {
    loads.SetMyg(0), loads.SetMyq(0), loads.SetMy(0);
    loads.SetMzg(0), loads.SetMzq(0), loads.SetMz(0);
  }

  if (Belastung == nullptr) return;
  const InputTreeUpdate update(*Belastung);
  // Offsets of N, Vy, Vz, Mx, My and Mz from the first row of each load part.
  const std::array<bool, 6> shown = {true, shear_y, shear_z, torsion, plate, plate};
  // The row ids of a part must be consecutive in the order of shown: with torsion false, k = 3
  // hides Nd + 3, Ng + 3 and Nq + 3. Ids the tree does not have are skipped.
  for (int32_t first : {row::Nd, row::Ng, row::Nq}) {
    for (int32_t k = 0; k < 6; ++k) {
      if (InputTreeNode* node = find_row(Belastung, first + k)) {
        Belastung->SetVisible(node, shown[k]);
      }
    }
  }
}

}  // namespace app
