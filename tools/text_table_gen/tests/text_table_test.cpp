#include "tools/text_table_gen/text_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace text_table_gen {
namespace {

// Without a name of its own a row is named after its id ("kId7", "kIdMinus5", "kId15").
std::string Row(const std::string& id, const std::string& de, const std::string& es,
                std::string name = "") {
  if (name.empty()) {
    name = "\"kId";
    for (const char c : id) {
      if (c == '-') name += "Minus";
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    name += '"';
  }
  return R"({"id": )" + id + R"(, "name": )" + name + R"(, "de_DE": )" + de + R"(, "es_ES": )" +
         es + "}";
}

TEST(TextTableGen, SortsByIdAndPicksTheLanguage) {
  const std::string data = "[" + Row("20002", R"("Abbrechen")", R"("Cancelar")") + "," +
                           Row("-5", R"("minus")", R"("menos")") + "," +
                           Row("20001", R"("A4")", R"("A4")") + "]";
  const auto de = ReadTextTable(data, "de_DE");
  ASSERT_EQ(de.size(), 3u);
  EXPECT_EQ(de[0].id, -5);
  EXPECT_EQ(de[1].id, 20001);
  EXPECT_EQ(de[2].id, 20002);
  EXPECT_EQ(de[2].text, "Abbrechen");
  EXPECT_EQ(de[0].name, "kIdMinus5");
  EXPECT_EQ(de[2].name, "kId20002");
  EXPECT_EQ(ReadTextTable(data, "es_ES")[2].text, "Cancelar");
}

TEST(TextTableGen, TextsKeepEveryByte) {
  // JSON escapes become the bytes they stand for; blanks at either end stay.
  const auto rows = ReadTextTable("[" + Row("1", R"("  a\r\n\"b\"|ψ≥ ")", R"("x")") + "]", "de_DE");
  EXPECT_EQ(rows.at(0).text, "  a\r\n\"b\"|\xCF\x88\xE2\x89\xA5 ");
}

TEST(TextTableGen, RefusesFaultyDataFiles) {
  const std::string ok = Row("1", R"("a")", R"("b")");
  const struct Case {
    const char* name;
    std::string data;
    const char* message;  // part of the error text
  } cases[] = {
      {"duplicate id", "[" + ok + "," + Row("1", R"("c")", R"("d")") + "]", "id 1: duplicate id"},
      {"missing Spanish", R"([{"id": 1, "name": "kA", "de_DE": "a"}])", "id 1: no es_ES text"},
      {"missing German", R"([{"id": 1, "name": "kA", "es_ES": "a"}])", "id 1: no de_DE text"},
      {"duplicate name",
       "[" + Row("1", R"("a")", R"("b")", R"("kA")") + "," +
           Row("2", R"("c")", R"("d")", R"("kA")") + "]",
       "id 2: duplicate name \"kA\""},
      {"no name", R"([{"id": 1, "de_DE": "a", "es_ES": "b"}])", "id 1: no \"name\""},
      {"name not a string", "[" + Row("1", R"("a")", R"("b")", "5") + "]", "not a string"},
      {"name without k", "[" + Row("1", R"("a")", R"("b")", R"("Cancel")") + "]", "\"Cancel\""},
      {"name of a k only", "[" + Row("1", R"("a")", R"("b")", R"("k")") + "]", "\"k\" is not"},
      {"name in lower case", "[" + Row("1", R"("a")", R"("b")", R"("kcancel")") + "]", "kcancel"},
      {"name with a blank", "[" + Row("1", R"("a")", R"("b")", R"("kA b")") + "]", "kA b"},
      {"name with a sign", "[" + Row("1", R"("a")", R"("b")", R"("kA-b")") + "]", "kA-b"},
      {"empty text", "[" + Row("7", R"("a")", R"("")") + "]", "id 7: the es_ES text is empty"},
      {"text not a string", "[" + Row("7", "3", R"("a")") + "]", "not a string"},
      {"NUL in a text", "[" + Row("7", R"("a\u0000b")", R"("a")") + "]", "NUL"},
      {"invalid UTF-8", "[" + Row("7", "\"\xC3\x28\"", R"("a")") + "]", "UTF-8"},
      {"overlong UTF-8", "[" + Row("7", "\"\xC0\xAF\"", R"("a")") + "]", "UTF-8"},
      {"lone surrogate", "[" + Row("7", R"("\ud800")", R"("a")") + "]", "surrogate"},
      {"id too large", "[" + Row("2147483648", R"("a")", R"("b")") + "]", "not a 32-bit"},
      {"id too small", "[" + Row("-2147483649", R"("a")", R"("b")") + "]", "not a 32-bit"},
      {"id not integral", "[" + Row("1.5", R"("a")", R"("b")") + "]", "not an integer"},
      {"id as text", "[" + Row(R"("1")", R"("a")", R"("b")") + "]", "not an integer"},
      {"no id", R"([{"name": "kA", "de_DE": "a", "es_ES": "b"}])", "row 1: no \"id\""},
      {"unknown member", R"([{"id": 1, "name": "kA", "de_DE": "a", "es_ES": "b", "de_de": "c"}])",
       "unknown member \"de_de\""},
      {"row not an object", "[" + ok + ", 5]", "row 2: not a JSON object"},
      {"not an array", ok, "not a JSON array"},
      {"empty array", "[]", "no texts"},
      {"truncated", "[" + ok, "parse"},
  };
  for (const Case& c : cases) {
    try {
      ReadTextTable(c.data, "de_DE");
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
  EXPECT_THROW(ReadTextTable("[" + ok + "]", "en_GB"), std::runtime_error);
}

TEST(TextTableGen, WritesEscapedCSource) {
  // Quote and backslash escaped; CR, LF and every UTF-8 byte as three-digit octal, so the digit
  // after "\012" stays a digit of the text.
  const std::string source =
      WriteTextTableSource({{20001, "A4", "kA4"}, {7, "a\"b\\c\r\n1\xC3\xA4", "kB"}}, "de_DE");
  EXPECT_NE(source.find("    {20001, 2, \"A4\"},\n"), std::string::npos) << source;
  EXPECT_NE(source.find(R"(    {7, 10, "a\"b\\c\015\0121\303\244"},)"), std::string::npos)
      << source;
  EXPECT_NE(source.find("#include \"language/text_table.h\""), std::string::npos);
  EXPECT_NE(source.find("kTextTableSize"), std::string::npos);
}

TEST(TextTableGen, WritesNamedIdsWithoutTexts) {
  const std::string header =
      WriteTextIdsHeader({{-5, "minus", "kMinus"}, {20002, "Abbrechen", "kCancel"}});
  EXPECT_EQ(header.rfind("#pragma once\n", 0), 0u) << header;
  EXPECT_NE(header.find("namespace text_id {\n\n"
                        "inline constexpr int32_t kMinus = -5;\n"
                        "inline constexpr int32_t kCancel = 20002;\n\n"
                        "}  // namespace text_id\n"),
            std::string::npos)
      << header;
  EXPECT_EQ(header.find("Abbrechen"), std::string::npos);
}

}  // namespace
}  // namespace text_table_gen
