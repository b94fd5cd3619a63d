/*
 * Runs the main window: it turns clicks, keys, page changes and closing into calls on FFlow and
 * FSession, and carries out the window's side of what the flow asks for, such as dialogs, pages,
 * caption and cursor. Construction builds the controls first and then runs FormCreate, which
 * starts the session and wires the rest; FormDestroy takes it apart in reverse dependency, views
 * before the session they borrow from. SetIntroMode switches between the start page and the
 * project pages. FSettingIntroMode keeps page changes made during that switch from being handled
 * half-way, and several handlers return early while no project is open.
 */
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
#include "app/ui/session/main_form_parts.h"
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
#include "language/text_ids.h"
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

using namespace main_form_parts;

// Display name until UpdateCaption replaces it with the session's caption; after a failed start it
// stays.
constexpr char kApplicationTitle[] = "Anchor Calculation";

// The hourglass while it lives.
class WaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each one set needs exactly one restore. The
  // destructor gives it even when an exception leaves the scope; a copy would restore twice, hence
  // the deleted copying.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// The lambdas handed to the session and kept as dialogs capture this window, so they must not be
// called after it is gone. The controls are built before FormCreate, which already lays them out
// and wires them.
TFormCustomerAnchorMain::TFormCustomerAnchorMain(anchormodel::TDataModule1* DataModule,
                                                 const QStringList& Arguments, QWidget* parent)
    : QMainWindow(parent),
      glMaterialLib(plate_drawing::MakeDrawingMaterials()),
      FDataModule(DataModule),
      FSession(
          this, [this](anchormodel::TParameters& Parameters) { return MakeDrawing(Parameters); },
          platform::ProcessFormatSettings()),
      FSaveDialog([this](const std::string& Title, const std::string& FileName) {
        // The file dialogs are held as callables and reached through AskFileToSave and
        // AskFileToOpen, so a different callable can answer in place of a modal dialog.
        return AskSaveFileName(Title, FileName);
      }),
      FOpenDialog([this](const std::string& Title) { return AskOpenFileName(Title); }) {
  setObjectName("FormCustomerAnchorMain");
  BuildControls();
  platform::ui::RunGuarded([&] { FormCreate(Arguments); });
}

TFormCustomerAnchorMain::~TFormCustomerAnchorMain() {
  // Runs while the members and child widgets still exist, which the order of teardown in
  // FormDestroy relies on.
  platform::ui::RunGuarded([this] { FormDestroy(); });
}

void TFormCustomerAnchorMain::FormCreate(const QStringList& Arguments) {
  FOnParameterChanged = nullptr;
  FOnDuebelChanged = nullptr;
  LayOutWindow();
  QApplication::setApplicationDisplayName(kApplicationTitle);

  // The product ranges are product data like the others: a file of them that does not read
  // fails the start.
  if (FDataModule == nullptr) {
    // Without a data module from the caller the window makes its own: FOwnDataModule holds it, and
    // FDataModule points to whichever is in use.
    FOwnDataModule = std::make_unique<anchormodel::TDataModule1>();
    FDataModule = FOwnDataModule.get();
  }
  // Nothing below runs after a failed start: no tree is wired, no value editor made and no command
  // line project opened.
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
  FFlow.StartInStoredLanguage();
  FValEdit->hide();
  UpdateCaption();
  SetUpLanguageActions();
  SetStyleTags();
  ApplyCustomerStyle(this);
  FitToWorkArea();
  ScaleStatusBar();

  SetStatusbarImageState(anchormodel::dsNone);
  AdjustPanelWidths();
  LoadRangeAndDocumentIcons();
  // Last, because it may open a project at once and show its pages in this window, which needs the
  // wiring and language set up above.
  OpenCommandLineProject(Arguments);
}

