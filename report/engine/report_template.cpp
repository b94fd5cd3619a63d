/*
 * Writes the report's layout into a TReport as plain data: bands, the objects on them and the
 * pages that list the bands. TemplateWriter remembers the band added last and puts each new object
 * on it, so the order of calls in the Write functions decides what belongs where. Bands,
 * subreports, data sets and pages refer to each other by name only, so a name may be used before
 * its owner is added. ApplyReportColours runs after BuildReportTemplate, because it picks the
 * components to colour by their Kind and Tag.
 */
#include "report/engine/report_template.h"

#include <string>
#include <vector>

namespace report {
namespace {

constexpr double kW = kPrintableWidth;
constexpr double kRowHeight = 4.8;  // one line of 10 pt text with its gaps

using K = TComponentKind;

// Band has to be called before the first Object or Memo, since current_band_ starts as null.
class TemplateWriter {
 public:
  explicit TemplateWriter(TReport& Report) : report_(Report) {}

  TReportComponent& Band(const std::string& Name, K Kind, double Height) {
    TReportComponent band;
    band.Name = Name;
    band.Kind = Kind;
    band.Height = Height;
    band.Width = kW;
    // The pointer stays good while more components are added, because the report holds each one in
    // its own allocation.
    current_band_ = &report_.Add(std::move(band));
    return *current_band_;
  }
  // An object on the band added last.
  TReportComponent& Object(const std::string& Name, K Kind, double Left, double Top, double Width,
                           double Height) {
    TReportComponent object;
    object.Name = Name;
    object.Kind = Kind;
    object.Left = Left;
    object.Top = Top;
    object.Width = Width;
    object.Height = Height;
    // The band keeps just the name, while the object itself belongs to the report. The order of
    // the calls thus becomes the print order on the band.
    current_band_->Objects.push_back(Name);
    return report_.Add(std::move(object));
  }
  TReportComponent& Memo(const std::string& Name, double Left, double Top, double Width,
                         double Height = kRowHeight) {
    return Object(Name, K::Memo, Left, Top, Width, Height);
  }
  // A value memo of a master band: prints Field, grows with its band.
  TReportComponent& FieldMemo(const std::string& Name, double Left, double Width,
                              const std::string& Field, bool Html) {
    TReportComponent& memo = Memo(Name, Left, 0, Width);
    memo.DataField = Field;
    memo.Html = Html;
    memo.Grows = true;
    return memo;
  }
  // The section title: a grey bar of Tag 1 with the red title memo, a hidden square and a
  // spacer child of 2 mm. Lower: the bar sits 5 mm lower in a header 15 mm high.
  TReportComponent& SectionTitle(const std::string& Header, const std::string& Title,
                                 const std::string& Spacer, bool Lower = false,
                                 double SpacerHeight = 2) {
    // With Lower the bar runs from 5 to 15 mm, otherwise from 0 to 10 mm; both end at the header's
    // bottom edge.
    const double top = Lower ? 5 : 0;
    TReportComponent& header = Band(Header, K::Header, Lower ? 15 : 10);
    header.ChildName = Spacer;
    TReportComponent& bar = Object(Header + "Bar", K::Shape, 0, top, kW, 10);
    // Tag 1 on the bar and on the title is what ApplyReportColours looks for. The bar is added
    // first, so the title comes after it in print order.
    bar.Tag = 1;
    TReportComponent& title = Memo(Title, 0, top, 87.5, 10);
    title.Tag = 1;
    title.Grows = true;
    title.WordWrap = false;
    title.VCenter = true;
    title.GapLeft = 5.3;
    title.FontSize = 14;
    title.Bold = true;
    TReportComponent& square = Object(Header + "Square", K::Shape, 1, top + 3.1, 4.2, 4.2);
    square.Visible = false;
    // The spacer is now the current band, so objects added after this call land on it and not on
    // the returned header. With an empty Spacer no child is made and the header stays current.
    if (!Spacer.empty()) Band(Spacer, K::Child, SpacerHeight);
    return header;
  }
  TReportComponent& Master(const std::string& Name, const std::string& DataSet, double Height,
                           const std::string& Header) {
    TReportComponent& master = Band(Name, K::MasterData, Height);
    master.DataSet = DataSet;
    master.HeaderName = Header;
    // Both this flag and the row count follow from empty names: no Header, nothing to keep with;
    // no DataSet, one record. A band with a data set starts at 0 records and needs its count set
    // later, as TReportData::SetBandRowCount does.
    master.KeepWithHeader = !Header.empty();
    master.BandGrows = true;
    master.RowCount = DataSet.empty() ? 1 : 0;
    return master;
  }
  TReportPage& Page(const std::string& Name, std::vector<std::string> Bands) {
    // The reference is good only until the next AddPage, which may move the pages in memory.
    TReportPage& page = report_.AddPage(Name);
    page.Bands = std::move(Bands);
    return page;
  }

