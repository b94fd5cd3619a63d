#include "anchormodel/anchor_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// --- Numbers and texts. ---

TEST(AnchorUtilsTest, LayoutBitmapNames) {
  struct Case {
    uint8_t layout_type;
    int32_t variant;
    const char* name;
  } cases[] = {
      // Every pair with a picture of its own.
      {2, 1, "l2_3"},
      {2, 2, "l2_2"},
      {2, 66, "l2_4"},
      {2, 129, "l2_5"},
      {3, 64, "l3_3"},
      {3, 66, "l3_5"},
      {3, 128, "l3_2"},
      {3, 129, "l3_4"},
      {4, 1, "l4_3"},
      {4, 3, "l4_5"},
      {4, 4, "l4_2"},
      {4, 6, "l4_4"},
      {5, 64, "l5_3"},
      {5, 192, "l5_5"},
      {5, 256, "l5_2"},
      {5, 384, "l5_4"},
      {6, 5, "l6_3"},
      {6, 10, "l6_2"},
      {6, 192, "l6_4"},
      {6, 204, "l6_7"},
      {6, 768, "l6_5"},
      {6, 771, "l6_6"},
      {7, 21, "l7_7"},
      {7, 42, "l7_6"},
      {7, 192, "l7_3"},
      {7, 960, "l7_5"},
      {7, 3072, "l7_2"},
      {7, 3840, "l7_4"},
      {8, 9, "l8_3"},
      {8, 27, "l8_5"},
      {8, 36, "l8_2"},
      {8, 54, "l8_4"},
      {8, 448, "l8_6"},
      {8, 3584, "l8_7"},
      // Without slotted holes, and the layouts that have no slotted-hole pictures.
      {6, 0, "l6_1"},
      {1, 0, "l1_1"},
      {1, 3, "l1_1"},
      {9, 5, "l9_1"},
      {150, 0, "l150_1"},
      // A pair without a picture has no digit.
      {2, 3, "l2_"},
      {6, 66, "l6_"},
      {10, 1, "l10_"},
      {7, -1, "l7_"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetLayoutBitmapName(c.layout_type, c.variant), c.name)
        << int(c.layout_type) << ", " << c.variant;
  }
}

TEST(AnchorUtilsTest, NumbersAndTexts) {
  EXPECT_EQ(GetPlateEdgeFactor(true), 1.2);
  EXPECT_EQ(GetPlateEdgeFactor(false), 0.0);
  EXPECT_EQ(GetDefaultRegion(), 0);

  const struct {
    double x;
    int32_t sign;
  } signs[] = {{0.0, 1}, {-0.0, 1}, {1e-300, 1}, {-1e-300, -1}, {-5.5, -1}, {7.0, 1}};
  for (const auto& c : signs) EXPECT_EQ(SignOf(c.x), c.sign) << c.x;

  const struct {
    std::string text, expected;
  } texts[] = {
      {"ärger", "Ärger"},  // the first character is two bytes long
      {"abc", "Abc"},
      {"a", "A"},
      {"", ""},
      {"Ärger", "Ärger"},
      {"1st", "1st"},
      {"ölÖL", "ÖlÖL"},
      {"éa", "Éa"},
      {"\xff"
       "ab",
       "\xff"
       "ab"},  // not UTF-8: left alone
  };
  for (const auto& c : texts) EXPECT_EQ(UpperFirstChar(c.text), c.expected) << c.text;
}

// --- Pixels of the layout pictures. ---

TEST(AnchorUtilsTest, RotateBitmapQuarterTurnsClockwise) {
  // 3 wide, 2 high:  a b c      2 wide, 3 high:  d a
  //                  d e f                       e b
  //                                              f c
  PixelBitmap bitmap(3, 2);
  bitmap.Pixels = {0xFF00000A, 0x0000000B, 0x8000000C, 0xFF00000D, 0x0000000E, 0x1200000F};
  RotateBitmapQuarter(bitmap);
  EXPECT_EQ(bitmap.Width, 2);
  EXPECT_EQ(bitmap.Height, 3);
  EXPECT_EQ(bitmap.Pixels, (std::vector<uint32_t>{0xFF00000D, 0xFF00000A, 0x0000000E, 0x0000000B,
                                                  0x1200000F, 0x8000000C}));
}

