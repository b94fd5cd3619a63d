/*
 * Lays out a TReport on pages in millimetres and paints those pages through QPainter. Prepare runs
 * Layout, which walks the master bands of the main page and their subreports, moves y_ down the
 * page and fills FPages with object copies that carry a position and a clip range. PaintPage later
 * draws one such page at 96 pixels per inch, and Print scales it to a device and orders the
 * copies, so both need Prepare first. Layout and painting build memo text with the same
 * MemoDocument, which keeps measured heights and line breaks in step with what is drawn.
 */
#include "report/ui/report_renderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "anchormodel/ui/rich_text.h"
#include "platform/date_text.h"
#include "platform/date_time.h"
#include "platform/font_map.h"
#include "report/engine/report_template.h"

namespace report {

struct TImagePicture::Holder {
  QImage Image;
};

// The picture owns its Holder from here to the destructor. QImage is implicitly shared, so this
// copy does not duplicate the pixels.
TImagePicture::TImagePicture(const QImage& Image) : FHolder(new Holder{Image}) {}
TImagePicture::~TImagePicture() {
  delete FHolder;
}
const QImage& TImagePicture::Image() const {
  return FHolder->Image;
}

namespace {

// Layout counts in millimetres, text and painting in pixels of 1/96 inch: 10 mm are about 37.8 px.
// Values must be converted whenever they cross between the two.
constexpr double kPxPerMm = 96.0 / 25.4;
constexpr double kMemoGapX = 2 / kPxPerMm;  // the memo's inner gaps, mm
constexpr double kMemoGapY = 1 / kPxPerMm;
constexpr double kBodyTop = kMarginTop;
// Tolerance in mm for sums of band heights; without it a band that exactly fills the page could be
// moved on by a rounding error.
constexpr double kEpsilon = 1e-6;

QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

// Takes red from the high byte: 0xFF8000 gives red 255, green 128, blue 0.
QColor Colour(uint32_t Rgb) {
  return QColor((Rgb >> 16) & 0xFF, (Rgb >> 8) & 0xFF, Rgb & 0xFF);
}

QFont ReportFont(double Points, bool Bold) {
  QFont font(Q(platform::MapFontFamily("Arial")));
  // The size is set in pixels, so the layout does not depend on the resolution of the output
  // device. 9 points become 12 px, 8 points round to 11 px; the minimum of 1 is there because Qt
  // refuses a pixel size of zero.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(Points * 96.0 / 72.0))));
  font.setBold(Bold);
  return font;
}

// The memo's text as a laid-out document, in report units.
std::unique_ptr<QTextDocument> MemoDocument(const TReportComponent& Memo, const QString& Text) {
  auto document = std::make_unique<QTextDocument>();
  document->setDocumentMargin(0);
  document->setDefaultFont(ReportFont(Memo.FontSize, Memo.Bold));
  QTextOption option;
  option.setWrapMode(Memo.WordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                   : QTextOption::NoWrap);
  option.setAlignment(Memo.Align == THorzAlign::Right    ? Qt::AlignRight
                      : Memo.Align == THorzAlign::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft);
  document->setDefaultTextOption(option);
  // pre-wrap keeps every blank of the text yet lets a line break at one.
  document->setDefaultStyleSheet(
      QString("body { color: %1; white-space: pre-wrap; }").arg(Colour(Memo.FontColor).name()));
  // The style sheet has to be set before this call, since Qt applies it only while it reads the
  // HTML.
  document->setHtml("<body>" + ReportMarkupToHtml(Text, Memo.Html) + "</body>");
  const double width = Memo.Width - 2 * kMemoGapX - Memo.GapLeft;
  // A 50 mm memo without GapLeft wraps at about 185 px, its 189 px less 2 px on either side. The
  // lower bound matters because Qt takes a negative text width as no limit at all.
  document->setTextWidth(std::max(1.0, width * kPxPerMm));
  return document;
}

std::unique_ptr<QTextDocument> RichDocument(const TReportComponent& Rich) {
  auto document = std::make_unique<QTextDocument>();
  document->setDocumentMargin(0);
  document->setDefaultFont(ReportFont(8, false));
  anchormodel::LoadRichTextFromString(Rich.Text, document.get());
  // Only the left gap is taken off, so rich text may run up to the right edge of its box;
  // PaintPage shifts the document by the same GapLeft and kMemoGapX.
  document->setTextWidth(std::max(1.0, (Rich.Width - Rich.GapLeft - kMemoGapX) * kPxPerMm));
  return document;
}

// The height a memo needs for its text, mm.
double MemoTextHeight(const TReportComponent& Memo) {
  // Measures the text with its page expressions still unexpanded, since the total number of pages
  // is not known until the layout ends.
  const auto document = MemoDocument(Memo, Q(Memo.Text));
  // These gaps must match the ones PaintPage uses to place the text, or a grown memo would come
  // out too short or too tall.
  return document->size().height() / kPxPerMm + 2 * kMemoGapY + Memo.GapTop;
}

// Where a grown memo may be cut between two lines, mm from its top.
void LineBreaks(const TReportComponent& Memo, std::vector<double>& Breaks) {
  const auto document = MemoDocument(Memo, Q(Memo.Text));
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QRectF box = document->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      // The bottom edge of each line. Memo.Top is included, so the values count from the top of
      // the band, the same scale as the offset PrintBand compares them with.
      Breaks.push_back(Memo.Top + kMemoGapY + Memo.GapTop +
                       (box.top() + line.y() + line.height()) / kPxPerMm);
    }
  }
}

