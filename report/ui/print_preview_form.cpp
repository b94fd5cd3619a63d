/*
 * Turns the project's parameters into a prepared report and serves the preview, the printer and
 * the PDF export from it. BuildAndPrepare fills FData, lets FRenderer lay out the pages and
 * refreshes the preview, which asks for its pages through paintRequested and so comes back to
 * FRenderer. Paging, printing and exporting work on that prepared state, so it has to run before
 * them. Page changes from the toolbar and the page field meet in ShowPage, which keeps the page
 * range, the scroll position and the field in step. The save, print and options dialogs are
 * replaceable callables, so the handlers can run without the real ones.
 */
#include "report/ui/print_preview_form.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "anchormodel/project_container.h"
#include "language/text_ids.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/format_settings.h"
#include "platform/ui/guarded_call.h"
#include "program_base/language_manager.h"
#include "report/report_build.h"
#include "report/ui/print_preview_options_form.h"
#include "report/ui/report_pdf.h"
#include "report/ui/report_texts.h"

namespace report {
namespace {

// The zoom buttons move in steps of 25 % and stop at 25 % and 400 %.
constexpr double kZoomStep = 0.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
// The index of "100 %" in the zoom list: 0.25 * (3 + 1) = 1.0.
constexpr int kZoomHundredPercent = 3;

QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

std::string Text(int32_t Id) {
  return LanguageText(Id);
}

// The cursor shows the hourglass while it lives, on every path.
class WaitCursor {
 public:
  // Qt stacks override cursors, so each set needs exactly one restore. That is why copying is
  // ruled out: a copy would restore a second time.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The preview and the print job both go through here, so the renderer meets the same page size and
// margins on either device.
void SetUpA4(QPagedPaintDevice& Device) {
  Device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

}  // namespace

// FRenderer is made from FData's report, so FData has to be initialized first, and later builds
// refill it instead of replacing it.
TFormPrintPreview::TFormPrintPreview(QWidget* AOwner, anchormodel::TParameters* Params)
    : QDialog(AOwner),
      FParams(Params),
      FData(std::make_unique<TReportData>()),
      FRenderer(
          std::make_unique<TReportRenderer>(FData->Report(), platform::ProcessFormatSettings())),
      FPreviewPrinter(std::make_unique<QPrinter>(QPrinter::ScreenResolution)),
      FProgramFile(QCoreApplication::applicationFilePath().toStdString()) {
  setObjectName("TFormPrintPreview");
  resize(848, 646);
  QFont font("Arial");
  font.setPointSize(8);
  setFont(font);
  FPreviewPrinter->setFullPage(true);
  SetUpA4(*FPreviewPrinter);
  // These three callables are the defaults behind the setters. The handlers treat an empty
  // callable like a cancelled dialog.
  FSaveDialog = [this](const QString& Title, const QString& Suffix,
                       const QString& Filter) -> std::optional<QString> {
    QFileDialog dialog(this, Title, QString(), Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt appends this suffix when the user types a name without one.
    dialog.setDefaultSuffix(Suffix);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  };
  FPrintDialog = [this](QPrinter& Printer, int32_t Pages) {
    QPrintDialog dialog(&Printer, this);
    // An empty report has 0 pages; the range then becomes 1..1 rather than an inverted 1..0.
    dialog.setMinMax(1, std::max(1, Pages));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
  };
  FOptionsDialog = [](QWidget* Owner, anchormodel::TParameters& Project) {
    return ShowPrintPreviewOptions(Owner, Project);
  };
  // Comes after the page setup, because the preview widget is created on FPreviewPrinter.
  SetupControls();
}

// Defaulted here, where QPrinter is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TFormPrintPreview::~TFormPrintPreview() = default;

void TFormPrintPreview::SetupControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tBarMainPP = new QToolBar(this);
  tBarMainPP->setObjectName("tBarMainPP");
  layout->addWidget(tBarMainPP);
  // The widget only borrows the printer; FPreviewPrinter stays its owner.
  frxPreview1 = new QPrintPreviewWidget(FPreviewPrinter.get(), this);
  frxPreview1->setObjectName("frxPreview1");
  layout->addWidget(frxPreview1, 1);

  // Creates an action without text, which ApplyLanguageTexts supplies later, and binds it to a
  // member function. The guard sits inside the slot, so an exception from a handler does not
  // travel into Qt's signal code.
  auto action = [this](const char* Name, QStyle::StandardPixmap Icon,
                       void (TFormPrintPreview::*Handler)()) {
    auto* a = new QAction(style()->standardIcon(Icon), QString(), this);
    a->setObjectName(Name);
    connect(a, &QAction::triggered, this,
            [this, Handler] { platform::ui::RunGuarded([this, Handler] { (this->*Handler)(); }); });
    return a;
  };
  using F = TFormPrintPreview;
  actClosePreview =
      action("actClosePreview", QStyle::SP_DialogCloseButton, &F::actClosePreviewExecute);
  actPrint = action("actPrint", QStyle::SP_FileDialogDetailedView, &F::actPrintExecute);
  actExportPDF = action("actExportPDF", QStyle::SP_DialogSaveButton, &F::actExportPDFExecute);
  actZoomOut = action("actZoomOut", QStyle::SP_ArrowDown, &F::actZoomOutExecute);
  actZoomIn = action("actZoomIn", QStyle::SP_ArrowUp, &F::actZoomInExecute);
  actFirstPage = action("actFirstPage", QStyle::SP_MediaSkipBackward, &F::actFirstPageExecute);
  actPriorPage = action("actPriorPage", QStyle::SP_MediaSeekBackward, &F::actPriorPageExecute);
  actNextPage = action("actNextPage", QStyle::SP_MediaSeekForward, &F::actNextPageExecute);
  actLastPage = action("actLastPage", QStyle::SP_MediaSkipForward, &F::actLastPageExecute);
  actShowProperties =
      action("actShowProperties", QStyle::SP_FileDialogInfoView, &F::actShowPropertiesExecute);

  cbZoomPercentage = new QComboBox(this);
  cbZoomPercentage->setObjectName("cbZoomPercentage");
  cbZoomPercentage->setFixedWidth(73);
  edCurrentPage = new QSpinBox(this);
  edCurrentPage->setObjectName("edCurrentPage");
  edCurrentPage->setFixedWidth(43);
  // Pages count from 1; the upper limit follows in BuildAndPrepare, once the page count is known.
  edCurrentPage->setMinimum(1);
  edCurrentPage->setButtonSymbols(QAbstractSpinBox::NoButtons);
  // The filter catches Enter and the loss of focus, the two moments at which a typed page number
  // takes effect.
  edCurrentPage->installEventFilter(this);

  tBarMainPP->addAction(actClosePreview);
  tBarMainPP->addSeparator();
  tBarMainPP->addActions({actPrint, actExportPDF});
  tBarMainPP->addSeparator();
  tBarMainPP->addAction(actZoomOut);
  tBarMainPP->addWidget(cbZoomPercentage);
  tBarMainPP->addAction(actZoomIn);
  tBarMainPP->addSeparator();
  tBarMainPP->addActions({actFirstPage, actPriorPage});
  tBarMainPP->addWidget(edCurrentPage);
  tBarMainPP->addActions({actNextPage, actLastPage});
  tBarMainPP->addSeparator();
  tBarMainPP->addAction(actShowProperties);

  // The preview emits this each time it is refreshed; the pages already prepared are drawn onto
  // its printer, and nothing is rebuilt.
  connect(frxPreview1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* Printer) {
    platform::ui::RunGuarded([this, Printer] { FRenderer->Print(*Printer); });
  });
  connect(frxPreview1, &QPrintPreviewWidget::previewChanged, this,
          [this] { platform::ui::RunGuarded([this] { frxPreview1PageChanged(); }); });
  // activated reports choices by the user only. Setting the index from code does not emit it, so
  // TntFormShow calls the handler itself.
  connect(cbZoomPercentage, qOverload<int>(&QComboBox::activated), this, [this](int Index) {
    platform::ui::RunGuarded([this, Index] { cbZoomPercentageChange(Index); });
  });
  // Wheel events arrive at the viewport of a scroll area, not at the view, so the filter has to be
  // installed there.
  for (QGraphicsView* view : frxPreview1->findChildren<QGraphicsView*>()) {
    view->viewport()->installEventFilter(this);
  }

