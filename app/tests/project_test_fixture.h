#pragma once
// A project container of its own for each test, with the registry and the settings folder
// in a temporary folder, and a record of what the main window would be asked to do after a
// change of the layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "app/dialogs/layout_edit.h"
#include "platform/tests/test_support.h"

namespace app_test {

class ProjectTest : public ::testing::Test {
 protected:
  ProjectTest() {
    params_.SetOnDataChanged([this](anchormodel::TParameters*) {
      calls_.push_back("changed " + std::to_string(params_.GetLastChangedItem()));
    });
  }

  anchormodel::TGeometrie& geometrie() { return *params_.GetGeometrie(); }
  // Hooks that record their calls in calls_, in order with the change event.
  app::TLayoutEditHooks recording_hooks() {
    return {[this] { calls_.push_back("layout rules"); },
            [this] { calls_.push_back("current anchor"); }};
  }

  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  anchormodel::TParameters params_;
  std::vector<std::string> calls_;
};

}  // namespace app_test
