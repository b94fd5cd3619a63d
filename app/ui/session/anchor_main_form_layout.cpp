// The main window's fixed layout work: its own pictures, the start page's scaled title picture
// with the New and Open panels on its areas, the header band's badges and the documents they
// open, the panel widths on every resize and the window's fit to the work area.

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSizePolicy>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/app_pictures.h"
#include "app/ui/session/main_form_parts.h"
#include "app/ui/session/window_layout.h"
#include "platform/known_folders.h"
#include "platform/ui/guarded_call.h"

namespace app {
namespace {

// The header picture lies below the toolbar, over the band's full width.
constexpr int kHeaderTop = 42;
constexpr int kHeaderWidth = 1920;

}  // namespace

void TFormCustomerAnchorMain::InstallLayoutRules() {
  // The layout rules on the resize and click events of the controls they serve.
  auto* events = new main_form_parts::EventRule(this, [this](QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
      case QEvent::Resize:
        platform::ui::RunGuarded([&] {
          // The project fields follow their scroll box at once, whose width is final in its own
          // resize: deferred, the first paint showed the fields at their old width, and the page
          // was laid out and painted again right after.
          if (Watched == ScrollBoxProjekt) FitProjectPanelWidth();
          // A page hidden during the window's resize gets its size when it is shown. The rule
          // runs once the layouts have handed out the new sizes.
          if (Watched == this || Watched == ScrollBoxProjekt || Watched == PanelTableInputMain) {
            QTimer::singleShot(
                0, this, [this] { platform::ui::RunGuarded([this] { AdjustPanelWidths(); }); });
          }
          if (Watched == imgTitle) pnlIntroResize();
        });
        break;
      case QEvent::Show:
        if (Watched == imgTitle) platform::ui::RunGuarded([this] { pnlIntroResize(); });
        break;
      case QEvent::Paint:
        if (Watched == this) MakeDrawingAfterFirstPaint();
        break;
      case QEvent::MouseButtonRelease:
        for (size_t tag = 0; tag < imgHeaderLink.size(); ++tag) {
          if (Watched == imgHeaderLink[tag]) {
            platform::ui::RunGuarded([&] { imgHeaderLinkClick(static_cast<int>(tag)); });
          }
        }
        break;
      default:
        break;
    }
    return false;
  });
  installEventFilter(events);
  for (QWidget* watched : {static_cast<QWidget*>(imgTitle), static_cast<QWidget*>(ScrollBoxProjekt),
                           static_cast<QWidget*>(PanelTableInputMain)}) {
    watched->installEventFilter(events);
  }
  for (QLabel* badge : imgHeaderLink) badge->installEventFilter(events);
  connect(Splitter1, &QSplitter::splitterMoved, this,
          [this] { platform::ui::RunGuarded([this] { Splitter1Moved(); }); });
}

void TFormCustomerAnchorMain::LoadBitmaps() {
  LoadTitleBitmap();
  // The advertising panels lie on pages not shown yet: each gets its pictures on its first
  // resize, which every widget receives when it is first shown, at its laid-out size.
  // Masked first, so that the fields show the very pictures the list holds.
  // The project-information page takes its icons when it is built.
  anchormodel::RemaskImageList(&ilIcons);
}

void TFormCustomerAnchorMain::LoadHeaderBitmaps() {
  if (FHeaderBitmapsLoaded) return;
  FHeaderBitmapsLoaded = true;
  imgHeader->setPixmap(QPixmap::fromImage(AppPicture("AppHeader")));
  imgHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imgHeader->setGeometry(0, kHeaderTop, kHeaderWidth, imgHeader->pixmap().height());
  imgHeader->lower();
  const std::span<const THeaderBadge> badges = HeaderBadges();
  for (size_t tag = 0; tag < imgHeaderLink.size(); ++tag) {
    QLabel& badge = *imgHeaderLink[tag];
    badge.setPixmap(HeaderBadge(static_cast<int>(tag), badge.size()));
    badge.setToolTip(QString::fromLatin1(badges[tag].Hint));
    badge.setCursor(Qt::PointingHandCursor);
  }
}

