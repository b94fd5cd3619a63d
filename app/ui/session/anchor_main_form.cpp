#include "app/ui/session/anchor_main_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "anchormodel/bond_strength.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/data_module.h"
#include "app/calc/calc_payload.h"
#include "app/dialogs/information_texts.h"
#include "app/dialogs/layout_edit.h"
#include "app/edit_checks/layout_rules.h"
#include "app/session/input_checks.h"
#include "app/session/main_window_texts.h"
#include "app/session/project_information.h"
#include "app/session/startup_check.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/dialogs/anchor_bending_form.h"
#include "app/ui/dialogs/clearance_hole_form.h"
#include "app/ui/dialogs/connection_profile_form.h"
#include "app/ui/dialogs/duebel_options_form.h"
#include "app/ui/dialogs/edge_reinforcement_form.h"
#include "app/ui/dialogs/information_form.h"
#include "app/ui/dialogs/langloch_form.h"
#include "app/ui/dialogs/material_condition_tick_crack_form.h"
#include "app/ui/dialogs/material_condition_tick_surface_form.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/session/app_pictures.h"
#include "app/ui/session/drawing_panel_widget.h"
#include "app/ui/session/main_icons.h"
#include "app/ui/session/page_tabs.h"
#include "app/ui/session/status_panel.h"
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
#include "plate_drawing/drawing_materials.h"
#include "plate_drawing/drawing_vocabulary.h"
#include "platform/date_time.h"
#include "platform/file_util.h"
#include "platform/font_map.h"
#include "platform/known_folders.h"
#include "platform/ui/guarded_call.h"
#include "program_base/installation.h"
#include "program_base/language_manager.h"
#include "program_base/ui/qt_translations.h"
#include "report/ui/print_preview_form.h"

namespace app {
namespace {

constexpr char kApplicationTitle[] = "Anchor Calculation";
// The one action of a failed start has no language to take its caption from.
constexpr char kExitCaption[] = "Exit";
// Item ids the window's dialogs record as the last change.
constexpr int32_t kItemAnschlussprofil = 10028;
// Text ids of the page headings and the graphic page's switches.
constexpr int32_t kTextProjectInfoHead = 170026;
constexpr int32_t kTextGraphicInputHead = 60053;
constexpr int32_t kTextResultOverviewHead = 60011;
constexpr int32_t kTextShortResultHead = 170027;
constexpr int32_t kTextBemessungswerte = 30025;
constexpr int32_t kTextSymmetrie = 200033;
constexpr int32_t kTextSymmetrieHint = 200034;
constexpr int kHeaderHeightIntro = 42;
constexpr int kHeaderHeightProject = 152;

// Width, height, left, top of the header images 01 to 10.
constexpr std::array<std::array<int, 4>, 10> kHeaderLinkBounds = {{{99, 90, 119, 51},
                                                                   {99, 90, 220, 51},
                                                                   {99, 90, 321, 51},
                                                                   {99, 90, 422, 51},
                                                                   {99, 90, 523, 51},
                                                                   {99, 90, 624, 51},
                                                                   {99, 90, 725, 51},
                                                                   {67, 62, 826, 67},
                                                                   {51, 49, 896, 48},
                                                                   {51, 49, 896, 100}}};

QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

template <typename T>
T* Named(T* Widget, const char* Name) {
  Widget->setObjectName(Name);
  return Widget;
}

QFrame* Panel(const char* Name, QWidget* Parent) {
  return Named(new QFrame(Parent), Name);
}

// Lets Child fill Parent.
void Fill(QWidget* Parent, QWidget* Child) {
  auto* layout = new QVBoxLayout(Parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Child);
}

QWidget* Page(QTabWidget* Pages, const char* Name) {
  QWidget* page = Named(new QWidget, Name);
  Pages->addTab(page, QString());
  return page;
}

// Shows Child when Page is first shown, laid out at once, for a click that follows.
class ShowWithPage : public QObject {
 public:
  ShowWithPage(QWidget* Page, QWidget* Child) : QObject(Page), child_(Child) {
    Page->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Show && Watched == parent()) {
      Watched->removeEventFilter(this);
      child_->show();
      if (QLayout* layout = static_cast<QWidget*>(Watched)->layout()) layout->activate();
    }
    return false;
  }

 private:
  QWidget* child_;
};

QString Text(int32_t Id) {
  return Q(TAnchorMainSession::Text(Id));
}

template <typename Table>
QStringList ColumnCaptions(const Table& Columns) {
  QStringList captions;
  for (const TColumnText& column : Columns) {
    captions << Q(ColumnCaption(column, TAnchorMainSession::Text));
  }
  return captions;
}

template <typename Table>
QStringList ColumnHints(const Table& Columns) {
  QStringList hints;
  for (const TColumnText& column : Columns)
    hints << Q(ColumnHint(column, TAnchorMainSession::Text));
  return hints;
}

// The hourglass while it lives.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Holds a counter above 0 while it lives.
class CountScope {
 public:
  explicit CountScope(int32_t& Count) : count_(Count) { ++count_; }
  ~CountScope() { --count_; }
  CountScope(const CountScope&) = delete;
  CountScope& operator=(const CountScope&) = delete;

 private:
  int32_t& count_;
};

}  // namespace

TFormCustomerAnchorMain::TFormCustomerAnchorMain(anchormodel::TDataModule1* DataModule,
                                                 const QStringList& Arguments, QWidget* parent)
    : QMainWindow(parent),
      glMaterialLib(plate_drawing::MakeDrawingMaterials()),
      FDataModule(DataModule),
      FSession(
          this, [this](anchormodel::TParameters& Parameters) { return MakeDrawing(Parameters); },
          platform::ProcessFormatSettings()),
      FSaveDialog([this](const std::string& Title, const std::string& FileName) {
        return AskSaveFileName(Title, FileName);
      }),
      FOpenDialog([this](const std::string& Title) { return AskOpenFileName(Title); }) {
  setObjectName("FormCustomerAnchorMain");
  BuildControls();
  platform::ui::RunGuarded([&] { FormCreate(Arguments); });
}

TFormCustomerAnchorMain::~TFormCustomerAnchorMain() {
  platform::ui::RunGuarded([this] { FormDestroy(); });
}

