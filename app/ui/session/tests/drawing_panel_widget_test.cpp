// The drawing of the connection answers the main window's load questions from the open project.

#include "app/ui/session/drawing_panel_widget.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "platform/tests/test_support.h"

namespace app {
namespace {

class GrafikanzeigeTest : public anchormodel_test::ApplicationTest {
 protected:
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
};

TEST_F(GrafikanzeigeTest, LoadQuestionsFollowTheProjectsLayout) {
  anchormodel::TParameters params;
  QWidget panel;
  TGrafikanzeige drawing(&params, &panel);
  const DrawingPanel& asked = drawing;

  // Four anchors in round holes take every load.
  EXPECT_TRUE(asked.Zentr_V_y());
  EXPECT_TRUE(asked.Zentr_V_z());
  EXPECT_TRUE(asked.canTorsion());

  // The right column slides along y: Vy must pass through the left column's centre line, and
  // the group cannot take torsion.
  params.GetGeometrie()->SetLanglochvalue(0b1010);
  params.GetGeometrie()->Setez(30);
  EXPECT_FALSE(asked.Zentr_V_y());
  EXPECT_TRUE(asked.Zentr_V_z());
  EXPECT_FALSE(asked.canTorsion());

  // A single anchor never takes torsion.
  params.GetGeometrie()->SetLanglochvalue(0);
  params.GetGeometrie()->SetTyp(1);
  EXPECT_FALSE(asked.canTorsion());
}

TEST_F(GrafikanzeigeTest, WithoutProjectEveryLoadStaysIn) {
  QWidget panel;
  TGrafikanzeige drawing(nullptr, &panel);
  EXPECT_TRUE(drawing.Zentr_V_y());
  EXPECT_TRUE(drawing.Zentr_V_z());
  EXPECT_TRUE(drawing.canTorsion());
}

}  // namespace
}  // namespace app
