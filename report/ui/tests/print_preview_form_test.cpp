/*
 * Drives the print preview window through its actions and input fields and checks the shown page,
 * the zoom, printing, the PDF export and the error messages. The fixture opens the window on a
 * project with one record, with the German language library loaded, so the expected texts are
 * German. Dialogs for options, printing and saving are replaced by callbacks, which a test must
 * set before it triggers the action that asks for them. Errors arrive in one shared message list,
 * and written PDFs are read back through the helpers of pdf_tools.h.
 */
#include "report/ui/print_preview_form.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/exception.h"
#include "platform/message_hook.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "report/ui/report_texts.h"
#include "report/ui/tests/pdf_tools.h"

namespace report {
namespace {

// Static because the hook set in SetUp is a lambda without captures and has to reach the list from
// there. It lives as long as the process, so what one test records is still there when the next
// one starts.
std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}

// Each test gets its own folder, project and window. The message hook and the language manager
// belong to the whole process, so TearDown has to undo both or the next test would inherit them.
class PrintPreviewFormTest : public anchormodel_test::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // Copied before the manager is created, because the manager is pointed at this folder and the
    // tests compare German texts.
    std::filesystem::copy_file(GERMAN_LANGUAGE_LIBRARY, folder_.path() / "Brimlow.de_DE.so");
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {folder_.str(), folder_.str(), folder_.str()});
    // Several tests check the exact number of messages, so entries left by an earlier test would
    // break them.
    Messages().clear();
    previous_hook_ =
        platform::SetMessageHook([](const std::string& text) { Messages().push_back(text); });
    params_ = std::make_unique<anchormodel::TParameters>();
    record_ = products_.NewItem(1, 0, 1002, "Anker");
    params_->SetCurDuebel(record_);
    // The window gets a bare pointer to the project. It is therefore built after the project has
    // its current record, and it must be gone before params_ is released.
    preview_ = std::make_unique<TFormPrintPreview>(nullptr, params_.get());
    preview_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    // The window goes first: it still points at the project, and the language manager is freed
    // after both.
    preview_.reset();
    params_.reset();
    platform::SetMessageHook(previous_hook_);
    program_base::FreeLanguageManager();
    ApplicationTest::TearDown();
  }

  // Declared before the two environment settings because their values are built from its path;
  // members are initialised in the order of declaration.
  platform_test::TempFolder folder_;
  // Both variables are set while the fixture is constructed, hence before SetUp starts, so the
  // registry and configuration paths already point into the temporary folder.
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  platform::MessageHook previous_hook_ = nullptr;
  std::unique_ptr<anchormodel::TParameters> params_;
  objectlist::TUniversalList products_;
  objectlist::TUniversalObject* record_ = nullptr;
  std::unique_ptr<TFormPrintPreview> preview_;
};

TEST_F(PrintPreviewFormTest, OpensOnTheFirstPageAtHundredPercent) {
  EXPECT_EQ(preview_->windowTitle(), "Druckvorschau");
  EXPECT_EQ(preview_->actExportPDF->toolTip(), "Export als PDF");
  EXPECT_EQ(preview_->CurrentPage(), 1);
  EXPECT_EQ(preview_->cbZoomPercentage->count(), 6);
  EXPECT_EQ(preview_->cbZoomPercentage->currentText(), "100 %");
  EXPECT_EQ(preview_->edCurrentPage->value(), 1);
  EXPECT_DOUBLE_EQ(preview_->ZoomFactor(), 1.0);
  EXPECT_TRUE(preview_->tBarMainPP->isEnabled());
  EXPECT_GE(preview_->PageCount(), 3);

  // One step in takes the factor from 1.0 to 1.25, and the step out must return to exactly 1.0.
  // The combo box keeps its text of 100 % meanwhile, so ZoomFactor is the value to trust after a
  // step.
  preview_->actZoomIn->trigger();
  EXPECT_DOUBLE_EQ(preview_->ZoomFactor(), 1.25);
  EXPECT_EQ(preview_->cbZoomPercentage->currentText(), "100 %");
  preview_->actZoomOut->trigger();
  EXPECT_DOUBLE_EQ(preview_->ZoomFactor(), 1.0);
}