void TFormCustomerAnchorMain::BuildControls() {
  auto* central = Named(new QWidget(this), "PanelMain");
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(central);

  PanelToolbarMain = Panel("PanelToolbarMain", central);
  PanelToolbarMain->setFixedHeight(kHeaderHeightIntro);
  imgHeader = Named(new QLabel(PanelToolbarMain), "imgHeader");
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
  layout->addWidget(PageControlMain, 1);
  tsIntro = Page(PageControlMain, "tsIntro");
  tsProjectInfo = Page(PageControlMain, "tsProjectInfo");
  tsTableInput = Page(PageControlMain, "tsTableInput");
  tsGraphicInput = Page(PageControlMain, "tsGraphicInput");
  tsShortResult = Page(PageControlMain, "tsShortResult");
  tsResultOverview = Page(PageControlMain, "tsResultOverview");

  // The start page: the title picture behind the New and Open panels.
  imgTitle = Named(new TTitlePicture(tsIntro), "imgTitle");
  pnlNewProject = Panel("pnlNewProject", imgTitle);
  pnlOpenProject = Panel("pnlOpenProject", imgTitle);
  Fill(tsIntro, imgTitle);

  BuildProjectInfoPage();

  PanelTableInputMain = Panel("PanelTableInputMain", tsTableInput);
  Splitter1 = Named(new QSplitter(PanelTableInputMain), "Splitter1");
  PanelTableInputLeft = Panel("PanelTableInputLeft", Splitter1);
  PanelDataLeft = Panel("PanelDataLeft", PanelTableInputLeft);
  Fill(PanelTableInputLeft, PanelDataLeft);
  PanelTreeParent = Panel("PanelTreeParent", Splitter1);
  Splitter1->addWidget(PanelTableInputLeft);
  Splitter1->addWidget(PanelTreeParent);
  Fill(PanelTableInputMain, Splitter1);
  Fill(tsTableInput, PanelTableInputMain);

  BuildGraphicInputPage();
  PanelShortResult = Panel("PanelShortResult", tsShortResult);
  lblShortResultHead = PageHeading(tsShortResult, "lblShortResultHead");
  tsShortResult->layout()->addWidget(PanelShortResult);
  BuildShortResultPage();
  PanelResultOverview = Panel("PanelResultOverview", tsResultOverview);
  lblResultOverviewHead = PageHeading(tsResultOverview, "lblResultOverviewHead");
  tsResultOverview->layout()->addWidget(PanelResultOverview);

  statusBar()->setObjectName("StatusBar");
  statusBar()->setFocusPolicy(Qt::StrongFocus);

  BuildActions();
  BuildToolbar();

  ilIcons = MainIcons(kIconCount);
  ilToolbar = ToolbarIcons();
  connect(PageControlMain, &QTabWidget::currentChanged, this,
          [this] { platform::ui::RunGuarded([this] { PageControlMainChange(); }); });
}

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
  new ShowWithPage(Page, heading);
  return heading;
}

void TFormCustomerAnchorMain::BuildProjectInfoPage() {
  lblProjectInfoHead = PageHeading(tsProjectInfo, "lblProjectInfoHead");
  ScrollBoxProjekt = Named(new QScrollArea(tsProjectInfo), "ScrollBoxProjekt");
  ScrollBoxProjekt->setWidgetResizable(true);
  tsProjectInfo->layout()->addWidget(ScrollBoxProjekt);
}

QFrame* TFormCustomerAnchorMain::ProjectInfoPanel() {
  if (PanelProjectLeft == nullptr) BuildProjectInfoFields();
  return PanelProjectLeft;
}

void TFormCustomerAnchorMain::BuildProjectInfoFields() {
  // Built hidden and shown whole by the scroll area, laid out at once.
  auto* panel = Panel("PanelProjectLeft", ScrollBoxProjekt);
  auto* groups = new QVBoxLayout(panel);
  std::map<std::string, QGridLayout*> grids;
  for (const TProjectInfoGroup& group : ProjectInfoGroups()) {
    auto* box = Named(new QGroupBox(panel), group.Name);
    grids[group.Name] = new QGridLayout(box);
    groups->addWidget(box);
  }
  groups->addStretch(1);
  const auto add_row = [&](const char* Group, const char* Label, QWidget* Control) {
    QGridLayout& grid = *grids.at(Group);
    const int row = grid.rowCount();
    const QString name = QString::fromLatin1(Label).mid(3);  // without "lbl"
    if (*Label != '\0') {
      grid.addWidget(Named(new QLabel(Control->parentWidget()), ("img" + name).toLatin1()), row, 0);
      grid.addWidget(Named(new QLabel(Control->parentWidget()), Label), row, 1);
    }
    grid.addWidget(Control, row, 2);
  };
  for (const TProjectInfoField& field : ProjectInfoFields()) {
    QWidget* parent = panel->findChild<QGroupBox*>(field.Group);
    QWidget* control = nullptr;
    if (field.Memo) {
      auto* memo = new QPlainTextEdit(parent);
      memo->setTabChangesFocus(true);
      memo->setFixedHeight(60);
      control = memo;
    } else {
      control = new QLineEdit(parent);
    }
    control->setObjectName(field.Control);
    control->installEventFilter(this);
    add_row(field.Group, field.Label, control);
  }
  dtpAufstellerDatum = Named(new QDateEdit(panel), "dtpAufstellerDatum");
  dtpAufstellerDatum->setCalendarPopup(true);
  add_row("gbAufsteller", "lblAufstellerDatum", dtpAufstellerDatum);
  connect(dtpAufstellerDatum, &QDateEdit::dateChanged, this, [this] {
    if (!FShowingProjectInfo) platform::ui::RunGuarded([this] { dtpAufstellerDatumChange(); });
  });
  PanelProjectLeft = panel;

  for (const TProjectInfoIcon& icon : ProjectInfoIcons()) {
    if (auto* image = panel->findChild<QLabel*>(icon.Image)) AssignIconBitmap(*image, icon.Index);
  }
  TranslateProjectInfoTexts();
  ApplyCustomerStyleInside(panel);
  ScrollBoxProjekt->setWidget(panel);
  AdjustPanelWidths();
  FillProjectInfoFields();
}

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
  PanelGrafikInputTop->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  auto* split = Named(new QSplitter(tsGraphicInput), "SplitterGrafik");
  PanelGrafikInputLeft = Panel("PanelGrafikInputLeft", split);
  PanelGrafikInputLeft->setLayout(new QVBoxLayout);
  PanelGrafikInputLeft->layout()->setContentsMargins(0, 0, 0, 0);
  // The drawing's column: its toolbar and switches on top, the drawing filling the rest.
  QFrame* column = Panel("PanelGrafikInputRight", split);
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  rows->addWidget(PanelGrafikInputTop);
  PanelGrafikMain = Panel("PanelGrafikMain", column);
  rows->addWidget(PanelGrafikMain, 1);
  split->addWidget(PanelGrafikInputLeft);
  split->addWidget(column);
  split->setStretchFactor(1, 1);
  static_cast<QVBoxLayout*>(tsGraphicInput->layout())->addWidget(split, 1);
  // Like the heading, hidden until the page first shows: its switches and toolbar are not
  // measured for the start page.
  split->hide();
  new ShowWithPage(tsGraphicInput, split);
}

