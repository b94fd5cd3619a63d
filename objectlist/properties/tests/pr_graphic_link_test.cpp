/*
 * Checks the stored form of graphic links, in which seven plain fields are followed by a nested
 * list of ids. A common helper fills a link with known values, which are then compared as raw
 * bytes or after reading into a definition and a short value. Older layouts, which hold one id in
 * front instead of a list, are read as well. The last test cuts and corrupts blocks and also
 * counts the messages, because the nested list reports its own errors.
 */
#include "objectlist/properties/pr_graphic_link.h"

#include <gtest/gtest.h>

#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/properties/tests/value_block_support.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::MessageLog;

// Copies the ids in list order into a vector, so that one comparison covers both count and order.
std::vector<int32_t> ids_of(const GraphicLinkValue& link) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < link.GetConstructionIDList()->GetCount(); ++i)
    ids.push_back(link.GetConstructionIDList()->Get(i));
  return ids;
}

// Gives each field a different value, so two fields swapped in the stream would show up. The ids
// are appended to the list, so a link that already has some would keep them.
void fill(GraphicLinkValue& link) {
  link.SetZeichnungsID(0x11);
  link.SetLinkPropertyPageID(0x22);
  link.SetPriority(3);
  link.SetGraphicTyp(4);
  link.SetZeichnungsPriority(5);
  link.SetPrefValue1(0x66);
  link.SetGraphicStatus_AsByte(0x81);
  for (int32_t id : {7, 8, 9}) link.GetConstructionIDList()->NewItem(id);
}

TEST(GraphicLinkKind, BlockGoldenBytes) {
  TPr_GraphicLink link(1, nullptr);
  fill(link);
  // Drawing, page, priority, type, drawing priority, preference, status, then the id list
  // (marker 21, count 3, ids 7 8 9): 16 + 5 + 12 bytes.
  const std::vector<uint8_t> expected = {0x11, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0x03,
                                         0x04, 0x05, 0x66, 0x00, 0x00, 0x00, 0x81, 0x15, 0x03,
                                         0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x08, 0x00,
                                         0x00, 0x00, 0x09, 0x00, 0x00, 0x00};
  EXPECT_EQ(test_support::value_block(link, 17), expected);
  TPr_GraphicLink_Short value(&link, nullptr, pkGraphicLink);
  // Copies the whole link from the definition, ids included, so the short value writes the very
  // same block.
  value.SetStandardValue();
  EXPECT_EQ(test_support::value_block(value, 15), expected);
  EXPECT_EQ(link.GetSaveSize(), link.TPropertyObject::GetSaveSize() + 33);
}

