#include "anchormodel/value_history.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace anchormodel {
namespace {

std::vector<std::string> Values(const TIArray& history) {
  std::vector<std::string> values;
  for (const TIItem& item : history.GetItems()) values.push_back(item.v);
  return values;
}

TIArray HistoryOf(uint8_t size, std::initializer_list<const char*> pushes) {
  TIArray history;
  history.SetCount(size);
  for (const char* value : pushes) history.push(value);
  return history;
}

TEST(ValueHistoryTest, PushesKeepTheNewestLastWithoutDuplicates) {
  struct Case {
    uint8_t size;
    std::initializer_list<const char*> pushes;
    std::vector<std::string> items;
    std::string to_change;
  } cases[] = {
      {2, {"b1", "b2"}, {"b1", "b2"}, "b1"},
      {2, {"b1", "b2", "b1"}, {"b2", "b1"}, "b2"},
      {3, {"b1", "b2"}, {"", "b1", "b2"}, ""},
      {3, {"b1", "b2", "b3"}, {"b1", "b2", "b3"}, "b1"},
      {3, {"b1", "b2", "b3", "b4"}, {"b2", "b3", "b4"}, "b2"},
      // The newest value again changes nothing.
      {3, {"b1", "b2", "b2"}, {"", "b1", "b2"}, ""},
      {2, {"b1", "b2", "b2"}, {"b1", "b2"}, "b1"},
      // Values compare case-sensitively.
      {2, {"b1", "B1"}, {"b1", "B1"}, "b1"},
      {4, {"d1", "d2", "d3", "d4", "d2"}, {"d1", "d3", "d4", "d2"}, "d1"},
      {1, {"b1", "b2"}, {"b2"}, "b2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << int(c.size) << ", " << c.pushes.size()
                                    << " pushes ending with " << *(c.pushes.end() - 1));
    TIArray history = HistoryOf(c.size, c.pushes);
    EXPECT_EQ(Values(history), c.items);
    EXPECT_EQ(history.ToChangeItem(), c.to_change);
    EXPECT_EQ(history.GetCount(), c.size);
  }
}

TEST(ValueHistoryTest, SettingTheCountClearsEveryItem) {
  for (uint8_t new_size : {uint8_t{3}, uint8_t{2}, uint8_t{4}}) {
    SCOPED_TRACE(int(new_size));
    TIArray history = HistoryOf(3, {"b1", "b2", "b3"});
    history.SetCount(new_size);
    EXPECT_EQ(Values(history), std::vector<std::string>(new_size));
    EXPECT_EQ(history.ToChangeItem(), "");
  }
}

std::vector<std::string> g_reported;

void NumberByLength(const std::string& astring, int32_t& Value) {
  g_reported.push_back(astring);
  Value = static_cast<int32_t>(astring.size());
}

TEST(ValueHistoryTest, AHistoryOfSizeZeroKeepsNothing) {
  // Created with size 0; the main window sizes it only once a layout is known, and an edit
  // check may push before that.
  g_reported.clear();
  TIArray history;
  history.SetOnGetValue(NumberByLength);
  history.push("b1");
  history.push("b2");
  EXPECT_EQ(history.GetCount(), 0);
  EXPECT_TRUE(history.GetItems().empty());
  EXPECT_EQ(history.ToChangeItem(), "");
  EXPECT_TRUE(g_reported.empty());
}

TEST(ValueHistoryTest, OnGetValueNumbersTheNewestItem) {
  g_reported.clear();
  TIArray history;
  history.SetCount(2);
  history.SetOnGetValue(NumberByLength);
  history.push("b1");
  history.push("long");
  history.push("b1");
  EXPECT_EQ(g_reported, (std::vector<std::string>{"b1", "long", "b1"}));
  ASSERT_EQ(history.GetItems().size(), 2u);
  EXPECT_EQ(history.GetItems()[0].v, "long");
  EXPECT_EQ(history.GetItems()[0].w, 4);
  EXPECT_EQ(history.GetItems()[1].w, 2);

  // A removed item takes its number with it; a new one starts from 0.
  history.SetOnGetValue(nullptr);
  history.push("x");
  EXPECT_EQ(history.GetItems()[0].w, 2);
  EXPECT_EQ(history.GetItems()[1].w, 0);
}

}  // namespace
}  // namespace anchormodel
