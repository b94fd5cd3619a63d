// The main window's controls: the pages, the header band, the actions and the toolbar, built
// with the window, and the project pages' trees and panels, built when first needed.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/app_pictures.h"
#include "app/ui/session/main_form_parts.h"
#include "app/ui/session/main_icons.h"
#include "app/ui/session/page_tabs.h"
#include "app/ui/session/title_picture.h"
#include "app/ui/style/customer_style_widgets.h"
#include "app/ui/trees/duebel_tree_model.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "app/ui/trees/input_cell_editing_delegate.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"
#include "app/ui/trees/result_tree_overview_model.h"
#include "app/ui/trees/result_tree_overview_view.h"
#include "app/ui/trees/result_tree_short_model.h"
#include "app/ui/trees/result_tree_short_view.h"
#include "platform/font_map.h"
#include "platform/ui/guarded_call.h"
#include "program_base/installation.h"
#include "program_base/language_manager.h"

namespace app {
namespace {

using namespace main_form_parts;

// The one action of a failed start has no language to take its caption from.
constexpr char kExitCaption[] = "Exit";

// Left and top of the header images 01 to 10; their sizes are their badges' (kHeaderBadgeFaces).
constexpr std::array<std::array<int, 2>, 10> kHeaderLinkPlaces = {{{119, 51},
                                                                   {220, 51},
                                                                   {321, 51},
                                                                   {422, 51},
                                                                   {523, 51},
                                                                   {624, 51},
                                                                   {725, 51},
                                                                   {826, 67},
                                                                   {896, 48},
                                                                   {896, 100}}};

// Adds an empty page whose tab has no caption yet. The tab widget takes ownership of the page, and
// the order of the calls is the order of the tabs.
QWidget* Page(QTabWidget* Pages, const char* Name) {
  QWidget* page = Named(new QWidget, Name);
  Pages->addTab(page, QString());
  return page;
}

// Shows Child when Page is first shown, laid out at once, for a click that follows.
class ShowWithPage : public QObject {
 public:
  // Made as a child of the page it watches, so it is deleted with the page and the callers need
  // not keep the pointer that new returns.
  ShowWithPage(QWidget* Page, QWidget* Child) : QObject(Page), child_(Child) {
    Page->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // The parent is the page given to the constructor, so an object that merely shares this filter
    // cannot trigger the showing.
    if (Event->type() == QEvent::Show && Watched == parent()) {
      // Works once: after the first Show event the filter is gone, so a child hidden later on
      // purpose stays hidden when the page is shown again.
      Watched->removeEventFilter(this);
      child_->show();
      // Showing the child only posts a request to lay the page out, which would wait for the event
      // loop. Activating the layout gives the child its final geometry before the page's own Show
      // handling goes on.
      if (QLayout* layout = static_cast<QWidget*>(Watched)->layout()) layout->activate();
    }
    // The event is only observed. Returning true would swallow it, and the page would miss its own
    // Show event.
    return false;
  }

