/*
 * Tests building and dumping against each other, mostly in a temporary folder made for each test.
 * Documents are built into a list file and dumped again, and the JSON must match; lists made with
 * the library are dumped and rebuilt, and the files must match byte for byte. Further tests cover
 * what may go wrong: messages that name the faulty place, the nesting limit, and outputs that must
 * not be overwritten. A failed build must also leave no output file, which is why some tests look
 * for out.db afterwards.
 */
#include "tools/unilist_tool/unilist_json.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/stream_test_support.h"
#include "platform/file_util.h"

namespace unilist_tool {
namespace {

namespace fs = std::filesystem;

class UnilistTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes that run at the same time from
    // sharing files.
    folder_ = fs::temp_directory_path() /
              ("unilist_tool_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed leaves its folder behind, and its process id can come up again; stale
    // files would spoil the checks that an output does not exist.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  // build, then dump, of a document given as text.
  Json BuildAndDump(const std::string& text) {
    // Leaves in.json and out.db in the folder, overwriting those of an earlier call. DumpFile gets
    // no folder here, so a stream comes back as hex and not by a file name.
    platform::SaveFileAtomically(Path("in.json"), text);
    BuildFile(Path("in.json"), Path("out.db"));
    return DumpFile(Path("out.db"));
  }

  fs::path folder_;
};

// Compared as JSON values: key order does not count, 8 equals 8.0.
nlohmann::json Plain(const Json& value) {
  return nlohmann::json::parse(value.dump());
}

// A "note" at the top level is accepted by the build but does not come back in the dump, so it is
// taken out of the expected document. Erasing a missing key does nothing.
nlohmann::json WithoutNote(const std::string& text) {
  nlohmann::json doc = nlohmann::json::parse(text);
  doc.erase("note");
  return doc;
}

TEST_F(UnilistTool, DumpOfBuildGivesTheDocumentBack) {
  // Equality also covers what is absent: the object with only "id" and "typid" must come back with
  // just those two keys, so the dump has to leave out fields at their defaults, while an empty
  // "short" or "children" list must stay distinct from a missing one. Several numbers sit at the
  // edge of their type, such as 255, -32768 and 4294967295.
  const char* const documents[] = {
      // Every kind with a readable value, in both property lists, and the object fields.
      R"({"note": "dropped", "version": 17, "packed": true, "objects": [
        {"id": 1, "typid": 1002, "name": "SAMPLE-EU M12 äöü €", "zuordnungnr": 101,
         "status": 128, "id2": 2, "parentid": -5, "parentid2": 1, "sortorder": 7,
         "security": 3, "objectstatus": 9, "imageindex": 4, "selectedindex": 65535,
         "lastupdate": 45000.25, "updatenr": -3, "serverinfo": 12,
         "short": [
           {"id": 1, "kind": "pkText", "value": "Ankerstange"},
           {"id": 2, "kind": "pkChar5", "value": "M12"},
           {"id": 3, "kind": "pkByte", "value": 255},
           {"id": 4, "kind": "pkSmallInt", "value": -32768},
           {"id": 5, "kind": "pkLongInt", "value": 2147483647},
           {"id": 6, "kind": "pkCardinal", "value": 4294967295},
           {"id": 7, "kind": "pkSingle", "value": 0.1},
           {"id": 8, "kind": "pkDouble", "value": 12.5},
           {"id": 9, "kind": "pkMoney", "value": 12.3456},
           {"id": 10, "kind": "pkBoolean", "value": true},
           {"id": 11, "kind": "pkDate", "value": 45292},
           {"id": 12, "kind": "pkTime", "value": 0.75},
           {"id": 13, "kind": "pkDateTime", "value": 45292.5},
           {"id": 14, "kind": "pkDouble", "value": -0.0001, "status": 9},
           {"id": 15, "kind": "pkStream", "value": {"hex": "00ff10"}},
           {"id": 16, "kind": "pkLink", "value": "pdf/sample.pdf"}],
         "props": [
           {"id": 20, "kind": "pkText", "name": "Bezeichnung", "value": "x"},
           {"id": 21, "kind": "pkLongInt", "name": "Anzahl", "value": 4}],
         "refs": [{"id": 0, "kind": "pkText", "value": "A"}],
         "childlist": {"lastupdate": 40000.5, "updatenr": 2},
         "children": [
           {"id": -2, "typid": 8, "name": "Loch 1", "short": []},
           {"id": -3, "typid": 8, "children": []}]},
        {"id": 2, "typid": 7}],
        "lastupdate": 44000.0, "updatenr": 5, "superprotection": true, "zuordnungnr": -1})",
      // The calculation interface's form: version 15, unpacked.
      R"({"version": 15, "packed": false, "objects": [
        {"id": 1, "typid": 1, "name": "Überstand", "short": [
           {"id": 122, "kind": "pkDouble", "value": 110.0},
           {"id": 204, "kind": "pkText", "value": "Beton C20/25"}]}]})",
      R"({"version": 16, "packed": true, "objects": []})",
  };
  for (const char* text : documents) {
    EXPECT_EQ(Plain(BuildAndDump(text)), WithoutNote(text)) << text;
  }
}