QAction* TFormCustomerAnchorMain::NewAction(const char* Name,
                                            void (TFormCustomerAnchorMain::*Handler)()) {
  QAction* action = Named(new QAction(this), Name);
  if (Handler != nullptr) {
    connect(action, &QAction::triggered, this,
            [this, Handler] { platform::ui::RunGuarded([this, Handler] { (this->*Handler)(); }); });
  }
  // Shortcuts work wherever the focus is in the window, also for actions no button shows.
  addAction(action);
  return action;
}

void TFormCustomerAnchorMain::BuildActions() {
  using F = TFormCustomerAnchorMain;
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
  actExitProgram = NewAction("actExitProgram", nullptr);
  actExitProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(actExitProgram, &QAction::triggered, this,
          [this] { platform::ui::RunGuarded([this] { close(); }); });
  actShowAboutDialog = NewAction("actShowAboutDialog", &F::actShowAboutDialogExecute);
  actGoToWebsite = NewAction("actGoToWebsite", &F::actGoToWebsiteExecute);
  actInternetUpdate = NewAction("actInternetUpdate", nullptr);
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
    connect(action, &QAction::triggered, this, [this, action] {
      platform::ui::RunGuarded([this, action] { LanguageActionTriggered(action); });
    });
  }
}

void TFormCustomerAnchorMain::BuildToolbar() {
  ToolBarMain = Named(new QToolBar(PanelToolbarMain), "ToolBarMain");
  // Icons with the captions as hints: every button fits at 1024 pixels in every language.
  ToolBarMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBarMain->setMovable(false);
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
  tbSprachauswahl->setPopupMode(QToolButton::InstantPopup);
  ToolBarMain->addWidget(tbSprachauswahl);
  ToolBarMain->addActions({actShowAboutDialog, actGoToWebsite, actInternetUpdate});
  ToolBarMain->addSeparator();
  ToolBarMain->addAction(actExitProgram);
  AssignActionIcons(*ToolBarMain);

  btnNewProject = Named(new QToolButton(pnlNewProject), "btnNewProject");
  btnNewProject->setDefaultAction(actNewProject);
  btnOpenProject = Named(new QToolButton(pnlOpenProject), "btnOpenProject");
  btnOpenProject->setDefaultAction(actOpenProject);
  for (auto [panel, button] :
       {std::pair{pnlNewProject, btnNewProject}, std::pair{pnlOpenProject, btnOpenProject}}) {
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Fill(panel, button);
  }
}

void TFormCustomerAnchorMain::FormCreate(const QStringList& Arguments) {
  FOnParameterChanged = nullptr;
  FOnDuebelChanged = nullptr;
  LayOutWindow();
  QApplication::setApplicationDisplayName(kApplicationTitle);

  FLoadedWithoutErrors = false;
  // The product ranges are product data like the others: a file of them that does not read
  // fails the start.
  if (FDataModule == nullptr) {
    FOwnDataModule = std::make_unique<anchormodel::TDataModule1>();
    FDataModule = FOwnDataModule.get();
  }
  if (!FSession.Create(FDataModule->GetProduktpalettenlist())) {
    ShowFailedStart();
    return;
  }
  // The drawing is made just after the window's first paint (or when first asked for) and drawn
  // when a project is shown: the start page does not show it.

  // The project pages' controls are built when a project is first shown, the result pages'
  // when their tabs first show: the start page shows none of them.
  BuildDuebelFilterActions();
  BuildRegionMenu();
  WireInputTrees();
  CreateValueEditor();
  BuildAdvertPanels();

  InstallLayoutRules();
  BuildZoomActions();
  LoadBitmaps();
  SetIntroMode(true);
  ChangeLanguage(Parameter()->GetCurrentLanguage());
  FValEdit->hide();
  UpdateCaption();
  Parameter()->SetChanged(false);
  SetUpLanguageActions();
  SetStyleTags();
  ApplyCustomerStyle(this);
  FitToWorkArea();
  ScaleStatusBar();

  FLoadedWithoutErrors = true;
  FStatusbarImageState = anchormodel::dsNone;
  AdjustPanelWidths();
  LoadRangeAndDocumentIcons();
  OpenCommandLineProject(Arguments);
}

std::unique_ptr<DrawingPanel> TFormCustomerAnchorMain::MakeDrawing(
    anchormodel::TParameters& Parameters) {
  auto drawing =
      std::make_unique<TGrafikanzeige>(&Parameters, PanelGrafikMain, glMaterialLib.get());
  drawing->SetParentPanel(PanelGrafikMain);
  drawing->Drawing().SetOnGetAnschlussProfil(
      [this](cad::TObject*) { ShowAnschlussprofilDialog(); });
  drawing->Drawing().SetOnGetDuebelOptions([this](cad::TObject*) { ShowDuebelOptions(); });
  drawing->Drawing().SetOnShowValEdit([this](int32_t Item) { OnShowValEdit(Item); });
  WireZoomToDrawing(*drawing);
  return drawing;
}

void TFormCustomerAnchorMain::LayOutWindow() {
  PageControlMain->setDocumentMode(true);
  app_ui::SetFixedTabSize(*PageControlMain, QSize(150, 22));
  for (size_t i = 0; i < imgHeaderLink.size(); ++i) {
    const auto& [width, height, left, top] = kHeaderLinkBounds[i];
    imgHeaderLink[i]->setGeometry(left, top, width, height);
  }
  actInternetUpdate->setVisible(true);
  resize(1024, 791);
}

