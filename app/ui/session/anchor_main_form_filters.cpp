// The main window's anchor filters below the anchor tree (material, approval, nominal
// diameter, drill method), the tree's selection actions and its popup with the current
// anchor's documents and article pictures. The settings live in the project; the tree handler
// applies them to the tree.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/product_record.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/data_module.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/dialogs/nenndurchmesser_form.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/main_form_parts.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/known_folders.h"
#include "platform/ui/guarded_call.h"

namespace app {

namespace {

using namespace main_form_parts;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// The tags of the popup's items: a document opens from the PDF folder by its caption, a
// picture from the picture folder by its hint.
constexpr int kTagDocument = 1005;
constexpr int kTagPicture = 1007;
// Images of the icon list.
constexpr int32_t kImageApprovalFilter = 39;
constexpr int32_t kImageSelectAll = 11;
constexpr int32_t kImageOptimizeWidth = 15;
// A fixed caption that is not looked up through Text, so it stays the same in every language.
constexpr char kBStCaption[] = "BSt";

}  // namespace

// Creates the actions and the tree's popup. It has to run before BuildDuebelFilterPanel, whose
// buttons take these actions, and after actShowCustomDuebel exists, which is added to the popup
// here.
void TFormCustomerAnchorMain::BuildDuebelFilterActions() {
  // Every action made here reaches its handler through triggered. Qt emits that signal for a click
  // or trigger(), but not for setChecked(), so ShowFilterSettings can set the check marks without
  // starting the handlers.
  const auto action = [this](const char* Name, void (TFormCustomerAnchorMain::*Handler)(),
                             bool Checkable) {
    auto* a = new QAction(this);
    a->setObjectName(Name);
    a->setCheckable(Checkable);
    connect(a, &QAction::triggered, this,
            [this, Handler] { platform::ui::RunGuarded([this, Handler] { (this->*Handler)(); }); });
    return a;
  };
  using F = TFormCustomerAnchorMain;
  actShowVerzinkteDuebel =
      action("actShowVerzinkteDuebel", &F::actShowVerzinkteDuebelExecute, true);
  actShowEdelstahlDuebel =
      action("actShowEdelstahlDuebel", &F::actShowEdelstahlDuebelExecute, true);
  actShowHCDuebel = action("actShowHCDuebel", &F::actShowHCDuebelExecute, true);
  actShowBStDuebel = action("actShowBStDuebel", &F::actShowBStDuebelExecute, true);
  actShowOnlyCertifiedAnchors =
      action("actShowOnlyCertifiedAnchors", &F::actShowOnlyCertifiedAnchorsExecute, true);
  actShowDiameter = action("actShowDiameter", &F::actShowDiameterExecute, false);
  actSelectAll = action("actSelectAll", &F::actSelectAllExecute, false);
  actSelectNone = action("actSelectNone", &F::actSelectNoneExecute, false);
  actOptimizeColumnWidth =
      action("actOptimizeColumnWidth", &F::actOptimizeColumnWidthExecute, false);

  PopupDuebelTree = new QMenu(this);
  PopupDuebelTree->setObjectName("PopupDuebelTree");
  PopupDuebelTree->addActions({actSelectAll, actSelectNone, actOptimizeColumnWidth});
  PopupDuebelTree->addSeparator();
  // Both submenus start without a title; TranslateFilterTexts sets it in the current language.
  miDuebelDokumente = PopupDuebelTree->addMenu(QString());
  miDuebelDokumente->setObjectName("miDuebelDokumente");
  // value() returns an empty pixmap for a position beyond the list, so a missing picture just
  // leaves the entry without an icon.
  miDuebelDokumente->setIcon(QIcon(ilIcons.value(kImageDocument)));
  miDuebelBilder = PopupDuebelTree->addMenu(QString());
  miDuebelBilder->setObjectName("miDuebelBilder");
  N4 = PopupDuebelTree->addSeparator();
  N4->setObjectName("N4");
  N4->setVisible(false);
  PopupDuebelTree->addAction(actShowCustomDuebel);
  // Two pictures of the icon list, set once: the popup opens many times.
  actSelectAll->setIcon(QIcon(ilIcons.value(kImageSelectAll)));
  actOptimizeColumnWidth->setIcon(QIcon(ilIcons.value(kImageOptimizeWidth)));

  // The handler's three arguments are not passed on; the flow just learns that a row was selected.
  FSession.GetTreeHandler()->SetOnInputNodeSelected(
      [this](int32_t, bool, bool) { FFlow.InputRowSelected(); });
}

// Builds the filter controls from the actions made by BuildDuebelFilterActions. PanelDataLeft must
// already have its layout, to whose end the panel is added, and vstDuebel must exist for the popup
// connection.
void TFormCustomerAnchorMain::BuildDuebelFilterPanel() {
  pnlDuebelFilter = new QFrame(PanelDataLeft);
  pnlDuebelFilter->setObjectName("pnlDuebelFilter");
  auto* rows = new QVBoxLayout(pnlDuebelFilter);
  rows->setContentsMargins(2, 2, 2, 2);
  auto* materials = new QHBoxLayout;
  const auto button = [this](const char* Name, QAction* Action) {
    auto* b = new QToolButton(pnlDuebelFilter);
    b->setObjectName(Name);
    // As its default action, the action supplies the button's text and check mark and is triggered
    // by its click. Code that changes a filter's display therefore sets the action and leaves the
    // button alone.
    b->setDefaultAction(Action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
  };
  btnFilterMaterialVerzinkt = button("btnFilterMaterialVerzinkt", actShowVerzinkteDuebel);
  btnFilterMaterialA4 = button("btnFilterMaterialA4", actShowEdelstahlDuebel);
  btnFilterMaterialHCR = button("btnFilterMaterialHCR", actShowHCDuebel);
  btnFilterMaterialBSt = button("btnFilterMaterialBSt", actShowBStDuebel);
  for (QToolButton* b :
       {btnFilterMaterialVerzinkt, btnFilterMaterialA4, btnFilterMaterialHCR, btnFilterMaterialBSt})
    materials->addWidget(b);
  materials->addStretch(1);
  rows->addLayout(materials);

  auto* others = new QHBoxLayout;
  chkFilterETA = new QCheckBox(pnlDuebelFilter);
  chkFilterETA->setObjectName("chkFilterETA");
  // The box only asks the action; the action's handler sets both from the project.
  connect(chkFilterETA, &QCheckBox::clicked, this,
          [this] { actShowOnlyCertifiedAnchors->trigger(); });
  imgFilterETA = new QLabel(pnlDuebelFilter);
  imgFilterETA->setObjectName("imgFilterETA");
  if (kImageApprovalFilter < ilIcons.size()) imgFilterETA->setPixmap(ilIcons[kImageApprovalFilter]);
  btnFilterDurchmesser = button("btnFilterDurchmesser", actShowDiameter);
  cmbFilterBohrart = new QComboBox(pnlDuebelFilter);
  cmbFilterBohrart->setObjectName("cmbFilterBohrart");
  // activated reports a choice by the user, not a change made in code. Refilling the box or
  // setting its index from the project therefore does not send a drill method back to the flow.
  connect(cmbFilterBohrart, &QComboBox::activated, this,
          [this](int Index) { platform::ui::RunGuarded([&] { cmbFilterBohrartChange(Index); }); });
  others->addWidget(chkFilterETA);
  others->addWidget(imgFilterETA);
  others->addWidget(btnFilterDurchmesser);
  others->addWidget(cmbFilterBohrart, 1);
  rows->addLayout(others);
  PanelDataLeft->layout()->addWidget(pnlDuebelFilter);

  vstDuebel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(vstDuebel, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
    // The submenus are filled right before the popup opens, so they match the anchor that is
    // current at that moment.
    platform::ui::RunGuarded([&] { PopupDuebelTreePopup(); });
    // For a scroll area Qt gives the position in the viewport's coordinates, so it is the viewport
    // that maps it to the screen; mapping by the tree itself would be off by the header's height.
    PopupDuebelTree->popup(vstDuebel->viewport()->mapToGlobal(At));
  });
}

// Does nothing before the actions exist. The settings are shown last because translating the panel
// refills the drill method box and so loses its selection.
void TFormCustomerAnchorMain::TranslateFilterTexts() {
  if (actShowBStDuebel == nullptr) return;
  actShowBStDuebel->setText(kBStCaption);
  miDuebelDokumente->setTitle(Text(text_id::kDocuments));
  miDuebelBilder->setTitle(Text(text_id::kArticle));
  TranslateFilterPanelTexts();
  ShowFilterSettings();
}

void TFormCustomerAnchorMain::TranslateFilterPanelTexts() {
  if (pnlDuebelFilter == nullptr) return;  // translated when built
  imgFilterETA->setToolTip(Text(text_id::kApprovedAnchorsOnlyHint));
  chkFilterETA->setToolTip(Text(text_id::kApprovedAnchorsOnlyHint));
  cmbFilterBohrart->clear();
  // The order is a contract: index 0 is hammer drilling and 1 is diamond drilling, both in
  // ShowFilterSettings and in cmbFilterBohrartChange. Filling the empty box selects index 0
  // whatever the project says, so the caller has to show the settings afterwards.
  cmbFilterBohrart->addItems({Text(text_id::kHammerDrilled), Text(text_id::kDiamondDrilled)});
}

// Carries the settings one way, from the project to the controls. It can run before the filter
// panel or the region pictures exist and then skips their part.
void TFormCustomerAnchorMain::ShowFilterSettings() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr || actShowDiameter == nullptr) return;
  const anchormodel::TProjektParameter& options = *project->GetProjektParameter();
  actShowDiameter->setText(Q(project->GetSelectedDurchmesserText()));
  actShowVerzinkteDuebel->setChecked(options.GetShowDuebelVerzinkt());
  actShowEdelstahlDuebel->setChecked(options.GetShowDuebelA4());
  actShowHCDuebel->setChecked(options.GetShowDuebelHCR());
  actShowBStDuebel->setChecked(options.GetShowDuebelBSt());
  // The option says that anchors without approval are hidden, which is the same as showing
  // approved ones alone, so the value is taken over without inverting it.
  actShowOnlyCertifiedAnchors->setChecked(options.GetHideDuebelOhneETA());
  if (pnlDuebelFilter != nullptr) {
    chkFilterETA->setChecked(options.GetHideDuebelOhneETA());
    const int32_t drilling = options.GetFuerBohrart();
    // A drill method other than these two gives -1, which leaves the box without a selection.
    cmbFilterBohrart->setCurrentIndex(drilling == anchormodel::kHammerDrilled    ? 0
                                      : drilling == anchormodel::kDiamondDrilled ? 1
                                                                                 : -1);
  }
  // Until ShowRegionPictures has run, the region button's icon is left as it is.
  if (!FRegionPicturesShown) return;
  const int32_t range =
      FDataModule != nullptr
          ? FDataModule->GetProduktpalettenlist()->GetImageIndexByRegion(options.GetCurRegion())
          : -1;
  const anchormodel::ImageList* pictures =
      FDataModule != nullptr ? FDataModule->GetImageListPalette() : nullptr;
  // The range's position in the list is also its picture's position. A region not found gives -1
  // and, like a missing picture list, an empty icon.
  ToolButtonRegion->setIcon(range >= 0 && pictures != nullptr ? QIcon(pictures->value(range))
                                                              : QIcon());
}

