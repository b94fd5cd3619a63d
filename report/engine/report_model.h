#pragma once
// The banded report without any drawing: components (bands and the objects on them) in
// pages, found by name regardless of letter case, and the user data sets the master bands
// read their records from. The layout and painting live in report/ui.
//
// Positions and sizes are millimetres, from the left of the printable area and the top of
// the band. Colours are 0xRRGGBB.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace report {

enum class TComponentKind {
  Memo,
  Picture,
  Shape,
  Line,
  RichText,
  Subreport,
  PageHeader,
  PageFooter,
  MasterData,
  Header,
  Footer,
  Child,
};

bool IsBand(TComponentKind Kind);

enum class THorzAlign { Left, Center, Right };

// A picture the drawing layer made (the drawing of the connection); opaque here.
class TReportPicture {
 public:
  virtual ~TReportPicture() = default;
};

// Stands where a picture could not be made: a frame with one line saying why.
class TPicturePlaceholder : public TReportPicture {
 public:
  explicit TPicturePlaceholder(std::string Why) : FWhy(std::move(Why)) {}
  [[nodiscard]] const std::string& Why() const { return FWhy; }

 private:
  std::string FWhy;
};

struct TReportComponent {
  std::string Name;
  TComponentKind Kind = TComponentKind::Memo;
  int32_t Tag = 0;
  bool Visible = true;
  double Left = 0, Top = 0, Width = 0, Height = 0;

  // Memos.
  std::string Text;
  std::string DataField;  // prints this field of the band's data set instead of Text
  bool Html = false;      // renders <b> <i> <sub> <sup>
  bool Expressions = true;
  double FontSize = 10;  // points
  bool Bold = false;
  uint32_t FontColor = 0x000000;
  THorzAlign Align = THorzAlign::Left;
  bool VCenter = false;
  bool VBottom = false;
  bool WordWrap = true;
  bool Grows = false;  // stretches to its text
  double GapLeft = 0, GapTop = 0;

  // Shapes, frames and fills of memos, pictures and rich text.
  std::optional<uint32_t> FillColor;
  uint32_t FrameColor = 0x000000;
  bool Frame = false;
  bool Shadow = false;

  // Pictures: an own picture, else the file (or resource path) to load when printing.
  std::shared_ptr<const TReportPicture> Picture;
  std::string FileLink;
  bool Stretch = false;  // fills its frame; otherwise kept in proportion, centred

  // Subreports: the template page they print.
  std::string PageName;

  // Bands.
  std::string DataSet;     // master data bands that read a data set
  int32_t RowCount = 1;    // records of a master band without data set, or as set
  std::string ChildName;   // the child band printed after this band
  std::string HeaderName;  // master bands: their header and footer
  std::string FooterName;
  bool KeepWithHeader = false;
  bool KeepTogether = false;
  bool MaySplit = false;
  bool StartNewPage = false;
  bool BandGrows = false;
  std::vector<std::string> Objects;  // the names of the objects on a band, in print order
};

// One page of the template: the bands it prints, in order (headers, footers and children are
// printed through their master or parent band).
struct TReportPage {
  std::string Name;
  std::vector<std::string> Bands;
};

// A user data set: answers a field of a record, or nothing for a field it does not know.
struct TReportDataSet {
  std::string Name;
  std::vector<std::string> Fields;
  std::function<std::optional<std::string>(const std::string& Field, int32_t Record)> GetValue;
};

class TReport {
 public:
  // Adds a component; its name must be new (letter case ignored).
  TReportComponent& Add(TReportComponent Component);
  TReportPage& AddPage(const std::string& Name);

  // nullptr when no component has the name (letter case ignored).
  TReportComponent* FindObject(const std::string& Name);
  const TReportComponent* FindObject(const std::string& Name) const;
  const TReportPage* FindPage(const std::string& Name) const;
  const std::vector<TReportPage>& Pages() const { return FPages; }
  std::vector<TReportComponent*> Components();

  void AddDataSet(TReportDataSet DataSet);
  const TReportDataSet* FindDataSet(const std::string& Name) const;

 private:
  std::vector<std::unique_ptr<TReportComponent>> FComponents;
  std::vector<TReportPage> FPages;
  std::vector<TReportDataSet> FDataSets;
};

}  // namespace report
