#pragma once
// TFormCustomerAnchorMain: the main window of the program. Its creation checks the
// installation, chooses the language, creates the workflow's objects (held by a
// TAnchorMainSession) and opens a project named on the command line; its close request asks
// whether to save a changed project and writes the settings file; its destruction frees what
// the creation made. The window shows the start page (New, Open, Exit) or the project pages
// with the anchor tree, the input trees and the result trees. Its actions (toolbar, start-page
// buttons, keys) create, open, save and close projects, run the batch calculation and switch
// the language at run time.
//
// The window decides no step of the workflow: TAnchorMainFlow does (showing a project, every
// change, every act of the user, the project file, the calculations, the language switch, the
// print preview's preparation). Each handler of the window reads its widget, forwards to the
// flow and does widget steps only. The flow reaches the window through TAnchorMainView alone:
// the window shows the flow's state when the flow asks for it (ShowState) and carries out the
// widget steps the flow asks for.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/ui/anchor_utils_ui.h"
#include "app/session/anchor_main_flow.h"
#include "app/session/anchor_main_session.h"
#include "app/session/file_opener.h"
#include "app/trees/duebel_tree.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "cad/render/material_library.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QImage;
class QFrame;
class QIcon;
class QKeyEvent;
class QMenu;
class QToolBar;
class QToolButton;
class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QScrollArea;
class QWheelEvent;

namespace cad {
class TCAD_View;
}
namespace plate_drawing {
class TGrafikanzeige;
}
namespace anchormodel {
class TDataModule1;
class TParameters;
}  // namespace anchormodel

namespace app_ui {
class DuebelTreeView;
class InputCellEditingDelegate;
class InputTreeView;
class ResultOverviewView;
class ShortResultView;
class StatusPanel;
}  // namespace app_ui

namespace app {

class DrawingPanelWidget;

class TFormCustomerAnchorMain : public QMainWindow, private TAnchorMainView {
 public:
  using TNotifyEvent = std::function<void(TFormCustomerAnchorMain* Sender)>;
  using TSaveDialogProc = TAnchorMainSession::TSaveDialogProc;
  // Asks for a project file to open, the dialog titled Title; none when the user cancels.
  using TOpenDialogProc = std::function<std::optional<std::string>(const std::string& Title)>;

  // Number of images of the icon list; the document icon is image 21, the product range's 40.
  static constexpr int32_t kIconCount = 41;
  static constexpr int32_t kImageDocument = 21;
  static constexpr int32_t kImageProductRange = 40;

  // DataModule (borrowed; may be nullptr) holds the product ranges; Arguments are the
  // program's command-line arguments without the program itself.
  TFormCustomerAnchorMain(anchormodel::TDataModule1* DataModule, const QStringList& Arguments,
                          QWidget* parent = nullptr);
  ~TFormCustomerAnchorMain() override;

  // nullptr after a failed start-up check.
  anchormodel::TParameters* Parameter() const { return FSession.GetParameter(); }
  const TAnchorMainSession& Session() const { return FSession; }

  // Told at the end of every change of the project and of every refresh of the current anchor
  // (after the window has shown the flow's state).
  void SetOnParameterChanged(TNotifyEvent Value) { FOnParameterChanged = std::move(Value); }
  void SetOnDuebelChanged(TNotifyEvent Value) { FOnDuebelChanged = std::move(Value); }
  // The drawing the window made on the graphic page; nullptr before the session makes it and
  // after a failed start.
  DrawingPanelWidget* DrawingWidget() const {
    return FSession.GetGrafikanzeige() != nullptr ? FDrawingWidget : nullptr;
  }

