// The report the user's way: a project opened from its file, an anchor ticked and selected so
// that it is calculated alone, the print-preview action, the preview's PDF export.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/interaction.h"
#include "anchormodel/product_record.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/drawing_panel_widget.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "platform/format.h"
#include "platform/format_settings.h"
#include "platform/version.h"
#include "report/ui/print_preview_form.h"
#include "report/ui/tests/pdf_tools.h"

namespace app::test_support {
namespace {

class MainReportTest : public AnchorMainFormTest {
 protected:
  // The project of the report: texts, design loads N 12.5 kN tension and Vy 5 kN toward the
  // left edge, a 250 × 250 plate with four anchors, the left edge at 100 mm.
  std::string WriteReportProject() {
    TFormCustomerAnchorMain& window = OpenShown();
    Control<QAction>(window, "actNewProject")->trigger();
    anchormodel::TParameters& project = *window.Parameter();
    anchormodel::TProjektParameter& texts = *project.GetProjektParameter();
    texts.SetBauvorhabenBezeichnung("Halle Nord");
    texts.SetAuftraggeberBearbeiter("Erika Planer");
    texts.SetPrintProjektdaten(true);
    anchormodel::TGeometrie& g = *project.GetGeometrie();
    g.SetDicke(300);
    g.Setb(250);
    g.Setd(250);
    g.SetTyp(6);
    g.SetisRandLinks(true);
    g.Setc1(100);
    anchormodel::TBelastung& loads = *project.GetBelastung();
    loads.SetBemessungswerte(true);
    loads.SetN(12500);
    loads.SetVy(-5000);
    project.SetChanged(true);
    const std::string file = folder_.str() + "/report.prx";
    EXPECT_TRUE(project.SaveProject(file));
    window_.reset();
    return file;
  }

  // Opens the file through the open action, ticks and selects the first applicable anchor of
  // the method the type id selects (TR 029 or the European one).
  TFormCustomerAnchorMain& OpenAndChooseAnchor(const std::string& File, bool TR029 = false) {
    TFormCustomerAnchorMain& window = OpenShown();
    window.SetOpenDialogProc([File](const std::string&) { return File; });
    Control<QAction>(window, "actOpenProject")->trigger();
    EXPECT_EQ(window.Parameter()->GetDuebelList()->GetCount(), 4);
    TCustomerTreeHandler& handler = *window.Session().GetTreeHandler();
    bool chosen = false;
    for (DuebelTreeNode* node : window.Session().GetTrees()->Duebel.Rows()) {
      if (!node->Data.IsOk || !window.Session().GetTrees()->Duebel.IsVisible(node)) continue;
      if ((node->Data.Duebel->GetTypID() == 1015) != TR029) continue;
      handler.SelectDuebel(&window.Session().GetTrees()->Duebel, node->Data.Duebel);
      window.Session().GetTrees()->Duebel.SetCheckState(node, csCheckedNormal);
      handler.vstDuebelChecked(&window.Session().GetTrees()->Duebel, node);
      chosen = true;
      break;
    }
    EXPECT_TRUE(chosen) << (TR029 ? "no TR 029 anchor" : "no European anchor");
    return window;
  }

  // The print-preview action, then the preview's PDF export; the file's text without blanks.
  std::string ExportReport(TFormCustomerAnchorMain& Window) {
    const std::string pdf = folder_.str() + "/Bericht.pdf";
    EXPECT_TRUE(InPrintPreview(Window, [&](report::TFormPrintPreview& preview) {
      EXPECT_FALSE(Control<QFrame>(Window, "PanelGrafikMain")->isVisible());
      preview.SetSaveDialogProc([&](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QString::fromStdString(pdf));
      });
      preview.actExportPDF->trigger();
      preview.actClosePreview->trigger();
    }));
    EXPECT_TRUE(Control<QFrame>(Window, "PanelGrafikMain")->isVisible());
    EXPECT_TRUE(messages_.empty()) << messages_.front();
    images_ = report::PdfImages(pdf);
    lines_ = report::Compact(report::PdfLayoutText(pdf));
    return report::Compact(report::PdfText(pdf));
  }

