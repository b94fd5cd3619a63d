// The drawing of the connection the user's way: made when a project is first shown, not for the
// start page; a project opened in the real window shows its drawing on the graphic-input page,
// and a plate width typed into its input tree redraws it. On
// the sample project the mouse points at and clicks drawn pixels of the viewer, found by the
// view's own mapping in frames rendered off screen.

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "app/input_rows/input_rows.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/dialogs/connection_profile_form.h"
#include "app/ui/dialogs/duebel_options_form.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/session/drawing_panel_widget.h"
#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"
#include "app/ui/tests/mouse_move.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/cad_view_widget.h"
#include "plate_drawing/drawing_groups.h"
#include "platform/format_settings.h"

namespace app::test_support {
namespace {

class MainDrawingTest : public SampleWindowTest {
 protected:
  DrawingPanelWidget& drawing() {
    auto* drawing = window_->DrawingWidget();
    EXPECT_NE(drawing, nullptr);
    return *drawing;
  }
  cad::TCAD_Document& document() { return *drawing().Drawing().GetDocument(); }
  cad::TCAD_View& view() { return *document().GetCurrentView(); }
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
  // The left end of the concrete box: the left side's top line.
  double ConcreteLeft() {
    cad::TUniversalCADObject* side = plate_drawing::FindNode(document(), "Rand links");
    EXPECT_NE(side, nullptr);
    return dynamic_cast<cad::TLine_&>(*side->GetEntities()->GetItem(2)).GetP1().x;
  }

  // ---- the mouse on the drawing ----
  // The sample project on the graphic-input page, and a context of the viewer's size to render
  // its frames into (the window system of the tests gives the viewer none).
  TFormCustomerAnchorMain& SampleOnGraphicPage() {
    TFormCustomerAnchorMain& w = StartWithSample();
    ShowPage(Control<QWidget>(w, "tsGraphicInput"));
    QTest::qWait(0);  // the page, laid out, fits the drawing into the view
    QApplication::processEvents();
    Activate();
    gl_ = std::make_unique<cad::test_support::OffscreenGLContext>(viewer().width(),
                                                                  viewer().height());
    if (gl_->Ok()) {
      Frame({0, 0});
      Control<QAction>(w, "actZoomAlles")->trigger();
    }
    return w;
  }
  QWidget& viewer() {
    cad::ui::CadViewWidget* host = nullptr;
    for (QObject* child : Control<QFrame>(*window_, "PanelGrafikMain")->findChildren<QObject*>()) {
      if (host == nullptr) host = dynamic_cast<cad::ui::CadViewWidget*>(child);
    }
    EXPECT_NE(host, nullptr);
    return *host->Viewer();
  }
  // Renders the frame the viewer shows, as its paint does, so that the view maps points to the
  // pixels on the screen; the colour of the pixel at P (top-down).
  std::array<uint8_t, 3> Frame(QPoint P) {
    gl_->MakeCurrent();
    view().RenderFrame();
    return gl_->Pixel(P.x(), view().GetViewerHeight() - 1 - P.y());
  }
  // The pixel in the middle of what the construction draws, or in the middle of its top, by the
  // view's own mapping.
  QPoint Middle(const cad::TUniversalCADObject& Construction, bool Top = false) {
    cad::TPoint3D emax{-1e9, -1e9, -1e9}, emin{1e9, 1e9, 1e9};
    const_cast<cad::TUniversalCADObject&>(Construction).UpdateLimits(emax, emin, true);
    cad::TPoint3D at = emin.Add(emax).Scale(0.5);
    if (Top) at.z = emax.z;
    return PixelOf(at);
  }
  QPoint PixelOf(const cad::TPoint3D& P) {
    Frame({0, 0});
    const platform::TPoint p = view().CAD_to_Screen(P, nullptr);
    return {p.X, p.Y};
  }
  // The middle of the top of an anchor's rod, which stands out of the plate.
  QPoint RodTop(const std::string& Anchor) {
    const auto& rod = dynamic_cast<const cad::TCircle_&>(
        *plate_drawing::FindNode(document(), Anchor)->GetEntities()->GetItem(0));
    return PixelOf(rod.GetP1().Add(0, 0, rod.GetThickness()));
  }
  QPoint Middle(const std::string& Name, bool Top = false) {
    cad::TUniversalCADObject* node = plate_drawing::FindNode(document(), Name);
    EXPECT_NE(node, nullptr) << Name;
    return Middle(*node, Top);
  }
  // Whether the construction paints the pixel: the frame differs there without it.
  bool DrawsAt(const std::string& Name, QPoint P) {
    cad::TUniversalCADObject& node = *plate_drawing::FindNode(document(), Name);
    const std::array<uint8_t, 3> with = Frame(P);
    node.SetVisible(false);
    const std::array<uint8_t, 3> without = Frame(P);
    node.SetVisible(true);
    return with != without;
  }
  void PointAt(QPoint P) {
    Frame(P);
    app_ui::test_support::MoveMouse(viewer(), P);
  }
  // The mouse onto P, then a click there. A modal dialog the click opens is cancelled; its
  // class, or null when none opened.
  const std::type_info* ClickAt(QPoint P) {
    PointAt(P);
    const std::type_info* opened = nullptr;
    QTimer closer;  // gone with this call, so it never closes a later dialog
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        opened = &typeid(*dialog);
        dialog->close();
      }
    });
    closer.start(0);
    QTest::mouseClick(&viewer(), Qt::LeftButton, {}, P);
    return opened;
  }
  // A click at P, checked to be a pixel the construction draws.
  const std::type_info* Click(const std::string& Name, QPoint P) {
    EXPECT_TRUE(DrawsAt(Name, P)) << Name << " is not drawn at " << P.x() << ", " << P.y();
    return ClickAt(P);
  }

  std::unique_ptr<cad::test_support::OffscreenGLContext> gl_;
};