QImage LoadPicture(const TReportComponent& Picture) {
  // An image held in memory wins over the file link. A file that cannot be read gives a null
  // image, which PaintPage leaves undrawn.
  if (auto* own = dynamic_cast<const TImagePicture*>(Picture.Picture.get())) return own->Image();
  if (Picture.FileLink.empty()) return {};
  return QImage(Q(Picture.FileLink));
}

// A thin frame inset in the picture's box with the reason centred in it, on one line as far as
// the box is wide.
void PaintPlaceholder(QPainter& Painter, const TPicturePlaceholder& Placeholder,
                      const QRectF& Box) {
  const QRectF frame = Box.adjusted(2 * kPxPerMm, 2 * kPxPerMm, -2 * kPxPerMm, -2 * kPxPerMm);
  Painter.setPen(QPen(QColor(128, 128, 128), 1));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(frame);
  Painter.setFont(ReportFont(9, false));
  Painter.setPen(Qt::black);
  Painter.drawText(frame.adjusted(2 * kPxPerMm, 0, -2 * kPxPerMm, 0),
                   Qt::AlignCenter | Qt::TextWordWrap, Q(Placeholder.Why()));
}

// The layout pass: places the bands of the main page and its subreports on pages.
class Layout {
 public:
  Layout(TReport& Report, std::vector<TPreparedPage>& Pages) : report_(Report), pages_(Pages) {}

  // The page header and footer must be found before the first NewPage, because NewPage prints
  // both. If the main page has several of either kind, the last one counts. Without a main page
  // the result is no pages at all.
  void Run() {
    pages_.clear();
    const TReportPage* main = report_.FindPage(kMainPage);
    if (main == nullptr) return;
    for (const std::string& name : main->Bands) {
      const TReportComponent* band = report_.FindObject(name);
      if (band == nullptr) continue;
      if (band->Kind == TComponentKind::PageHeader) page_header_ = band;
      if (band->Kind == TComponentKind::PageFooter) page_footer_ = band;
    }
    NewPage();
    PrintPageBands(*main, 0);
  }

 private:
  double BodyBottom() const {
    const double footer =
        page_footer_ != nullptr && page_footer_->Visible ? page_footer_->Height : 0;
    return kPaperHeight - kMarginBottom - footer;
  }
  // Compares with the place just below the page header. Callers ask this before they break, so
  // that a page without body content is not followed by another.
  bool PageEmpty() const { return y_ <= body_top_ + kEpsilon; }

  void NewPage() {
    pages_.emplace_back();
    y_ = kBodyTop;
    // Printed with Body off, which avoids PrintBand: that method can itself call NewPage. Record
    // -1 means no data row, so memos bound to a field come out empty here.
    if (page_header_ != nullptr) PrintChain(page_header_, 0, -1, false);
    // Taken after the header chain, since its height decides where the body begins.
    body_top_ = y_;
    if (page_footer_ != nullptr && page_footer_->Visible) {
      const double saved = y_;
      // The footer sits at a fixed place above the bottom margin, so y_ is moved there for Place
      // and then put back to the body's start.
      y_ = kPaperHeight - kMarginBottom - page_footer_->Height;
      Place(*page_footer_, 0, -1, page_footer_->Height, 0, page_footer_->Height);
      y_ = saved;
    }
  }