// A property the readable form cannot carry (here a limit and a server answer) is dumped as
// its stored record, which builds back to the same property.
TEST_F(UnilistTool, PropertiesBeyondTheReadableFormBecomeRecords) {
  objectlist::TUniversalList list;
  objectlist::TUniversalObject* object = list.NewItem(1, 0, 5, "mit Grenzen");
  auto* limited = static_cast<objectlist::TPr_Double*>(
      object->PreparePropertyList()->NewItem(30, "Tiefe", objectlist::pkDouble));
  limited->SetMaxValue(500.0);
  objectlist::TPropertyObject_Short* answered =
      object->PreparePropertyListShort()->NewItem(nullptr, objectlist::pkLongInt);
  answered->SetPropServerInfo(objectlist::siWarning);
  object->SetStatusDef(0);
  ASSERT_TRUE(list.SaveTo_File(Path("grenzen.db"), false, "", false, 17));

  const Json dumped = DumpFile(Path("grenzen.db"));
  const Json& full = dumped["objects"][0]["props"][0];
  EXPECT_EQ(full["name"], "Tiefe");
  EXPECT_TRUE(full.contains("record") && !full.contains("value")) << full.dump();
  EXPECT_TRUE(dumped["objects"][0]["short"][0].contains("record"));
  // Building from the records and dumping again must give the same records, so neither the limit
  // nor the server answer is lost on the way.
  EXPECT_EQ(Plain(BuildAndDump(dumped.dump())), Plain(dumped));
}

TEST_F(UnilistTool, DumpReadsWhatTheLibraryWrote) {
  // The list comes from the library and the expected JSON is written by hand, so an error that
  // build and dump share cannot cancel itself out.
  objectlist::TUniversalList list;
  objectlist::TUniversalObject* object = list.NewItem(-2, 0, 3, "neu");
  auto* value = static_cast<objectlist::TPr_LongInt_Short*>(
      object->PreparePropertyListShort()->NewItem(nullptr, objectlist::pkLongInt));
  value->SetID(122);
  value->SetValue_LongInt(-7);
  ASSERT_TRUE(list.SaveTo_File(Path("neu.prx"), true, "", false, 15));
  // The test sets no status itself, yet the new object has 8 and the property 9 after the
  // library's own calls. The dump has to show both because they are not 0.
  const nlohmann::json expected = nlohmann::json::parse(R"({"version": 15, "packed": true,
      "objects": [{"id": -2, "typid": 3, "name": "neu", "status": 8, "short": [
        {"id": 122, "kind": "pkLongInt", "value": -7, "status": 9}]}]})");
  EXPECT_EQ(Plain(DumpFile(Path("neu.prx"))), expected);
}