void TFormCustomerAnchorMain::ShowFailedStart() {
  FStartFailed = true;
  PageControlMain->tabBar()->setVisible(false);
  for (int i = 0; i < PageControlMain->count(); ++i) PageControlMain->setTabVisible(i, false);
  for (QAction* action : findChildren<QAction*>()) {
    if (action == actExitProgram) continue;
    action->setEnabled(false);
    action->setVisible(false);
  }
  for (QToolButton* button : findChildren<QToolButton*>()) {
    if (button->defaultAction() == actExitProgram) continue;
    button->setEnabled(false);
    button->setVisible(false);
  }
  actExitProgram->setText(kExitCaption);
  actExitProgram->setToolTip(kExitCaption);
}

void TFormCustomerAnchorMain::SetStyleTags() {
  SetStyleTag(PageControlMain, -1);
  for (QWidget* panel :
       std::initializer_list<QWidget*>{PanelToolbarMain, imgTitle, pnlNewProject, pnlOpenProject})
    SetStyleTag(panel, 8);
  SetStyleTag(ToolBarMain, 5);
  for (QToolButton* button : ToolBarMain->findChildren<QToolButton*>()) SetStyleTag(button, 5);
  SetStyleTag(PanelGrafikInputTop, 5);
}

void TFormCustomerAnchorMain::WireInputTrees() {
  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  TInputConditionDialogs dialogs;
  dialogs.DurchgangslochOk = [](QWidget* Owner, anchormodel::TParameters& Project) {
    return AskClearanceHole(Owner, Project);
  };
  dialogs.Flaechenbewehrung = [](QWidget* Owner, anchormodel::TParameters& Project) {
    return EditSurfaceReinforcementTick(Owner, Project);
  };
  dialogs.Rissbreitenbegrenzung = [](QWidget* Owner, anchormodel::TParameters& Project) {
    return EditCrackWidthTick(Owner, Project);
  };
  dialogs.Randbewehrung = [](QWidget* Owner, anchormodel::TParameters& Project) {
    return EditEdgeReinforcement(Owner, Project);
  };
  dialogs.Duebelbiegung = [](QWidget* Owner, anchormodel::TParameters& Project) {
    return EditAnchorBending(Owner, Project);
  };
  handler.SetConditionDialogs(std::move(dialogs));
  handler.SetOnGetAnschlussProfil([this](const void*) { ShowAnschlussprofilDialog(); });
  handler.SetOnGetDuebelAnordnung([this](bool LanglochMode) { ShowLanglochDialog(LanglochMode); });
}

app_ui::DuebelTreeView* TFormCustomerAnchorMain::AnchorTreeView() {
  if (vstDuebel == nullptr && Trees() != nullptr) BuildAnchorTreePanel();
  return vstDuebel;
}

void TFormCustomerAnchorMain::BuildAnchorTreePanel() {
  vstDuebel = new app_ui::DuebelTreeView(DuebelRows(), *FSession.GetTreeHandler(), PanelDataLeft);
  vstDuebel->setObjectName("vstDuebel");
  vstDuebel->duebelModel()->setImageList(TreeIcons());
  vstDuebel->duebelModel()->setColumnCaptions(ColumnCaptions(DuebelColumnTexts()));
  vstDuebel->duebelModel()->setColumnHints(ColumnHints(DuebelColumnTexts()));
  Fill(PanelDataLeft, vstDuebel);
  BuildDuebelFilterPanel();
  BuildInputAdvertPanel();
  TranslateFilterPanelTexts();
  ShowFilterSettings();
  SetStyleTag(vstDuebel, 7);
  for (QWidget* part :
       std::initializer_list<QWidget*>{vstDuebel, pnlDuebelFilter, PanelWerbungInput})
    ApplyCustomerStyleInside(part);
}

void TFormCustomerAnchorMain::BuildProjectPages() {
  ProjectInfoPanel();
  AnchorTreeView();
  BuildInputTreeViews();
  ZoomToolBar();
}

std::function<QIcon(int32_t)> TFormCustomerAnchorMain::TreeIcons() const {
  return [this](int32_t Index) {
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
    inputs->addWidget(view);
    view->installEventFilter(this);
  }
  // The value cells are typed into in place.
  GeometrieEditors = new app_ui::InputCellEditingDelegate(*vstInputGeometrie);
  BelastungEditors = new app_ui::InputCellEditingDelegate(*vstInputBelastung);
  for (app_ui::InputTreeView* view : {vstInputGeometrie, vstInputBelastung}) StyleTreeView(view);
}

app_ui::ShortResultView* TFormCustomerAnchorMain::ShortResultTreeView() {
  if (vstShortResult == nullptr && Trees() != nullptr) {
    vstShortResult = new app_ui::ShortResultView(Trees()->ShortResult, *FSession.GetTreeHandler(),
                                                 PanelShortResult);
    vstShortResult->setObjectName("vstShortResult");
    vstShortResult->shortResultModel()->setImageList(TreeIcons());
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
    Fill(PanelResultOverview, vstResultOverview);
    StyleTreeView(vstResultOverview);
  }
  return vstResultOverview;
}

void TFormCustomerAnchorMain::SetUpLanguageActions() {
  const std::pair<QAction*, int32_t> tags[] = {{actSprache_deu, 2},
                                               {actSprache_eng, 3},
                                               {actSprache_fra, 5},
                                               {actSprache_rus, 6},
                                               {actSprache_spa, 4}};
  const program_base::TGetResources* languages = program_base::LanguageManager();
  for (const auto& [action, id] : tags) {
    action->setData(id);
    action->setVisible(languages != nullptr && languages->IsLanguageAvailable(id));
  }
}

void TFormCustomerAnchorMain::ScaleStatusBar() {
  // The hint follows the screen's dots per inch already, through the bar's font: scaling it
  // by them again would double it on a 192-dpi screen.
  statusBar()->setFixedHeight(statusBar()->sizeHint().height());
}