TEST(GraphicLinkKind, BlocksReadBackWithoutMarkingChanged) {
  TPr_GraphicLink link(1, nullptr);
  fill(link);
  TPr_GraphicLink copy(2, nullptr);
  copy.SetConstructionID(99);  // replaced by the stored ids
  TPr_GraphicLink_Short value_copy(nullptr, nullptr, pkGraphicLink);
  struct {
    TCustomPropertyObject& property;
    // The same object seen through its second base class: the property side does the reading and
    // holds the status, this side gives access to the link's fields.
    GraphicLinkValue* target;
  } targets[] = {{copy, &copy}, {value_copy, &value_copy}};
  for (auto& [property, target] : targets) {
    platform::TMemoryStream stream(test_support::value_block(link, 17));
    property.SetStatusDef(0);
    property.read_value_block(stream, 17);
    EXPECT_EQ(stream.Remaining(), 0);
    // Reading goes through without setting a status bit, even though it replaces each of the
    // fields.
    EXPECT_EQ(property.GetStatusDef(), 0);
    EXPECT_EQ(ids_of(*target), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(target->GetZeichnungsID(), 0x11);
    EXPECT_EQ(target->GetLinkPropertyPageID(), 0x22);
    EXPECT_EQ(target->GetPriority(), 3);
    EXPECT_EQ(target->GetGraphicTyp(), 4);
    EXPECT_EQ(target->GetZeichnungsPriority(), 5);
    EXPECT_EQ(target->GetPrefValue1(), 0x66);
    EXPECT_EQ(target->GetGraphicStatus_AsByte(), 0x81);
  }
}

TEST(GraphicLinkKind, OldBlocksHoldOneConstructionIdInFront) {
  struct {
    int32_t version;
    std::vector<uint8_t> bytes;
    int32_t page;
  } cases[] = {
      // Old id 42, drawing 0x11, priority 3, type 4.
      {8, {0x2A, 0, 0, 0, 0x11, 0, 0, 0, 0x03, 0x04}, 0},
      // Version 10 also holds the page id 0x22.
      {10, {0x2A, 0, 0, 0, 0x11, 0, 0, 0, 0x22, 0, 0, 0, 0x03, 0x04}, 0x22},
  };
  for (const auto& c : cases) {
    TPr_GraphicLink link(1, nullptr);
    fill(link);  // every later field goes back to 0
    platform::TMemoryStream stream(c.bytes);
    link.SetStatusDef(0);
    // The old id becomes the only entry of the list and replaces the three filled in above. Fields
    // that the older layout lacks end up as 0, and in version 8 the page id is one of them.
    link.read_value_block(stream, c.version);
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(ids_of(link), std::vector<int32_t>{42});
    EXPECT_EQ(link.GetZeichnungsID(), 0x11);
    EXPECT_EQ(link.GetLinkPropertyPageID(), c.page);
    EXPECT_EQ(link.GetPriority(), 3);
    EXPECT_EQ(link.GetGraphicTyp(), 4);
    EXPECT_EQ(link.GetZeichnungsPriority(), 0);
    EXPECT_EQ(link.GetPrefValue1(), 0);
    EXPECT_EQ(link.GetGraphicStatus_AsByte(), 0);
    EXPECT_EQ(link.GetStatusDef(), 0);
  }
}

TEST(GraphicLinkKind, CutOrCorruptBlocksFailAndChangeNothing) {
  MessageLog log;
  TPr_GraphicLink link(1, nullptr);
  fill(link);
  const std::vector<uint8_t> whole = test_support::value_block(link, 17);
  // Cut inside the id list the list's own read fails: raised, or shown once and the
  // property's read fails without a second message.
  for (bool show : {false, true}) {
    // Process-wide switch that decides whether the id list raises its read error or shows it as a
    // message.
    UniList_ShowLoadSaveErrors = show;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
      platform::TMemoryStream stream(std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
      TPr_GraphicLink copy(2, nullptr);
      copy.SetConstructionID(5);
      // The exception type depends on where the cut falls and on the switch, so the common base
      // class is expected.
      EXPECT_THROW(copy.read_value_block(stream, 17), platform::Exception) << cut;
      // Neither the id set before nor the drawing id changes, even when the cut comes after all
      // plain fields.
      EXPECT_EQ(ids_of(copy), std::vector<int32_t>{5});
      EXPECT_EQ(copy.GetZeichnungsID(), 0);
    }
  }
  // Messages only for the cuts after the list's marker (count or ids missing), one each.
  EXPECT_EQ(log.size(), whole.size() - 17);

  // A count far beyond the bytes left.
  std::vector<uint8_t> corrupt = whole;
  // The list's count follows the marker at byte 16 and fills bytes 17 to 20. It becomes
  // 0x7FFFFFFF, to be rejected against the bytes left.
  corrupt[17] = corrupt[18] = corrupt[19] = 0xFF;
  corrupt[20] = 0x7F;
  UniList_ShowLoadSaveErrors = false;
  platform::TMemoryStream stream(corrupt);
  TPr_GraphicLink copy(2, nullptr);
  EXPECT_THROW(copy.read_value_block(stream, 17), EUniListReadError);
}

}  // namespace
}  // namespace objectlist
