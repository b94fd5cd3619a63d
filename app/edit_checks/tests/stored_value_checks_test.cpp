/*
 * Tests the search for stored project values that no editor would have written, and the messages
 * built from what it finds. The large table starts each case from a new project, applies one
 * change and compares the complete list of faults, as pairs of row and kind, with the expected
 * one. A second test ties the check to the limits of the cell editors, so the two cannot drift
 * apart. The last one feeds hand-made faults to the message function with a small set of texts in
 * place of the real ones.
 */
#include "app/edit_checks/stored_value_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "anchormodel/project_container.h"
#include "app/dialogs/anchor_bending_settings.h"
#include "app/input_rows/input_rows.h"
#include "app/tests/non_finite_values.h"
#include "language/text_ids.h"

namespace app {
namespace {

using anchormodel::TParameters;
using Kind = StoredValueFaultKind;
namespace row = input_row;

using app_test::kInf;
using app_test::kNaN;

// Just below and just above a limit.
double below(double Limit) {
  // The next double downwards, so a test at a limit leaves no gap: below(4) differs from 4 by
  // about 4.4e-16 and must already be refused as a plate thickness.
  return std::nextafter(Limit, -kInf);
}
double above(double Limit) {
  // For 0 this gives the smallest positive double, which shows that a partial factor has to be
  // above 0 but needs no larger minimum.
  return std::nextafter(Limit, kInf);
}

// Keeps the row and the kind of each fault, in the order reported, and drops the value, the format
// and the part name. Expected lists with two faults therefore depend on the order in which the
// check runs.
std::vector<std::pair<int32_t, Kind>> faults_of(const TParameters& Project) {
  std::vector<std::pair<int32_t, Kind>> found;
  for (const StoredValueFault& f : FindStoredValueFaults(Project))
    found.emplace_back(f.RowId, f.Kind);
  return found;
}

struct Case {
  const char* what;
  // Runs on a project fresh from its constructor, so it only has to set what differs from a new
  // project.
  std::function<void(TParameters&)> change;
  std::vector<std::pair<int32_t, Kind>> faults;  // empty: every value as an editor writes it
};

// The helpers below return closures that run later, in the loop at the end of the test. Parameters
// are captured by value because they are gone by then; the helpers themselves may be captured by
// reference, since they live as long as the table does.
TEST(StoredValueChecksTest, ValuesNoEditorWritesAreFaults) {
  using anchormodel::TBelastung;
  using anchormodel::TGeometrie;
  auto geometrie = [](std::function<void(TGeometrie&)> Set) {
    return [Set](TParameters& p) { Set(*p.GetGeometrie()); };
  };
  auto loads = [](std::function<void(TBelastung&)> Set) {
    return [Set](TParameters& p) { Set(*p.GetBelastung()); };
  };
  auto h = [&](double Value) { return geometrie([Value](TGeometrie& g) { g.Seth(Value); }); };
  // Template arguments are deduced from the pair, which gives the same vector type as the fault
  // list in Case.
  const auto outside = [](int32_t Row) { return std::vector{std::pair{Row, Kind::OutsideLimits}}; };
  const auto not_a_number = [](int32_t Row) {
    return std::vector{std::pair{Row, Kind::NotANumber}};
  };
  // Which slot values are valid depends on the layout type: 771 = 512 + 256 + 2 + 1 is one of the
  // arrangements for type 6, while 2 belongs to two anchors and is refused there. A value of 0
  // means no slots and raises no fault of its own, so the cases with 0 test the layout type alone.
  auto slots = [&](uint8_t Typ, int32_t Value) {
    return geometrie([Typ, Value](TGeometrie& g) {
      g.SetTyp(Typ);
      g.SetLanglochvalue(Value);
      // A single anchor stands in the middle of the plate, without spacings.
      if (Typ == 1) {
        // 125 + 125 makes up the plate's 250. With the spacings of a new project left in place, a
        // single anchor would also be reported for not filling its plate, and the case would no
        // longer show the slot fault alone.
        g.Setb1(0), g.Setb2(125), g.Setb3(125);
        g.Setd1(0), g.Setd2(125), g.Setd3(125);
      }
    });
  };
  // Holds for the slots row only; cases about other rows spell out their own pair.
  const std::vector not_offered{std::pair{row::Langloecher, Kind::NotOffered}};
  // Both values are reported on the one bending row, so two bad values give two faults with the
  // same row id. The factor must also lie on the dialog's scale: 1.3 passes both as the dialog
  // computes it and as a literal, whereas 1.95 is within 1.0 to 2.0 and still refused.
  auto bending = [&](int32_t Layer, double Alpham) {
    return geometrie([Layer, Alpham](TGeometrie& g) {
      // Without this flag the layer and the factor are not checked at all, as the last case of the
      // table shows with -100 and NaN.
      g.SetbiegungNotwendig(true);
      g.SetDicke_NichttragendeSchicht(Layer);
      g.SetAlpham(Alpham);
    });
  };
  // The factor stays at a valid 1.0, so only the pairing of clamping and layer can be at fault:
  // clamping needs a layer above 0, while a layer of 0 without clamping is accepted.
  auto clamping = [&](int32_t Layer, bool Clamped) {
    return [=](TParameters& p) {
      bending(Layer, 1.0)(p);
      p.GetGeometrie()->SetKlemmung(Clamped);
    };
  };
  // The plate's width: the spacing sy1 and the two edge distances (a new project: 250 = 75 +
  // 100 + 75), on a plate or without one, in a layout type.
  auto width = [&](int32_t Sy1, int32_t Edge1, int32_t Edge2, uint8_t Typ = 6, bool Plate = true) {
    return geometrie([=](TGeometrie& g) {
      g.SetTyp(Typ);
      g.SetAnkerplatteVorhanden(Plate);
      g.Setb1(Sy1);
      g.Setb2(Edge1);
      g.Setb3(Edge2);
      // The length as the editors leave it for the type: the single row of types 1, 2 and 4
      // stands in the middle, without spacing.
      if (Typ == 1 || Typ == 2 || Typ == 4) {
        // Leaves the length free of faults, so that a case built with this helper reports on the
        // width alone. A row in the middle of 250 has 125 on either side.
        g.Setd1(0);
        g.Setd2(125);
        g.Setd3(125);
      }
    });
  };
  // Expected when spacing and edges miss the plate by more than the allowed 1: 101 + 74 + 74 = 249
  // passes for 250, but 240 + 75 + 75 = 390 and 100 + 10 + 75 = 185 do not.
  const std::vector width_not_made_up{std::pair{row::PlatteBreite, Kind::LayoutNotOnPlate}};
  // A connected profile: its family, height, width and thickness.
  auto profile = [](uint8_t Family, double Height, double Width, double Thickness,
                    bool Plate = true) {
    return [=](TParameters& p) {
      anchormodel::TAnschlussprofil& a = *p.GetAnschlussProfil();
      a.SetTypAnschlussprofil(Family);
      a.Sethp(Height);
      a.Setbp(Width);
      a.Setdp(Thickness);
      // Only a single anchor can stand without a plate.
      if (!Plate) p.GetGeometrie()->SetTyp(1);
      p.GetGeometrie()->SetAnkerplatteVorhanden(Plate);
    };
  };
  // Family and size are judged as one choice. A bad height, width or thickness is therefore
  // reported on the profile row as not offered, even when the number itself is NaN or infinite.
  const std::vector profile_not_offered{std::pair{row::ProfilTyp, Kind::NotOffered}};
  // The plate's steel number under a profile of family Family (0: none) of 40 by 40 by 2.9.
  auto grade = [&](uint8_t Grade, uint8_t Family) {
    return [=](TParameters& p) {
      // Having no profile goes with a size of 0, the form the table accepts for it, so the steel
      // number is the only thing left to judge. Steel 2 is a fault under family 13 and ignored
      // under family 0.
      const double size = Family != 0 ? 40 : 0;
      profile(Family, size, size, Family != 0 ? 2.9 : 0)(p);
      p.GetMaterial()->SetAPMaterialID(Grade);
    };
  };

  // The first case proves that a new project has no faults, which all the others rest on: what
  // they list comes from their own change. A value outside its limits is reported once and not
  // again as a layout fault, so a plate width of 10001 gives a single entry although 75 + 100 + 75
  // no longer makes it up.
  const Case cases[] = {
      {"a new project", [](TParameters&) {}, {}},
      {"plate thickness -10", h(-10), outside(row::PlatteDicke)},
      {"plate thickness 0", h(0), outside(row::PlatteDicke)},
      {"plate thickness NaN", h(kNaN), not_a_number(row::PlatteDicke)},
      {"plate thickness +inf", h(kInf), not_a_number(row::PlatteDicke)},
      {"plate thickness -inf", h(-kInf), not_a_number(row::PlatteDicke)},
      {"plate thickness 4", h(4), {}},
      {"plate thickness 1 ulp below 4", h(below(4)), outside(row::PlatteDicke)},
      {"plate thickness 500", h(500), {}},
      {"plate thickness 1 ulp above 500", h(above(500)), outside(row::PlatteDicke)},
      {"plate thickness 9.2: a fraction the cell shows rounded up", h(9.2), {}},
      {"no plate: its thickness takes no part",
       geometrie([](TGeometrie& g) {
         // Type 1 goes with the missing plate because only a single anchor can stand without one.
         // NaN and -1 would both be faults on a plate.
         g.SetTyp(1);
         g.SetAnkerplatteVorhanden(false);
         g.Seth(kNaN);
         g.Setb(-1);
       }),
       {}},
      {"member thickness 2147483647",
       geometrie([](TGeometrie& g) { g.SetDicke(std::numeric_limits<int32_t>::max()); }),
       outside(row::Dicke)},
      {"member thickness 1000", geometrie([](TGeometrie& g) { g.SetDicke(1000); }), {}},
      {"member thickness 1001", geometrie([](TGeometrie& g) { g.SetDicke(1001); }),
       outside(row::Dicke)},
      {"member thickness -1", geometrie([](TGeometrie& g) { g.SetDicke(-1); }),
       outside(row::Dicke)},
      {"left edge -1", geometrie([](TGeometrie& g) {
         // The edge has to be switched on first; while it is off the distance reads 10000 and the
         // stored -1 is never seen, as the next case shows.
         g.SetisRandLinks(true);
         g.Setc1(-1);
       }),
       outside(row::RandLinks)},
      {"left edge -1 while the edge is off: it reads 10000",
       geometrie([](TGeometrie& g) { g.Setc1(-1); }),
       {}},
      {"upper edge 10001", geometrie([](TGeometrie& g) {
         g.SetisRandOben(true);
         g.Setc4(10001);
       }),
       outside(row::RandOben)},
      {"spacing sz2 -1", geometrie([](TGeometrie& g) { g.Setd4(-1); }), outside(row::AbstandSz2)},
      {"plate width 10001", geometrie([](TGeometrie& g) { g.Setb(10001); }),
       outside(row::PlatteBreite)},
      {"profile offset ez -5001", geometrie([](TGeometrie& g) { g.Setez(-5001); }),
       outside(row::ProfilEz)},
      {"profile offset ey -5000", geometrie([](TGeometrie& g) { g.Setey(-5000); }), {}},
      {"alternative embedment depth 29", geometrie([](TGeometrie& g) {
         // The alternative depth counts only once the standard depth is switched off. With the
         // standard depth in use, even a stored 0 is accepted.
         g.SetDefaulthef(false);
         g.SetCustomHef(29);
       }),
       outside(row::CustomHef)},
      {"embedment depth 0 beside the standard depth: it takes no part",
       geometrie([](TGeometrie& g) { g.SetCustomHef(0); }),
       {}},
      {"long-term temperature 301", loads([](TBelastung& l) { l.SetTemperaturLong(301); }),
       outside(row::TemperaturLong)},
      {"partial factors γG 0 and γQ -1e308",
       loads([](TBelastung& l) {
         // Both factors are finite, so they fail for not being positive and not for being no
         // number, and the permanent load is reported before the variable one.
         l.SetGammag(0);
         l.SetGammaq(-1e308);
       }),
       {{row::StaendigeLast, Kind::PartialFactorNotPositive},
        {row::VeraenderlicheLast, Kind::PartialFactorNotPositive}}},
      {"partial factor γG NaN", loads([](TBelastung& l) { l.SetGammag(kNaN); }),
       not_a_number(row::StaendigeLast)},
      {"partial factor γQ +inf", loads([](TBelastung& l) { l.SetGammaq(kInf); }),
       not_a_number(row::VeraenderlicheLast)},
      {"partial factor γG 1 ulp above 0", loads([](TBelastung& l) { l.SetGammag(above(0)); }), {}},
      {"design load N NaN", loads([](TBelastung& l) { l.SetN(kNaN); }), not_a_number(row::Nd)},
      {"variable load Mzq -inf", loads([](TBelastung& l) { l.SetMzq(-kInf); }),
       not_a_number(row::Mzq)},
      {"a huge load is a number", loads([](TBelastung& l) { l.SetNg(1e308); }), {}},
      // The bending dialog's values: the layer in whole millimetres, αM from 1.0 to 2.0.
      {"bending: layer 10000 and αM 2.0", bending(10000, 2.0), {}},
      {"bending: layer -100", bending(-100, 1.0), outside(row::Duebelbiegung)},
      {"bending: layer 10001", bending(10001, 1.0), outside(row::Duebelbiegung)},
      {"bending: αM 100", bending(20, 100), outside(row::Duebelbiegung)},
      {"bending: αM 1 ulp below 1.0", bending(20, below(1.0)), outside(row::Duebelbiegung)},
      {"bending: αM NaN", bending(20, kNaN), not_a_number(row::Duebelbiegung)},
      {"bending: αM 1.3 as the dialog stores it", bending(20, AlphamOfPosition(3)), {}},
      {"bending: αM 1.3 as a decimal number", bending(20, 1.3), {}},
      {"bending: αM 1.95, between two steps of the scale", bending(20, 1.95),
       {{row::Duebelbiegung, Kind::NotOffered}}},
      {"bending: clamping over a layer", clamping(20, true), {}},
      {"bending: clamping without a layer, which the dialog does not offer", clamping(0, true),
       {{row::Duebelbiegung, Kind::NotOffered}}},
      {"bending: no clamping without a layer", clamping(0, false), {}},
      {"bending: both",
       bending(-1, -kInf),
       {{row::Duebelbiegung, Kind::OutsideLimits}, {row::Duebelbiegung, Kind::NotANumber}}},
      {"fire for 120 minutes", loads([](TBelastung& l) { l.SetFeuer(120); }), {}},
      {"fire for 45 minutes, a duration without values",
       loads([](TBelastung& l) { l.SetFeuer(45); }),
       {{row::Belastung, Kind::NotOffered}}},
      {"fire for -30 minutes",
       loads([](TBelastung& l) { l.SetFeuer(-30); }),
       {{row::Belastung, Kind::NotOffered}}},
      {"concrete class C50/60",
       [](TParameters& p) { p.GetMaterial()->SetBaustoffguete("C50/60"); },
       {}},
      {"concrete class C99/99, which no cell offers",
       [](TParameters& p) { p.GetMaterial()->SetBaustoffguete("C99/99"); },
       {{row::Baustoffguete, Kind::NotOffered}}},
      {"concrete class c20/25 in small letters",
       [](TParameters& p) { p.GetMaterial()->SetBaustoffguete("c20/25"); },
       {{row::Baustoffguete, Kind::NotOffered}}},
      {"edge reinforcement 3, with hanger reinforcement",
       [](TParameters& p) { p.GetMaterial()->SetRandbewehrung(3); },
       {}},
      {"edge reinforcement 0",
       [](TParameters& p) { p.GetMaterial()->SetRandbewehrung(0); },
       {{row::Randbewehrung, Kind::NotOffered}}},
      {"edge reinforcement 4",
       [](TParameters& p) { p.GetMaterial()->SetRandbewehrung(4); },
       {{row::Randbewehrung, Kind::NotOffered}}},
      // Slotted holes as the picker offers them for the layout: the sample's four anchors (type 6)
      // have six arrangements; a bit set of none of them, or slots for a layout without any.
      {"slotted holes 771 for four anchors", slots(6, 771), {}},
      {"slotted holes 4095 for four anchors", slots(6, 4095), not_offered},
      {"slotted holes 2 for four anchors: the arrangement of two anchors", slots(6, 2),
       not_offered},
      {"slotted holes -1", slots(6, -1), not_offered},
      {"slotted holes for one anchor, which has none", slots(1, 1), not_offered},
      {"slotted holes for a layout outside the picker",
       slots(100, 10),
       {{row::DuebelAnordnung, Kind::NotOffered}, {row::Langloecher, Kind::NotOffered}}},
      {"no slotted holes for a layout outside the picker that places four anchors",
       slots(13, 0),
       {}},
      // A layout type that places no anchor: one of a plate shape the generator has no
      // positions for, none at all, and the single anchor without plate shape.
      {"layout type 57", slots(57, 0), {{row::DuebelAnordnung, Kind::NotOffered}}},
      {"layout type 0", slots(0, 0), {{row::DuebelAnordnung, Kind::NotOffered}}},
      {"layout type 100", slots(100, 0), {{row::DuebelAnordnung, Kind::NotOffered}}},
      // The profile dialog leaves "no profile" or a family of its list with a size.
      {"profile of family 14, 0.1 by 0.1 by 0.1", profile(14, 0.1, 0.1, 0.1), {}},
      {"no profile, without a size", profile(0, 0, 0, 0), {}},
      {"profile height -40", profile(13, -40, 40, 2.9), profile_not_offered},
      {"profile width 0", profile(13, 40, 0, 2.9), profile_not_offered},
      {"profile thickness NaN", profile(13, 40, 40, kNaN), profile_not_offered},
      {"profile width +inf", profile(2, 96, kInf, 8), profile_not_offered},
      {"profile family 15, past the list", profile(15, 40, 40, 2.9), profile_not_offered},
      // The plate's steel sizes the plate of a profile; no window offers any other than S235.
      {"plate steel S355 under a profile", grade(2, 13), {{row::Ankerplatte, Kind::NotOffered}}},
      {"plate steel A4-S235 under a profile", grade(3, 13), {{row::Ankerplatte, Kind::NotOffered}}},
      {"plate steel S235 under a profile", grade(1, 13), {}},
      {"plate steel absent, read as S235", grade(0, 13), {}},
      {"plate steel S355 without a profile takes no part", grade(2, 0), {}},
      {"a profile without size on a single anchor without plate takes no part",
       profile(13, -40, 40, 2.9, false),
       {}},
      // The spacings and edge distances make up the plate, within a halving's millimetre.
      {"sy1 101 with edges 74 and 74 (249 of 250)", width(101, 74, 74), {}},
      {"sy1 240 with edges 75 and 75 on a plate of 250", width(240, 75, 75), width_not_made_up},
      {"sy1 100 with edges 10 and 75 on a plate of 250", width(100, 10, 75), width_not_made_up},
      {"the plate's length as well",
       [&](TParameters& p) {
         // The width is 390 instead of 250, and the stored d4 spoils the length too, since type 6
         // has only one spacing in that direction. Both directions are checked separately and the
         // width is reported first.
         width(240, 75, 75)(p);
         p.GetGeometrie()->Setd4(50);
       },
       {{row::PlatteBreite, Kind::LayoutNotOnPlate}, {row::PlatteLaenge, Kind::LayoutNotOnPlate}}},
      {"a stored sy2 in a layout of one spacing",
       [&](TParameters& p) {
         // 100 + 55 + 55 + 40 would come to exactly 250, but type 6 has no second spacing across.
         // The stored 40 must not be allowed to fill the gap that the used dimensions leave at
         // 210.
         width(100, 55, 55)(p);
         p.GetGeometrie()->Setb4(40);
       },
       width_not_made_up},
      {"sy1 and sy2 in a layout of three anchors across",
       [&](TParameters& p) {
         // Type 4 does use both spacings, so here 100 + 90 + 30 + 30 = 250 is a complete width.
         width(100, 30, 30, 4)(p);
         p.GetGeometrie()->Setb4(90);
       },
       {}},
      {"a stored sy1 for a single anchor on a plate", width(50, 100, 100, 1), width_not_made_up},
      {"a single anchor without a plate: no plate to make up", width(0, 0, 0, 1, false), {}},
      {"a single anchor on a plate", width(0, 125, 125, 1), {}},
      {"a single anchor on a plate with edges of 0", width(0, 0, 0, 1), width_not_made_up},
      {"bending not considered: its values take no part",
       geometrie(
           [](TGeometrie& g) {
             // The same values are faults in the bending cases above; here bending stays switched
             // off, as in a new project.
             g.SetDicke_NichttragendeSchicht(-100);
             g.SetAlpham(kNaN);
           }),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so no change can leak into the next one.
    TParameters project;
    c.change(project);
    // Compares whole lists: an additional fault, a lost one or a different order fails the case.
    EXPECT_EQ(faults_of(project), c.faults);
  }
}

TEST(StoredValueChecksTest, TheCheckReadsTheEditorsLimits) {
  // The same table as the cell editors: a limit changed there moves the check with it.
  const int32_t rows[] = {row::PlatteDicke, row::Dicke, row::CustomHef, row::ProfilEy};
  for (int32_t id : rows) {
    SCOPED_TRACE(id);
    const TNumberEditFormat format = InputCellFormat(id, true);
    // An assertion that ends the test, because the lines below dereference both limits and must
    // not run when one is absent.
    ASSERT_TRUE(format.MinValue && format.MaxValue);
    // Both limits belong to the range, and the next double beyond either one is already outside.
    // For the plate thickness this means 4 and 500 pass.
    EXPECT_TRUE(WithinLimits(format, *format.MinValue));
    EXPECT_TRUE(WithinLimits(format, *format.MaxValue));
    EXPECT_FALSE(WithinLimits(format, below(*format.MinValue)));
    EXPECT_FALSE(WithinLimits(format, above(*format.MaxValue)));
    // Every ordered comparison with NaN is false, so a check that only asked whether the value is
    // below the minimum or above the maximum would let it through.
    EXPECT_FALSE(WithinLimits(format, kNaN));
  }
  const TNumberEditFormat load = InputCellFormat(row::Nd, false);
  EXPECT_EQ(load.DisplayFormat, dfFloat);
  EXPECT_EQ(load.DecimalPlaces, kLoadDecimals);
  // A load may be as low as -1e300, yet infinity is still refused: being finite is a condition of
  // its own beside the limits.
  EXPECT_TRUE(WithinLimits(load, -1e300));
  EXPECT_FALSE(WithinLimits(load, kInf));
}

TEST(StoredValueChecksTest, MessagesNameTheRowAndWhatIsWrong) {
  // Short texts stand in for the translated ones, which keeps the expected messages independent of
  // any language. Captions are keyed through the row's specification, so they follow if a row gets
  // another text id.
  const std::map<int32_t, std::string> texts = {
      {text_id::kStoredValueOutsideLimits, "%s: not between %d and %d"},
      {text_id::kStoredValueNotANumber, "%s: no number"},
      {text_id::kPartialFactorNotPositive, "%s: %s not above 0"},
      {FindInputRowSpec(row::PlatteDicke)->CaptionTextId, "plate"},
      {FindInputRowSpec(row::AbstandSy2)->CaptionTextId, "spacing"},
      {FindInputRowSpec(row::VeraenderlicheLast)->CaptionTextId, "variable"},
      {FindInputRowSpec(row::Duebelbiegung)->CaptionTextId, "bending"},
      {FindInputRowSpec(row::Langloecher)->CaptionTextId, "slots"},
      {FindInputRowSpec(row::Belastung)->CaptionTextId, "loads"},
      {text_id::kStoredChoiceNotOffered, "%s: not offered"},
      {text_id::kStoredLayoutNotOnPlate, "%s: parts do not make it up"},
      {text_id::kClamping, "clamping"},
      {FindInputRowSpec(row::PlatteBreite)->CaptionTextId, "width"},
  };
  // An id without an entry yields an empty text, so a message that asks for an unexpected id loses
  // those words and no longer matches.
  const TTextOfId text_of = [&](int32_t Id) {
    const auto found = texts.find(Id);
    return found != texts.end() ? found->second : std::string();
  };
  // The last fields of a fault decide how the message names its subject. A part such as αM or d
  // follows the caption after a comma, a part given as a text id is looked up first, as with
  // clamping, and for a partial factor the part fills the second placeholder. The limits come from
  // the format stored in the fault, 4 and 500 for the plate, and the faulty value -10 does not
  // appear.
  const struct {
    StoredValueFault fault;
    std::string message;
  } cases[] = {
      {{row::PlatteDicke, Kind::OutsideLimits, -10, InputCellFormat(row::PlatteDicke, true), ""},
       "plate: not between 4 and 500"},
      {{row::AbstandSy2, Kind::NotANumber, kNaN, {}, ""}, "spacing sy2: no number"},
      {{row::VeraenderlicheLast, Kind::PartialFactorNotPositive, 0, {}, "γQ"},
       "variable: γQ not above 0"},
      {{row::Duebelbiegung, Kind::OutsideLimits, 100, {dfFloat, 1, 1.0, 2.0}, "αM"},
       "bending, αM: not between 1 and 2"},
      {{row::Duebelbiegung, Kind::NotANumber, kNaN, {}, "d"}, "bending, d: no number"},
      {{row::Langloecher, Kind::NotOffered, 4095, {}, ""}, "slots: not offered"},
      {{row::Belastung, Kind::NotOffered, 45, {}, "R"}, "loads, R: not offered"},
      {{row::Duebelbiegung, Kind::NotOffered, 1, {}, "", text_id::kClamping},
       "bending, clamping: not offered"},
      {{row::PlatteBreite, Kind::LayoutNotOnPlate, 390, {}, ""}, "width: parts do not make it up"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredValueFaultMessage(c.fault, text_of), c.message);
}

}  // namespace
}  // namespace app