// The page's top edge in the view's pixels, or nullopt without pages.
std::optional<int> FirstPageTopInView(QPrintPreviewWidget& preview) {
  auto* view = preview.findChild<QGraphicsView*>();
  if (view == nullptr) return std::nullopt;
  // Ascending order lists the lowest item first. The first one without a parent is taken as the
  // first page; items with a parent are parts of another item and are passed over.
  for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
    // In pixels from the top of the viewport: 0 is its upper edge, and a negative value means the
    // page's top has been scrolled out above it.
    if (item->parentItem() == nullptr) return view->mapFromScene(item->pos()).y();
  }
  return std::nullopt;
}

TEST_F(PrintPreviewFormTest, TheFirstPageShowsFromItsTopWhenOpenedAndWhenAskedFor) {
  preview_->resize(800, 600);  // smaller than a page at 100 %
  QApplication::processEvents();
  auto* preview = preview_->findChild<QPrintPreviewWidget*>();
  ASSERT_NE(preview, nullptr);
  std::optional<int> top = FirstPageTopInView(*preview);
  ASSERT_TRUE(top.has_value());
  // The top edge must be in sight, with at most 20 pixels of background above it.
  EXPECT_GE(*top, 0);
  EXPECT_LE(*top, 20);

  auto* view = preview->findChild<QGraphicsView*>();
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 300);
  // Proves that the scrolling really moved the page. Without it the checks after actFirstPage
  // would also pass if the view had stayed at the top all along.
  ASSERT_LT(*FirstPageTopInView(*preview), 0);
  preview_->actFirstPage->trigger();
  top = FirstPageTopInView(*preview);
  EXPECT_GE(*top, 0);
  EXPECT_LE(*top, 20);
}

TEST_F(PrintPreviewFormTest, EnterOnATypedPageShowsIt) {
  preview_->edCurrentPage->setFocus();
  // With the old number selected, the typed 2 replaces it; otherwise it would be added to the
  // digit already there.
  preview_->edCurrentPage->selectAll();
  QTest::keyClicks(preview_->edCurrentPage, "2");
  QTest::keyClick(preview_->edCurrentPage, Qt::Key_Return);
  EXPECT_EQ(preview_->CurrentPage(), 2);
  preview_->actLastPage->trigger();
  EXPECT_EQ(preview_->CurrentPage(), preview_->PageCount());
  EXPECT_EQ(preview_->edCurrentPage->value(), preview_->PageCount());
  preview_->actFirstPage->trigger();
  EXPECT_EQ(preview_->edCurrentPage->value(), 1);
}

TEST_F(PrintPreviewFormTest, OptionsOkRebuildsCancelChangesNothing) {
  const std::string before = preview_->Data().Report().FindObject("heaPage")->Text;
  // Changes the project and then answers false, as a cancelled dialog does. The header text must
  // stay the same, which shows that the answer, not a changed parameter, triggers the rebuild.
  preview_->SetOptionsDialogProc([](QWidget*, anchormodel::TParameters& project) {
    project.GetProjektParameter()->SetStartPage(5);
    return false;
  });
  preview_->actShowProperties->trigger();
  EXPECT_EQ(preview_->Data().Report().FindObject("heaPage")->Text, before);
  // Changes nothing itself: the start page 5 set by the cancelled call is still in the project,
  // and answering true now brings it into the report.
  preview_->SetOptionsDialogProc([](QWidget*, anchormodel::TParameters&) { return true; });
  preview_->actShowProperties->trigger();
  const std::string page = preview_->Data().Report().FindObject("heaPage")->Text;
  // The header holds expressions, so it is evaluated for page 1 before comparing. Start page 5
  // adds 4 to both numbers: a report of three pages would read "Seite 5 | 7".
  EXPECT_EQ(preview_->Renderer().ExpandExpressions(page, 1).toStdString(),
            "Seite 5 | " + std::to_string(preview_->PageCount() + 4));
}

