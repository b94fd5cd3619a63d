#include "platform/dynamic_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/tests/test_support.h"

namespace platform {
namespace {

using platform_test::TempFolder;

constexpr char kSampleLibrary[] = BRIMLOW_TEST_LIBRARY;
using TwiceFunction = int(int);

TEST(DynamicLibraryTest, LoadsBindsAndCalls) {
  DynamicLibrary library;
  ASSERT_TRUE(library.Load(kSampleLibrary)) << library.Error();
  TwiceFunction* twice = library.Bind<TwiceFunction>("brimlow_sample_twice");
  ASSERT_NE(twice, nullptr) << library.Error();
  EXPECT_EQ(twice(21), 42);
  EXPECT_EQ(library.Error(), "");

  DynamicLibrary moved = std::move(library);
  EXPECT_FALSE(library.IsLoaded());
  EXPECT_TRUE(moved.IsLoaded());
  moved.Free();
  EXPECT_FALSE(moved.IsLoaded());
  EXPECT_EQ(moved.Symbol("brimlow_sample_twice"), nullptr);
  EXPECT_NE(moved.Error(), "");
}

// Each failure answers false or nullptr with the loader's text naming what was missing.
TEST(DynamicLibraryTest, FailuresCarryTheLoaderText) {
  TempFolder folder;
  const std::string missing = folder.str() + "/Missing.so";
  const std::string not_a_library = folder.str() + "/Text.so";
  std::ofstream(not_a_library) << "this is not a shared object, just some text\n";

  struct Case {
    std::string path;
    std::string needle;
  } cases[] = {
      {missing, missing},
      {not_a_library, not_a_library},
      {folder.str(), folder.str()},
  };
  for (const Case& c : cases) {
    DynamicLibrary library;
    EXPECT_FALSE(library.Load(c.path));
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_NE(library.Error().find(c.needle), std::string::npos) << library.Error();
  }

  DynamicLibrary library;
  ASSERT_TRUE(library.Load(kSampleLibrary)) << library.Error();
  EXPECT_EQ(library.Symbol("brimlow_no_such_symbol"), nullptr);
  EXPECT_NE(library.Error().find("brimlow_no_such_symbol"), std::string::npos) << library.Error();
  // A failed load frees what was loaded before.
  EXPECT_FALSE(library.Load(missing));
  EXPECT_FALSE(library.IsLoaded());
}

// A library cut short, as an interrupted copy leaves it, fails to load with its path named;
// the loader itself would map the missing pages and die touching them.
TEST(DynamicLibraryTest, ALibraryCutShortFailsWithItsPath) {
  TempFolder folder;
  std::ifstream in(kSampleLibrary, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(whole.size(), 4096u);
  const std::string path = folder.str() + "/Cut.so";
  for (const size_t size : {size_t{100}, size_t{1000}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE(size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, size);
    DynamicLibrary library;
    EXPECT_FALSE(library.Load(path));
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_NE(library.Error().find(path), std::string::npos) << library.Error();
  }
  // The whole file, copied, still loads.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
  DynamicLibrary library;
  EXPECT_TRUE(library.Load(path)) << library.Error();
}

}  // namespace
}  // namespace platform
