#include "anchormodel/ui/rich_text.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "anchormodel/ui/tests/application_fixture.h"

namespace anchormodel {
namespace {

using RichTextTest = anchormodel_test::ApplicationTest;

TEST_F(RichTextTest, TextOfTheDocument) {
  const struct {
    const char* rtf;
    const char* text;  // UTF-8; paragraphs separated by "\n"
  } cases[] = {
      {R"({\rtf1\ansi Hallo Welt})", "Hallo Welt"},
      {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}}{\\colortbl ;\\red255\\green0"
       "\\blue0;}\r\n\\pard\\f0\\fs20 Erste\\par\r\nZweite\\tab Spalte\\par\r\n}",
       "Erste\nZweite\tSpalte\n"},
      {R"({\rtf1 \'c4rger \'80 \'9c})", "Ärger € œ"},
      {R"({\rtf1 Gr\u246?\u223?e \uc2\u8364\'80\'80 Euro{\uc1\u-10179?\u-8704?}\u8364\'80})",
       "Größe € Euro😀€"},
      {R"({\rtf1 {\*\generator Writer;}{\info{\title Titel}}Text{\*\unknown weg} bleibt})",
       "Text bleibt"},
      {R"({\rtf1 a\{b\}c\\d\~e\line f\-g})", "a{b}c\\d\u00a0e\u2028fg"},
      {"{\\rtf1 {\\pict\\wmetafile8 0102abcdef}{\r\n\\stylesheet{\\s0 Normal;}}Bild}", "Bild"},
      {"{\\rtf1 Zeile\\\nNeu}", "Zeile\nNeu"},
      // Table cells are separated by tabs and rows end like paragraphs.
      {R"({\rtf1\trowd\cellx1000\cellx2000\intbl A\cell B\cell\row Nach})", "A\tB\t\nNach"},
      // Raw characters beyond ASCII are read as UTF-8.
      {"{\\rtf1 Dübel}", "Dübel"},
      // Broken input ends cleanly.
      {R"({\rtf1 offen {\b fett)", "offen fett"},
      {R"({\rtf1 zu}}} \'4)", "zu "},
      {R"({\rtf1 x\u)", "x"},
      {R"({\rtf1 x\u99999999999999999999?y})", "xy"},
      // Not RTF: plain text.
      {"Nur Text\nzwei Zeilen", "Nur Text\nzwei Zeilen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rtf);
    QTextDocument document;
    document.setPlainText("alt");
    LoadRichTextFromString(c.rtf, &document);
    EXPECT_EQ(document.toRawText().replace(QChar::ParagraphSeparator, '\n').toStdString(), c.text);
  }
}

struct TextRun {
  std::string text;
  bool bold, italic, underline;
  bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> RunsOf(const QTextDocument& document) {
  std::vector<TextRun> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      runs.push_back({fragment.text().toStdString(), format.fontWeight() == QFont::Bold,
                      format.fontItalic(), format.fontUnderline()});
    }
  }
  return runs;
}

TEST_F(RichTextTest, CharacterFormatsFollowTheGroups) {
  QTextDocument document;
  LoadRichTextFromString(R"({\rtf1 a\b b{\i c\ul d}e\b0 f\ulnone\i\ul g\plain h{\ul0 i}})",
                         &document);
  const std::vector<TextRun> expected = {
      {"a", false, false, false}, {"b", true, false, false},   {"c", true, true, false},
      {"d", true, true, true},    {"e", true, false, false},   {"f", false, false, false},
      {"g", false, true, true},   {"hi", false, false, false},
  };
  EXPECT_EQ(RunsOf(document), expected);
}

}  // namespace
}  // namespace anchormodel
