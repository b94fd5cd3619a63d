/*
 * Runs the product-range list against real files: save_ranges writes ProductRanges.db into a
 * temporary shared folder, a TProduktpalettenInfoList loads it, and the checks look at that list
 * or at a second one read from the file afterwards. The second list tells a saved change from one
 * held only in memory. A SharedFolder must be alive before a list is read or saved, since the list
 * finds its file through the folder switch. Some tests delete the file before a call, so that its
 * presence or absence afterwards shows whether the call wrote it.
 */
#include "anchormodel/product_ranges.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "anchormodel/tests/product_fixtures.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/picture.h"
#include "objectlist/properties/tests/picture_test_support.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/tests/test_support.h"

namespace anchormodel {
namespace {

using platform::DataFile;
namespace fs = std::filesystem;
using anchormodel_test::add_record;
using anchormodel_test::SharedFolder;
using objectlist::TBitmap;
using objectlist::TPicture;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using objectlist::test_support::bitmap_file;
using objectlist::test_support::MessageLog;
using objectlist::test_support::picture_of;
using Names = std::vector<std::string>;

// A missing picture and a picture without a graphic both come out as an empty vector, so a test
// need not know in which of the two ways a range has no picture.
std::vector<uint8_t> picture_bytes(const TPicture* picture) {
  if (picture == nullptr || picture->GetGraphic() == nullptr) return {};
  return picture->GetGraphic()->GetData();
}

// Keeps the list order, so comparing the result with a literal checks the sorting as well as the
// content.
Names names_of(const TProduktpalettenInfoList& ranges) {
  Names names;
  for (int32_t i = 0; i < ranges.GetCount(); ++i) names.push_back(ranges.Get(i)->GetName());
  return names;
}

// Writes ProductRanges.db with one range per name, ids and assignment numbers 1, 2, ... and a
// picture of width 1, 2, ... so that each range's picture is its own.
void save_ranges(const SharedFolder& folder, const Names& names) {
  TUniversalList list;
  int32_t id = 1;
  for (const std::string& name : names) {
    // The id doubles as assignment number, so number n belongs to the n-th name given and stays
    // with it when the list is sorted: for {"ZAF", "AUT", "Baltic"} AUT has number 2 although it
    // sorts first.
    TUniversalObject* range = add_record(list, id, kTypIdProduktpalette, "Produktpalette", id);
    // The object's own name is "Produktpalette" for every range; the name that is shown and sorted
    // by is the text under 1600.
    range->SetShortPropValue_Text(name, 1600);
    range->SetShortPropValue_Image(picture_of<TBitmap>(bitmap_file(id, 2)).get(), 1601);
    range->SetShortPropValue_Text("rtf-" + name, 1602);
    ++id;
  }
  folder.save(list, DataFile::kProductRanges);
}

// The ranges as a fresh list reads them from the file.
Names reloaded_names() {
  TProduktpalettenInfoList ranges;
  // Reads through the folder switch, so the caller's SharedFolder has to be in scope still.
  ranges.InitializeList();
  return names_of(ranges);
}

// The code has to match whole and in case: "deu", "BALTIC" and "DEU " with its trailing blank all
// give 0, the same answer as an empty name.
TEST(ProductRangesTest, RegionNumbersByExactCode) {
  const struct {
    const char* name;
    int32_t region;
  } cases[] = {
      {"AUT", 1},
      {"BEL", 2},
      {"HRV", 3},
      {"CZE", 4},
      {"DNK", 5},
      {"FIN", 6},
      {"DEU", 7},
      {"HUN", 8},
      {"ITA", 9},
      {"NLD", 10},
      {"NOR", 11},
      {"POL", 12},
      {"PRT", 13},
      {"SVN", 14},
      {"ESP", 15},
      {"SWE", 16},
      {"TUR", 17},
      {"BGR", 18},
      {"Baltic", 19},
      {"ROU", 20},
      {"RUS", 21},
      {"SVK", 22},
      {"UKR", 23},
      {"MEX", 24},
      {"ZAF", 25},
      {"ARE", 26},
      {"GBR", 27},
      {"CHN", 28},
      // Anything else is region 0.
      {"deu", 0},
      {"Germany", 0},
      {"BALTIC", 0},
      {"DEU ", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(region_of_range_name(c.name), c.region) << c.name;
}

// The result is exactly -1, 0 or 1. Capitals sort before small letters, so "B" comes before "a",
// and "Z" comes before "Ä" only if bytes above 0x7F are compared as unsigned. A text that is the
// beginning of another sorts first, as "AU" before "AUT".
TEST(ProductRangesTest, ComparerIsAnOrdinalByteCompare) {
  const struct {
    const char* left;
    const char* right;
    int32_t order;
  } cases[] = {
      {"AUT", "Baltic", -1}, {"ZAF", "AUT", 1}, {"DEU", "DEU", 0}, {"B", "a", -1},
      {"Z", "Ä", -1},        {"AU", "AUT", -1}, {"", "A", -1},
  };
  TUniversalList list;
  for (const auto& c : cases) {
    TUniversalObject* left = add_record(list, 1, kTypIdProduktpalette, "", 1);
    TUniversalObject* right = add_record(list, 2, kTypIdProduktpalette, "", 2);
    left->SetShortPropValue_Text(c.left, 1600);
    right->SetShortPropValue_Text(c.right, 1600);
    EXPECT_EQ(TMyComparer().Compare(TProduktpalettenInfo(left), TProduktpalettenInfo(right)),
              c.order)
        << c.left << " " << c.right;
    // The two range objects above were temporaries and are gone by now, so nothing still points
    // into the list when it is emptied for the next row.
    list.Clear();
  }
}

TEST(ProductRangesTest, RangesSortByNameAndTheIndexIsTheImageIndex) {
  SharedFolder folder;
  save_ranges(folder, {"ZAF", "AUT", "Baltic"});
  TProduktpalettenInfoList ranges;
  EXPECT_EQ(ranges.GetCount(), 0);  // until InitializeList
  Names told;
  // Set before InitializeList, which calls it. The names are copied inside the call, so told shows
  // the order at that moment and proves that the list was sorted before the handler ran.
  ranges.SetPaletteImagesHandler(
      [&](const TProduktpalettenInfoList& sorted) { told = names_of(sorted); });
  ranges.InitializeList();

  EXPECT_EQ(names_of(ranges), (Names{"AUT", "Baltic", "ZAF"}));
  EXPECT_EQ(told, names_of(ranges));
  // The file order ZAF, AUT, Baltic gives the numbers 1, 2, 3. Sorted, AUT is at index 0 with
  // number 2, Baltic at 1 with 3 and ZAF at 2 with 1. Index and number differ in every row, so
  // mixing them up cannot pass.
  const struct {
    int32_t region, index, zuordnung, picture_width;
  } cases[] = {{1, 0, 2, 2}, {19, 1, 3, 3}, {25, 2, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(ranges.GetImageIndexByRegion(c.region), c.index);
    TProduktpalettenInfo* range = ranges.GetRegionInfoByRegion(c.region);
    // Compares pointers: the lookups hand out the list's own object, not a copy.
    ASSERT_EQ(range, ranges.Get(c.index));
    EXPECT_EQ(range->GetZuordnungsnummer(), c.zuordnung);
    EXPECT_EQ(ranges.GetRegionInfoByZuordnungsnummer(c.zuordnung), range);
    EXPECT_EQ(picture_bytes(range->GetBitmap()), bitmap_file(c.picture_width, 2));
    EXPECT_EQ(range->GetRTFAddress(), "rtf-" + range->GetName());
  }
  // An index that is not found is -1, because 0 is a real image index.
  EXPECT_EQ(ranges.GetImageIndexByRegion(7), -1);
  EXPECT_EQ(ranges.GetRegionInfoByRegion(7), nullptr);
  EXPECT_EQ(ranges.GetRegionInfoByZuordnungsnummer(9), nullptr);
}

// Sorted, the list is AUT (number 2), DEU (1), DEU (3), so region 7 occurs at index 1 and at index
// 2, and both lookups have to settle on 2.
TEST(ProductRangesTest, TheLaterRangeOfARegionWins) {
  SharedFolder folder;
  save_ranges(folder, {"DEU", "AUT", "DEU"});
  TProduktpalettenInfoList ranges;
  ranges.InitializeList();
  // Equal names keep their file order.
  EXPECT_EQ(ranges.Get(1)->GetZuordnungsnummer(), 1);
  EXPECT_EQ(ranges.Get(2)->GetZuordnungsnummer(), 3);
  EXPECT_EQ(ranges.GetImageIndexByRegion(7), 2);
  EXPECT_EQ(ranges.GetRegionInfoByRegion(7)->GetZuordnungsnummer(), 3);

  // A region set by hand counts until the list is read again.
  ranges.Get(0)->SetRegion(7);
  // All three ranges have region 7 now and the last one still wins; once index 2 is set to 0, the
  // last one left is index 1.
  EXPECT_EQ(ranges.GetImageIndexByRegion(7), 2);
  ranges.Get(2)->SetRegion(0);
  EXPECT_EQ(ranges.GetImageIndexByRegion(7), 1);
  // Reading again takes each region from the name once more, so index 0 returns to region 1 and
  // index 2 to region 7.
  ranges.InitializeList();
  EXPECT_EQ(ranges.GetImageIndexByRegion(7), 2);
  EXPECT_EQ(ranges.GetImageIndexByRegion(1), 0);
}

// A file that does not exist is an empty product list and no error, unlike the unreadable file of
// the next test.
TEST(ProductRangesTest, MissingFileGivesNoRanges) {
  SharedFolder folder;
  MessageLog log;
  TProduktpalettenInfoList ranges;
  ranges.InitializeList();
  EXPECT_EQ(log.size(), 0u);
  EXPECT_EQ(ranges.GetCount(), 0);
  EXPECT_EQ(ranges.GetDatabase()->GetCount(), 0);
  EXPECT_EQ(ranges.GetImageIndexByRegion(7), -1);
  EXPECT_EQ(ranges.GetRegionInfoByRegion(0), nullptr);
  EXPECT_EQ(ranges.GetFilename(), folder.file(DataFile::kProductRanges));
}

// A file that is there but does not read: nothing shows (the caller names the file), the list
// is empty, the reason is kept, and the layer's switch is as it was, in either position.
TEST(ProductRangesTest, AnUnreadableFileLeavesItsReasonAndShowsNothing) {
  SharedFolder folder;
  save_ranges(folder, {"DEU", "AUT"});
  // Kept to cut the truncated case from and to put the readable file back at the end.
  const std::vector<uint8_t> good = folder.bytes(DataFile::kProductRanges);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"garbage", "garbage"},
      {"empty", ""},
      {"truncated", std::string(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
  };
  for (const auto& c : cases) {
    for (bool show : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (show ? ", shown" : ", raised"));
      std::ofstream(folder.file(DataFile::kProductRanges), std::ios::binary | std::ios::trunc)
          << c.bytes;
      MessageLog log;
      // Both positions matter: with true the load has to stay silent although errors are meant to
      // show, and with false it must not leave the switch turned on.
      objectlist::UniList_ShowLoadSaveErrors = show;
      TProduktpalettenInfoList ranges;
      ranges.InitializeList();
      EXPECT_EQ(log.size(), 0u);
      EXPECT_EQ(objectlist::UniList_ShowLoadSaveErrors, show);
      EXPECT_FALSE(ranges.GetLoadError().empty());
      EXPECT_EQ(ranges.GetCount(), 0);
      EXPECT_EQ(ranges.GetDatabase()->GetCount(), 0);
    }
  }
  std::ofstream(folder.file(DataFile::kProductRanges), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
  TProduktpalettenInfoList ranges;
  EXPECT_EQ(ranges.GetLoadError(), "");
  // InitializeList has not been called here, yet both records are present: the database does not
  // wait for it, while the sorted ranges do.
  EXPECT_EQ(ranges.GetDatabase()->GetCount(), 2);
}

TEST(ProductRangesTest, NewRangeIsSavedWithItsIdAsAssignmentNumber) {
  SharedFolder folder;
  save_ranges(folder, {"DEU", "AUT"});
  TProduktpalettenInfoList ranges;
  ranges.InitializeList();
  const auto picture = picture_of<TBitmap>(bitmap_file(5, 5));
  ASSERT_TRUE(ranges.NewProduktpalette("GBR", picture.get()));
  // The new range is sorted in by the call itself, without another InitializeList.
  EXPECT_EQ(names_of(ranges), (Names{"AUT", "DEU", "GBR"}));

  TProduktpalettenInfo* added = ranges.GetRegionInfoByRegion(27);
  ASSERT_NE(added, nullptr);
  const TUniversalObject* object = added->GetDatabaseObject();
  // The number is the new object's id, which is why the second list below can find the range by
  // that id alone.
  EXPECT_EQ(added->GetZuordnungsnummer(), object->GetID());
  EXPECT_EQ(object->GetTypID(), kTypIdProduktpalette);
  EXPECT_EQ(object->GetName(), "Produktpalette");
  EXPECT_EQ(added->GetRTFAddress(), "");

  TProduktpalettenInfoList reloaded;
  reloaded.InitializeList();
  TProduktpalettenInfo* again = reloaded.GetRegionInfoByZuordnungsnummer(object->GetID());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetName(), "GBR");
  EXPECT_EQ(again->GetRegion(), 27);
  EXPECT_EQ(picture_bytes(again->GetBitmap()), bitmap_file(5, 5));
  EXPECT_EQ(again->GetDatabaseObject()->GetID(), object->GetID());

  // A range without a picture.
  ASSERT_TRUE(ranges.NewProduktpalette("Baltic", nullptr));
  EXPECT_EQ(picture_bytes(ranges.GetRegionInfoByRegion(19)->GetBitmap()), std::vector<uint8_t>{});
  EXPECT_EQ(reloaded_names(), (Names{"AUT", "Baltic", "DEU", "GBR"}));
}

TEST(ProductRangesTest, DeleteRemovesTheRangeFromTheFile) {
  SharedFolder folder;
  save_ranges(folder, {"DEU", "AUT", "ESP"});
  TProduktpalettenInfoList ranges;
  ranges.InitializeList();
  // Number 2 is AUT, second in the file but first in the sorted list, so a delete that took the
  // number for an index would remove another range.
  ASSERT_TRUE(ranges.DeleteByZuordnungsnummer(2));
  EXPECT_EQ(names_of(ranges), (Names{"DEU", "ESP"}));
  EXPECT_EQ(ranges.GetDatabase()->GetCount(), 2);
  EXPECT_EQ(reloaded_names(), (Names{"DEU", "ESP"}));
  // No such range: nothing removed, still saved and rebuilt.
  fs::remove(folder.file(DataFile::kProductRanges));
  ASSERT_TRUE(ranges.DeleteByZuordnungsnummer(42));
  // The file was deleted just before, so these names can only come from a save made although no
  // range matched.
  EXPECT_EQ(reloaded_names(), (Names{"DEU", "ESP"}));
}

TEST(ProductRangesTest, EachSetterSavesAtOnce) {
  SharedFolder folder;
  const auto picture = picture_of<TBitmap>(bitmap_file(7, 3));
  // Pairs each setter with a check that is run on a second list, read from the file after the
  // setter has returned.
  const struct {
    const char* what;
    std::function<void(TProduktpalettenInfo&)> set;
    std::function<void(const TProduktpalettenInfo&)> check_reloaded;
  } cases[] = {
      {"name", [](TProduktpalettenInfo& r) { r.SetName("ITA"); },
       [](const TProduktpalettenInfo& r) {
         EXPECT_EQ(r.GetName(), "ITA");
         // Region 9 belongs to ITA: a stored name brings its region with it when the file is read.
         EXPECT_EQ(r.GetRegion(), 9);
       }},
      {"RTF address", [](TProduktpalettenInfo& r) { r.SetRTFAddress("x.rtf"); },
       [](const TProduktpalettenInfo& r) { EXPECT_EQ(r.GetRTFAddress(), "x.rtf"); }},
      {"picture", [&](TProduktpalettenInfo& r) { r.SetBitmap(picture.get()); },
       [](const TProduktpalettenInfo& r) {
         EXPECT_EQ(picture_bytes(r.GetBitmap()), bitmap_file(7, 3));
       }},
      // The region is not stored: the saved file reads with the region of the name.
      {"region", [](TProduktpalettenInfo& r) { r.SetRegion(11); },
       [](const TProduktpalettenInfo& r) { EXPECT_EQ(r.GetRegion(), 7); }},
  };
  for (const auto& c : cases) {
    // Writes the one range DEU, region 7, anew for each row, so that no row sees what an earlier
    // setter stored.
    save_ranges(folder, {"DEU"});
    TProduktpalettenInfoList ranges;
    ranges.InitializeList();
    // The list already holds its data in memory, so the setter works without the file, and a file
    // found afterwards was written by the setter.
    fs::remove(folder.file(DataFile::kProductRanges));
    c.set(*ranges.Get(0));
    ASSERT_TRUE(fs::exists(folder.file(DataFile::kProductRanges))) << c.what;
    TProduktpalettenInfoList reloaded;
    reloaded.InitializeList();
    ASSERT_EQ(reloaded.GetCount(), 1) << c.what;
    c.check_reloaded(*reloaded.Get(0));
  }

  // The assignment number is set on the object and saves nothing.
  save_ranges(folder, {"DEU"});
  TProduktpalettenInfoList ranges;
  ranges.InitializeList();
  fs::remove(folder.file(DataFile::kProductRanges));
  ranges.Get(0)->SetZuordnungsnummer(55);
  EXPECT_EQ(ranges.Get(0)->GetDatabaseObject()->GetZuordnungNr(), 55);
  EXPECT_FALSE(fs::exists(folder.file(DataFile::kProductRanges)));
}

// A save that cannot write leaves the old file and answers false; the list stays as the file.
TEST(ProductRangesTest, FailedSaveAnswersFalseAndKeepsTheOldFile) {
  SharedFolder folder;
  save_ranges(folder, {"DEU", "AUT"});
  for (bool show : {true, false}) {
    // Read again in each round, because the successful save at the end of the first round rewrites
    // the file.
    const std::vector<uint8_t> before = folder.bytes(DataFile::kProductRanges);
    MessageLog log;
    objectlist::UniList_ShowLoadSaveErrors = show;
    TProduktpalettenInfoList ranges;
    ranges.InitializeList();
    // Held across the failed calls: the same pointer has to come back afterwards and still lead to
    // its object, which shows that the failures did not swap the range for a new one.
    TProduktpalettenInfo* aut = ranges.GetRegionInfoByRegion(1);

    {
      // A disk that fills up after a few bytes: root cannot be kept from writing any other way.
      platform_test::FileSizeLimit limit(16);
      // An add and a delete are both tried under the limit, since each changes the list in its own
      // way. The limit ends with the block, so the Save further down can write.
      EXPECT_FALSE(ranges.NewProduktpalette("GBR", nullptr));
      EXPECT_FALSE(ranges.DeleteByZuordnungsnummer(2));
    }

    // One message for each of the two failed saves if errors are shown, none otherwise; the answer
    // is false in both positions.
    EXPECT_EQ(log.size(), show ? 2u : 0u);
    EXPECT_EQ(folder.bytes(DataFile::kProductRanges), before);
    // The list is unchanged and its ranges still point at live objects.
    EXPECT_EQ(ranges.GetDatabase()->GetCount(), 2);
    // AUT keeps its place in file order, index 1, after the delete that failed.
    EXPECT_EQ(ranges.GetDatabase()->Get(1)->GetZuordnungNr(), 2);
    EXPECT_EQ(ranges.GetRegionInfoByRegion(1), aut);
    EXPECT_EQ(aut->GetDatabaseObject()->GetZuordnungNr(), 2);
    EXPECT_EQ(names_of(ranges), (Names{"AUT", "DEU"}));
    EXPECT_EQ(ranges.GetRegionInfoByRegion(27), nullptr);
    // Saving now shows that the failures left nothing behind: neither GBR nor the removal of AUT
    // reaches the file.
    ASSERT_TRUE(ranges.Save());
    EXPECT_EQ(reloaded_names(), (Names{"AUT", "DEU"}));
  }
}

}  // namespace
}  // namespace anchormodel
