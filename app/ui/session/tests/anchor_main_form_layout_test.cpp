// The window's layout the user's way: the start page's title picture at two shapes of the
// window, the header band with its badges and the documents they open, the panel widths on
// resizing, the fit to the work area, and the toolbar at 1024 pixels in German and Spanish.

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/session/app_pictures.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "app/ui/session/window_layout.h"
#include "platform/font_map.h"

namespace app {
namespace {

using test_support::AnchorMainFormTest;

void Settle() {
  QTest::qWait(0);
  QApplication::processEvents();
}

// The title panel as it paints itself, without the New and Open panels lying on it.
// The header band's ten badges, imgHeaderLink01 .. imgHeaderLink10.
std::vector<QLabel*> HeaderBadgeLabels(const QObject& Window) {
  std::vector<QLabel*> badges;
  for (int i = 1; i <= 10; ++i) {
    const std::string name = QString("imgHeaderLink%1").arg(i, 2, 10, QChar('0')).toStdString();
    badges.push_back(Control<QLabel>(Window, name.c_str()));
  }
  return badges;
}

QImage TitleAsPainted(QWidget& Title) {
  QImage image(Title.size(), QImage::Format_RGB32);
  Title.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

TEST_F(AnchorMainFormTest, StartPageDrawsItsTitleWithTheButtonsOnItsAreas) {
  TFormCustomerAnchorMain& w = OpenShown();
  w.setWindowState(Qt::WindowNoState);
  for (const QSize window : {QSize(1400, 600), QSize(700, 900)}) {
    w.resize(window);
    Settle();
    const QSize panel = Control<QLabel>(w, "imgTitle")->size();
    // The picture keeps its proportions: the ground shows beside it or above and below it.
    const double s = std::min((panel.width() - 2) / 3600.0, (panel.height() - 2) / 2447.0);
    const int x0 = static_cast<int>((panel.width() - 2 - 3600 * s) / 2);
    const int y0 = static_cast<int>((panel.height() - 2 - 2447 * s) / 2);
    const QImage title = TitleAsPainted(*Control<QLabel>(w, "imgTitle"));
    ASSERT_EQ(title.size(), panel) << window.width();
    EXPECT_EQ(title.pixelColor(x0 / 2, y0 / 2), QColor(240, 244, 248)) << window.width();
    // The ground reaches the panel's 2-pixel border, which keeps the panel's colour.
    EXPECT_EQ(title.pixelColor(panel.width() - 3, panel.height() - 3), QColor(240, 244, 248));
    EXPECT_NE(title.pixelColor(panel.width() - 1, panel.height() - 1), QColor(240, 244, 248));
    EXPECT_EQ(x0 > 2, window.width() > window.height());

    const double W = 3600 * s;
    const double H = 2447 * s;
    const int left = static_cast<int>(x0 + W * 32 / 996);
    const int right = static_cast<int>(x0 + W * 835 / 996);
    const QRect expected_new(left, static_cast<int>(y0 + H * 186 / 568),
                             panel.width() - left - right,
                             panel.height() - static_cast<int>(y0 + H * 186 / 568) -
                                 static_cast<int>(y0 + H * 349 / 568));
    EXPECT_EQ(Control<QFrame>(w, "pnlNewProject")->geometry(), expected_new) << window.width();
    const int open_top = static_cast<int>(y0 + H * 245 / 568);
    EXPECT_EQ(Control<QFrame>(w, "pnlOpenProject")->geometry().top(), open_top) << window.width();
    EXPECT_EQ(Control<QFrame>(w, "pnlOpenProject")->geometry().bottom() + 1,
              panel.height() - static_cast<int>(y0 + H * 290 / 568))
        << window.width();
    // Each button lies on the light area the picture draws for it, within the dark picture.
    for (QToolButton* button :
         {Control<QToolButton>(w, "btnNewProject"), Control<QToolButton>(w, "btnOpenProject")}) {
      const QRect area(button->mapTo(Control<QLabel>(w, "imgTitle"), QPoint(0, 0)), button->size());
      EXPECT_EQ(title.pixelColor(area.center()), QColor(255, 255, 255)) << window.width();
      EXPECT_NE(title.pixelColor(area.center().x(), area.top() - 4), QColor(255, 255, 255));
    }
  }
}

// The title picture is painted for the size the start page has: also when the page comes
// back, after a project, at a size it never had before.
TEST_F(AnchorMainFormTest, StartPageComingBackAtAnotherSizeDrawsItsTitleAtThatSize) {
  TFormCustomerAnchorMain& w = OpenShown();
  w.setWindowState(Qt::WindowNoState);
  w.resize(1100, 700);
  Settle();
  const QImage before = TitleAsPainted(*Control<QLabel>(w, "imgTitle"));
  Control<QAction>(w, "actNewProject")->trigger();
  w.resize(800, 900);
  Settle();
  Control<QAction>(w, "actCloseProject")->trigger();
  Settle();
  ASSERT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(),
            Control<QWidget>(w, "tsIntro"));
  const QImage after = TitleAsPainted(*Control<QLabel>(w, "imgTitle"));
  EXPECT_NE(after.size(), before.size());
  const QRect area(
      Control<QToolButton>(w, "btnNewProject")->mapTo(Control<QLabel>(w, "imgTitle"), QPoint(0, 0)),
      Control<QToolButton>(w, "btnNewProject")->size());
  EXPECT_EQ(after.pixelColor(area.center()), QColor(255, 255, 255));
}

TEST_F(AnchorMainFormTest, HeaderBandShowsTheBadgesAndOpensTheirDocuments) {
  TFormCustomerAnchorMain& w = OpenShown();
  std::vector<std::string> opened;
  w.SetFileOpenProc([&](const std::string& File) { opened.push_back(File); });
  Control<QAction>(w, "actNewProject")->trigger();
  Settle();
  EXPECT_EQ(Control<QFrame>(w, "PanelToolbarMain")->height(), 152);
  EXPECT_EQ(Control<QLabel>(w, "imgHeader")->pixmap().size(), QSize(1005, 110));
  EXPECT_TRUE(Control<QLabel>(w, "imgHeader")->isVisible());
  std::vector<std::string> hints;
  for (QLabel* badge : HeaderBadgeLabels(w)) {
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FALSE(badge->pixmap().isNull());
    hints.push_back(badge->toolTip().toStdString());
  }
  EXPECT_EQ(hints.size(), 10u);
  EXPECT_EQ(hints[8], "F120");
  EXPECT_EQ(hints[9], "F240");

  // The documents folder of a shared folder of our own: tag 8 names two files.
  const std::filesystem::path documents = folder_.path() / "shared/products/pdf";
  std::filesystem::create_directories(documents);
  const std::vector<std::string>& names = HeaderBadges()[8].Documents;
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& name : names) std::ofstream(documents / name) << "%PDF-1.4\n";
  platform_test::ScopedEnv shared{"BRIMLOW_SHARED_DIR", folder_.str() + "/shared"};
  QTest::mouseClick(Control<QLabel>(w, "imgHeaderLink09"), Qt::LeftButton);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(std::filesystem::path(opened[0]).filename(), names[0]);
  EXPECT_EQ(std::filesystem::path(opened[1]).filename(), names[1]);

