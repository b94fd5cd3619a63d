// The language data file: which ids it holds. The texts themselves are checked through the
// built libraries.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "language/tests/text_data_file.h"
#include "tools/text_table_gen/text_table.h"

namespace language {
namespace {

using test_support::ReadTextDataFile;

TEST(LanguageDataFile, IsOrderedById) {
  const auto data = nlohmann::json::parse(ReadTextDataFile());
  ASSERT_TRUE(data.is_array());
  for (size_t i = 1; i < data.size(); ++i) {
    EXPECT_LT(data[i - 1].at("id").get<int32_t>(), data[i].at("id").get<int32_t>()) << i;
  }
}

TEST(LanguageDataFile, HoldsEveryIdOfEachRangeInBothLanguages) {
  // The generator refuses a row without both texts, so the ids it reads for one language are
  // those of both.
  const auto rows = text_table_gen::ReadTextTable(ReadTextDataFile(), "de_DE");
  EXPECT_EQ(rows.size(), 732u);

  const struct {
    int32_t first, last;
    size_t count;
  } ranges[] = {
      {20001, 50066, 210},
      {60001, 90061, 138},
      {100001, 270008, 279},  // 268 table rows, 200034, the five about-box ids 200042-200046
                              // and the five messages on stored values 220101-220105
      {12000001, 12000094, 94},
      // The program's own messages beyond the delivered texts: the report's drawing, printing,
      // the PDF file and the edge check the shear's direction leaves out.
      {13000001, 13000011, 11},
  };
  size_t in_ranges = 0;
  for (const auto& range : ranges) {
    size_t count = 0;
    for (const auto& row : rows) count += row.id >= range.first && row.id <= range.last;
    EXPECT_EQ(count, range.count) << range.first;
    in_ranges += count;
  }
  EXPECT_EQ(in_ranges, rows.size());

  for (const auto& row : rows) {
    if (row.id < 12000000) {
      const int32_t group = row.id / 10000;
      EXPECT_TRUE(group >= 2 && group <= 27 && group != 25 && group != 26) << row.id;
    }
  }
  for (const int32_t id : {200034, 200042, 200043, 200044, 200045, 200046}) {
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.id == id; }))
        << id;
  }
}

}  // namespace
}  // namespace language
