#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "cad/geometry/double_matrix.h"
#include "cad/geometry/string_grid.h"
#include "cad/geometry/tests/matrix_test_util.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace cad {
namespace {

using test_support::FromRows;
using test_support::RowList;
using test_support::Rows;

std::vector<uint8_t> Saved(const TMatrix& m) {
  platform::TMemoryStream stream;
  m.SaveToStream(stream);
  return stream.Bytes();
}

TEST(MatrixStream, HeaderBytesAndRoundTrip) {
  const TMatrix m = FromRows({{1, 2, 3}, {4.5, -5, 1e300}});
  const std::vector<uint8_t> bytes = Saved(m);
  ASSERT_EQ(bytes.size(), 16u + 48u);
  // length 3, "MME", marker 9554, version 257, 3 columns, 2 rows
  const std::vector<uint8_t> header = {0x03, 0x4D, 0x4D, 0x45, 0x52, 0x25, 0x01, 0x01,
                                       0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 16), header);
  // The first element stored after the header is row 1, column 2 ... in row order: 2.0 second.
  double second;
  std::memcpy(&second, &bytes[24], 8);
  EXPECT_EQ(second, 2.0);

  platform::TMemoryStream stream(bytes);
  TMatrix loaded(1, 1);
  loaded.LoadFromStream(stream);
  EXPECT_EQ(Rows(loaded), Rows(m));
  EXPECT_EQ(stream.Remaining(), 0);
}

// No columns of 2 130 705 152 rows: the shape loads and saves back to its 16 bytes with no
// element to read or write (the fuzzer found it costing seconds in a loop over empty rows).
TEST(MatrixStream, ShapeWithoutElementsLoadsAndSavesAtOnce) {
  const std::vector<uint8_t> bytes = {0x03, 0x4D, 0x4D, 0x45, 0x52, 0x25, 0x01, 0x01,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x7E};
  platform::TMemoryStream stream(bytes);
  TMatrix loaded(1, 1);
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.GetColCount(), 0);
  EXPECT_EQ(loaded.GetRowCount(), 0x7EFFFF00);
  EXPECT_EQ(Saved(loaded), bytes);
}

TEST(MatrixStream, BadOrShortStreamsLeaveTheMatrix) {
  const std::vector<uint8_t> good = Saved(FromRows({{1, 2}, {3, 4}}));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  auto with = [&](size_t offset, uint8_t value) {
    std::vector<uint8_t> b = good;
    b[offset] = value;
    return b;
  };
  auto cut = [&](size_t length) {
    return std::vector<uint8_t>(good.begin(), good.begin() + length);
  };
  const Case cases[] = {
      {"signature", with(3, 'X'), "Wrong signature of matrix"},
      {"signature length", with(0, 4), "Wrong signature of matrix"},
      {"marker", with(4, 0x53), "Wrong header of matrix"},
      {"version 258", with(6, 0x02), "Version of file not supported"},
      {"empty", {}, "Wrong signature of matrix"},
      {"cut in marker", cut(5), "Wrong header of matrix"},
      {"cut in version", cut(7), "Version of file not supported"},
      {"cut in counts", cut(12), "Stream read error"},
      {"cut in elements", cut(good.size() - 1), "Stream read error"},
      {"negative rows", with(15, 0x80), "Stream read error"},
      {"huge columns", with(11, 0x7F), "Stream read error"},
  };
  for (const Case& c : cases) {
    platform::TMemoryStream stream(c.bytes);
    TMatrix m = FromRows({{7}});
    try {
      m.LoadFromStream(stream);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const platform::Exception& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
    EXPECT_EQ(Rows(m), (RowList{{7}})) << c.what;
  }
}

// Every prefix of a valid stream and every single-byte change of its header either loads a
// whole matrix or raises, leaving the matrix as it was.
TEST(MatrixStream, CorruptCorpusNeverHalfLoads) {
  const std::vector<uint8_t> good = Saved(FromRows({{1, 2, 3}, {4, 5, 6}}));
  std::vector<std::vector<uint8_t>> corpus;
  for (size_t length = 0; length < good.size(); ++length) {
    corpus.emplace_back(good.begin(), good.begin() + length);
  }
  for (size_t offset = 0; offset < 16; ++offset) {
    for (uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      std::vector<uint8_t> bytes = good;
      bytes[offset] = value;
      corpus.push_back(bytes);
    }
  }
  for (const std::vector<uint8_t>& bytes : corpus) {
    platform::TMemoryStream stream(bytes);
    TMatrix m = FromRows({{7}});
    try {
      m.LoadFromStream(stream);
      EXPECT_EQ(16 + 8 * int64_t{m.GetColCount()} * m.GetRowCount(), stream.GetPosition());
    } catch (const platform::Exception&) {
      EXPECT_EQ(Rows(m), (RowList{{7}}));
    }
  }
}

TEST(MatrixStream, FileRoundTripAndMissingFile) {
  const auto dir = std::filesystem::temp_directory_path() / "brimlow_matrix_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "m.mat").string();
  const TMatrix m = FromRows({{1, 2}, {3, 4}, {5, 6}});
  m.SaveToFile(path);
  EXPECT_EQ(std::filesystem::file_size(path), 16u + 48u);
  TMatrix loaded(0, 0);
  loaded.LoadFromFile(path);
  EXPECT_EQ(Rows(loaded), Rows(m));
  EXPECT_THROW(loaded.LoadFromFile((dir / "missing.mat").string()), platform::EFOpenError);
  std::filesystem::remove_all(dir);
}

TEST(MatrixGrid, FillsFixedPointTextsFromTheOffset) {
  const TMatrix m = FromRows({{1.0 / 3, -2.5, 0}, {123.456789, 99999.95, -1e-9}});
  TStringGrid grid;
  grid.SetColCount(10);
  grid.SetRowCount(10);
  m.FillGridWithMatrix(&grid, 1, 2);
  EXPECT_EQ(grid.GetColCount(), 4);
  EXPECT_EQ(grid.GetRowCount(), 4);
  const std::vector<std::vector<std::string>> expected = {
      {"0.33333000", "-2.50000000", "0.00000000"},
      {"123.46000000", "1E5", "0.00000000"},  // rounded to six integer digits: general form
  };
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.GetCells(1 + c, 2 + r), expected[r][c]) << r << c;
  }
  EXPECT_EQ(grid.GetCells(0, 0), "");

  m.FillGridWithMatrix(&grid, 0, 0, platform::TFormatSettings::German());
  EXPECT_EQ(grid.GetCells(0, 0), "0,33333000");
  m.FillGridWithMatrix(nullptr, 0, 0);
}

}  // namespace
}  // namespace cad
