/*
 * Checks that a test drawing without an OpenGL context fails and stops where CI is set, and that
 * either CI or BRIMLOW_REQUIRE_GL alone is enough to require a context.
 */
#include "cad/render/testing/gl_context_required.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/tests/test_support.h"

namespace cad {
namespace {

using platform_test::ScopedEnv;

// At namespace scope because the statement given to EXPECT_FATAL_FAILURE cannot use a test's local
// variables.
bool test_went_on = false;

void render_test_without_context() {
  test_went_on = false;
  CAD_END_TEST_WITHOUT_GL_CONTEXT("no context here");
  test_went_on = true;
}

TEST(GlContextRequiredTest, AMissingContextFailsWhereCiIsSet) {
  const ScopedEnv ci("CI", "true");
  EXPECT_FATAL_FAILURE(render_test_without_context(), "CI needs one: no context here");
  EXPECT_FALSE(test_went_on);
}

TEST(GlContextRequiredTest, CiOrTheTestScriptRequiresAContext) {
  const ScopedEnv script("BRIMLOW_REQUIRE_GL", std::nullopt);
  {
    const ScopedEnv ci("CI", std::nullopt);
    EXPECT_FALSE(test_support::gl_context_required());
    const ScopedEnv required("BRIMLOW_REQUIRE_GL", "1");
    EXPECT_TRUE(test_support::gl_context_required());
  }
  const ScopedEnv ci("CI", "1");
  EXPECT_TRUE(test_support::gl_context_required());
}

}  // namespace
}  // namespace cad