  opened.clear();
  std::filesystem::remove(documents / names[0]);
  QTest::mouseClick(Control<QLabel>(w, "imgHeaderLink09"), Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(opened[0]).filename(), names[1]);
  opened.clear();
  QTest::mouseClick(Control<QLabel>(w, "imgHeaderLink01"),
                    Qt::LeftButton);  // its document is missing
  EXPECT_TRUE(opened.empty());
}

// The header picture's caption shows whole: no badge lies over it, and the band shows the
// picture's pixels there.
TEST_F(AnchorMainFormTest, TheHeaderBandsCaptionIsNotCoveredByTheBadges) {
  TFormCustomerAnchorMain& w = OpenShown();
  Control<QAction>(w, "actNewProject")->trigger();
  Settle();
  const QImage picture = AppPicture("AppHeader");
  const QRect caption = kHeaderCaptionArea;
  ASSERT_TRUE(picture.rect().contains(caption));
  bool written = false;  // the caption is white on the band's blue
  for (int y = caption.top(); y <= caption.bottom(); ++y) {
    for (int x = caption.left(); x <= caption.right(); ++x) {
      written = written || picture.pixel(x, y) == qRgb(255, 255, 255);
    }
  }
  EXPECT_TRUE(written);
  const QRect shown = caption.translated(Control<QLabel>(w, "imgHeader")->pos());
  for (QLabel* badge : HeaderBadgeLabels(w)) {
    EXPECT_FALSE(badge->geometry().intersects(shown)) << badge->objectName().toStdString();
  }
  const QImage band = Control<QFrame>(w, "PanelToolbarMain")
                          ->grab()
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(band.copy(shown), picture.copy(caption).convertToFormat(QImage::Format_RGB32));
}

TEST_F(AnchorMainFormTest, ResizingHalvesTheLeftPanels) {
  TFormCustomerAnchorMain& w = OpenShown();
  w.setWindowState(Qt::WindowNoState);
  Control<QAction>(w, "actNewProject")->trigger();
  for (const int width : {1100, 900}) {
    w.resize(width, 700);
    Settle();
    EXPECT_EQ(Control<QFrame>(w, "PanelProjectLeft")->width(),
              Control<QScrollArea>(w, "ScrollBoxProjekt")->width() / 2)
        << width;
    Control<QTabWidget>(w, "PageControlMain")
        ->setCurrentWidget(Control<QWidget>(w, "tsTableInput"));
    Settle();
    EXPECT_EQ(Control<QFrame>(w, "PanelDataLeft")->width(),
              Control<QFrame>(w, "PanelTableInputMain")->width() / 2)
        << width;
    Control<QSplitter>(w, "Splitter1")
        ->setSizes({100, Control<QFrame>(w, "PanelTableInputMain")->width() - 100});
    emit Control<QSplitter>(w, "Splitter1")->splitterMoved(100, 1);
    Settle();
    EXPECT_EQ(Control<QFrame>(w, "PanelDataLeft")->width(),
              Control<QFrame>(w, "PanelTableInputMain")->width() / 2)
        << width;
    Control<QTabWidget>(w, "PageControlMain")
        ->setCurrentWidget(Control<QWidget>(w, "tsProjectInfo"));
  }
}

// The project fields take their width in the resize that gives their page its own, so that
// whatever is painted next shows them at it: taken later, the window's first paint showed them
// at the width from before the window was fitted to the screen, and the page was laid out and
// painted once more.
TEST_F(AnchorMainFormTest, TheProjectFieldsTakeTheirWidthWithTheirPage) {
  TFormCustomerAnchorMain& w = OpenShown();
  w.setWindowState(Qt::WindowNoState);
  Control<QAction>(w, "actNewProject")->trigger();
  Settle();
  for (const int width : {1100, 900}) {
    w.resize(width, 700);  // no event handled in between
    EXPECT_EQ(Control<QFrame>(w, "PanelProjectLeft")->width(),
              Control<QScrollArea>(w, "ScrollBoxProjekt")->width() / 2)
        << width;
    Settle();
  }
}

// The drawing fills the graphic page right of the anchor tree, under its toolbar and switches.
TEST_F(AnchorMainFormTest, TheDrawingFillsTheGraphicPageUnderItsToolbar) {
  TFormCustomerAnchorMain& w = OpenShown();
  w.setWindowState(Qt::WindowNoState);
  Control<QAction>(w, "actNewProject")->trigger();
  w.resize(1024, 791);
  Control<QTabWidget>(w, "PageControlMain")
      ->setCurrentWidget(Control<QWidget>(w, "tsGraphicInput"));
  Settle();
  QWidget& page = *Control<QWidget>(w, "tsGraphicInput");
  const auto on_page = [&](QWidget* Widget) {
    return QRect(Widget->mapTo(&page, QPoint(0, 0)), Widget->size());
  };
  const QRect top = on_page(Control<QFrame>(w, "PanelGrafikInputTop"));
  const QRect drawing = on_page(Control<QFrame>(w, "PanelGrafikMain"));
  const QRect left = on_page(Control<QFrame>(w, "PanelGrafikInputLeft"));
  const QRect toolbar = on_page(Control<QToolBar>(w, "ToolBarGrafik"));
  EXPECT_EQ(top.height(), Control<QFrame>(w, "PanelGrafikInputTop")->sizeHint().height());
  EXPECT_EQ(drawing.top(), top.bottom() + 1);
  EXPECT_EQ(drawing.left(), top.left());
  EXPECT_EQ(drawing.right(), page.width() - 1);
  EXPECT_EQ(drawing.bottom(), page.height() - 1);
  EXPECT_TRUE(top.contains(toolbar));
  // The anchor tree's column beside them, from the toolbar's top to the page's bottom.
  EXPECT_LT(left.right(), drawing.left());
  EXPECT_EQ(left.top(), top.top());
  EXPECT_EQ(left.bottom(), page.height() - 1);
  EXPECT_GT(drawing.height(), page.height() * 3 / 4);
}

// A page's heading shows with its page, laid out at once: the start page's layout leaves the
// headings of the pages it does not show alone.
TEST_F(AnchorMainFormTest, PageHeadingsShowWithTheirPages) {
  TFormCustomerAnchorMain& w = OpenShown();
  const std::pair<QWidget*, QLabel*> pages[] = {
      {Control<QWidget>(w, "tsProjectInfo"), Control<QLabel>(w, "lblProjectInfoHead")},
      {Control<QWidget>(w, "tsGraphicInput"), Control<QLabel>(w, "lblGraphicInputHead")}};
  for (const auto& [page, heading] : pages) EXPECT_FALSE(heading->isVisible());
  Control<QAction>(w, "actNewProject")->trigger();
  for (const auto& [page, heading] : pages) {
    Control<QTabWidget>(w, "PageControlMain")->setCurrentWidget(page);
    ASSERT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(), page)
        << page->objectName().toStdString();
    EXPECT_TRUE(heading->isVisible()) << heading->objectName().toStdString();
    EXPECT_FALSE(heading->text().isEmpty());
    EXPECT_EQ(heading->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(heading->width(), page->width());
    EXPECT_GE(heading->height(), heading->sizeHint().height());
  }
}

// Each advertising panel shows the picture scaled to its width keeping its proportions, the
// small picture centred under it, also after the window is resized.
TEST_F(AnchorMainFormTest, AdvertisingPanelsShowTheirPicturesScaledAndCentred) {
  TFormCustomerAnchorMain& w = OpenShown({BRIMLOW_SAMPLE_PROJECT});
  w.setWindowState(Qt::WindowNoState);
  const QSize picture(77, 89);
  struct Case {
    QWidget* Page;
    QLabel* Image;
    QLabel* Small;
  };
  const Case cases[] = {
      {Control<QWidget>(w, "tsProjectInfo"), Control<QLabel>(w, "imgWerbungProjekt"),
       Control<QLabel>(w, "imgWerbungProjektSmall")},
      {Control<QWidget>(w, "tsTableInput"), Control<QLabel>(w, "imgWerbungInput"),
       Control<QLabel>(w, "imgWerbungInputSmall")},
      {Control<QWidget>(w, "tsGraphicInput"), Control<QLabel>(w, "imgWerbungInput"),
       Control<QLabel>(w, "imgWerbungInputSmall")},
      {Control<QWidget>(w, "tsResultOverview"), Control<QLabel>(w, "imgWerbungOverview"), nullptr},
  };
  for (const int width : {1024, 1300}) {
    w.resize(width, 791);
    for (const Case& k : cases) {
      if (k.Page == Control<QWidget>(w, "tsResultOverview")) {
        Control<QAction>(w, "actCalcProject")
            ->trigger();  // the overview's tab shows after a calculation
      } else {
        Control<QTabWidget>(w, "PageControlMain")->setCurrentWidget(k.Page);
      }
      Settle();
      ASSERT_EQ(Control<QTabWidget>(w, "PageControlMain")->currentWidget(), k.Page);
      const std::string where = k.Page->objectName().toStdString() + " " + std::to_string(width);
      ASSERT_TRUE(k.Image->isVisible()) << where;
      const QWidget& panel = *k.Image->parentWidget();
      EXPECT_EQ(k.Image->width(), panel.width()) << where;
      const QSize fitted = picture.scaled(k.Image->size(), Qt::KeepAspectRatio);
      EXPECT_EQ(k.Image->pixmap().size(), fitted) << where;
      EXPECT_TRUE(fitted.width() == k.Image->width() || fitted.height() == k.Image->height());
      if (k.Small == nullptr) continue;
      EXPECT_TRUE(k.Small->isVisible()) << where;
      EXPECT_FALSE(k.Small->pixmap().isNull()) << where;
      EXPECT_LE(std::abs(k.Small->geometry().center().x() - k.Image->geometry().center().x()), 1)
          << where;
      EXPECT_GT(k.Small->y(), k.Image->geometry().bottom()) << where;
      EXPECT_LE(k.Small->geometry().bottom(), panel.height()) << where;
    }
  }
}

// An off-screen screen of 192 dots per inch that Qt does not scale by a device pixel ratio,
// set before the application starts: the fonts take twice their pixels.
struct Screen192Dpi {
  platform_test::TempFolder folder;
  std::string config = [this] {
    const std::string file = folder.str() + "/screen.json";
    std::ofstream(file) << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600,)"
                        << R"( "height": 1000, "logicalDpi": 192, "dpr": 1}]})";
    return file;
  }();
  platform_test::ScopedEnv platform{"QT_QPA_PLATFORM", "offscreen:configfile=" + config};
  platform_test::ScopedEnv scaling{"QT_ENABLE_HIGHDPI_SCALING", "0"};
};
class HighDpiWindowTest : private Screen192Dpi, public AnchorMainFormTest {};

