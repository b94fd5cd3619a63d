#include "tools/text_table_gen/text_table.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>

namespace text_table_gen {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

bool IsKnownLocale(std::string_view locale) {
  return std::find(std::begin(kLocales), std::end(kLocales), locale) != std::end(kLocales);
}

int32_t ReadId(const json& row, const std::string& where) {
  const auto it = row.find("id");
  if (it == row.end()) Fail(where, "no \"id\"");
  const json& id = *it;
  if (!id.is_number_integer()) Fail(where, "\"id\" is not an integer");
  const bool fits = id.is_number_unsigned()
                        ? id.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                        : id.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              id.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits) Fail(where, "\"id\" " + id.dump() + " is not a 32-bit integer");
  return static_cast<int32_t>(id.get<int64_t>());
}

// The name becomes a C++ constant: the house style of constants, and nothing a compiler could
// read as anything but one identifier.
std::string ReadName(const json& row, const std::string& where) {
  const auto it = row.find("name");
  if (it == row.end()) Fail(where, "no \"name\"");
  if (!it->is_string()) Fail(where, "the name is not a string");
  const std::string& name = it->get_ref<const std::string&>();
  const auto is_name_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  if (name.size() < 2 || name[0] != 'k' || name[1] < 'A' || name[1] > 'Z' ||
      !std::all_of(name.begin(), name.end(), is_name_char)) {
    Fail(where, "the name \"" + name + "\" is not \"k\", a capital and letters, digits or \"_\"");
  }
  return name;
}

// The library hands texts out NUL-terminated, and an empty text could not be told apart from
// an id without a text: both would lose a text silently.
void CheckText(const json& row, std::string_view locale, const std::string& where) {
  const auto it = row.find(locale);
  if (it == row.end()) Fail(where, "no " + std::string(locale) + " text");
  if (!it->is_string()) Fail(where, "the " + std::string(locale) + " text is not a string");
  const std::string& text = it->get_ref<const std::string&>();
  if (text.empty()) Fail(where, "the " + std::string(locale) + " text is empty");
  if (text.find('\0') != std::string::npos) {
    Fail(where, "the " + std::string(locale) + " text contains a NUL character");
  }
}

// Octal escapes take at most three digits, so a following digit can never join them (a hex
// escape would swallow it). Every byte outside printable ASCII is escaped, which keeps the
// generated source independent of the compiler's source character set.
void AppendCLiteral(std::string& out, const std::string& text) {
  out += '"';
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      out += escape;
    }
  }
  out += '"';
}

}  // namespace

std::vector<TextRow> ReadTextTable(std::string_view json_text, std::string_view locale) {
  if (!IsKnownLocale(locale)) Fail(std::string(locale), "unknown locale");
  json data;
  try {
    data = json::parse(json_text);
  } catch (const json::parse_error& e) {
    Fail("data file", e.what());  // also where a text is not valid UTF-8
  }
  if (!data.is_array()) Fail("data file", "not a JSON array");
  if (data.empty()) Fail("data file", "no texts");

  std::vector<TextRow> rows;
  rows.reserve(data.size());
  std::set<int32_t> seen;
  std::set<std::string> names;
  for (size_t i = 0; i < data.size(); ++i) {
    const json& row = data[i];
    const std::string position = "row " + std::to_string(i + 1);
    if (!row.is_object()) Fail(position, "not a JSON object");
    const int32_t id = ReadId(row, position);
    const std::string where = "id " + std::to_string(id);
    if (!seen.insert(id).second) Fail(where, "duplicate id");
    for (const auto& [key, value] : row.items()) {
      if (key != "id" && key != "name" && !IsKnownLocale(key))
        Fail(where, "unknown member \"" + key + "\"");
    }
    std::string name = ReadName(row, where);
    if (!names.insert(name).second) Fail(where, "duplicate name \"" + name + "\"");
    for (const std::string_view each : kLocales) CheckText(row, each, where);
    rows.push_back({id, row.at(std::string(locale)).get<std::string>(), std::move(name)});
  }
  std::sort(rows.begin(), rows.end(),
            [](const TextRow& a, const TextRow& b) { return a.id < b.id; });
  return rows;
}

std::string WriteTextTableSource(const std::vector<TextRow>& rows, std::string_view locale) {
  std::string out;
  out += "// Generated by text_table_gen from the language data file: the ";
  out += locale;
  out += " texts. Do not edit.\n";
  out += "#include \"language/text_table.h\"\n\nnamespace language {\n\n";
  out += "const TextEntry kTextTable[] = {\n";
  for (const TextRow& row : rows) {
    out += "    {" + std::to_string(row.id) + ", " + std::to_string(row.text.size()) + ", ";
    AppendCLiteral(out, row.text);
    out += "},\n";
  }
  out += "};\n";
  out += "const std::size_t kTextTableSize = sizeof(kTextTable) / sizeof(kTextTable[0]);\n";
  out += "\n}  // namespace language\n";
  return out;
}

std::string WriteTextIdsHeader(const std::vector<TextRow>& rows) {
  std::string out;
  out += "#pragma once\n";
  out += "// Generated by text_table_gen from the language data file: the name of every text id.\n";
  out += "// Do not edit; name a new text in the data file.\n\n";
  out += "#include <cstdint>\n\nnamespace text_id {\n\n";
  for (const TextRow& row : rows) {
    out += "inline constexpr int32_t " + row.name + " = " + std::to_string(row.id) + ";\n";
  }
  out += "\n}  // namespace text_id\n";
  return out;
}

}  // namespace text_table_gen
