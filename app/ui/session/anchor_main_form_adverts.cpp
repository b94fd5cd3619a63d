// The advertising panels: the left panels of the project and result pages and the panel under
// the anchor filters, each showing "AppAd" scaled to its width and a small picture below it.

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <functional>
#include <map>
#include <utility>

#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/app_pictures.h"
#include "app/ui/session/main_form_parts.h"
#include "app/ui/session/window_layout.h"
#include "platform/ui/guarded_call.h"

namespace app {
namespace {

constexpr int kAdvertPanelWidth = 130;

using main_form_parts::EventRule;

// Runs Resize when a panel it filters is resized.
EventRule* ResizeRule(QObject* Parent, std::function<void()> Resize) {
  return new EventRule(Parent, [Resize = std::move(Resize)](QObject*, QEvent* Event) {
    if (Event->type() == QEvent::Resize) platform::ui::RunGuarded(Resize);
    return false;
  });
}

QLabel* Picture(QWidget* Panel, const char* Name) {
  auto* label = new QLabel(Panel);
  label->setObjectName(Name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// Puts Panel before Beside in the page's layout, both in one row.
void PlaceLeftOf(QWidget* Page, QFrame* Panel, QWidget* Beside) {
  auto* page = static_cast<QBoxLayout*>(Page->layout());
  const int index = page->indexOf(Beside);
  page->removeWidget(Beside);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(Panel);
  row->addWidget(Beside, 1);
  page->insertLayout(index, row, 1);
}

// The picture scaled to Size, its proportions kept: once per size, as the panels share their
// widths and are laid out again at every resize.
const QImage& ScaledAdvert(QSize Size) {
  static std::map<std::pair<int, int>, QImage> scaled;
  const auto key = std::make_pair(Size.width(), Size.height());
  auto found = scaled.find(key);
  if (found == scaled.end()) {
    found = scaled
                .emplace(key, AppPicture("AppAd").scaled(Size, Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation))
                .first;
  }
  return found->second;
}

// The picture scaled into Image's bounds, its proportions kept (the label centres it); the
// small picture centred under Image.
void LayOut(QWidget& Panel, QLabel& Image, QLabel* Small) {
  const QImage small = AdvertSmallPicture();
  const TAdvertLayout layout =
      LayOutAdvert(Panel.width(), AppPicture("AppAd").size(), small.size());
  Image.setGeometry(layout.Image);
  if (!layout.Picture.isEmpty()) {
    Image.setPixmap(QPixmap::fromImage(ScaledAdvert(layout.Picture.size())));
  }
  if (Small != nullptr) {
    Small->setGeometry(layout.Small);
    Small->setPixmap(QPixmap::fromImage(small));
  }
}

}  // namespace

void TFormCustomerAnchorMain::BuildAdvertPanels() {
  PanelProjektInfoLeft = new QFrame(tsProjectInfo);
  PanelProjektInfoLeft->setObjectName("PanelProjektInfoLeft");
  imgWerbungProjekt = Picture(PanelProjektInfoLeft, "imgWerbungProjekt");
  imgWerbungProjektSmall = Picture(PanelProjektInfoLeft, "imgWerbungProjektSmall");
  PlaceLeftOf(tsProjectInfo, PanelProjektInfoLeft, ScrollBoxProjekt);

  PanelResultLeft = new QFrame(tsResultOverview);
  PanelResultLeft->setObjectName("PanelResultLeft");
  imgWerbungOverview = Picture(PanelResultLeft, "imgWerbungOverview");
  PlaceLeftOf(tsResultOverview, PanelResultLeft, PanelResultOverview);
  for (QFrame* panel : {PanelProjektInfoLeft, PanelResultLeft}) {
    panel->setFixedWidth(kAdvertPanelWidth);
  }

  EventRule* events = ResizeRule(this, [this] { PanelProjektInfoLeftResize(); });
  for (QFrame* panel : {PanelProjektInfoLeft, PanelResultLeft}) panel->installEventFilter(events);
}

void TFormCustomerAnchorMain::BuildInputAdvertPanel() {
  // Under the anchor filters: it moves with the anchor tree between the input pages.
  PanelWerbungInput = new QFrame(PanelDataLeft);
  PanelWerbungInput->setObjectName("PanelWerbungInput");
  imgWerbungInput = Picture(PanelWerbungInput, "imgWerbungInput");
  imgWerbungInputSmall = Picture(PanelWerbungInput, "imgWerbungInputSmall");
  PanelWerbungInput->setFixedHeight(LayOutAdvert(0, {}, kAdvertSmallSize).Small.bottom() + 5);
  PanelDataLeft->layout()->addWidget(PanelWerbungInput);
  PanelWerbungInput->installEventFilter(ResizeRule(this, [this] { PanelTreeParentResize(); }));
}

void TFormCustomerAnchorMain::PanelProjektInfoLeftResize() {
  if (PanelProjektInfoLeft == nullptr) return;
  LayOut(*PanelProjektInfoLeft, *imgWerbungProjekt, imgWerbungProjektSmall);
  LayOut(*PanelResultLeft, *imgWerbungOverview, nullptr);
}

void TFormCustomerAnchorMain::PanelTreeParentResize() {
  if (PanelWerbungInput == nullptr) return;
  LayOut(*PanelWerbungInput, *imgWerbungInput, imgWerbungInputSmall);
}

}  // namespace app