  void PrintPageBands(const TReportPage& Page, double X) {
    for (const std::string& name : Page.Bands) {
      const TReportComponent* band = report_.FindObject(name);
      if (band == nullptr || band->Kind != TComponentKind::MasterData) continue;
      PrintMaster(*band, X);
    }
  }

  // Prints the header, then each record followed by its child chain, then the footer. With no rows
  // none of these appear. Chains run with Record -1; only the master band itself reads its data
  // set by row.
  void PrintMaster(const TReportComponent& Master, double X) {
    if (!Master.Visible || Master.RowCount <= 0) return;
    const TReportComponent* header =
        Master.HeaderName.empty() ? nullptr : report_.FindObject(Master.HeaderName);
    if (header != nullptr && header->Visible) {
      // The header stays with the first record.
      const double needed = ChainHeight(header) + BandHeight(Master, 0);
      // With 12 mm left, a 10 mm header and a 6 mm first record move on together. If the two would
      // not fit an empty body either, a new page gains nothing and printing starts here.
      if (y_ + needed > BodyBottom() + kEpsilon && !PageEmpty() &&
          needed <= BodyBottom() - body_top_) {
        NewPage();
      }
      PrintChain(header, X, -1, true);
    }
    for (int32_t record = 0; record < Master.RowCount; ++record) {
      PrintBand(Master, X, record);
      if (!Master.ChildName.empty()) PrintChain(report_.FindObject(Master.ChildName), X, -1, true);
    }
    if (!Master.FooterName.empty()) {
      PrintChain(report_.FindObject(Master.FooterName), X, -1, true);
    }
  }

  // A band and its child chain; a hidden band prints nothing, its children print on.
  void PrintChain(const TReportComponent* Band, double X, int32_t Record, bool Body) {
    // The guard ends the walk after 100 bands, so a ChildName that leads back into its own chain
    // cannot loop forever.
    for (int guard = 0; Band != nullptr && guard < 100; ++guard) {
      if (Body) {
        PrintBand(*Band, X, Record);
      } else if (Band->Visible) {
        // Page header chain: never broken.
        const double height = BandHeight(*Band, Record);
        Place(*Band, X, Record, height, 0, height);
        y_ += height;
      }
      Band = Band->ChildName.empty() ? nullptr : report_.FindObject(Band->ChildName);
    }
  }

  // Measures with Record -1, as PrintMaster prints the same header chain, so data memos count as
  // empty in both. Hidden bands add nothing, but their children still do.
  double ChainHeight(const TReportComponent* Band) {
    double height = 0;
    for (int guard = 0; Band != nullptr && guard < 100; ++guard) {
      if (Band->Visible && Band->Kind != TComponentKind::MasterData) {
        height += BandHeight(*Band, -1);
      }
      Band = Band->ChildName.empty() ? nullptr : report_.FindObject(Band->ChildName);
    }
    return height;
  }

  // Gives the first subreport among the band's objects. PrintBand then prints that subreport's
  // page in place of the band and does not draw the band's other objects.
  const TReportComponent* SubreportOf(const TReportComponent& Band) {
    for (const std::string& name : Band.Objects) {
      const TReportComponent* object = report_.FindObject(name);
      if (object != nullptr && object->Kind == TComponentKind::Subreport) return object;
    }
    return nullptr;
  }

  // The band's objects as they print for Record: data fields asked in object order (a field
  // may change a later object, as the article's picture link).
  std::vector<TReportComponent> Resolve(const TReportComponent& Band, int32_t Record) {
    std::vector<TReportComponent> objects;
    const TReportDataSet* data_set =
        Band.DataSet.empty() ? nullptr : report_.FindDataSet(Band.DataSet);
    for (const std::string& name : Band.Objects) {
      const TReportComponent* object = report_.FindObject(name);
      if (object == nullptr || object->Kind == TComponentKind::Subreport) continue;
      // Works on a copy, so that the text of a record and the height it grows to do not stay in
      // the report's own object.
      TReportComponent copy = *object;
      if (copy.Kind == TComponentKind::Memo && !copy.DataField.empty()) {
        std::optional<std::string> value;
        // No data set, no record or no value all give an empty text, not the one from the
        // template. The same record can be asked for twice: PrintMaster measures record 0 for its
        // header, then PrintBand resolves it again.
        if (data_set != nullptr && Record >= 0) value = data_set->GetValue(copy.DataField, Record);
        copy.Text = value.value_or("");
      }
      objects.push_back(std::move(copy));
    }
    return objects;
  }

