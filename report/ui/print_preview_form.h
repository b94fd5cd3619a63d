#pragma once
// The print preview window: shows the report of the open project, pages and zooms through it,
// prints it, exports it as PDF and opens the print options. The report data is built when the
// window is shown and again after the options dialog ends with OK.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "anchormodel/ui/anchor_type_defs_ui.h"
#include "report/engine/report_data.h"
#include "report/ui/report_renderer.h"

class QAction;
class QComboBox;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;
class QToolBar;
class QImage;

namespace anchormodel {
class TParameters;
}

namespace report {

class TFormPrintPreview : public QDialog {
 public:
  // Asks where to save: title, default extension, filter; none when cancelled.
  using TSaveDialogProc = std::function<std::optional<QString>(
      const QString& Title, const QString& DefaultSuffix, const QString& Filter)>;
  // Shows the print dialog on the printer with the page range 1..PageCount; false when
  // cancelled. The dialog chooses the printer, the range, copies and collation.
  using TPrintDialogProc = std::function<bool(QPrinter& Printer, int32_t PageCount)>;
  // Shows the print options dialog; true for OK.
  using TOptionsDialogProc = std::function<bool(QWidget* Owner, anchormodel::TParameters& Params)>;

  // Params is borrowed and must outlive the window.
  TFormPrintPreview(QWidget* AOwner, anchormodel::TParameters* Params);
  ~TFormPrintPreview() override;

  const anchormodel::TGetCADImageEvent& GetOnGetSystemImage() const { return FOnGetSystemImage; }
  void SetOnGetSystemImage(anchormodel::TGetCADImageEvent Value) {
    FOnGetSystemImage = std::move(Value);
  }
  void SetSaveDialogProc(TSaveDialogProc Proc) { FSaveDialog = std::move(Proc); }
  void SetPrintDialogProc(TPrintDialogProc Proc) { FPrintDialog = std::move(Proc); }
  void SetOptionsDialogProc(TOptionsDialogProc Proc) { FOptionsDialog = std::move(Proc); }
  // The program file whose version the footer prints; the running program by default.
  void SetProgramFile(std::string FileName) { FProgramFile = std::move(FileName); }
  // The product title with its version, for the page header.
  void SetHeadline(std::string Headline) { FHeadline = std::move(Headline); }

  TReportData& Data() { return *FData; }
  const TReportRenderer& Renderer() const { return *FRenderer; }
  int32_t PageCount() const { return FRenderer->PageCount(); }
  // The page the preview shows, from 1.
  int32_t CurrentPage() const;
  double ZoomFactor() const;

  // Builds the report data and prepares the pages anew.
  void BuildAndPrepare();
  // Writes the prepared report as PDF to FileName, replacing it as a whole; raises on failure.
  void ExportPDF(const std::string& FileName);

  // Handlers.
  void TntFormShow();
  void actClosePreviewExecute();
  void actExportPDFExecute();
  void actFirstPageExecute();
  void actPriorPageExecute();
  void actNextPageExecute();
  void actLastPageExecute();
  void actPrintExecute();
  void actZoomInExecute();
  void actZoomOutExecute();
  void actShowPropertiesExecute();
  void cbZoomPercentageChange(int Index);
  void edCurrentPageExit();
  void edCurrentPageKeyDown(int Key);
  void frxPreview1PageChanged();

  QToolBar* tBarMainPP = nullptr;
  QAction* actClosePreview = nullptr;
  QAction* actPrint = nullptr;
  QAction* actExportPDF = nullptr;
  QAction* actZoomOut = nullptr;
  QAction* actZoomIn = nullptr;
  QAction* actFirstPage = nullptr;
  QAction* actPriorPage = nullptr;
  QAction* actNextPage = nullptr;
  QAction* actLastPage = nullptr;
  QAction* actShowProperties = nullptr;
  QComboBox* cbZoomPercentage = nullptr;
  QSpinBox* edCurrentPage = nullptr;
  QPrintPreviewWidget* frxPreview1 = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void SetupControls();
  void ApplyLanguageTexts();
  void ShowPage(int32_t Page);
  void ScrollToPage(int32_t Page);
  void SyncPageEdit();
  void SetToolbarEnabled(bool Enabled);

  anchormodel::TParameters* FParams;
  std::unique_ptr<TReportData> FData;
  std::unique_ptr<TReportRenderer> FRenderer;
  std::unique_ptr<QPrinter> FPreviewPrinter;
  anchormodel::TGetCADImageEvent FOnGetSystemImage;
  TSaveDialogProc FSaveDialog;
  TPrintDialogProc FPrintDialog;
  TOptionsDialogProc FOptionsDialog;
  std::string FProgramFile;
  std::string FHeadline;
  bool FShown = false;
};

}  // namespace report