  static std::string Text(const char* Format, std::initializer_list<platform::FormatArg> Values) {
    return report::Compact(platform::Format(Format, Values, platform::TFormatSettings::German()));
  }
  static std::string Percent(double Value) { return Text("= %.2f %%", {Value}); }
  static std::string Hundredths(double Utilisation) {
    return Text("%.2f", {std::ceil(Utilisation) / 100});
  }

  // The interaction line of the form the calculation library stored: the terms rounded up, the
  // total what the printed terms give (their sum, or their powers' sum rounded up); the linear
  // form against 1,2. The calculated anchor lies clear of the limits: two decimals tell its
  // verdict.
  static std::string InteractionLine(const anchormodel::TErgebnis& R) {
    const double betan = R.GetBetan();
    const double betav = R.GetBetav();
    const double stored = R.GetInteraktion();
    const std::string sign = stored > 100 ? ">" : "≤";
    const double n = std::ceil(betan) / 100;
    const double v = std::ceil(betav) / 100;
    if (stored == anchormodel::InteractionLinearForm(betan, betav)) {
      const double total = std::ceil(betan) + std::ceil(betav);
      EXPECT_EQ(total > 120, stored > 100) << "two decimals do not tell the verdict";
      return "βn+βv=" + Hundredths(betan) + "+" + Hundredths(betav) + "=" +
             Text("%.2f", {total / 100}) + sign + "1,2";
    }
    const double alpha = stored == anchormodel::InteractionSteelForm(betan, betav) ? 2.0 : 1.5;
    EXPECT_EQ(stored, alpha == 2.0 ? anchormodel::InteractionSteelForm(betan, betav)
                                   : anchormodel::InteractionExponentForm(betan, betav))
        << "the stored interaction is none of the three forms";
    const double total = std::ceil(100 * (std::pow(n, alpha) + std::pow(v, alpha)) - 1e-9);
    EXPECT_EQ(total > 100, stored > 100) << "two decimals do not tell the verdict";
    const std::string exponent = Text("%.1f", {alpha});
    return "(βn)α+(βv)α=" + Hundredths(betan) + exponent + "+" + Hundredths(betav) + exponent +
           "=" + Text("%.2f", {total / 100}) + sign + "1";
  }