void TFormCustomerAnchorMain::LoadRangeAndDocumentIcons() {
  const std::string dummy = platform::ProductDocumentsDir() + "/Dummy.pdf";
  if (platform::FileExists(dummy)) anchormodel::ReplaceWithFileIcon(dummy, ilIcons, kImageDocument);
  // The product range's picture comes with the first project shown (ShowRegionPictures).
}

void TFormCustomerAnchorMain::OpenCommandLineProject(const QStringList& Arguments) {
  if (Arguments.isEmpty()) return;
  const std::string file = Arguments.first().toStdString();
  if (!platform::FileExists(file)) return;
  try {
    OpenProject(file, false);
  } catch (...) {
    // A project that cannot be opened at start leaves the window as the attempt left it; the
    // user opens another one from there.
  }
}

void TFormCustomerAnchorMain::closeEvent(QCloseEvent* event) {
  bool can_close = false;
  platform::ui::RunGuarded([&] { can_close = FormCloseQuery(); });
  if (can_close) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool TFormCustomerAnchorMain::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress &&
      (Watched == vstInputGeometrie || Watched == vstInputBelastung)) {
    bool used = false;
    platform::ui::RunGuarded([&] {
      used = vstDataGeometrieKeyDown(static_cast<app_ui::InputTreeView*>(Watched),
                                     static_cast<QKeyEvent*>(Event));
    });
    return used;
  }
  if (Watched == FValEdit && FValEdit != nullptr) {
    bool used = false;
    platform::ui::RunGuarded([&] {
      if (Event->type() == QEvent::KeyPress) used = ValEditKeyPress(static_cast<QKeyEvent*>(Event));
      if (Event->type() == QEvent::FocusOut) ValEditExit();
    });
    if (used) return true;
  }
  if (Event->type() == QEvent::FocusOut && Watched->isWidgetType() && PanelProjectLeft != nullptr &&
      PanelProjectLeft->isAncestorOf(static_cast<QWidget*>(Watched))) {
    platform::ui::RunGuarded([&] { edBauvorhabenBezeichnungExit(static_cast<QWidget*>(Watched)); });
  }
  return QMainWindow::eventFilter(Watched, Event);
}

bool TFormCustomerAnchorMain::vstDataGeometrieKeyDown(app_ui::InputTreeView* Sender,
                                                      QKeyEvent* Key) {
  TMainTrees* trees = Trees();
  if (trees == nullptr) return false;
  InputTree* tree = Sender == vstInputGeometrie ? &trees->Geometrie : &trees->Belastung;
  // An open editor takes its keys itself.
  if (tree->IsEditing()) return false;
  TEditKey key = TEditKey::Other;
  switch (Key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      key = TEditKey::Return;
      break;
    case Qt::Key_Down:
      key = TEditKey::Down;
      break;
    case Qt::Key_Up:
      key = TEditKey::Up;
      break;
    default:
      return false;
  }
  const bool modifiers =
      (Key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
  return FSession.GetTreeHandler()->vstDataGeometrieKeyDown(tree, key, modifiers);
}

void TFormCustomerAnchorMain::LeaveEditors() {
  if (isVisible()) statusBar()->setFocus();
}

void TFormCustomerAnchorMain::ShowAnschlussprofilDialog() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  const anchormodel::TExNav* exnav = FSession.GetExNav();
  if (!ExecAnschlussprofilForm(this, exnav != nullptr ? exnav->GetProfilList() : nullptr, project))
    return;
  project->SetLastChangedItem(kItemAnschlussprofil);
  project->SetChanged(true);
}

void TFormCustomerAnchorMain::ShowLanglochDialog(bool LanglochMode) {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  try {
    app::ShowLanglochDialog(this, *project, LanglochMode, LayoutHooks());
  } catch (...) {
    FSession.GetTreeHandler()->ReinitTree(&Trees()->Belastung);
    throw;
  }
  FSession.GetTreeHandler()->ReinitTree(&Trees()->Belastung);
}

void TFormCustomerAnchorMain::UpdateProjektDaten() {
  if (Parameter() == nullptr) return;
  if (PanelProjectLeft == nullptr) {
    BuildProjectInfoFields();  // filled as it is built
  } else {
    FillProjectInfoFields();
  }
}

void TFormCustomerAnchorMain::FillProjectInfoFields() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  const anchormodel::TProjektParameter& parameter = *project->GetProjektParameter();
  FShowingProjectInfo = true;
  for (const TProjectInfoField& field : ProjectInfoFields()) {
    const QString text = Q((parameter.*field.Get)());
    if (auto* edit = PanelProjectLeft->findChild<QLineEdit*>(field.Control)) {
      edit->setText(text);
    } else if (auto* memo = PanelProjectLeft->findChild<QPlainTextEdit*>(field.Control)) {
      memo->setPlainText(text);
    }
  }
  FShowingProjectInfo = false;
}

void TFormCustomerAnchorMain::edBauvorhabenBezeichnungExit(QWidget* Sender) {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr || Sender == nullptr) return;
  for (const TProjectInfoField& field : ProjectInfoFields()) {
    if (Sender->objectName() != QLatin1String(field.Control)) continue;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(Sender)) {
      text = edit->text();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(Sender)) {
      text = memo->toPlainText();
    }
    if (StoreProjectInfoText(*project->GetProjektParameter(), field, text.toStdString())) {
      FSession.NoteUnsavedEdit();
    }
    return;
  }
}

void TFormCustomerAnchorMain::dtpAufstellerDatumChange() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  const QDate date = dtpAufstellerDatum->date();
  const platform::TDateTime now = platform::Now();
  const platform::TDateTime time_of_day = now - std::floor(now);
  StoreAufstellerDatum(*project->GetProjektParameter(),
                       platform::EncodeDate(date.year(), date.month(), date.day()) + time_of_day,
                       now);
  FSession.NoteUnsavedEdit();
}

