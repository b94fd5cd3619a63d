/*
 * These tests check a view that reads and writes project parameters as numbered short properties
 * of one object in a TUniversalList. A fixture replaces the clock and the login name, so defaults
 * that depend on them are predictable. Most tests bind a view to an empty list, run
 * CreateProjektParamter, disturb the stored properties and then read through the view or run
 * CheckData first. Expected contents are compared either as text lines from stored or as diameters
 * decoded from the filter stream.
 */
#include "anchormodel/project_parameter_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/number_lists.h"
#include "platform/date_time.h"
#include "platform/stream.h"
#include "platform/user.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using test_support::stored;

// Pins "now" and the login name for one test.
class ProjectParameterView : public ::testing::Test {
 protected:
  // The clock function captures this and reads now_ at each call, so set_now takes effect even
  // after the view has been created.
  ProjectParameterView() {
    platform::SetClock([this] { return now_; });
    SetLoginNameSource([] { return std::string("mmuster"); });
  }
  // Both sources are process-wide, and the clock function points into this fixture. Leaving it
  // installed would let a later test call it after now_ is gone.
  ~ProjectParameterView() override {
    platform::SetClock(nullptr);
    SetLoginNameSource(nullptr);
  }
  void set_now(platform::TDateTime now) { now_ = now; }

 private:
  // The fraction .25 is exact in binary, so the date can be compared with EXPECT_EQ and prints as
  // 45000.25 in the stored lines.
  platform::TDateTime now_ = 45000.25;
};

// The diameters a filter stream holds, decoded by the bounded double-list reader.
std::vector<double> diameters(platform::TMemoryStream& stream) {
  // The stream may have been left at any position, so reading starts from the front. The marker
  // byte has to be consumed first, because the list reader is started just behind it.
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadValue<uint8_t>(), objectlist::kDoubleListMarker);
  objectlist::TDoubleList list;
  EXPECT_TRUE(list.LoadFrom_MemoryStream(stream));
  std::vector<double> values;
  for (int32_t i = 0; i < list.GetCount(); ++i) values.push_back(list.Get(i));
  return values;
}

// The line stored gives for the default filter: id, kind, then two hex digits per byte. The 26
// digits are the 13 bytes that GetSize reports below, and diameters reads them as the single value
// 0.0.
const char kAllDiameters[] = "1235 stream 18010000000000000000000000";

// The vector comparison covers order as well as content, so moving a default write inside the
// create operation breaks this test even when the values stay the same.
TEST_F(ProjectParameterView, CreateWritesTheDefaultsInOrder) {
  TUniversalList list;
  // A number other than 0 makes it visible that the create operation resets it.
  list.SetZuordnungNr(5);
  TCustomProjektParameter p(&list);
  ASSERT_TRUE(p.CreateProjektParamter());
  EXPECT_EQ(list.GetZuordnungNr(), 0);
  EXPECT_EQ(p.GetUniObject()->GetName(), "ProjektParameter");
  // The building owner's address is not written.
  EXPECT_EQ(
      stored(*p.GetUniObject()),
      (std::vector<std::string>{"1219 bool true", "1234 bool true",        "1233 bool true",
                                "1244 bool true", "1241 bool true",        "1242 bool false",
                                "1243 long 191",  "1230 long 2002",        "1231 bool true",
                                "1240 long 1",    "1116 text \"\"",        "1113 text \"\"",
                                "1114 text \"\"", "1115 text \"\"",        "1112 text \"\"",
                                "1109 text \"\"", "1107 text \"\"",        "1111 text \"\"",
                                "1110 text \"\"", "1108 text \"\"",        "1104 text \"\"",
                                "1100 text \"\"", "1106 text \"\"",        "1105 text \"\"",
                                "1103 text \"\"", "1101 text \"mmuster\"", "1102 date 45000.25",
                                "1119 text \"\"", "1121 text \"\"",        "1123 text \"\"",
                                "1122 text \"\"", "1120 text \"\"",        "1117 text \"\"",
                                kAllDiameters}));
  // With no property stored for the address, the read has to fall back to the empty string.
  EXPECT_EQ(p.GetBauherrAdresse(), "");
  EXPECT_EQ(p.GetCurRegion(), 0);
  EXPECT_EQ(p.GetShowDuebelWithDM()->GetSize(), 13);
  EXPECT_EQ(diameters(*p.GetShowDuebelWithDM()), std::vector<double>{0.0});
}

TEST_F(ProjectParameterView, DefaultAuthorIsTheLoginName) {
  // Undoes the fixture's fixed name. This has to come before the create operation, which stores
  // the author (1101) at that moment.
  SetLoginNameSource(nullptr);
  TUniversalList list;
  TCustomProjektParameter p(&list);
  ASSERT_TRUE(p.CreateProjektParamter());
  EXPECT_EQ(p.GetAufstellerBearbeiter(), platform::CurrentUserName());
}

// An absent date reads as the current clock value without being stored, so two reads can differ.
// Once a date is set, the clock no longer matters.
TEST_F(ProjectParameterView, AbsentDateIsAskedAnewOnEveryRead) {
  TUniversalList list;
  TCustomProjektParameter p(&list);
  ASSERT_TRUE(p.CreateProjektParamter());
  // The create operation has stored 45000.25 here, so the property must go before the absent case
  // can be reached.
  p.GetUniObject()->GetShortProps()->Remove_ByID(1102);
  set_now(46000.5);
  EXPECT_EQ(p.GetAufstellerDatum(), 46000.5);
  set_now(46001.75);
  EXPECT_EQ(p.GetAufstellerDatum(), 46001.75);
  EXPECT_EQ(p.GetUniObject()->FindShortProperty(1102), nullptr);
  p.SetAufstellerDatum(40000.0);
  set_now(46002.0);
  EXPECT_EQ(p.GetAufstellerDatum(), 40000.0);
}

