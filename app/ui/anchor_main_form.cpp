/*
 * Builds the main window, starts and ends it, and switches it between the start page and an open
 * project. Projects, languages and files are the session's business; the window supplies the
 * controls, the anchor tree's rows and the save dialog. Construction creates the controls first,
 * then the session, then the tree view, and tearing down runs the other way round because the view
 * borrows the session's tree handler. Opening a project ends in ShowProject or, when loading
 * fails, in CloseProject, and both set the visible pages through SetIntroMode.
 */
#include "app/ui/anchor_main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "anchormodel/language_manager.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/data_module.h"
#include "app/customer_tree_handler.h"
#include "app/ui/duebel_tree_model.h"
#include "app/ui/duebel_tree_view.h"
#include "app/ui/grafikanzeige.h"
#include "app/ui/guarded_call.h"
#include "app/ui/style_customization.h"
#include "platform/file_util.h"
#include "platform/known_folders.h"

namespace app {
namespace {

constexpr char kApplicationTitle[] = "Anchor Calculation";
constexpr int kHeaderHeightIntro = 42;
// Leaves room for the header images, the lowest of which ends at 100 + 49 = 149.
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

// Anchor tree column titles by column; 0 for the fixed diameter sign.
constexpr std::array<int32_t, 4> kDuebelColumnTextIds = {30040, 210002, 0, 140001};

QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

// Returns the widget with its own type, so creating, naming and assigning fit into one expression.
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

// The page needs no parent, since the tab widget takes ownership. The order of the calls is the
// order of the tabs; later code finds a page by its widget and not by its index.
QWidget* Page(QTabWidget* Pages, const char* Name) {
  QWidget* page = Named(new QWidget, Name);
  Pages->addTab(page, QString());
  return page;
}

// Holds a counter above 0 while it lives.
class CountScope {
 public:
  // The counter is held by reference and must outlive the scope. The destructor lowers it also
  // when an exception leaves the scope.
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
      FDataModule(DataModule),
      FSession(
          this,
          [this](anchormodel::TParameters& Parameters) {
            // The panel does not exist yet while the session is constructed. The lambda reads it
            // when it is called, so BuildControls has to run before the session asks for a
            // drawing.
            return std::make_unique<TGrafikanzeige>(&Parameters, PanelGrafikMain);
          },
          platform::ProcessFormatSettings()),
      FSaveDialog([this](const std::string& Title, const std::string& FileName) {
        return AskSaveFileName(Title, FileName);
      }) {
  setObjectName("FormCustomerAnchorMain");
  BuildControls();
  // Comes after BuildControls, whose controls it lays out and fills.
  RunGuarded([&] { FormCreate(Arguments); });
}

TFormCustomerAnchorMain::~TFormCustomerAnchorMain() {
  RunGuarded([this] { FormDestroy(); });
}

// Creates the controls and their connections without touching the session or a project. Each
// control ends up with a parent, through its constructor or through the layout, tab widget or
// status bar it is added to, so Qt deletes it with the window.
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
    // Two digits padded with zeros: i = 0 gives imgHeaderLink01 and i = 9 gives imgHeaderLink10.
    imgHeaderLink[i]->setObjectName(QString("imgHeaderLink%1").arg(i + 1, 2, 10, QChar('0')));
  }
  layout->addWidget(PanelToolbarMain);

  PageControlMain = Named(new QTabWidget(central), "PageControlMain");
  // With stretch 1 the pages take all height that the fixed header leaves.
  layout->addWidget(PageControlMain, 1);
  tsIntro = Page(PageControlMain, "tsIntro");
  tsProjectInfo = Page(PageControlMain, "tsProjectInfo");
  tsTableInput = Page(PageControlMain, "tsTableInput");
  tsGraphicInput = Page(PageControlMain, "tsGraphicInput");
  tsShortResult = Page(PageControlMain, "tsShortResult");
  tsResultOverview = Page(PageControlMain, "tsResultOverview");

  // The start page: the title picture behind the New and Open panels.
  imgTitle = Named(new QLabel(tsIntro), "imgTitle");
  // The layout sits on the picture's label itself, which puts the two panels on top of the
  // picture.
  auto* intro = new QHBoxLayout(imgTitle);
  pnlNewProject = Panel("pnlNewProject", imgTitle);
  pnlOpenProject = Panel("pnlOpenProject", imgTitle);
  intro->addWidget(pnlNewProject);
  intro->addWidget(pnlOpenProject);
  Fill(tsIntro, imgTitle);