 private:
  // Not owned, and it has to live until the page is first shown. Both uses pass a widget that is
  // itself a child of the page.
  QWidget* child_;
};

}  // namespace

// Builds the controls in order of dependency: the header band and the pages first, then the
// actions, and the toolbar last because it takes up the actions and the start page's two panels.
// It fills the members unconditionally, so it is meant to run once per window. The project trees
// are left out, as their views need data that exists only once Trees() returns something.
void TFormCustomerAnchorMain::BuildControls() {
  auto* central = Named(new QWidget(this), "PanelMain");
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(central);

  PanelToolbarMain = Panel("PanelToolbarMain", central);
  PanelToolbarMain->setFixedHeight(kHeaderHeightIntro);
  imgHeader = Named(new QLabel(PanelToolbarMain), "imgHeader");
  // The number is padded to two digits: i = 0 gives "imgHeaderLink01" and i = 9 gives
  // "imgHeaderLink10". The labels join no layout; LayOutWindow places them at fixed coordinates.
  for (size_t i = 0; i < imgHeaderLink.size(); ++i) {
    imgHeaderLink[i] = new QLabel(PanelToolbarMain);
    imgHeaderLink[i]->setObjectName(QString("imgHeaderLink%1").arg(i + 1, 2, 10, QChar('0')));
  }
  layout->addWidget(PanelToolbarMain);

  PageControlMain = Named(new QTabWidget(central), "PageControlMain");
  // Before the first tab: the bar measures its tabs as they come, and in the window's default
  // font that would load a font no tab shows. Verdana through the font map, as the customer
  // style's texts: a family the font system lacks costs it a search for substitutes.
  PageControlMain->tabBar()->setFont(
      QFont(QString::fromStdString(platform::MapFontFamily("Verdana")), 8));
  // The header band has a fixed height, so with stretch 1 the pages take all the height that is
  // left.
  layout->addWidget(PageControlMain, 1);
  tsIntro = Page(PageControlMain, "tsIntro");
  tsProjectInfo = Page(PageControlMain, "tsProjectInfo");
  tsTableInput = Page(PageControlMain, "tsTableInput");
  tsGraphicInput = Page(PageControlMain, "tsGraphicInput");
  tsShortResult = Page(PageControlMain, "tsShortResult");
  tsResultOverview = Page(PageControlMain, "tsResultOverview");

  // The start page: the title picture behind the New and Open panels.
  imgTitle = Named(new TTitlePicture(tsIntro), "imgTitle");
  // Children of the picture and not of the page, so that they are painted over it and move with
  // it.
  pnlNewProject = Panel("pnlNewProject", imgTitle);
  pnlOpenProject = Panel("pnlOpenProject", imgTitle);
  Fill(tsIntro, imgTitle);

  BuildProjectInfoPage();

  PanelTableInputMain = Panel("PanelTableInputMain", tsTableInput);
  Splitter1 = Named(new QSplitter(PanelTableInputMain), "Splitter1");
  // The left pane holds PanelDataLeft as a panel of its own, so the anchor tree with its filter
  // and advert can be moved as one piece.
  PanelTableInputLeft = Panel("PanelTableInputLeft", Splitter1);
  PanelDataLeft = Panel("PanelDataLeft", PanelTableInputLeft);
  Fill(PanelTableInputLeft, PanelDataLeft);
  PanelTreeParent = Panel("PanelTreeParent", Splitter1);
  // These two calls fix the order of the panes: the anchor side at index 0, the input trees at
  // index 1.
  Splitter1->addWidget(PanelTableInputLeft);
  Splitter1->addWidget(PanelTreeParent);
  Fill(PanelTableInputMain, Splitter1);
  Fill(tsTableInput, PanelTableInputMain);

  BuildGraphicInputPage();
  PanelShortResult = Panel("PanelShortResult", tsShortResult);
  lblShortResultHead = PageHeading(tsShortResult, "lblShortResultHead");
  // PageHeading creates the page's layout, so layout() returns null before that call. The panel
  // comes after it and therefore under the heading.
  tsShortResult->layout()->addWidget(PanelShortResult);
  BuildShortResultPage();
  PanelResultOverview = Panel("PanelResultOverview", tsResultOverview);
  lblResultOverviewHead = PageHeading(tsResultOverview, "lblResultOverviewHead");
  // The panel has to be a direct item of the page's layout: PlaceLeftOf looks up its index there
  // when it puts the advert panel beside it.
  tsResultOverview->layout()->addWidget(PanelResultOverview);

  statusBar()->setObjectName("StatusBar");
  statusBar()->setFocusPolicy(Qt::StrongFocus);

  // Has to run before BuildToolbar, which puts the action members into the toolbar, the language
  // menu and the start page's buttons.
  BuildActions();
  BuildToolbar();

  ilIcons = MainIcons(kIconCount);
  ilToolbar = ToolbarIcons();
  // Connected last: adding the first tab to an empty tab widget already emits currentChanged, and
  // PageControlMainChange would then run on a window that is half built.
  connect(PageControlMain, &QTabWidget::currentChanged, this,
          [this] { platform::ui::RunGuarded([this] { PageControlMainChange(); }); });
}

// Gives the page its vertical layout along with the heading, so call it once per page and before
// anything is added to that layout. Whatever is added later stands under the heading.
QLabel* TFormCustomerAnchorMain::PageHeading(QWidget* Page, const char* Name) {
  auto* layout = new QVBoxLayout(Page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QLabel* heading = Named(new QLabel(Page), Name);
  SetStyleTag(heading, 6);
  layout->addWidget(heading);
  // Hidden until its page first shows: the window's first layout would otherwise load the
  // headings' font and measure their texts for every page, shown or not.
  heading->hide();
  // The filter belongs to the page, which is why the pointer is not kept.
  new ShowWithPage(Page, heading);
  return heading;
}

void TFormCustomerAnchorMain::BuildProjectInfoPage() {
  lblProjectInfoHead = PageHeading(tsProjectInfo, "lblProjectInfoHead");
  ScrollBoxProjekt = Named(new QScrollArea(tsProjectInfo), "ScrollBoxProjekt");
  // The widget inside is resized with the scroll area instead of keeping its own size, so its
  // contents can use the full width.
  ScrollBoxProjekt->setWidgetResizable(true);
  // BuildAdvertPanels later takes the scroll box out of this layout and puts it back in a row with
  // the advert panel, at the same index. That works only while it is a direct item here.
  tsProjectInfo->layout()->addWidget(ScrollBoxProjekt);
}

// Builds the page from the inside out: the strip of switches first, then a splitter with the left
// pane and the drawing's column, into which the strip is moved.
void TFormCustomerAnchorMain::BuildGraphicInputPage() {
  lblGraphicInputHead = PageHeading(tsGraphicInput, "lblGraphicInputHead");
  PanelGrafikInputTop = Panel("PanelGrafikInputTop", tsGraphicInput);
  auto* top = new QHBoxLayout(PanelGrafikInputTop);
  cbBemessungswerte = Named(new QCheckBox(PanelGrafikInputTop), "cbBemessungswerte");
  lblBemessungswerte = Named(new QLabel(PanelGrafikInputTop), "lblBemessungswerte");
  cbForceSymDuebelanordnung =
      Named(new QCheckBox(PanelGrafikInputTop), "cbForceSymDuebelanordnung");
  lblSymmetrie = Named(new QLabel(PanelGrafikInputTop), "lblSymmetrie");
  for (QWidget* control :
       {static_cast<QWidget*>(cbBemessungswerte), static_cast<QWidget*>(lblBemessungswerte),
        static_cast<QWidget*>(cbForceSymDuebelanordnung), static_cast<QWidget*>(lblSymmetrie)}) {
    top->addWidget(control);
  }
  top->addStretch(1);
  // Clicks only: the page sets the boxes from the project without running them.
  connect(cbBemessungswerte, &QCheckBox::clicked, this, [this](bool Checked) {
    platform::ui::RunGuarded([&] { cbBemessungswerteClick(Checked); });
  });
  connect(cbForceSymDuebelanordnung, &QCheckBox::clicked, this, [this](bool Checked) {
    platform::ui::RunGuarded([&] { cbForceSymDuebelanordnungClick(Checked); });
  });
  // The strip keeps the height its controls ask for; spare height goes to the drawing below it.
  PanelGrafikInputTop->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  auto* split = Named(new QSplitter(tsGraphicInput), "SplitterGrafik");
  PanelGrafikInputLeft = Panel("PanelGrafikInputLeft", split);
  // The layout starts empty and without margins, so that what is put into the left pane later
  // reaches its edges.
  PanelGrafikInputLeft->setLayout(new QVBoxLayout);
  PanelGrafikInputLeft->layout()->setContentsMargins(0, 0, 0, 0);
  // The drawing's column: its toolbar and switches on top, the drawing filling the rest.
  QFrame* column = Panel("PanelGrafikInputRight", split);
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  // The strip was made as a child of the page. Adding it here makes it a child of the column, so
  // it is as wide as the drawing and not as the whole page.
  rows->addWidget(PanelGrafikInputTop);
  PanelGrafikMain = Panel("PanelGrafikMain", column);
  rows->addWidget(PanelGrafikMain, 1);
  split->addWidget(PanelGrafikInputLeft);
  split->addWidget(column);
  // Index 1 is the drawing's column and the left pane keeps the factor 0, so when the window grows
  // the drawing gets the extra width.
  split->setStretchFactor(1, 1);
  // The cast is needed for the stretch argument, which QLayout's addWidget lacks. It holds because
  // PageHeading gave this page a QVBoxLayout.
  static_cast<QVBoxLayout*>(tsGraphicInput->layout())->addWidget(split, 1);
  // Like the heading, hidden until the page first shows: its switches and toolbar are not
  // measured for the start page.
  split->hide();
  new ShowWithPage(tsGraphicInput, split);
}

// Makes a named action owned by the window and connects it to a member function without arguments.
// With a null handler nothing is connected, and the caller does it where the work has another
// form: close() returns a value, the update client is a free function, and the language actions
// pass themselves along.
QAction* TFormCustomerAnchorMain::NewAction(const char* Name,
                                            void (TFormCustomerAnchorMain::*Handler)()) {
  QAction* action = Named(new QAction(this), Name);
  if (Handler != nullptr) {
    // The signal's checked flag is dropped, as the handlers take no argument. The member pointer
    // is captured by value, because the lambda runs long after this call has returned.
    connect(action, &QAction::triggered, this,
            [this, Handler] { platform::ui::RunGuarded([this, Handler] { (this->*Handler)(); }); });
  }
  // Shortcuts work wherever the focus is in the window, also for actions no button shows.
  addAction(action);
  return action;
}

void TFormCustomerAnchorMain::BuildActions() {
  using F = TFormCustomerAnchorMain;
  // The first sequence in the list below, Ctrl+Insert, is the action's primary shortcut, the one
  // Qt shows beside it. Period and comma are both listed because the keypad's decimal key sends
  // one or the other, depending on the keyboard layout.
  actNewProject = NewAction("actNewProject", &F::actNewProjectExecute);
  // Ctrl+N and Ctrl with the keypad's decimal key open a new project too.
  actNewProject->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_N),
       QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Period),
       QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Comma)});
  actOpenProject = NewAction("actOpenProject", &F::actOpenProjectExecute);
  actOpenProject->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  actSaveProject = NewAction("actSaveProject", &F::actSaveProjectExecute);
  actSaveProject->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  actSaveProjectAs = NewAction("actSaveProjectAs", &F::actSaveProjectAsExecute);
  actSaveProjectAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  actCloseProject = NewAction("actCloseProject", &F::actCloseProjectExecute);
  actCloseProject->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
  actCalcProject = NewAction("actCalcProject", &F::actCalcProjectExecute);
  actPrintPreview = NewAction("actPrintPreview", &F::actPrintPreviewExecute);
  // Exit closes the window instead of quitting the application, so the window's close event still
  // gets its say.
  actExitProgram = NewAction("actExitProgram", nullptr);
  actExitProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(actExitProgram, &QAction::triggered, this,
          [this] { platform::ui::RunGuarded([this] { close(); }); });
  actShowAboutDialog = NewAction("actShowAboutDialog", &F::actShowAboutDialogExecute);
  actGoToWebsite = NewAction("actGoToWebsite", &F::actGoToWebsiteExecute);
  actInternetUpdate = NewAction("actInternetUpdate", nullptr);
  // Hidden until LayOutWindow shows it.
  actInternetUpdate->setVisible(false);
  connect(actInternetUpdate, &QAction::triggered, this,
          [] { platform::ui::RunGuarded([] { program_base::StartUpdateClient(); }); });
  actShowCustomDuebel = NewAction("actShowCustomDuebel", nullptr);
  actShowCustomDuebel->setCheckable(true);
  actShowCustomDuebel->setEnabled(false);
  actShowCustomDuebel->setVisible(false);

  actSprache_deu = NewAction("actSprache_deu", nullptr);
  actSprache_eng = NewAction("actSprache_eng", nullptr);
  actSprache_fra = NewAction("actSprache_fra", nullptr);
  actSprache_rus = NewAction("actSprache_rus", nullptr);
  actSprache_spa = NewAction("actSprache_spa", nullptr);
  for (QAction* action :
       {actSprache_deu, actSprache_eng, actSprache_fra, actSprache_rus, actSprache_spa}) {
    // The five actions share one handler. Each lambda keeps its own action pointer, which tells
    // the handler which language was chosen.
    connect(action, &QAction::triggered, this, [this, action] {
      platform::ui::RunGuarded([this, action] { LanguageActionTriggered(action); });
    });
  }
}