  // Also writes the grown heights back into Objects, so it must run before Place. Nothing shrinks:
  // a 5 mm band with a growing memo at Top 1 whose text needs 12 mm becomes 13 mm high, while a
  // short text leaves it at 5.
  double HeightOf(const TReportComponent& Band, std::vector<TReportComponent>& Objects) {
    double height = Band.Height;
    for (TReportComponent& object : Objects) {
      if (!object.Visible) continue;
      if (object.Kind == TComponentKind::Memo && (object.Grows || Band.BandGrows)) {
        object.Height = std::max(object.Height, MemoTextHeight(object));
      }
      if (Band.BandGrows || object.Grows) height = std::max(height, object.Top + object.Height);
    }
    return height;
  }

  double BandHeight(const TReportComponent& Band, int32_t Record) {
    if (!Band.Visible) return 0;
    std::vector<TReportComponent> objects = Resolve(Band, Record);
    return HeightOf(Band, objects);
  }

  // Prints one band at y_ and moves y_ past it. It tries in turn to fit the band on this page, to
  // move it whole to a new one, and to split it. Subreports come back here through PrintPageBands,
  // sharing y_ and the pages.
  void PrintBand(const TReportComponent& Band, double X, int32_t Record) {
    if (!Band.Visible) return;
    if (Band.StartNewPage && !PageEmpty()) NewPage();
    if (const TReportComponent* subreport = SubreportOf(Band)) {
      const double top = y_;
      // Remembers the page count because top can be compared with y_ only while both lie on the
      // same page. With top at 40, a 20 mm band and a subreport ending at 50, y_ becomes 60; after
      // a page break y_ stays where the subreport ended.
      const int32_t page = static_cast<int32_t>(pages_.size());
      if (subreport->Visible) {
        if (const TReportPage* content = report_.FindPage(subreport->PageName)) {
          PrintPageBands(*content, X + subreport->Left);
        }
      }
      // An empty or hidden subreport leaves its band's own height.
      if (static_cast<int32_t>(pages_.size()) == page) y_ = std::max(y_, top + Band.Height);
      return;
    }
    std::vector<TReportComponent> objects = Resolve(Band, Record);
    const double height = HeightOf(Band, objects);
    if (y_ + height <= BodyBottom() + kEpsilon) {
      Place(Band, X, objects, height, 0, height);
      y_ += height;
      return;
    }
    // The room on a page with nothing but header and footer. A band taller than this fits no page,
    // so it is split even when MaySplit is off.
    const double body = BodyBottom() - body_top_;
    if (!(Band.MaySplit || height > body)) {
      if (!PageEmpty()) NewPage();
      if (height <= body) {
        Place(Band, X, objects, height, 0, height);
        y_ += height;
        return;
      }
    }
    // Split between lines of its grown memos, page by page.
    std::vector<double> breaks;
    for (const TReportComponent& object : objects) {
      if (object.Kind == TComponentKind::Memo && object.Visible) LineBreaks(object, breaks);
    }
    // Sorted because the loop below keeps the last break that fits, while memos side by side add
    // theirs one memo after the other.
    std::sort(breaks.begin(), breaks.end());
    double offset = 0;
    // Each turn fills the rest of one page. With a height of 30, 12 mm of room and breaks at 5, 10
    // and 15, the first part is 0 to 10, and the next page goes on from offset 10 with 20 mm to
    // place.
    while (height - offset > BodyBottom() - y_ + kEpsilon) {
      const double room = BodyBottom() - y_;
      double cut = offset;
      for (double b : breaks) {
        if (b > offset + kEpsilon && b <= offset + room + kEpsilon) cut = b;
      }
      if (cut <= offset + kEpsilon) cut = offset + room;  // no line fits: cut the band
      // With no room left at all, cut equals offset: nothing is placed here and the band goes on
      // at the top of the next page.
      if (cut > offset + kEpsilon) Place(Band, X, objects, height, offset, cut);
      NewPage();
      offset = cut;
    }
    Place(Band, X, objects, height, offset, height);
    y_ += height - offset;
  }

