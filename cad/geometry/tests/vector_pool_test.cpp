#include "cad/geometry/vector_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "platform/exception.h"

namespace cad {
namespace {

TEST(VectorPool, PagesGrowWhenFull) {
  TVectorPool pool(3, 12);
  EXPECT_EQ(pool.PageCount(), 1);
  std::set<void*> entries;
  for (int i = 0; i < 7; ++i) {
    auto* entry = static_cast<uint8_t*>(pool.GetNewVector());
    EXPECT_EQ(std::memcmp(entry, "\0\0\0\0\0\0\0\0\0\0\0\0", 12), 0);
    std::memset(entry, 0xAB, 12);  // the whole entry is ours (ASan checks the bounds)
    entries.insert(entry);
    EXPECT_EQ(pool.PageCount(), i / 3 + 1) << i;
  }
  EXPECT_EQ(entries.size(), 7u);
}

TEST(VectorPool, SizesMustBePositive) {
  for (auto [page, entry] : {std::pair{0, 12}, {3, 0}, {-1, 12}}) {
    EXPECT_THROW(TVectorPool(page, entry), platform::EInvalidArgument);
  }
}

}  // namespace
}  // namespace cad