// Qt flips a checkable action before it emits triggered, so isChecked() is already the new
// setting: a click on an active filter passes false. The other three material handlers work the
// same way.
void TFormCustomerAnchorMain::actShowVerzinkteDuebelExecute() {
  FFlow.MaterialFilterChosen(TMaterialFilter::Verzinkt, actShowVerzinkteDuebel->isChecked());
}

void TFormCustomerAnchorMain::actShowEdelstahlDuebelExecute() {
  FFlow.MaterialFilterChosen(TMaterialFilter::A4, actShowEdelstahlDuebel->isChecked());
}

void TFormCustomerAnchorMain::actShowHCDuebelExecute() {
  FFlow.MaterialFilterChosen(TMaterialFilter::HCR, actShowHCDuebel->isChecked());
}

void TFormCustomerAnchorMain::actShowBStDuebelExecute() {
  FFlow.MaterialFilterChosen(TMaterialFilter::BSt, actShowBStDuebel->isChecked());
}

// Unlike the material filters, this ignores the action's own check mark and shows the value the
// flow returns. The filter has two controls, the action and the check box, and a click on the box
// also arrives here through the action; setting both from one value keeps them equal.
void TFormCustomerAnchorMain::actShowOnlyCertifiedAnchorsExecute() {
  if (Parameter() == nullptr) return;
  const bool hidden = FFlow.ApprovalFilterToggled();
  actShowOnlyCertifiedAnchors->setChecked(hidden);
  if (chkFilterETA != nullptr) chkFilterETA->setChecked(hidden);
}