  void Place(const TReportComponent& Band, double X, int32_t Record, double Height, double From,
             double To) {
    std::vector<TReportComponent> objects = Resolve(Band, Record);
    // Called only for the grown heights it stores in the objects; the band's height comes from the
    // caller.
    HeightOf(Band, objects);
    Place(Band, X, objects, Height, From, To);
  }

  // Places the part From..To (mm from the band's top) of the band at the current y.
  void Place(const TReportComponent& /*Band*/, double X,
             const std::vector<TReportComponent>& Objects, double /*Height*/, double From,
             double To) {
    TPreparedPage& page = pages_.back();
    // The top of the whole band, which for a continued part lies above y_. With y_ at 30 and From
    // at 10 it is 20, so an object at Top 2 gets Y 22 and is clipped from 30 on. Place leaves y_
    // alone; the caller moves it.
    const double band_top = y_ - From;
    for (const TReportComponent& object : Objects) {
      if (!object.Visible) continue;
      TPlacedObject placed;
      placed.Component = object;
      placed.X = kMarginLeft + X + object.Left;
      placed.Y = band_top + object.Top;
      placed.Height = object.Height;
      placed.ClipTop = y_;
      placed.ClipBottom = band_top + To;
      // Leaves out objects that lie wholly in another part of a split band. One that crosses the
      // cut is placed on both pages, each time with its own clip range.
      if (placed.Y + placed.Height < placed.ClipTop - kEpsilon ||
          placed.Y > placed.ClipBottom + kEpsilon) {
        continue;
      }
      page.Objects.push_back(std::move(placed));
    }
  }

  TReport& report_;
  std::vector<TPreparedPage>& pages_;
  const TReportComponent* page_header_ = nullptr;
  const TReportComponent* page_footer_ = nullptr;
  double y_ = kBodyTop;
  double body_top_ = kBodyTop;
};

QRectF MmRect(double X, double Y, double W, double H) {
  return QRectF(X * kPxPerMm, Y * kPxPerMm, W * kPxPerMm, H * kPxPerMm);
}

void PaintFrame(QPainter& Painter, const TReportComponent& C, const QRectF& Box) {
  if (C.FillColor) Painter.fillRect(Box, Colour(*C.FillColor));
  // Shapes get their outline even when Frame is off.
  if (C.Frame || C.Kind == TComponentKind::Shape) {
    Painter.setPen(QPen(Colour(C.FrameColor), 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Box);
  }
}

// Draws only the lines of a split memo that lie wholly within From..To (document pixels), so
// that each page carries its own lines and no hidden copy of the others.
void DrawLinesWithin(QPainter& Painter, QTextDocument& Document, double From, double To) {
  QAbstractTextDocumentLayout* layout = Document.documentLayout();
  for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
    const QRectF box = layout->blockBoundingRect(block);
    QTextLayout* lines = block.layout();
    for (int i = 0; lines != nullptr && i < lines->lineCount(); ++i) {
      const QTextLine line = lines->lineAt(i);
      const double top = box.top() + line.y();
      // Half a pixel of slack takes up rounding between millimetres and pixels: a line ending at
      // 102 still counts as inside when To is 101.8.
      if (top >= From - 0.5 && top + line.height() <= To + 0.5) {
        line.draw(&Painter, box.topLeft());
      }
    }
  }
}

}  // namespace

// Turns memo text into HTML that can contain no markup but the listed tags and line breaks. With
// Html on, "<B>x</B> <u>" becomes "<b>x</b> &lt;u&gt;"; with it off, the bold tags are escaped
// too.
QString ReportMarkupToHtml(const QString& Text, bool Html) {
  static const QStringList kTags = {"<b>",   "</b>",   "<i>",   "</i>",
                                    "<sub>", "</sub>", "<sup>", "</sup>"};
  QString html;
  for (qsizetype i = 0; i < Text.size();) {
    if (Html && Text[i] == '<') {
      bool tag = false;
      for (const QString& known : kTags) {
        if (Text.mid(i, known.size()).compare(known, Qt::CaseInsensitive) == 0) {
          html += known;
          i += known.size();
          tag = true;
          break;
        }
      }
      if (tag) continue;
    }
    const QChar ch = Text[i++];
    // Dropped so that a CR LF pair gives one line break and not two.
    if (ch == '\r') continue;
    if (ch == '\n') {
      html += "<br>";
    } else if (ch == '<') {
      html += "&lt;";
    } else if (ch == '>') {
      html += "&gt;";
    } else if (ch == '&') {
      html += "&amp;";
    } else {
      html += ch;
    }
  }
  return html;
}

