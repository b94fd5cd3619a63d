// Values no editor writes, as a project file can hold them, the user's way: the file is opened
// through the open action in the real window over the sample installation. Its row shows the
// plausibility mark and the reason, Calculate is off, neither the clicked anchor nor the batch
// calculation gives a verdict, and nothing of the file is changed.

#include <gtest/gtest.h>

#include <QAction>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "app/input_rows/input_rows.h"
#include "app/session/input_checks.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"
#include "objectlist/core/universal_object.h"

namespace app {
namespace {

using anchormodel::TParameters;
namespace row = input_row;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<char> Bytes(const std::string& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Same(double Left, double Right) {
  return std::isnan(Left) ? std::isnan(Right) : Left == Right;
}

struct StoredCase {
  const char* what;
  std::function<void(TParameters&, double)> write;
  std::function<double(const TParameters&)> read;  // the value as the project holds it
  double value;
  int32_t row;
  const char* says;  // part of the row's message
};

class MainStoredValuesTest : public test_support::SampleWindowTest {
 protected:
  // The sample project with one value changed, saved as a file of its own.
  std::string SampleWith(const StoredCase& Case) {
    TParameters project;
    EXPECT_TRUE(project.LoadProject(BRIMLOW_SAMPLE_PROJECT));
    Case.write(project, Case.value);
    const std::string file = folder_.str() + "/stored.prx";
    EXPECT_TRUE(project.SaveProject(file));
    return file;
  }
  InputTreeNode* Row(int32_t RowId) {
    TCustomerTreeHandler& handler = *window_->Session().GetTreeHandler();
    TMainTrees& trees = *window_->Session().GetTrees();
    InputTreeNode* node = handler.GetNodeByKategorie(&trees.Geometrie, RowId);
    return node != nullptr ? node : handler.GetNodeByKategorie(&trees.Belastung, RowId);
  }
  // No verdict anywhere: no anchor applicable, no short result, no green in the status bar.
  void ExpectNoVerdict(const std::string& Reason) {
    for (const DuebelTreeNode* n : window_->Session().GetTrees()->Duebel.Rows()) {
      EXPECT_FALSE(n->Data.IsOk) << n->Data.Name;
      EXPECT_EQ(n->Data.ErrorText, Reason) << n->Data.Name;
    }
    EXPECT_NE(ShownVerdictIcon(*window_), anchormodel::dsOk);
    EXPECT_FALSE(TabShown(Control<QWidget>(*window_, "tsShortResult")));
    EXPECT_FALSE(Control<QAction>(*window_, "actPrintPreview")->isEnabled());
  }
};

TEST_F(MainStoredValuesTest, AStoredValueNoEditorWritesGetsNoVerdict) {
  const auto plate = [](TParameters& p, double h) { p.GetGeometrie()->Seth(h); };
  const auto plate_read = [](const TParameters& p) {
    double h = 0;
    p.GetGeometrie()->GetUniObject()->GetShortPropValue_Double(122, h);  // as stored
    return h;
  };
  const char* outside = "nicht zwischen 4 und 500";
  const char* no_number = "keine gültige Zahl";
  // The bending dialog's values, with bending considered and a shear load, which the bending
  // raises: the sample's anchors then fail by a wide margin, but αM 100 or a layer of -100 mm
  // made every one of them pass.
  const auto bending = [](std::function<void(anchormodel::TGeometrie&, double)> Set) {
    return [Set](TParameters& p, double v) {
      p.GetGeometrie()->SetbiegungNotwendig(true);
      p.GetGeometrie()->SetDicke_NichttragendeSchicht(20);
      p.GetBelastung()->SetVy(8000);
      Set(*p.GetGeometrie(), v);
    };
  };
  const auto layer = bending([](anchormodel::TGeometrie& g, double v) {
    g.SetDicke_NichttragendeSchicht(static_cast<int32_t>(v));
  });
  const auto layer_read = [](const TParameters& p) {
    return static_cast<double>(p.GetGeometrie()->GetDicke_NichttragendeSchicht());
  };
  const auto alpham = bending([](anchormodel::TGeometrie& g, double v) { g.SetAlpham(v); });
  const auto alpham_read = [](const TParameters& p) { return p.GetGeometrie()->GetAlpham(); };
  const StoredCase cases[] = {
      {"plate thickness -10", plate, plate_read, -10, row::PlatteDicke, outside},
      {"plate thickness NaN", plate, plate_read, kNaN, row::PlatteDicke, no_number},
      {"plate thickness +inf", plate, plate_read, kInf, row::PlatteDicke, no_number},
      {"plate thickness -inf", plate, plate_read, -kInf, row::PlatteDicke, no_number},
      {"plate thickness 0", plate, plate_read, 0, row::PlatteDicke, outside},
      {"plate thickness 1 ulp below 4", plate, plate_read, std::nextafter(4.0, -kInf),
       row::PlatteDicke, outside},
      {"plate thickness 1 ulp above 500", plate, plate_read, std::nextafter(500.0, kInf),
       row::PlatteDicke, outside},
      {"member thickness 2147483647",
       [](TParameters& p, double v) { p.GetGeometrie()->SetDicke(static_cast<int32_t>(v)); },
       [](const TParameters& p) { return static_cast<double>(p.GetGeometrie()->GetDicke()); },
       std::numeric_limits<int32_t>::max(), row::Dicke, "nicht zwischen 0 und 1000"},
      {"partial factors γG 0 and γQ -1e308",
       [](TParameters& p, double v) {
         p.GetBelastung()->SetGammag(v);
         p.GetBelastung()->SetGammaq(-1e308);
       },
       [](const TParameters& p) { return p.GetBelastung()->GetGammag(); }, 0, row::StaendigeLast,
       "γG muss größer als 0 sein"},
      {"bending over a layer of -100 mm", layer, layer_read, -100, row::Duebelbiegung,
       "d: Der gespeicherte Wert liegt nicht zwischen 0 und 10000"},
      {"bending with αM 100", alpham, alpham_read, 100, row::Duebelbiegung,
       "αM: Der gespeicherte Wert liegt nicht zwischen 1 und 2"},
      {"bending with αM NaN", alpham, alpham_read, kNaN, row::Duebelbiegung,
       "αM: Der gespeicherte Wert ist keine gültige Zahl"},
      // A class no cell offers: the file's concrete strength stood in for the class's, and a
      // cube strength of 500 let anchors pass that fail in C20/25.
      {"concrete class C99/99 of 500 N/mm²",
       [](TParameters& p, double v) {
         p.GetBelastung()->SetN(90000);
         p.GetMaterial()->SetBaustoffguete("C99/99");
         p.GetMaterial()->SetFck_cube(v);
       },
       [](const TParameters& p) { return p.GetMaterial()->GetFck_cube(); }, 500, row::Baustoffguete,
       "Die gespeicherte Auswahl ist nicht wählbar"},
      // A fire duration without values: the partial factors of fire with the resistances
      // without it let anchors pass that fail without fire.
      {"fire for 45 minutes",
       [](TParameters& p, double v) {
         p.GetBelastung()->SetN(90000);
         p.GetBelastung()->SetFeuer(static_cast<int32_t>(v));
       },
       [](const TParameters& p) { return static_cast<double>(p.GetBelastung()->GetFeuer()); }, 45,
       row::Belastung, "R: Die gespeicherte Auswahl ist nicht wählbar"},
      // Every anchor of the sample in a hole slotted both ways: its shear load went to none.
      {"slotted holes 4095",
       [](TParameters& p, double v) {
         p.GetBelastung()->SetVy(40000);
         p.GetGeometrie()->SetLanglochvalue(static_cast<int32_t>(v));
       },
       [](const TParameters& p) {
         return static_cast<double>(p.GetGeometrie()->GetLanglochvalue());
       },
       4095, row::Langloecher, "Die gespeicherte Auswahl ist nicht wählbar"},
      // A layout type that places no anchor: the pre-selection blamed a spacing no row shows.
      {"layout type 57",
       [](TParameters& p, double v) { p.GetGeometrie()->SetTyp(static_cast<uint8_t>(v)); },
       [](const TParameters& p) { return static_cast<double>(p.GetGeometrie()->GetTyp()); }, 57,
       row::DuebelAnordnung, "Die gespeicherte Auswahl ist nicht wählbar"},
      // An edge reinforcement no radio button stands for: calculated as none, neither ticked.
      {"edge reinforcement 7",
       [](TParameters& p, double v) {
         p.GetMaterial()->SetGerissen(true);
         p.GetMaterial()->SetRandbewehrung(static_cast<uint8_t>(v));
       },
       [](const TParameters& p) {
         return static_cast<double>(p.GetMaterial()->GetRandbewehrung());
       },
       7, row::Randbewehrung, "Die gespeicherte Auswahl ist nicht wählbar"},
      // A profile without a size was calculated as no profile at all.
      {"connection profile 40 mm high stored as -40 mm",
       [](TParameters& p, double v) { p.GetAnschlussProfil()->Sethp(v); },
       [](const TParameters& p) { return p.GetAnschlussProfil()->Gethp(); }, -40, row::ProfilTyp,
       "Die gespeicherte Auswahl ist nicht wählbar"},
      // The plate's steel, which no window offers: S355 sized the plate of a profile thinner.
      {"plate steel S355 under a profile",
       [](TParameters& p, double v) {
         anchormodel::TAnschlussprofil& profile = *p.GetAnschlussProfil();
         profile.SetTypAnschlussprofil(13);
         profile.Sethp(40);
         profile.Setbp(40);
         profile.Setdp(2.9);
         p.GetMaterial()->SetAPMaterialID(static_cast<uint8_t>(v));
       },
       [](const TParameters& p) { return static_cast<double>(p.GetMaterial()->GetAPMaterialID()); },
       2, row::Ankerplatte, "fyk: Die gespeicherte Auswahl ist nicht wählbar"},
      // Clamping without a layer, which the bending dialog does not offer: it halved the lever
      // arm, and the sample's anchors passed at 20 kN of shear that fail as typed.
      {"clamping without a layer",
       [](TParameters& p, double v) {
         p.GetGeometrie()->SetbiegungNotwendig(true);
         p.GetGeometrie()->SetDicke_NichttragendeSchicht(static_cast<int32_t>(v));
         p.GetGeometrie()->SetKlemmung(true);
         p.GetBelastung()->SetVy(20000);
       },
       layer_read, 0, row::Duebelbiegung, "Klemmung: Die gespeicherte Auswahl ist nicht wählbar"},
      // αM between two steps of the scale, which shows and stores the nearer one.
      {"bending with αM 1.95", alpham, alpham_read, 1.95, row::Duebelbiegung,
       "αM: Die gespeicherte Auswahl ist nicht wählbar"},
      // A spacing that does not fit the stored edge distances: the anchors stood 5 mm from the
      // plate's edge while its checks read 75 mm.
      {"spacing sy1 240 between edges of 75 mm on a plate of 250 mm",
       [](TParameters& p, double v) { p.GetGeometrie()->Setb1(static_cast<int32_t>(v)); },
       [](const TParameters& p) { return static_cast<double>(p.GetGeometrie()->Getb1()); }, 240,
       row::PlatteBreite, "passen nicht zu diesem Maß und zur Dübelanordnung"},
      // A second spacing the layout does not have, which no row shows: the anchors stood
      // 140 mm apart, and the report printed sy1 = 100 mm.
      {"a stored sy2 of 40 mm in a layout of one spacing",
       [](TParameters& p, double v) {
         anchormodel::TGeometrie& g = *p.GetGeometrie();
         g.Setb4(static_cast<int32_t>(v));
         g.Setb2(55);
         g.Setb3(55);
       },
       [](const TParameters& p) { return static_cast<double>(p.GetGeometrie()->Getb4()); }, 40,
       row::PlatteBreite, "passen nicht zu diesem Maß und zur Dübelanordnung"},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = SampleWith(c);
    const std::vector<char> stored = Bytes(file);
    TFormCustomerAnchorMain& w = OpenShown();
    w.SetOpenDialogProc([&](const std::string&) { return file; });
    Control<QAction>(w, "actOpenProject")->trigger();
    ASSERT_EQ(project().GetFileName(), file);
    EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_);
    ShowPage(Control<QWidget>(w, "tsTableInput"));

    const InputTreeNode* marked = Row(c.row);
    ASSERT_NE(marked, nullptr);
    EXPECT_FALSE(marked->Data->Valid);
    EXPECT_NE(marked->Data->Message.find(c.says), std::string::npos) << marked->Data->Message;
    EXPECT_FALSE(Control<QAction>(w, "actCalcProject")->isEnabled());
    const std::string reason = FirstPlausibilityMessage(*w.Session().GetPlausibilityList());
    EXPECT_EQ(reason, marked->Data->Message);
    ExpectNoVerdict(reason);

    // A clicked anchor is not calculated: the status bar says why.
    DuebelTreeNode* anchor = Anchor(false);
    ASSERT_NE(anchor, nullptr);
    ClickAnchor(anchor);
    ASSERT_EQ(project().GetCurDuebel(), anchor->Data.Duebel);
    ExpectNoVerdict(reason);
    EXPECT_EQ(ShownVerdictText(w), reason);
    EXPECT_EQ(ShownVerdictIcon(w), anchormodel::dsNotOk);

    // Calculate: the action is off, and its road, reached all the same, calculates nothing.
    Control<QAction>(w, "actCalcProject")->trigger();
    w.actCalcProjectExecute();
    EXPECT_FALSE(TabShown(Control<QWidget>(w, "tsResultOverview")));
    EXPECT_EQ(project().GetErgebnisList()->GetCount(), 0);
    EXPECT_EQ(
        FindControl<app_ui::ResultOverviewView>(w, "vstResultOverview") == nullptr
            ? 0
            : FindControl<app_ui::ResultOverviewView>(w, "vstResultOverview")->model()->rowCount(),
        0);
    EXPECT_EQ(ShownVerdictText(w), reason);
    EXPECT_EQ(ShownVerdictIcon(w), anchormodel::dsNotOk);
    ExpectNoVerdict(reason);

    // Shown as stored; the file is as it was.
    EXPECT_TRUE(Same(c.read(project()), c.value)) << c.read(project());
    EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_);
    window_.reset();
    EXPECT_EQ(Bytes(file), stored);
  }
}

TEST_F(MainStoredValuesTest, TheSampleAsStoredIsMarkedNowhere) {
  TFormCustomerAnchorMain& w = StartWithSample();
  EXPECT_TRUE(Control<QAction>(w, "actCalcProject")->isEnabled());
  for (InputTree* tree : {&w.Session().GetTrees()->Geometrie, &w.Session().GetTrees()->Belastung}) {
    for (const InputTreeNode* n : tree->Rows()) {
      if (!n->Data) continue;
      EXPECT_TRUE(n->Data->Valid) << n->Data->RowId << " " << n->Data->Message;
    }
  }
}

}  // namespace
}  // namespace app