// Needs the actions from BuildActions and the two start page panels. The order of the calls is the
// order of the buttons from left to right.
void TFormCustomerAnchorMain::BuildToolbar() {
  ToolBarMain = Named(new QToolBar(PanelToolbarMain), "ToolBarMain");
  // Icons with the captions as hints: every button fits at 1024 pixels in every language.
  ToolBarMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBarMain->setMovable(false);
  // The toolbar lies in the header band's own layout and not in a toolbar area of the main window.
  // The stretch below keeps it at the band's top, while the header labels stay outside the layout.
  auto* header = new QVBoxLayout(PanelToolbarMain);
  header->setContentsMargins(0, 0, 0, 0);
  header->addWidget(ToolBarMain);
  header->addStretch(1);

  ToolBarMain->addActions(
      {actNewProject, actOpenProject, actSaveProject, actSaveProjectAs, actCloseProject});
  tbTrenner2 = ToolBarMain->addSeparator();
  tbTrenner2->setObjectName("tbTrenner2");
  ToolBarMain->addActions({actCalcProject, actPrintPreview});
  ToolBarMain->addSeparator();

  PopupMenuSprache = Named(new QMenu(this), "PopupMenuSprache");
  PopupMenuSprache->addActions(
      {actSprache_deu, actSprache_eng, actSprache_fra, actSprache_spa, actSprache_rus});
  tbSprachauswahl = Named(new QToolButton(ToolBarMain), "tbSprachauswahl");
  tbSprachauswahl->setMenu(PopupMenuSprache);
  // The button has no action of its own, so a press opens the menu at once.
  tbSprachauswahl->setPopupMode(QToolButton::InstantPopup);
  ToolBarMain->addWidget(tbSprachauswahl);
  ToolBarMain->addActions({actShowAboutDialog, actGoToWebsite, actInternetUpdate});
  ToolBarMain->addSeparator();
  ToolBarMain->addAction(actExitProgram);
  // Called after the last action has been added, so that the toolbar passed in is complete.
  AssignActionIcons(*ToolBarMain);

  btnNewProject = Named(new QToolButton(pnlNewProject), "btnNewProject");
  // The button takes its text and enabled state from the action and triggers it when clicked, so
  // it stays in step with the toolbar's button.
  btnNewProject->setDefaultAction(actNewProject);
  btnOpenProject = Named(new QToolButton(pnlOpenProject), "btnOpenProject");
  btnOpenProject->setDefaultAction(actOpenProject);
  for (auto [panel, button] :
       {std::pair{pnlNewProject, btnNewProject}, std::pair{pnlOpenProject, btnOpenProject}}) {
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Fill(panel, button);
  }
}