// Any list, every kind and field included, dumps to JSON that builds the same file again.
TEST_F(UnilistTool, AnyFileDumpsAndBuildsBackByteForByte) {
  // Three versions, each unpacked and packed, make six files. Comparing bytes is stricter than
  // comparing two dumps, since a field the dump leaves out would be missing from both dumps
  // unnoticed.
  for (int32_t version : {15, 16, 17}) {
    for (bool packed : {false, true}) {
      objectlist::TUniversalList list;
      objectlist::test_support::FillSampleTree(list);
      ASSERT_TRUE(list.SaveTo_File(Path("a.db"), packed, "", false, version));
      const Json dumped = DumpFile(Path("a.db"));
      EXPECT_EQ(dumped["version"], version);
      EXPECT_EQ(dumped["packed"], packed);
      platform::SaveFileAtomically(Path("a.json"), dumped.dump(2));
      BuildFile(Path("a.json"), Path("b.db"));
      EXPECT_EQ(platform::ReadWholeFile(Path("b.db")), platform::ReadWholeFile(Path("a.db")))
          << version << " " << packed;
    }
  }
}

// The doubles JSON has no number for, and the extremes, in every place a double is stored:
// dump writes each in the readable form, and what it wrote builds the same file again.
TEST_F(UnilistTool, SpecialDoublesDumpReadablyAndBuildBack) {
  using D = std::numeric_limits<double>;
  using F = std::numeric_limits<float>;
  const double doubles[] = {D::infinity(),   -D::infinity(), D::quiet_NaN(), -0.0,
                            D::denorm_min(), D::max(),       D::lowest()};
  const float singles[] = {F::infinity(), -F::infinity(),  F::quiet_NaN(),
                           -0.0f,         F::denorm_min(), F::max()};
  objectlist::TUniversalList list;
  list.SetLastUpdate(-D::infinity());
  objectlist::TUniversalObject* object = list.NewItem(1, 0, 5, "Sonderwerte");
  object->SetLastUpdate(D::quiet_NaN());
  objectlist::TPropertyList_Short& values = *object->PreparePropertyListShort();
  int32_t id = 0;
  // Each double takes two ids, an odd one for pkDouble and the next for pkDateTime, and the
  // singles follow from 15. So NaN, the third entry, gets 5 and 6, -0.0 gets 7 and 8, and the
  // float -0.0, fourth among the singles, gets 18. The expected texts below rest on this
  // numbering, so a new entry shifts them.
  for (const double d : doubles) {
    auto* value =
        static_cast<objectlist::TPr_Double_Short*>(values.NewItem(nullptr, objectlist::pkDouble));
    value->SetID(++id);
    value->SetValue_Double(d);
    auto* date = static_cast<objectlist::TPr_DateTime_Short*>(
        values.NewItem(nullptr, objectlist::pkDateTime));
    date->SetID(++id);
    date->SetValue_DateTime(d);
  }
  for (const float f : singles) {
    auto* value =
        static_cast<objectlist::TPr_Single_Short*>(values.NewItem(nullptr, objectlist::pkSingle));
    value->SetID(++id);
    value->SetValue_Single(f);
  }
  ASSERT_TRUE(list.SaveTo_File(Path("a.db"), true, "", false, 17));

  // A single takes only finite values within its range through the readable form; the rest
  // come as records, which build back as they are.
  const Json dumped = DumpFile(Path("a.db"));
  for (const Json& property : dumped["objects"][0]["short"]) {
    if (property["kind"] != "pkSingle") {
      EXPECT_TRUE(property.contains("value")) << property;
    }
  }
  const std::string text = JsonText(dumped);
  // Searched as text because a comparison of values would take -0.0 for 0.0. The property texts
  // end with a comma and a space because "status" follows: the setters mark the value as changed.
  // The smallest float appears as 1e-45, its shortest form, where widening it to a double would
  // print about 1.4e-45.
  for (const char* written : {R"("lastupdate": "-Infinity")", R"("lastupdate": "NaN")",
                              R"({"id": 1, "kind": "pkDouble", "value": "Infinity", )",
                              R"({"id": 3, "kind": "pkDouble", "value": "-Infinity", )",
                              R"({"id": 5, "kind": "pkDouble", "value": "NaN", )",
                              R"({"id": 6, "kind": "pkDateTime", "value": "NaN", )",
                              R"({"id": 7, "kind": "pkDouble", "value": -0.0, )",
                              R"({"id": 9, "kind": "pkDouble", "value": 5e-324, )",
                              R"({"id": 18, "kind": "pkSingle", "value": -0.0, )",
                              R"({"id": 19, "kind": "pkSingle", "value": 1e-45, )"})
    EXPECT_NE(text.find(written), std::string::npos) << written << "\n" << text;
  platform::SaveFileAtomically(Path("a.json"), text);
  BuildFile(Path("a.json"), Path("b.db"));
  EXPECT_EQ(platform::ReadWholeFile(Path("b.db")), platform::ReadWholeFile(Path("a.db")));
}