void TFormCustomerAnchorMain::LoadTitleBitmap() {
  // The picture follows the page, never the other way round; the buttons cover their areas.
  for (QWidget* widget : {static_cast<QWidget*>(imgTitle), static_cast<QWidget*>(btnNewProject),
                          static_cast<QWidget*>(btnOpenProject)}) {
    widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    widget->setMinimumSize(0, 0);
  }
  pnlIntroResize();
}

void TFormCustomerAnchorMain::AssignIconBitmap(QLabel& Image, int32_t Index) {
  Image.setPixmap(ilIcons.value(Index));
}

void TFormCustomerAnchorMain::pnlIntroResize() {
  if (PageControlMain->currentWidget() != tsIntro) return;
  // A hidden page is laid out when it is shown, and a size once laid out needs nothing new:
  // the window passes through several sizes before its first paint.
  if (!imgTitle->isVisible() || imgTitle->size() == FTitlePictureSize) return;
  const QSize panel = imgTitle->size();
  const TIntroLayout layout = LayOutIntro(panel, kAppFrontSize);
  if (layout.Picture.isEmpty()) return;
  FTitlePictureSize = panel;
  pnlNewProject->setGeometry(imgTitle->rect().marginsRemoved(layout.NewProject));
  pnlOpenProject->setGeometry(imgTitle->rect().marginsRemoved(layout.OpenProject));
}

void TFormCustomerAnchorMain::MakeDrawingAfterFirstPaint() {
  if (FDrawingAsked) return;
  FDrawingAsked = true;
  QTimer::singleShot(0, this,
                     [this] { platform::ui::RunGuarded([this] { FSession.GetGrafikanzeige(); }); });
}

void TFormCustomerAnchorMain::imgHeaderLinkClick(int Tag) {
  const std::span<const THeaderBadge> badges = HeaderBadges();
  if (Tag < 0 || Tag >= static_cast<int>(badges.size())) return;
  for (const std::string& name : badges[Tag].Documents) {
    FFileOpener.OpenIn(platform::ProductDocumentsDir(), name);
  }
}

void TFormCustomerAnchorMain::FitToWorkArea() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  if (ExceedsWorkArea(size(), screen->availableGeometry().size())) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

void TFormCustomerAnchorMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // After the window system has placed the frame: its size is known only then.
  QTimer::singleShot(0, this,
                     [this] { platform::ui::RunGuarded([this] { FitRestoredWindow(); }); });
}

void TFormCustomerAnchorMain::FitRestoredWindow() {
  const QScreen* screen = this->screen();
  if (screen == nullptr || !isVisible() ||
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
    return;
  const QRect frame = frameGeometry();
  const QRect fitted = FrameFittedToWorkArea(frame, screen->availableGeometry());
  if (fitted == frame) return;
  const QRect inner = geometry();
  setGeometry(fitted.marginsRemoved(QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                             frame.right() - inner.right(),
                                             frame.bottom() - inner.bottom())));
}

void TFormCustomerAnchorMain::AdjustPanelWidths() {
  FitProjectPanelWidth();
  Splitter1Moved();
}

// The project fields take half of their scroll box.
void TFormCustomerAnchorMain::FitProjectPanelWidth() {
  if (PanelProjectLeft != nullptr)
    PanelProjectLeft->setFixedWidth(std::max(1, ScrollBoxProjekt->width() / 2));
}

// The anchor tree's pane takes half the page; the other pane the rest less the handle.
void TFormCustomerAnchorMain::Splitter1Moved() {
  const QList<int> sizes = Splitter1->sizes();
  const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
  const int half = PanelTableInputMain->width() / 2;
  if (total <= half) return;
  Splitter1->setSizes({half, total - half});
}

}  // namespace app