  ScrollBoxProjekt = Named(new QScrollArea(tsProjectInfo), "ScrollBoxProjekt");
  PanelProjectLeft = Panel("PanelProjectLeft", ScrollBoxProjekt);
  ScrollBoxProjekt->setWidget(PanelProjectLeft);
  ScrollBoxProjekt->setWidgetResizable(true);
  Fill(tsProjectInfo, ScrollBoxProjekt);

  PanelTableInputMain = Panel("PanelTableInputMain", tsTableInput);
  Splitter1 = Named(new QSplitter(PanelTableInputMain), "Splitter1");
  PanelDataLeft = Panel("PanelDataLeft", Splitter1);
  PanelTreeParent = Panel("PanelTreeParent", Splitter1);
  Splitter1->addWidget(PanelDataLeft);
  Splitter1->addWidget(PanelTreeParent);
  Fill(PanelTableInputMain, Splitter1);
  Fill(tsTableInput, PanelTableInputMain);

  PanelGrafikMain = Panel("PanelGrafikMain", tsGraphicInput);
  Fill(tsGraphicInput, PanelGrafikMain);
  PanelShortResult = Panel("PanelShortResult", tsShortResult);
  Fill(tsShortResult, PanelShortResult);
  PanelResultOverview = Panel("PanelResultOverview", tsResultOverview);
  Fill(tsResultOverview, PanelResultOverview);

  StatusText1 = Named(new QLabel, "StatusText1");
  StatusText2 = Named(new QLabel, "StatusText2");
  statusBar()->setObjectName("StatusBar");
  // Can take the focus, because closing the window or a project moves it here, away from the field
  // being edited.
  statusBar()->setFocusPolicy(Qt::StrongFocus);
  statusBar()->addWidget(StatusText1, 1);
  statusBar()->addWidget(StatusText2, 1);

  actInternetUpdate = Named(new QAction(this), "actInternetUpdate");
  // Hidden until LayOutWindow shows it.
  actInternetUpdate->setVisible(false);
  connect(actInternetUpdate, &QAction::triggered, this,
          [] { RunGuarded([] { anchormodel::StartUpdateClient(); }); });
  actExitProgram = Named(new QAction(this), "actExitProgram");
  actExitProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // Goes through close, and so through closeEvent and its question about unsaved changes.
  connect(actExitProgram, &QAction::triggered, this, [this] { RunGuarded([this] { close(); }); });
  // The action sits in no menu here; adding it to the window is what makes its shortcut work.
  addAction(actExitProgram);
  actSprache_deu = Named(new QAction(this), "actSprache_deu");
  actSprache_eng = Named(new QAction(this), "actSprache_eng");
  actSprache_fra = Named(new QAction(this), "actSprache_fra");
  actSprache_rus = Named(new QAction(this), "actSprache_rus");
  actSprache_spa = Named(new QAction(this), "actSprache_spa");
  for (QAction* action :
       {actSprache_deu, actSprache_eng, actSprache_fra, actSprache_rus, actSprache_spa}) {
    // One slot serves all five actions. The language comes from the data that SetUpLanguageActions
    // stores in the action.
    connect(action, &QAction::triggered, this,
            [this, action] { RunGuarded([this, action] { LanguageActionTriggered(action); }); });
  }