TReportRenderer::TReportRenderer(TReport& Report, platform::TFormatSettings Settings)
    : FReport(Report), FSettings(std::move(Settings)) {}

TReportRenderer::~TReportRenderer() = default;

// Needs to run again after the report changes, since the pages hold copies of its objects. The
// cached documents are dropped with the old pages.
void TReportRenderer::Prepare() {
  FMemoDocuments.clear();
  Layout layout(FReport, FPages);
  layout.Run();
}

// Gives the laid-out text, built on first use and kept until Prepare clears the cache. Expanded
// text is part of the key, so a page number gets its own document on each page. Box height and
// vertical alignment are not, because PaintPage applies them itself. A new property that affects
// MemoDocument must be added to the key.
QTextDocument& TReportRenderer::MemoDocumentOf(const TReportComponent& Memo,
                                               const QString& Text) const {
  // Everything MemoDocument lays the text out by.
  const QString key = QString("%1|%2|%3|%4|%5|%6|%7|%8|")
                          .arg(Memo.FontSize)
                          .arg(Memo.Bold)
                          .arg(Memo.WordWrap)
                          .arg(static_cast<int>(Memo.Align))
                          .arg(Memo.Html)
                          .arg(Colour(Memo.FontColor).name())
                          .arg(Memo.Width, 0, 'g', 17)
                          .arg(Memo.GapLeft, 0, 'g', 17) +
                      Text;
  std::unique_ptr<QTextDocument>& document = FMemoDocuments[key];
  if (!document) document = MemoDocument(Memo, Text);
  return *document;
}

// Replaces page expressions and the date and copies all other text unchanged. On page 1 of 10,
// "[4+<PAGE#>]" gives 5 and "[4+<TOTALPAGES#>]" gives 14, so the offset shifts the total as well.
// The date is that of the moment of painting, not of Prepare.
QString TReportRenderer::ExpandExpressions(const std::string& Text, int32_t Page) const {
  static const QRegularExpression kExpression(
      R"(\[\s*(-?\d+)\s*\+\s*<(PAGE#|TOTALPAGES#)>\s*\]|\[DATE\])");
  const QString text = Q(Text);
  QString result;
  qsizetype last = 0;
  for (auto it = kExpression.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    result += text.mid(last, match.capturedStart() - last);
    if (match.captured(0) == "[DATE]") {
      result += Q(platform::DateToStr(platform::Now(), FSettings));
    } else {
      const int64_t base = match.captured(1).toLongLong();
      const int64_t value = match.captured(2) == "PAGE#" ? Page : PageCount();
      result += QString::number(base + value);
    }
    last = match.capturedEnd();
  }
  return result + text.mid(last);
}