// Called by the session through the lambda given to it in the constructor. The caller owns the
// panel that is returned; the window keeps only a plain pointer to it, which FormDestroy clears
// once the session has been destroyed.
std::unique_ptr<DrawingPanel> TFormCustomerAnchorMain::MakeDrawing(
    anchormodel::TParameters& Parameters) {
  auto drawing =
      std::make_unique<DrawingPanelWidget>(&Parameters, PanelGrafikMain, glMaterialLib.get());
  drawing->SetParentPanel(PanelGrafikMain);
  drawing->Drawing().SetOnGetAnschlussProfil(
      [this](cad::TObject*) { ShowAnschlussprofilDialog(); });
  drawing->Drawing().SetOnGetDuebelOptions([this](cad::TObject*) { ShowDuebelOptions(); });
  drawing->Drawing().SetOnShowValEdit([this](int32_t Item) { OnShowValEdit(Item); });
  WireZoomToDrawing(*drawing);
  FDrawingWidget = drawing.get();
  return drawing;
}

// Gives the tree handler the dialogs it opens from the input cells. The five condition dialogs get
// their owner and project as arguments and capture nothing; the two set after them go through this
// window, because their outcome also has to reach the flow.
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

void TFormCustomerAnchorMain::LoadRangeAndDocumentIcons() {
  const std::string dummy = platform::ProductDocumentsDir() + "/Dummy.pdf";
  // Takes the icon from a PDF in the product's documents folder; if the file is not there, the
  // list keeps the picture it has.
  if (platform::FileExists(dummy)) anchormodel::ReplaceWithFileIcon(dummy, ilIcons, kImageDocument);
  // The product range's picture comes with the first project shown (ShowRegionPictures).
}

// Only the first argument counts. A path that does not exist is passed over without a message, and
// the window stays on its start page.
void TFormCustomerAnchorMain::OpenCommandLineProject(const QStringList& Arguments) {
  if (Arguments.isEmpty()) return;
  const std::string file = Arguments.first().toStdString();
  if (!platform::FileExists(file)) return;
  // A failure is reported as for a file opened from the menu; the window stays as the attempt
  // left it and the user opens another project from there.
  platform::ui::RunGuarded([&] { FFlow.OpenProjectFile(file); });
}

void TFormCustomerAnchorMain::closeEvent(QCloseEvent* event) {
  // Stays false unless FormCloseQuery returns true, so a query that ends early through a failure
  // keeps the window open.
  bool can_close = false;
  platform::ui::RunGuarded([&] { can_close = FormCloseQuery(); });
  if (can_close) {
    event->accept();
  } else {
    event->ignore();
  }
}

