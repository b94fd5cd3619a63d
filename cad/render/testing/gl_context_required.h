#pragma once
// Render tests on a machine that makes no OpenGL context: skipped on a developer's machine, but
// failed where the environment variable CI or BRIMLOW_REQUIRE_GL is set (scripts/test.sh sets
// the latter), so that a build image without a context cannot pass with every render test
// skipped.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/environment_switches.h"

namespace cad::test_support {

[[nodiscard]] inline bool gl_context_required() {
  return std::getenv("CI") != nullptr ||
         platform::SwitchSet(platform::EnvironmentSwitch::kRequireGl);
}

}  // namespace cad::test_support

// Ends the current test (its body or SetUp) because no context could be made; `why` is
// streamed into the message.
#define CAD_END_TEST_WITHOUT_GL_CONTEXT(why)                          \
  do {                                                                \
    if (::cad::test_support::gl_context_required()) {                 \
      GTEST_FAIL() << "no OpenGL context, and CI needs one: " << why; \
    }                                                                 \
    GTEST_SKIP() << why;                                              \
  } while (false)
