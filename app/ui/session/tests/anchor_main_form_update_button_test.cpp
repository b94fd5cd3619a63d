// The toolbar's update button starts the installation's update client without arguments; a
// stand-in client in the test's install folder, registered as the installer does, reports how
// it was started.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "platform/tests/test_support.h"

namespace app {
namespace {

class MainUpdateButtonTest : public test_support::AnchorMainFormTest {};

TEST_F(MainUpdateButtonTest, TheUpdateButtonStartsTheInstalledClientWithoutArguments) {
  TFormCustomerAnchorMain& w = OpenShown();
  const std::filesystem::path install = folder_.path() / "install";
  std::filesystem::create_directories(install);
  platform_test::ReportPipe report(install / "started");
  const std::filesystem::path client = install / "Updora";
  std::ofstream(client) << "#!/bin/sh\nprintf '%s' \"$#\" > '" << report.path().string() << "'\n";
  std::filesystem::permissions(client, std::filesystem::perms::owner_all);
  std::ofstream(folder_.path() / "registry.json")
      << R"({"Software\\Brimlow": {"InstallDir": ")" << install.string() << R"("}})";

  QAction* update = Control<QAction>(w, "actInternetUpdate");
  QWidget* button = Control<QToolBar>(w, "ToolBarMain")->widgetForAction(update);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(report.Read(), "0") << "started without arguments";
}

}  // namespace
}  // namespace app