// One filter serves the input trees, the value editor, the drawing panel and the fields of the
// project panel. Returning true swallows an event; keys the handlers did not use, and focus and
// resize events, still reach their widget.
bool TFormCustomerAnchorMain::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress &&
      (Watched == vstInputGeometrie || Watched == vstInputBelastung)) {
    bool used = false;
    platform::ui::RunGuarded([&] {
      used = vstDataGeometrieKeyDown(static_cast<app_ui::InputTreeView*>(Watched),
                                     static_cast<QKeyEvent*>(Event));
    });
    // Returns the handler's answer directly: a key it did not use goes on to the tree view's own
    // handling.
    return used;
  }
  if (Watched == FValEdit && FValEdit != nullptr) {
    bool used = false;
    platform::ui::RunGuarded([&] {
      if (Event->type() == QEvent::KeyPress) used = ValEditKeyPress(static_cast<QKeyEvent*>(Event));
      // Losing the focus ends the edit but leaves "used" false, since the editor must still see
      // the event itself.
      if (Event->type() == QEvent::FocusOut) ValEditExit();
    });
    if (used) return true;
  }
  // A resize of the drawing panel closes an open value editor. The event itself is not consumed,
  // so the panel still takes its new size.
  if (Watched == PanelGrafikMain && Event->type() == QEvent::Resize && FValEdit != nullptr &&
      FValEdit->isVisible()) {
    platform::ui::RunGuarded([&] { ValEditExit(); });
  }
  // Covers every field inside the panel without naming any. isAncestorOf is false for the panel
  // itself, and the null check holds off events that come before the panel exists.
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
  // Any sender other than the geometry view counts as the load tree; eventFilter lets only these
  // two through.
  InputTree* tree = Sender == vstInputGeometrie ? &trees->Geometrie : &trees->Belastung;
  // An open editor takes its keys itself.
  if (tree->IsEditing()) return false;
  TEditKey key = TEditKey::Other;
  switch (Key->key()) {
    case Qt::Key_Return:
    // Qt reports the Enter key of the number pad separately from Return; both mean the same here.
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
  // The keypad flag is left out on purpose of this mask: Enter or an arrow from the number pad
  // carries it and still counts as pressed without a modifier.
  const bool modifiers =
      (Key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
  return FSession.GetTreeHandler()->vstDataGeometrieKeyDown(tree, key, modifiers);
}

void TFormCustomerAnchorMain::LeaveEditors() {
  // Moving the focus to the status bar takes it from whatever field has it, and that field's loss
  // of focus runs its exit handling in eventFilter. A hidden window is left alone.
  if (isVisible()) statusBar()->setFocus();
}

void TFormCustomerAnchorMain::ShowAnschlussprofilDialog() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  const anchormodel::TExNav* exnav = FSession.GetExNav();
  // The profile list is null when the session has no TExNav. The flow hears of it only if the
  // dialog reports a change by returning true.
  if (ExecAnschlussprofilForm(this, exnav != nullptr ? exnav->GetProfilList() : nullptr, project))
    FFlow.ConnectionProfileStored();
}

void TFormCustomerAnchorMain::ShowLanglochDialog(bool LanglochMode) {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  // The flow hears of the close however the picker ends.
  try {
    // The app:: prefix is needed: inside the class the bare name finds this method and not the
    // free function that shows the dialog.
    app::ShowLanglochDialog(this, *project, LanglochMode, FFlow.LayoutHooks());
  } catch (...) {
    FFlow.LayoutPickerClosed();
    throw;
  }
  FFlow.LayoutPickerClosed();
}

// Falls back to the start page when the current widget is not in the table, or when the tab
// control has none.
TMainPage TFormCustomerAnchorMain::CurrentPage() const {
  QWidget* page = PageControlMain->currentWidget();
  for (const auto& [kind, widget] : Pages()) {
    if (widget == page) return kind;
  }
  return TMainPage::Start;
}

void TFormCustomerAnchorMain::ShowPage(TMainPage Page) {
  for (const auto& [kind, widget] : Pages()) {
    if (kind == Page) PageControlMain->setCurrentWidget(widget);
  }
  // The focus goes to the overview only if a row there has the tree's focus and the window is
  // visible.
  if (Page == TMainPage::ResultOverview && Trees()->Overview.GetFocusedNode() != nullptr &&
      isVisible()) {
    ResultOverviewTreeView()->setFocus();
  }
}

// The one table that ties page kinds to tab widgets. CurrentPage reads it from widget to kind,
// ShowPage from kind to widget, so a new page needs its pair here and a larger array.
std::array<std::pair<TMainPage, QWidget*>, 6> TFormCustomerAnchorMain::Pages() const {
  return {{{TMainPage::Start, tsIntro},
           {TMainPage::ProjectInfo, tsProjectInfo},
           {TMainPage::TableInput, tsTableInput},
           {TMainPage::GraphicInput, tsGraphicInput},
           {TMainPage::ShortResult, tsShortResult},
           {TMainPage::ResultOverview, tsResultOverview}}};
}