void TFormCustomerAnchorMain::PageControlMainChange() {
  if (Parameter() == nullptr || FSettingIntroMode) return;
  LeaveEditors();
  if (FValEdit != nullptr) FValEdit->hide();
  ZoomActionsPageChanged();
  QWidget* page = PageControlMain->currentWidget();
  if (page == tsProjectInfo) {
    int year = 0;
    int month = 0;
    int day = 0;
    platform::DecodeDate(Parameter()->GetProjektParameter()->GetAufstellerDatum(), year, month,
                         day);
    FShowingProjectInfo = true;
    dtpAufstellerDatum->setDate(QDate(year, month, day));
    FShowingProjectInfo = false;
  } else if (page == tsTableInput) {
    TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
    handler.ReinitTree(&Trees()->Geometrie);
    handler.ReinitTree(&Trees()->Belastung);
    PanelTableInputLeft->layout()->addWidget(PanelDataLeft);
    tsTableInput->update();
  } else if (page == tsGraphicInput) {
    const QSignalBlocker design(cbBemessungswerte);
    const QSignalBlocker symmetric(cbForceSymDuebelanordnung);
    cbBemessungswerte->setChecked(Parameter()->GetBelastung()->GetBemessungswerte());
    cbForceSymDuebelanordnung->setChecked(
        Parameter()->GetProjektParameter()->GetSymDuebelanordnung());
    PanelGrafikInputLeft->layout()->addWidget(PanelDataLeft);
    tsGraphicInput->update();
  } else if (page == tsShortResult) {
    UpdateChangedDuebel();
  }
}

bool TFormCustomerAnchorMain::FormCloseQuery() {
  if (Parameter() == nullptr) return true;
  if (isVisible()) statusBar()->setFocus();
  return FSession.CloseQuery([this] { return QuerySaveChanges(); });
}

void TFormCustomerAnchorMain::FormDestroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  FOnParameterChanged = nullptr;
  FOnDuebelChanged = nullptr;
  delete FValEdit;
  FValEdit = nullptr;
  // The trees' views borrow the trees and the tree handler, which go next.
  delete vstDuebel;
  vstDuebel = nullptr;
  if (Parameter() != nullptr) Parameter()->SetOnDataChanged(nullptr);
  // An open cell editor is closed while its view is whole: its loss of the focus ends the edit.
  if (TMainTrees* trees = Trees()) {
    trees->Geometrie.EndEditNode();
    trees->Belastung.EndEditNode();
  }
  GeometrieEditors = nullptr;  // children of their views
  BelastungEditors = nullptr;
  delete vstInputGeometrie;
  vstInputGeometrie = nullptr;
  delete vstInputBelastung;
  vstInputBelastung = nullptr;
  delete vstShortResult;
  vstShortResult = nullptr;
  delete vstResultOverview;
  vstResultOverview = nullptr;
  if (Parameter() != nullptr) Parameter()->SetOnDataChanged(nullptr);
  FSession.Destroy();
}

void TFormCustomerAnchorMain::OpenProject(const std::string& FileName, bool QuerySaveChanges) {
  // A value still being typed belongs to the project shown: it counts for the question.
  if (QuerySaveChanges) LeaveEditors();
  std::function<bool()> ask;
  if (QuerySaveChanges) ask = [this] { return this->QuerySaveChanges(); };
  switch (FSession.OpenProject(FileName, ask)) {
    case TAnchorMainSession::TOpenResult::Opened: {
      const CountScope showing(FUpdateCount);
      ShowProject();
      break;
    }
    case TAnchorMainSession::TOpenResult::LoadFailed:
      // The failed load has replaced the project by a default one: a save question now would
      // offer to write that over the last project's file. The question came before the load.
      CloseToStartPage(false);
      break;
    case TAnchorMainSession::TOpenResult::NotOpened:
      break;
  }
}

bool TFormCustomerAnchorMain::QuerySaveChanges() {
  LeaveEditors();
  const bool go_on = FSession.QuerySaveChanges(FSaveDialog);
  // Saved under the question: nothing is left to save until the next project is shown.
  if (go_on && Parameter() != nullptr && !FSession.HasUnsavedChanges()) {
    actSaveProject->setEnabled(false);
  }
  return go_on;
}

void TFormCustomerAnchorMain::SetIntroMode(bool Intro) {
  // The page change below is handled once, at the end, for the page the project starts on.
  FSettingIntroMode = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{FSettingIntroMode};
  for (QAction* action : {actExitProgram, actNewProject, actOpenProject}) {
    action->setEnabled(true);
    action->setVisible(true);
  }
  for (QAction* action : {actSaveProject, actSaveProjectAs, actCloseProject, actCalcProject,
                          actPrintPreview, tbTrenner2}) {
    action->setEnabled(!Intro);
    action->setVisible(!Intro);
  }
  if (Intro) {
    app_ui::SwitchTabSet(*PageControlMain, {}, tsIntro, false);
    FStatus1Text.clear();
    FStatus2Text.clear();
    // The start page has no current anchor: no verdict of the last one stays.
    FStatusbarImageState = anchormodel::dsNone;
  } else {
    LoadHeaderBitmaps();
    BuildProjectPages();  // before their tabs show
    app_ui::SwitchTabSet(*PageControlMain, {tsProjectInfo, tsTableInput, tsGraphicInput},
                         tsProjectInfo, true);
    // The page has its size now: its fields take their width before anyone clicks on them,
    // not when the resize's rule comes round.
    AdjustPanelWidths();
  }
  FSettingIntroMode = false;
  if (!Intro) PageControlMainChange();
  StatusPanel->update();
  PanelToolbarMain->setFixedHeight(Intro ? kHeaderHeightIntro : kHeaderHeightProject);
  for (QLabel* link : imgHeaderLink) {
    link->setVisible(!Intro);
    link->setEnabled(!Intro);
  }
}

void TFormCustomerAnchorMain::ShowProject() {
  // Before the project reaches the trees: a view shows the changes its tree reports.
  BuildProjectPages();
  anchormodel::TParameters& project = *Parameter();
  UpdateCaption();
  SetStatus1Text(project.GetFileName());
  SetStatus2Text({});

  WireCurrentDuebelEvents();
  ShowRegionPictures();
  ShowFilterSettings();
  RestValueEditor();
  project.SetOnDataChanged([this](anchormodel::TParameters*) { ParameterChanged(); });
  FSession.ShowProjectTrees();
  actShowCustomDuebel->setEnabled(false);
  actShowCustomDuebel->setVisible(false);
  actShowCustomDuebel->setChecked(false);
  if (auto* drawing = dynamic_cast<TGrafikanzeige*>(FSession.GetGrafikanzeige())) {
    drawing->SetParentPanel(PanelGrafikMain);
  }
  UpdateProjektDaten();
  SetIntroMode(false);
  // A shown project is checked like a changed one: implausible input cannot be calculated.
  UpdateChangedDuebelAnordnung();
  // Drawn after the layout rules have placed the anchors.
  if (DrawingPanel* drawing = FSession.GetGrafikanzeige()) drawing->Init();
  actCalcProject->setEnabled(FSession.CheckDuebelSuitability());
  FSession.UpdateLoadComponents();
  UpdateChangedDuebel();
  FSession.FinishShowProject();
}

