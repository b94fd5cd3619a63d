#pragma once
// Shared by the table tests: a table definition on an object with its value, and row builders
// over the kinds that have classes (texts and long integers).

#include <cstdint>
#include <string>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/tests/value_block_support.h"
#include "platform/stream.h"

namespace objectlist::test_support {

struct TableFixture {
  TUniversalObject owner{1, 0, 1, 0, 0, "Objekt", nullptr};
  TPr_Table definition{5, "Maße", &owner};
  TPr_Table_Short value{&definition, &owner, pkTable};

  TPropertyObject* add_column(int32_t id, TPropertyKind kind, const std::string& name = "Spalte") {
    return definition.HeaderRow()->NewItem(id, name, kind);
  }
  // A row with one cell per column, each tied to its column; texts and numbers as given.
  TRowPropertyList_Short* add_row(const std::vector<std::string>& texts,
                                  const std::vector<int32_t>& numbers = {}) {
    TRowPropertyList_Short* row = value.NewRow(true, -1);
    size_t t = 0, n = 0;
    for (int32_t c = 0; c < definition.GetColCount(); ++c) {
      TPropertyObject* column = definition.GetCol(c);
      TPropertyObject_Short* cell = row->NewItem(column, column->GetPropertyKind());
      if (auto* text = dynamic_cast<TPr_Text_Short*>(cell)) text->SetValue_Text(texts.at(t++));
      if (auto* number = dynamic_cast<TPr_LongInt_Short*>(cell))
        number->SetValue_LongInt(numbers.at(n++));
    }
    return row;
  }
};

// The text of the cell with that id in every row, in row order.
inline std::vector<std::string> column_texts(const TPr_Table_Short& table, int32_t id) {
  std::vector<std::string> result;
  for (int32_t r = 0; r < table.GetRowCount(); ++r) {
    const auto* cell = dynamic_cast<const TPr_Text_Short*>(table.GetRow(r)->SearchProperty(id));
    result.push_back(cell ? cell->GetValue_Text() : "<none>");
  }
  return result;
}

inline std::vector<int32_t> row_ids(const TPr_Table_Short& table) {
  std::vector<int32_t> result;
  for (int32_t r = 0; r < table.GetRowCount(); ++r) result.push_back(table.GetRow(r)->GetRowID());
  return result;
}

// Reads a value block from Bytes; answers the bytes left behind it.
inline int64_t read_value_block(TCustomPropertyObject& Property, const std::vector<uint8_t>& Bytes,
                                int32_t Version = 17) {
  platform::TMemoryStream stream(Bytes);
  Property.read_value_block(stream, Version);
  return stream.Remaining();
}

}  // namespace objectlist::test_support
