#include "platform/float_faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/exception.h"

namespace platform {
namespace {

// Keeps the compiler from folding the faulting operations at compile time.
volatile double g_zero = 0.0;
volatile double g_huge = 1e308;

// The class name of what a step raises, or "" when it completes.
std::string RaisedBy(const std::function<void()>& Step) {
  try {
    run_guarding_float_faults(Step);
    return "";
  } catch (const Exception& e) {
    return e.ClassName();
  }
}

TEST(FloatFaults, EachFaultRaisesThePlatformsException) {
  const struct {
    const char* name;
    std::function<void()> step;
    std::string expected;
  } cases[] = {
      {"division by zero",
       [] {
         volatile double r = 1.0 / g_zero;
         (void)r;
       },
       "EZeroDivide"},
      {"zero by zero",
       [] {
         volatile double r = g_zero / g_zero;
         (void)r;
       },
       "EInvalidOp"},
      {"root of a negative",
       [] {
         volatile double r = std::sqrt(-1.0 - g_zero);
         (void)r;
       },
       "EInvalidOp"},
      {"overflow",
       [] {
         volatile double r = g_huge * 10.0;
         (void)r;
       },
       "EOverflow"},
      {"underflow and inexact pass",
       [] {
         volatile double r = 1e-308 / g_huge;
         (void)r;
       },
       ""},
      {"sound arithmetic",
       [] {
         volatile double r = std::sqrt(2.0 + g_zero);
         (void)r;
       },
       ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RaisedBy(c.step), c.expected) << c.name;
}

// A fault before the step belongs to someone else; a fault of the step does not outlive it.
TEST(FloatFaults, OnlyTheStepsOwnFaultsCount) {
  volatile double r = 1.0 / g_zero;
  (void)r;
  EXPECT_EQ(RaisedBy([] {}), "");
  EXPECT_EQ(RaisedBy([] {
              volatile double x = g_huge * 10.0;
              (void)x;
            }),
            "EOverflow");
  EXPECT_EQ(RaisedBy([] {}), "");
}

}  // namespace
}  // namespace platform
