/*
 * Checks how number lists and tables are stored, both as a block in a memory stream and as a file
 * holding a two-byte version word followed by such a block. Blocks() pairs list builders with the
 * expected bytes, and the writing, reading, truncation, byte flip and file tests draw on it. A
 * block opens with a marker byte that the caller must consume before LoadFrom_MemoryStream, which
 * starts at the field after it. ShownMessages settles how a failure comes out: as a shown text
 * with a false result or, when built with false, as an exception.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/numbers/number_lists.h"
#include "objectlist/numbers/tests/number_list_test_support.h"
#include "platform/file_util.h"

namespace objectlist {
namespace {

using test_support::Fill;
using test_support::Hex;
using test_support::Numbers;
using test_support::ShownMessages;
using Ints = std::vector<int32_t>;
using Bytes = std::vector<uint8_t>;

// Builders are stored instead of lists because the cases are shared between tests, and each use
// needs a list of its own that it may fill, load or empty.
struct BlockCase {
  const char* name;
  // Gives the receiver for a load. The tables are built without a column count, since loading
  // takes it from the block.
  std::function<std::unique_ptr<TCustomNumberList>()> make_empty;
  std::function<std::unique_ptr<TCustomNumberList>()> make_filled;
  const char* hex;  // the block the filled list writes
};

// Other tests pick cases by position: 0 is the integer list, 2 the pair list and 3 the double
// table. Add new cases at the end, or those tests will work on the wrong block.
const std::vector<BlockCase>& Blocks() {
  static const std::vector<BlockCase> cases = {
      // marker 21, count 2, then 1 and -1
      {"integer list", [] { return std::make_unique<TIntegerList>(); },
       [] {
         auto l = std::make_unique<TIntegerList>();
         Fill(*l, Ints{1, -1});
         return l;
       },
       "15 02000000 01000000 FFFFFFFF"},
      // marker 24, count 1, then 1.5
      {"double list", [] { return std::make_unique<TDoubleList>(); },
       [] {
         auto l = std::make_unique<TDoubleList>();
         l->NewItem(1.5);
         return l;
       },
       "18 01000000 000000000000F83F"},
      // marker 23, count 2, then (1, 0.5) and (-2, 2.0), each with 4 padding bytes
      {"integer/double list", [] { return std::make_unique<TIntegerDoubleList>(); },
       [] {
         auto l = std::make_unique<TIntegerDoubleList>();
         l->NewItem(1, 0.5);
         l->NewItem(-2, 2.0);
         return l;
       },
       "17 02000000 01000000 00000000 000000000000E03F FEFFFFFF 00000000 0000000000000040"},
      // marker 25, 3 columns, not sorted, duplicates, 2 rows of marker 24 with 3 doubles each
      {"double table", [] { return std::make_unique<TDoubleList2D>(); },
       [] {
         auto t = std::make_unique<TDoubleList2D>(3);
         TDoubleList row;
         Fill(row, std::vector<double>{1.0, 2.0, 3.0});
         t->NewItem(&row);
         // NewItem has copied the first three numbers, so the same row can be emptied and used
         // again.
         row.Clear();
         Fill(row, std::vector<double>{0.5, -1.0, 0.0});
         t->NewItem(&row);
         return t;
       },
       "19 03000000 00 01 02000000"
       " 18 03000000 000000000000F03F 0000000000000040 0000000000000840"
       " 18 03000000 000000000000E03F 000000000000F0BF 0000000000000000"},
      // marker 22, 2 columns, sorted, no duplicates, 1 row of marker 21: 7 and -1
      {"integer table", [] { return std::make_unique<TIntegerList2D>(); },
       [] {
         auto t = std::make_unique<TIntegerList2D>(2);
         // The switches are part of the block: after the column count come one byte for sorted and
         // one for duplicates, here 01 00.
         t->SetSorted(true);
         t->SetDuplicates(false);
         TIntegerList row;
         Fill(row, Ints{7, -1});
         t->NewItem(&row);
         return t;
       },
       "16 02000000 01 00 01000000 15 02000000 07000000 FFFFFFFF"},
      // an empty table of 4 columns
      {"empty table", [] { return std::make_unique<TIntegerList2D>(); },
       [] { return std::make_unique<TIntegerList2D>(4); }, "16 04000000 00 01 00000000"},
  };
  return cases;
}

// Writes into a fresh stream, so the result is the block alone, marker included. Tests also use it
// to compare two lists by content, which for tables covers the column count and both switches.
Bytes Written(TCustomNumberList& list) {
  platform::TMemoryStream stream;
  list.SaveTo_MemoryStream(stream, false);
  return stream.Bytes();
}

TEST(NumberListBlocks, GoldenBytesAndSaveSize) {
  for (const BlockCase& c : Blocks()) {
    auto list = c.make_filled();
    const Bytes expected = Hex(c.hex);
    EXPECT_EQ(Written(*list), expected) << c.name;
    // GetSaveSize has to agree with the bytes written, marker included: 1 + 4 + 2 * 4 = 13 for the
    // integer list.
    EXPECT_EQ(list->GetSaveSize(), static_cast<int32_t>(expected.size())) << c.name;
  }
  // The sizes the format promises for the examples.
  EXPECT_EQ(Hex(Blocks()[0].hex).size(), 13u);
  // One marker byte, four for the count, then two entries of 16 bytes: 4 for the integer, 4 of
  // padding and 8 for the double.
  EXPECT_EQ(Hex(Blocks()[2].hex).size(), 37u);
  // The table header takes 1 + 4 + 1 + 1 + 4 = 11 bytes, and each of the two rows 1 + 4 + 3 * 8 =
  // 29, so 11 + 58 = 69.
  EXPECT_EQ(Hex(Blocks()[3].hex).size(), 69u);
}

TEST(NumberListBlocks, SizingTheStreamFirstWritesTheSameBytesAtThePosition) {
  for (const BlockCase& c : Blocks()) {
    auto list = c.make_filled();
    platform::TMemoryStream stream;
    // Two bytes in front move the position off zero. They are stored low byte first as CD AB and
    // must survive, with the block starting right after them.
    stream.WriteValue(uint16_t{0xABCD});
    list->SaveTo_MemoryStream(stream, true);
    Bytes expected = {0xCD, 0xAB};
    const Bytes block = Hex(c.hex);
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(stream.Bytes(), expected) << c.name;
    // Sizing the stream ahead must neither leave spare bytes behind the block nor stop the
    // position short of its end.
    EXPECT_EQ(stream.GetPosition(), stream.GetSize()) << c.name;
  }
}

TEST(NumberListBlocks, RoundTrip) {
  for (const BlockCase& c : Blocks()) {
    platform::TMemoryStream stream(Hex(c.hex));
    auto list = c.make_empty();
    // The marker has to be read here, because LoadFrom_MemoryStream expects the stream to stand
    // just behind it. Without this read the marker would be taken as the first byte of the count.
    ASSERT_EQ(stream.ReadValue<uint8_t>(), list->ListFormat().Marker) << c.name;
    ASSERT_TRUE(list->LoadFrom_MemoryStream(stream)) << c.name;
    // The load must use up exactly its own block; a table depends on this when it reads its rows
    // one after another.
    EXPECT_EQ(stream.Remaining(), 0) << c.name;
    EXPECT_EQ(Written(*list), Hex(c.hex)) << c.name;
  }
}

TEST(NumberListBlocks, EntriesJoinThroughTheReceiversOwnAdd) {
  // marker consumed; count 4: 5, 9, 5, 1
  platform::TMemoryStream stream(Hex("04000000 05000000 09000000 05000000 01000000"));
  TIntegerList list;
  list.NewItem(9);
  // The switches belong to the receiver, as a plain list's block does not carry them. So 5, 9, 5,
  // 1 comes out as 1, 5, 9, with the repeated 5 dropped.
  list.SetDuplicates(false);
  list.SetSorted(true);
  ASSERT_TRUE(list.LoadFrom_MemoryStream(stream));
  EXPECT_EQ(Numbers(list), (Ints{1, 5, 9}));
}

TEST(NumberListBlocks, TableTakesItsFlagsAsStoredWithoutSorting) {
  // 1 column, sorted, no duplicates, rows 3, 1, 3
  platform::TMemoryStream stream(
      Hex("01000000 01 00 03000000 15 01000000 03000000 15 01000000 01000000 "
          "15 01000000 03000000"));
  // The 5 columns are given up for the single column named in the block.
  TIntegerList2D table(5);
  ASSERT_TRUE(table.LoadFrom_MemoryStream(stream));
  EXPECT_EQ(table.GetColCount(), 1);
  EXPECT_TRUE(table.GetSorted());
  EXPECT_FALSE(table.GetDuplicates());
  // The rows stay 3, 1, 3 although the table now counts as sorted and without duplicates. Loading
  // a table therefore does not guarantee the order its sorted switch suggests, unlike the plain
  // list above.
  ASSERT_EQ(table.GetRowCount(), 3);
  EXPECT_EQ(table.Get(0, 0), 3);
  EXPECT_EQ(table.Get(1, 0), 1);
  EXPECT_EQ(table.Get(2, 0), 3);
}

// ---- corrupt blocks ----

struct CorruptCase {
  const char* name;
  // Called several times per case: for the expected text, for both loads and for the untouched
  // list that the result is compared with.
  std::function<std::unique_ptr<TCustomNumberList>()> make;
  const char* body_hex;  // after the marker
};

// Numbers are stored low byte first, so FFFFFF7F is 2147483647 and FFFFFFFF is -1. The pair list
// claims 2 entries, needing 32 bytes, but only 20 follow its count. The row with 2 numbers for 3
// columns has zeros behind it: the 21 bytes after the header exceed the 17 of a full row, so only
// comparing the row's count with the column count reveals it.
const std::vector<CorruptCase>& CorruptBodies() {
  static const std::vector<CorruptCase> cases = {
      {"integer list, count beyond the bytes", [] { return std::make_unique<TIntegerList>(); },
       "FFFFFF7F 01000000"},
      {"integer list, negative count", [] { return std::make_unique<TIntegerList>(); }, "FFFFFFFF"},
      {"double list, count one too high", [] { return std::make_unique<TDoubleList>(); },
       "02000000 000000000000F03F"},
      {"pair list, count needs 16 bytes each",
       [] { return std::make_unique<TIntegerDoubleList>(); },
       "02000000 01000000 00000000 000000000000E03F 02000000"},
      {"table, huge row count", [] { return std::make_unique<TIntegerList2D>(); },
       "01000000 00 01 FFFFFF7F 15 01000000 01000000"},
      {"table, huge column count", [] { return std::make_unique<TDoubleList2D>(); },
       "FFFFFF7F 00 01 01000000 18 01000000 0000000000000000"},
      {"table, negative column count", [] { return std::make_unique<TDoubleList2D>(); },
       "FEFFFFFF 00 01 00000000"},
      {"table, row shorter than the columns", [] { return std::make_unique<TIntegerList2D>(); },
       "03000000 00 01 01000000 15 02000000 01000000 02000000 00000000 00000000"},
      {"table, row count huge inside", [] { return std::make_unique<TIntegerList2D>(); },
       "01000000 00 01 01000000 15 FFFFFF7F 00000000"},
  };
  return cases;
}

// Every way a block can be corrupt: each listed case and every truncation of each valid block.
std::vector<CorruptCase> CorruptCorpus(std::vector<std::string>& names,
                                       std::vector<Bytes>& bodies) {
  // corpus, names and bodies grow in step, so one index means the same case in all three. The test
  // takes its bytes from bodies, not from body_hex.
  std::vector<CorruptCase> corpus;
  for (const CorruptCase& c : CorruptBodies()) {
    corpus.push_back(c);
    names.push_back(c.name);
    bodies.push_back(Hex(c.body_hex));
  }
  for (const BlockCase& b : Blocks()) {
    const Bytes block = Hex(b.hex);
    // len counts the marker, which is left out of the body. The 13-byte integer block gives
    // lengths 1 to 12, hence bodies of 0 to 11 bytes; the full length is excluded because that
    // block is valid.
    for (size_t len = 1; len < block.size(); ++len) {
      corpus.push_back({b.name, b.make_empty, ""});
      names.push_back(std::string(b.name) + " cut to " + std::to_string(len));
      bodies.push_back(Bytes(block.begin() + 1, block.begin() + len));
    }
  }
  return corpus;
}

TEST(NumberListBlocks, CorruptBodiesGiveTheBlockErrorAndAnEmptyList) {
  std::vector<std::string> names;
  std::vector<Bytes> bodies;
  const std::vector<CorruptCase> corpus = CorruptCorpus(names, bodies);
  for (size_t i = 0; i < corpus.size(); ++i) {
    const std::string& name = names[i];
    const std::string block_text = corpus[i].make()->ListFormat().BlockText;
    {
      // First pass, with errors shown: the load returns false and puts up exactly one text, even
      // when the fault lies in a row inside a table.
      ShownMessages shown;
      auto list = corpus[i].make();
      platform::TMemoryStream stream(bodies[i]);
      EXPECT_FALSE(list->LoadFrom_MemoryStream(stream)) << name;
      EXPECT_EQ(shown.Texts(), std::vector<std::string>{block_text}) << name;
      // Comparing written blocks demands more than a count of zero: a table must also be back at
      // the column count and switches of a newly built one.
      EXPECT_EQ(Written(*list), Written(*corpus[i].make())) << name << ": not emptied";
    }
    {
      // Second pass, with load errors raised: the same bytes must now throw, and the exception
      // carries the text shown in the first pass.
      ShownMessages shown(false);
      auto list = corpus[i].make();
      platform::TMemoryStream stream(bodies[i]);
      try {
        list->LoadFrom_MemoryStream(stream);
        // Reached only if the load returned normally, which counts as a failure whatever its
        // result was.
        ADD_FAILURE() << name << ": no exception";
      } catch (const EUniListReadError& e) {
        EXPECT_EQ(e.Message(), block_text) << name;
      }
    }
  }
}

TEST(NumberListBlocks, BlockTextsOfEachClass) {
  // The vector is filled inside a lambda called on the spot, because unique_ptr cannot be copied
  // out of an initializer list.
  const std::vector<std::pair<std::unique_ptr<TCustomNumberList>, std::string>> cases = [] {
    std::vector<std::pair<std::unique_ptr<TCustomNumberList>, std::string>> v;
    v.emplace_back(std::make_unique<TIntegerList>(),
                   "Beim Laden des Memory-Streams der IntegerListe ist ein Fehler aufgetreten.");
    v.emplace_back(std::make_unique<TIntegerList2D>(),
                   "Beim Laden des Memory-Streams der IntegerListe2D ist ein Fehler aufgetreten.");
    v.emplace_back(
        std::make_unique<TIntegerDoubleList>(),
        "Beim Laden des Memory-Streams der IntegerDoubleListe ist ein Fehler aufgetreten.");
    v.emplace_back(std::make_unique<TDoubleList>(),
                   "Beim Laden des Memory-Streams der DoubleListe ist ein Fehler aufgetreten.");
    v.emplace_back(std::make_unique<TDoubleList2D>(),
                   "Beim Laden des Memory-Streams der DoubleListe2D ist ein Fehler aufgetreten.");
    return v;
  }();
  for (const auto& [list, text] : cases) {
    ShownMessages shown;
    // Two bytes are too few for the four-byte number that each block has after its marker, so one
    // body fails for all five classes.
    platform::TMemoryStream stream(Hex("0100"));
    EXPECT_FALSE(list->LoadFrom_MemoryStream(stream));
    EXPECT_EQ(shown.Texts(), std::vector<std::string>{text});
    EXPECT_EQ(shown.Types(), std::vector<TMsgDlgType>{mtError});
  }
}

TEST(NumberListBlocks, FailedReadEmptiesWhatWasThereAndEndsLoading) {
  ShownMessages shown;
  TIntegerList list;
  Fill(list, Ints{1, 2});
  std::vector<int32_t> announced;
  // Emptying after a failed read still announces each entry, and does so while the list counts as
  // loading. Handlers see index 0 and then 1, so the entries are announced from the front.
  list.OnDeleting = [&](TIntegerList* s, int32_t i, bool&) {
    EXPECT_EQ(s->GetListStatus(), lsLoading);
    announced.push_back(i);
  };
  // count 3 with room for only two numbers: refused before anything is read
  platform::TMemoryStream stream(Hex("03000000 03000000 04000000"));
  EXPECT_FALSE(list.LoadFrom_MemoryStream(stream));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(announced, (Ints{0, 1}));
  // The status has to return to ready on the failure path too, not just after a good load.
  EXPECT_EQ(list.GetListStatus(), lsReady);
}

// Random byte flips in valid blocks: every read either succeeds or reports the load error.
TEST(NumberListBlocks, FlippedBytesNeverCrash) {
  // The fixed seed makes each run produce the same flips, so a failure named by case and round can
  // be repeated. Changing the cases or the number of rounds shifts the sequence for the blocks
  // that follow.
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so they are dropped before the
    // modulo operations use the value.
    return seed >> 8;
  };
  for (const BlockCase& c : Blocks()) {
    const Bytes block = Hex(c.hex);
    for (int round = 0; round < 300; ++round) {
      Bytes body(block.begin() + 1, block.end());
      const int flips = 1 + static_cast<int>(next() % 3);
      // The mask can be 0, and two flips can hit the same byte, so a body may come out unchanged.
      // A flip may also touch only a stored number. That is why a successful load is accepted
      // here.
      for (int f = 0; f < flips; ++f) body[next() % body.size()] ^= static_cast<uint8_t>(next());
      ShownMessages shown(false);
      auto list = c.make_empty();
      platform::TMemoryStream stream(body);
      try {
        // With errors raised, a load either returns true or throws; a plain false fails the test.
        // An exception of another type is not caught below and fails it as well.
        EXPECT_TRUE(list->LoadFrom_MemoryStream(stream)) << c.name << " round " << round;
      } catch (const EUniListReadError& e) {
        EXPECT_EQ(e.Message(), list->ListFormat().BlockText) << c.name << " round " << round;
      }
    }
  }
}

// ---- files ----

class NumberListFiles : public ::testing::Test {
 protected:
  // The process id and the test name keep parallel runs apart, and whatever an earlier process
  // with the same id left behind is removed first.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("number_list_files_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  // Gives ro.lst its owner rights back before the folder goes. The error_code overloads keep this
  // from throwing in the tests that never create that file.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(folder_ / "ro.lst", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(folder_, ec);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Write(const std::string& name, const Bytes& bytes) const {
    platform::SaveFileAtomically(Path(name), bytes);
  }

  std::filesystem::path folder_;
};

// Builds the expected file content, with the version low byte first: 7 becomes 07 00, followed by
// the block with its marker.
Bytes WithVersion(uint16_t version, const Bytes& block) {
  Bytes out = {static_cast<uint8_t>(version & 0xFF), static_cast<uint8_t>(version >> 8)};
  out.insert(out.end(), block.begin(), block.end());
  return out;
}

TEST_F(NumberListFiles, RoundTripOfEveryClassIntoNewFolders) {
  ShownMessages shown;
  for (const BlockCase& c : Blocks()) {
    // SetUp creates only the outer folder, so saving must create sub/dir itself. The slash in
    // "integer/double list" adds one more folder level for that case.
    const std::string path = Path(std::string("sub/dir/") + c.name + ".lst");
    ASSERT_TRUE(c.make_filled()->SaveTo_File(path)) << c.name;
    EXPECT_EQ(platform::ReadWholeFile(path), WithVersion(1, Hex(c.hex))) << c.name;
    auto list = c.make_empty();
    ASSERT_TRUE(list->LoadFrom_File(path)) << c.name;
    EXPECT_EQ(Written(*list), Hex(c.hex)) << c.name;
  }
  EXPECT_TRUE(shown.Texts().empty());
}

TEST_F(NumberListFiles, AnyVersionWordIsRead) {
  Write("v7.lst", WithVersion(7, Hex(Blocks()[0].hex)));
  TIntegerList list;
  list.NewItem(99);  // loading replaces what was there
  ASSERT_TRUE(list.LoadFrom_File(Path("v7.lst")));
  EXPECT_EQ(Numbers(list), (Ints{1, -1}));
}

TEST_F(NumberListFiles, FailuresAndTheirMessages) {
  Write("ints.lst", WithVersion(1, Hex(Blocks()[0].hex)));
  // The block announces two numbers and holds one. Version word and marker are fine, so the
  // failure arises in the block reader and not in the file checks.
  Write("cut.lst", WithVersion(1, Hex("15 02000000 01000000")));
  Write("short.lst", Hex("01"));
  const std::string ints = Path("ints.lst");
  const std::string cut = Path("cut.lst");
  const std::string missing = Path("missing.lst");
  const std::string loaded = "Die Daten der Datei >%< wurden nicht ordnungsgemäß geladen.\r\n";
  // Puts the path in place of the first '%' in the template.
  auto with = [](std::string text, const std::string& path) {
    return text.replace(text.find('%'), 1, path);
  };
  struct Case {
    const char* name;
    std::function<bool(TDoubleList&)> run;
    std::string message;
    int32_t count_after;  // the list held one number before
  };
  // A load that gets as far as reading the file empties the list, even if the marker is wrong or
  // the version word is incomplete. A missing file and a failed save leave its one number alone.
  const std::vector<Case> cases = {
      {"wrong class", [&](TDoubleList& l) { return l.LoadFrom_File(ints); },
       with(loaded, ints) + "Diese Datei ist keine gültige Doublelist!", 0},
      {"missing", [&](TDoubleList& l) { return l.LoadFrom_File(missing); },
       "Die Datei >" + missing + "< wurde nicht gefunden!", 1},
      {"no version word", [&](TDoubleList& l) { return l.LoadFrom_File(Path("short.lst")); },
       with(loaded, Path("short.lst")) + "Stream read error", 0},
      {"empty name", [](TDoubleList& l) { return l.SaveTo_File(""); },
       "Ein Dateiname muß mindestens aus einem Buchstaben bestehen!", 1},
      {"write into a missing root",
       [](TDoubleList& l) { return l.SaveTo_File("/proc/none/x.lst"); }, "", 1},
  };
  for (const Case& c : cases) {
    ShownMessages shown;
    TDoubleList list;
    list.NewItem(4.0);
    EXPECT_FALSE(c.run(list)) << c.name;
    ASSERT_EQ(shown.Texts().size(), 1u) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(shown.Texts()[0], c.message) << c.name;
    } else {
      // Only the first line is compared, since rfind with position 0 matches nowhere but at the
      // start. What follows the line break is left open.
      EXPECT_EQ(shown.Texts()[0].rfind(
                    "Die Daten der DoubleList wurden nicht ordnungsgemäß gespeichert.\r\n", 0),
                0u)
          << c.name;
    }
    EXPECT_EQ(list.GetCount(), c.count_after) << c.name;
  }

  // A truncated block inside a file: the block reader reports it once and loading fails.
  {
    ShownMessages shown;
    TIntegerList list;
    EXPECT_FALSE(list.LoadFrom_File(cut));
    EXPECT_EQ(shown.Texts(), std::vector<std::string>{
                                 "Beim Laden des Memory-Streams der IntegerListe ist ein Fehler "
                                 "aufgetreten."});
  }
  // With load errors raised, the file's message wraps the block's.
  {
    ShownMessages shown(false);
    TIntegerList list;
    try {
      list.LoadFrom_File(cut);
      ADD_FAILURE() << "no exception";
    } catch (const EUniListReadError& e) {
      EXPECT_EQ(e.Message(), with(loaded, cut) +
                                 "Beim Laden des Memory-Streams der IntegerListe ist ein Fehler "
                                 "aufgetreten.");
    }
    // The same switch covers failures before any byte is read or written, with separate exception
    // classes for loading and saving. Nothing may be shown in addition.
    EXPECT_THROW(list.LoadFrom_File(missing), EUniListReadError);
    EXPECT_THROW(list.SaveTo_File(""), EUniListWriteError);
    EXPECT_TRUE(shown.Texts().empty());
  }
}

TEST_F(NumberListFiles, ReadOnlyFileIsNotOverwritten) {
  const std::string path = Path("ro.lst");
  Write("ro.lst", WithVersion(1, Hex(Blocks()[0].hex)));
  ::chmod(path.c_str(), 0444);
  ShownMessages shown;
  TIntegerList list;
  // The list differs from the file, so a save that went through would show up in the byte
  // comparison at the end.
  list.NewItem(5);
  EXPECT_FALSE(list.SaveTo_File(path));
  EXPECT_EQ(shown.Texts(),
            std::vector<std::string>{"Die Datei >" + path +
                                     "< ist schreibgeschützt vorhanden und kann nicht "
                                     "überschrieben werden."});
  EXPECT_EQ(platform::ReadWholeFile(path), WithVersion(1, Hex(Blocks()[0].hex)));
}

TEST_F(NumberListFiles, FileMessagesOfEachClass) {
  // A pair list file is wrong for all four classes in the loop. TIntegerDoubleList would accept
  // it, so that class gets an integer list file further down.
  Write("pairs.lst", WithVersion(1, Hex(Blocks()[2].hex)));
  const std::vector<std::pair<std::unique_ptr<TCustomNumberList>, std::string>> cases = [] {
    std::vector<std::pair<std::unique_ptr<TCustomNumberList>, std::string>> v;
    v.emplace_back(std::make_unique<TIntegerList>(), "Diese Datei ist keine gültige Integerlist!");
    v.emplace_back(std::make_unique<TIntegerList2D>(),
                   "Diese Datei ist keine gültige Integerlist2D!");
    v.emplace_back(std::make_unique<TDoubleList>(), "Diese Datei ist keine gültige Doublelist!");
    v.emplace_back(std::make_unique<TDoubleList2D>(),
                   "Diese Datei ist keine gültige Doublelist2D!");
    return v;
  }();
  for (const auto& [list, text] : cases) {
    ShownMessages shown;
    EXPECT_FALSE(list->LoadFrom_File(Path("pairs.lst")));
    ASSERT_EQ(shown.Texts().size(), 1u);
    // The first line contains the path and ends in "\r\n"; skipping those two characters leaves
    // the sentence that differs between classes.
    EXPECT_EQ(shown.Texts()[0].substr(shown.Texts()[0].find("\r\n") + 2), text);
  }
  Write("ints.lst", WithVersion(1, Hex(Blocks()[0].hex)));
  ShownMessages shown;
  TIntegerDoubleList pairs;
  EXPECT_FALSE(pairs.LoadFrom_File(Path("ints.lst")));
  ASSERT_EQ(shown.Texts().size(), 1u);
  EXPECT_NE(shown.Texts()[0].find("Diese Datei ist keine gültige IntegerDoubleList!"),
            std::string::npos);
}

}  // namespace
}  // namespace objectlist
