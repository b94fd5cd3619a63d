// The product values beyond the common record readers: each reader takes its own id and kind.

#include "calc_euro/europa_product_values.h"

#include <gtest/gtest.h>

#include "anchormodel/product_record.h"
#include "calc_euro/tests/shared_builders.h"

namespace calc_euro {
namespace {

using anchormodel::GetDuebelM0RksR120;
using anchormodel::GetDuebelM0RksR30;
using anchormodel::GetDuebelM0RksR60;
using anchormodel::GetDuebelM0RksR90;
using anchormodel::GetDuebelNRksR120;
using anchormodel::GetDuebelNRksR30;
using anchormodel::GetDuebelNRksR60;
using anchormodel::GetDuebelNRksR90;
using test_support::ProductRecord;

// Pairs each floating-point reader with the property id it must read. The ids here and in the
// boolean table are all different, so one record can hold a value for every row at once.
const struct {
  const char* name;
  double (*read)(const objectlist::TUniversalObject*);
  int32_t id;
} kDoubles[] = {
    {"CcrN", GetDuebelCcrN, 82},
    {"ScrN", GetDuebelScrN, 83},
    {"Lf", GetDuebelLf, 105},
    {"Dnom", GetDuebelDnom, 106},
    {"NRksR30", GetDuebelNRksR30, 113},
    {"NRksR60", GetDuebelNRksR60, 114},
    {"NRksR90", GetDuebelNRksR90, 115},
    {"NRksR120", GetDuebelNRksR120, 116},
    {"N0RkcR30", GetDuebelN0RkcR30, 121},
    {"N0RkcR60", GetDuebelN0RkcR60, 122},
    {"N0RkcR90", GetDuebelN0RkcR90, 123},
    {"N0RkcR120", GetDuebelN0RkcR120, 124},
    {"VRksR30", GetDuebelVRksR30, 128},
    {"VRksR60", GetDuebelVRksR60, 129},
    {"VRksR90", GetDuebelVRksR90, 130},
    {"VRksR120", GetDuebelVRksR120, 131},
    {"M0RksR30", GetDuebelM0RksR30, 132},
    {"M0RksR60", GetDuebelM0RksR60, 133},
    {"M0RksR90", GetDuebelM0RksR90, 134},
    {"M0RksR120", GetDuebelM0RksR120, 135},
};

// The flags have a table of their own because their readers return bool and the record stores them
// through a different setter.
const struct {
  const char* name;
  bool (*read)(const objectlist::TUniversalObject*);
  int32_t id;
} kBooleans[] = {
    {"Verbundversagen", IsDuebelVerbundversagen, 154},
    {"SpaltenNachBetonausbruch", IsDuebelSpaltenNachBetonausbruch, 60},
    {"SpaltenMax", HasDuebelSpaltenMax, 67},
};

TEST(EuropaProductValues, EachReaderAnswersItsOwnId) {
  ProductRecord record;
  // Every id gets its own number before anything is read, so a reader that takes its neighbour's
  // id fails: the reader for 82 must return 82.25, not 83.25. The quarter is exact in binary,
  // which allows EXPECT_EQ, and it would be lost if a value passed through an integer.
  for (const auto& r : kDoubles) record.set_double(r.id, r.id + 0.25);
  for (const auto& r : kBooleans) record.set_boolean(r.id, true);
  for (const auto& r : kDoubles) EXPECT_EQ(r.read(record.get()), r.id + 0.25) << r.name;
  for (const auto& r : kBooleans) EXPECT_TRUE(r.read(record.get())) << r.name;
}

// A missing value, a value of another kind and a missing record all read as 0 or false.
TEST(EuropaProductValues, AbsentOrMistypedValuesReadAsZero) {
  ProductRecord empty;
  ProductRecord mistyped;
  // The wrong-kind values are nonzero on purpose: a reader that ignored the kind and converted
  // would return 7 or true instead of 0 or false.
  for (const auto& r : kDoubles) mistyped.set_longint(r.id, 7);
  for (const auto& r : kBooleans) mistyped.set_double(r.id, 1);
  // The cast is needed because the elements of a braced list must share one type for the loop to
  // deduce it, and a bare nullptr has its own. The null pointer goes through every reader, so each
  // must cope with a missing record.
  for (const objectlist::TUniversalObject* record :
       {empty.get(), mistyped.get(), static_cast<objectlist::TUniversalObject*>(nullptr)}) {
    // The name is streamed because all rows fail on the same source line.
    for (const auto& r : kDoubles) EXPECT_EQ(r.read(record), 0) << r.name;
    for (const auto& r : kBooleans) EXPECT_FALSE(r.read(record)) << r.name;
  }
}

}  // namespace
}  // namespace calc_euro
