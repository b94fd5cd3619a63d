// The drawing of the connection in its panel: the host form filling the panel, the rebuilt
// document, and a panel that frees the host form first.

#include "app/ui/session/drawing_panel_widget.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <exception>
#include <memory>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "app/ui/tests/mouse_move.h"
#include "cad/document/cad_document.h"
#include "cad/entities/tests/keep_gl_driver_loaded.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/cad_view_widget.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_materials.h"
#include "platform/tests/test_support.h"

namespace app {
namespace {

class GrafikanzeigeTest : public anchormodel_test::ApplicationTest {
 protected:
  // Before the application ends: its end unloads the GL driver, whose lifetime allocations
  // would then show as leaks of no module.
  void TearDown() override {
    cad::test_support::keep_gl_driver_loaded();
    ApplicationTest::TearDown();
  }
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
};

TEST_F(GrafikanzeigeTest, TheHostFormFillsThePanelAndShowsTheRebuiltDrawing) {
  anchormodel::TParameters params;
  QWidget panel;
  panel.resize(400, 300);
  const auto materials = plate_drawing::MakeDrawingMaterials();
  DrawingPanelWidget drawing(&params, &panel, materials.get());
  cad::ui::TCADMainForm* form = drawing.GetCADMainForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->parentWidget(), &panel);
  EXPECT_FALSE(form->isWindow());
  panel.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
  EXPECT_EQ(form->geometry(), panel.rect());
  cad::TCAD_Document* document = drawing.Drawing().GetDocument();
  ASSERT_EQ(document, form->GetDocument());
  EXPECT_NE(document->MaterialLibrary()->LibMaterialByName("Stahl"), nullptr);

  drawing.Init();
  for (const char* group :
       {"Licht", "Duebel", "Anschluss", "Koordinatensystem", "Beton", "Ankerplatte"}) {
    EXPECT_NE(plate_drawing::FindNode(*document, group), nullptr) << group;
  }
  // The viewer takes the panel's size.
  EXPECT_EQ(document->GetCurrentView()->GetViewerWidth(), 400);

  params.GetGeometrie()->Setb(300);
  drawing.UpdateGrafik(10024);
  EXPECT_DOUBLE_EQ(drawing.Drawing().GetAPPoints().MinX(), -150);
  EXPECT_DOUBLE_EQ(drawing.Drawing().GetAPPoints().MaxX(), 150);
}

TEST_F(GrafikanzeigeTest,
       WhatTheMousePointsAtIsThePanelsToolTipAndTheBackgroundEndsAsTheButtonFace) {
  anchormodel::TParameters params;
  QWidget panel;
  panel.resize(400, 300);
  DrawingPanelWidget drawing(&params, &panel);
  drawing.SetParentPanel(&panel);
  panel.show();
  drawing.Init();
  cad::TCAD_Document& document = *drawing.Drawing().GetDocument();
  cad::TCAD_View& view = *document.GetCurrentView();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));  // at the size it shows with
  view.RenderFrame();  // the mapping follows the frame, as the viewer paints it
  // The plate width's value label: its hint ends in the unit whatever the language.
  const cad::TUniversalCADObject& width = *document.Floors->SearchObjectBySortOrder(10024, false);
  const auto& label = dynamic_cast<const cad::TText_&>(*width.GetEntities()->GetItem(0));
  const platform::TPoint corner = view.CAD_to_Screen(label.ExtentPoints[0], nullptr);
  QWidget* viewer = nullptr;
  for (QObject* child : drawing.GetCADMainForm()->findChildren<QObject*>()) {
    if (auto* host = dynamic_cast<cad::ui::CadViewWidget*>(child)) viewer = host->Viewer();
  }
  ASSERT_NE(viewer, nullptr);
  app_ui::test_support::MoveMouse(*viewer, {corner.X, corner.Y});
  EXPECT_FALSE(panel.toolTip().isEmpty());
  EXPECT_EQ(panel.toolTip().toStdString(), drawing.Drawing().HintText(width));
  EXPECT_EQ(viewer->cursor().shape(), Qt::PointingHandCursor);
  // Above the far side of the concrete.
  app_ui::test_support::MoveMouse(*viewer, {viewer->width() / 2, 1});
  EXPECT_TRUE(panel.toolTip().isEmpty());
  EXPECT_EQ(viewer->cursor().shape(), Qt::ArrowCursor);

  // The picture of the drawing leaves the window's button face behind, whatever it fails on.
  const QColor face = panel.palette().color(QPalette::Button);
  drawing.Drawing().SetBackgroundColor(0xFFFFFF);
  cad::CadPicture picture(20, 20);
  try {
    drawing.Drawing().DrawToMetafile(picture);
  } catch (const std::exception&) {
    // No off-screen context here: the background is still restored.
  }
  const cad::TColor c = document.GetCurrentView()->GetClientAreaColor();
  EXPECT_EQ(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), face);
}

TEST_F(GrafikanzeigeTest, APanelThatFreesTheHostFormFirstLeavesNothingToDrawInto) {
  anchormodel::TParameters params;
  auto panel = std::make_unique<QWidget>();
  DrawingPanelWidget drawing(&params, panel.get());
  drawing.Init();
  panel.reset();
  EXPECT_EQ(drawing.GetCADMainForm(), nullptr);
  EXPECT_EQ(drawing.Drawing().GetDocument(), nullptr);
  drawing.UpdateGrafik(0);
  drawing.Init();
}

}  // namespace
}  // namespace app