TEST_F(PrintPreviewFormTest, APdfPrinterTakesARangeThenAllPages) {
  const std::string file = folder_.str() + "/printed.pdf";
  // The callback captures this by reference, so changing it later switches the same callback from
  // a page range to all pages.
  bool range = true;
  preview_->SetPrintDialogProc([&](QPrinter& printer, int32_t pages) {
    EXPECT_EQ(pages, preview_->PageCount());
    // PDF output lets the test print without a printer on the machine and count the pages in the
    // file afterwards.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    if (range) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(2, 3);
    } else {
      printer.setPrintRange(QPrinter::AllPages);
    }
    return true;
  });
  preview_->actPrint->trigger();
  // Pages 2 to 3 inclusive make two pages; the window opened with at least three, so the range is
  // within the report.
  EXPECT_EQ(ReadPdfInfo(file).Pages, 2);
  range = false;
  preview_->actPrint->trigger();
  // The second job writes to the same file name, so the full count also shows that the earlier
  // two-page file was replaced.
  EXPECT_EQ(ReadPdfInfo(file).Pages, preview_->PageCount());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PrintPreviewFormTest, ExportIntoAReadOnlyFolderShowsTheError) {
  const std::filesystem::path locked = folder_.path() / "locked";
  std::filesystem::create_directory(locked);
  chmod(locked.c_str(), 0555);
  // Root writes into read-only folders; a folder that is a file refuses it too.
  std::string file = (locked / "report.pdf").string();
  // A path below a plain file fails with ENOTDIR, which FileWriteFailureText words as a missing
  // folder. Other users get EACCES for a file that does not exist, worded as a missing right to
  // write in the folder. That is why two reasons are expected below.
  if (geteuid() == 0) {
    const std::filesystem::path plain = folder_.path() / "plain";
    { std::ofstream(plain) << "x"; }
    file = (plain / "report.pdf").string();
  }
  preview_->SetSaveDialogProc([&](const QString& title, const QString& suffix,
                                  const QString& filter) -> std::optional<QString> {
    EXPECT_EQ(title, "Export als PDF");
    EXPECT_EQ(suffix, "pdf");
    EXPECT_EQ(filter, "*.pdf");
    return QString::fromStdString(file);
  });
  preview_->actExportPDF->trigger();
  // Made writable again before the first ASSERT, which could leave the test early and keep the
  // temporary folder from being removed.
  chmod(locked.c_str(), 0755);
  ASSERT_EQ(Messages().size(), 1u);
  // The file and the reason, in the user's language.
  const std::string reason = geteuid() == 0 ? "Der Ordner existiert nicht."
                                            : "Sie dürfen in diesem Ordner nicht schreiben.";
  EXPECT_EQ(Messages()[0], "Die Datei \"" + file + "\" kann nicht geschrieben werden: " + reason);
  // A failed export must not leave a partly written file behind.
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(preview_->isVisible());
}

// A write-protected PDF is a report the user froze: the export leaves it as it was, even for
// root and although the folder would let a new file be renamed over it.
TEST_F(PrintPreviewFormTest, ExportOverAWriteProtectedPdfLeavesItAndSaysSo) {
  const std::string file = folder_.str() + "/issued.pdf";
  { std::ofstream(file) << "%PDF issued"; }
  chmod(file.c_str(), 0444);
  preview_->SetSaveDialogProc(
      [&](const QString&, const QString&, const QString&) -> std::optional<QString> {
        return QString::fromStdString(file);
      });
  preview_->actExportPDF->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Die Datei \"" + file +
                               "\" kann nicht geschrieben werden: Sie dürfen diese Datei nicht "
                               "überschreiben.");
  // Text and mode are both checked: a file renamed over the old one would bring its own contents,
  // and a lifted write protection would show in the mode.
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "%PDF issued");
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  // The mask keeps the nine permission bits; st_mode also carries the file type.
  EXPECT_EQ(status.st_mode & 0777, 0444u);
}

// A refusal to write names what refused: an existing file that may not be replaced (an
// immutable or write-protected PDF) is the file's, a new file's is its folder's.
TEST_F(PrintPreviewFormTest, AWriteRefusalNamesTheFileOrItsFolder) {
  const std::string existing = folder_.str() + "/old.pdf";
  { std::ofstream(existing) << "%PDF"; }
  // Just a name, no file is created for it, so the existence check in FileWriteFailureText fails
  // and the folder is blamed.
  const std::string missing = folder_.str() + "/new.pdf";
  const struct {
    std::string File;
    int Error;
    std::string Reason;
  } cases[] = {{existing, EPERM, "Sie dürfen diese Datei nicht überschreiben."},
               {existing, EACCES, "Sie dürfen diese Datei nicht überschreiben."},
               {missing, EACCES, "Sie dürfen in diesem Ordner nicht schreiben."},
               {missing, EPERM, "Sie dürfen in diesem Ordner nicht schreiben."}};
  // The error codes are passed in directly, so no write has to fail. EPERM and EACCES take the
  // same branch, and the existence of the file alone decides between the two texts.
  for (const auto& k : cases) {
    EXPECT_EQ(FileWriteFailureText(k.File, k.Error),
              "Die Datei \"" + k.File + "\" kann nicht geschrieben werden: " + k.Reason);
  }
}

