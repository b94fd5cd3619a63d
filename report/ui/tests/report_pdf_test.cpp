/*
 * Builds reports from a small project, writes them as PDF and reads text, page data and images
 * back with poppler's tools. Most tests change project parameters first and then call Write, which
 * fills the report data, lays it out and writes the file; a change made after that would not reach
 * the PDF. Text is mostly compared through Compact, because the places where extracted text breaks
 * depend on the layout.
 */
#include "report/ui/report_pdf.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "report/report_build.h"
#include "report/ui/report_renderer.h"
#include "report/ui/tests/pdf_tools.h"

namespace report {
namespace {

// A report built from a small project with the German texts, written as PDF and read back.
class ReportPdfTest : public anchormodel_test::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    std::filesystem::copy_file(GERMAN_LANGUAGE_LIBRARY, folder_.path() / "Brimlow.de_DE.so");
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {folder_.str(), folder_.str(), folder_.str()});
    params_ = std::make_unique<anchormodel::TParameters>();
    record_ = products_.NewItem(1, 0, 1002, "Anker");
    // The section test looks for this text in the PDF, as it does for the project name set below.
    record_->SetShortPropValue_Text("Ankerstange M12", 1);
    record_->SetShortPropValue_Double(110, 20);
    params_->SetCurDuebel(record_);
    anchormodel::TProjektParameter& pp = *params_->GetProjektParameter();
    pp.SetPrintProjektdaten(true);
    pp.SetBauvorhabenBezeichnung("Halle Nord");
    pp.SetStartPage(1);
  }
  void TearDown() override {
    params_.reset();
    program_base::FreeLanguageManager();
    ApplicationTest::TearDown();
  }

  // Builds, prepares and writes the report; answers the PDF's file name.
  std::string Write() {
    TReportContext context{data_,
                           *params_,
                           program_base::LanguageManager()->GetGetRes(),
                           platform::TFormatSettings::German(),
                           {},
                           "",
                           "Brimlow Seltra 1.2"};
    BuildReportData(context);
    // Must follow BuildReportData: the renderer places copies of the components, so a layout made
    // earlier would still show the old contents.
    renderer_.Prepare();
    const std::string file = folder_.str() + "/report.pdf";
    WriteReportPdf(renderer_, file);
    return file;
  }

  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  std::unique_ptr<anchormodel::TParameters> params_;
  objectlist::TUniversalList products_;
  objectlist::TUniversalObject* record_ = nullptr;
  TReportData data_;
  // Declared after data_ because it keeps a reference to the report inside it; members are
  // destroyed in reverse order, so the renderer goes first.
  TReportRenderer renderer_{data_.Report(), platform::TFormatSettings::German()};
};

