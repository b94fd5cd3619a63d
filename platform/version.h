#pragma once
// The version the build gives every program and library: the one place to change it. The
// file-version text of our own executables is read from here.

#include <cstdint>
#include <string_view>

#define BRIMLOW_VERSION_MAJOR 1
#define BRIMLOW_VERSION_MINOR 2
#define BRIMLOW_VERSION_RELEASE 0
#define BRIMLOW_VERSION_BUILD 0

namespace platform {

struct VersionNumbers {
  uint16_t major;
  uint16_t minor;
  uint16_t release;
  uint16_t build;
};

inline constexpr VersionNumbers kVersion{BRIMLOW_VERSION_MAJOR, BRIMLOW_VERSION_MINOR,
                                         BRIMLOW_VERSION_RELEASE, BRIMLOW_VERSION_BUILD};

#define BRIMLOW_VERSION_STR_(x) #x
#define BRIMLOW_VERSION_STR(x) BRIMLOW_VERSION_STR_(x)

// "major.minor.release.build"
// clang-format off
inline constexpr std::string_view kVersionText =
    BRIMLOW_VERSION_STR(BRIMLOW_VERSION_MAJOR) "."
    BRIMLOW_VERSION_STR(BRIMLOW_VERSION_MINOR) "."
    BRIMLOW_VERSION_STR(BRIMLOW_VERSION_RELEASE) "."
    BRIMLOW_VERSION_STR(BRIMLOW_VERSION_BUILD);
// clang-format on

}  // namespace platform