// Sets the sizes and places that BuildControls leaves open, so it has to run after it.
void TFormCustomerAnchorMain::LayOutWindow() {
  PageControlMain->setDocumentMode(true);
  // Six tabs of 150 pixels take 900, which fits the window's width of 1024 set below.
  app_ui::SetFixedTabSize(*PageControlMain, QSize(150, 22));
  // The coordinates are relative to the header band: the first label goes to (119, 51), the tenth
  // to (896, 100). Both tables are read with the label's index, so a label added to imgHeaderLink
  // needs an entry in each of them.
  for (size_t i = 0; i < imgHeaderLink.size(); ++i) {
    const auto& [left, top] = kHeaderLinkPlaces[i];
    imgHeaderLink[i]->setGeometry(left, top, kHeaderBadgeFaces[i].Width,
                                  kHeaderBadgeFaces[i].Height);
  }
  actInternetUpdate->setVisible(true);
  resize(1024, 791);
}

// Reduces the window to the Exit action after a start that failed. Nothing here undoes it.
void TFormCustomerAnchorMain::ShowFailedStart() {
  PageControlMain->tabBar()->setVisible(false);
  // Hiding the current tab makes the tab widget choose another one, so PageControlMainChange can
  // run during this loop.
  for (int i = 0; i < PageControlMain->count(); ++i) PageControlMain->setTabVisible(i, false);
  // The search goes through all levels below the window, so it also finds separators and the
  // language menu's own action. Disabling matters besides hiding, as it is what stops the
  // shortcuts.
  for (QAction* action : findChildren<QAction*>()) {
    if (action == actExitProgram) continue;
    action->setEnabled(false);
    action->setVisible(false);
  }
  for (QToolButton* button : findChildren<QToolButton*>()) {
    // The toolbar's Exit button has actExitProgram as its default action and is spared. The
    // language button has none, so the comparison fails for it and it is hidden with the rest.
    if (button->defaultAction() == actExitProgram) continue;
    button->setEnabled(false);
    button->setVisible(false);
  }
  actExitProgram->setText(kExitCaption);
  // The toolbar shows icons only, so the hint is where the user can read the caption. It is set
  // explicitly because a hint set earlier would not follow the new text.
  actExitProgram->setToolTip(kExitCaption);
}