// Works in memory only, hence TEST and not TEST_F. Objects are spread over lines with two spaces a
// level, a property takes one line, an empty list stays as [] and the text ends with a line break.
// The "ä" is written as it is, without an escape.
TEST(JsonText, PropertiesStandOnOneLine) {
  const Json doc = Json::parse(
      R"({"version": 17, "objects": [{"id": 1, "short": [{"id": 2, "kind": "pkText",
          "value": "ä"}], "children": []}]})");
  EXPECT_EQ(JsonText(doc),
            "{\n"
            "  \"version\": 17,\n"
            "  \"objects\": [\n"
            "    {\n"
            "      \"id\": 1,\n"
            "      \"short\": [\n"
            "        {\"id\": 2, \"kind\": \"pkText\", \"value\": \"ä\"}\n"
            "      ],\n"
            "      \"children\": []\n"
            "    }\n"
            "  ]\n"
            "}\n");
}

TEST_F(UnilistTool, FaultsNameWhereTheyAre) {
  const struct {
    const char* document;
    const char* message;
  } cases[] = {
      {R"({"version": 14})", "document: unsupported version"},
      {R"({"objects": [{"id": 1}]})", "objects[0]: \"typid\" is missing"},
      {R"({"objects": [{"id": 1, "typid": 2, "nmae": "x"}]})", "objects[0]: unknown key \"nmae\""},
      {R"({"objects": [{"id": 1, "typid": 2, "id2": 256}]})",
       "objects[0].id2: the value 256 is outside 0 to 255"},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkFloat"}]}]})",
       "objects[0].short[0].kind: unknown property kind \"pkFloat\""},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkChar5",
          "value": "zu lang"}]}]})",
       "objects[0].short[0].value: longer than 5 characters"},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkDouble",
          "value": "inf"}]}]})",
       "objects[0].short[0].value: a number, \"Infinity\", \"-Infinity\" or \"NaN\" is "
       "expected"},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkBoolean",
          "value": 1}]}]})",
       "objects[0].short[0].value: true or false is expected"},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkLongInt",
          "record": "0b0d"}]}]})",
       "objects[0].short[0].record: the record holds another kind"},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkLongInt",
          "record": "0b0"}]}]})",
       "objects[0].short[0].record: an even number of hex digits is expected"},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkImage",
          "value": {"hex": "0102"}}]}]})",
       "objects[0].short[0].value: not a bitmap, JPEG, icon or metafile file"},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkStream",
          "value": {"file": "a", "hex": "01"}}]}]})",
       "objects[0].short[0].value: either \"file\" or \"hex\" is expected"},
      {R"({"objects": [{"id": 1, "typid": 2, "short": [{"id": 1, "kind": "pkLongInt"}]}]})",
       "objects[0].short[0]: \"value\" is missing"},
      {"{\"objects\": [{\"id\": 1, \"typid\": 2,\n  \"lastupdate\": -1e400}]}",
       "line 2, column 17: [json.exception.out_of_range.406] number overflow parsing "
       "'-1e400'"},
  };
  for (const auto& c : cases) {
    platform::SaveFileAtomically(Path("in.json"), std::string(c.document));
    try {
      BuildFile(Path("in.json"), Path("out.db"));
      // Without this line a build that accepts the document would pass the test. An exception of
      // another type is not caught here and fails the test as well.
      ADD_FAILURE() << "no error for " << c.document;
    } catch (const JsonFormatError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // The folder starts without out.db and each build here is meant to fail, so a file found now
    // was written before the fault was noticed.
    EXPECT_FALSE(platform::FileExists(Path("out.db")));
  }
}