// Whether the drawing's host form was there when the window first painted.
class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(TFormCustomerAnchorMain& Window) : window_(Window) {
    Window.installEventFilter(this);
  }
  std::optional<bool> HostAtFirstPaint;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == &window_ && Event->type() == QEvent::Paint && !HostAtFirstPaint) {
      HostAtFirstPaint = HostFormIn(*Control<QFrame>(window_, "PanelGrafikMain")) != nullptr;
    }
    return false;
  }

 private:
  TFormCustomerAnchorMain& window_;
};

// The start page does not show the drawing: its host form is made right behind the window's
// first paint, the drawing itself when a project is first shown.
TEST_F(MainDrawingTest, TheDrawingIsMadeWhenAProjectIsFirstShown) {
  TFormCustomerAnchorMain& w = Open();
  FirstPaintProbe probe(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return HostFormIn(*Control<QFrame>(w, "PanelGrafikMain")) != nullptr; }));
  ASSERT_TRUE(probe.HostAtFirstPaint.has_value());
  EXPECT_FALSE(*probe.HostAtFirstPaint);
  EXPECT_EQ(plate_drawing::FindNode(document(), "AP"), nullptr);
  Control<QAction>(w, "actNewProject")->trigger();
  EXPECT_NE(plate_drawing::FindNode(document(), "AP"), nullptr);
  const double b = w.Parameter()->GetGeometrie()->Getb();
  EXPECT_EQ(PlateSpan(), std::make_pair(-b / 2, b / 2));
}

// The graphic page first shown in a window on screen: the drawing shows, smoothed, and the window
// stays the raster window it was, with its native window and the keyboard (an OpenGL widget
// made it anew, which the window manager shows as the window vanishing and losing the focus).
TEST_F(MainDrawingTest, TheGraphicPageFirstShownLeavesTheWindowItsNativeWindowAndTheFocus) {
  TFormCustomerAnchorMain& w = OpenShown({QString::fromStdString(WriteProject("plate.prx"))});
  Activate();
  QWindow* native = w.windowHandle();
  ASSERT_NE(native, nullptr);
  const WId id = w.winId();
  Control<QTabWidget>(w, "PageControlMain")
      ->setCurrentWidget(Control<QWidget>(w, "tsGraphicInput"));
  cad::ui::TCADMainForm* form = HostFormIn(*Control<QFrame>(w, "PanelGrafikMain"));
  ASSERT_NE(form, nullptr);
  cad::ui::CadGLViewer* viewer = nullptr;
  for (QObject* child : form->findChildren<QObject*>()) {
    if (auto* found = dynamic_cast<cad::ui::CadGLViewer*>(child)) viewer = found;
  }
  if (viewer == nullptr) {
    CAD_END_TEST_WITHOUT_GL_CONTEXT("the drawing's viewer got no OpenGL on "
                                    << QGuiApplication::platformName().toStdString());
  }
  // Pixels other than the background's (the corner's): the drawing.
  const auto drawn = [](const QImage& Frame) {
    const QRgb background = Frame.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < Frame.height(); ++y) {
      for (int x = 0; x < Frame.width(); ++x) count += Frame.pixel(x, y) != background;
    }
    return count;
  };
  // The first frames may come before the drawing is fitted into the page.
  const auto covers_a_tenth = [&](const QImage& Frame) {
    return !Frame.isNull() && drawn(Frame) > Frame.width() * Frame.height() / 10;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return covers_a_tenth(viewer->Frame()); }, 10000));
  EXPECT_EQ(w.windowHandle(), native);
  EXPECT_EQ(w.winId(), id);
  EXPECT_EQ(native->surfaceType(), QSurface::RasterSurface);
  EXPECT_TRUE(w.isActiveWindow());
  EXPECT_EQ(viewer->Target().Samples(), 4);
  const QImage frame = viewer->Frame();
  ASSERT_FALSE(frame.isNull());
  EXPECT_GT(drawn(frame), frame.width() * frame.height() / 10);
}

