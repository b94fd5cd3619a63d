/*
 * Converts image properties to stream properties and back, and checks that the place in the list
 * and the fields survive. Conversion can be started from an object list or from a single property
 * list, and its result tells whether anything was converted. Since the kind decides the class of a
 * property, pointers taken before a conversion are not used after it; the test fetches the
 * property anew by its position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/picture.h"
#include "objectlist/properties/pr_image.h"
#include "objectlist/properties/pr_stream.h"
#include "objectlist/properties/property_list.h"
#include "picture_test_support.h"

namespace objectlist {
namespace {

using test_support::bitmap_file;
using test_support::picture_of;

// Gives the kinds in list order, so that one comparison shows both what was converted and that
// nothing moved.
std::vector<TPropertyKind> kinds(const TPropertyList& list) {
  std::vector<TPropertyKind> result;
  for (int32_t i = 0; i < list.GetCount(); ++i) result.push_back(list.Get(i)->GetPropertyKind());
  return result;
}

TEST(PropertyKindConversion, ImagesBecomeStreamsInPlaceAndBack) {
  TUniversalList list;
  TUniversalObject* top = list.NewItem(1, 0, 1, "top");
  TUniversalObject* child = top->PrepareChildList()->NewItem(2, 0, 1, "child");
  TPropertyList* props = child->PreparePropertyList();
  props->NewItem(1, "text", pkText);
  auto* image = static_cast<TPr_Image*>(props->NewItem(2, "image", pkImage));
  image->SetValue_Image(picture_of<TBitmap>(bitmap_file(3, 2)).get());
  // The fields get different numbers, so that a field copied into the wrong place would show.
  image->SetExternFormatID(4);
  image->SetPropSortOrder(5);
  image->SetPropServerInfo(siPrivateChanged);
  image->SetUpdateNr(6);
  image->SetPropStatus(7);
  image->SetSourceConditionPropID(-8);
  image->ResetStatus(false, false);
  image->SetStatus_Deleted(true);
  // Taken after the setters, the reset and the deletion mark: this is the state both conversions
  // have to carry over unaltered.
  const uint8_t status = image->GetStatusDef();
  props->NewItem(3, "text", pkText);

  // Asked from a list below, the whole top tree is converted.
  EXPECT_TRUE(top->GetChildList()->ConvertPropertyKind_ImagesToStreams());
  EXPECT_EQ(kinds(*props), (std::vector<TPropertyKind>{pkText, pkStream, pkText}));
  // The pointer image is not valid for this property any more; position 1 now holds an object of
  // another class.
  auto* stream = static_cast<TPr_Stream*>(props->Get(1));
  EXPECT_EQ(stream->GetID(), 2);
  EXPECT_EQ(stream->GetName(), "image");
  EXPECT_EQ(stream->GetExternFormatID(), 4);
  EXPECT_EQ(stream->GetPropSortOrder(), 5);
  EXPECT_EQ(stream->GetPropServerInfo(), siPrivateChanged);
  EXPECT_EQ(stream->GetUpdateNr(), 6);
  EXPECT_EQ(stream->GetPropStatus(), 7);
  EXPECT_EQ(stream->GetStatusDef(), status);
  EXPECT_EQ(stream->GetSourceConditionPropID(), 0);  // not taken over
  ASSERT_NE(stream->GetValue_Stream(), nullptr);
  EXPECT_GT(stream->GetValue_Stream()->GetSize(), 0);
  // No image is left in the tree, so a second run reports false.
  EXPECT_FALSE(list.ConvertPropertyKind_ImagesToStreams());

  // Started from the outermost list this time, it must reach the property one level down in the
  // child.
  EXPECT_TRUE(list.ConvertPropertyKind_StreamsToImages());
  EXPECT_EQ(kinds(*props), (std::vector<TPropertyKind>{pkText, pkImage, pkText}));
  auto* back = static_cast<TPr_Image*>(props->Get(1));
  ASSERT_NE(back->GetValue_Image(), nullptr);
  ASSERT_NE(back->GetValue_Image()->GetGraphic(), nullptr);
  EXPECT_EQ(back->GetStatusDef(), status);

  // A stream property without stream becomes an image property without picture.
  props->NewItem(4, "empty", pkStream);
  // The empty stream alone makes this call return true, as the other one has already become an
  // image.
  EXPECT_TRUE(props->ConvertPropertyKind_StreamsToImages());
  EXPECT_EQ(kinds(*props), (std::vector<TPropertyKind>{pkText, pkImage, pkText, pkImage}));
}

}  // namespace
}  // namespace objectlist