void TFormCustomerAnchorMain::actShowDiameterExecute() {
  FFlow.ChooseDiameters();
}

// Needs an open project, as Parameter() is dereferenced directly. The dialog belongs to the filter
// panel, or to the window while there is no panel.
void TFormCustomerAnchorMain::AskDiameters() {
  ShowNenndurchmesserDialog(
      pnlDuebelFilter != nullptr ? static_cast<QWidget*>(pnlDuebelFilter) : this, *Parameter());
}

// Updates the diameter caption alone, without touching the other filters; here too a project must
// be open.
void TFormCustomerAnchorMain::ShowDiameterFilter() {
  actShowDiameter->setText(Q(Parameter()->GetSelectedDurchmesserText()));
}

void TFormCustomerAnchorMain::cmbFilterBohrartChange(int Index) {
  // A negative index means that nothing is selected and must not be taken for diamond drilling by
  // the test below.
  if (Index < 0) return;
  FFlow.DrillMethodChosen(Index == 0 ? anchormodel::kHammerDrilled : anchormodel::kDiamondDrilled);
}

void TFormCustomerAnchorMain::actSelectAllExecute() {
  FFlow.SelectAllDuebel(true);
}

void TFormCustomerAnchorMain::actSelectNoneExecute() {
  FFlow.SelectAllDuebel(false);
}