  // The report of the calculated anchor, checked against the results the library stored.
  void ExpectReportOfTheCalculatedAnchor(TFormCustomerAnchorMain& Window, bool TR029) {
    ASSERT_TRUE(Control<QAction>(Window, "actPrintPreview")->isEnabled());
    anchormodel::TParameters& project = *Window.Parameter();
    const anchormodel::TErgebnis& r = *project.GetErgebnis();
    EXPECT_GT(r.GetMaxAuslastung(), 0);
    ASSERT_GT(r.GetBetan(), 0);
    ASSERT_GT(r.GetBetav(), 0);
    const std::string text = ExportReport(Window);

    std::vector<std::string> expected = {
        "HalleNord",
        "ErikaPlaner",
        report::Compact(anchormodel::GetDuebelBezeichnung(project.GetCurDuebel())),
        "Durchmesser",
        "Bemessungswerte",
        "12,500",
        "5,000",
        TR029 ? "BerechnungnachEOTATR029" : "BerechnungnachEOTAETAG001,AnhangC",
        "βN=" + Hundredths(r.GetBetan()) + (r.GetBetan() <= 100 ? "≤" : ">") + "1",
        "βV=" + Hundredths(r.GetBetav()) + (r.GetBetav() <= 100 ? "≤" : ">") + "1",
        InteractionLine(r),
        r.GetMaxAuslastung() <= 100 ? "DerDübelistfürdasgewählteSystemgeeignet."
                                    : "DerDübelistfürdasgewählteSystemnichtgeeignet.",
        "HinweisefürdieBerechnungen",
        "Seite1|",
        "Version:" + std::string(platform::kVersionText),
        "BrimlowSeltra1.2"};
    // The anchor forces of the tension load: a rigid plate shares N among the four anchors.
    const anchormodel::TDuebelList& anchors = *project.GetDuebelList();
    double tension = 0;
    for (int32_t i = 0; i < anchors.GetCount(); ++i) {
      const anchormodel::TCustomPrivateDuebel& anchor = *anchors.GeTCustomPrivateDuebel(i);
      tension += anchor.MaxKraft();
      const std::string row = "Dübel" + std::to_string(i + 1) +
                              Text("%.3f kN", {std::fabs(anchor.MaxKraft()) / 1000}) +
                              Text("%.3f kN", {std::fabs(anchor.MaxQuerKraft()) / 1000});
      EXPECT_NE(lines_.find(row), std::string::npos) << row << "\n" << lines_;
    }
    EXPECT_NEAR(tension, 12500, 1);
    for (const std::string& one : expected) {
      EXPECT_NE(text.find(one), std::string::npos) << one << "\n" << text;
    }

    // Every check headline with its utilisation as the result view holds it, in print order.
    const double pryout =
        std::max(r.GetMaxAuslastung_BetonausbruchQ(), r.GetMaxAuslastung_BetonausbruchQDuebel());
    const std::vector<std::pair<std::string, std::string>> checks = {
        {"AuslastunginfolgeStahlversagen", Percent(r.GetMaxAuslastung_Stahlversagen())},
        {TR029 ? "AuslastunginfolgeHerausziehenundBetonausbruch" : "AuslastunginfolgeHerausziehen",
         Percent(r.GetMaxAuslastung_Herausziehen())},
        {"AuslastunginfolgeBetonausbruch", Percent(r.GetMaxAuslastung_Betonausbruch())},
        {"AuslastunginfolgeSpalten", r.GetMaxAuslastung_Spalten() == 0
                                         ? "NachweisSpaltennichterforderlich"
                                         : Percent(r.GetMaxAuslastung_Spalten())},
        {"AuslastunginfolgeStahlversagenbeiQuerlast", Percent(r.GetMaxAuslastung_StahlversagenQ())},
        {"AuslastunginfolgePryout", Percent(pryout)},
        {"AuslastunginfolgeBetonkantenbruchRandlinks",
         Percent(r.GetMaxAuslastung_BetonkantenbruchQ())},
        {"AuslastunginfolgeInteraktion", InteractionLine(r)},
        {"Anmerkungen", "HinweisefürdieBerechnungen"}};
    size_t at = 0;
    for (size_t i = 0; i + 1 < checks.size(); ++i) {
      const auto& [headline, value] = checks[i];
      const size_t found = text.find(headline, at);
      ASSERT_NE(found, std::string::npos) << headline << "\n" << text;
      const size_t next = text.find(checks[i + 1].first, found + headline.size());
      const size_t shown = text.find(value, found);
      EXPECT_LT(shown, next) << headline << " without " << value << "\n" << text;
      at = found + headline.size();
    }
    EXPECT_NE(r.GetVsdg_Betonkantenbruch1(), 0);
    EXPECT_TRUE(report::HasImage(images_, 1983, 1617)) << images_;
  }