  ApplyLanguageTexts();
  cbZoomPercentage->clear();
  // The order is a contract with cbZoomPercentageChange: 0 to 3 are percentages, 4 is the whole
  // page and 5 the page width.
  cbZoomPercentage->addItems({"25 %", "50 %", "75 %", "100 %", Q(Text(text_id::kWholePage)),
                              Q(Text(text_id::kPageWidth))});
}

void TFormPrintPreview::ApplyLanguageTexts() {
  setWindowTitle(Q(Text(text_id::kPrintPreview)));
  const std::pair<QAction*, int32_t> hints[] = {
      {actClosePreview, text_id::kClose},     {actPrint, text_id::kPrint},
      {actExportPDF, text_id::kExportAsPdf},  {actZoomOut, text_id::kReduce},
      {actZoomIn, text_id::kEnlarge},         {actFirstPage, text_id::kFirstPage},
      {actPriorPage, text_id::kPreviousPage}, {actNextPage, text_id::kNextPage},
      {actLastPage, text_id::kLastPage},      {actShowProperties, text_id::kPrintPreviewSetup}};
  for (auto [action, id] : hints) {
    action->setToolTip(Q(Text(id)));
    action->setText(action->toolTip());
  }
}

void TFormPrintPreview::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // A window can be shown repeatedly, for instance after being hidden, but the first build runs
  // once. The flag is set before the build, so a failed build is not repeated on the next show.
  if (FShown) return;
  FShown = true;
  platform::ui::RunGuarded([this] { TntFormShow(); });
}

// The build comes first because ShowPage limits the page to the renderer's page count. The zoom is
// set before the page is shown, since a zoom change would move the view away from the page's top.
void TFormPrintPreview::TntFormShow() {
  const WaitCursor hourglass;
  SetToolbarEnabled(false);
  BuildAndPrepare();
  cbZoomPercentage->setCurrentIndex(kZoomHundredPercent);
  cbZoomPercentageChange(kZoomHundredPercent);
  ShowPage(1);
}

void TFormPrintPreview::BuildAndPrepare() {
  // Locked until the new pages are ready. If building or preparing throws, the line that enables
  // the toolbar is not reached and its actions stay locked.
  SetToolbarEnabled(false);
  TReportContext context{*FData, *FParams,     LanguageTexts(), platform::ProcessFormatSettings(),
                         {},     FProgramFile, FHeadline};
  // Without a handler the context's callback stays empty. With one, the handler fills an image
  // passed by reference, which is then wrapped as a picture for the report.
  if (FOnGetSystemImage) {
    context.OnGetSystemImage = [this](int32_t Width, int32_t Height) {
      QImage image;
      FOnGetSystemImage(Width, Height, image);
      return std::make_shared<TImagePicture>(image);
    };
  }
  // The order is fixed: the data must be filled before Prepare lays out pages from it, and the
  // pages must exist before updatePreview, which has them drawn at once.
  BuildReportData(context);
  FRenderer->Prepare();
  frxPreview1->updatePreview();
  // The end of the preparation enables the toolbar again.
  SetToolbarEnabled(true);
  // A rebuild can yield fewer pages; lowering the maximum also pulls a larger number in the field
  // down. The lower bound of 1 keeps the range valid for an empty report.
  edCurrentPage->setMaximum(std::max(1, FRenderer->PageCount()));
  SyncPageEdit();
}

void TFormPrintPreview::SetToolbarEnabled(bool Enabled) {
  tBarMainPP->setEnabled(Enabled);
}

int32_t TFormPrintPreview::CurrentPage() const {
  return frxPreview1->currentPage();
}

double TFormPrintPreview::ZoomFactor() const {
  return frxPreview1->zoomFactor();
}

// Takes any number and clamps it, so callers need not check. With 5 pages, "previous" on page 1
// asks for 0 and gets 1, and "next" on page 5 asks for 6 and gets 5. It scrolls even when the page
// number stays the same.
void TFormPrintPreview::ShowPage(int32_t Page) {
  const int32_t page = std::clamp(Page, 1, std::max(1, FRenderer->PageCount()));
  frxPreview1->setCurrentPage(page);
  ScrollToPage(page);
  SyncPageEdit();
}

// The preview widget scrolls to a page only when the page number changes, and a change of zoom
// keeps the view's centre: the preview opened at 100 % showed the middle of the first page, its
// heading out of sight, and "first page" on page 1 did not move. The page's top left is brought
// into view as the widget does on a page change, the whole page centred when it fits the view.
void TFormPrintPreview::ScrollToPage(int32_t Page) {
  auto* view = frxPreview1->findChild<QGraphicsView*>();
  if (view == nullptr || view->scene() == nullptr) return;
  std::vector<QGraphicsItem*> pages;
  for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
    if (item->parentItem() == nullptr) pages.push_back(item);  // the pages, in their order
  }
  // ShowPage passes at least 1 even for an empty report, so the scene may hold no such page.
  if (Page < 1 || Page > static_cast<int32_t>(pages.size())) return;
  QGraphicsItem* page = pages[static_cast<size_t>(Page - 1)];
  if (frxPreview1->zoomMode() == QPrintPreviewWidget::FitInView) {
    view->centerOn(page);
    return;
  }
  constexpr int kMargin = 10;
  // The item's position is in scene units while the scroll bars count scaled view units. With a
  // transform that halves, a page at y = 2000 maps to 1000, and the bar is set to 990 to leave the
  // margin visible.
  const QPointF top_left = view->transform().map(page->pos());
  view->verticalScrollBar()->setValue(static_cast<int>(top_left.y()) - kMargin);
  view->horizontalScrollBar()->setValue(static_cast<int>(top_left.x()) - kMargin);
}

