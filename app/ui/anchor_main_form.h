#pragma once
// TFormCustomerAnchorMain: the main window of the program. Its creation checks the
// installation, chooses the language, creates the workflow's objects (held by a
// TAnchorMainSession) and opens a project named on the command line; its close request asks
// whether to save a changed project and writes the settings file; its destruction frees what
// the creation made. The window shows the start page or the project pages; the input trees,
// result trees and project actions join it in their own places.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/ui/anchor_utils_ui.h"
#include "app/anchor_main_session.h"
#include "app/duebel_tree.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QScrollArea;

namespace anchormodel {
class TDataModule1;
class TParameters;
}  // namespace anchormodel

namespace app_ui {
class DuebelTreeView;
}

namespace app {

class TEditExitProcs;

class TFormCustomerAnchorMain : public QMainWindow {
 public:
  using TNotifyEvent = std::function<void(TFormCustomerAnchorMain* Sender)>;
  using TSaveDialogProc = TAnchorMainSession::TSaveDialogProc;

  // Number of images of the icon list; the document icon is image 21, the product range's 40.
  static constexpr int32_t kIconCount = 41;
  static constexpr int32_t kImageDocument = 21;
  static constexpr int32_t kImageProductRange = 40;

  // DataModule (borrowed; may be nullptr) holds the product ranges; Arguments are the
  // program's command-line arguments without the program itself.
  TFormCustomerAnchorMain(anchormodel::TDataModule1* DataModule, const QStringList& Arguments,
                          QWidget* parent = nullptr);
  ~TFormCustomerAnchorMain() override;

  bool LoadedWithoutErrors() const { return FLoadedWithoutErrors; }
  // nullptr after a failed start-up check.
  anchormodel::TParameters* Parameter() const { return FSession.GetParameter(); }
  TEditExitProcs* ExitProcs() const { return FSession.GetExitProcs(); }
  const TAnchorMainSession& Session() const { return FSession; }
  DuebelTree& DuebelRows() { return FDuebelTree; }

  const TNotifyEvent& GetOnParameterChanged() const { return FOnParameterChanged; }
  void SetOnParameterChanged(TNotifyEvent Value) { FOnParameterChanged = std::move(Value); }
  const TNotifyEvent& GetOnDuebelChanged() const { return FOnDuebelChanged; }
  void SetOnDuebelChanged(TNotifyEvent Value) { FOnDuebelChanged = std::move(Value); }

  // How the window asks for a file to save in; the default is the platform's save dialog.
  void SetSaveDialogProc(TSaveDialogProc Proc) { FSaveDialog = std::move(Proc); }

  // --- The project workflow the start and the end need. ---
  // Opens an existing project file and shows it; after a failed load the window returns to
  // the start page. QuerySaveChanges asks first about a changed project.
  void OpenProject(const std::string& FileName, bool QuerySaveChanges);
  // True when the caller may go on (see TAnchorMainSession::QuerySaveChanges).
  bool QuerySaveChanges();
  void SetIntroMode(bool Intro);
  void ShowProject();
  void UpdateCaption();
  bool ChangeLanguage(int32_t SprachID);
  // Back to the start page with a default project, after the save question.
  void CloseProject();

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
  QScrollArea* ScrollBoxProjekt = nullptr;
  QFrame* PanelProjectLeft = nullptr;
  QFrame* PanelTableInputMain = nullptr;
  QSplitter* Splitter1 = nullptr;
  QFrame* PanelDataLeft = nullptr;
  QFrame* PanelTreeParent = nullptr;  // the input trees' place
  QFrame* PanelGrafikMain = nullptr;
  QFrame* PanelShortResult = nullptr;
  QFrame* PanelResultOverview = nullptr;
  app_ui::DuebelTreeView* vstDuebel = nullptr;  // after a successful start only
  QLineEdit* FValEdit = nullptr;                // the in-place number editor
  QLabel* StatusText1 = nullptr;
  QLabel* StatusText2 = nullptr;
  QAction* actInternetUpdate = nullptr;
  QAction* actExitProgram = nullptr;
  QAction* actSprache_deu = nullptr;
  QAction* actSprache_eng = nullptr;
  QAction* actSprache_fra = nullptr;
  QAction* actSprache_rus = nullptr;
  QAction* actSprache_spa = nullptr;
  anchormodel::ImageList ilIcons;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void FormCreate(const QStringList& Arguments);
  bool FormCloseQuery();
  void FormDestroy();
  void LayOutWindow();
  void CreateAnchorTree();
  void SetUpLanguageActions();
  void FitToWorkArea();
  void ScaleStatusBar();
  void AdjustPanelWidths();
  void LoadRangeAndDocumentIcons();
  void OpenCommandLineProject(const QStringList& Arguments);
  void LanguageActionTriggered(QAction* Action);
  std::optional<std::string> AskSaveFileName(const std::string& Title, const std::string& FileName);

  anchormodel::TDataModule1* FDataModule;
  TAnchorMainSession FSession;
  DuebelTree FDuebelTree;
  bool FLoadedWithoutErrors = false;
  int32_t FUpdateCount = 0;
  anchormodel::TDuebelStatus FStatusbarImageState = anchormodel::dsNone;
  std::string FStatus1Text;
  std::string FStatus2Text;
  TNotifyEvent FOnParameterChanged;
  TNotifyEvent FOnDuebelChanged;
  TSaveDialogProc FSaveDialog;
  bool FDestroyed = false;
};

}  // namespace app
