/*
 * Checks that a list survives being written and read back as a memory stream, a file and a byte
 * array, and what is left after a failure. Fill builds a sample tree, and Stored turns a list into
 * unpacked bytes, so that two lists can be compared in one step. UniList_ShowLoadSaveErrors
 * decides whether a failing file operation answers false with a logged message or throws; many
 * tests run both ways. After success and failure alike the list has to be back at lsReady, since a
 * busy list refuses further saves and loads.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/format/stream_wrapping.h"
#include "objectlist/packers/tests/packer_test_data.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/file_util.h"
#include "platform/tests/test_support.h"

namespace objectlist {
namespace {

using platform::TMemoryStream;
using test_support::Bytes;
using test_support::FromHex;
using test_support::MessageLog;
using test_support::ToHex;

// The path goes between this text and the suffix, and the cause follows after the line break.
// Tests put the full message together in that order.
const std::string kFileLoadPrefix = "Die Daten der Datei >";
const std::string kFileLoadSuffix = "< wurden nicht ordnungsgemäß geladen.\r\n";
// Stands before the cause when a stream cannot be decrypted or unpacked. The broken-file test also
// uses it to tell such failures from those of the format checks.
const std::string kWrapText =
    "Beim Entschlüsseln bzw. Entpacken des Streams ist ein Fehler aufgetreten.\r\n";
const std::string kBusy = "Diese Aktion ist zur Zeit nicht möglich, da die Liste beschäftigt ist!";
// The 18 in this text is the value the tests write into the version field, and 17 is the highest
// version accepted.
const std::string kNewerFormat =
    "Die zu öffnende UniList-Datei (Version: 18) hat ein nicht bekanntes Format (MaxVersion: "
    "17).\r\nDie Datei wird nicht eingelesen.";

// A project-like tree: an anchor with definitions, values and a reference, and a plate whose
// child list holds two holes, one with an empty short property list.
void Fill(TUniversalList& list) {
  // Covers several value kinds, negative numbers, umlauts and nested objects, so that a field lost
  // in storage shows up as a byte difference.
  TUniversalObject* anchor = list.NewItem(1, 0, 1002, "Anker M12");
  TPropertyList* definitions = anchor->PreparePropertyList();
  auto* designation = static_cast<TPr_Text*>(definitions->NewItem(10, "Bezeichnung", pkText));
  designation->SetValue_Text("Ankerstange");
  static_cast<TPr_LongInt*>(definitions->NewItem(11, "Anzahl", pkLongInt))->SetValue_LongInt(4);
  TPropertyList_Short* values = anchor->PreparePropertyListShort();
  // This value is tied to its definition; the ones after it have none and get their ID by hand.
  // The round-trip test reads them by index, so a new value belongs at the end.
  static_cast<TPr_Text_Short*>(values->NewItem(designation, pkText))->SetValue_Text("M12 äöü");
  auto* depth = static_cast<TPr_LongInt_Short*>(values->NewItem(nullptr, pkLongInt));
  depth->SetID(122);
  depth->SetValue_LongInt(-110);
  auto* checked = static_cast<TPr_DateTime_Short*>(values->NewItem(nullptr, pkDateTime));
  checked->SetID(204);
  // A fraction of one half is exact in binary, so the value read back can be compared with == and
  // without a tolerance. The same holds for 12.5 below.
  checked->SetValue_DateTime(45292.5);
  auto* diameter = static_cast<TPr_Double_Short*>(values->NewItem(nullptr, pkDouble));
  diameter->SetID(3);
  diameter->SetValue_Double(12.5);
  auto* cracked = static_cast<TPr_Boolean_Short*>(values->NewItem(nullptr, pkBoolean));
  cracked->SetID(6);
  cracked->SetValue_Boolean(true);
  anchor->SetRefs(std::make_unique<TPropertyList_Short>(anchor));
  static_cast<TPr_Text_Short*>(anchor->GetRefs()->NewItem(nullptr, pkText))->SetValue_Text("A");

  TUniversalObject* plate = list.NewItem(2, 1, 7, "Platte äöü");
  plate->SetSortOrder(3);
  plate->SetZuordnungNr(-9);
  TUniversalList* children = plate->PrepareChildList();
  // An empty short property list here and none at all on the next hole: storage has to keep the
  // two apart.
  children->NewItem(-2, 0, 8, "Loch 1")->PreparePropertyListShort();
  children->NewItem(-3, 0, 8, "Loch 2");
}

// The stored form of a list, unpacked, as the byte-level picture of its whole content.
Bytes Stored(TUniversalList& list, int32_t version = 17) {
  // The list is not const because saving changes its status while it runs. Comparing two results
  // only makes sense for the same version, which is part of the bytes.
  TMemoryStream stream;
  EXPECT_TRUE(list.SaveTo_ExternMemoryStream(stream, false, "", version));
  return stream.Bytes();
}

class ListFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process ID and the test name keep tests that run at the same time out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("list_files_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process ID may have left behind.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The calls take an error code so that a failed cleanup does not throw out of TearDown.
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec)) {
      // Some tests make their files read-only; the owner's rights are given back before the folder
      // is removed.
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(folder_, ec);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Write(const std::string& name, const Bytes& bytes) const {
    platform::SaveFileAtomically(Path(name), bytes);
  }
  // Takes a name relative to the test folder, not a full path such as SavedSample returns.
  Bytes Read(const std::string& name) const { return platform::ReadWholeFile(Path(name)); }
  // A saved sample list file, packed unless told otherwise.
  std::string SavedSample(const std::string& name, bool packed = true,
                          const std::string& password = "") const {
    TUniversalList list;
    Fill(list);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(list.SaveTo_File(Path(name), packed, password, false, 17));
    return Path(name);
  }

  std::filesystem::path folder_;
};

// ---- versions and the stream form ----

TEST(ListStorage, EmptyListIsTheThirtyThreeByteStream) {
  TUniversalList list;
  // The version is at offset 10 (hex 11 = 17), the list record starts with 01 at offset 12, and
  // the end marker 02 is the last byte. Other tests change offsets 10 and 12 to make broken files.
  EXPECT_EQ(ToHex(Stored(list)),
            "01 45 AD F4 4E 00 00 00 00 00 11 00 01 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 00 "
            "00 00 00 00 02");
  EXPECT_EQ(list.GetListStatus(), lsReady);
}

// Version 0 stands for the current one and is written as 17. Of the others tried here, 15 to 17
// are accepted, and the neighbours 14 and 18 as well as -1 are refused.
TEST(ListStorage, SaveVersionsAreCheckedBySwitch) {
  const struct {
    int32_t requested;
    bool accepted;
    int32_t written;
  } cases[] = {{0, true, 17},  {15, true, 15}, {16, true, 16}, {17, true, 17},
               {14, false, 0}, {18, false, 0}, {-1, false, 0}};
  for (const auto& c : cases) {
    const std::string message = "Die angegebene Version " + std::to_string(c.requested) +
                                ", unter der die Liste gespeichert werden soll, wird nicht "
                                "unterstützt.";
    MessageLog log;
    // A copy, because CheckSaveToVersion replaces a 0 by 17 in its argument, while the save below
    // has to get the number as requested.
    int32_t version = c.requested;
    EXPECT_EQ(CheckSaveToVersion(version), c.accepted) << c.requested;
    TUniversalList list;
    TMemoryStream stream;
    EXPECT_EQ(list.SaveTo_ExternMemoryStream(stream, false, "", c.requested), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(version, c.written);
      EXPECT_EQ(stream.Bytes()[10], c.written) << "the version field";
      EXPECT_EQ(log.size(), 0u);
    } else {
      // Two messages: one from the direct check and one from the save, which runs the same check.
      ASSERT_EQ(log.size(), 2u);
      EXPECT_EQ(log.last(), message);
      // Turned off only after the messages are counted. The next refused row expects messages
      // again, so the switch has to be on by then.
      UniList_ShowLoadSaveErrors = false;
      try {
        list.SaveTo_ExternMemoryStream(stream, false, "", c.requested);
        ADD_FAILURE() << "no exception for " << c.requested;
      } catch (const EUniListWriteError& e) {
        EXPECT_EQ(e.Message(), message);
      }
    }
    EXPECT_EQ(list.GetListStatus(), lsReady);
  }
}

// The calculation interface: version 15, unpacked, written into and read back from one stream.
TEST(ListStorage, CalculationListRoundTripsInAMemoryStream) {
  TUniversalList list;
  Fill(list);
  TMemoryStream stream;
  ASSERT_TRUE(list.SaveTo_ExternMemoryStream(stream, false, "", 15));
  EXPECT_EQ(stream.Bytes()[10], 15);
  // Copied before loading, because the load below is allowed to change the stream.
  const Bytes written = stream.Bytes();

  TUniversalList back;
  back.NewItem(99, 0, 1, "vorher");  // a load replaces what the list held
  ASSERT_TRUE(back.LoadFrom_ExternMemoryStream(stream, "", true));
  // Stored again as version 15; the default 17 would differ in the version field even for equal
  // content.
  EXPECT_EQ(Stored(back, 15), written);
  // Lists the top level only; the two holes below the plate are covered by the byte comparison.
  EXPECT_EQ(test_support::names(back), (std::vector<std::string>{"Anker M12", "Platte äöü"}));
  EXPECT_EQ(back.GetListStatus(), lsReady);
}

// A stream kept from save to save, as a calculation library keeps its answer's: whatever it
// held and however much room it has, a save leaves the bytes a new stream gets, ending at the
// list end marker.
TEST(ListStorage, AStreamSavedIntoBeforeHoldsWhatANewStreamWould) {
  TUniversalList small;
  Fill(small);
  TUniversalList large;
  Fill(large);
  // Brings the large list to 52 top-level objects, against two in the small one.
  for (int32_t i = 0; i < 50; ++i) large.NewItem(100 + i, 0, 3, "Anker " + std::to_string(i));
  const Bytes small_bytes = Stored(small, 15);
  const Bytes large_bytes = Stored(large, 15);
  ASSERT_EQ(small_bytes.back(), 0x02) << "the list end marker";

  TMemoryStream stream;
  // If a save did not cut the stream to its new length, the 0xAB bytes would remain behind the end
  // marker and the comparison would fail.
  stream.Bytes().assign(3 * large_bytes.size(), 0xAB);  // room to spare, none of it zero
  // The order makes the stream both grow (small to large) and shrink (large to small) between
  // saves.
  for (TUniversalList* list : {&small, &large, &small, &large}) {
    ASSERT_TRUE(list->SaveTo_ExternMemoryStream(stream, false, "", 15));
    EXPECT_EQ(stream.Bytes(), list == &small ? small_bytes : large_bytes);
  }
  stream.Bytes() = Bytes(8, 0xAB);  // less room than the list needs
  ASSERT_TRUE(large.SaveTo_ExternMemoryStream(stream, false, "", 15));
  EXPECT_EQ(stream.Bytes(), large_bytes);
}

TEST(ListStorage, ExternStreamIsKeptUnlessModifyingIsAllowed) {
  TUniversalList list;
  Fill(list);
  TMemoryStream stream;
  ASSERT_TRUE(list.SaveTo_ExternMemoryStream(stream, true, "", 17));
  const Bytes packed = stream.Bytes();
  // Packed data begins differently from the unpacked form, whose first bytes are 01 45 AD F4.
  EXPECT_EQ(ToHex(Bytes(packed.begin(), packed.begin() + 4)), "57 52 5A 4C");

  TUniversalList back;
  // The last argument allows the load to change the stream. With false the packed bytes stay, so
  // the same stream can be loaded once more below.
  ASSERT_TRUE(back.LoadFrom_ExternMemoryStream(stream, "", false));
  EXPECT_EQ(stream.Bytes(), packed);
  ASSERT_TRUE(back.LoadFrom_ExternMemoryStream(stream, "", true));
  // With true the stream ends up holding the unpacked form in place of the packed one.
  EXPECT_EQ(stream.Bytes(), Stored(list));
  EXPECT_EQ(Stored(back), Stored(list));
}

// Unlike loading from a file, loading from a caller's stream throws even when messages are
// switched on.
TEST(ListStorage, ExternStreamFailuresAreRaisedInBothSwitchPositions) {
  for (bool show : {true, false}) {
    MessageLog log;
    UniList_ShowLoadSaveErrors = show;
    TUniversalList list;
    Fill(list);
    // Starts like packed data but breaks off after nine bytes, so the failure comes from the
    // unpacking and not from the list format.
    TMemoryStream stream(FromHex("57 52 5A 4C 10 00 00 00 05"));
    try {
      list.LoadFrom_ExternMemoryStream(stream, "", false);
      ADD_FAILURE() << "no exception";
    } catch (const EUniListReadError& e) {
      EXPECT_EQ(e.Message(), kWrapText + "Packer - Fehler beim Einlesen des Streames!");
    }
    // The objects added by Fill are gone: a load that fails while reading does not bring the old
    // content back.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetListStatus(), lsReady);
  }
}

// ---- files ----

TEST_F(ListFiles, ProjectListRoundTripsPackedThroughAFile) {
  TUniversalList list;
  Fill(list);
  const std::string path = Path("sub/folder/projekt.prx");  // missing folders are created
  // The fourth argument makes the list take the path as its file name, and version 0 is stored as
  // 17.
  ASSERT_TRUE(list.SaveTo_File(path, true, "", true, 0));
  EXPECT_EQ(list.GetFileName(), path);
  const Bytes stored = Read("sub/folder/projekt.prx");
  EXPECT_EQ(ToHex(Bytes(stored.begin(), stored.begin() + 4)), "57 52 5A 4C");

  TUniversalList back;
  // Starts at 0 so that the 17 expected below must come from the load.
  int32_t version = 0;
  for (int round = 0; round < 2; ++round) {  // two loads in a row into one list
    ASSERT_TRUE(back.LoadFrom_FileEx(path, "", version, false));
    EXPECT_EQ(version, 17);
    EXPECT_EQ(Stored(back), Stored(list));
    EXPECT_EQ(back.GetListStatus(), lsReady);
  }
  // Refers to data inside the list, so it is read before the next load replaces the objects.
  const TPropertyList_Short& values = *back.Get(0)->GetShortProps();
  // A dynamic_cast gives null if a value came back as another kind, and the assertion below stops
  // the test before it is used.
  auto* text = dynamic_cast<TPr_Text_Short*>(values.Get(0));
  auto* checked = dynamic_cast<TPr_DateTime_Short*>(values.Get(2));
  auto* diameter = dynamic_cast<TPr_Double_Short*>(values.Get(3));
  ASSERT_TRUE(text && checked && diameter);
  EXPECT_EQ(text->GetValue_Text(), "M12 äöü");
  EXPECT_EQ(checked->GetValue_DateTime(), 45292.5);
  EXPECT_EQ(diameter->GetValue_Double(), 12.5);
  // Empty on the first hole and null on the second, just as Fill made them.
  EXPECT_EQ(back.Get(1)->GetChildList()->Get(0)->GetShortProps()->GetCount(), 0);
  EXPECT_EQ(back.Get(1)->GetChildList()->Get(1)->GetShortProps(), nullptr);
  // The loads above passed false as their last argument, so the list has not taken over the path.
  EXPECT_EQ(back.GetFileName(), "");
  ASSERT_TRUE(back.LoadFrom_File(path, "", true));
  EXPECT_EQ(back.GetFileName(), path);
}

TEST_F(ListFiles, PasswordProtectedFiles) {
  const std::string path = SavedSample("geheim.prx", true, "Geheim");
  TUniversalList back;
  ASSERT_TRUE(back.LoadFrom_File(path, "Geheim", false));
  TUniversalList list;
  Fill(list);
  EXPECT_EQ(Stored(back), Stored(list));

  MessageLog log;
  // A missing password and a wrong one are both refused, with one message for each attempt.
  for (const std::string wrong : {"", "Falsch"}) {
    EXPECT_FALSE(back.LoadFrom_File(path, wrong, false)) << wrong;
    // The list held the correctly loaded tree before, so zero shows that the refused load emptied
    // it.
    EXPECT_EQ(back.GetCount(), 0);
    EXPECT_EQ(back.GetListStatus(), lsReady);
  }
  EXPECT_EQ(log.size(), 2u);
}

// A missing file is noticed before the list is cleared, so both objects stay. A file that exists
// but cannot be read leaves the list empty instead.
TEST_F(ListFiles, MissingFileKeepsTheList) {
  const std::string path = Path("fehlt.prx");
  const std::string message = "Die Datei >" + path + "< wurde nicht gefunden!";
  MessageLog log;
  TUniversalList list;
  Fill(list);
  EXPECT_FALSE(list.LoadFrom_File(path, "", false));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.last(), message);
  EXPECT_EQ(list.GetCount(), 2);

  UniList_ShowLoadSaveErrors = false;
  try {
    list.LoadFrom_File(path, "", false);
    ADD_FAILURE() << "no exception";
  } catch (const EUniListReadError& e) {
    EXPECT_EQ(e.Message(), message);
  }
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetListStatus(), lsReady);
}

// Files that do not load: with messages the check's own message (or the wrapped failure of the
// unwrapping), without them EUniListReadError wrapped in the file-load text. The list is empty
// and ready afterwards either way.
TEST_F(ListFiles, BrokenFilesGiveTheLoadErrorBySwitch) {
  // SavedSample returns a full path and Read expects a name, so the folder and one separator are
  // cut off, leaving "gut.prx". It is saved unpacked to keep the offsets changed below at fixed
  // places.
  const Bytes good = Read(SavedSample("gut.prx", false).substr(folder_.string().size() + 1));
  Bytes newer = good;
  // One above the highest known version, so the version check refuses the file before its content
  // is read.
  newer[10] = 18;
  Bytes no_record = good;
  // Replaces the 01 that opens the list record; the version before it stays valid.
  no_record[12] = 7;
  Bytes cut_packed = Read(SavedSample("gepackt.prx").substr(folder_.string().size() + 1));
  cut_packed.resize(cut_packed.size() / 2);
  const struct {
    const char* what;
    Bytes bytes;
    std::string cause;  // the message with messages on; the wrapped cause without them
  } cases[] = {
      {"empty file", {}, kWrapText + "Stream read error"},
      {"packed and cut in half", cut_packed,
       kWrapText + "Packer - Fehler beim Einlesen des Streames!"},
      {"not an object list", FromHex("7B 22 6F 62 6A 65 63 74 73 22 3A 5B 5D 7D"),
       "Diese Datei ist keine gültige UniversalListe !"},
      {"newer format", newer, kNewerFormat},
      {"no list record after the version", no_record,
       "Die zu öffnende Datei ist keine gültige Uniliste!"},
  };
  for (const auto& c : cases) {
    Write("kaputt.prx", c.bytes);
    const std::string path = Path("kaputt.prx");
    // The whole text of the exception. With messages on, only the causes that begin with kWrapText
    // are logged in this form.
    const std::string wrapped = kFileLoadPrefix + path + kFileLoadSuffix + c.cause;
    {
      MessageLog log;
      TUniversalList list;
      Fill(list);
      EXPECT_FALSE(list.LoadFrom_File(path, "", false)) << c.what;
      ASSERT_EQ(log.size(), 1u) << c.what;
      // A failure of the unwrapping is wrapped in the file-load text; a check's own message
      // stands alone.
      EXPECT_EQ(log.last(), c.cause.rfind(kWrapText, 0) == 0 ? wrapped : c.cause) << c.what;
      // Fill put two objects in, so zero means that the failed load cleared them.
      EXPECT_EQ(list.GetCount(), 0) << c.what;
      EXPECT_EQ(list.GetListStatus(), lsReady) << c.what;
    }
    {
      MessageLog log;
      UniList_ShowLoadSaveErrors = false;
      TUniversalList list;
      Fill(list);
      try {
        list.LoadFrom_File(path, "", false);
        ADD_FAILURE() << "no exception for " << c.what;
      } catch (const EUniListReadError& e) {
        // As an exception every cause is wrapped in the file-load text, including those of the
        // checks whose messages stand alone in the log.
        EXPECT_EQ(e.Message(), wrapped) << c.what;
      }
      EXPECT_EQ(list.GetCount(), 0) << c.what;
      EXPECT_EQ(list.GetListStatus(), lsReady) << c.what;
    }
  }
}

// Cuts of a stored, packed file fail cleanly: false or the load error, an empty and ready list,
// never a crash. Every cut inside the container's header and first block header, then every
// fifth (each load sets up the coder; cuts of the plain stream are the stream format's tests).
TEST_F(ListFiles, TruncatedFilesFailCleanly) {
  const Bytes good = Read(SavedSample("gut.prx").substr(folder_.string().size() + 1));
  // The lengths run 0, 1, 2 up to 16, then 21, 26 and so on. The full length is never tried, since
  // that file would load.
  for (size_t length = 0; length < good.size(); length += length < 16 ? 1 : 5) {
    // The temporary stream is closed at the end of this statement, so the shortened file is
    // complete before it is loaded.
    std::ofstream(Path("kurz.prx"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(length));
    for (bool show : {true, false}) {
      MessageLog log;
      UniList_ShowLoadSaveErrors = show;
      TUniversalList list;
      // Starts as true so that only a false answer or the expected exception can satisfy the check
      // below.
      bool loaded = true;
      try {
        loaded = list.LoadFrom_File(Path("kurz.prx"), "", false);
      } catch (const EUniListReadError& e) {
        loaded = false;
        EXPECT_EQ(e.Message().rfind(kFileLoadPrefix, 0), 0u) << e.Message();
      }
      EXPECT_FALSE(loaded) << length;
      EXPECT_EQ(list.GetCount(), 0) << length;
      EXPECT_EQ(list.GetListStatus(), lsReady);
    }
  }
}

TEST_F(ListFiles, SaveRefusals) {
  const std::string path = SavedSample("alt.prx");
  const Bytes before = Read("alt.prx");
  // Takes the write right from everyone, the owner included. TearDown gives it back to the owner.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  const struct {
    const char* what;
    std::string path;
    std::string message;
  } cases[] = {
      {"read-only file", path,
       "Die Datei >" + path +
           "< ist schreibgeschützt vorhanden und kann nicht überschrieben werden."},
      {"empty name", "", "Ein Dateiname muß mindestens aus einem Buchstaben bestehen!"},
  };
  for (const auto& c : cases) {
    MessageLog log;
    TUniversalList list;
    // Different content from the saved sample, so an overwrite would show in the final comparison.
    list.NewItem(5, 0, 5, "neu");
    EXPECT_FALSE(list.SaveTo_File(c.path, true, "", false, 17)) << c.what;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.last(), c.message);
    UniList_ShowLoadSaveErrors = false;
    try {
      list.SaveTo_File(c.path, true, "", false, 17);
      ADD_FAILURE() << "no exception for " << c.what;
    } catch (const EUniListWriteError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(list.GetListStatus(), lsReady);
  }
  // The read-only path was tried twice, once with a message and once with an exception, and
  // neither attempt changed the file.
  EXPECT_EQ(Read("alt.prx"), before);
}

// A save that fails after the stream was built leaves the earlier file byte for byte.
TEST_F(ListFiles, FailedSaveLeavesTheEarlierFile) {
  const std::string path = SavedSample("alt.prx");
  const Bytes before = Read("alt.prx");
  // Only the beginning of the message; the cause behind it differs from case to case, so the
  // checks below compare just this part.
  const std::string failed =
      "Die Daten der Universalliste wurden nicht ordnungsgemäß in die Datei " + path +
      " gespeichert.\r\n";
  const struct {
    const char* what;
    std::function<void(TUniversalList&)> sabotage;
    bool disk_fills_up;
  } cases[] = {
      {"the disk fills up", [](TUniversalList&) {}, true},
      {"the last step before writing fails",
       [](TUniversalList& list) {
         // The hook runs when the data is ready but not yet written, so throwing here stands for a
         // failure at the last moment.
         list.SetBeforeDirectSaveToFile(
             [](TUniversalList*) { throw platform::EWriteError("Stream write error"); });
       },
       false},
  };
  for (const auto& c : cases) {
    for (bool show : {true, false}) {
      MessageLog log;
      UniList_ShowLoadSaveErrors = show;
      TUniversalList list;
      list.NewItem(5, 0, 5, "neu");
      c.sabotage(list);
      try {
        // Root cannot be kept from writing any other way than by a file size limit.
        std::optional<platform_test::FileSizeLimit> limit;
        // Sixteen bytes are too few for the file, so writing breaks off. The limit ends with the
        // try block, also when an exception leaves it, and does not reach the next pass.
        if (c.disk_fills_up) limit.emplace(16);
        EXPECT_FALSE(list.SaveTo_File(path, true, "", false, 17)) << c.what;
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_EQ(log.last().rfind(failed, 0), 0u) << log.last();
      } catch (const EUniListWriteError& e) {
        // An exception is only acceptable with messages switched off.
        EXPECT_FALSE(show);
        EXPECT_EQ(e.Message().rfind(failed, 0), 0u) << e.Message();
      }
      // The old content must still be there in full, neither shortened nor mixed with the new.
      EXPECT_EQ(Read("alt.prx"), before) << c.what;
      EXPECT_EQ(list.GetListStatus(), lsReady);
    }
  }
}

TEST_F(ListFiles, BusyListRefusesSavesAndLoads) {
  const std::string other = SavedSample("andere.prx");
  MessageLog log;
  TUniversalList list;
  list.NewItem(1, 0, 1, "a");
  std::vector<bool> answers;
  // The hook is called from inside SaveTo_File, which lets the test use the list while it is busy.
  // Its answers are collected and compared after the outer save has ended.
  list.SetBeforeDirectSaveToFile([&](TUniversalList* sender) {
    EXPECT_EQ(sender->GetListStatus(), lsSaving);
    answers.push_back(sender->SaveTo_File(Path("zwei.prx"), true, "", false, 17));
    answers.push_back(sender->LoadFrom_File(other, "", false));
    TMemoryStream stream;
    answers.push_back(sender->SaveTo_ExternMemoryStream(stream, true, "", 17));
    // The refused calls must not set the status back to ready while the outer save is still
    // running.
    EXPECT_EQ(sender->GetListStatus(), lsSaving);
  });
  // The outer save succeeds in spite of the three refusals inside it.
  EXPECT_TRUE(list.SaveTo_File(Path("eins.prx"), true, "", false, 17));
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  ASSERT_EQ(log.size(), 3u);
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.text, kBusy);
  EXPECT_EQ(list.GetListStatus(), lsReady);
  // The refusal came before anything was created on disk.
  EXPECT_FALSE(platform::FileExists(Path("zwei.prx")));
}

TEST_F(ListFiles, DefaultFileIsTheTopListsFile) {
  TUniversalList list;
  Fill(list);
  // Saving through this inner list has to write the whole tree, under the file name of the list at
  // the top.
  TUniversalList* children = list.Get(1)->GetChildList();
  EXPECT_FALSE(children->SaveTo_DefaultFile(true, "")) << "no file name yet";
  list.SetFileName(Path("standard.prx"));
  EXPECT_TRUE(children->SaveTo_DefaultFile(true, ""));
  TUniversalList back;
  ASSERT_TRUE(back.LoadFrom_File(Path("standard.prx"), "", false));
  EXPECT_EQ(Stored(back), Stored(list));

  // A failing save is swallowed in both switch positions.
  std::filesystem::permissions(Path("standard.prx"), std::filesystem::perms::owner_read);
  // The call is not guarded by a try block: an exception in either position would fail the test.
  for (bool show : {true, false}) {
    MessageLog log;
    UniList_ShowLoadSaveErrors = show;
    EXPECT_FALSE(list.SaveTo_DefaultFile(true, ""));
  }
}

// ---- byte arrays ----

TEST_F(ListFiles, ByteArrayForms) {
  const std::string path = SavedSample("liste.prx");
  TUniversalList list;
  Fill(list);
  std::vector<uint8_t> bytes = list.SaveTo_OleVariant(true, "", 17);
  // The same content, packing and version give the same bytes in memory as in a file.
  EXPECT_EQ(bytes, Read("liste.prx"));

  // Starts at a value other than 0 so that the 0 below shows that the call has set it.
  int32_t error = 7;
  EXPECT_EQ(list.CopyUniListFile_ToOleVariant(path, error), bytes);
  EXPECT_EQ(error, 0);

  TUniversalList back;
  EXPECT_EQ(back.LoadFrom_OleVariant(bytes, ""), 0);
  // A load empties the caller's array, so the bytes have to be copied beforehand if they are
  // needed again.
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(Stored(back), Stored(list));

  MessageLog log;
  // The braces make an array with one zero byte, not an empty one, so callers cannot recognise a
  // refused save by its size being zero.
  EXPECT_EQ(list.SaveTo_OleVariant(true, "", 14), Bytes{0}) << "a refused save";
  // Has to be a variable, because the load takes the array by reference and can change it.
  std::vector<uint8_t> garbage = FromHex("01 02 03 04 05 06 07 08 09 0A 0B 0C");
  EXPECT_EQ(back.LoadFrom_OleVariant(garbage, ""), 250);
  EXPECT_EQ(back.GetCount(), 0);
  // Taken from the unpacked form, where offset 10 is the version. The result is 254 for a newer
  // format, against 250 for data that is no list.
  std::vector<uint8_t> newer = Stored(list);
  newer[10] = 18;
  EXPECT_EQ(back.LoadFrom_OleVariant(newer, ""), 254);
  EXPECT_TRUE(list.CopyUniListFile_ToOleVariant(Path("fehlt.prx"), error).empty());
  EXPECT_EQ(error, -1);
  // One message each for the refused save, the garbage, the newer format and the missing file.
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(back.GetListStatus(), lsReady);
  EXPECT_EQ(list.GetListStatus(), lsReady);
}

}  // namespace
}  // namespace objectlist