void TFormCustomerAnchorMain::PageControlMainChange() {
  // While SetIntroMode swaps the tabs, each change of the current page would land here; it calls
  // this method itself once the switch is complete.
  if (Parameter() == nullptr || FSettingIntroMode) return;
  // Comes before the flow hears of the page, so a field still being edited is finished first.
  LeaveEditors();
  if (FValEdit != nullptr) FValEdit->hide();
  FFlow.PageChanged(CurrentPage());
  QWidget* page = PageControlMain->currentWidget();
  if (page == tsProjectInfo) {
    int year = 0;
    int month = 0;
    int day = 0;
    platform::DecodeDate(Parameter()->GetProjektParameter()->GetAufstellerDatum(), year, month,
                         day);
    // Raised only around setDate, so that putting the stored date into the field can be told from
    // a change by the user.
    FShowingProjectInfo = true;
    dtpAufstellerDatum->setDate(QDate(year, month, day));
    FShowingProjectInfo = false;
  } else if (page == tsTableInput) {
    // The two input pages share one PanelDataLeft. Adding it to a page's layout moves it there and
    // takes it out of the other page, so it has to happen at each change to either page.
    PanelTableInputLeft->layout()->addWidget(PanelDataLeft);
    tsTableInput->update();
  } else if (page == tsGraphicInput) {
    // The blockers hold to the end of this branch, so setting the boxes to the project's stored
    // values sends no signals as a click would.
    const QSignalBlocker design(cbBemessungswerte);
    const QSignalBlocker symmetric(cbForceSymDuebelanordnung);
    cbBemessungswerte->setChecked(Parameter()->GetBelastung()->GetBemessungswerte());
    cbForceSymDuebelanordnung->setChecked(
        Parameter()->GetProjektParameter()->GetSymDuebelanordnung());
    PanelGrafikInputLeft->layout()->addWidget(PanelDataLeft);
    tsGraphicInput->update();
  }
  // After the anchor list has moved into the page: the fit waits for the layout it changes.
  ZoomActionsPageChanged();
}

void TFormCustomerAnchorMain::CloseUnasked() {
  // A second call does nothing, so the session is closed this way once.
  if (FClosedUnasked) return;
  FClosedUnasked = true;
  // First every loop is told to end: a message the settings' failure shows then returns at
  // once instead of waiting for an answer nobody gives.
  QCoreApplication::exit(0);
  platform::ui::RunGuarded([this] { FSession.CloseUnasked(); });
}

bool TFormCustomerAnchorMain::FormCloseQuery() {
  return FFlow.CloseQuery();
}

void TFormCustomerAnchorMain::FormDestroy() {
  // May run twice; the second call returns here and does not delete or destroy anything again.
  if (FDestroyed) return;
  FDestroyed = true;
  FOnParameterChanged = nullptr;
  FOnDuebelChanged = nullptr;
  delete FValEdit;
  // Set to null at once because eventFilter and PageControlMainChange test this pointer.
  FValEdit = nullptr;
  // The trees' views borrow the trees and the tree handler, which go next.
  delete vstDuebel;
  vstDuebel = nullptr;
  FFlow.StopFollowingProject();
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
  FSession.Destroy();
  FDrawingWidget = nullptr;  // freed with the session
}

// Switches between the start page and the project pages. Actions follow the mode first, then the
// tabs are swapped, then the flow is told, and only after that is the new page handled, so that
// PageControlMainChange meets a complete set of tabs.
void TFormCustomerAnchorMain::SetIntroMode(bool Intro) {
  // The page change below is handled once, at the end, for the page the project starts on.
  FSettingIntroMode = true;
  // Clears the flag if an exception leaves the method early. Left up, it would make
  // PageControlMainChange ignore every later page change.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{FSettingIntroMode};
  for (QAction* action : {actExitProgram, actNewProject, actOpenProject}) {
    action->setEnabled(true);
    action->setVisible(true);
  }
  // These make sense only with a project, so they are hidden and disabled together on the start
  // page.
  for (QAction* action : {actSaveProject, actSaveProjectAs, actCloseProject, actCalcProject,
                          actPrintPreview, tbTrenner2}) {
    action->setEnabled(!Intro);
    action->setVisible(!Intro);
  }
  if (Intro) {
    app_ui::SwitchTabSet(*PageControlMain, {}, tsIntro, false);
    SetStatus1Text({});
  } else {
    LoadHeaderBitmaps();
    BuildProjectPages();  // before their tabs show
    app_ui::SwitchTabSet(*PageControlMain, {tsProjectInfo, tsTableInput, tsGraphicInput},
                         tsProjectInfo, true);
    // The page has its size now: its fields take their width before anyone clicks on them,
    // not when the resize's rule comes round.
    AdjustPanelWidths();
  }
  FFlow.SetProjectShown(!Intro);
  // Must go down before the call below, which returns at once while the flag is up. The guard's
  // second clearing at the end changes nothing.
  FSettingIntroMode = false;
  if (!Intro) PageControlMainChange();
  StatusPanel->update();
  PanelToolbarMain->setFixedHeight(Intro ? kHeaderHeightIntro : kHeaderHeightProject);
  for (QLabel* link : imgHeaderLink) {
    link->setVisible(!Intro);
    link->setEnabled(!Intro);
  }
}

