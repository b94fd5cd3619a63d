/*
 * Checks how the geometry view turns stored properties into the values callers see. Several
 * getters do more than read: they hide plate values, mask edge distances or substitute a fallback,
 * while the stored data stays as it was. The tests therefore look from both sides, through the
 * view's getters and through the raw property list, which is addressed by numeric id. Each test,
 * or each case of a table, starts from a freshly created object.
 */
#include "anchormodel/geometry_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using test_support::stored;

// Fixture that owns a list and a view with its geometry already created; a failed creation is
// reported from the constructor, which runs once both members exist.
struct Geometry {
  Geometry() { EXPECT_TRUE(view.CreateGeometrie()); }
  // The object without any property.
  void empty() { object()->GetShortProps()->Clear(); }
  TUniversalObject* object() { return view.GetUniObject(); }

  // Must stay declared before the view: members are built in this order and destroyed in reverse,
  // so the list exists when its address is taken and outlives the view.
  TUniversalList list;
  TCustomGeometrie view{&list};
};

// The order is part of the expectation, and another test picks the edge byte 106 out of this
// sequence by its position, so inserting a default before it shifts that index.
TEST(GeometryView, CreateWritesTheDefaultsInOrder) {
  Geometry g;
  EXPECT_EQ(stored(*g.object()),
            (std::vector<std::string>{
                "101 long 250",   "112 long 250",   "102 long 100",   "103 long 75",
                "104 long 75",    "105 long 0",     "113 long 100",   "114 long 75",
                "115 long 75",    "116 long 0",     "120 long 0",     "121 long 0",
                "122 double 10",  "126 byte 6",     "108 long 10000", "109 long 10000",
                "110 long 10000", "111 long 10000", "117 long 0",     "124 long 0",
                "106 byte 0",     "100 double 1",   "123 bool false", "118 bool true",
                "119 long 0",     "107 bool false", "127 bool true",  "128 bool true",
                "129 long 100",   "130 bool false"}));
}

// Values are set to something other than what the hidden state returns, so that hiding and
// restoring can be told apart: h is 15 but reads 0 while hidden, and the through-hole flag is
// stored as false but reads true.
TEST(GeometryView, LayoutType1WithoutPlateHidesThePlateValuesAndKeepsThem) {
  Geometry g;
  g.view.Setey(30);
  g.view.Setez(-20);
  g.view.Seth(15.0);
  g.view.SetbiegungNotwendig(true);
  g.view.SetDurchgangslochOk(false);
  // The flag is stored although the current type ignores it; it takes effect as soon as the type
  // becomes 1.
  g.view.SetAnkerplatteVorhanden(false);
  // Other types always have a plate.
  EXPECT_TRUE(g.view.GetAnkerplatteVorhanden());
  EXPECT_EQ(g.view.Getb(), 250);

  g.view.SetTyp(1);
  // Taken after the type change, so the later comparison proves only that the reads between them
  // write nothing.
  const std::vector<std::string> before = stored(*g.object());
  EXPECT_FALSE(g.view.GetAnkerplatteVorhanden());
  EXPECT_EQ(g.view.Getb(), 0);
  EXPECT_EQ(g.view.Getd(), 0);
  EXPECT_EQ(g.view.Getey(), 0);
  EXPECT_EQ(g.view.Getez(), 0);
  EXPECT_EQ(g.view.Geth(), 0.0);
  EXPECT_FALSE(g.view.GetbiegungNotwendig());
  EXPECT_TRUE(g.view.GetDurchgangslochOk());
  // b1 does not belong to the plate and keeps its default of 100.
  EXPECT_EQ(g.view.Getb1(), 100);
  EXPECT_EQ(stored(*g.object()), before);

  // Leaving type 1 brings back every value set at the start, without setting any of them again.
  g.view.SetTyp(6);
  EXPECT_EQ(g.view.Getb(), 250);
  EXPECT_EQ(g.view.Getd(), 250);
  EXPECT_EQ(g.view.Getey(), 30);
  EXPECT_EQ(g.view.Getez(), -20);
  EXPECT_EQ(g.view.Geth(), 15.0);
  EXPECT_TRUE(g.view.GetbiegungNotwendig());
  EXPECT_FALSE(g.view.GetDurchgangslochOk());

  // Type 1 with the flag absent has a plate.
  g.view.SetTyp(1);
  g.object()->GetShortProps()->Remove_ByID(132);
  EXPECT_TRUE(g.view.GetAnkerplatteVorhanden());
  EXPECT_EQ(g.view.Getb(), 250);
}

// The thickness falls back to 1.0 when property 122 is missing, is NaN or is held as another kind.
// An integer 12 is not converted: it also reads as 1.0. The object is emptied first because
// creation stores 10 there.
TEST(GeometryView, PlateThickness) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(TUniversalObject&)> store;
    double expected;
  } cases[] = {
      {"stored", [](TUniversalObject& o) { o.SetShortPropValue_Double(12.5, 122); }, 12.5},
      {"absent", [](TUniversalObject&) {}, 1.0},
      {"not a number", [&](TUniversalObject& o) { o.SetShortPropValue_Double(nan, 122); }, 1.0},
      {"another kind", [](TUniversalObject& o) { o.SetShortPropValue_LongInt(12, 122); }, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Geometry g;
    g.empty();
    c.store(*g.object());
    EXPECT_EQ(g.view.Geth(), c.expected);
  }
}