void TFormCustomerAnchorMain::actOptimizeColumnWidthExecute() {
  if (vstDuebel == nullptr) return;
  // Without a current cell the first column is fitted; with the current cell in column 2, column 2
  // is.
  const int column = vstDuebel->currentIndex().isValid() ? vstDuebel->currentIndex().column() : 0;
  vstDuebel->resizeColumnToContents(column);
}

// Rebuilds both submenus for the project's current anchor each time the popup is requested.
// Without a current anchor both stay empty and are disabled at the end.
void TFormCustomerAnchorMain::PopupDuebelTreePopup() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  miDuebelDokumente->clear();
  miDuebelBilder->clear();
  // The icon positions used below count within this list, so it is emptied together with the
  // menus; otherwise it would grow with each opening.
  FPopupPictureIcons.clear();
  TUniversalObject* duebel = project->GetCurDuebel();
  anchormodel::TDatenbank& database = *FSession.GetExNav()->GetDatenbank();
  // The captured item is also the sender, so the connection ends when clear() deletes the item at
  // the next opening.
  const auto connect_click = [this](QAction* Item) {
    connect(Item, &QAction::triggered, this,
            [this, Item] { platform::ui::RunGuarded([this, Item] { DocumentMenuClick(Item); }); });
  };
  if (duebel != nullptr) {
    const std::unique_ptr<TUniversalList> documents = database.GetDokumentObjekteByDuebel(duebel);
    for (int32_t i = 0; documents != nullptr && i < documents->GetCount(); ++i) {
      const std::string name = anchormodel::GetDokumentName(documents->Get(i));
      // The caption is the file name that DocumentMenuClick opens, so an entry without a name
      // would have nothing to open.
      if (name.empty()) continue;
      QAction* item = miDuebelDokumente->addAction(QIcon(ilIcons.value(kImageDocument)), Q(name));
      item->setData(kTagDocument);
      item->setToolTip(Text(text_id::kOpenDocumentHint));
      connect_click(item);
    }
    const std::unique_ptr<TUniversalList> articles = database.GetArtikelByDuebel(duebel);
    for (int32_t i = 0; articles != nullptr && i < articles->GetCount(); ++i) {
      const std::string designation = anchormodel::GetArtikelBezeichnung(articles->Get(i));
      if (designation.empty()) continue;
      QAction* item = miDuebelBilder->addAction(Q(designation));
      item->setData(kTagPicture);
      const std::string picture = anchormodel::GetArtikelBild(articles->Get(i));
      // An article without a picture stays in the menu by its designation, but gets no click
      // handler because there is no file to show.
      if (picture.empty()) continue;
      item->setToolTip(Q(picture));
      connect_click(item);
      const int32_t icon = anchormodel::AddFileIconToImageList(
          platform::ProductImagesDir() + "/" + picture, FPopupPictureIcons);
      // A negative position means that no icon was added; the entry then shows text alone and can
      // still be clicked.
      if (icon >= 0) item->setIcon(QIcon(FPopupPictureIcons[icon]));
    }
  }
  // An article listed without a picture counts as an entry too, so it is enough to keep the
  // submenu enabled.
  miDuebelDokumente->setEnabled(!miDuebelDokumente->actions().isEmpty());
  miDuebelBilder->setEnabled(!miDuebelBilder->actions().isEmpty());
}

