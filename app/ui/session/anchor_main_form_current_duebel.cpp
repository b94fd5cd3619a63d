// The main window's current anchor: it is calculated alone whenever it, its tick or the
// project changes; the short-result page and the report are offered only for a calculated
// anchor; the status bar shows its utilisation or the reason why it cannot be used; the
// short-result page shows its article's picture, its suitability and its documents.

#include <QAction>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "anchormodel/article.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/product_record.h"
#include "anchormodel/project_container.h"
#include "app/session/current_duebel_status.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/main_form_parts.h"
#include "app/ui/session/status_panel.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "app/ui/trees/result_tree_short_view.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/format_settings.h"
#include "platform/known_folders.h"
#include "platform/ui/guarded_call.h"

namespace app {

namespace {

using namespace main_form_parts;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// These are positions in ilIcons, and StatusIcon checks them against the list's size before use.
constexpr int32_t kImageStatusOk = 10;
constexpr int32_t kImageStatusNotOk = 12;
constexpr int kSuitabilityPanelHeight = 28;
constexpr int kPictureWidth = 240;
constexpr int kPictureHeight = 180;

// Has the signature FFileOpener expects of its open procedure. The path goes through fromLocalFile
// because a plain QUrl would read characters such as '#' in a file name as URL syntax.
void OpenWithDesktop(const std::string& Path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(Q(Path)));
}

}  // namespace

// Builds the side column and the status panel, but not the result tree: PlaceShortResultTree later
// puts that in front of the column, in the row layout created here. The region button's menu also
// stays empty until BuildRegionMenu fills it.
void TFormCustomerAnchorMain::BuildShortResultPage() {
  FFileOpener.SetOpenProc(OpenWithDesktop);
  auto* row = new QHBoxLayout(PanelShortResult);
  row->setContentsMargins(0, 0, 0, 0);
  auto* side = new QFrame(PanelShortResult);
  side->setObjectName("PanelShortResultSide");
  auto* column = new QVBoxLayout(side);
  imgKurzergebnisDuebel = new QLabel(side);
  imgKurzergebnisDuebel->setObjectName("imgKurzergebnisDuebel");
  // The fixed size keeps the column steady when ShortResultChanged swaps the picture or clears it
  // for a missing article.
  imgKurzergebnisDuebel->setFixedSize(kPictureWidth, kPictureHeight);
  imgKurzergebnisDuebel->setAlignment(Qt::AlignCenter);
  column->addWidget(imgKurzergebnisDuebel);

  pnlShortResultDuebelEignung = new QFrame(side);
  pnlShortResultDuebelEignung->setObjectName("pnlShortResultDuebelEignung");
  lblShortResultDuebelEignung = new QLabel(pnlShortResultDuebelEignung);
  lblShortResultDuebelEignung->setObjectName("lblShortResultDuebelEignung");
  lblShortResultDuebelEignung->setWordWrap(true);
  auto* suitability = new QVBoxLayout(pnlShortResultDuebelEignung);
  suitability->setContentsMargins(0, 0, 0, 0);
  suitability->addWidget(lblShortResultDuebelEignung);
  column->addWidget(pnlShortResultDuebelEignung);

  auto* documents = new QHBoxLayout;
  lblPDF = new QLabel(side);
  lblPDF->setObjectName("lblPDF");
  PopupMenuPDF = new QMenu(this);
  PopupMenuPDF->setObjectName("PopupMenuPDF");
  ToolButtonDocuments = new QToolButton(side);
  ToolButtonDocuments->setObjectName("ToolButtonDocuments");
  ToolButtonDocuments->setMenu(PopupMenuPDF);
  // The button has no action of its own, so a plain click has to open the menu at once.
  ToolButtonDocuments->setPopupMode(QToolButton::InstantPopup);
  // The menu is still empty; ShortResultChanged enables the button once it has added at least one
  // document.
  ToolButtonDocuments->setEnabled(false);
  documents->addWidget(lblPDF);
  documents->addWidget(ToolButtonDocuments);
  documents->addStretch(1);
  column->addLayout(documents);
  auto* region = new QHBoxLayout;
  lblRegion = new QLabel(side);
  lblRegion->setObjectName("lblRegion");
  PopupMenuRegion = new QMenu(this);
  PopupMenuRegion->setObjectName("PopupMenuRegion");
  ToolButtonRegion = new QToolButton(side);
  ToolButtonRegion->setObjectName("ToolButtonRegion");
  ToolButtonRegion->setMenu(PopupMenuRegion);
  ToolButtonRegion->setPopupMode(QToolButton::InstantPopup);
  region->addWidget(lblRegion);
  region->addWidget(ToolButtonRegion);
  region->addStretch(1);
  column->addLayout(region);
  column->addStretch(1);
  row->addWidget(side);

  StatusPanel = new app_ui::StatusPanel;
  // The panel is created without a parent; addWidget gives it to the status bar, which then owns
  // it.
  statusBar()->addWidget(StatusPanel);
}

