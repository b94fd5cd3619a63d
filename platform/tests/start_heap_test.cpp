#include "platform/start_heap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/processes.h"

namespace platform {
namespace {

// In a program of its own: this test program's allocator is the sanitizer's.
TEST(StartHeap, ALargeBlockAllocatedAfterThePreparationLiesInHugePageMemory) {
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
    GTEST_SKIP() << "this system offers no huge pages";
  }
  const ProgramOutput probe = RunProgramForOutput(BRIMLOW_START_HEAP_PROBE, {});
  ASSERT_TRUE(probe.Ran());
  EXPECT_EQ(probe.exit_code, 0) << "1: the block lies outside the advised memory, 2: not prepared, "
                                   "3: the first block lies below it";
}

TEST(StartHeap, WithoutTheCLibrarysAllocatorNothingIsPreparedAndAllocationGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_FALSE(PrepareStartHeap(8 << 20));
  void* block = std::malloc(4 << 20);
  ASSERT_NE(block, nullptr);
  std::free(block);
#else
  GTEST_SKIP() << "this build uses the C library's allocator; the probe program covers it";
#endif
}

}  // namespace
}  // namespace platform
