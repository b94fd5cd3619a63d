// The drawing of the connection the user's way: a project opened in the real window shows its
// drawing on the graphic-input page, and a plate width typed into its input tree redraws it.

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "app/trees/customer_tree_handler.h"
#include "app/trees/input_tree_rows.h"
#include "app/ui/dialogs/connection_profile_form.h"
#include "app/ui/dialogs/duebel_options_form.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/session/drawing_panel_widget.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/entities/line.h"
#include "cad/entities/lwpolyline.h"
#include "cad/entities/text_entity.h"
#include "cad/ui/cad_main_form.h"
#include "plate_drawing/drawing_groups.h"

namespace app::testing {
namespace {

class MainDrawingTest : public AnchorMainFormTest {
 protected:
  cad::TCAD_Document& document() {
    auto* drawing = dynamic_cast<TGrafikanzeige*>(window_->Session().GetGrafikanzeige());
    EXPECT_NE(drawing, nullptr);
    return *drawing->Drawing().GetDocument();
  }
  // The x range of the plate outline as drawn.
  std::pair<double, double> PlateSpan() {
    cad::TUniversalCADObject* ap = plate_drawing::FindNode(document(), "AP");
    EXPECT_NE(ap, nullptr);
    auto* plate = dynamic_cast<cad::TLWPolyline_*>(ap->GetEntities()->GetItem(0));
    EXPECT_NE(plate, nullptr);
    double lo = 1e9, hi = -1e9;
    const cad::TVertexList& vertices = plate->GetVertexList();
    for (int32_t i = 0; i < vertices.Count(); ++i) {
      lo = std::min(lo, vertices.GetItem(i)->GetX());
      hi = std::max(hi, vertices.GetItem(i)->GetX());
    }
    return {lo, hi};
  }
  // What the pick by click does with a construction under the mouse: it becomes the catcher's
  // selection, and the drawing hears of it.
  void Pick(const std::string& Name) {
    cad::TUniversalCADObject* node = plate_drawing::FindNode(document(), Name);
    ASSERT_NE(node, nullptr) << Name;
    Pick(*node);
  }
  void Pick(const cad::TUniversalCADObject& Node) {
    const cad::TUniversalCADObject* node = &Node;
    document().Fang->SelectedConstr->Clear();
    document().Fang->SelectedConstr->NewItem(node->GetID());
    dynamic_cast<TGrafikanzeige*>(window_->Session().GetGrafikanzeige())
        ->Drawing()
        .OnConstructionsSelected();
  }
  // Picks Name and answers the modal dialog it opens with Cancel; the class of that dialog.
  template <typename Dialog>
  bool PickOpens(const std::string& Name) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      opened = dynamic_cast<Dialog*>(dialog) != nullptr;
      if (dialog != nullptr) dialog->close();
    });
    Pick(Name);
    return opened;
  }
  // The left end of the concrete box: the left side's top line.
  double ConcreteLeft() {
    cad::TUniversalCADObject* side = plate_drawing::FindNode(document(), "Rand links");
    EXPECT_NE(side, nullptr);
    return dynamic_cast<cad::TLine_&>(*side->GetEntities()->GetItem(2)).GetP1().x;
  }
};

TEST_F(MainDrawingTest, AnOpenedProjectIsDrawnAndFollowsAPlateWidthTypedIntoTheTree) {
  const std::string file = WriteProject("plate.prx");
  TFormCustomerAnchorMain& w = OpenShown({QString::fromStdString(file)});
  ASSERT_EQ(w.Parameter()->GetFileName(), file);

  w.PageControlMain->setCurrentWidget(w.tsGraphicInput);
  cad::ui::TCADMainForm* form = HostFormIn(*w.PanelGrafikMain);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->geometry(), w.PanelGrafikMain->rect());
  for (const char* node : {"Licht1", "katDuebel 1", "katAnschlussprofil", "x", "Rand links",
                           "Rand oben", "Beton_decke", "AP"}) {
    EXPECT_NE(plate_drawing::FindNode(document(), node), nullptr) << node;
  }
  const double b = w.Parameter()->GetGeometrie()->Getb();
  EXPECT_EQ(PlateSpan(), std::make_pair(-b / 2, b / 2));
  // A new project has no edges: the box reaches 300 beyond the plate.
  EXPECT_EQ(ConcreteLeft(), -b / 2 - 300);

  // The plate width typed into its input tree (the one that also holds the loads).
  w.PageControlMain->setCurrentWidget(w.tsTableInput);
  app_ui::InputTreeView& view = *w.vstInputBelastung;
  InputTreeNode* width = w.Session().GetTreeHandler()->GetNodeByKategorie(&w.Trees()->Belastung,
                                                                          input_row::PlatteBreite);
  ASSERT_NE(width, nullptr);
  const QModelIndex cell = view.inputModel()->indexOf(width, 1);
  view.scrollTo(cell);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "300");
  QTest::keyClick(edit, Qt::Key_Return);

  EXPECT_EQ(w.Parameter()->GetGeometrie()->Getb(), 300);
  EXPECT_EQ(PlateSpan(), std::make_pair(-150.0, 150.0));
  EXPECT_EQ(ConcreteLeft(), -450);
}

