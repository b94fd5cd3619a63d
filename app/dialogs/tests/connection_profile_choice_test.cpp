/*
 * Drives the choice of a connection profile against a sample project, from opening on the stored
 * profile through family, row and edits to Accept. A test first stores a profile in sample_ and
 * then calls open(), because a choice starts from what the project holds at that moment. Its
 * changes stay in the choice until Accept has checked them, which several tests prove by comparing
 * snapshots of the project. Selecting a family resets the three dimension edits, so tests that
 * type dimensions do so after it.
 */
#include "app/dialogs/connection_profile_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/tests/connection_profile_sample.h"
#include "objectlist/core/universal_object.h"

namespace app {
namespace {

using app_test::StoredProfile;

// Positions in the family list, counted from 0. The family number the project stores is one
// higher: HEA is entry 1 and family 2, QH entry 12 and family 13.
constexpr int kEntryI = 0, kEntryHEA = 1, kEntryHEB = 2, kEntryHEM = 3, kEntryIPE = 4, kEntryFl = 8,
              kEntryRohr = 10, kEntryQH = 12;

class ConnectionProfileChoiceTest : public testing::Test {
 protected:
  // Every call builds a new choice from the sample's present state; a store() made afterwards
  // belongs to the next one.
  ConnectionProfileChoice open() {
    return ConnectionProfileChoice(&sample_.project(), &sample_.profiles(), sample_.german(),
                                   platform::TFormatSettings::German());
  }
  // CurrentProfile may be null; the placeholder lets a test expect that state like a name and
  // avoids reading through the null pointer.
  static std::string current_name(const ConnectionProfileChoice& choice) {
    return choice.CurrentProfile() ? choice.CurrentProfile()->GetName() : "<none>";
  }

