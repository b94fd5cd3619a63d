#pragma once
// Reads the language data file (a JSON array of {"id", "name", "de_DE", "es_ES"}) and writes the
// C++ table of one language that the language library looks up, and the header of named ids that
// the code asks for its texts by. Any fault in the data file stops the build rather than shipping
// a library with a missing or broken text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text_table_gen {

struct TextRow {
  int32_t id;
  std::string text;  // UTF-8, never empty, no NUL
  std::string name;  // the C++ name of the id: "k", a capital, then letters, digits or "_"
};

// The languages every row must carry; a library is built for each.
inline constexpr std::string_view kLocales[] = {"de_DE", "es_ES"};

// Checks every row of the data file for both languages and answers the texts of `locale`,
// sorted by id. Throws std::runtime_error naming the fault and the id: malformed JSON or invalid
// UTF-8, an id that is not a 32-bit integer, a duplicate id, a missing, empty or unknown text, a
// missing, malformed or duplicate name.
std::vector<TextRow> ReadTextTable(std::string_view json, std::string_view locale);

// The C++ source that defines language::kTextTable and language::kTextTableSize from the rows
// (which must be sorted by id).
std::string WriteTextTableSource(const std::vector<TextRow>& rows, std::string_view locale);

// The C++ header that names every id in namespace text_id (`text_id::kCancel`), in id order.
// It holds no text, so that only a new or renamed id changes it.
std::string WriteTextIdsHeader(const std::vector<TextRow>& rows);

}  // namespace text_table_gen