TEST_F(MainDrawingTest, AnOpenedProjectIsDrawnAndFollowsAPlateWidthTypedIntoTheTree) {
  const std::string file = WriteProject("plate.prx");
  TFormCustomerAnchorMain& w = OpenShown({QString::fromStdString(file)});
  ASSERT_EQ(w.Parameter()->GetFileName(), file);

  Control<QTabWidget>(w, "PageControlMain")
      ->setCurrentWidget(Control<QWidget>(w, "tsGraphicInput"));
  cad::ui::TCADMainForm* form = HostFormIn(*Control<QFrame>(w, "PanelGrafikMain"));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->geometry(), Control<QFrame>(w, "PanelGrafikMain")->rect());
  for (const char* node : {"Licht1", "katDuebel 1", "katAnschlussprofil", "x", "Rand links",
                           "Rand oben", "Beton_decke", "AP"}) {
    EXPECT_NE(plate_drawing::FindNode(document(), node), nullptr) << node;
  }
  const double b = w.Parameter()->GetGeometrie()->Getb();
  EXPECT_EQ(PlateSpan(), std::make_pair(-b / 2, b / 2));
  // A new project has no edges: the box reaches 300 beyond the plate.
  EXPECT_EQ(ConcreteLeft(), -b / 2 - 300);

  // The plate width typed into its input tree (the one that also holds the loads).
  Control<QTabWidget>(w, "PageControlMain")->setCurrentWidget(Control<QWidget>(w, "tsTableInput"));
  Activate();
  app_ui::InputTreeView& view = *Control<app_ui::InputTreeView>(w, "vstInputBelastung");
  InputTreeNode* width = w.Session().GetTreeHandler()->GetNodeByKategorie(
      &w.Session().GetTrees()->Belastung, input_row::PlatteBreite);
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

// N -25 kN pointing down, the drawing redrawn; the project then counts as unchanged, and every
// later change is counted.
void SetDownwardN(anchormodel::TParameters& Project, int& Changes) {
  Project.GetBelastung()->SetBemessungswerte(true);
  Project.GetBelastung()->SetN(-25000);
  Project.GetPosLasten()->SetNd(-1);
  Project.SetChanged(true);
  Project.SetChanged(false);
  const auto redraw = Project.GetOnDataChanged();
  Project.SetOnDataChanged([&Changes, redraw](anchormodel::TParameters* p) {
    ++Changes;
    redraw(p);
  });
}

TEST_F(MainDrawingTest, AClickOnALoadArrowReversesTheLoadOnceAndTheProfileAndAnchorsOpenDialogs) {
  TFormCustomerAnchorMain& w = SampleOnGraphicPage();
  if (!gl_->Ok())
    CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl_->Reason());
  anchormodel::TParameters& project = *w.Parameter();
  int changes = 0;
  SetDownwardN(project, changes);

  EXPECT_EQ(Click("katBemessungslastenNd_Pfeil", Middle("katBemessungslastenNd_Pfeil")), nullptr);
  EXPECT_EQ(project.GetBelastung()->GetN(), 25000);
  EXPECT_EQ(project.GetPosLasten()->GetNd(), 1);
  EXPECT_EQ(project.GetLastChangedItem(), 10084);
  EXPECT_TRUE(project.GetChanged());
  EXPECT_EQ(changes, 1);
  // The window redrew the drawing: the arrow is there again, pointing up, to be clicked once
  // more.
  EXPECT_EQ(Click("katBemessungslastenNd_Pfeil", Middle("katBemessungslastenNd_Pfeil")), nullptr);
  EXPECT_EQ(project.GetBelastung()->GetN(), -25000);
  EXPECT_EQ(project.GetPosLasten()->GetNd(), -1);
  EXPECT_EQ(changes, 2);

  // Zoomed to the plate, the profile and the anchors stand apart.
  Control<QAction>(w, "actZoomAnkerplatte")->trigger();
  EXPECT_EQ(Click("katAnschlussprofil", Middle("katAnschlussprofil", true)),
            &typeid(TAnschlussprofilForm));
  EXPECT_EQ(Click("katDuebel 1", RodTop("katDuebel 1")), &typeid(TDuebelOptions));
  EXPECT_EQ(changes, 2);  // both dialogs cancelled
}