  // Starts with an empty picture at each index, so single icons can be replaced in place later.
  ilIcons = anchormodel::ImageList(kIconCount, QPixmap());
}

void TFormCustomerAnchorMain::FormCreate(const QStringList& Arguments) {
  FOnParameterChanged = nullptr;
  FOnDuebelChanged = nullptr;
  LayOutWindow();
  QApplication::setApplicationDisplayName(kApplicationTitle);

  // Stays false until the end of the setup, so leaving early after a failed session or through an
  // exception is still visible in the flag.
  FLoadedWithoutErrors = false;
  if (!FSession.Create()) return;

  // Needs the session's tree handler, and must precede ChangeLanguage, which writes the column
  // titles into the view.
  CreateAnchorTree();
  FValEdit = Named(new QLineEdit(this), "FValEdit");
  FValEdit->hide();

  // Makes the start page current before the language is set. ChangeLanguage then stops after the
  // titles and neither builds the tree nor marks the project as changed.
  SetIntroMode(true);
  ChangeLanguage(Parameter()->GetCurrentLanguage());
  FValEdit->hide();
  UpdateCaption();
  // Whatever the setup touched is no change of the user, and must not lead to a question on
  // closing.
  Parameter()->SetChanged(false);
  SetUpLanguageActions();
  ApplyCustomerStyle(this);
  FitToWorkArea();
  ScaleStatusBar();

  FLoadedWithoutErrors = true;
  FStatusbarImageState = anchormodel::dsNone;
  AdjustPanelWidths();
  LoadRangeAndDocumentIcons();
  // Last, since showing a project needs the tree, the icons and the language, and replaces the
  // start page.
  OpenCommandLineProject(Arguments);
}

void TFormCustomerAnchorMain::LayOutWindow() {
  PageControlMain->setDocumentMode(true);
  PageControlMain->setStyleSheet("QTabBar::tab { height: 22px; width: 150px; }");
  PageControlMain->tabBar()->setFont(QFont("Verdana", 8));
  imgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imgTitle->setScaledContents(false);
  for (size_t i = 0; i < imgHeaderLink.size(); ++i) {
    // The table lists the size first, while setGeometry expects the position first.
    const auto& [width, height, left, top] = kHeaderLinkBounds[i];
    imgHeaderLink[i]->setGeometry(left, top, width, height);
  }
  actInternetUpdate->setVisible(true);
  resize(1024, 791);
}

void TFormCustomerAnchorMain::CreateAnchorTree() {
  // The view works on the window's own rows and on the session's handler. Both must live longer
  // than the view, which is why FormDestroy deletes it first.
  vstDuebel = new app_ui::DuebelTreeView(FDuebelTree, *FSession.GetTreeHandler(), PanelDataLeft);
  vstDuebel->setObjectName("vstDuebel");
  vstDuebel->duebelModel()->setImageList([this](int32_t Index) {
    // Looks the icon up at the time of the call, so icons loaded later appear as well. An index
    // outside the list gives an empty icon instead of reading past the end.
    return Index >= 0 && Index < ilIcons.size() ? QIcon(ilIcons[Index]) : QIcon();
  });
  Fill(PanelDataLeft, vstDuebel);
}

void TFormCustomerAnchorMain::SetUpLanguageActions() {
  // The numbers are the language ids of the language manager and do not follow the order of the
  // actions: Spanish is 4, French 5 and Russian 6.
  const std::pair<QAction*, int32_t> tags[] = {{actSprache_deu, 2},
                                               {actSprache_eng, 3},
                                               {actSprache_fra, 5},
                                               {actSprache_rus, 6},
                                               {actSprache_spa, 4}};
  const anchormodel::TGetResources* languages = anchormodel::LanguageManager();
  for (const auto& [action, id] : tags) {
    action->setData(id);
    // Without a language manager, or without the texts of a language, its action stays hidden.
    action->setVisible(languages != nullptr && languages->IsLanguageAvailable(id));
  }
}

void TFormCustomerAnchorMain::FitToWorkArea() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect work = screen->availableGeometry();
  // One side too large is enough: the default 1024 x 791 does not fit a work area of 1366 x 728,
  // so the window is maximised.
  if (width() > work.width() || height() > work.height()) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

void TFormCustomerAnchorMain::ScaleStatusBar() {
  const int height = statusBar()->sizeHint().height();
  // Scales from 96 dpi and rounds up so that no text is cut: a height of 22 at 120 dpi gives 27.5
  // and becomes 28.
  statusBar()->setFixedHeight(static_cast<int>(std::ceil(height * logicalDpiY() / 96.0)));
}

void TFormCustomerAnchorMain::AdjustPanelWidths() {
  const int width = PanelTableInputMain->width();
  // The right side gets the remainder, so an odd width loses no pixel: 801 is split into 400 and
  // 401.
  Splitter1->setSizes({width / 2, width - width / 2});
}

void TFormCustomerAnchorMain::LoadRangeAndDocumentIcons() {
  const std::string dummy = platform::ProductDocumentsDir() + "/Dummy.pdf";
  // The file serves only to fetch the icon of its type. If it is missing, the empty picture stays.
  if (platform::FileExists(dummy)) anchormodel::ReplaceWithFileIcon(dummy, ilIcons, kImageDocument);

  if (FDataModule == nullptr || FDataModule->GetProduktpalettenlist() == nullptr) return;
  const anchormodel::TProduktpalettenInfo* range =
      FDataModule->GetProduktpalettenlist()->GetRegionInfoByRegion(anchormodel::GetDefaultRegion());
  // A region without a product range keeps the empty picture.
  if (range != nullptr)
    ilIcons[kImageProductRange] = anchormodel::palette_image(range->GetBitmap());
}

void TFormCustomerAnchorMain::OpenCommandLineProject(const QStringList& Arguments) {
  if (Arguments.isEmpty()) return;
  const std::string file = Arguments.first().toStdString();
  // A first argument that names no existing file is passed over, and the start page stays.
  if (!platform::FileExists(file)) return;
  try {
    // No question about saving, as the user cannot have changed anything yet.
    OpenProject(file, false);
  } catch (...) {
    // A project that cannot be opened at start leaves the window as the attempt left it; the
    // user opens another one from there.
  }
}

void TFormCustomerAnchorMain::closeEvent(QCloseEvent* event) {
  // Starts as false, so a query that ends without an answer keeps the window open and the project
  // with it.
  bool can_close = false;
  RunGuarded([&] { can_close = FormCloseQuery(); });
  if (can_close) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool TFormCustomerAnchorMain::FormCloseQuery() {
  // Without parameters there is no project that could be lost, so the window may close.
  if (Parameter() == nullptr) return true;
  // Taking the focus from an input field lets it finish its edit before the session looks for
  // changes.
  if (isVisible()) statusBar()->setFocus();
  return FSession.CloseQuery([this] { return QuerySaveChanges(); });
}

void TFormCustomerAnchorMain::FormDestroy() {
  // Makes a second call harmless, for instance the destructor's after an earlier one.
  if (FDestroyed) return;
  FDestroyed = true;
  FOnParameterChanged = nullptr;
  FOnDuebelChanged = nullptr;
  // A child of the window may be deleted early: it leaves its parent's list, so Qt does not delete
  // it again.
  delete FValEdit;
  FValEdit = nullptr;
  // The tree's view borrows the tree handler, which goes next.
  delete vstDuebel;
  vstDuebel = nullptr;
  FSession.Destroy();
  // Cleared after the view is gone, which would otherwise still refer to these rows.
  FDuebelTree.Clear();
}

void TFormCustomerAnchorMain::OpenProject(const std::string& FileName, bool QuerySaveChanges) {
  std::function<bool()> ask;
  // The parameter hides the method of the same name, hence the explicit this. Without the question
  // the function stays empty, which tells the session not to ask.
  if (QuerySaveChanges) ask = [this] { return this->QuerySaveChanges(); };
  switch (FSession.OpenProject(FileName, ask)) {
    case TAnchorMainSession::TOpenResult::Opened: {
      // Keeps the update count above 0 while the project is shown, and lowers it again if showing
      // it throws.
      const CountScope showing(FUpdateCount);
      ShowProject();
      break;
    }
    case TAnchorMainSession::TOpenResult::LoadFailed:
      // Leads back to the start page after a failed load, as the pages have no complete project to
      // show.
      CloseProject();
      break;
    // Nothing was replaced, so the window keeps what it shows.
    case TAnchorMainSession::TOpenResult::NotOpened:
      break;
  }
}

bool TFormCustomerAnchorMain::QuerySaveChanges() {
  return FSession.QuerySaveChanges(FSaveDialog);
}

void TFormCustomerAnchorMain::SetIntroMode(bool Intro) {
  // The start page has no tab in either mode. It appears by becoming the current page while the
  // whole tab bar is hidden.
  PageControlMain->setTabVisible(PageControlMain->indexOf(tsIntro), false);
  PageControlMain->tabBar()->setVisible(!Intro);
  if (Intro) {
    for (QWidget* page :
         {tsProjectInfo, tsTableInput, tsGraphicInput, tsShortResult, tsResultOverview}) {
      PageControlMain->setTabVisible(PageControlMain->indexOf(page), false);
    }
    // Set after the tabs are hidden, because hiding the current tab makes the tab widget move on
    // to another page.
    PageControlMain->setCurrentWidget(tsIntro);
    FStatus1Text.clear();
    FStatus2Text.clear();
  } else {
    for (QWidget* page : {tsProjectInfo, tsTableInput, tsGraphicInput}) {
      PageControlMain->setTabVisible(PageControlMain->indexOf(page), true);
    }
    // The result pages stay hidden when a project is opened; only the input pages are offered.
    for (QWidget* page : {tsShortResult, tsResultOverview}) {
      PageControlMain->setTabVisible(PageControlMain->indexOf(page), false);
    }
    PageControlMain->setCurrentWidget(tsProjectInfo);
  }
  // This is where the status texts reach the labels. ShowProject therefore fills the two fields
  // before it calls SetIntroMode.
  StatusText1->setText(Q(FStatus1Text));
  StatusText2->setText(Q(FStatus2Text));
  PanelToolbarMain->setFixedHeight(Intro ? kHeaderHeightIntro : kHeaderHeightProject);
  for (QLabel* link : imgHeaderLink) {
    link->setVisible(!Intro);
    link->setEnabled(!Intro);
  }
}

void TFormCustomerAnchorMain::ShowProject() {
  anchormodel::TParameters& project = *Parameter();
  UpdateCaption();
  FStatus1Text = project.GetFileName();
  FStatus2Text.clear();

  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  // The handler asks for the tree through this callback, so it is set before the first build.
  handler.SetOnGetVSTDuebel([this](DuebelTree*& Tree) { Tree = &FDuebelTree; });
  handler.SetOnDuebelChanged([this](const void*) {
    // Reports the window as sender in place of the one the handler passes. The callback may be
    // empty.
    if (FOnDuebelChanged) FOnDuebelChanged(this);
  });
  handler.BuildDuebelTree(&FDuebelTree);
  for (DuebelTreeNode* node : FDuebelTree.Rows()) {
    // Selects the first visible row and stops there, so hidden rows ahead of it are skipped. With
    // no visible row the selection is left alone.
    if (FDuebelTree.IsVisible(node)) {
      handler.SelectDuebel(&FDuebelTree, node->Data.Duebel);
      break;
    }
  }
  // The session knows the drawing by a more general type. A missing drawing or one of another
  // class gives null and is skipped.
  if (auto* drawing = dynamic_cast<TGrafikanzeige*>(FSession.GetGrafikanzeige())) {
    drawing->Init();
    drawing->SetParentPanel(PanelGrafikMain);
  }
  handler.CheckAllVisibleDuebel(&FDuebelTree, true);
  SetIntroMode(false);
  // Comes last, so that building, selecting and ticking above do not count as changes of the user.
  project.SetChanged(false);
}

void TFormCustomerAnchorMain::UpdateCaption() {
  const QString caption = Q(FSession.Caption());
  setWindowTitle(caption);
  QApplication::setApplicationDisplayName(caption);
}

bool TFormCustomerAnchorMain::ChangeLanguage(int32_t SprachID) {
  // When the session refuses the language, the window keeps its titles and texts as they are.
  if (!FSession.ChangeLanguage(SprachID)) return false;
  // Null until CreateAnchorTree has run and again after FormDestroy.
  if (vstDuebel != nullptr) {
    QStringList captions;
    for (int32_t id : kDuebelColumnTextIds) {
      captions << (id == 0 ? QString::fromUtf8("Ø") : Q(TAnchorMainSession::Text(id)));
    }
    vstDuebel->duebelModel()->setColumnCaptions(captions);
  }
  UpdateCaption();
  // On the start page no project is shown, so there is no tree to rebuild and nothing to mark as
  // changed.
  if (PageControlMain->currentWidget() == tsIntro) return true;
  // The trees take their texts when they are built.
  FSession.GetTreeHandler()->BuildDuebelTree(&FDuebelTree);
  // With a project open, the language counts as a change of the project and leads to the question
  // about saving.
  Parameter()->SetChanged(true);
  return true;
}

void TFormCustomerAnchorMain::CloseProject() {
  // Before GetChanged is read, so that an edit which ends on losing the focus is still counted.
  if (isVisible()) statusBar()->setFocus();
  if (Parameter() == nullptr) return;
  // A refused question leaves the project open, with pages and session untouched.
  if (Parameter()->GetChanged() && !QuerySaveChanges()) return;
  // The window turns to the start page before the session lets the project go; the caption follows
  // once it is gone.
  SetIntroMode(true);
  FSession.CloseProject();
  UpdateCaption();
}

void TFormCustomerAnchorMain::LanguageActionTriggered(QAction* Action) {
  const int32_t id = Action->data().toInt();
  // Choosing the current language again does nothing, and so does not mark the project as changed.
  if (Parameter() != nullptr && id != Parameter()->GetCurrentLanguage()) ChangeLanguage(id);
}

std::optional<std::string> TFormCustomerAnchorMain::AskSaveFileName(const std::string& Title,
                                                                    const std::string& FileName) {
  QFileDialog dialog(this, Q(Title), Q(FileName), "*.prx");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added when the user types no suffix: plate becomes plate.prx.
  dialog.setDefaultSuffix("prx");
  // Cancelling and an empty selection both return no name, which is different from an empty one.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace app