void TFormCustomerAnchorMain::SetStyleTags() {
  SetStyleTag(PageControlMain, -1);
  // The list's type is written out because the panels have different classes, from which the
  // compiler could not deduce a common one.
  for (QWidget* panel :
       std::initializer_list<QWidget*>{PanelToolbarMain, imgTitle, pnlNewProject, pnlOpenProject})
    SetStyleTag(panel, 8);
  SetStyleTag(ToolBarMain, 5);
  // Finds only buttons that exist by now, so it has to run after BuildToolbar. The buttons Qt made
  // for the actions are included.
  for (QToolButton* button : ToolBarMain->findChildren<QToolButton*>()) SetStyleTag(button, 5);
  SetStyleTag(PanelGrafikInputTop, 5);
}

// Builds the tree and its panel on the first call that finds the project's trees, and returns the
// same view from then on. Before that it returns null, which callers have to expect.
app_ui::DuebelTreeView* TFormCustomerAnchorMain::AnchorTreeView() {
  if (vstDuebel == nullptr && Trees() != nullptr) BuildAnchorTreePanel();
  return vstDuebel;
}

// Expects that no view exists yet and that the trees do, both checked by AnchorTreeView. The
// member is set first, so a call of AnchorTreeView from a later step gets this view instead of
// building a second one.
void TFormCustomerAnchorMain::BuildAnchorTreePanel() {
  vstDuebel = new app_ui::DuebelTreeView(DuebelRows(), *FSession.GetTreeHandler(), PanelDataLeft);
  vstDuebel->setObjectName("vstDuebel");
  vstDuebel->duebelModel()->setImageList(TreeIcons());
  vstDuebel->duebelModel()->setColumnCaptions(ColumnCaptions(DuebelColumnTexts()));
  vstDuebel->duebelModel()->setColumnHints(ColumnHints(DuebelColumnTexts()));
  // Comes before BuildInputAdvertPanel, which adds its panel to the layout PanelDataLeft has by
  // then. The tree therefore stands above the advert.
  Fill(PanelDataLeft, vstDuebel);
  BuildDuebelFilterPanel();
  BuildInputAdvertPanel();
  TranslateFilterPanelTexts();
  ShowFilterSettings();
  SetStyleTag(vstDuebel, 7);
  // Done last, when the parts have all their children. These widgets did not exist when the window
  // was styled, so the style has to be applied to them here.
  for (QWidget* part :
       std::initializer_list<QWidget*>{vstDuebel, pnlDuebelFilter, PanelWerbungInput})
    ApplyCustomerStyleInside(part);
}