TEST_F(MainDrawingTest, TheMouseOnALabelNamesItAndAClickOpensTheEditorThereWhereEnterWritesIt) {
  TFormCustomerAnchorMain& w = SampleOnGraphicPage();
  if (!gl_->Ok())
    CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl_->Reason());
  anchormodel::TParameters& project = *w.Parameter();
  int changes = 0;
  SetDownwardN(project, changes);
  auto label = [&] {
    cad::TUniversalCADObject* node = plate_drawing::FindNode(document(), "katBemessungslastenNd");
    return dynamic_cast<cad::TMText_&>(*node->GetEntities()->GetItem(0)).GetTextStr();
  };
  EXPECT_TRUE(label().ends_with("Nd = 25 kN")) << label();

  EXPECT_EQ(Control<app_ui::NumberEditWidget>(w, "FValEdit")->size(), QSize(41, 21))
      << "hidden, at the size the shown project gave it";
  const QPoint on_label = Middle("katBemessungslastenNd");
  PointAt(on_label);
  EXPECT_EQ(Control<QFrame>(w, "PanelGrafikMain")->toolTip(), "Nd");
  EXPECT_EQ(viewer().cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(document().Fang->SelectedConstr->GetCount(), 0) << "pointing selects nothing";

  ASSERT_EQ(ClickAt(on_label), nullptr);
  // Label and arrow light up together.
  const objectlist::TIntegerList& selected = *document().Fang->SelectedConstr;
  ASSERT_EQ(selected.GetCount(), 2);
  EXPECT_EQ(selected.Get(0), plate_drawing::FindNode(document(), "katBemessungslastenNd")->GetID());
  EXPECT_EQ(selected.Get(1),
            plate_drawing::FindNode(document(), "katBemessungslastenNd_Pfeil")->GetID());
  app_ui::NumberEditWidget& editor = *Control<app_ui::NumberEditWidget>(w, "FValEdit");
  ASSERT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.height(), 21);
  EXPECT_GE(editor.width(), 60);
  // The whole value shows: cut at the left, "25.000 kN" would read "5.000 kN". The edit
  // scrolls its text as it paints.
  (void)editor.grab();
  EXPECT_GE(editor.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() -
                editor.fontMetrics().horizontalAdvance(editor.text()),
            0);
  const QPoint mouse = viewer().mapTo(&w, on_label);
  EXPECT_LE(std::abs(editor.geometry().center().x() - mouse.x()), 1);
  EXPECT_LE(std::abs(editor.geometry().center().y() - mouse.y()), 1);
  EXPECT_EQ(editor.text(), "25.000 kN");
  EXPECT_TRUE(editor.hasFocus());
  QTest::keyClicks(&editor, "30");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(project.GetBelastung()->GetN(), -30000);
  EXPECT_EQ(project.GetLastChangedItem(), 10034);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(label().ends_with("Nd = 30 kN")) << label();

  // The plate width's dimension.
  const QPoint on_width = Middle(*document().Floors->SearchObjectBySortOrder(10024, false));
  PointAt(on_width);
  EXPECT_EQ(Control<QFrame>(w, "PanelGrafikMain")->toolTip().toStdString(), Text(30046) + " [mm]");
  ClickAt(on_width);
  ASSERT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.text(), "250 mm");
  QTest::keyClicks(&editor, "400");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(project.GetGeometrie()->Getb(), 400);
  EXPECT_EQ(PlateSpan(), std::make_pair(-200.0, 200.0));
  // Return on the value the project holds writes nothing, and the editor closes.
  project.SetChanged(false);
  ClickAt(Middle(*document().Floors->SearchObjectBySortOrder(10024, false)));
  ASSERT_TRUE(editor.isVisible());
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(project.GetGeometrie()->Getb(), 400);
  EXPECT_FALSE(project.GetChanged());
  // Escape gives a typed value up, as in the input trees.
  const QPoint on_wider = Middle(*document().Floors->SearchObjectBySortOrder(10024, false));
  for (const QPoint at : {on_wider, Middle("katBemessungslastenNd")}) {
    ClickAt(at);
    ASSERT_TRUE(editor.isVisible());
    editor.selectAll();
    QTest::keyClicks(&editor, "60");
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
  }
  EXPECT_EQ(project.GetGeometrie()->Getb(), 400);
  EXPECT_EQ(project.GetBelastung()->GetN(), -30000);
  EXPECT_FALSE(project.GetChanged());
  // A click on what has no value closes it, the value untouched.
  ClickAt(Middle("katBemessungslastenNd"));
  ASSERT_TRUE(editor.isVisible());
  ClickAt({viewer().width() / 2, 1});  // above the far side of the concrete
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(project.GetBelastung()->GetN(), -30000);
}

