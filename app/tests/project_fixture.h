#pragma once
// A real project container for tests of the dialogs' rules, with the settings and registry
// files in a temporary folder, and the project's bytes to show that nothing was written.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "objectlist/core/universal_list.h"
#include "platform/stream.h"
#include "platform/tests/test_support.h"

namespace app_test {

// The whole project list as it would be saved.
inline std::vector<uint8_t> ProjectBytes(const anchormodel::TParameters& Params) {
  platform::TMemoryStream stream;
  EXPECT_TRUE(Params.GetParameterList()->SaveTo_ExternMemoryStream(stream, false, "", 17));
  return stream.Bytes();
}

class ProjectFixture {
 protected:
  anchormodel::TGeometrie& geometrie() { return *params_.GetGeometrie(); }
  anchormodel::TMaterial& material() { return *params_.GetMaterial(); }

  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  anchormodel::TParameters params_;
};

}  // namespace app_test