// Each row ties a property id to its getter and setter. The write is checked through the object
// layer and the read against a value the layer wrote, so a getter and setter sharing the same
// wrong id would not pass.
TEST_F(ProjectParameterView, FlagsByIdAndAbsentAsFalse) {
  struct Case {
    int32_t id;
    bool (TCustomProjektParameter::*read)() const;
    void (TCustomProjektParameter::*write)(bool);
  } cases[] = {
      {1219, &TCustomProjektParameter::GetSymDuebelanordnung,
       &TCustomProjektParameter::SetSymDuebelanordnung},
      {1231, &TCustomProjektParameter::GetPrintProjektdaten,
       &TCustomProjektParameter::SetPrintProjektdaten},
      {1233, &TCustomProjektParameter::GetShowDuebelA4, &TCustomProjektParameter::SetShowDuebelA4},
      {1234, &TCustomProjektParameter::GetShowDuebelVerzinkt,
       &TCustomProjektParameter::SetShowDuebelVerzinkt},
      {1241, &TCustomProjektParameter::GetShowDuebelHCR,
       &TCustomProjektParameter::SetShowDuebelHCR},
      {1242, &TCustomProjektParameter::GetHideDuebelOhneETA,
       &TCustomProjektParameter::SetHideDuebelOhneETA},
      {1244, &TCustomProjektParameter::GetShowDuebelBSt,
       &TCustomProjektParameter::SetShowDuebelBSt},
  };
  TUniversalList list;
  TCustomProjektParameter p(&list);
  ASSERT_TRUE(p.CreateProjektParamter());
  TUniversalObject& object = *p.GetUniObject();
  // Drops the defaults, several of which are true, so that the first read of each flag meets an
  // absent property.
  object.GetShortProps()->Clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_FALSE((p.*c.read)());
    (p.*c.write)(true);
    bool value = false;
    ASSERT_NE(object.GetShortPropValue_Boolean(c.id, value), nullptr);
    EXPECT_TRUE(value);
    // Changes the value behind the view's back; the getter must follow the stored property and not
    // remember the true it wrote.
    object.SetShortPropValue_Boolean(false, c.id);
    EXPECT_FALSE((p.*c.read)());
  }
  // One property per row: reading created none, and setting a flag again reused the one already
  // there.
  EXPECT_EQ(object.GetShortProps()->GetCount(), 7);
}

TEST_F(ProjectParameterView, CheckDataAddsTheDiameterListOnlyWhenThereIsNoStream) {
  struct Case {
    const char* name;
    void (*prepare)(TUniversalObject&);
    std::vector<double> expected;
  } cases[] = {
      {"absent", [](TUniversalObject& o) { o.GetShortProps()->Remove_ByID(1235); }, {0.0}},
      {"property without stream",
       [](TUniversalObject& o) { o.SetShortPropValue_Stream(nullptr, 1235); },
       {0.0}},
      {"other diameters",
       [](TUniversalObject& o) {
         objectlist::TDoubleList list;
         list.NewItem(12.0);
         list.NewItem(16.0);
         // This stream ends with the lambda, so the later check relies on the object holding its
         // own copy of the bytes.
         platform::TMemoryStream s;
         list.SaveTo_MemoryStream(s, false);
         o.SetShortPropValue_Stream(&s, 1235);
       },
       {12.0, 16.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TUniversalList list;
    TCustomProjektParameter p(&list);
    ASSERT_TRUE(p.CreateProjektParamter());
    c.prepare(*p.GetUniObject());
    p.CheckData();
    // Fatal on null, because the next line dereferences the pointer.
    ASSERT_NE(p.GetShowDuebelWithDM(), nullptr);
    EXPECT_EQ(diameters(*p.GetShowDuebelWithDM()), c.expected);
  }
}

// The drilling filter offers hammer and diamond drilling; another stored number would list no
// anchor at all, with nothing to say why.
TEST_F(ProjectParameterView, CheckDataGivesAnUnofferedDrillingMethodTheDefault) {
  // The two offered methods pass through unchanged, while 999 and 0 both come back as
  // kHammerDrilled.
  const struct {
    int32_t stored, read;
  } cases[] = {{kHammerDrilled, kHammerDrilled},
               {kDiamondDrilled, kDiamondDrilled},
               {999, kHammerDrilled},
               {0, kHammerDrilled}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    TUniversalList list;
    TCustomProjektParameter p(&list);
    ASSERT_TRUE(p.CreateProjektParamter());
    p.SetFuerBohrart(c.stored);
    p.CheckData();
    EXPECT_EQ(p.GetFuerBohrart(), c.read);
  }
}

// The getter hands out the view's stored stream, not a fresh copy, so repeated reads give the same
// pointer. The setter copies the bytes, and the caller keeps its source.
TEST_F(ProjectParameterView, DiameterStreamIsTheOwnOneOnReadAndCopiedWholeOnWrite) {
  TUniversalList list;
  TCustomProjektParameter p(&list);
  ASSERT_TRUE(p.CreateProjektParamter());

  objectlist::TDoubleList given;
  given.NewItem(20.0);
  platform::TMemoryStream source;
  given.SaveTo_MemoryStream(source, false);
  // The position at the end does not shorten the copy; changing the source afterwards does not
  // reach the stored one.
  p.SetShowDuebelWithDM(&source);
  source.Clear();
  platform::TMemoryStream* own = p.GetShowDuebelWithDM();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(diameters(*own), std::vector<double>{20.0});
  // Decoding has moved the stream's position by now, yet the getter still returns the same object.
  EXPECT_EQ(p.GetShowDuebelWithDM(), own);
}

}  // namespace
}  // namespace anchormodel
