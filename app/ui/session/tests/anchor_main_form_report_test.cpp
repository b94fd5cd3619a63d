// The report the user's way: a project opened from its file, an anchor ticked and selected so
// that it is calculated alone, the print-preview action, the preview's PDF export.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/product_record.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/drawing_panel_widget.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "platform/format_settings.h"
#include "report/ui/print_preview_form.h"
#include "report/ui/tests/pdf_tools.h"

namespace app::testing {
namespace {

class MainReportTest : public AnchorMainFormTest {
 protected:
  // The project of the report: texts, design loads N −12.5 kN and Vy 5 kN, a 250 × 250 plate
  // with four anchors, the left edge at 100 mm.
  std::string WriteReportProject() {
    TFormCustomerAnchorMain& window = OpenShown();
    window.actNewProject->trigger();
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
    loads.SetN(-12500);
    loads.SetVy(5000);
    project.SetChanged(true);
    const std::string file = folder_.str() + "/report.prx";
    EXPECT_TRUE(project.SaveProject(file));
    window_.reset();
    return file;
  }

  // Opens the file through the open action, ticks and selects the first applicable anchor.
  TFormCustomerAnchorMain& OpenAndChooseAnchor(const std::string& File) {
    TFormCustomerAnchorMain& window = OpenShown();
    window.SetOpenDialogProc([File](const std::string&) { return File; });
    window.actOpenProject->trigger();
    EXPECT_EQ(window.Parameter()->GetDuebelList()->GetCount(), 4);
    TCustomerTreeHandler& handler = *window.Session().GetTreeHandler();
    for (DuebelTreeNode* node : window.DuebelRows().Rows()) {
      if (!node->Data.IsOk || !window.DuebelRows().IsVisible(node)) continue;
      handler.SelectDuebel(&window.DuebelRows(), node->Data.Duebel);
      window.DuebelRows().SetCheckState(node, csCheckedNormal);
      handler.vstDuebelChecked(&window.DuebelRows(), node);
      break;
    }
    return window;
  }
};

TEST_F(MainReportTest, PrintPreviewExportsTheReportOfTheCalculatedAnchor) {
  const platform::TFormatSettings saved = platform::ProcessFormatSettings();
  platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  const std::string file = WriteReportProject();
  TFormCustomerAnchorMain& window = OpenAndChooseAnchor(file);
  ASSERT_TRUE(window.actPrintPreview->isEnabled());
  EXPECT_GT(window.Parameter()->GetErgebnis()->GetMaxAuslastung(), 0);
  const std::string anchor_name =
      anchormodel::GetDuebelBezeichnung(window.Parameter()->GetCurDuebel());

  const std::string pdf = folder_.str() + "/Bericht.pdf";
  bool shown = false;
  // The action lets pending events run before it opens the preview: wait for the preview.
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* preview = dynamic_cast<report::TFormPrintPreview*>(QApplication::activeModalWidget());
    if (preview == nullptr || !preview->isVisible()) return;
    poll.stop();
    shown = true;
    EXPECT_FALSE(window.PanelGrafikMain->isVisible());
    preview->SetSaveDialogProc([&](const QString&, const QString&, const QString&) {
      return std::optional<QString>(QString::fromStdString(pdf));
    });
    preview->actExportPDF->trigger();
    preview->actClosePreview->trigger();
  });
  poll.start();
  window.actPrintPreview->trigger();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(window.PanelGrafikMain->isVisible());
  EXPECT_TRUE(messages_.empty()) << messages_.front();

  const std::string text = report::Compact(report::PdfText(pdf));
  for (const std::string& expected : {std::string("HalleNord"),
                                      std::string("ErikaPlaner"),
                                      report::Compact(anchor_name),
                                      std::string("Durchmesser"),
                                      std::string("Bemessungswerte"),
                                      std::string("12,500"),
                                      std::string("5,000"),
                                      std::string("Dübel1"),
                                      std::string("Dübel2"),
                                      std::string("Dübel3"),
                                      std::string("Dübel4"),
                                      std::string("AuslastunginfolgeStahlversagen"),
                                      std::string("AuslastunginfolgeHerausziehen"),
                                      std::string("AuslastunginfolgeBetonausbruch"),
                                      std::string("AuslastunginfolgePryout"),
                                      std::string("AuslastunginfolgeStahlversagenbeiQuerlast"),
                                      std::string("AusnutzungsgradQuerbeanspruchung"),
                                      std::string("DerDübelistfürdasgewählteSystemgeeignet."),
                                      std::string("AusnutzungsgradZugbeanspruchung"),
                                      std::string("HinweisefürdieBerechnungen"),
                                      std::string("BerechnungnachEOTAETAG001,AnhangC"),
                                      std::string("Seite1|"),
                                      std::string("Version:"),
                                      std::string("BrimlowSeltra1.2")}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  EXPECT_TRUE(report::HasImage(report::PdfImages(pdf), 1983, 1617)) << report::PdfImages(pdf);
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
  window.actNewProject->trigger();
  auto* drawing = dynamic_cast<TGrafikanzeige*>(window.Session().GetGrafikanzeige());
  ASSERT_NE(drawing, nullptr);
  cad::TCAD_View& view = *drawing->GetCADMainForm()->GetDocument()->GetCurrentView();
  const cad::TColor background = view.GetClientAreaColor();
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
}

TEST_F(MainReportTest, UntickedAnchorOffersNoReport) {
  const std::string file = WriteReportProject();
  TFormCustomerAnchorMain& window = OpenAndChooseAnchor(file);
  ASSERT_TRUE(window.actPrintPreview->isEnabled());
  DuebelTreeNode* node = window.Session().GetTreeHandler()->GetNodeForDuebel(
      &window.DuebelRows(), window.Parameter()->GetCurDuebel());
  ASSERT_NE(node, nullptr);
  window.DuebelRows().SetCheckState(node, csUncheckedNormal);
  window.Session().GetTreeHandler()->vstDuebelChecked(&window.DuebelRows(), node);
  EXPECT_FALSE(window.actPrintPreview->isEnabled());
}

}  // namespace
}  // namespace app::testing