// Calls the getter only for what it builds and drops the view it returns. The anchor and input
// trees are skipped if they exist already. The two result trees are not built here but on the
// first call of their own getters.
void TFormCustomerAnchorMain::BuildProjectPages() {
  ProjectInfoPanel();
  AnchorTreeView();
  BuildInputTreeViews();
  ZoomToolBar();
}

// Hands out a function and not the icons themselves: ilIcons is read at each call, so a list
// replaced later takes effect. The function keeps a pointer to the window and must not be called
// after the window is gone.
std::function<QIcon(int32_t)> TFormCustomerAnchorMain::TreeIcons() const {
  return [this](int32_t Index) {
    // An index outside the list gives an empty icon: with three icons, 0 to 2 give a picture,
    // while -1 and 3 give none.
    return Index >= 0 && Index < ilIcons.size() ? QIcon(ilIcons[Index]) : QIcon();
  };
}

// Each tree view is made after the window's style was applied: it takes the style itself. A
// view shows the state its tree has when it is made.
void TFormCustomerAnchorMain::StyleTreeView(QWidget* View) {
  SetStyleTag(View, 3);
  ApplyCustomerStyleInside(View);
}

void TFormCustomerAnchorMain::BuildInputTreeViews() {
  // The first view stands for the pair, as both are made together. The check also keeps
  // PanelTreeParent from being given a second layout, and the null test has to come before the
  // trees are dereferenced below.
  if (vstInputGeometrie != nullptr || Trees() == nullptr) return;
  TMainTrees& trees = *Trees();
  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  vstInputGeometrie = new app_ui::InputTreeView(trees.Geometrie, handler, PanelTreeParent);
  vstInputGeometrie->setObjectName("vstInputGeometrie");
  vstInputBelastung = new app_ui::InputTreeView(trees.Belastung, handler, PanelTreeParent);
  vstInputBelastung->setObjectName("vstInputBelastung");
  auto* inputs = new QVBoxLayout(PanelTreeParent);
  inputs->setContentsMargins(0, 0, 0, 0);
  for (app_ui::InputTreeView* view : {vstInputGeometrie, vstInputBelastung}) {
    view->inputModel()->setImageList(TreeIcons());
    // Both views share one column, the geometry above the loads.
    inputs->addWidget(view);
    // The window itself filters the events of both views, so its eventFilter has to tell them
    // apart by the watched object.
    view->installEventFilter(this);
  }
  // The value cells are typed into in place.
  GeometrieEditors = new app_ui::InputCellEditingDelegate(*vstInputGeometrie);
  BelastungEditors = new app_ui::InputCellEditingDelegate(*vstInputBelastung);
  GeometrieEditors->setObjectName("GeometrieEditors");
  BelastungEditors->setObjectName("BelastungEditors");
  for (app_ui::InputTreeView* view : {vstInputGeometrie, vstInputBelastung}) StyleTreeView(view);
}