// Needs an open project, as Parameter() is used without a test. The pages are built first, since
// the steps after it fill and wire their controls.
void TFormCustomerAnchorMain::PrepareProjectPages() {
  BuildProjectPages();
  UpdateCaption();
  SetStatus1Text(Parameter()->GetFileName());
  SetStatus2Text({});
  WireCurrentDuebelEvents();
  ShowRegionPictures();
  ShowFilterSettings();
  RestValueEditor();
}

void TFormCustomerAnchorMain::ShowProjectData() {
  actShowCustomDuebel->setEnabled(false);
  actShowCustomDuebel->setVisible(false);
  actShowCustomDuebel->setChecked(false);
  // The drawing may not have been made yet; then there is nothing to move, and MakeDrawing puts it
  // into the same panel later.
  if (DrawingPanelWidget* drawing = DrawingWidget()) drawing->SetParentPanel(PanelGrafikMain);
  UpdateProjektDaten();
}

void TFormCustomerAnchorMain::ShowProjectPages() {
  SetIntroMode(false);
}

void TFormCustomerAnchorMain::ShowStartPage() {
  SetIntroMode(true);
}

void TFormCustomerAnchorMain::RepaintNow() {
  repaint();
}

void TFormCustomerAnchorMain::ShowFileName() {
  SetStatus1Text(Parameter()->GetFileName());
}

void TFormCustomerAnchorMain::ShowSaved() {
  actSaveProject->setEnabled(false);
}

std::optional<std::string> TFormCustomerAnchorMain::AskFileToOpen(const std::string& Title) {
  // An empty callable gives the same answer as a cancelled dialog: no file name.
  return FOpenDialog ? FOpenDialog(Title) : std::nullopt;
}

std::optional<std::string> TFormCustomerAnchorMain::AskFileToSave(const std::string& Title,
                                                                  const std::string& FileName) {
  return FSaveDialog ? FSaveDialog(Title, FileName) : std::nullopt;
}

void TFormCustomerAnchorMain::UpdateCaption() {
  const QString caption = Q(FSession.Caption());
  // The display name first: the platform appends a display name that differs from the title,
  // which would leave the previous caption in the title bar.
  QApplication::setApplicationDisplayName(caption);
  setWindowTitle(caption);
}

// The two languages come from different places: Qt's own texts follow the language manager's
// selection, while SprachID picks only the button's picture. The window's texts are translated
// last.
void TFormCustomerAnchorMain::ShowLanguage(int32_t SprachID) {
  program_base::ShowQtTextsIn(program_base::LanguageManager()->GetLanguageSelect());
  FLanguageImage = LanguageButtonImage(SprachID);
  // An index outside the list gives an empty icon, so a language without a picture still gets its
  // button.
  tbSprachauswahl->setIcon(FLanguageImage >= 0 && FLanguageImage < ilToolbar.size()
                               ? QIcon(ilToolbar[FLanguageImage])
                               : QIcon());
  TranslateTexts();
}