  std::string images_;
  std::string lines_;  // the text line by line, for table rows
};

TEST_F(MainReportTest, PrintPreviewExportsTheReportOfTheCalculatedAnchor) {
  const platform::TFormatSettings saved = platform::ProcessFormatSettings();
  platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  const std::string file = WriteReportProject();
  ExpectReportOfTheCalculatedAnchor(OpenAndChooseAnchor(file), false);
  platform::ProcessFormatSettings() = saved;
}

// The preview covers the window: maximised over a maximised one (the window's size plus the
// preview's title bar reached below the screen), else at the window's size.
TEST_F(MainReportTest, ThePreviewIsAsLargeAsTheWindow) {
  TFormCustomerAnchorMain& w = OpenAndChooseAnchor(WriteReportProject());
  for (const bool maximised : {true, false}) {
    SCOPED_TRACE(maximised);
    if (maximised) {
      w.showMaximized();
    } else {
      w.showNormal();
      w.resize(900, 640);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(InPrintPreview(w, [&](report::TFormPrintPreview& preview) {
      EXPECT_EQ(preview.isMaximized(), maximised);
      if (!maximised) {
        EXPECT_EQ(preview.size(), w.size());
      }
      preview.actClosePreview->trigger();
    }));
  }
}

TEST_F(MainReportTest, PrintPreviewExportsTheReportOfATR029Anchor) {
  const platform::TFormatSettings saved = platform::ProcessFormatSettings();
  platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  const std::string file = WriteReportProject();
  ExpectReportOfTheCalculatedAnchor(OpenAndChooseAnchor(file, true), true);
  platform::ProcessFormatSettings() = saved;
}

TEST_F(MainReportTest, SystemImageIsThreeTimesTheFrameOnWhite) {
  TFormCustomerAnchorMain& window = Open();
  bool drawn = false;
  window.SetSystemPictureSource([&](QImage& picture) {
    drawn = true;
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
    QPainter painter(&picture);
    painter.fillRect(QRect(900, 700, 100, 100), Qt::black);
  });
  QImage image;
  window.GetSystemImage(661, 539, image);
  EXPECT_TRUE(drawn);
  EXPECT_EQ(image.size(), QSize(1983, 1617));
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(950, 750), QColor(Qt::black));
}

// Without a stand-in the report gets the plate drawing itself, rendered off screen on white
// while the live view keeps its own background.
TEST_F(MainReportTest, TheReportDrawingIsThePlateDrawingOnWhite) {
  TFormCustomerAnchorMain& window = OpenShown();
  Control<QAction>(window, "actNewProject")->trigger();
  auto* drawing = window.DrawingWidget();
  ASSERT_NE(drawing, nullptr);
  cad::TCAD_View& view = *drawing->GetCADMainForm()->GetDocument()->GetCurrentView();
  const cad::TColor background = view.GetClientAreaColor();
  // The user's zoom of the live view: the picture is of the whole drawing, the view stays.
  view.Zoom(1.3);
  const double scale = view.GetCamera().GetSceneScale();
  const auto position = view.GetCamera().GetPosition();
  QImage image;
  window.GetSystemImage(200, 150, image);
  ASSERT_EQ(image.size(), QSize(600, 450));
  for (const QPoint corner : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 449), QPoint(599, 449)}) {
    EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
  }
  int drawn = 0;
  for (int y = 0; y < image.height(); y += 5) {
    for (int x = 0; x < image.width(); x += 5) drawn += image.pixelColor(x, y) != Qt::white;
  }
  EXPECT_GT(drawn, 600 * 450 / 25 / 10) << "the drawing covers less than a tenth of the picture";
  EXPECT_EQ(view.GetClientAreaColor(), background);
  EXPECT_EQ(view.GetCamera().GetSceneScale(), scale);
  EXPECT_EQ(view.GetCamera().GetPosition(), position);
}

TEST_F(MainReportTest, UntickedAnchorOffersNoReport) {
  const std::string file = WriteReportProject();
  TFormCustomerAnchorMain& window = OpenAndChooseAnchor(file);
  ASSERT_TRUE(Control<QAction>(window, "actPrintPreview")->isEnabled());
  DuebelTreeNode* node = window.Session().GetTreeHandler()->GetNodeForDuebel(
      &window.Session().GetTrees()->Duebel, window.Parameter()->GetCurDuebel());
  ASSERT_NE(node, nullptr);
  window.Session().GetTrees()->Duebel.SetCheckState(node, csUncheckedNormal);
  window.Session().GetTreeHandler()->vstDuebelChecked(&window.Session().GetTrees()->Duebel, node);
  EXPECT_FALSE(Control<QAction>(window, "actPrintPreview")->isEnabled());
}

}  // namespace
}  // namespace app::test_support
