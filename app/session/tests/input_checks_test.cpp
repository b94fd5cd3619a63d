/*
 * Checks the tests made on a project's input: whether geometry and loads are plausible, which
 * anchors suit them, and which loads the layout cannot take. A plausibility case starts from one
 * plausible project, changes a few values and compares the return value, the marked tree rows and
 * the message list. The anchor verdicts build on that result, so the plausibility check has to run
 * before them and hand on its first message. The load tests fill in values, have the refused ones
 * zeroed and hidden, then read back both the project and the tree.
 */
#include "app/session/input_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/input_rows/input_rows.h"
#include "app/trees/tests/input_tree_fixture.h"
#include "plate_drawing/load_taking_rules.h"
#include "program_base/language_manager.h"

namespace app::test_support {
namespace {

using anchormodel::TParameters;
namespace row = input_row;

// The resource function is fetched anew on each call, so the text comes from the language the
// manager has at that moment.
std::string TextOf(int32_t Id) {
  return program_base::LanguageManager()->GetGetRes()(Id);
}

// The messages in the German library, so that a wrong text id shows.
const std::string kOutside = "Dübel außerhalb der Ankerplatte";
const std::string kEdges = "Randabstände zu klein";
const std::string kProfile = "ungültiges Anschlussprofil";
// A family of the profile list; "no profile" is family 0.
constexpr uint8_t kSquareHollowSection = 13;
const std::string kNoLoads = "keine Lasten eingegeben";
const std::string kThickness = "ungültige Bauteildicke";

class InputChecksTest : public InputTreeFixture {
 protected:
  InputChecksTest() {
    // The values go in before build(), so the trees are built over a plausible project.
    make_plausible();
    build();
  }

  // One anchor in the middle of a 200 mm plate, no edges, no profile, a 200 mm member and a
  // tension design load; every value a case changes is set here.
  void make_plausible() {
    anchormodel::TGeometrie& g = geometrie();
    g.SetTyp(1);
    g.SetAnkerplatteVorhanden(true);
    g.Setb(200), g.Setd(200);
    g.Setb1(0), g.Setb4(0), g.Setb2(100), g.Setb3(100);
    g.Setd1(0), g.Setd4(0), g.Setd2(100), g.Setd3(100);
    g.Setey(0), g.Setez(0);
    g.SetisRandLinks(false), g.SetisRandRechts(false);
    g.SetisRandOben(false), g.SetisRandUnten(false);
    g.SetDicke(200);
    anchormodel::TAnschlussprofil& profile = *project_->GetAnschlussProfil();
    profile.SetTypAnschlussprofil(0);
    profile.Setbp(0), profile.Sethp(0), profile.SetEinbaurichtung(true);
    anchormodel::TBelastung& l = belastung();
    using B = anchormodel::TBelastung;
    // Six load components, each as design, permanent and variable value, make eighteen setters.
    // All are zeroed, since one load left over from an earlier case would be enough to make "no
    // loads" plausible.
    for (auto set : {&B::SetN, &B::SetVy, &B::SetVz, &B::SetMx, &B::SetMy, &B::SetMz, &B::SetNg,
                     &B::SetVyg, &B::SetVzg, &B::SetMxg, &B::SetMyg, &B::SetMzg, &B::SetNq,
                     &B::SetVyq, &B::SetVzq, &B::SetMxq, &B::SetMyq, &B::SetMzq}) {
      (l.*set)(0);
    }
    // With design values on, N = 10 alone satisfies the load check.
    l.SetBemessungswerte(true);
    l.SetN(10);
  }

  // One call gives three results: the return value, the marks in the rows of both trees and the
  // entries of list_. The tests clear neither marks nor list between calls, so their exact
  // comparisons also require each check to drop the results of the one before.
  bool check() { return CheckPlausibility(*project_, list_, &geometrie_, &belastung_, TextOf); }

  // The marked rows of both trees with their messages.
  std::map<int32_t, std::string> marks() {
    std::map<int32_t, std::string> found;
    for (InputTree* tree : {&geometrie_, &belastung_}) {
      for (const InputTreeNode* n : tree->Rows()) {
        // Rows without Data carry no input and are passed over.
        if (n->Data && !n->Data->Valid) found[n->Data->RowId] = n->Data->Message;
      }
    }
    return found;
  }
  // The plausibility list as (row id, message), in order; every object named "error".
  std::vector<std::pair<int32_t, std::string>> listed() {
    std::vector<std::pair<int32_t, std::string>> found;
    for (int32_t i = 0; i < list_.GetCount(); ++i) {
      const objectlist::TUniversalObject* item = list_.Get(i);
      // EXPECT and not ASSERT: ASSERT leaves with a plain return, which does not compile in a
      // function that returns a value.
      EXPECT_EQ(item->GetName(), "error");
      std::string message;
      item->GetShortPropValue_Text(0, message);
      found.emplace_back(item->GetTypID(), message);
    }
    return found;
  }