// The status bar's hint already follows the screen's dots per inch through its font: scaling
// it again would give it twice the height its texts need.
TEST_F(HighDpiWindowTest, TheStatusBarKeepsTheHeightItsFontGivesIt) {
  TFormCustomerAnchorMain& w = OpenShown();
  ASSERT_EQ(w.logicalDpiY(), 192);
  QStatusBar& bar = *w.statusBar();
  EXPECT_EQ(bar.height(), bar.sizeHint().height());
}

TEST(WindowLayoutTest, TooLargeForTheWorkAreaByEitherSide) {
  struct Case {
    QSize Window, WorkArea;
    bool Maximise;
  };
  const Case cases[] = {
      {{1024, 791}, {1280, 984}, false}, {{1024, 791}, {1024, 791}, false},
      {{1024, 791}, {1024, 740}, true},  {{1024, 791}, {1000, 984}, true},
      {{1920, 1040}, {960, 520}, true},  // a 2× screen: both sides in the same pixels
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ExceedsWorkArea(k.Window, k.WorkArea), k.Maximise)
        << k.Window.width() << "x" << k.Window.height() << " in " << k.WorkArea.width() << "x"
        << k.WorkArea.height();
  }
}

TEST(WindowLayoutTest, ARestoredFrameIsFittedIntoTheWorkArea) {
  struct Case {
    QRect Frame, WorkArea, Fitted;
  };
  const QRect laptop(0, 0, 1366, 740);  // 768 less a panel
  const Case cases[] = {
      {{10, 20, 1026, 815}, {0, 0, 1600, 1000}, {10, 20, 1026, 815}},  // fits: unchanged
      {{0, 0, 1026, 815}, laptop, {0, 0, 1026, 740}},                  // too tall
      {{300, 40, 1026, 700}, laptop, {300, 40, 1026, 700}},
      {{500, 100, 1026, 700}, laptop, {340, 40, 1026, 700}},  // moved in as little as needed
      {{-50, -30, 1500, 900}, laptop, {0, 0, 1366, 740}},
      {{0, 0, 1026, 815}, {0, 28, 1024, 740}, {0, 28, 1024, 740}},  // a panel at the top
  };
  for (const Case& k : cases) {
    EXPECT_EQ(FrameFittedToWorkArea(k.Frame, k.WorkArea), k.Fitted)
        << k.Frame.x() << "," << k.Frame.y() << " " << k.Frame.width() << "x" << k.Frame.height();
  }
}