// Needs the layout from BuildShortResultPage and an existing vstShortResult. Index 0 puts the tree
// left of the side column, and its stretch of 1 against the column's 0 gives it the spare width.
void TFormCustomerAnchorMain::PlaceShortResultTree() {
  static_cast<QBoxLayout*>(PanelShortResult->layout())->insertWidget(0, vstShortResult, 1);
}

void TFormCustomerAnchorMain::TranslateShortResultTexts() {
  lblPDF->setText(Text(text_id::kApproval));
  lblRegion->setText(Text(text_id::kRegion));
}

// Connects the tree handler to the window: a changed anchor goes straight to the flow, while a
// chosen article and a request to show a result pass through this form's methods, which deal with
// a null object first.
void TFormCustomerAnchorMain::WireCurrentDuebelEvents() {
  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  handler.SetOnDuebelChanged([this](const void*) { FFlow.UpdateChangedDuebel(); });
  handler.SetOnShortResultChanged(
      [this](const void* Tree, TUniversalObject* Artikel) { ShortResultChanged(Tree, Artikel); });
  handler.SetOnShowErgebnis([this](TUniversalObject* Row) { ShowErgebnis(Row); });
}

// Copies the flow's state into the widgets and decides nothing itself. It runs after anchor
// changes as well as project changes, so the tab and panel visibility is written where it differs
// from the state.
void TFormCustomerAnchorMain::ShowState() {
  const TAnchorMainState& state = FFlow.State();
  // Moves to the input page before the short-result tab can be hidden below; otherwise the tab
  // widget would pick the next page itself.
  if (state.LeaveShortResultPage && PageControlMain->currentWidget() == tsShortResult) {
    PageControlMain->setCurrentWidget(tsTableInput);
  }
  actCalcProject->setEnabled(state.CanCalculate);
  actPrintPreview->setEnabled(state.PrintPreviewEnabled);
  if (state.Calculated) ShortResultTreeView();  // before its tab shows
  const auto show_tab = [this](QWidget* Page, bool Shown) {
    const int index = PageControlMain->indexOf(Page);
    if (PageControlMain->isTabVisible(index) != Shown) PageControlMain->setTabVisible(index, Shown);
  };
  show_tab(tsShortResult, state.Calculated);
  // Equality here means a mismatch: hidden but wanted, or not hidden but unwanted. isHidden() is
  // used because isVisible() is also false while the panel merely lies on a page in the
  // background, which would cause a needless setVisible call.
  if (PanelShortResult->isHidden() == state.ShortResultShown) {
    PanelShortResult->setVisible(state.ShortResultShown);
  }
  show_tab(tsResultOverview, !state.OverviewHidden);
  SetStatus2Text(state.VerdictText);
  SetStatusbarImageState(state.VerdictIcon);
}

// The widgets are updated first, so that whoever listens to FOnDuebelChanged finds the window
// already in its new state.
void TFormCustomerAnchorMain::ShowCurrentDuebel() {
  ShowState();
  if (FOnDuebelChanged) FOnDuebelChanged(this);
}

void TFormCustomerAnchorMain::ShowProjectChange() {
  // The anchor list repaints the rows its model reports changed, not all of them each time.
  ShowState();
  if (FOnParameterChanged) FOnParameterChanged(this);
}