  objectlist::TUniversalList list_;
};

// Gives each of the rows the same message, in the form marks() returns.
std::map<int32_t, std::string> All(std::initializer_list<int32_t> RowIds, const std::string& M) {
  std::map<int32_t, std::string> result;
  for (int32_t id : RowIds) result[id] = M;
  return result;
}

struct PlausibilityCase {
  const char* what;
  // Applied to a project that make_plausible() has just reset, so it sets only what differs.
  std::function<void(TParameters&)> change;
  std::map<int32_t, std::string> marked;  // empty: plausible
};

TEST_F(InputChecksTest, ImplausibleInputMarksItsRowsWithTheirMessage) {
  auto edges = [](TParameters& p, int32_t c) {
    anchormodel::TGeometrie& g = *p.GetGeometrie();
    g.SetisRandLinks(true), g.SetisRandRechts(true), g.SetisRandOben(true);
    g.SetisRandUnten(true);
    g.Setc1(c), g.Setc2(c), g.Setc3(c), g.Setc4(c);
  };
  auto profile = [](TParameters& p, double bp, double hp, bool along_y) {
    anchormodel::TAnschlussprofil& a = *p.GetAnschlussProfil();
    a.SetTypAnschlussprofil(kSquareHollowSection);
    a.Setbp(bp), a.Sethp(hp), a.SetEinbaurichtung(along_y);
  };
  // N stays at 10 but no longer counts: with design values off, only the permanent and variable
  // loads are looked at, and those are all 0.
  auto characteristic = [](TParameters& p) { p.GetBelastung()->SetBemessungswerte(false); };
  const PlausibilityCase cases[] = {
      {"plausible", [](TParameters&) {}, {}},
      {"screw left of the plate", [](TParameters& p) { p.GetGeometrie()->Setb2(-1); },
       All({row::AbstandSy1, row::AbstandSy2}, kOutside)},
      {"screw above the plate", [](TParameters& p) { p.GetGeometrie()->Setd3(-5); },
       All({row::AbstandSz1, row::AbstandSz2}, kOutside)},
      {"left edge nearer than the screw",
       [](TParameters& p) {
         p.GetGeometrie()->SetisRandLinks(true);
         // 99 is one less than the 100 set for the screw and fails; the next case shows that
         // exactly 100 is still allowed.
         p.GetGeometrie()->Setc1(99);
       },
       All({row::RandLinks}, kEdges)},
      {"edge as far as the screw", [&](TParameters& p) { edges(p, 100); }, {}},
      {"every edge too near", [&](TParameters& p) { edges(p, 50); },
       All({row::RandLinks, row::RandRechts, row::RandUnten, row::RandOben}, kEdges)},
      {"profile fills the plate", [&](TParameters& p) { profile(p, 200, 120, true); }, {}},
      {"profile wider than the plate", [&](TParameters& p) { profile(p, 201, 50, true); },
       All({row::PlatteBreite, row::PlatteLaenge}, kProfile)},
      {"turned profile: hp runs along y", [&](TParameters& p) { profile(p, 50, 201, false); },
       All({row::PlatteBreite, row::PlatteLaenge}, kProfile)},
      {"profile pushed over the upper edge",
       [&](TParameters& p) {
         profile(p, 100, 100, true);
         // A profile 100 high in the middle of a 200 mm plate leaves 50 mm above it, so a shift of
         // 51 takes it 1 mm over the edge.
         p.GetGeometrie()->Setez(51);
       },
       All({row::PlatteBreite, row::PlatteLaenge}, kProfile)},
      {"without plate the plate checks are off",
       [&](TParameters& p) {
         p.GetGeometrie()->SetAnkerplatteVorhanden(false);
         // With a plate, this screw position and the edges of 50 would each be marked; without
         // one, neither is.
         p.GetGeometrie()->Setb2(-1);
         edges(p, 50);
       },
       {}},
      {"no design loads", [](TParameters& p) { p.GetBelastung()->SetN(0); },
       All({row::Nd, row::Nd + 1, row::Nd + 2, row::Nd + 3, row::Nd + 4, row::Mzd}, kNoLoads)},
      {"one design moment suffices",
       [](TParameters& p) {
         p.GetBelastung()->SetN(0);
         p.GetBelastung()->SetMz(1);
       },
       {}},
      {"no characteristic loads", characteristic,
       All({row::Ng, row::Ng + 1, row::Ng + 2, row::Ng + 3, row::Ng + 4, row::Mzg, row::Nq,
            row::Nq + 1, row::Nq + 2, row::Nq + 3, row::Nq + 4, row::Mzq},
           kNoLoads)},
      {"one variable load suffices",
       [&](TParameters& p) {
         characteristic(p);
         p.GetBelastung()->SetVzq(2);
       },
       {}},
      {"member thickness 0", [](TParameters& p) { p.GetGeometrie()->SetDicke(0); },
       All({row::Dicke}, kThickness)},
  };
  for (const PlausibilityCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one project, so each has to start by undoing the changes of the one before.
    make_plausible();
    c.change(*project_);
    EXPECT_EQ(check(), c.marked.empty());
    EXPECT_EQ(marks(), c.marked);
    std::map<int32_t, std::string> in_list;
    for (const auto& [id, message] : listed()) in_list[id] = message;
    EXPECT_EQ(in_list, c.marked);
    // The map above merges entries with the same row id; the count shows that no row was listed
    // twice.
    EXPECT_EQ(list_.GetCount(), static_cast<int32_t>(c.marked.size()));
  }
}

TEST_F(InputChecksTest, AnchorVerdictsFollowEveryCheck) {
  // The tree must be filled before node() can find an anchor in it.
  handler_->BuildDuebelTree(&tree_);
  auto refresh = [&] {
    // The check comes first because it fills list_, whose first message is passed on in the next
    // call.
    const bool plausible = check();
    CheckDuebelSuitability(*project_, *nav_, tree_, plausible, FirstPlausibilityMessage(list_));
    return plausible;
  };
  const DuebelTreeNode* m12 = node("SAMPLE-EU M12 5.8");
  const DuebelTreeNode* m20 = node("SAMPLE-EU M20 5.8");
  ASSERT_NE(m12, nullptr);
  ASSERT_NE(m20, nullptr);

  ASSERT_TRUE(refresh());
  EXPECT_TRUE(m12->Data.IsOk);
  EXPECT_EQ(m12->Data.ErrorText, "");
  EXPECT_FALSE(m20->Data.IsOk);
  // The input as a whole is plausible, yet this anchor needs a member of 218 mm and has 200. A
  // verdict can thus fail for one anchor while the other stays suitable.
  EXPECT_EQ(m20->Data.ErrorText, "ungültige Bauteildicke; h < 218 mm");

  // Implausible input rejects every anchor with the first plausibility message.
  belastung().SetN(0);
  ASSERT_FALSE(refresh());
  for (const DuebelTreeNode* n : tree_.Rows()) {
    EXPECT_FALSE(n->Data.IsOk) << n->Data.Name;
    EXPECT_EQ(n->Data.ErrorText, kNoLoads) << n->Data.Name;
  }

  // A thicker member after the loads are back: the verdicts are those of the new input.
  belastung().SetN(10);
  // 300 mm exceeds the 218 that M20 needs, so its verdict turns and its old error text must go as
  // well.
  geometrie().SetDicke(300);
  ASSERT_TRUE(refresh());
  EXPECT_TRUE(m12->Data.IsOk);
  EXPECT_TRUE(m20->Data.IsOk);
  EXPECT_EQ(m20->Data.ErrorText, "");
}

TEST_F(InputChecksTest, TheFirstMessageOfAnEmptyListIsEmpty) {
  // No check has run yet, so there is no first entry to read.
  EXPECT_EQ(FirstPlausibilityMessage(list_), "");
  geometrie().SetDicke(0);
  belastung().SetN(0);
  EXPECT_FALSE(check());
  // Loads are checked before the member thickness.
  EXPECT_EQ(FirstPlausibilityMessage(list_), kNoLoads);
}

struct LoadCase {
  const char* what;
  // The first three become the layout's answers in TLoadsTaken; plate is set in the project
  // itself.
  bool vy, vz, mx, plate;
};

TEST_F(InputChecksTest, LoadsTheLayoutCannotTakeAreZeroedAndHidden) {
  using B = anchormodel::TBelastung;
  // Getter and setter of each load, grouped N, Vy, Vz, Mx, My, Mz; design, permanent, variable.
  struct Load {
    double (B::*get)() const;
    void (B::*set)(double);
  };
  // The table's order matters: the first index is also the row's offset within its part and the
  // index into kept.
  const Load loads[6][3] = {
      {{&B::GetN, &B::SetN}, {&B::GetNg, &B::SetNg}, {&B::GetNq, &B::SetNq}},
      {{&B::GetVy, &B::SetVy}, {&B::GetVyg, &B::SetVyg}, {&B::GetVyq, &B::SetVyq}},
      {{&B::GetVz, &B::SetVz}, {&B::GetVzg, &B::SetVzg}, {&B::GetVzq, &B::SetVzq}},
      {{&B::GetMx, &B::SetMx}, {&B::GetMxg, &B::SetMxg}, {&B::GetMxq, &B::SetMxq}},
      {{&B::GetMy, &B::SetMy}, {&B::GetMyg, &B::SetMyg}, {&B::GetMyq, &B::SetMyq}},
      {{&B::GetMz, &B::SetMz}, {&B::GetMzg, &B::SetMzg}, {&B::GetMzq, &B::SetMzq}},
  };
  // The six rows of a part follow one another from its first row, so My, with k = 4, is at Nd + 4,
  // Ng + 4 and Nq + 4. A row inserted between them would break this sum.
  const int32_t first_rows[3] = {row::Nd, row::Ng, row::Nq};
  const LoadCase cases[] = {
      {"takes everything", true, true, true, true},
      {"shear in y off the centre", false, true, true, true},
      {"shear in z off the centre", true, false, true, true},
      {"no torsion", true, true, false, true},
      {"without plate", true, true, true, false},
      {"nothing but tension", false, false, false, false},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    geometrie().SetAnkerplatteVorhanden(c.plate);
    for (int32_t k = 0; k < 6; ++k) {
      // The values run from 1.5 for N to 6.5 for Mz. None is 0, so a zeroed load is told from a
      // kept one, and each component has its own value.
      for (int32_t part = 0; part < 3; ++part) (belastung().*loads[k][part].set)(k + 1.5);
    }
    // Needed in each round, as rows hidden by the previous case would otherwise count against this
    // one.
    reinit();  // every load row shown again
    UpdateLoadComponents(*project_, TLoadsTaken{c.vy, c.vz, c.mx}, &belastung_);
    // N is kept in every case, while My and Mz depend on the plate alone. Without a plate, My goes
    // from 5.5 to 0 in all three parts and its three rows are hidden.
    const bool kept[6] = {true, c.vy, c.vz, c.mx, c.plate, c.plate};
    for (int32_t k = 0; k < 6; ++k) {
      for (int32_t part = 0; part < 3; ++part) {
        SCOPED_TRACE("load " + std::to_string(k) + ", part " + std::to_string(part));
        EXPECT_EQ((belastung().*loads[k][part].get)(), kept[k] ? k + 1.5 : 0.0);
        EXPECT_EQ(belastung_.IsVisible(row(first_rows[part] + k)), kept[k]);
      }
    }
  }
}

TEST_F(InputChecksTest, LoadComponentsWithoutTreeOnlyZero) {
  belastung().SetVy(3);
  // The null tree is allowed: there are no rows to hide, but the project is still changed.
  UpdateLoadComponents(*project_, TLoadsTaken{false, true, true}, nullptr);
  EXPECT_EQ(belastung().GetVy(), 0.0);
}

TEST_F(InputChecksTest, LoadQuestionsFollowTheProjectsLayout) {
  anchormodel::TParameters params;

  // Four anchors in round holes take every load.
  TLoadsTaken asked = LoadsTakenBy(params);
  EXPECT_TRUE(asked.ShearY);
  EXPECT_TRUE(asked.ShearZ);
  EXPECT_TRUE(asked.Torsion);

  // The right column slides along y: Vy must pass through the left column's centre line, and
  // the group cannot take torsion.
  params.GetGeometrie()->SetLanglochvalue(0b1010);
  // The offset of 30 takes Vy off that centre line; Vz is still taken.
  params.GetGeometrie()->Setez(30);
  asked = LoadsTakenBy(params);
  EXPECT_FALSE(asked.ShearY);
  EXPECT_TRUE(asked.ShearZ);
  EXPECT_FALSE(asked.Torsion);

  // A single anchor never takes torsion.
  params.GetGeometrie()->SetLanglochvalue(0);
  params.GetGeometrie()->SetTyp(1);
  EXPECT_FALSE(LoadsTakenBy(params).Torsion);
}

TEST(LoadsTakenTest, WithoutLayoutRulesEveryLoadStaysIn) {
  // All inputs are zero, which must not read as a refusal, or loads the user entered would be set
  // to 0.
  const plate_drawing::LoadTakingInputs none{};
  EXPECT_TRUE(plate_drawing::Zentr_V_y(none));
  EXPECT_TRUE(plate_drawing::Zentr_V_z(none));
  EXPECT_TRUE(plate_drawing::canTorsion(none));
  // An answer nobody filled in likewise means that every load is taken.
  const TLoadsTaken nothing_said;
  EXPECT_TRUE(nothing_said.ShearY && nothing_said.ShearZ && nothing_said.Torsion);
}

}  // namespace
}  // namespace app::test_support