  // How the window asks for a file to save in and to open; the defaults are the platform's
  // file dialogs.
  void SetSaveDialogProc(TSaveDialogProc Proc) { FSaveDialog = std::move(Proc); }
  void SetOpenDialogProc(TOpenDialogProc Proc) { FOpenDialog = std::move(Proc); }
  // Draws the drawing of the connection into a picture that GetSystemImage has sized and
  // whitened, in place of the plate drawing's own off-screen render (tests use it).
  using TSystemPictureSource = std::function<void(QImage& Picture)>;
  void SetSystemPictureSource(TSystemPictureSource Source) {
    FSystemPictureSource = std::move(Source);
  }

  // --- The project workflow the start and the end need. ---
  // Ends the program without asking (the system ends it, nobody could answer): the settings
  // are written, the project is not saved, and every event loop ends, a modal dialog's too.
  void CloseUnasked();

  // --- Action handlers. ---
  void actCalcProjectExecute();
  // The report's drawing: a white picture of 3 × Width by 3 × Height (the drawing is made at
  // the factor 1.2 of the frame), filled by the picture source.
  void GetSystemImage(int32_t Width, int32_t Height, QImage& Image);

  // --- The current anchor (anchor_main_form_current_duebel.cpp). ---
  // The window's workflow without any widget: showing a project, every change, the current
  // anchor, the calculations and the print preview (anchor_main_flow.h).
  TAnchorMainFlow& Flow() { return FFlow; }
  // How product documents and pictures are opened; the default is the desktop's program.
  void SetFileOpenProc(TFileOpener::TOpenProc Proc) { FFileOpener.SetOpenProc(std::move(Proc)); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A restored window larger than the work area is made to fit it (FitRestoredWindow).
  void resizeEvent(QResizeEvent* event) override;
  // The input trees' keys and the project-information fields' loss of the keyboard focus.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // --- The project workflow the start and the end need. ---
  // Only after a successful start.
  DuebelTree& DuebelRows() { return FSession.GetTrees()->Duebel; }
  TMainTrees* Trees() const { return FSession.GetTrees(); }
  void SetIntroMode(bool Intro);
  // Every caption, hint and column title from the language in use.
  void TranslateTexts();
  // The window's steps of the workflow (TAnchorMainView), which the flow asks for.
  void PrepareProjectPages() override;
  void ShowProjectData() override;
  void ShowProjectPages() override;
  TMainPage CurrentPage() const override;
  void ShowPage(TMainPage Page) override;
  // The flow's state on the actions, the pages and the status bar.
  void ShowState() override;
  // The state shown, then the listeners of SetOnDuebelChanged and SetOnParameterChanged told.
  void ShowCurrentDuebel() override;
  void ShowProjectChange() override;
  void ProcessPendingEvents() override;
  void SetDrawingPanelShown(bool Shown) override;
  // The preview as large as the window, with the hourglass while it shows.
  void ExecPrintPreview() override;
  void RepaintNow() override;
  void ShowCalculating(bool Busy) override;
  void ShowStartPage() override;
  void UpdateCaption() override;
  void ShowFileName() override;
  void ShowSaved() override;
  // The flag and every caption, hint and column title in the language in use.
  void ShowLanguage(int32_t SprachID) override;
  void AskDiameters() override;
  void ShowDiameterFilter() override;
  // The dialogs the window was given (SetOpenDialogProc, SetSaveDialogProc).
  std::optional<std::string> AskFileToOpen(const std::string& Title) override;
  std::optional<std::string> AskFileToSave(const std::string& Title,
                                           const std::string& FileName) override;
  // The dialogs the drawing asks for when the profile, the plate or an anchor is clicked; the
  // flow hears of what they stored.
  void ShowAnschlussprofilDialog();
  void ShowDuebelOptions();
  // The symmetric-layout switch and the switch between design and characteristic values of the
  // graphic-input page, forwarded to the flow.
  void cbForceSymDuebelanordnungClick(bool Checked);
  void cbBemessungswerteClick(bool Checked);

  // --- Input editing, dialogs and the project-information page. ---
  // The project-information page's fields (PanelProjectLeft, dtpAufstellerDatum and the
  // fields found by their names), built on first use with the project's texts: the start
  // page does not show them.
  QFrame* ProjectInfoPanel();
  // The anchor tree's view with the filters and the advertising panel below it (vstDuebel,
  // pnlDuebelFilter and its controls, PanelWerbungInput), made on first use, when a project
  // is first shown; nullptr after a failed start.
  app_ui::DuebelTreeView* AnchorTreeView();
  // The short result's and the result overview's tree views (vstShortResult,
  // vstResultOverview), made on first use, when their tabs first show; nullptr after a failed
  // start.
  app_ui::ShortResultView* ShortResultTreeView();
  app_ui::ResultOverviewView* ResultOverviewTreeView();
  // The layout (LanglochMode false) or slotted-hole picker at the mouse; the flow hears of its
  // close, whatever was chosen.
  void ShowLanglochDialog(bool LanglochMode);
  // Fills the project-information page from the project, building its fields first.
  void UpdateProjektDaten();
  // The value editor over the drawing (anchor_main_form_value_editor.cpp): the drawing's
  // OnShowValEdit opens it for a known input item at the mouse, or closes it; it writes as the
  // input cells do (CommitValueEditor) when it loses the keyboard, which Enter takes; Escape
  // closes it without writing.
  static int32_t GetValEditKind(int32_t Item);
  void OnShowValEdit(int32_t Item);
  void ShowValueEditor(int32_t Item);
  void ValEditExit();
  bool ValEditKeyPress(QKeyEvent* Key);
  // The drawing's parts picked for the editor are no longer marked.
  void ClearDrawingSelection();
  // A text field of the project-information page was left: its text goes into the project.
  void edBauvorhabenBezeichnungExit(QWidget* Sender);
  void dtpAufstellerDatumChange();
  // What a change of the page does: editors closed, the flow told, the new page filled from the
  // project.
  void PageControlMainChange();
  // The pages by the flow's names.
  std::array<std::pair<TMainPage, QWidget*>, 6> Pages() const;
  // Return, Down and Up in an input tree whose cells are not being edited; true when used.
  bool vstDataGeometrieKeyDown(app_ui::InputTreeView* Sender, QKeyEvent* Key);

  // --- Action handlers. ---
  void actNewProjectExecute();
  void actOpenProjectExecute();
  void actSaveProjectExecute();
  void actSaveProjectAsExecute();
  void actCloseProjectExecute();
  void actPrintPreviewExecute();

  // --- The current anchor (anchor_main_form_current_duebel.cpp). ---
  // The short result chose Artikel (nullptr: none): picture, suitability label, documents.
  void ShortResultChanged(const void* Tree, objectlist::TUniversalObject* Artikel);
  // A double click on an overview row: its short result when it was calculated without error.
  void ShowErgebnis(objectlist::TUniversalObject* Row);
  // A document item of PopupMenuPDF: opens the document at the item's position once.
  void DoShowPDF(QAction* Sender);
  // The status bar: the file name, the verdict's text and its icon.
  void SetStatus1Text(const std::string& Value);
  void SetStatus2Text(const std::string& Value);
  void SetStatusbarImageState(anchormodel::TDuebelStatus Value);
  const TFileOpener& FileOpener() const { return FFileOpener; }

  // --- The anchor filters and the anchor tree's popup (anchor_main_form_filters.cpp). ---
  void actShowVerzinkteDuebelExecute();
  void actShowEdelstahlDuebelExecute();
  void actShowHCDuebelExecute();
  void actShowBStDuebelExecute();
  // The approval filter turned over by the flow; its action and box show the stored setting.
  void actShowOnlyCertifiedAnchorsExecute();
  // The nominal-diameter pop-up above the filter panel.
  void actShowDiameterExecute();
  void cmbFilterBohrartChange(int Index);
  void actSelectAllExecute();
  void actSelectNoneExecute();
  void actOptimizeColumnWidthExecute();
  // Fills the anchor tree's popup for the current anchor before it opens.
  void PopupDuebelTreePopup();
  // A document (tag 1005) or picture (tag 1007) item of the popup.
  void DocumentMenuClick(QAction* Sender);
  // The product-range menu, once: one item per range of the data module (the window's own
  // when it was given none). Its pictures come with the first project shown.
  void BuildRegionMenu();
  // The ranges' pictures in the menu and the icon list, once; from then on ShowFilterSettings
  // puts the project's range picture on the menu's button. Only a project's short-result page
  // shows them, and the first decoded picture loads the image-format plugins, which the start
  // page does without.
  void ShowRegionPictures();
  // A range chosen: its picture on the button, the range to the flow.
  void RegionMenuClick(QAction* Sender);
  void actShowAboutDialogExecute();
  void actGoToWebsiteExecute();

  // --- The window's layout (anchor_main_form_layout.cpp). ---
  // The window's own pictures: header band, badges, title picture, field and action icons.
  void LoadBitmaps();
  // The header band's picture and badges, once, when the project pages are first shown: the
  // start page does not show them.
  void LoadHeaderBitmaps();
  void LoadTitleBitmap();
  void AssignIconBitmap(QLabel& Image, int32_t Index);
  // The New and Open panels on the areas of the start page's title picture at the page's size
  // (the picture paints itself at the size it has).
  void pnlIntroResize();
  // Once, behind the window's first paint: the session makes the drawing, which the start
  // page does not show, after the window has shown (its set-up pauses the window thread).
  void MakeDrawingAfterFirstPaint();
  // Opens the approval documents of header badge Tag (0..9) that exist.
  void imgHeaderLinkClick(int Tag);
  void AdjustPanelWidths();
  void FitProjectPanelWidth();
  void Splitter1Moved();
  // The advertising panels (anchor_main_form_adverts.cpp) on every resize: the pictures of the
  // project and result pages' left panels, and of the anchor tree's panel, each with its small
  // picture centred under it.
  void PanelProjektInfoLeftResize();
  void PanelTreeParentResize();

  QFrame* PanelProjektInfoLeft = nullptr;
  QFrame* PanelResultLeft = nullptr;
  QFrame* PanelWerbungInput = nullptr;  // below the anchor filters, on both input pages
  QLabel* imgWerbungProjekt = nullptr;
  QLabel* imgWerbungProjektSmall = nullptr;
  QLabel* imgWerbungInput = nullptr;
  QLabel* imgWerbungInputSmall = nullptr;
  QLabel* imgWerbungOverview = nullptr;

  // --- The graphic page's zoom actions (anchor_main_form_zoom.cpp). ---
  // The graphic page's zoom buttons, built on first use, when a project is first shown: the
  // start page does not show them.
  QToolBar* ZoomToolBar();
  void actZoomAllesExecute();
  void actZoomAnkerplatteExecute();
  void actZoomFensterExecute();
  void actZoomOriginalExecute();
  void actZoomInExecute();
  void actZoomOutExecute();
  void actZoomPanExecute();
  void actZoomRotateExecute();
  // The drawing's end of a pan or rotate gesture (Escape): the mode's action is turned off.
  void EndPan();
  void EndRotate();
  // A wheel turn that reached Receiver: scrolls the project page or zooms the drawing; true
  // when it is used up here.
  bool FormMouseWheel(const QWheelEvent& Event, QWidget& Receiver);
  // After entering the graphic page: the whole drawing is fitted once the viewer shows at its
  // laid-out size; until then the fit waits.
  void ZoomAllWhenSized();

  QAction* actZoomAlles = nullptr;
  QAction* actZoomAnkerplatte = nullptr;
  QAction* actZoomFenster = nullptr;
  QAction* actZoomOriginal = nullptr;
  QAction* actZoomIn = nullptr;
  QAction* actZoomOut = nullptr;
  QAction* actZoomPan = nullptr;
  QAction* actZoomRotate = nullptr;
  QToolBar* ToolBarGrafik = nullptr;  // nullptr until ZoomToolBar() builds it

  // --- Controls. ---
  QFrame* PanelToolbarMain = nullptr;
  QLabel* imgHeader = nullptr;
  std::array<QLabel*, 10> imgHeaderLink{};  // imgHeaderLink01 .. imgHeaderLink10
  QTabWidget* PageControlMain = nullptr;
  QWidget* tsIntro = nullptr;
  QWidget* tsProjectInfo = nullptr;
  QWidget* tsTableInput = nullptr;
  QWidget* tsGraphicInput = nullptr;
  QWidget* tsShortResult = nullptr;
  QWidget* tsResultOverview = nullptr;
  QLabel* imgTitle = nullptr;
  QFrame* pnlNewProject = nullptr;
  QFrame* pnlOpenProject = nullptr;
  QToolButton* btnNewProject = nullptr;   // on pnlNewProject
  QToolButton* btnOpenProject = nullptr;  // on pnlOpenProject
  QScrollArea* ScrollBoxProjekt = nullptr;
  QFrame* PanelProjectLeft = nullptr;  // nullptr until ProjectInfoPanel() builds it
  QFrame* PanelTableInputMain = nullptr;
  QSplitter* Splitter1 = nullptr;
  QFrame* PanelTableInputLeft = nullptr;   // the anchor tree's place on the table-input page
  QFrame* PanelDataLeft = nullptr;         // the anchor tree; it moves between the input pages
  QFrame* PanelTreeParent = nullptr;       // the input trees' place
  QFrame* PanelGrafikInputLeft = nullptr;  // the anchor tree's place on the graphic-input page
  QFrame* PanelGrafikInputTop = nullptr;
  QCheckBox* cbBemessungswerte = nullptr;
  QLabel* lblBemessungswerte = nullptr;
  QCheckBox* cbForceSymDuebelanordnung = nullptr;
  QLabel* lblSymmetrie = nullptr;
  QLabel* lblProjectInfoHead = nullptr;
  QLabel* lblGraphicInputHead = nullptr;
  QLabel* lblResultOverviewHead = nullptr;
  QLabel* lblShortResultHead = nullptr;
  // The project-information page's text fields are found by their names
  // (ProjectInfoFields()); the date has its own picker. Both built by ProjectInfoPanel().
  QDateEdit* dtpAufstellerDatum = nullptr;
  QFrame* PanelGrafikMain = nullptr;
  QFrame* PanelShortResult = nullptr;
  QFrame* PanelResultOverview = nullptr;
  // The trees' views, after a successful start only: the anchor tree's and the input trees'
  // once a project has been shown, the result trees' once their tabs have been shown (see
  // the accessors above).
  app_ui::DuebelTreeView* vstDuebel = nullptr;
  app_ui::InputTreeView* vstInputGeometrie = nullptr;
  app_ui::InputTreeView* vstInputBelastung = nullptr;
  app_ui::InputCellEditingDelegate* GeometrieEditors = nullptr;  // the trees' cell editors
  app_ui::InputCellEditingDelegate* BelastungEditors = nullptr;
  app_ui::ResultOverviewView* vstResultOverview = nullptr;
  app_ui::ShortResultView* vstShortResult = nullptr;
  app_ui::NumberEditWidget* FValEdit = nullptr;  // the in-place number editor
  app_ui::StatusPanel* StatusPanel = nullptr;
  // The short-result page beside its tree.
  QLabel* imgKurzergebnisDuebel = nullptr;
  QFrame* pnlShortResultDuebelEignung = nullptr;  // the suitability panel
  QLabel* lblShortResultDuebelEignung = nullptr;
  QLabel* lblPDF = nullptr;
  QToolButton* ToolButtonDocuments = nullptr;
  QMenu* PopupMenuPDF = nullptr;
  // The anchor filters below the anchor tree and the tree's popup.
  QFrame* pnlDuebelFilter = nullptr;
  QToolButton* btnFilterMaterialVerzinkt = nullptr;
  QToolButton* btnFilterMaterialA4 = nullptr;
  QToolButton* btnFilterMaterialHCR = nullptr;
  QToolButton* btnFilterMaterialBSt = nullptr;
  QCheckBox* chkFilterETA = nullptr;
  QLabel* imgFilterETA = nullptr;
  QToolButton* btnFilterDurchmesser = nullptr;
  QComboBox* cmbFilterBohrart = nullptr;
  QAction* actShowVerzinkteDuebel = nullptr;
  QAction* actShowEdelstahlDuebel = nullptr;
  QAction* actShowHCDuebel = nullptr;
  QAction* actShowBStDuebel = nullptr;
  QAction* actShowOnlyCertifiedAnchors = nullptr;
  QAction* actShowDiameter = nullptr;
  QAction* actSelectAll = nullptr;
  QAction* actSelectNone = nullptr;
  QAction* actOptimizeColumnWidth = nullptr;
  QMenu* PopupDuebelTree = nullptr;
  QMenu* miDuebelDokumente = nullptr;
  QMenu* miDuebelBilder = nullptr;
  QAction* N4 = nullptr;
  // The product range on the short-result page.
  QLabel* lblRegion = nullptr;
  QToolButton* ToolButtonRegion = nullptr;
  QMenu* PopupMenuRegion = nullptr;
  QToolBar* ToolBarMain = nullptr;
  QAction* tbTrenner2 = nullptr;  // the toolbar separator of the project actions
  QToolButton* tbSprachauswahl = nullptr;
  QMenu* PopupMenuSprache = nullptr;  // the language button's menu
  QAction* actNewProject = nullptr;
  QAction* actOpenProject = nullptr;
  QAction* actSaveProject = nullptr;
  QAction* actSaveProjectAs = nullptr;
  QAction* actCloseProject = nullptr;
  QAction* actCalcProject = nullptr;
  QAction* actPrintPreview = nullptr;
  QAction* actShowAboutDialog = nullptr;
  QAction* actGoToWebsite = nullptr;
  QAction* actShowCustomDuebel = nullptr;
  QAction* actInternetUpdate = nullptr;
  QAction* actExitProgram = nullptr;
  QAction* actSprache_deu = nullptr;
  QAction* actSprache_eng = nullptr;
  QAction* actSprache_fra = nullptr;
  QAction* actSprache_rus = nullptr;
  QAction* actSprache_spa = nullptr;
  anchormodel::ImageList ilIcons;
  // The toolbar's own pictures: the language flags, by the language button's image index.
  anchormodel::ImageList ilToolbar;
  // The materials of the drawing; its document takes a copy.
  std::unique_ptr<cad::TGLMaterialLibrary> glMaterialLib;

  void BuildControls();
  void BuildActions();
  void BuildToolbar();
  void BuildProjectInfoPage();
  void BuildProjectInfoFields();
  void FillProjectInfoFields();
  void TranslateProjectInfoTexts();
  void BuildGraphicInputPage();
  void CreateValueEditor();
  // The hidden editor at the size a shown project gives it.
  void RestValueEditor();
  QLabel* PageHeading(QWidget* Page, const char* Name);
  void SetStyleTags();
  // After a failed start-up check: no tabs, and nothing but Exit.
  void ShowFailedStart();
  void WireInputTrees();
  // Moves the keyboard focus to the status bar, so that an open editor writes its value: the
  // one way the window commits a value being typed.
  void LeaveEditors() override;
  QAction* NewAction(const char* Name, void (TFormCustomerAnchorMain::*Handler)());
  void BuildInputTreeViews();
  std::function<QIcon(int32_t)> TreeIcons() const;
  void StyleTreeView(QWidget* View);
  void FormCreate(const QStringList& Arguments);
  bool FormCloseQuery();
  void FormDestroy();
  void LayOutWindow();
  void BuildAnchorTreePanel();
  // The project pages' controls, once: project information, anchor tree, input trees, zoom
  // buttons.
  void BuildProjectPages();
  void SetUpLanguageActions();
  void FitToWorkArea();
  // The window starts maximised where its size does not fit; restored, it would come back at
  // that size with the status bar and its verdict below the screen's edge. A window that is
  // neither maximised nor full-screen is kept within the work area, title bar included.
  void FitRestoredWindow();
  void ScaleStatusBar();
  void InstallLayoutRules();
  void BuildAdvertPanels();
  void BuildInputAdvertPanel();
  void BuildZoomActions();
  // The drawing on the graphic page with the window's handlers: the session makes it on first
  // use, which the window asks for just after its first paint.
  std::unique_ptr<DrawingPanel> MakeDrawing(anchormodel::TParameters& Parameters);
  void WireZoomToDrawing(DrawingPanelWidget& Drawing);
  void BuildZoomToolBar();
  // Leaving a page ends pan mode; the graphic page shows the whole drawing.
  void ZoomActionsPageChanged();
  plate_drawing::TGrafikanzeige* PlateDrawing() const;
  cad::TCAD_View* DrawingView() const;
  QWidget* DrawingClientArea() const;  // where the view's cursor is set
  void LoadRangeAndDocumentIcons();
  void OpenCommandLineProject(const QStringList& Arguments);
  void LanguageActionTriggered(QAction* Action);
  std::optional<std::string> AskSaveFileName(const std::string& Title, const std::string& FileName);
  std::optional<std::string> AskOpenFileName(const std::string& Title);
  // The current anchor's side of the window (anchor_main_form_current_duebel.cpp).
  void BuildShortResultPage();
  void PlaceShortResultTree();
  void WireCurrentDuebelEvents();
  void TranslateShortResultTexts();
  void BuildDuebelFilterActions();
  void BuildDuebelFilterPanel();
  void TranslateFilterTexts();
  void TranslateFilterPanelTexts();
  // The filter controls from the project.
  void ShowFilterSettings();
  QPixmap StatusIcon(anchormodel::TDuebelStatus State) const;

  anchormodel::TDataModule1* FDataModule;
  TAnchorMainSession FSession;
  TAnchorMainFlow FFlow{FSession, *this};
  // The drawing MakeDrawing made; the session owns it (DrawingWidget()).
  DrawingPanelWidget* FDrawingWidget = nullptr;
  TNotifyEvent FOnParameterChanged;
  TNotifyEvent FOnDuebelChanged;
  TSaveDialogProc FSaveDialog;
  TOpenDialogProc FOpenDialog;
  TSystemPictureSource FSystemPictureSource;
  int32_t FLanguageImage = -1;
  bool FDestroyed = false;
  bool FClosedUnasked = false;
  bool FShowingProjectInfo = false;  // the page is filled from the project: no edit to store
  bool FSettingIntroMode = false;
  TFileOpener FFileOpener;
  // The product ranges when the program gave the window no data module.
  std::unique_ptr<anchormodel::TDataModule1> FOwnDataModule;
  bool FRegionPicturesShown = false;
  // The pictures of the popup's picture items, made anew at every opening.
  anchormodel::ImageList FPopupPictureIcons;
  int32_t FValEditTag = -1;  // the item in the value editor; -1 after a commit
  bool FZoomAllPending = false;
  // Start-up work left until it is needed: the header pictures are loaded, and the size the
  // start page's New and Open panels were last laid out for.
  bool FHeaderBitmapsLoaded = false;
  bool FDrawingAsked = false;
  QSize FTitlePictureSize;
};

}  // namespace app
