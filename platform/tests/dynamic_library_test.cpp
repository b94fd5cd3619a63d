#include "platform/dynamic_library.h"

#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
}  // namespace platform