void TReportRenderer::PaintPage(QPainter& Painter, int32_t Index) const {
  if (Index < 0 || Index >= PageCount()) return;
  for (const TPlacedObject& placed : FPages[static_cast<size_t>(Index)].Objects) {
    const TReportComponent& c = placed.Component;
    // Clip and translation are set for one object at a time; without the matching restore they
    // would carry over to the next.
    Painter.save();
    // In mm. A continued object is clipped at the top of its part, others at most 5 mm above
    // themselves: ClipTop 30 gives 30 for Y 22 and 55 for Y 60. The clip spans the paper's width,
    // so a shadow at the right of a box is kept.
    const double clip_top = std::max(placed.ClipTop, placed.Y - 5);
    Painter.setClipRect(MmRect(0, clip_top, kPaperWidth, placed.ClipBottom - clip_top));
    const QRectF box = MmRect(placed.X, placed.Y, c.Width, placed.Height);
    switch (c.Kind) {
      case TComponentKind::Shape:
        PaintFrame(Painter, c, box);
        break;
      case TComponentKind::Line:
        Painter.setPen(QPen(Qt::black, 1));
        Painter.drawLine(box.topLeft(), box.topRight());
        break;
      case TComponentKind::Picture: {
        if (c.Shadow) Painter.fillRect(box.translated(4, 4), QColor(128, 128, 128));
        // Covers the shadow inside the box, which would otherwise show through a transparent or
        // smaller image.
        if (c.Shadow || c.FillColor)
          Painter.fillRect(box, c.FillColor ? Colour(*c.FillColor) : Qt::white);
        const QImage image = LoadPicture(c);
        if (auto* placeholder = dynamic_cast<const TPicturePlaceholder*>(c.Picture.get())) {
          PaintPlaceholder(Painter, *placeholder, box);
        } else if (!image.isNull()) {
          QRectF target = box;
          if (!c.Stretch) {
            // Fits the image into the box in proportion and centres it: 200 by 100 in a box of 80
            // by 80 becomes 80 by 40, with 20 px free above and below.
            const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
            target = QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
          }
          Painter.drawImage(target, image);
        }
        TReportComponent frame = c;
        // The frame is drawn last so that the image does not cover it; the fill is removed from
        // the copy because it would paint over the image.
        frame.FillColor.reset();
        PaintFrame(Painter, frame, box);
        break;
      }
      case TComponentKind::RichText: {
        PaintFrame(Painter, c, box);
        const auto document = RichDocument(c);
        Painter.translate(box.left() + (c.GapLeft + kMemoGapX) * kPxPerMm,
                          box.top() + c.GapTop * kPxPerMm);
        document->drawContents(&Painter);
        break;
      }
      case TComponentKind::Memo: {
        PaintFrame(Painter, c, box);
        // Index counts from 0, the printed page numbers from 1.
        const QString text = c.Expressions ? ExpandExpressions(c.Text, Index + 1) : Q(c.Text);
        QTextDocument& document = MemoDocumentOf(c, text);
        double top = box.top() + (kMemoGapY + c.GapTop) * kPxPerMm;
        const double free =
            box.height() - document.size().height() - (2 * kMemoGapY + c.GapTop) * kPxPerMm;
        // A box of 40 px with 20 px of text and no GapTop has 18 px free, so centred text moves
        // down by 9 and bottom text by 18. Text taller than its box stays at the top.
        if (c.VCenter && free > 0) top += free / 2;
        if (c.VBottom && free > 0) top += free;
        Painter.translate(box.left() + (kMemoGapX + c.GapLeft) * kPxPerMm, top);
        // The clip range measured from the top of the document. If it covers the whole text, the
        // document is drawn in one go; otherwise, in a split memo or one that overruns its band,
        // only complete lines are drawn.
        const double from = placed.ClipTop * kPxPerMm - top;
        const double to = placed.ClipBottom * kPxPerMm - top;
        if (from <= 0 && to >= document.size().height()) {
          document.drawContents(&Painter);
        } else {
          DrawLinesWithin(Painter, document, from, to);
        }
        break;
      }
      default:
        break;
    }
    Painter.restore();
  }
}

// Page numbers count from 1, and a From or To of 0 or less means the first or last page. Pages 3
// to 4 in two copies come out as 3, 4, 3, 4 when collated, else as 3, 3, 4, 4.
bool TReportRenderer::Print(QPagedPaintDevice& Device, int32_t From, int32_t To, int32_t Copies,
                            bool Collate) const {
  const int32_t first = From > 0 ? std::min(From, PageCount()) : 1;
  const int32_t last = To > 0 ? std::min(To, PageCount()) : PageCount();
  std::vector<int32_t> order;
  const int32_t copies = std::max(1, Copies);
  if (Collate) {
    for (int32_t copy = 0; copy < copies; ++copy) {
      for (int32_t page = first; page <= last; ++page) order.push_back(page);
    }
  } else {
    for (int32_t page = first; page <= last; ++page) {
      for (int32_t copy = 0; copy < copies; ++copy) order.push_back(page);
    }
  }
  QPainter painter;
  if (!painter.begin(&Device)) return false;
  // Device dots per report pixel. At 300 dots per inch, with the device width spanning the paper,
  // this is about 3.125, that is 300 / 96.
  const double scale = Device.width() / (kPaperWidth * kPxPerMm);
  bool first_page = true;
  for (int32_t page : order) {
    // QPainter::begin has already opened the first page, so a new one is needed only between
    // pages.
    if (!first_page) Device.newPage();
    first_page = false;
    painter.save();
    painter.scale(scale, scale);
    PaintPage(painter, page - 1);
    painter.restore();
  }
  return painter.end();
}

}  // namespace report
