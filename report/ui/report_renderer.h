#pragma once
// Lays the report out on A4 pages and paints them: one pass places every band and object
// (the page count is then known), the paint pass draws each page with one QPainter path on the
// PDF writer, a printer or the preview, and fills in the page numbers.
//
// Text is measured and painted alike: memos are QTextDocuments in report units (pixels at
// 96 dpi), Arial mapped to its free stand-in; the painter scales report units to the device.

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/format_settings.h"
#include "report/engine/report_model.h"

class QImage;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace report {

// A drawing the report shows as it is.
class TImagePicture : public TReportPicture {
 public:
  explicit TImagePicture(const QImage& Image);
  ~TImagePicture() override;
  const QImage& Image() const;

 private:
  struct Holder;
  Holder* FHolder;
};

// One object placed on a page: a copy of the component as it printed (texts and picture links
// resolved), its place on the paper in mm, and the part of it that shows on this page.
struct TPlacedObject {
  TReportComponent Component;
  double X = 0, Y = 0, Height = 0;
  double ClipTop = 0, ClipBottom = 0;
};

struct TPreparedPage {
  std::vector<TPlacedObject> Objects;
};

class TReportRenderer {
 public:
  // Report is borrowed; Settings give the date of "[DATE]".
  TReportRenderer(TReport& Report, platform::TFormatSettings Settings);
  ~TReportRenderer();

  // Lays the report out anew from its main page.
  void Prepare();
  int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }
  const std::vector<TPreparedPage>& Pages() const { return FPages; }

  // Paints page Index (0-based) onto a painter whose device is one full A4 page.
  void PaintPage(QPainter& Painter, int32_t Index) const;
  // Paints pages From..To (1-based, inclusive; 0 for all) onto Device, Copies times,
  // collated or page by page. False when the device cannot be painted on.
  bool Print(QPagedPaintDevice& Device, int32_t From = 0, int32_t To = 0, int32_t Copies = 1,
             bool Collate = true) const;

  // The text a memo shows on a page: "[n + <PAGE#>]", "[n + <TOTALPAGES#>]" and "[DATE]"
  // evaluated; every other text as it stands.
  QString ExpandExpressions(const std::string& Text, int32_t Page) const;

 private:
  // The laid-out text of a memo as a page shows it, made at its first page and kept until the
  // next Prepare: a long memo split over many pages was laid out whole again for each of them.
  QTextDocument& MemoDocumentOf(const TReportComponent& Memo, const QString& Text) const;

  TReport& FReport;
  platform::TFormatSettings FSettings;
  std::vector<TPreparedPage> FPages;
  mutable std::map<QString, std::unique_ptr<QTextDocument>> FMemoDocuments;
};

// A report's mark-up (<b> <i> <sub> <sup>, CR LF) as the HTML a QTextDocument renders; every
// other character is text; the memo keeps every blank (pre-wrap) and breaks lines at them. Html
// false: no tag is mark-up.
QString ReportMarkupToHtml(const QString& Text, bool Html);

}  // namespace report