void TFormCustomerAnchorMain::ShowDuebelOptions() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  ShowDuebelOptionsDialog(this, *project, FFlow.LayoutHooks());
}

void TFormCustomerAnchorMain::cbForceSymDuebelanordnungClick(bool Checked) {
  FFlow.SymmetricLayoutChosen(Checked);
}

void TFormCustomerAnchorMain::cbBemessungswerteClick(bool Checked) {
  FFlow.DesignValuesChosen(Checked);
}

void TFormCustomerAnchorMain::actNewProjectExecute() {
  FFlow.NewProject();
}

void TFormCustomerAnchorMain::actOpenProjectExecute() {
  FFlow.OpenProject();
}

void TFormCustomerAnchorMain::actSaveProjectExecute() {
  FFlow.SaveProject(/*SaveAs=*/false);
}

void TFormCustomerAnchorMain::actSaveProjectAsExecute() {
  FFlow.SaveProject(/*SaveAs=*/true);
}

void TFormCustomerAnchorMain::actCloseProjectExecute() {
  FFlow.CloseProject(/*AskFirst=*/true);
}

void TFormCustomerAnchorMain::actCalcProjectExecute() {
  FFlow.CalculateProject();
}

// Calls come in pairs: each true pushes a wait cursor that only a later false takes off again.
void TFormCustomerAnchorMain::ShowCalculating(bool Busy) {
  if (!Busy) {
    QApplication::restoreOverrideCursor();
    return;
  }
  // repaint() paints immediately, whereas update() would wait for the event loop, which does not
  // run during a calculation that blocks it.
  statusBar()->repaint();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Called for its effect, not its result: the overview's view has to exist when the results come.
  ResultOverviewTreeView();  // before its tab shows
}

void TFormCustomerAnchorMain::actPrintPreviewExecute() {
  FFlow.ShowPrintPreview();
}

void TFormCustomerAnchorMain::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

void TFormCustomerAnchorMain::SetDrawingPanelShown(bool Shown) {
  PanelGrafikMain->setVisible(Shown);
}

void TFormCustomerAnchorMain::ExecPrintPreview() {
  const WaitCursor hourglass;
  report::TFormPrintPreview preview(this, Parameter());
  // As large as the window: maximised over a maximised one, where the window's size with the
  // preview's own title bar would reach below the screen's edge.
  if (isMaximized()) {
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
  } else {
    preview.resize(size());
  }
  preview.SetHeadline(kProductTitle);
  // The preview fetches the picture through this callback when it wants one. Capturing the window
  // is sound because the preview is a local that ends before this method returns.
  preview.SetOnGetSystemImage([this](int32_t Width, int32_t Height, QImage& Image) {
    GetSystemImage(Width, Height, Image);
  });
  preview.exec();
}

// Renders at three times the size asked for: 200 × 100 gives an image of 600 × 300. Sizes of zero
// or less are raised to one pixel, since QImage would otherwise be null and could not be filled.
void TFormCustomerAnchorMain::GetSystemImage(int32_t Width, int32_t Height, QImage& Image) {
  constexpr int32_t kScale = 3;
  Image = QImage(std::max(1, Width * kScale), std::max(1, Height * kScale), QImage::Format_RGB32);
  Image.fill(Qt::white);
  // A picture source that has been set takes precedence over the drawing. With neither, or when
  // the drawing returns a null image, the white sheet stands.
  if (FSystemPictureSource) {
    FSystemPictureSource(Image);
  } else if (DrawingPanelWidget* drawing = DrawingWidget()) {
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
  // The action carries its language ID as its data; an action without a number there would pass 0.
  FFlow.LanguageChosen(Action->data().toInt());
}

std::optional<std::string> TFormCustomerAnchorMain::AskOpenFileName(const std::string& Title) {
  QFileDialog dialog(this, Q(Title), QString(), "*.prx");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Only a single file that already exists can be chosen; the default suffix completes a name
  // typed without one.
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
  // Cancelling and an empty selection both give no name, so a caller has one case to handle.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace app