// Lists nest as deep as a stored list can be read back, and no deeper.
TEST_F(UnilistTool, ChildListsNestOnlyAsDeepAsAStoredListLoads) {
  // nested(1) gives one object with a "children" list holding one object. Together with the outer
  // "objects" list, nested(254) has 255 lists inside each other, the most that is accepted, and
  // nested(255) has 256.
  const auto nested = [](int Levels) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < Levels; ++i) text += R"({"id": 1, "typid": 2, "children": [)";
    text += R"({"id": 1, "typid": 3})";
    for (int i = 0; i < Levels; ++i) text += "]}";
    return text + "]}";
  };
  // Compared quietly: a difference would print both documents whole.
  const Json deepest = BuildAndDump(nested(254));
  // Only "objects" is compared, because the dump adds keys such as "version" that the short
  // document leaves out.
  EXPECT_TRUE(Plain(deepest["objects"]) == nlohmann::json::parse(nested(254))["objects"]);

  platform::SaveFileAtomically(Path("in.json"), nested(255));
  // The successful build above left this file, which would make the last check fail for the wrong
  // reason.
  fs::remove(Path("out.db"));
  try {
    BuildFile(Path("in.json"), Path("out.db"));
    ADD_FAILURE() << "no error";
  } catch (const JsonFormatError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(": lists nest deeper than the 255 levels a stored list can be read "
                           "with"),
              std::string::npos)
        << message.substr(message.size() - 200);
  }
  EXPECT_FALSE(platform::FileExists(Path("out.db")));
}