void TFormCustomerAnchorMain::UpdateCaption() {
  const QString caption = Q(FSession.Caption());
  // The display name first: the platform appends a display name that differs from the title,
  // which would leave the previous caption in the title bar.
  QApplication::setApplicationDisplayName(caption);
  setWindowTitle(caption);
}

bool TFormCustomerAnchorMain::ChangeLanguage(int32_t SprachID) {
  if (!FSession.ChangeLanguage(SprachID)) return false;
  program_base::ShowQtTextsIn(program_base::LanguageManager()->GetLanguageSelect());
  FLanguageImage = LanguageButtonImage(SprachID);
  tbSprachauswahl->setIcon(FLanguageImage >= 0 && FLanguageImage < ilToolbar.size()
                               ? QIcon(ilToolbar[FLanguageImage])
                               : QIcon());
  TranslateTexts();
  UpdateCaption();
  if (PageControlMain->currentWidget() == tsIntro) return true;
  FSession.BuildTrees();
  const bool overview_shown = PageControlMain->currentWidget() == tsResultOverview;
  // The overview was made in the old language: marking the project changed hides it, and a
  // shown overview is calculated again in the new one.
  Parameter()->SetChanged(true);
  if (overview_shown) actCalcProjectExecute();
  UpdateChangedDuebel();
  return true;
}

void TFormCustomerAnchorMain::TranslateTexts() {
  const auto text = TAnchorMainSession::Text;
  for (const TActionTexts& texts : MainActionTexts()) {
    auto* action = findChild<QAction*>(texts.Name, Qt::FindDirectChildrenOnly);
    if (action == nullptr) continue;
    action->setText(Q(ActionCaption(texts, text)));
    // Only as a tool tip: a status tip would cover the status bar's file name and verdict.
    action->setToolTip(Q(ActionHint(texts, text)));
  }
  for (const TPageText& page : MainPageTexts()) {
    if (auto* sheet = PageControlMain->findChild<QWidget*>(page.Name)) {
      PageControlMain->setTabText(PageControlMain->indexOf(sheet), Text(page.Caption));
    }
  }
  tbSprachauswahl->setToolTip(Text(kTextChooseLanguage));
  lblProjectInfoHead->setText(Text(kTextProjectInfoHead));
  lblGraphicInputHead->setText(Text(kTextGraphicInputHead));
  lblResultOverviewHead->setText(Text(kTextResultOverviewHead));
  lblShortResultHead->setText(Text(kTextShortResultHead));
  cbBemessungswerte->setText(QString());
  cbBemessungswerte->setToolTip(Text(kTextBemessungswerte));
  lblBemessungswerte->setText(Text(kTextBemessungswerte));
  cbForceSymDuebelanordnung->setText(QString());
  // The hint's short and long parts are separated by a bar; a tooltip shows the long one.
  const QString symmetric = Text(kTextSymmetrieHint);
  cbForceSymDuebelanordnung->setToolTip(symmetric.section('|', -1));
  lblSymmetrie->setText(Text(kTextSymmetrie));
  TranslateProjectInfoTexts();
  if (vstDuebel != nullptr) {
    vstDuebel->duebelModel()->setColumnCaptions(ColumnCaptions(DuebelColumnTexts()));
    vstDuebel->duebelModel()->setColumnHints(ColumnHints(DuebelColumnTexts()));
  }
  if (vstResultOverview != nullptr) {
    vstResultOverview->setColumnCaptions(ColumnCaptions(ResultOverviewColumnTexts()));
  }
  TranslateShortResultTexts();
  TranslateFilterTexts();
  if (Parameter() != nullptr && Parameter()->TypAnschlussprofil() == 0) {
    Parameter()->GetAnschlussProfil()->SetTypname(TAnchorMainSession::Text(kTextNoProfile));
  }
}

void TFormCustomerAnchorMain::TranslateProjectInfoTexts() {
  if (PanelProjectLeft == nullptr) return;  // translated when built
  for (const TProjectInfoGroup& group : ProjectInfoGroups()) {
    if (auto* box = PanelProjectLeft->findChild<QGroupBox*>(group.Name))
      box->setTitle(Text(group.Caption));
  }
  for (const TProjectInfoField& field : ProjectInfoFields()) {
    if (auto* label = PanelProjectLeft->findChild<QLabel*>(field.Label))
      label->setText(Text(field.Caption));
  }
  if (auto* label = PanelProjectLeft->findChild<QLabel*>("lblAufstellerDatum"))
    label->setText(Text(kTextAufstellerDatum));
}

void TFormCustomerAnchorMain::ParameterChanged() {
  anchormodel::TParameters& project = *Parameter();
  RegenerateDuebelpositionen(project);
  actCalcProject->setEnabled(FSession.CheckDuebelSuitability());
  // A report of implausible input would show results that no longer belong to it.
  if (actPrintPreview->isEnabled() && !actCalcProject->isEnabled()) {
    actPrintPreview->setEnabled(false);
  }
  // Loads the layout cannot take are zeroed before the current anchor is calculated with them.
  FSession.UpdateLoadComponents();
  UpdateChangedDuebel();
  if (vstDuebel != nullptr) vstDuebel->viewport()->update();
  PageControlMain->setTabVisible(PageControlMain->indexOf(tsResultOverview), false);
  if (DrawingPanel* drawing = FSession.GetGrafikanzeige()) {
    drawing->UpdateGrafik(project.GetLastChangedItem());
  }
  if (FOnParameterChanged) FOnParameterChanged(this);
}

void TFormCustomerAnchorMain::ShowDuebelOptions() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  ShowDuebelOptionsDialog(this, *project, LayoutHooks());
}