// Carries the preview's page into the field; edCurrentPageExit is the way back.
void TFormPrintPreview::SyncPageEdit() {
  if (edCurrentPage->value() != frxPreview1->currentPage()) {
    edCurrentPage->setValue(frxPreview1->currentPage());
  }
}

void TFormPrintPreview::actClosePreviewExecute() {
  close();
}

void TFormPrintPreview::actFirstPageExecute() {
  ShowPage(1);
}
void TFormPrintPreview::actPriorPageExecute() {
  ShowPage(CurrentPage() - 1);
}
void TFormPrintPreview::actNextPageExecute() {
  ShowPage(CurrentPage() + 1);
}
void TFormPrintPreview::actLastPageExecute() {
  ShowPage(FRenderer->PageCount());
}

// Starts from the factor in effect, also after a fit mode, so the result need not be a multiple of
// 25 %. The mode must become custom for a factor of its own to hold. Near the limit the step is
// cut: 3.9 + 0.25 gives 4.0.
void TFormPrintPreview::actZoomInExecute() {
  frxPreview1->setZoomMode(QPrintPreviewWidget::CustomZoom);
  frxPreview1->setZoomFactor(std::min(kMaxZoom, ZoomFactor() + kZoomStep));
}

void TFormPrintPreview::actZoomOutExecute() {
  frxPreview1->setZoomMode(QPrintPreviewWidget::CustomZoom);
  // Cut at the lower limit in the same way: 0.4 - 0.25 would be 0.15 and becomes 0.25.
  frxPreview1->setZoomFactor(std::max(kMinZoom, ZoomFactor() - kZoomStep));
}