// The editor stands over its label; when the window changes size the label moves away (the
// editor was left over another label, or outside the window, still taking keys). It writes what
// was typed and closes.
TEST_F(MainDrawingTest, AResizedWindowWritesTheValueOverTheDrawingAndClosesItsEditor) {
  TFormCustomerAnchorMain& w = SampleOnGraphicPage();
  if (!gl_->Ok())
    CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl_->Reason());
  anchormodel::TParameters& project = *w.Parameter();
  app_ui::NumberEditWidget& editor = *Control<app_ui::NumberEditWidget>(w, "FValEdit");
  const QSize before = w.size();
  for (const QSize size : {before - QSize(120, 90), before}) {
    SCOPED_TRACE(size.width());
    ASSERT_EQ(ClickAt(Middle(*document().Floors->SearchObjectBySortOrder(10024, false))), nullptr);
    ASSERT_TRUE(editor.isVisible());
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor.isVisible()) << "opening it alone must not close it";
    editor.selectAll();
    const int width = size == before ? 310 : 280;
    QTest::keyClicks(&editor, std::to_string(width).c_str());
    w.resize(size);
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(project.GetGeometrie()->Getb(), width);
  }
}

// After Calculate the overview of all anchors is shown; a value typed over the drawing then
// must still reach the project, with Enter and when New asks first and is cancelled.
TEST_F(MainDrawingTest, AValueTypedOverTheDrawingAfterCalculateReachesTheProject) {
  TFormCustomerAnchorMain& w = SampleOnGraphicPage();
  if (!gl_->Ok())
    CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl_->Reason());
  Control<QAction>(w, "actCalcProject")->trigger();
  ShowPage(Control<QWidget>(w, "tsGraphicInput"));
  Frame({0, 0});
  anchormodel::TParameters* project = w.Parameter();
  app_ui::NumberEditWidget& editor = *Control<app_ui::NumberEditWidget>(w, "FValEdit");
  auto type_nd = [&](const char* Text) {
    ASSERT_EQ(ClickAt(Middle("katBemessungslastenNd")), nullptr);
    ASSERT_TRUE(editor.isVisible());
    editor.selectAll();
    QTest::keyClicks(&editor, Text);
  };
  type_nd("45");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(std::abs(w.Parameter()->GetBelastung()->GetN()), 45000);

  type_nd("50");
  answers_ = {objectlist::mrCancel};
  Control<QAction>(w, "actNewProject")->trigger();
  EXPECT_EQ(w.Parameter(), project);
  EXPECT_EQ(std::abs(w.Parameter()->GetBelastung()->GetN()), 50000);

  // Emptied, it is taken as the input cell takes it, 0; it stayed open showing 0 while the
  // project kept 50 kN.
  type_nd("");
  QTest::keyClick(&editor, Qt::Key_Backspace);
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(w.Parameter()->GetBelastung()->GetN(), 0);
}

