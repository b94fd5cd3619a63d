// The report of the sample project the user's way, on whatever window system the tests run
// (the offscreen platform, and the X server with GLX or EGL): Calculate, an admissible anchor
// chosen in the overview, the graphic page with the live drawing, the print preview and its PDF
// export. The report's drawing is made beside the live view's OpenGL; a drawing that cannot be
// made leaves a line in its frame and the report works on.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QToolBar>
#include <memory>
#include <stdexcept>
#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/product_record.h"
#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"
#include "app/ui/trees/result_tree_overview_model.h"
#include "app/ui/trees/result_tree_overview_view.h"
#include "cad/render/picture_target.h"
#include "cad/ui/cad_view_widget.h"
#include "cad/ui/qt_picture_target.h"
#include "platform/format.h"
#include "platform/format_settings.h"
#include "report/ui/print_preview_form.h"
#include "report/ui/tests/pdf_tools.h"

namespace app {
namespace {

constexpr int32_t kTextAdmissible = 50032;

class SampleReportTest : public test_support::SampleWindowTest {
 protected:
  SampleReportTest() {
    saved_settings_ = platform::ProcessFormatSettings();
    platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  }
  ~SampleReportTest() override {
    // The window's own pictures again, whatever a test set.
    cad::ui::UseQtPictureTargets();
    platform::ProcessFormatSettings() = saved_settings_;
  }

  // The sample, calculated; the first admissible anchor of the overview opened by a double
  // click; then the graphic page, where the live view draws.
  TFormCustomerAnchorMain& CalculatedSampleOnGraphicPage() {
    TFormCustomerAnchorMain& w = StartWithSample();
    Control<QAction>(w, "actCalcProject")->trigger();
    EXPECT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
              Control<QWidget>(w, "tsResultOverview"));
    QAbstractItemModel& overview =
        *Control<app_ui::ResultOverviewView>(w, "vstResultOverview")->overviewModel();
    int admissible = -1;
    for (int r = 0; r < overview.rowCount() && admissible < 0; ++r) {
      if (overview.index(r, 6).data().toString() ==
          QString::fromStdString(test_support::Text(kTextAdmissible)))
        admissible = r;
    }
    EXPECT_GE(admissible, 0);
    DoubleClickOverviewRow(admissible);
    EXPECT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
              Control<QWidget>(w, "tsShortResult"));
    ViewerPaints paints;
    ShowPage(Control<QWidget>(w, "tsGraphicInput"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.Count > 0; }, 10000)) << "no live view";
    return w;
  }

  // Counts the paints of the live view's viewer, whichever kind the window system gives it
  // (each is a child of the view's panel).
  class ViewerPaints : public QObject {
   public:
    ViewerPaints() { qApp->installEventFilter(this); }
    ~ViewerPaints() override { qApp->removeEventFilter(this); }
    ViewerPaints(const ViewerPaints&) = delete;
    ViewerPaints& operator=(const ViewerPaints&) = delete;
    int Count = 0;

   protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
      if (Event->type() == QEvent::Paint &&
          dynamic_cast<cad::ui::CadViewWidget*>(Watched->parent()) != nullptr) {
        ++Count;
      }
      return false;
    }
  };

  // The print-preview action; in the preview its checks, then the PDF export. The PDF's text
  // without blanks.
  std::string PreviewAndExport(TFormCustomerAnchorMain& Window, bool PictureMade) {
    pdf_ = folder_.str() + "/Bericht.pdf";
    EXPECT_TRUE(InPrintPreview(Window, [&](report::TFormPrintPreview& preview) {
      const report::TReportComponent* frame = preview.Data().Report().FindObject("imgSystemBild");
      EXPECT_EQ(dynamic_cast<const report::TPicturePlaceholder*>(frame->Picture.get()) == nullptr,
                PictureMade);
      // Every tool-bar button works.
      EXPECT_TRUE(preview.tBarMainPP->isEnabled());
      for (QAction* action : preview.tBarMainPP->actions()) EXPECT_TRUE(action->isEnabled());
      EXPECT_GT(preview.PageCount(), 1);
      preview.actNextPage->trigger();
      EXPECT_EQ(preview.CurrentPage(), 2);
      preview.SetSaveDialogProc([&](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QString::fromStdString(pdf_));
      });
      preview.actExportPDF->trigger();
      preview.actClosePreview->trigger();
    }));
    EXPECT_TRUE(messages_.empty()) << messages_.front();
    return report::Compact(report::PdfText(pdf_));
  }

  // The PDF's drawing of the connection (three times its 661 × 539 frame), or a null image.
  QImage ExportedDrawing() {
    const QString folder = QString::fromStdString(folder_.str() + "/images");
    QDir().mkpath(folder);
    report::RunTool("pdfimages -png '" + pdf_ + "' '" + folder.toStdString() + "/image'");
    for (const QString& name : QDir(folder).entryList({"*.png"})) {
      const QImage image(folder + "/" + name);
      if (image.size() == QSize(1983, 1617)) return image;
    }
    return {};
  }

  // The anchor's name and its largest utilisation as the report prints them.
  std::string AnchorName() const {
    return report::Compact(anchormodel::GetDuebelBezeichnung(window_->Parameter()->GetCurDuebel()));
  }
  std::string Utilisation() const {
    return report::Compact(platform::Format(
        "= %.2f %%", {window_->Parameter()->GetErgebnis()->GetMaxAuslastung_Stahlversagen()},
        platform::TFormatSettings::German()));
  }

  std::string pdf_;
  platform::TFormatSettings saved_settings_;
};