void TFormCustomerAnchorMain::UpdateChangedDuebelAnordnung() {
  if (Parameter() == nullptr) return;
  app::UpdateChangedDuebelAnordnung(*Parameter(), FUpdateCount == 0);
}

void TFormCustomerAnchorMain::SetForceSymDuebelanordnung(bool Value) {
  if (Parameter() == nullptr) return;
  app::SetForceSymDuebelanordnung(*Parameter(), Value);
}

void TFormCustomerAnchorMain::cbBemessungswerteClick(bool Checked) {
  if (Parameter() == nullptr) return;
  SwitchDesignValues(*Parameter(), Checked);
}

void TFormCustomerAnchorMain::CloseProject() {
  CloseToStartPage(true);
}

void TFormCustomerAnchorMain::CloseToStartPage(bool AskFirst) {
  if (isVisible()) statusBar()->setFocus();
  if (Parameter() == nullptr) return;
  if (AskFirst && FSession.HasUnsavedChanges() && !QuerySaveChanges()) return;
  SetIntroMode(true);
  FSession.CloseProject();
  UpdateCaption();
}

void TFormCustomerAnchorMain::StartDuebelBerechnung() {
  statusBar()->repaint();
  const WaitCursor hourglass;
  app_ui::ResultOverviewView& overview = *ResultOverviewTreeView();  // before its tab shows
  if (FSession.StartDuebelBerechnung() == kCalcImplausibleInput) {
    // No verdict: the status bar says why, as for an anchor that cannot be calculated.
    SetStatus2Text(FirstPlausibilityMessage(*FSession.GetPlausibilityList()));
    SetStatusbarImageState(anchormodel::dsNotOk);
    return;
  }
  PageControlMain->setTabVisible(PageControlMain->indexOf(tsResultOverview), true);
  PageControlMain->setCurrentWidget(tsResultOverview);
  if (Trees()->Overview.GetFocusedNode() != nullptr && isVisible()) overview.setFocus();
}

void TFormCustomerAnchorMain::actNewProjectExecute() {
  if (Parameter() == nullptr) return;
  // A value still being typed belongs to the old project and counts for the question.
  LeaveEditors();
  if (!FSession.NewProject([this] { return QuerySaveChanges(); })) return;
  repaint();
  ShowProject();
}

void TFormCustomerAnchorMain::actOpenProjectExecute() {
  if (Parameter() == nullptr) return;
  LeaveEditors();  // a value still being typed belongs to the old project
  // The question comes before the dialog; a refused question shows no dialog.
  if (FSession.HasUnsavedChanges() && !QuerySaveChanges()) return;
  const std::optional<std::string> file =
      FOpenDialog ? FOpenDialog(TAnchorMainSession::Text(kTextOpen)) : std::nullopt;
  if (!file || file->empty()) return;
  repaint();
  OpenProject(*file, false);
}

void TFormCustomerAnchorMain::actSaveProjectExecute() {
  SaveProjectAs(false);
}

void TFormCustomerAnchorMain::actSaveProjectAsExecute() {
  SaveProjectAs(true);
}

void TFormCustomerAnchorMain::SaveProjectAs(bool SaveAs) {
  if (Parameter() == nullptr) return;
  LeaveEditors();
  if (FSession.SaveProject(FSaveDialog, SaveAs) == TAnchorMainSession::TSaveResult::Cancelled) {
    return;
  }
  UpdateCaption();
  SetStatus1Text(Parameter()->GetFileName());
}

void TFormCustomerAnchorMain::actCloseProjectExecute() {
  CloseToStartPage(true);
}

void TFormCustomerAnchorMain::actCalcProjectExecute() {
  if (Parameter() == nullptr) return;
  if (isVisible()) statusBar()->setFocus();
  StartDuebelBerechnung();
}

void TFormCustomerAnchorMain::actPrintPreviewExecute() {
  if (Parameter() == nullptr) return;
  if (isVisible()) statusBar()->setFocus();
  PageControlMain->setCurrentWidget(tsGraphicInput);
  QCoreApplication::processEvents();
  const WaitCursor hourglass;
  report::TFormPrintPreview preview(this, Parameter());
  preview.resize(size());
  preview.SetHeadline(kProductTitle);
  preview.SetOnGetSystemImage([this](int32_t Width, int32_t Height, QImage& Image) {
    GetSystemImage(Width, Height, Image);
  });
  // The panel comes back however the preview ends.
  struct PanelHidden {
    QWidget* Panel;
    explicit PanelHidden(QWidget* P) : Panel(P) { Panel->hide(); }
    ~PanelHidden() { Panel->show(); }
  } hidden(PanelGrafikMain);
  preview.exec();
}

void TFormCustomerAnchorMain::GetSystemImage(int32_t Width, int32_t Height, QImage& Image) {
  constexpr int32_t kScale = 3;
  Image = QImage(std::max(1, Width * kScale), std::max(1, Height * kScale), QImage::Format_RGB32);
  Image.fill(Qt::white);
  if (FSystemPictureSource) {
    FSystemPictureSource(Image);
  } else if (auto* drawing = dynamic_cast<TGrafikanzeige*>(FSession.GetGrafikanzeige())) {
    const QImage picture = drawing->SystemImage(Image.size());
    if (!picture.isNull()) Image = picture;
  }
}

void TFormCustomerAnchorMain::actShowAboutDialogExecute() {
  if (Parameter() == nullptr) return;
  TInformationForm about(this);
  about.exec();
}

void TFormCustomerAnchorMain::actGoToWebsiteExecute() {
  if (Parameter() == nullptr) return;
  OpenWebAddress(kCustomerWebsite);
}

void TFormCustomerAnchorMain::LanguageActionTriggered(QAction* Action) {
  const int32_t id = Action->data().toInt();
  if (Parameter() != nullptr && id != Parameter()->GetCurrentLanguage()) ChangeLanguage(id);
}

std::optional<std::string> TFormCustomerAnchorMain::AskOpenFileName(const std::string& Title) {
  QFileDialog dialog(this, Q(Title), QString(), "*.prx");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("prx");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> TFormCustomerAnchorMain::AskSaveFileName(const std::string& Title,
                                                                    const std::string& FileName) {
  QFileDialog dialog(this, Q(Title), Q(FileName), "*.prx");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("prx");
  // The window asks its own overwrite question after the dialog.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace app