// The main window built with the user's number format, German or that of the C locale (the
// parameter: its decimal separator).
class MainDecimalInputTest : public MainDrawingTest, public ::testing::WithParamInterface<char> {
 protected:
  MainDecimalInputTest() {
    platform::ProcessFormatSettings() = GetParam() == ',' ? platform::TFormatSettings::German()
                                                          : platform::TFormatSettings::Invariant();
  }
  ~MainDecimalInputTest() override {
    window_.reset();
    platform::ProcessFormatSettings() = saved_;
  }
  // Text with its commas written as the user's decimal separator.
  static std::string Own(std::string Text) {
    std::replace(Text.begin(), Text.end(), ',', GetParam());
    return Text;
  }
  // The open editor of the input trees, or nullptr.
  QLineEdit* CellEditor() {
    for (app_ui::InputCellEditingDelegate* editors :
         {Control<app_ui::InputCellEditingDelegate>(*window_, "GeometrieEditors"),
          Control<app_ui::InputCellEditingDelegate>(*window_, "BelastungEditors")}) {
      if (auto* edit = qobject_cast<QLineEdit*>(editors->editorWidget())) return edit;
    }
    return nullptr;
  }

  static void type(const char* Text) { QTest::keyClicks(QApplication::focusWidget(), Text); }
  static void key(Qt::Key Key) { QTest::keyClick(QApplication::focusWidget(), Key); }

  const platform::TFormatSettings saved_ = platform::ProcessFormatSettings();
};

// Both separators read alike under every locale: "12.5" typed under a German locale was
// 125 kN, "12,5" under the C locale too. A second separator is refused like any other key the
// edit refuses; a whole number (a length) takes a fraction and rounds it (it took "312.5" as
// 3125 mm).
TEST_P(MainDecimalInputTest, APointAndACommaAreTheDecimalSeparatorInEveryEditor) {
  TFormCustomerAnchorMain& w = SampleOnGraphicPage();
  if (!gl_->Ok())
    CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl_->Reason());
  anchormodel::TParameters& project = *w.Parameter();
  int changes = 0;
  SetDownwardN(project, changes);
  enum class Editor { OverTheDrawing, NdCell, ThicknessCell };
  struct Case {
    Editor editor;
    const char* keys;
    std::string shown;  // as typed, the separator the user's
    double stored;      // N in newton, the thickness in millimetres
  };
  const Case cases[] = {
      // The downward Nd keeps its direction over the drawing.
      {Editor::OverTheDrawing, "12.5", "12,5", -12500},
      {Editor::OverTheDrawing, "12,5", "12,5", -12500},
      {Editor::OverTheDrawing, "12.5.3", "12,53", -12530},
      {Editor::NdCell, "12.5", "12,5", 12500},
      {Editor::NdCell, "12,5", "12,5", 12500},
      {Editor::NdCell, "12,5.3", "12,53", 12530},
      // A whole number takes a fraction and rounds it, half to even.
      {Editor::ThicknessCell, "312.5", "312,5", 312},
      {Editor::ThicknessCell, "312,5", "312,5", 312},
      {Editor::ThicknessCell, "312,6.3", "312,63", 313},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " into editor " + std::to_string(int(c.editor)));
    project.GetBelastung()->SetN(-25000);
    project.GetPosLasten()->SetNd(-1);
    project.GetGeometrie()->SetDicke(300);
    QLineEdit* edit = nullptr;
    if (c.editor == Editor::OverTheDrawing) {
      if (Control<QTabWidget>(w, "PageControlMain")->currentWidget() !=
          Control<QWidget>(w, "tsGraphicInput")) {
        ShowPage(Control<QWidget>(w, "tsGraphicInput"));
        Activate();
      }
      ASSERT_EQ(ClickAt(Middle("katBemessungslastenNd")), nullptr);
      edit = Control<app_ui::NumberEditWidget>(w, "FValEdit");
      ASSERT_TRUE(edit->isVisible());
      EXPECT_EQ(edit->selectedText(), edit->text()) << "opens with its value selected";
      QTest::keyClicks(edit, c.keys);
    } else {
      if (Control<QTabWidget>(w, "PageControlMain")->currentWidget() !=
          Control<QWidget>(w, "tsTableInput")) {
        ShowPage(Control<QWidget>(w, "tsTableInput"));
        Activate();
      }
      StartTyping(c.editor == Editor::ThicknessCell,
                  c.editor == Editor::NdCell ? input_row::Nd : input_row::Dicke, c.keys);
      edit = CellEditor();
      ASSERT_NE(edit, nullptr);
    }
    EXPECT_EQ(edit->text().toStdString(), Own(c.shown));
    QTest::keyClick(edit, Qt::Key_Return);
    if (c.editor == Editor::ThicknessCell) {
      EXPECT_EQ(project.GetGeometrie()->GetDicke(), c.stored);
    } else {
      EXPECT_DOUBLE_EQ(project.GetBelastung()->GetN(), c.stored);
    }
    // Return in a cell opened the next row's editor.
    for (app_ui::InputCellEditingDelegate* editors :
         {Control<app_ui::InputCellEditingDelegate>(w, "GeometrieEditors"),
          Control<app_ui::InputCellEditingDelegate>(w, "BelastungEditors")}) {
      if (QWidget* next = editors->editorWidget()) QTest::keyClick(next, Qt::Key_Escape);
    }
  }
}