TEST_F(MainDrawingTest, AClickOnALoadArrowReversesTheLoadOnceAndTheProfileAndPlateOpenDialogs) {
  const std::string file = WriteProject("loads.prx");
  TFormCustomerAnchorMain& w = OpenShown({QString::fromStdString(file)});
  w.PageControlMain->setCurrentWidget(w.tsGraphicInput);
  anchormodel::TParameters& project = *w.Parameter();
  project.GetBelastung()->SetBemessungswerte(true);
  project.GetBelastung()->SetN(-25000);
  project.GetPosLasten()->SetNd(-1);
  project.SetChanged(false);
  int changes = 0;
  const auto redraw = project.GetOnDataChanged();
  project.SetOnDataChanged([&](anchormodel::TParameters* p) {
    ++changes;
    redraw(p);
  });

  Pick("katBemessungslastenNd_Pfeil");
  EXPECT_EQ(project.GetBelastung()->GetN(), 25000);
  EXPECT_EQ(project.GetPosLasten()->GetNd(), 1);
  EXPECT_EQ(project.GetLastChangedItem(), 10084);
  EXPECT_TRUE(project.GetChanged());
  EXPECT_EQ(changes, 1);
  // The window redrew the drawing: the arrow is there again, to be clicked once more.
  Pick("katBemessungslastenNd_Pfeil");
  EXPECT_EQ(project.GetBelastung()->GetN(), -25000);
  EXPECT_EQ(project.GetPosLasten()->GetNd(), -1);
  EXPECT_EQ(changes, 2);

  EXPECT_TRUE(PickOpens<TAnschlussprofilForm>("katAnschlussprofil"));
  EXPECT_TRUE(PickOpens<TDuebelOptions>("AP"));
  EXPECT_TRUE(PickOpens<TDuebelOptions>("katDuebel 1"));
  EXPECT_EQ(changes, 2);  // both dialogs cancelled
}

TEST_F(MainDrawingTest, AClickedLoadOrDimensionOpensTheEditorAtTheMouseAndEnterWritesIt) {
  const std::string file = WriteProject("editor.prx");
  TFormCustomerAnchorMain& w = OpenShown({QString::fromStdString(file)});
  w.PageControlMain->setCurrentWidget(w.tsGraphicInput);
  anchormodel::TParameters& project = *w.Parameter();
  project.GetBelastung()->SetBemessungswerte(true);
  project.GetBelastung()->SetN(-25000);
  project.GetPosLasten()->SetNd(-1);
  project.SetChanged(true);  // the window redraws
  auto label = [&] {
    cad::TUniversalCADObject* node = plate_drawing::FindNode(document(), "katBemessungslastenNd");
    return dynamic_cast<cad::TMText_&>(*node->GetEntities()->GetItem(0)).GetTextStr();
  };
  EXPECT_TRUE(label().ends_with("Nd = 25 kN")) << label();

  const QPoint mouse(300, 200);
  QCursor::setPos(w.mapToGlobal(mouse));
  Pick("katBemessungslastenNd");
  app_ui::NumberEditWidget& editor = *w.FValEdit;
  ASSERT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.width(), 60);
  EXPECT_LE(std::abs(editor.geometry().center().x() - mouse.x()), 1);
  EXPECT_LE(std::abs(editor.geometry().center().y() - mouse.y()), 1);
  EXPECT_EQ(editor.text(), "25.000 kN");
  EXPECT_TRUE(editor.hasFocus());
  QTest::keyClicks(&editor, "30");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(project.GetBelastung()->GetN(), -30000);
  EXPECT_EQ(project.GetLastChangedItem(), 10034);
  EXPECT_TRUE(label().ends_with("Nd = 30 kN")) << label();

  // The plate width's dimension.
  Pick(*document().Floors->SearchObjectBySortOrder(10024, false));
  ASSERT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.text(), "250 mm");
  QTest::keyClicks(&editor, "400");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(project.GetGeometrie()->Getb(), 400);
  EXPECT_EQ(PlateSpan(), std::make_pair(-200.0, 200.0));
  // A click on what has no value closes it, the value untouched.
  Pick("katBemessungslastenNd");
  ASSERT_TRUE(editor.isVisible());
  Pick("Beton_decke");
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(project.GetBelastung()->GetN(), -30000);
}

}  // namespace
}  // namespace app::testing