  // Has to outlive the choices, which are given pointers to its project and profile list. As a
  // fixture member it is destroyed after the test's locals.
  app_test::ConnectionProfileSample sample_;
};

TEST_F(ConnectionProfileChoiceTest, SampleProfilesAreLoaded) {
  // Three each of HEA, HEB, IPE and QH and two each of Fl and Rohr make 16. If this fails, the
  // sample was not loaded and the failures of other tests follow from that.
  ASSERT_EQ(sample_.profiles().GetCount(), 16);
}

TEST_F(ConnectionProfileChoiceTest, FamilyListHoldsTheFourteenFamiliesThenNoProfile) {
  ConnectionProfileChoice choice = open();
  const std::vector<std::string> expected = {
      "I",          "HEA", "HEB",      "HEM",  "IPE",           "IPEo",         "IPEv",
      "HD",         "Fl",  "Vierkant", "Rohr", "Rechteck-Hohl", "Quadrat-Hohl", "Doppelflachstahl",
      "Kein Profil"};
  EXPECT_EQ(choice.FamilyTexts(), expected);
  const std::vector<std::string> pictures = {"I",  "HEA", "HEB", "HEM", "IPE", "IPEO", "IPEV",
                                             "HD", "FL",  "VK",  "R",   "RH",  "QH",   "D-FL"};
  // The last entry is left out because it breaks the rule of index plus one: it stands for family
  // 0, which has no picture, as the two checks after the loop show.
  for (int index = 0; index < kProfileFamilyEntryCount - 1; ++index) {
    EXPECT_EQ(ProfileFamilyOfEntry(index), index + 1);
    EXPECT_EQ(ProfileFamilyPictureName(index + 1), pictures[static_cast<size_t>(index)]);
  }
  EXPECT_EQ(ProfileFamilyOfEntry(kNoProfileEntry), 0);
  EXPECT_EQ(ProfileFamilyPictureName(0), "");
}

// Each sample family lists its profiles in file order, dimensions in the German format; a
// family without profiles in the file lists nothing and has no current profile.
TEST_F(ConnectionProfileChoiceTest, FamilyChoiceListsItsProfilesWithTheFirstCurrent) {
  struct Case {
    int entry;
    std::vector<std::array<std::string, 4>> rows;
  };
  // A row holds the designation and then the dimensions in the order hp, bp, dp. The empty
  // families come last, after filled ones, so rows left over from an earlier selection would be
  // noticed.
  const Case cases[] = {
      {kEntryHEA,
       {{"HEA 100", "96", "100", "8"},
        {"HEA 140", "133", "140", "8,5"},
        {"HEA 200", "190", "200", "10"}}},
      {kEntryHEB,
       {{"HEB 100", "100", "100", "10"},
        {"HEB 140", "140", "140", "12"},
        {"HEB 200", "200", "200", "15"}}},
      {kEntryIPE,
       {{"IPE 120", "120", "64", "6,3"},
        {"IPE 160", "160", "82", "7,4"},
        {"IPE 200", "200", "100", "8,5"}}},
      {kEntryFl, {{"Fl 100x10", "100", "10", "10"}, {"Fl 120x12", "120", "12", "12"}}},
      {kEntryRohr, {{"Rohr 60.3x4", "60,3", "60,3", "4"}, {"Rohr 88.9x5", "88,9", "88,9", "5"}}},
      {kEntryQH,
       {{"QH 80x4", "80", "80", "4"},
        {"QH 100x5", "100", "100", "5"},
        {"QH 120x6", "120", "120", "6"}}},
      {kEntryI, {}},
      {kEntryHEM, {}},
      {kNoProfileEntry, {}},
  };
  // One choice serves all cases, so each selection has to replace the rows, the highlighted row
  // and the current profile of the one before.
  ConnectionProfileChoice choice = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(choice.FamilyTexts()[static_cast<size_t>(c.entry)]);
    choice.SelectFamilyIndex(c.entry);
    EXPECT_EQ(choice.FamilyIndex(), c.entry);
    EXPECT_EQ(choice.Family(), ProfileFamilyOfEntry(c.entry));
    // An assertion and not an expectation, because the loop below indexes the rows by the expected
    // count and would run past the end of a shorter list.
    ASSERT_EQ(choice.Rows().size(), c.rows.size());
    for (size_t row = 0; row < c.rows.size(); ++row)
      EXPECT_EQ(choice.Rows()[row].Cells, c.rows[row]);
    EXPECT_EQ(choice.SelectedRow(), c.rows.empty() ? -1 : 0);
    EXPECT_EQ(current_name(choice), c.rows.empty() ? "<none>" : c.rows[0][0]);
  }
}

TEST_F(ConnectionProfileChoiceTest, OpensOnTheStoredProfile) {
  struct Case {
    const char* what;
    StoredProfile stored;
    bool plate;
    int entry;
    int selected_row;
    std::string current;
    bool eigenes, eigenes_enabled, gedreht, gedreht_enabled;
  };
  // The last two values of a stored profile are the flag for own dimensions and the mounting
  // direction, where false means turned. Own dimensions are recognised by the flag or by the
  // designation "Eigenes Profil" alone. They leave no row highlighted, although the family's first
  // profile is still current.
  const Case cases[] = {
      {"a profile of the file",
       {2, "HEA 140", 133, 140, 8.5},
       true,
       kEntryHEA,
       1,
       "HEA 140",
       false,
       true,
       false,
       true},
      {"turned",
       {5, "IPE 200", 200, 100, 8.5, false, false},
       true,
       kEntryIPE,
       2,
       "IPE 200",
       false,
       true,
       true,
       true},
      {"a family that cannot turn",
       {13, "QH 120x6", 120, 120, 6},
       true,
       kEntryQH,
       2,
       "QH 120x6",
       false,
       true,
       false,
       false},
      // Nothing is highlighted and nothing current: the stored profile stays (below).
      {"a name the family lacks",
       {13, "40 x 40 x 2,9", 40, 40, 2.9},
       true,
       kEntryQH,
       -1,
       "<none>",
       false,
       true,
       false,
       false},
      {"a family without profiles",
       {4, "HEM 100", 120, 106, 20},
       true,
       kEntryHEM,
       -1,
       "<none>",
       false,
       true,
       false,
       true},
      {"own dimensions",
       {3, "Eigenes Profil", 50, 30, 4, true},
       true,
       kEntryHEB,
       -1,
       "HEB 100",
       true,
       true,
       false,
       true},
      {"own designation without the flag",
       {3, "Eigenes Profil", 50, 30, 4},
       true,
       kEntryHEB,
       -1,
       "HEB 100",
       true,
       true,
       false,
       true},
      {"no plate",
       {2, "HEA 140", 133, 140, 8.5},
       false,
       kNoProfileEntry,
       -1,
       "<none>",
       false,
       false,
       false,
       false},
      {"no plate, own dimensions",
       {2, "Eigenes Profil", 50, 30, 4, true},
       false,
       kNoProfileEntry,
       -1,
       "<none>",
       true,
       false,
       false,
       false},
      {"a family number beyond the list",
       {200, "X", 1, 2, 3},
       true,
       kNoProfileEntry,
       -1,
       "<none>",
       false,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sample_.store(c.stored);
    sample_.geometrie().SetAnkerplatteVorhanden(c.plate);
    // Opened only after both the profile and the plate are set: without a plate the list stands at
    // the no-profile entry, whatever family is stored.
    ConnectionProfileChoice choice = open();
    EXPECT_EQ(choice.FamilyIndex(), c.entry);
    // For the stored family 200 this expects 0, the number of the no-profile entry, and not the
    // number found in the project.
    EXPECT_EQ(choice.Family(), ProfileFamilyOfEntry(c.entry));
    EXPECT_EQ(choice.SelectedRow(), c.selected_row);
    EXPECT_EQ(current_name(choice), c.current);
    EXPECT_EQ(choice.EigenesProfil(), c.eigenes);
    EXPECT_EQ(choice.EigenesProfilEnabled(), c.eigenes_enabled);
    // The dimension edits and the table exclude each other: own dimensions enable the edits and
    // lock the table. This holds without a plate too, where the box itself can no longer be
    // changed.
    EXPECT_EQ(choice.DimensionsEnabled(), c.eigenes);
    EXPECT_EQ(choice.TableEnabled(), !c.eigenes);
    EXPECT_EQ(choice.ProfilGedreht(), c.gedreht);
    EXPECT_EQ(choice.ProfilGedrehtEnabled(), c.gedreht_enabled);
  }
}

TEST_F(ConnectionProfileChoiceTest, EditsShowTheStoredValuesAndFamilyChangesResetDimensions) {
  // Fractions such as 55.5 and 4.25 make the German decimal comma visible in the edits.
  sample_.store({3, "Eigenes Profil", 55.5, 30, 4.25, true});
  sample_.geometrie().Setey(-15);
  sample_.geometrie().Setez(40);
  ConnectionProfileChoice choice = open();
  const std::pair<ProfileEdit, const char*> shown[] = {{ProfileEdit::Ey, "-15"},
                                                       {ProfileEdit::Ez, "40"},
                                                       {ProfileEdit::Laenge, "55,5"},
                                                       {ProfileEdit::Breite, "30"},
                                                       {ProfileEdit::Dicke, "4,25"}};
  for (const auto& [edit, text] : shown) EXPECT_EQ(choice.EditText(edit), text);

  // ez is left alone, so its text has to come through the change of family untouched.
  for (ProfileEdit edit :
       {ProfileEdit::Ey, ProfileEdit::Laenge, ProfileEdit::Breite, ProfileEdit::Dicke})
    choice.SetEditText(edit, "7");
  choice.SelectFamilyIndex(kEntryIPE);
  // Choosing a family puts the dimensions back to the stored values, 55,5 and 30 and 4,25, and not
  // to those of the family's first profile. The typed "7" survives in ey alone, since the
  // eccentricity does not depend on the profile.
  for (const auto& [edit, text] : shown)
    EXPECT_EQ(choice.EditText(edit), edit == ProfileEdit::Ey ? "7" : text);
}

// What OK writes, starting from the HEA 140 profile at ey 5, ez 6 with its width along the
// plate width.
TEST_F(ConnectionProfileChoiceTest, AcceptWritesTheChoiceIntoTheProject) {
  // An empty optional means that the control is not touched, which differs from setting it to
  // false or to row 0.
  struct Case {
    const char* what;
    std::optional<int> entry;
    std::optional<int> row;
    std::optional<bool> gedreht;
    std::optional<bool> eigenes;
    std::vector<std::pair<ProfileEdit, std::string>> edits;
    StoredProfile written;
    int ey, ez;
  };
  // Choosing a family makes its first profile current, so Fl alone already writes "Fl 100x10".
  // With own dimensions the family is still stored (3 for HEB), but the typed 55.5, 30 and 4
  // replace the profile's values. A blank in front of a number, as in " 30", is accepted.
  const Case cases[] = {
      {"unchanged", {}, {}, {}, {}, {}, {2, "HEA 140", 133, 140, 8.5}, 5, 6},
      {"another row, turned, moved",
       {},
       0,
       true,
       {},
       {{ProfileEdit::Ey, "-12"}, {ProfileEdit::Ez, " 30"}},
       {2, "HEA 100", 96, 100, 8, false, false},
       -12,
       30},
      {"moved as far as the input tree's cells allow",
       {},
       {},
       {},
       {},
       {{ProfileEdit::Ey, "-5000"}, {ProfileEdit::Ez, "5000"}},
       {2, "HEA 140", 133, 140, 8.5},
       -5000,
       5000},
      {"another family takes its first profile",
       kEntryFl,
       {},
       {},
       {},
       {},
       {9, "Fl 100x10", 100, 10, 10},
       5,
       6},
      {"a row of another family", kEntryIPE, 2, {}, {}, {}, {5, "IPE 200", 200, 100, 8.5}, 5, 6},
      {"own dimensions",
       kEntryHEB,
       {},
       {},
       true,
       {{ProfileEdit::Laenge, "55,5"}, {ProfileEdit::Breite, "30"}, {ProfileEdit::Dicke, "4"}},
       {3, "Eigenes Profil", 55.5, 30, 4, true},
       5,
       6},
      {"no profile", kNoProfileEntry, {}, {}, {}, {}, {0, "Kein Profil", 0, 0, 0}, 5, 6},
      // The turn cannot be changed for round tubes, yet the state stays and is written.
      {"turned, then a tube",
       kEntryRohr,
       {},
       true,
       {},
       {},
       {11, "Rohr 60.3x4", 60.3, 60.3, 4, false, false},
       5,
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored anew for each case, because the Accept of the case before has changed the project.
    sample_.store({2, "HEA 140", 133, 140, 8.5});
    sample_.geometrie().Setey(5);
    sample_.geometrie().Setez(6);
    ConnectionProfileChoice choice = open();
    // The turn comes before the family: the tube case needs it set while the HEA profile still
    // allows turning.
    if (c.gedreht) choice.SetProfilGedreht(*c.gedreht);
    if (c.entry) choice.SelectFamilyIndex(*c.entry);
    if (c.row) choice.SelectRow(*c.row);
    if (c.eigenes) choice.SetEigenesProfil(*c.eigenes);
    // The edits come last, since choosing a family would overwrite typed dimensions with the
    // stored ones.
    for (const auto& [edit, text] : c.edits) choice.SetEditText(edit, text);

    // Nothing below is meaningful if the input was refused, so the test stops here in that case.
    ASSERT_TRUE(choice.Accept());
    const StoredProfile& w = c.written;
    EXPECT_EQ(sample_.profil().GetTypAnschlussprofil(), w.Family);
    EXPECT_EQ(sample_.profil().GetTypname(), w.Typname);
    EXPECT_DOUBLE_EQ(sample_.profil().Gethp(), w.hp);
    EXPECT_DOUBLE_EQ(sample_.profil().Getbp(), w.bp);
    EXPECT_DOUBLE_EQ(sample_.profil().Getdp(), w.dp);
    EXPECT_EQ(sample_.profil().GetUserdefinedProfil(), w.Userdefined);
    EXPECT_EQ(sample_.profil().GetEinbaurichtung(), w.Einbaurichtung);
    EXPECT_EQ(sample_.geometrie().Getey(), c.ey);
    EXPECT_EQ(sample_.geometrie().Getez(), c.ez);
  }
}

// A stored designation its family's table lacks (the sample's "40 x 40 x 2,9" among the square
// hollow sections) stays on OK without a choice; a row or family chosen is written as ever.
TEST_F(ConnectionProfileChoiceTest, AStoredProfileTheTableLacksStaysUntilAnotherIsChosen) {
  // None of the three square hollow sections in the sample has this designation, so the choice
  // opens on the right family with no row current. Accept must not take that for a missing choice.
  const StoredProfile stored{13, "40 x 40 x 2,9", 40, 40, 2.9};
  const struct {
    const char* what;
    std::optional<int> entry, row;
    StoredProfile written;
  } cases[] = {
      {"nothing chosen", {}, {}, stored},
      {"a row chosen", {}, 1, {13, "QH 100x5", 100, 100, 5}},
      {"the family chosen again", kEntryQH, {}, {13, "QH 80x4", 80, 80, 4}},
  };
  // Selecting the family that is already shown counts as a choice too: it makes the first row
  // current, and "QH 80x4" replaces the stored profile.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sample_.store(stored);
    ConnectionProfileChoice choice = open();
    if (c.entry) choice.SelectFamilyIndex(*c.entry);
    if (c.row) choice.SelectRow(*c.row);
    ASSERT_TRUE(choice.Accept());
    EXPECT_EQ(sample_.profil().GetTypAnschlussprofil(), c.written.Family);
    EXPECT_EQ(sample_.profil().GetTypname(), c.written.Typname);
    EXPECT_DOUBLE_EQ(sample_.profil().Gethp(), c.written.hp);
    EXPECT_DOUBLE_EQ(sample_.profil().Getbp(), c.written.bp);
    EXPECT_DOUBLE_EQ(sample_.profil().Getdp(), c.written.dp);
  }
}

TEST_F(ConnectionProfileChoiceTest, WithoutPlateOwnDimensionsAreWrittenWithFamilyZero) {
  // The stored family is 2, yet 0 is expected after Accept: without a plate the choice opens on
  // the no-profile entry, and that entry decides the number written.
  sample_.store({2, "Eigenes Profil", 50, 30, 4, true});
  sample_.remove_plate();
  ConnectionProfileChoice choice = open();
  choice.SetEditText(ProfileEdit::Laenge, "60");
  ASSERT_TRUE(choice.Accept());
  EXPECT_EQ(sample_.profil().GetTypAnschlussprofil(), 0);
  EXPECT_EQ(sample_.profil().GetTypname(), "Eigenes Profil");
  EXPECT_TRUE(sample_.profil().GetUserdefinedProfil());
  EXPECT_DOUBLE_EQ(sample_.profil().Gethp(), 60);
  // The width was not edited and keeps its stored 30, so only the typed length changes.
  EXPECT_DOUBLE_EQ(sample_.profil().Getbp(), 30);
}

// Refused input names the edit, writes nothing and can be corrected.
TEST_F(ConnectionProfileChoiceTest, RefusedInputLeavesTheProjectUnchanged) {
  struct Case {
    ProfileEdit edit;
    std::string text;
    const char* label;
  };
  // The cases cover empty text, text that is no number, a second separator, values outside the
  // limits and overflow: 3000000000 does not fit 32 bits and 1e400 exceeds a double. The
  // eccentricities end at 5000 on either side of 0, and a dimension has to be greater than 0.
  const Case cases[] = {
      {ProfileEdit::Ey, "", "ey"},
      {ProfileEdit::Ey, "abc", "ey"},
      {ProfileEdit::Ey, "1,5,0", "ey"},
      {ProfileEdit::Ez, "3000000000", "ez"},
      // beyond the limits of the eccentricities' own cells in the input tree
      {ProfileEdit::Ey, "5001", "ey"},
      {ProfileEdit::Ez, "-5001", "ez"},
      {ProfileEdit::Laenge, "", "Länge"},
      {ProfileEdit::Laenge, "0", "Länge"},
      {ProfileEdit::Laenge, "12.5.0", "Länge"},
      {ProfileEdit::Laenge, "12,5,0", "Länge"},
      {ProfileEdit::Breite, "-3", "Breite"},
      {ProfileEdit::Breite, "1e400", "Breite"},
      {ProfileEdit::Dicke, "4 mm", "Dicke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    sample_.store({2, "HEA 140", 133, 140, 8.5});
    const std::vector<uint8_t> before = sample_.snapshot();
    ConnectionProfileChoice choice = open();
    // Valid changes are made alongside the bad text, so an Accept that wrote some of them before
    // finding the error would alter the snapshot.
    choice.SelectFamilyIndex(kEntryIPE);
    choice.SetProfilGedreht(true);
    // Needed for the dimension cases, because those edits are checked only while own dimensions
    // are switched on.
    choice.SetEigenesProfil(true);
    // Set after the family, whose selection would otherwise replace the bad dimension with the
    // stored one.
    choice.SetEditText(c.edit, c.text);

    ProfileInputError error;
    EXPECT_FALSE(choice.Accept(&error));
    EXPECT_EQ(error.Edit, std::optional<ProfileEdit>(c.edit));
    EXPECT_EQ(error.Message, std::string("Eingaben ungültig: ") + c.label);
    EXPECT_EQ(sample_.snapshot(), before);

    // The same choice goes on after the refusal. With the one edit corrected it is accepted, and
    // family 5 shows that the earlier choice of IPE was not lost.
    choice.SetEditText(c.edit, "10");
    EXPECT_TRUE(choice.Accept());
    EXPECT_EQ(sample_.profil().GetTypAnschlussprofil(), 5);
  }
}

// A family without a profile chosen (none in its table, or no row current) would be a profile
// of no size, which the project's checks refuse: OK refuses it first, naming the profile.
TEST_F(ConnectionProfileChoiceTest, AFamilyWithoutAChosenProfileIsRefused) {
  const struct {
    const char* what;
    int entry;
    // For the family without profiles, row 0 does not exist and selecting it must not make
    // anything current; for IPE, -1 takes away the first row that choosing the family had
    // selected.
    int row;
  } cases[] = {{"a family without profiles", kEntryHEM, 0}, {"no row current", kEntryIPE, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sample_.store({2, "HEA 140", 133, 140, 8.5});
    const std::vector<uint8_t> before = sample_.snapshot();
    ConnectionProfileChoice choice = open();
    choice.SelectFamilyIndex(c.entry);
    choice.SelectRow(c.row);
    ProfileInputError error;
    EXPECT_FALSE(choice.Accept(&error));
    // No edit is at fault here, so the error names none and only its message says what is missing.
    EXPECT_EQ(error.Edit, std::nullopt);
    EXPECT_EQ(error.Message, "Eingaben ungültig: Profilname");
    EXPECT_EQ(sample_.snapshot(), before);

    // Own dimensions need no row.
    choice.SetEigenesProfil(true);
    EXPECT_TRUE(choice.Accept());
    EXPECT_EQ(sample_.profil().GetTypname(), "Eigenes Profil");
  }
}

TEST_F(ConnectionProfileChoiceTest, OwnDimensionsAreNotCheckedWhileTheTableIsUsed) {
  ConnectionProfileChoice choice = open();
  choice.SelectFamilyIndex(kEntryHEB);
  // Typed after the family is chosen, so the bad text is still in the edit when Accept runs; with
  // the table in use it is neither checked nor written.
  choice.SetEditText(ProfileEdit::Laenge, "nonsense");
  ASSERT_TRUE(choice.Accept());
  EXPECT_EQ(sample_.profil().GetTypname(), "HEB 100");
}

TEST_F(ConnectionProfileChoiceTest, WithoutAcceptTheProjectStaysAsItWas) {
  sample_.store({2, "HEA 140", 133, 140, 8.5});
  const std::vector<uint8_t> before = sample_.snapshot();
  {
    // The inner block destroys the choice before the comparison, so a write made while closing
    // would be noticed as well.
    ConnectionProfileChoice choice = open();
    choice.SelectFamilyIndex(kEntryQH);
    choice.SelectRow(2);
    choice.SetProfilGedreht(true);
    choice.SetEigenesProfil(true);
    for (ProfileEdit edit : {ProfileEdit::Ey, ProfileEdit::Ez, ProfileEdit::Laenge,
                             ProfileEdit::Breite, ProfileEdit::Dicke})
      choice.SetEditText(edit, "9");
    // Shows that the input would have been accepted: the project is unchanged because Accept was
    // not called, not because a value was refused.
    ASSERT_FALSE(choice.CheckInput().has_value());
  }
  EXPECT_EQ(sample_.snapshot(), before);
}

TEST_F(ConnectionProfileChoiceTest, AWrittenProfileOpensAgainAsWritten) {
  {
    ConnectionProfileChoice choice = open();
    choice.SelectFamilyIndex(kEntryRohr);
    // The second row and not the first, which choosing the family selects anyway: a reopened
    // choice that fell back to the first row would fail below.
    choice.SelectRow(1);
    ASSERT_TRUE(choice.Accept());
  }
  // A second choice reads the project again, so the result rests on what was written and not on
  // the state of the first.
  ConnectionProfileChoice again = open();
  EXPECT_EQ(again.FamilyIndex(), kEntryRohr);
  EXPECT_EQ(again.SelectedRow(), 1);
  EXPECT_EQ(current_name(again), "Rohr 88.9x5");
}

TEST_F(ConnectionProfileChoiceTest, WithoutProfileListEveryFamilyIsEmpty) {
  sample_.store({2, "HEA 140", 133, 140, 8.5});
  // A null profile list is allowed. The family still comes from the project, and only the table
  // stays empty.
  ConnectionProfileChoice choice(&sample_.project(), nullptr, sample_.german(),
                                 platform::TFormatSettings::German());
  EXPECT_EQ(choice.FamilyIndex(), kEntryHEA);
  EXPECT_TRUE(choice.Rows().empty());
  // Nothing to choose from: OK keeps the stored profile.
  ASSERT_TRUE(choice.Accept());
  EXPECT_EQ(sample_.profil().GetTypname(), "HEA 140");
  EXPECT_DOUBLE_EQ(sample_.profil().Gethp(), 133);
}

}  // namespace
}  // namespace app