// An open cell editor looks open however it was opened: framed, its value selected in the
// colour of selections and the keyboard's, so that the user types over the value instead of
// clicking into it (which put the cursor before the old value: 8 typed gave 80).
TEST_P(MainDecimalInputTest, AnOpenCellEditorLooksOpenAndTypingReplacesItsValue) {
  constexpr int32_t kVyd = input_row::Nd + 1, kVzd = input_row::Nd + 2;
  TFormCustomerAnchorMain& w = StartWithSample();
  Activate();
  anchormodel::TParameters& project = *w.Parameter();
  project.GetBelastung()->SetVy(80000);
  app_ui::InputTreeView& view = *Control<app_ui::InputTreeView>(w, "vstInputBelastung");
  // The editor stands over the row's value cell and looks open.
  auto expect_open = [&](int32_t RowId) {
    QLineEdit* edit = CellEditor();
    ASSERT_NE(edit, nullptr);
    const QModelIndex cell = view.inputModel()->indexOf(
        w.Session().GetTreeHandler()->GetNodeByKategorie(&w.Session().GetTrees()->Belastung, RowId),
        1);
    EXPECT_EQ(view.indexAt(edit->geometry().center()), cell);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(edit->text().isEmpty());
    EXPECT_EQ(edit->selectedText(), edit->text());
    // What the user sees where the editor stands.
    const QImage shown = view.viewport()->grab(edit->geometry()).toImage();
    const QColor base = edit->palette().color(QPalette::Active, QPalette::Base);
    const QColor highlight = edit->palette().color(QPalette::Active, QPalette::Highlight);
    int highlighted = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) highlighted += shown.pixelColor(x, y) == highlight;
    }
    // At least the selection's height over the width of a digit.
    EXPECT_GE(highlighted,
              edit->fontMetrics().height() * edit->fontMetrics().horizontalAdvance('0'))
        << "the selection is drawn in the colour of selections";
    // A frame: the editor's edges in one colour other than that of its field, which fills its
    // inside left of the right-aligned value.
    const int h = shown.height(), wd = shown.width();
    auto colour = [&](int X, int Y) { return shown.pixelColor(X, Y).name().toStdString(); };
    const std::string frame = colour(0, h / 2);
    EXPECT_NE(frame, base.name().toStdString());
    EXPECT_EQ(colour(wd - 1, h / 2), frame);
    EXPECT_EQ(colour(wd / 4, 0), frame);
    EXPECT_EQ(colour(wd / 4, h - 1), frame);
    EXPECT_EQ(colour(4, h / 2), base.name().toStdString())
        << "the field is filled inside the frame";
  };
  {
    SCOPED_TRACE("opened by a click");
    StartTyping(false, input_row::Nd, "");
    expect_open(input_row::Nd);
  }
  {
    SCOPED_TRACE("opened by Return");
    type("12.5");
    key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(project.GetBelastung()->GetN(), 12500);
    expect_open(kVyd);
    EXPECT_EQ(CellEditor()->text().toStdString(), Own("80,000"));
  }
  {
    SCOPED_TRACE("8 typed over the value opened by Return");
    type("8");
    key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(project.GetBelastung()->GetVy(), 8000);
    expect_open(kVzd);
  }
  {
    SCOPED_TRACE("opened by Up");
    key(Qt::Key_Up);
    expect_open(kVyd);
  }
  {
    SCOPED_TRACE("opened by Down");
    key(Qt::Key_Down);
    expect_open(kVzd);
  }
  key(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(, MainDecimalInputTest, ::testing::Values(',', '.'),
                         [](const ::testing::TestParamInfo<char>& Info) {
                           return std::string(Info.param == ',' ? "German" : "CLocale");
                         });

}  // namespace
}  // namespace app::test_support