// The output must not be the input, by name or through a link, and a write-protected output
// stays as it was, for both commands.
TEST_F(UnilistTool, AnOutputThatIsTheInputOrWriteProtectedIsRefused) {
  const std::string text = R"({"objects": [{"id": 1, "typid": 2}]})";
  platform::SaveFileAtomically(Path("in.json"), text);
  BuildFile(Path("in.json"), Path("list.db"));
  // The link has another name but leads to the same file, so comparing the two paths as text would
  // not notice it.
  fs::create_symlink(Path("list.db"), Path("link.db"));
  platform::SaveFileAtomically(Path("locked.json"), std::string("kept"));
  fs::permissions(Path("locked.json"), fs::perms::owner_read | fs::perms::group_read);
  const std::vector<uint8_t> list = platform::ReadWholeFile(Path("list.db"));
  const struct {
    std::function<void()> Run;
    std::string Message;
  } cases[] = {
      {[&] { BuildFile(Path("in.json"), Path("in.json")); },
       "the output file " + Path("in.json") + " is the input file"},
      {[&] { DumpToFile(Path("list.db"), Path("list.db")); },
       "the output file " + Path("list.db") + " is the input file"},
      {[&] { DumpToFile(Path("list.db"), Path("link.db")); },
       "the output file " + Path("link.db") + " is the input file"},
      {[&] { DumpToFile(Path("list.db"), Path("locked.json")); },
       "Die Datei >" + Path("locked.json") +
           "< ist schreibgeschützt vorhanden und kann nicht überschrieben werden."},
  };
  for (const auto& c : cases) {
    try {
      c.Run();
      ADD_FAILURE() << "no error: " << c.Message;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
  // Checked after all the cases have run: a refusal must come before the output is opened for
  // writing, or the input would already be cut to nothing.
  const std::vector<uint8_t> json = platform::ReadWholeFile(Path("in.json"));
  EXPECT_EQ(std::string(json.begin(), json.end()), text);
  EXPECT_EQ(platform::ReadWholeFile(Path("list.db")), list);
  const std::vector<uint8_t> locked = platform::ReadWholeFile(Path("locked.json"));
  EXPECT_EQ(std::string(locked.begin(), locked.end()), "kept");

  // The same dump to a free path succeeds, which shows that the refusals above came from the
  // output paths and not from the list.
  DumpToFile(Path("list.db"), Path("out.json"));
  EXPECT_EQ(Plain(Json::parse(platform::ReadWholeFile(Path("out.json")))["objects"]),
            nlohmann::json::parse(text)["objects"]);
}

// The sample installation's sources come back from their object-list files.
// A dump names a stream by the file of the folder that holds its bytes. The folder is walked
// only for a list that holds one, and one that cannot be walked names nothing: the bytes stay in
// the dump. (Dumped into /tmp, the walk once failed on a compiler's temporary file that went
// while it was walked.)
TEST_F(UnilistTool, StreamsAreNamedByAFileOfTheFolderWhereOneCanBeWalked) {
  const auto stream_of = [](const Json& dumped) {
    return dumped["objects"][0]["short"][0]["value"];
  };
  platform::SaveFileAtomically(Path("in.json"), std::string(R"({"objects": [{"id": 1, "typid": 2,
      "short": [{"id": 1, "kind": "pkStream", "value": {"hex": "00ff10"}}]}]})"));
  BuildFile(Path("in.json"), Path("stream.db"));
  platform::SaveFileAtomically(Path("plain.json"), std::string(R"({"objects": [{"id": 1,
      "typid": 2, "short": [{"id": 1, "kind": "pkLongInt", "value": 7}]}]})"));
  BuildFile(Path("plain.json"), Path("plain.db"));
  // The matching file lies one folder deeper, so the walk has to enter subfolders, and the name
  // has to be relative to the folder given: "deeper/s.bin".
  fs::create_directories(folder_ / "files" / "deeper");
  platform::SaveFileAtomically((folder_ / "files" / "deeper" / "s.bin").string(),
                               std::vector<uint8_t>{0x00, 0xff, 0x10});
  const std::string files = (folder_ / "files").string();
  const std::string missing = (folder_ / "missing").string();

  EXPECT_EQ(Plain(stream_of(DumpFile(Path("stream.db"), files))),
            Plain(Json{{"file", "deeper/s.bin"}}));
  EXPECT_EQ(Plain(stream_of(DumpFile(Path("stream.db"), missing))), Plain(Json{{"hex", "00ff10"}}));
  EXPECT_EQ(Plain(DumpFile(Path("plain.db"), missing)), Plain(DumpFile(Path("plain.db"))));
}

TEST_F(UnilistTool, SampleDataRoundTrips) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(BRIMLOW_SAMPLE_DATA_DIR)) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    const std::vector<uint8_t> bytes = platform::ReadWholeFile(entry.path().string());
    const std::string text(bytes.begin(), bytes.end());
    // Files named in a sample are found relative to the sample's own folder. The dump below gets
    // that same folder, so that it can give back those names and not hex.
    BuildFile(entry.path().string(), Path("sample.db"));
    // A sample has to be written the way the dump writes it. A "status" of 0 on a property, for
    // example, would be read without complaint but not dumped, and the comparison would fail.
    EXPECT_EQ(Plain(DumpFile(Path("sample.db"), BRIMLOW_SAMPLE_DATA_DIR)), WithoutNote(text))
        << entry.path();
  }
  // At least six samples must have been seen; otherwise an empty or wrong folder would pass with
  // nothing compared.
  EXPECT_GT(files, 5);
}

}  // namespace
}  // namespace unilist_tool