TEST(AnchorUtilsTest, RecolorBitmapKeepsItsBorderAndSmallPictures) {
  constexpr uint32_t kAnchor = 0xFFD81712, kShownAnchor = 0xFF412AFE;
  constexpr uint32_t kSlot = 0x00FF8000, kShownSlot = 0x0029F2EA;  // alpha is carried along
  constexpr uint32_t kSlotLight = 0xFFFFC9AE, kShownSlotLight = 0xFF29F2EA;
  constexpr uint32_t kOther = 0xFFD81713;
  struct Case {
    int32_t width, height;
    uint32_t drawn, shown;
  } cases[] = {
      {32, 32, kAnchor, kShownAnchor},
      {7, 9, kSlot, kShownSlot},
      {6, 6, kSlotLight, kShownSlotLight},
      {32, 32, kOther, kOther},
      {5, 32, kAnchor, kAnchor},
      {32, 5, kAnchor, kAnchor},
      {1, 1, kAnchor, kAnchor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " " << std::hex << c.drawn);
    PixelBitmap bitmap(c.width, c.height, c.drawn);
    RecolorBitmap(bitmap);
    for (int32_t y = 0; y < c.height; ++y) {
      for (int32_t x = 0; x < c.width; ++x) {
        // Rows 3 to height - 3 and columns 3 to width - 3, both ends included.
        const bool inside = x >= 3 && x <= c.width - 3 && y >= 3 && y <= c.height - 3;
        ASSERT_EQ(bitmap.At(x, y), inside ? c.shown : c.drawn) << x << ", " << y;
      }
    }
  }
}

// --- Error entries. ---

std::string TextOf(TUniversalObject* entry, int32_t id) {
  std::string text;
  auto* property = entry->SearchShortPropertyByID(id);
  EXPECT_NE(property, nullptr) << id;
  if (property != nullptr) {
    EXPECT_TRUE(objectlist::text_value_of(property, text));
  }
  return text;
}

TEST(AnchorUtilsTest, ErrorEntriesGatherTheTextsOfOneAnchor) {
  TUniversalList list;
  list.NewItem(5, 0, 1, "Projekt");
  list.NewItem(-4, 0, 2, "Geometrie");

  AddErrorEntry(&list, "Anker M12", 220005, "12");
  AddErrorEntry(&list, "Anker M12", 220008, "");

  ASSERT_EQ(list.GetCount(), 3);
  TUniversalObject* error_object = list.Get(2);
  EXPECT_EQ(error_object->GetTypID(), 3);
  EXPECT_EQ(error_object->GetName(), "Fehlerobject");
  EXPECT_EQ(error_object->GetID(), -5) << "the next free id below every id of the list";
  EXPECT_EQ(error_object->GetID2(), 0);

  ASSERT_NE(error_object->GetChildList(), nullptr);
  ASSERT_EQ(error_object->GetChildList()->GetCount(), 1);
  TUniversalObject* entry = error_object->GetChildList()->Get(0);
  EXPECT_EQ(entry->GetName(), "Anker M12");
  EXPECT_EQ(entry->GetID(), 0);
  EXPECT_EQ(entry->GetTypID(), 0);
  EXPECT_FALSE(entry->GetStatus_Archiv());
  EXPECT_FALSE(entry->GetStatus_X());
  ASSERT_NE(entry->GetChildList(), nullptr);
  EXPECT_EQ(entry->GetChildList()->GetCount(), 0);
  ASSERT_EQ(entry->GetShortProps()->GetCount(), 2);
  EXPECT_EQ(entry->GetShortProps()->Get(0)->GetPropertyKind(), objectlist::pkText);
  EXPECT_EQ(TextOf(entry, 220005), "12");
  EXPECT_EQ(TextOf(entry, 220008), "");

  AddErrorEntry(&list, "Anker M12", 220005, "16");
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(error_object->GetChildList()->GetCount(), 1);
  EXPECT_EQ(entry->GetShortProps()->GetCount(), 2);
  EXPECT_EQ(TextOf(entry, 220005), "16");

  // Anchor names compare case-sensitively.
  AddErrorEntry(&list, "anker m12", 220005, "8");
  ASSERT_EQ(error_object->GetChildList()->GetCount(), 2);
  EXPECT_EQ(error_object->GetChildList()->Get(1)->GetName(), "anker m12");
  EXPECT_EQ(TextOf(entry, 220005), "16");

  AddErrorEntry(nullptr, "Anker M12", 220005, "x");
}

TEST(AnchorUtilsTest, ErrorEntriesReuseTheFirstErrorObjectOfTheFirstLevel) {
  TUniversalList list;
  // A type-3 object below the first level is not the error object.
  list.NewItem(-2, 0, 1, "Projekt")->PrepareChildList()->NewItem(-3, 0, 3, "tiefer");
  TUniversalObject* error_object = list.NewItem(-7, 0, 3, "Fehler");
  TUniversalObject* entry = error_object->PrepareChildList()->NewItem(-8, 0, 4, "Anker");
  entry->SetStatus_Archiv(true);
  entry->SetStatus_X(true);
  entry->SetStatus_Deleted(true);

  AddErrorEntry(&list, "Anker", 220005, "p");

  ASSERT_EQ(list.GetCount(), 2);
  ASSERT_EQ(error_object->GetChildList()->GetCount(), 1);
  EXPECT_FALSE(entry->GetStatus_Archiv());
  EXPECT_FALSE(entry->GetStatus_X());
  EXPECT_TRUE(entry->GetStatus_Deleted()) << "only the archive and X bits are cleared";
  EXPECT_NE(entry->GetChildList(), nullptr);
  EXPECT_EQ(TextOf(entry, 220005), "p");
}

}  // namespace
}  // namespace anchormodel