// The page tabs are captioned in Verdana 8 (its family on this system) on every page, from the
// first one on.
TEST_F(AnchorMainFormTest, ThePageTabsAreCaptionedInVerdana8) {
  TFormCustomerAnchorMain& w = OpenShown();
  const auto expect_tab_font = [&](const char* Where) {
    const QFont font = Control<QTabWidget>(w, "PageControlMain")->tabBar()->font();
    EXPECT_EQ(font.family(), QString::fromStdString(platform::MapFontFamily("Verdana"))) << Where;
    EXPECT_EQ(font.pointSize(), 8) << Where;
  };
  expect_tab_font("start page");
  Control<QAction>(w, "actNewProject")->trigger();
  Settle();
  ASSERT_TRUE(Control<QTabWidget>(w, "PageControlMain")->tabBar()->isVisible());
  expect_tab_font("project pages");
}

// Every toolbar button, Exit included, fits at the window's design width in either language.
TEST_F(AnchorMainFormTest, ToolbarShowsEveryButtonAt1024PixelsInGermanAndSpanish) {
  TFormCustomerAnchorMain& w = OpenShown();
  w.setWindowState(Qt::WindowNoState);
  Control<QAction>(w, "actNewProject")->trigger();
  w.resize(1024, 791);
  const std::pair<const char*, int32_t> languages[] = {{"actSprache_deu", 2},
                                                       {"actSprache_spa", 4}};
  for (const auto& [action, language] : languages) {
    Control<QAction>(w, action)->trigger();
    ASSERT_EQ(w.Parameter()->GetCurrentLanguage(), language);
    Settle();
    QToolButton* more =
        Control<QToolBar>(w, "ToolBarMain")->findChild<QToolButton*>("qt_toolbar_ext_button");
    EXPECT_TRUE(more == nullptr || !more->isVisible()) << language;
    for (QAction* action : Control<QToolBar>(w, "ToolBarMain")->actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      QWidget* button = Control<QToolBar>(w, "ToolBarMain")->widgetForAction(action);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->isVisible()) << action->objectName().toStdString() << " " << language;
      EXPECT_LE(button->geometry().right(), Control<QToolBar>(w, "ToolBarMain")->width())
          << action->objectName().toStdString();
      if (qobject_cast<QToolButton*>(button) != nullptr &&
          action != Control<QAction>(w, "actExitProgram") && action->menu() == nullptr &&
          button != Control<QToolButton>(w, "tbSprachauswahl")) {
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
      }
    }
    EXPECT_TRUE(Control<QToolBar>(w, "ToolBarMain")
                    ->widgetForAction(Control<QAction>(w, "actExitProgram"))
                    ->isVisible())
        << language;
    EXPECT_FALSE(Control<QAction>(w, "actExitProgram")->icon().isNull());
  }
}

}  // namespace
}  // namespace app