TEST_F(ReportPdfTest, SectionsInOrderOnA4Pages) {
  const std::string file = Write();
  const PdfInfo info = ReadPdfInfo(file);
  // Qt writes the A4 media box in whole points.
  EXPECT_EQ(info.PageSize, "595 x 842 pts (A4)");
  EXPECT_EQ(info.Pages, renderer_.PageCount());
  ASSERT_GE(info.Pages, 4);
  const std::string text = Compact(PdfText(file));
  // Each title is searched from the place of the one before, which checks the order as well as the
  // presence. A missing title leaves the position alone, so the titles after it are still tested.
  size_t at = 0;
  for (const char* title : {"Projektdaten", "HalleNord", "Geometrie", "Belastung", "Dübelbiegung",
                            "BerechnungnachEOTAETAG001,AnhangC", "AnkerstangeM12", "Anmerkungen"}) {
    const size_t found = text.find(title, at);
    EXPECT_NE(found, std::string::npos) << title << "\n" << text;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(text.find("DickederAnkerplatte"), std::string::npos);
  // The symbols must arrive as characters that can be extracted, not merely as drawn shapes.
  EXPECT_NE(text.find("β"), std::string::npos);
  EXPECT_NE(text.find("γ"), std::string::npos);
  EXPECT_NE(text.find("ψ"), std::string::npos);
  EXPECT_NE(text.find("cm²"), std::string::npos);
  // Geometry, anchor data and remarks each start a page.
  EXPECT_EQ(Compact(PdfText(file, 1)).find("Geometrie"), std::string::npos);
  const int last = info.Pages;
  EXPECT_NE(Compact(PdfText(file, last)).find("Anmerkungen"), std::string::npos);
  // The article number belongs to the anchor data; its absence shows that the remarks do not share
  // their page.
  EXPECT_EQ(Compact(PdfText(file, last)).find("Art.-Nr."), std::string::npos);
  for (int page = 1; page <= last; ++page) {
    const std::string one = Compact(PdfText(file, page));
    // With start page 1 nothing is added to the counter: page 2 of 5 reads "Seite2|5" once the
    // blanks are gone.
    EXPECT_NE(one.find("Seite" + std::to_string(page) + "|" + std::to_string(last)),
              std::string::npos)
        << page;
    EXPECT_NE(one.find("Version:"), std::string::npos) << page;
  }
}

TEST_F(ReportPdfTest, StartPageShiftsTheCounter) {
  params_->GetProjektParameter()->SetStartPage(5);
  const std::string file = Write();
  const int pages = renderer_.PageCount();
  // Start page 5 adds 4 to the page and to the total alike, so a report of four pages begins with
  // "Seite5|8".
  EXPECT_NE(Compact(PdfText(file, 1)).find("Seite5|" + std::to_string(pages + 4)),
            std::string::npos);
}

TEST_F(ReportPdfTest, ProjectDataOnlyWhenChosen) {
  params_->GetProjektParameter()->SetPrintProjektdaten(false);
  const std::string file = Write();
  EXPECT_EQ(Compact(PdfText(file)).find("HalleNord"), std::string::npos);
  // The geometry still starts a new page.
  EXPECT_EQ(Compact(PdfText(file, 1)).find("Geometrie"), std::string::npos);
}

TEST_F(ReportPdfTest, ALongRemarkGrowsAcrossAPageBreak) {
  std::string remark;
  // Forty numbered lines in one memo, too many for the rest of page 1, so the memo has to be split
  // between two pages.
  for (int line = 1; line <= 40; ++line) remark += "Zeile" + std::to_string(line) + "\r\n";
  params_->GetProjektParameter()->SetBemerkungen(remark);
  const std::string file = Write();
  const std::string first = Compact(PdfText(file, 1));
  const std::string second = Compact(PdfText(file, 2));
  EXPECT_NE(first.find("Zeile1"), std::string::npos);
  // The last line is missing from page 1 and found on page 2: the memo continues there and is
  // neither cut off nor moved as a whole.
  EXPECT_EQ(first.find("Zeile40"), std::string::npos);
  EXPECT_NE(second.find("Zeile40"), std::string::npos) << first << "\n----\n" << second;
}

// A remark longer than a line wraps between its words: its blanks were kept as non-breaking
// spaces, and the lines broke inside words.
TEST_F(ReportPdfTest, ALongRemarkWrapsBetweenItsWords) {
  std::string remark;
  for (int i = 0; i < 30; ++i)
    remark += "Lorem ipsum dolor sit amet, consectetur adipiscing elit. ";
  params_->GetProjektParameter()->SetBemerkungen(remark);
  // Not passed through Compact, which would remove the line breaks and join a word that was broken
  // in two.
  const std::string text = PdfText(Write());
  size_t whole = 0;
  for (size_t at = text.find("adipiscing"); at != std::string::npos;
       at = text.find("adipiscing", at + 1)) {
    ++whole;
  }
  // One for each of the 30 sentences. A word split between lines has a break inside, is not found,
  // and lowers the count.
  EXPECT_EQ(whole, 30u) << text;
}

TEST_F(ReportPdfTest, TheDrawingIsEmbeddedAtItsSize) {
  QImage drawing(1983, 1617, QImage::Format_RGB32);
  drawing.fill(Qt::white);
  // The picture is put straight into the report data, so Write is not used here, as it would build
  // that data anew. Prepare has to run afterwards to place the component with its picture.
  data_.SetPicture("imgSystemBild", std::make_shared<TImagePicture>(drawing));
  renderer_.Prepare();
  const std::string file = folder_.str() + "/drawing.pdf";
  WriteReportPdf(renderer_, file);
  // The image must keep its own pixel size in the PDF; a drawing scaled to its frame before
  // writing would be listed with other numbers.
  EXPECT_TRUE(HasImage(PdfImages(file), 1983, 1617)) << PdfImages(file);
}

}  // namespace
}  // namespace report