// Works like AnchorTreeView: null while there are no trees, built on the first call after that,
// the same view ever after.
app_ui::ShortResultView* TFormCustomerAnchorMain::ShortResultTreeView() {
  if (vstShortResult == nullptr && Trees() != nullptr) {
    vstShortResult = new app_ui::ShortResultView(Trees()->ShortResult, *FSession.GetTreeHandler(),
                                                 PanelShortResult);
    vstShortResult->setObjectName("vstShortResult");
    vstShortResult->shortResultModel()->setImageList(TreeIcons());
    // Takes no argument, so the member has to be set before this call.
    PlaceShortResultTree();
    StyleTreeView(vstShortResult);
  }
  return vstShortResult;
}

app_ui::ResultOverviewView* TFormCustomerAnchorMain::ResultOverviewTreeView() {
  if (vstResultOverview == nullptr && Trees() != nullptr) {
    vstResultOverview = new app_ui::ResultOverviewView(
        Trees()->Overview, *FSession.GetTreeHandler(), PanelResultOverview);
    vstResultOverview->setObjectName("vstResultOverview");
    vstResultOverview->overviewModel()->setImageList(TreeIcons());
    vstResultOverview->setColumnCaptions(ColumnCaptions(ResultOverviewColumnTexts()));
    // The view goes into the panel and not straight into the page, so the row made by PlaceLeftOf
    // stays as it is.
    Fill(PanelResultOverview, vstResultOverview);
    StyleTreeView(vstResultOverview);
  }
  return vstResultOverview;
}

void TFormCustomerAnchorMain::SetUpLanguageActions() {
  const std::pair<QAction*, int32_t> tags[] = {{actSprache_deu, program_base::kGermanLanguageId},
                                               {actSprache_eng, program_base::kEnglishLanguageId},
                                               {actSprache_fra, program_base::kFrenchLanguageId},
                                               {actSprache_rus, program_base::kRussianLanguageId},
                                               {actSprache_spa, program_base::kSpanishLanguageId}};
  // Can be null. All five language actions are then hidden, though they still get their ids.
  const program_base::TGetResources* languages = program_base::LanguageManager();
  for (const auto& [action, id] : tags) {
    // The id is kept on the action itself, so code that is handed only the action can read the
    // language from its data.
    action->setData(id);
    action->setVisible(languages != nullptr && languages->IsLanguageAvailable(id));
  }
}

// Takes the size hint as it is at this moment and fixes the height to it. If the bar's font
// changes later, this has to be called again.
void TFormCustomerAnchorMain::ScaleStatusBar() {
  // The hint follows the screen's dots per inch already, through the bar's font: scaling it
  // by them again would double it on a 192-dpi screen.
  statusBar()->setFixedHeight(statusBar()->sizeHint().height());
}

}  // namespace app