TEST_F(PrintPreviewFormTest, APrinterThatRefusesTheJobIsNamedInTheMessage) {
  // The folders are missing, so the PDF printer cannot open its output and refuses the job.
  const std::string file = folder_.str() + "/no/such/folder/printed.pdf";
  preview_->SetPrintDialogProc([&](QPrinter& printer, int32_t) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    return true;
  });
  preview_->actPrint->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  // A PDF printer is named by its output file in the message, since that is the target the user
  // chose.
  EXPECT_EQ(Messages()[0], "Der Bericht kann nicht gedruckt werden: Der Drucker \"" + file +
                               "\" nimmt den Auftrag nicht an.");
  EXPECT_TRUE(preview_->tBarMainPP->isEnabled());

  // The print dialog of a machine without printers accepts with no printer chosen.
  preview_->SetPrintDialogProc([](QPrinter&, int32_t) { return true; });
  preview_->actPrint->trigger();
  // The first message is still in the list, so the second failure makes two and is read at index
  // 1.
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1],
            "Der Bericht kann nicht gedruckt werden: Auf diesem Rechner ist kein Drucker "
            "eingerichtet.");
}

// A drawing that cannot be made leaves a framed line in its place; the rest of the report,
// the tool bar, printing and the PDF export work as ever.
TEST_F(PrintPreviewFormTest, ADrawingThatCannotBeMadeLeavesALineInItsFrame) {
  // The fixture's window was shown without a supplier. It is destroyed before its successor is
  // built, and the new window gets the supplier before it is first shown.
  preview_.reset();
  preview_ = std::make_unique<TFormPrintPreview>(nullptr, params_.get());
  preview_->SetOnGetSystemImage([](int32_t, int32_t, QImage&) {
    throw platform::Exception("no off-screen OpenGL context: the context cannot be made current");
  });
  preview_->show();
  QApplication::processEvents();
  // The failed drawing must not raise a message. The streamed text is evaluated only if the check
  // fails, and then the list has a first entry.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  const TReportComponent* frame = preview_->Data().Report().FindObject("imgSystemBild");
  // The cast gives null for an empty picture as well as for a real drawing, so this passes for the
  // placeholder alone.
  ASSERT_NE(dynamic_cast<const TPicturePlaceholder*>(frame->Picture.get()), nullptr);
  EXPECT_TRUE(preview_->tBarMainPP->isEnabled());
  for (QAction* action : preview_->tBarMainPP->actions()) EXPECT_TRUE(action->isEnabled());
  preview_->actLastPage->trigger();
  EXPECT_EQ(preview_->CurrentPage(), preview_->PageCount());
  const double zoom = preview_->ZoomFactor();
  preview_->actZoomIn->trigger();
  EXPECT_GT(preview_->ZoomFactor(), zoom);

  const std::string file = folder_.str() + "/report.pdf";
  preview_->SetSaveDialogProc([&](const QString&, const QString&, const QString&) {
    return std::optional<QString>(QString::fromStdString(file));
  });
  preview_->actExportPDF->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The expected words below are written without blanks because Compact removes blanks and line
  // breaks, which depend on the layout.
  const std::string text = Compact(PdfText(file));
  for (const char* shown : {"Systemdarstellung", "DieZeichnungkannhiernichtgezeigtwerden:",
                            "zeichnetkeinBildfürdenBericht.", "Anmerkungen"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  }
  // The exception's technical wording must not reach the printed report, which explains the gap in
  // the user's language.
  EXPECT_EQ(text.find("OpenGL"), std::string::npos);
}

TEST_F(PrintPreviewFormTest, WithoutSupplierTheDrawingFrameStaysEmpty) {
  const TReportComponent* picture = preview_->Data().Report().FindObject("imgSystemBild");
  // No supplier at all differs from a supplier that throws: the picture stays null and no
  // placeholder is put in, yet the frame is still laid out.
  EXPECT_EQ(picture->Picture, nullptr);
  bool placed = false;
  for (const TPreparedPage& page : preview_->Renderer().Pages()) {
    for (const TPlacedObject& object : page.Objects) {
      // A placed object holds a copy of the component, so it is recognised by name and not by
      // address.
      placed = placed || object.Component.Name == "imgSystemBild";
    }
  }
  EXPECT_TRUE(placed);
  EXPECT_EQ(preview_->Data().Report().FindObject("headlineSystemBild")->Text, "Systemdarstellung");
}

}  // namespace
}  // namespace report