// Refreshes the side column after a choice in the result tree. The flow is told first, even of a
// null article. A null article clears the picture, but the suitability and the documents are still
// refreshed, as they come from the project's result and its current anchor and not from the
// article.
void TFormCustomerAnchorMain::ShortResultChanged(const void* /*Tree*/, TUniversalObject* Artikel) {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  FFlow.ArticleChosen(Artikel);
  if (Artikel != nullptr) {
    anchormodel::TArtikel artikel;
    artikel.Initialize(Artikel);
    anchormodel::LoadImageFitted(ExistingFileIn(platform::ProductImagesDir(), artikel.GetBild()),
                                 imgKurzergebnisDuebel);
  } else {
    imgKurzergebnisDuebel->clear();
  }

  pnlShortResultDuebelEignung->setFixedHeight(kSuitabilityPanelHeight);
  // Text and colour come from one lookup on the result's highest utilisation, so the two change
  // together.
  const TSuitabilityLabel label = SuitabilityLabelFor(project->GetErgebnis()->GetMaxAuslastung());
  lblShortResultDuebelEignung->setText(Text(label.Text));
  QPalette palette = lblShortResultDuebelEignung->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(label.Colour));
  lblShortResultDuebelEignung->setPalette(palette);

  // Clearing also deletes the old entries, which the menu owns, and with them their connections,
  // so repeated choices do not pile up.
  PopupMenuPDF->clear();
  // Without a current anchor the list stays null, the loop adds nothing and the button ends up
  // disabled.
  TUniversalObject* duebel = project->GetCurDuebel();
  const std::unique_ptr<TUniversalList> documents =
      duebel != nullptr ? FSession.GetExNav()->GetDatenbank()->GetDokumentObjekteByDuebel(duebel)
                        : nullptr;
  for (int32_t i = 0; documents != nullptr && i < documents->GetCount(); ++i) {
    QAction* item = PopupMenuPDF->addAction(Q(anchormodel::GetDokumentName(documents->Get(i))));
    // The entry keeps its position because this list is gone when the method returns. The third
    // document carries 2, and DoShowPDF fetches the list again to look it up.
    item->setData(i);
    if (kImageDocument < ilIcons.size()) item->setIcon(QIcon(ilIcons[kImageDocument]));
    connect(item, &QAction::triggered, this,
            [this, item] { platform::ui::RunGuarded([this, item] { DoShowPDF(item); }); });
  }
  ToolButtonDocuments->setEnabled(!PopupMenuPDF->actions().isEmpty());
}

// Opens the document whose position ShortResultChanged stored in the entry. The list is fetched
// anew for the anchor that is current now, so the position is checked again: with two documents 0
// and 1 pass, while 2 opens nothing.
void TFormCustomerAnchorMain::DoShowPDF(QAction* Sender) {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr || Sender == nullptr || project->GetCurDuebel() == nullptr) return;
  const std::unique_ptr<TUniversalList> documents =
      FSession.GetExNav()->GetDatenbank()->GetDokumentObjekteByDuebel(project->GetCurDuebel());
  bool is_position = false;
  // toInt returns 0 for data that is no number, which would look like the first document; the flag
  // tells the two apart.
  const int position = Sender->data().toInt(&is_position);
  if (documents == nullptr || !is_position || position < 0 || position >= documents->GetCount()) {
    return;
  }
  FFileOpener.OpenIn(platform::ProductDocumentsDir(),
                     anchormodel::GetDokumentName(documents->Get(position)));
}

// The flow takes a reference, so a null row has to be stopped here.
void TFormCustomerAnchorMain::ShowErgebnis(TUniversalObject* Row) {
  if (Row != nullptr) FFlow.ShowErgebnis(*Row);
}

// A state other than dsOk and dsNotOk leaves the index at -1 and yields an empty pixmap, as does a
// list that is too short: with 11 images dsOk gets image 10, but dsNotOk, at 12, gets none.
QPixmap TFormCustomerAnchorMain::StatusIcon(anchormodel::TDuebelStatus State) const {
  int32_t index = -1;
  if (State == anchormodel::dsOk) index = kImageStatusOk;
  if (State == anchormodel::dsNotOk) index = kImageStatusNotOk;
  return index >= 0 && index < ilIcons.size() ? ilIcons[index] : QPixmap();
}

// Text is dropped while there is no panel; BuildShortResultPage creates it.
void TFormCustomerAnchorMain::SetStatus1Text(const std::string& Value) {
  if (StatusPanel != nullptr) StatusPanel->setLeftText(Q(Value));
}

void TFormCustomerAnchorMain::SetStatus2Text(const std::string& Value) {
  if (StatusPanel != nullptr) StatusPanel->setRightText(Q(Value));
}

void TFormCustomerAnchorMain::SetStatusbarImageState(anchormodel::TDuebelStatus Value) {
  if (StatusPanel != nullptr) StatusPanel->setIcon(StatusIcon(Value));
}

}  // namespace app