// Each row ties a distance to its property id and to its bit in byte 106. The bits do not follow
// the numbering of the distances: c3 at the bottom uses bit 3 and c4 at the top uses bit 2.
TEST(GeometryView, EdgeDistanceReadsAsFarAwayWhileItsEdgeIsOff) {
  struct Case {
    const char* name;
    int32_t (TCustomGeometrie::*read)() const;
    void (TCustomGeometrie::*write)(int32_t);
    void (TCustomGeometrie::*set_edge)(bool);
    int32_t id;
    uint8_t bit;
  } cases[] = {
      {"c1 left", &TCustomGeometrie::Getc1, &TCustomGeometrie::Setc1,
       &TCustomGeometrie::SetisRandLinks, 108, 0},
      {"c2 right", &TCustomGeometrie::Getc2, &TCustomGeometrie::Setc2,
       &TCustomGeometrie::SetisRandRechts, 109, 1},
      {"c3 bottom", &TCustomGeometrie::Getc3, &TCustomGeometrie::Setc3,
       &TCustomGeometrie::SetisRandUnten, 110, 3},
      {"c4 top", &TCustomGeometrie::Getc4, &TCustomGeometrie::Setc4,
       &TCustomGeometrie::SetisRandOben, 111, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Geometry g;
    (g.view.*c.write)(300);
    // The written 300 is kept but masked by 10000 as long as the edge is off; it shows up once the
    // edge is switched on.
    EXPECT_EQ((g.view.*c.read)(), 10000);
    (g.view.*c.set_edge)(true);
    uint8_t flags = 0;
    g.object()->GetShortPropValue_Byte(106, flags);
    // The byte starts at 0, so an exact match also shows that no other edge was switched on.
    EXPECT_EQ(flags, 1 << c.bit);
    EXPECT_EQ((g.view.*c.read)(), 300);
    // With the edge on, a missing distance reads as 0, not as 10000; only the switched-off edge
    // gives the far value.
    g.object()->GetShortProps()->Remove_ByID(c.id);
    EXPECT_EQ((g.view.*c.read)(), 0);
    (g.view.*c.set_edge)(false);
    EXPECT_EQ((g.view.*c.read)(), 10000);
  }
}

TEST(GeometryView, EdgeFlagWritesKeepTheOtherBits) {
  Geometry g;
  g.object()->SetShortPropValue_Byte(1, 106);
  EXPECT_TRUE(g.view.GetisRandLinks());
  EXPECT_FALSE(g.view.GetisRandOben());
  g.view.SetisRandOben(true);
  // Index 20 is the place of byte 106 in the creation order. Left is 1 and top is 4, so both
  // together give 5, and clearing left leaves 4.
  EXPECT_EQ(stored(*g.object())[20], "106 byte 5");
  g.view.SetisRandLinks(false);
  EXPECT_EQ(stored(*g.object())[20], "106 byte 4");
  EXPECT_TRUE(g.view.GetisRandOben());
  EXPECT_FALSE(g.view.GetisRandUnten());

  // Without the byte every edge is off, and a write creates it.
  g.empty();
  EXPECT_FALSE(g.view.GetisRandUnten());
  g.view.SetisRandUnten(true);
  EXPECT_EQ(stored(*g.object()), (std::vector<std::string>{"106 byte 8"}));
}

// Missing values do not share one fallback: the depth reads 100 and two of the flags read true,
// while the through-hole flag reads false although creation stores it as true.
TEST(GeometryView, AbsentTR029ChoiceReadsAsTheDefault) {
  Geometry g;
  g.empty();
  EXPECT_EQ(g.view.GetCustomHef(), 100);
  EXPECT_TRUE(g.view.GetDefaulthef());
  EXPECT_TRUE(g.view.GetAnnexC());
  EXPECT_FALSE(g.view.GetDurchgangslochOk());
  EXPECT_EQ(g.view.GetTyp(), 0);
  EXPECT_EQ(g.view.GetAlpham(), 0.0);
}

// The source of the depth depends on the record's type id. For 1015 it is 9 times property 3, 9 x
// 12 = 108, or the custom 90 when the default is switched off. Types 1002 and 1003 take property
// 20, here 125, and 1003 does so even with the default off. Type 1000 and a null record give 0.
TEST(GeometryView, EmbedmentDepthByRecordType) {
  struct Case {
    const char* name;
    int32_t type_id;
    bool default_hef;
    double expected;
  } cases[] = {
      {"TR 029, 9 d", 1015, true, 108.0},     {"TR 029, chosen", 1015, false, 90.0},
      {"European method", 1002, true, 125.0}, {"own anchor", 1003, false, 125.0},
      {"other record", 1000, true, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Geometry g;
    g.view.SetDefaulthef(c.default_hef);
    g.view.SetCustomHef(90);
    TUniversalObject record(1, 0, c.type_id, 0, 0, "Anker", nullptr);
    record.SetShortPropValue_Double(12.0, 3);
    record.SetShortPropValue_Double(125.0, 20);
    EXPECT_EQ(g.view.hef(&record), c.expected);
  }
  Geometry g;
  EXPECT_EQ(g.view.hef(nullptr), 0.0);
}

}  // namespace
}  // namespace anchormodel