// One handler serves both submenus and tells them apart by the tag. An item without a number as
// its data gives 0, which matches neither tag, so nothing opens.
void TFormCustomerAnchorMain::DocumentMenuClick(QAction* Sender) {
  if (Sender == nullptr) return;
  const int tag = Sender->data().toInt();
  if (tag == kTagDocument) {
    // The file name is read back from the caption, so the caption must remain exactly the
    // document's name: a translated or shortened one would no longer lead to the file.
    FFileOpener.OpenIn(platform::ProductDocumentsDir(), Sender->text().toStdString());
  } else if (tag == kTagPicture) {
    // Here the caption is the article's designation, so the file name travels in the hint instead.
    FFileOpener.OpenIn(platform::ProductImagesDir(), Sender->toolTip().toStdString());
  }
}

// Adds one entry per product range. The menu is not cleared first, so a second call would double
// the entries, and FDataModule must already exist.
void TFormCustomerAnchorMain::BuildRegionMenu() {
  anchormodel::TProduktpalettenInfoList& ranges = *FDataModule->GetProduktpalettenlist();
  // The list has to be set up before its count is read for the loop.
  ranges.InitializeList();
  for (int32_t i = 0; i < ranges.GetCount(); ++i) {
    QAction* item = PopupMenuRegion->addAction(Q(ranges.Get(i)->GetName()));
    // The entry carries the region's number, not its position, because RegionMenuClick hands this
    // value to the flow.
    item->setData(ranges.Get(i)->GetRegion());
    connect(item, &QAction::triggered, this,
            [this, item] { platform::ui::RunGuarded([this, item] { RegionMenuClick(item); }); });
  }
  ShowFilterSettings();
}

// Does its work once. The flag is set after the check for the data module, so a call that comes
// too early changes nothing and can be repeated. From then on ShowFilterSettings sets the region
// button's icon as well.
void TFormCustomerAnchorMain::ShowRegionPictures() {
  if (FRegionPicturesShown || FDataModule == nullptr) return;
  FRegionPicturesShown = true;
  const anchormodel::ImageList& pictures = *FDataModule->GetImageListPalette();
  // The menu's items are the ranges in the list's order.
  const QList<QAction*> items = PopupMenuRegion->actions();
  for (qsizetype i = 0; i < items.size(); ++i) items[i]->setIcon(QIcon(pictures.value(i)));
  const int32_t standard =
      FDataModule->GetProduktpalettenlist()->GetImageIndexByRegion(anchormodel::GetDefaultRegion());
  // The default region's picture replaces the product range picture in the window's icon list; if
  // the region has no range, the old picture stays.
  if (standard >= 0) ilIcons[kImageProductRange] = pictures.value(standard);
}

void TFormCustomerAnchorMain::RegionMenuClick(QAction* Sender) {
  if (Parameter() == nullptr || Sender == nullptr) return;
  // The button takes over the entry's icon directly, which is empty until ShowRegionPictures has
  // given the entries theirs.
  ToolButtonRegion->setIcon(Sender->icon());
  FFlow.RegionChosen(Sender->data().toInt());
}

}  // namespace app