void TFormPrintPreview::cbZoomPercentageChange(int Index) {
  if (Index >= 0 && Index <= 3) {
    frxPreview1->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // Index 1, "50 %", gives 0.25 * 2 = 0.5.
    frxPreview1->setZoomFactor(0.25 * (Index + 1));
  } else if (Index == 4) {
    frxPreview1->fitInView();
  } else if (Index == 5) {
    frxPreview1->fitToWidth();
  }
  // Moves the focus off the combo box, so that further keys act on the pages and not on the zoom
  // choice.
  frxPreview1->setFocus();
}

void TFormPrintPreview::edCurrentPageExit() {
  // An unchanged number must not call ShowPage, which would scroll back to the top of the page
  // whenever the field loses focus.
  if (edCurrentPage->value() != CurrentPage()) ShowPage(edCurrentPage->value());
}

void TFormPrintPreview::edCurrentPageKeyDown(int Key) {
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    // Takes over the typed text as the value before it is read. Moving the focus then already
    // triggers edCurrentPageExit through the event filter; the direct call afterwards finds the
    // page unchanged, or does the work if the field did not have the focus.
    edCurrentPage->interpretText();
    frxPreview1->setFocus();
    edCurrentPageExit();
  }
}

void TFormPrintPreview::frxPreview1PageChanged() {
  SyncPageEdit();
}