TEST_F(SampleReportTest, ThePdfOfTheCalculatedSampleShowsItsDrawing) {
  TFormCustomerAnchorMain& w = CalculatedSampleOnGraphicPage();
  const std::string text = PreviewAndExport(w, true);
  for (const std::string& shown : {AnchorName(), std::string("AuslastunginfolgeStahlversagen"),
                                   Utilisation(), std::string("Systemdarstellung")}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  }
  EXPECT_EQ(text.find("DieZeichnungkannhiernichtgezeigtwerden"), std::string::npos);
  const QImage drawing = ExportedDrawing();
  ASSERT_FALSE(drawing.isNull()) << report::PdfImages(pdf_);
  int drawn = 0;
  for (int y = 0; y < drawing.height(); y += 4) {
    for (int x = 0; x < drawing.width(); x += 4) drawn += drawing.pixelColor(x, y) != Qt::white;
  }
  const int samples = (drawing.width() / 4) * (drawing.height() / 4);
  EXPECT_GT(drawn, samples / 20) << "the drawing covers less than a twentieth of its frame";
  EXPECT_EQ(drawing.pixelColor(0, 0), QColor(Qt::white));
  // The live view goes on drawing after the report.
  EXPECT_TRUE(Control<QFrame>(w, "PanelGrafikMain")->isVisible());
}

// A value the checks refuse, still in its cell's editor when the print preview is asked for,
// counts as entered: no report is offered for it (the report printed the typed value beside
// the results of the value before, with their verdict).
TEST_F(SampleReportTest, AValueTheChecksRefuseStillInItsEditorOpensNoReport) {
  constexpr int32_t kItemDicke = 10045;  // the member thickness; 50 mm is below every anchor's
  constexpr int32_t kItemNd = 10034;     // the tension; emptied, the project has no load
  struct Case {
    bool geometry;
    int32_t row;
    const char* typed;
  };
  for (const Case& c : {Case{true, kItemDicke, "50"}, Case{false, kItemNd, ""}}) {
    SCOPED_TRACE(c.row);
    TFormCustomerAnchorMain& w = CalculatedSampleOnGraphicPage();
    ASSERT_TRUE(Control<QAction>(w, "actPrintPreview")->isEnabled());
    ShowPage(Control<QWidget>(w, "tsTableInput"));
    ASSERT_NO_FATAL_FAILURE(StartTyping(c.geometry, c.row, c.typed));
    if (*c.typed == '\0') {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    EXPECT_FALSE(InPrintPreview(
        w, [](report::TFormPrintPreview& preview) { preview.actClosePreview->trigger(); }));
    EXPECT_FALSE(Control<QAction>(w, "actPrintPreview")->isEnabled());
    if (c.geometry) {
      EXPECT_EQ(project().GetGeometrie()->GetDicke(), 50);
    }
    window_.reset();
  }
}

TEST_F(SampleReportTest, ADrawingThatCannotBeMadeLeavesItsLineAndTheReportWorks) {
  TFormCustomerAnchorMain& w = CalculatedSampleOnGraphicPage();
  cad::SetPictureTargetFactory([](int32_t, int32_t) -> std::unique_ptr<cad::TPictureTarget> {
    throw std::runtime_error("no off-screen OpenGL context: the context cannot be made current");
  });
  const std::string text = PreviewAndExport(w, false);
  for (const std::string& shown : {AnchorName(), Utilisation(), std::string("Systemdarstellung"),
                                   report::Compact(test_support::Text(13000001))}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  }
  EXPECT_EQ(text.find("OpenGL"), std::string::npos);
  EXPECT_TRUE(ExportedDrawing().isNull());
}

}  // namespace
}  // namespace app