 private:
  TReport& report_;
  TReportComponent* current_band_ = nullptr;
};

void WriteMainPage(TemplateWriter& t) {
  // This band has height 0 and a hidden picture; the header proper is in its children. Child3 with
  // 23.3 mm and Child2 with 5 mm give 28.3 mm in all.
  TReportComponent& top = t.Band("PageHeaderTop", K::PageHeader, 0);
  top.ChildName = "Child3";
  t.Object("imgHeaderTop", K::Picture, 0, 0, kW, 0).Visible = false;

  TReportComponent& child3 = t.Band("Child3", K::Child, 23.3);
  child3.ChildName = "Child2";
  TReportComponent& header_picture = t.Object("imgHeader", K::Picture, 0, 0, kW, 23.3);
  // Tags 8 and 9 mark the header and footer frames that ApplyReportColours fills light grey with a
  // darker frame.
  header_picture.Tag = 8;
  header_picture.Stretch = true;
  header_picture.Frame = true;
  TReportComponent& headline = t.Memo("heaHeadline", 7.5, 3.8, 82.7);
  headline.Bold = true;
  TReportComponent& date = t.Memo("heaDate", 7.5, 16.3, 40.2);
  date.Bold = true;
  TReportComponent& page = t.Memo("heaPage", 145, 3.8, 25);
  page.Align = THorzAlign::Right;
  page.WordWrap = false;
  t.Band("Child2", K::Child, 5);

  t.Band("PageFooter1", K::PageFooter, 27.2);
  TReportComponent& address = t.Object("RichAddress", K::RichText, 0, 0, kW, 27.2);
  address.Tag = 9;
  address.Frame = true;
  address.GapLeft = 0.5;
  address.GapTop = 1.6;
  // Takes exactly the rectangle of RichAddress and starts hidden, so the address shows unless the
  // visibility of the two is changed. The footer memos are added after both and so follow them in
  // print order.
  TReportComponent& footer_picture = t.Object("imgFooter", K::Picture, 0, 0, kW, 27.2);
  footer_picture.Tag = 9;
  footer_picture.Visible = false;
  t.Memo("heaVersion", 5.5, 22, 40.2, 4).FontSize = 8;
  TReportComponent& file_name = t.Memo("fooFilename", 45.7, 22, 126.3, 4);
  file_name.FontSize = 8;
  file_name.Align = THorzAlign::Right;
  t.Memo("heaDateFooter", 5.5, 8.6, 40.2).Visible = false;
  TReportComponent& page_footer = t.Memo("heaPageFooter", 147, 8.6, 25);
  page_footer.Align = THorzAlign::Right;
  page_footer.Visible = false;

  // This single record carries the whole report: its chain of child bands holds one subreport
  // each.
  TReportComponent& master = t.Master("MasterData1", "", 2.3, "");
  master.ChildName = "childProjektdaten";
  struct Link {
    const char* Band;
    const char* Subreport;
    const char* Page;
    bool NewPage;
    const char* Next;
  };
  // Print order follows the Next names, not the order of the rows. A new section needs its own row
  // and the Next of its predecessor pointed at it; an empty Next ends the chain. Page must match
  // the name a Write function below gives to its page, for example "Page10" in WriteProjectPage.
  const Link chain[] = {
      {"childProjektdaten", "srProjektdaten", "Page10", false, "childGeometrieBelastung"},
      {"childGeometrieBelastung", "srGeometrieBelastung", "Page3", true, "childDuebelBiegung"},
      {"childDuebelBiegung", "srDuebelBiegung", "Page11", false, "childSchnittkraefte"},
      {"childSchnittkraefte", "srSchnittkraefte", "Page7", false, "childNachweise"},
      {"childNachweise", "srNachweise", "Page8", false, "childDickeAP"},
      {"childDickeAP", "srDickeAP", "Page13", false, "childDuebeldaten"},
      {"childDuebeldaten", "srDuebelDaten", "Page2", true, "childAnmerkungen"},
      {"childAnmerkungen", "srAnmerkungen", "Page9", true, ""},
  };
  for (const Link& link : chain) {
    TReportComponent& band = t.Band(link.Band, K::Child, 6.3);
    band.StartNewPage = link.NewPage;
    band.BandGrows = true;
    // Making one side a std::string lets != compare the characters instead of two addresses.
    band.ChildName = link.Next;
    // The plate thickness band is kept hidden: its subreport never prints, the chain goes on.
    band.Visible = std::string(link.Band) != "childDickeAP";
    t.Object(link.Subreport, K::Subreport, 0, 0, kW, 6.3).PageName = link.Page;
  }
  // The children are left out of the list, as they are reached through ChildName; listing them too
  // would name them twice.
  t.Page(kMainPage, {"PageHeaderTop", "PageFooter1", "MasterData1"});
}

// A master band over Field columns Bezeichnung 8.5, Wert 90, Einheit 110.
void ValueColumns(TemplateWriter& t, const std::string& Prefix) {
  // Must follow directly on Master, as the memos go to the band added last. The prefix keeps the
  // names unique: "geo" gives geoWert, "bel" gives belWert.
  t.FieldMemo(Prefix + "Bezeichnung", 8.5, 81, "Bezeichnung", true);
  t.FieldMemo(Prefix + "Wert", 90, 20, "Wert", true);
  t.FieldMemo(Prefix + "Einheit", 110, 60, "Einheit", true);
}

void WriteProjectPage(TemplateWriter& t) {
  t.SectionTitle("headerProjektdaten", "headlineProjektdaten", "ChildSpaceHeaderProject");
  TReportComponent& master =
      t.Master("masterProjektdaten", "dsProjektdaten", kRowHeight, "headerProjektdaten");
  // Only the name is stored here; the footer of that name is added below.
  master.FooterName = "footerProjektdatenBemerkungen";
  t.FieldMemo("projKategorie", 7.5, 80, "Kategorie", true);
  t.FieldMemo("projBezeichnung", 90, 80, "Wert", false);
  TReportComponent& footer = t.Band("footerProjektdatenBemerkungen", K::Footer, 7);
  // The remarks memo grows with its text, so the footer has to grow with it and may break across
  // pages.
  footer.MaySplit = true;
  footer.BandGrows = true;
  footer.ChildName = "Child1";
  t.Memo("projBemerkungen", 8.5, 1.1, 163).Grows = true;
  t.Band("Child1", K::Child, 2);
  t.Page("Page10", {"masterProjektdaten"});
}

void WriteGeometryAndLoadPages(TemplateWriter& t) {
  // A band of height 0 that only starts the chain: geometry subreport, load subreport, then the
  // drawing.
  TReportComponent& master = t.Master("masterGeometrieBelastung", "", 0, "");
  master.MaySplit = true;
  master.ChildName = "ChildGeometrie";
  TReportComponent& geometry = t.Band("ChildGeometrie", K::Child, 6.3);
  geometry.BandGrows = true;
  geometry.ChildName = "ChildBelastung";
  t.Object("srGeometrie", K::Subreport, 0, 0, kW, 6.3).PageName = "Page5";
  TReportComponent& loads = t.Band("ChildBelastung", K::Child, 6.3);
  loads.BandGrows = true;
  loads.ChildName = "ChildSystembild";
  t.Object("srBelastung", K::Subreport, 0, 0, kW, 6.3).PageName = "Page6";
  t.Band("ChildSystembild", K::Child, 155.8);
  TReportComponent& title = t.Memo("headlineSystemBild", 9, 2.6, 153.5, 6);
  title.Align = THorzAlign::Center;
  title.FontSize = 12;
  title.Bold = true;
  // The picture ends at 10.3 + 142.5 = 152.8 mm, which leaves 3 mm of the band's 155.8. A change
  // to one height has to respect the other.
  TReportComponent& picture = t.Object("imgSystemBild", K::Picture, 0, 10.3, kW, 142.5);
  picture.Frame = true;
  picture.Shadow = true;
  t.Page("Page3", {"masterGeometrieBelastung"});

  t.SectionTitle("headerGeometrie", "headlineGeometrie", "ChildSpaceHeaderGeometrie");
  t.Master("masterGeometrie", "dsGeometrieDaten", kRowHeight, "headerGeometrie");
  ValueColumns(t, "geo");
  t.Page("Page5", {"masterGeometrie"});

  // Lower puts 5 mm of space above this title, which follows the geometry section on the same
  // page.
  t.SectionTitle("headerBelastung", "headlineBelastung", "ChildSpaceHeaderBelastung", true);
  t.Master("masterBelastung", "dsBelastungsDaten", kRowHeight, "headerBelastung");
  ValueColumns(t, "bel");
  t.Page("Page6", {"masterBelastung"});
}

void WriteBendingAndForcePages(TemplateWriter& t) {
  t.SectionTitle("headerDuebelBiegung", "headlineDuebelBiegung", "ChildSpaceHeaderBiegung");
  t.Master("masterDuebelBiegung", "dsDuebelBiegungDaten", kRowHeight, "headerDuebelBiegung")
      .KeepTogether = true;
  // Wrapping is turned off after FieldMemo has set up the memo; Grows stays on.
  t.FieldMemo("bieBezeichnung", 8.5, 81, "Bezeichnung", true).WordWrap = false;
  t.FieldMemo("bieWert", 90, 80, "Wert", true).WordWrap = false;
  t.Page("Page11", {"masterDuebelBiegung"});

  // The column titles stand in the title's child, above a full-width line.
  t.SectionTitle("headerSchnittkraefte", "headlineSchnittkraefte", "ChildSpaceHeaderSK", false, 9);
  // These titles land on ChildSpaceHeaderSK, which SectionTitle left as the current band. Hence
  // its 9 mm: the titles end at 2 + 4.8 = 6.8 mm and the line lies on the bottom edge.
  t.Memo("skrDuebelNummer", 8.5, 2, 33);
  // The value memos below repeat these left edges, the width and the centring, so a moved column
  // has to be changed in both places.
  for (auto [name, left] : {std::pair{"skrResN", 42.3}, {"skrResV", 75.1}, {"skrResM", 109.0}}) {
    t.Memo(name, left, 2, 24.3).Align = THorzAlign::Center;
  }
  t.Object("skrLine", K::Line, 0, 9, kW, 0);
  t.Master("masterSchnittkraefte", "dsSchnittkraefte", kRowHeight, "headerSchnittkraefte")
      .KeepTogether = true;
  t.FieldMemo("skrDuebenNummerWert", 8.5, 33, "Duebelnummer", false);
  t.FieldMemo("skrResNWert", 42.3, 24.3, "ResN", false).Align = THorzAlign::Center;
  t.FieldMemo("skrResVWert", 75.1, 24.3, "ResV", false).Align = THorzAlign::Center;
  t.FieldMemo("skrResMWert", 109, 24.3, "ResM", false).Align = THorzAlign::Center;
  t.Page("Page7", {"masterSchnittkraefte"});

  // Built even though childDickeAP is hidden, so lookups by name still find these components.
  t.SectionTitle("HeaderDickeAP", "headlineDickeAP", "ChildSpaceHeaderDickeAP");
  t.Master("MasterDickeAP", "dsDickeAP", kRowHeight, "HeaderDickeAP");
  t.FieldMemo("TextDickeAP", 8.5, 166.5, "Text", false);
  t.Page("Page13", {"MasterDickeAP"});
}

void WriteRemarksPage(TemplateWriter& t) {
  t.SectionTitle("headerAnmerkungen", "headlineAnmerkungen", "ChildSpaceHeaderAnmerkung");
  t.Master("masterAnmerkungen", "dsAnmerkungen", kRowHeight, "headerAnmerkungen");
  // This memo is almost as wide as the line, but the remark starts 8.4 mm to its right, so only a
  // short text here stays clear of it.
  t.FieldMemo("textAnmerkungAnstrich", 8.5, 164, "AnmerkungAnstrich", false);
  t.FieldMemo("textAnmerkung", 16.9, 156, "Anmerkung", false);
  t.Page("Page9", {"masterAnmerkungen"});
}

void WriteAnchorPage(TemplateWriter& t) {
  t.SectionTitle("headerDuebelDaten", "headlineDuebeldaten", "ChildSpaceHeaderDuebel");
  TReportComponent& master =
      t.Master("masterDuebelDaten", "dsDuebelDaten", kRowHeight, "headerDuebelDaten");
  master.KeepTogether = true;
  t.FieldMemo("dueBezeichnung", 8.5, 79.7, "Bezeichnung", true);
  t.FieldMemo("dueWert", 90, 20, "Wert", false);
  t.FieldMemo("dueEinheit", 110, 60, "Einheit", false);
  t.Memo("Memo1", 170, 0, 5);

  // A master band used as a header: masterArtikelDaten names it as its HeaderName, and so it is
  // missing from the page's own list. It holds the column titles of the articles.
  t.Master("MasterData3", "", 10, "");
  struct Title {
    const char* Name;
    double Left;
    double Width;
    bool Html;
  };
  for (const Title& title :
       {Title{"artArtikelnummer", 6, 23, false}, Title{"artLangname", 29, 41, false},
        Title{"artTFix", 72, 16, true}, Title{"artContent", 90, 33, false},
        Title{"artArtikelImage", 125, 47.5, false}}) {
    TReportComponent& memo = t.Memo(title.Name, title.Left, 2, title.Width);
    memo.Bold = true;
    memo.Html = title.Html;
    memo.Expressions = false;
    // The first column, at 6 mm, keeps its left alignment; the others are centred.
    if (title.Left > 6) memo.Align = THorzAlign::Center;
  }
  t.Object("artLine", K::Line, 0, 8, kW, 0);

  TReportComponent& articles =
      t.Master("masterArtikelDaten", "dsArtikelDaten", 27.5, "MasterData3");
  articles.KeepTogether = true;
  articles.FooterName = "FooterDuebelDaten";
  // Undoes the growth that Master turns on, so each article row keeps 27.5 mm. The picture (2 +
  // 25.5) and Memo2 (15 + 12.5) both end exactly there.
  articles.BandGrows = false;
  // "Content" comes before the picture: asking for it links the picture of the same row.
  TReportComponent& number = t.Memo("artArtikelnummerWert", 6, 2, 21);
  number.DataField = "Artikelnummer";
  number.Html = true;
  TReportComponent& content = t.Memo("artVEWert", 90, 2, 33);
  content.DataField = "Content";
  content.Align = THorzAlign::Right;
  TReportComponent& tfix = t.Memo("artTFixWert", 72, 2, 16);
  tfix.DataField = "tfix";
  tfix.Align = THorzAlign::Right;
  t.Memo("artLangnameWert", 29, 2, 41).DataField = "Langname";
  t.Object("artArtikelImageWert", K::Picture, 125, 2, 47.5, 25.5);
  TReportComponent& remark = t.Memo("Memo2", 6, 15, 117.5, 12.5);
  remark.DataField = "Bemerkung";
  remark.VBottom = true;
  t.Band("FooterDuebelDaten", K::Footer, 6).BandGrows = true;
  t.Memo("MemoSummaryDuebelDaten", 8.5, 1, 161).Grows = true;
  t.Page("Page2", {"masterDuebelDaten", "masterArtikelDaten"});
}

// Each entry is a building block for names: "Spalten" gives headerSpalten, masterSpalten,
// textSpaltenWert and the data set dsSpalten. Renaming one therefore breaks every lookup of those
// names. The order here is also the order of the sections on the page.
const char* const kCheckSections[] = {"Stahlversagen",         "Herausziehen",
                                      "Betonausbruch",         "Spalten",
                                      "StahlversagenQuerlast", "Pryout",
                                      "Betonkantenbruch_c1",   "Betonkantenbruch_c2",
                                      "Betonkantenbruch_c3",   "Betonkantenbruch_c4"};

void WriteVerificationPage(TemplateWriter& t) {
  // No spacer is asked for, so the header has no child and remains the current band until the next
  // one is added.
  TReportComponent& header = t.SectionTitle("headerNachweise", "headlineNachweise", "", true);
  header.BandGrows = true;
  // Has no data set and so one record of its own, which carries the page title whatever the row
  // counts of the sections are.
  t.Master("masterNachweise", "", 2, "headerNachweise");
  std::vector<std::string> bands = {"masterNachweise"};
  for (const std::string section : kCheckSections) {
    // Searching backwards from position 0 can only match at the start, so this tests for the
    // prefix and is true for the four edge sections.
    const bool edge = section.rfind("Betonkantenbruch", 0) == 0;
    t.Band("header" + section, K::Header, 8.5).BandGrows = true;
    t.Memo("headline" + section, 8.5, 2.1, 160).Bold = true;
    TReportComponent& master =
        t.Master("master" + section, "ds" + section, 5.3, "header" + section);
    master.KeepTogether = true;
    // The usual value ends at 20.5 + 87.8 = 108.3 mm, just before the Anmerkung column at 109. The
    // wider ones end at 164.3 and 170.5 mm and reach across that column, so long values there
    // count on an empty remark.
    const double value_width = section == "Betonausbruch" ? 143.8 : edge ? 150 : 87.8;
    t.FieldMemo("text" + section + "Bezeichnung", 8.5, 11, "Bezeichnung", true);
    t.FieldMemo("text" + section + "Wert", 20.5, value_width, "Wert", true);
    t.FieldMemo("text" + section + "Anmerkung", 109, 66, "Anmerkung", false);
    bands.push_back("master" + section);
  }
  // Not tied to a data set: one record, whose memos get their texts by name.
  t.Master("masterBetonkantenbruchSumme", "", 10.6, "").KeepTogether = true;
  t.Memo("textBetonkantenbruchSummeBezeichnung", 8.5, 5.3, 11).Html = true;
  t.Memo("textBetonkantenbruchSummeWert", 20.5, 5.3, 87.8, 9).Html = true;
  t.Memo("textBetonkantenbruchSummeAnmerkung", 109, 5.3, 66, 9);
  t.Band("headerNachweiseZusammenfassung", K::Header, 3.5);
  TReportComponent& summary =
      t.Master("NachweiseZusammenfassung", "", 56.1, "headerNachweiseZusammenfassung");
  summary.KeepTogether = true;
  // Added before the texts so that it precedes them in print order. It spans 7.5 to 53 mm, and the
  // last line inside ends at 43.4 + 6 = 49.4 mm. Without a Tag it keeps its default frame colour
  // and no fill.
  t.Object("shapeRahmenNachweiseZusammenfassung", K::Shape, 8.5, 7.5, 160, 45.5).Frame = true;
  t.Memo("textNachweiseZusammenfassung", 10.6, 9.6, 155, 9);
  int line = 0;
  for (double top : {20.2, 27.6, 35.0}) {
    t.Memo("memoNachweiseZusammenfassung" + std::to_string(++line), 10.6, top, 155, 6).Html = true;
  }
  TReportComponent& verdict = t.Memo("textDuebelZulaessigJaNein", 10.6, 43.4, 155, 6);
  verdict.FontSize = 12;
  verdict.Bold = true;
  // Appended after the loop, so the sum and the summary follow the ten sections. The headers are
  // not listed, since their masters name them.
  bands.push_back("masterBetonkantenbruchSumme");
  bands.push_back("NachweiseZusammenfassung");
  t.Page("Page8", bands);
}

}  // namespace

// Works once per report: a second call throws std::logic_error at the first band, whose name is
// already taken. The order of these calls does not set the order of the printed sections; the
// chain in WriteMainPage does.
void BuildReportTemplate(TReport& Report) {
  TemplateWriter t(Report);
  WriteMainPage(t);
  WriteProjectPage(t);
  WriteGeometryAndLoadPages(t);
  WriteBendingAndForcePages(t);
  WriteVerificationPage(t);
  WriteAnchorPage(t);
  WriteRemarksPage(t);
}

// Swaps the lowest and the third byte, keeps the middle one and drops the top byte. For example
// 3742463 is 0x391AFF and becomes 0xFF1A39, a red; greys such as 0xB4B4B4 come out unchanged.
uint32_t ColorFromBGR(uint32_t Bgr) {
  return ((Bgr & 0xFF) << 16) | (Bgr & 0xFF00) | ((Bgr >> 16) & 0xFF);
}

void ApplyReportColours(TReport& Report) {
  const uint32_t light_grey = ColorFromBGR(11842740);
  const uint32_t grey = ColorFromBGR(8421504);
  for (TReportComponent* component : Report.Components()) {
    // Tag alone does not decide, as the title bar and its memo both carry 1: the frame kinds get
    // fill and frame colours, the memo a font colour.
    const bool framed = component->Kind == K::Shape || component->Kind == K::Picture ||
                        component->Kind == K::RichText;
    // Fill and frame get the same colour, so the bar shows no border.
    if (framed && component->Tag == 1) {
      component->FillColor = light_grey;
      component->FrameColor = light_grey;
    } else if (framed && (component->Tag == 8 || component->Tag == 9)) {
      component->FillColor = light_grey;
      component->FrameColor = grey;
    } else if (component->Kind == K::Memo && component->Tag == 1) {
      // Without a fill of its own the title lets the grey bar behind it show through.
      component->FillColor.reset();
      component->FontColor = ColorFromBGR(3742463);
      component->Bold = true;
    }
  }
}

}  // namespace report