bool TFormPrintPreview::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == edCurrentPage) {
    if (Event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(Event)->key();
      platform::ui::RunGuarded([this, key] { edCurrentPageKeyDown(key); });
    } else if (Event->type() == QEvent::FocusOut) {
      platform::ui::RunGuarded([this] { edCurrentPageExit(); });
    }
    // The event is passed on, so the spin box still handles its keys and its focus as usual.
    return QDialog::eventFilter(Watched, Event);
  }
  if (Event->type() == QEvent::Wheel) {
    // The wheel scrolls, sideways with Ctrl; it never zooms.
    auto* wheel = static_cast<QWheelEvent*>(Event);
    for (QGraphicsView* view : frxPreview1->findChildren<QGraphicsView*>()) {
      if (view->viewport() != Watched) continue;
      QScrollBar* bar = wheel->modifiers() & Qt::ControlModifier ? view->horizontalScrollBar()
                                                                 : view->verticalScrollBar();
      // Turning the wheel away from the user gives a positive delta, which has to lower the bar's
      // value to scroll up: one usual notch of 120 takes 500 to 380.
      bar->setValue(bar->value() - wheel->angleDelta().y());
      SyncPageEdit();
      // Reporting the event as handled keeps the view from reacting to the same turn again.
      return true;
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

void TFormPrintPreview::actPrintExecute() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(QString());
  if (!FPrintDialog || !FPrintDialog(printer, FRenderer->PageCount())) return;
  // Paints at once, not through the event queue, because the print below keeps the event loop
  // waiting while the closed dialog's area needs redrawing.
  repaint();
  printer.setFullPage(true);
  // Runs after the dialog, so A4 portrait replaces whatever paper or orientation was chosen there.
  SetUpA4(printer);
  // Both stay 0 unless the user picked a page range; 0 to 0 means that no range was given.
  int32_t from = 0;
  int32_t to = 0;
  if (printer.printRange() == QPrinter::PageRange) {
    from = printer.fromPage();
    to = printer.toPage();
  }
  // A printer that makes its own copies gets one pass.
  const bool own_copies = printer.supportsMultipleCopies();
  // For 3 copies, a printer without copy support has the renderer produce all 3; otherwise the
  // renderer is asked for 1 and the printer multiplies it.
  const int32_t copies = own_copies ? 1 : printer.copyCount();
  if (!FRenderer->Print(printer, from, to, copies, printer.collateCopies())) {
    // "The report cannot be printed: the printer "%s" does not take the job." A printer that
    // writes a file is named by its file; the print dialog of a machine without any printer
    // still accepts, with no name at all.
    const QString name =
        printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    if (name.isEmpty()) throw platform::Exception(Text(text_id::kNoPrinter));
    throw platform::Exception(
        platform::Format(Text(text_id::kPrinterRefused), {name.toStdString()}));
  }
  frxPreview1->updatePreview();
}

void TFormPrintPreview::ExportPDF(const std::string& FileName) {
  WriteReportPdf(*FRenderer, FileName);
}

void TFormPrintPreview::actExportPDFExecute() {
  if (!FSaveDialog) return;
  const std::optional<QString> file = FSaveDialog(Q(Text(text_id::kExportAsPdf)), "pdf", "*.pdf");
  if (!file || file->isEmpty()) return;
  repaint();
  ExportPDF(file->toStdString());
}

void TFormPrintPreview::actShowPropertiesExecute() {
  // The options dialog writes into the project only on OK, so after a cancel the prepared report
  // still matches and is kept.
  if (!FOptionsDialog || !FOptionsDialog(this, *FParams)) return;
  BuildAndPrepare();
}

}  // namespace report
