#pragma once
// The main window's long-lived objects and the rules of its start, its project file and its
// end, without any widget: the project container, the pre-selection, the tree handler, the
// trees, the drawing, the plausibility messages, the edit checks and the calculation
// libraries, created and freed in a fixed order, and the program-wide language manager around
// them. The window creates one session, calls Create from its creation and Destroy from its
// destruction. What is done with the objects while a project shows (showing it, every change,
// the calculations) is the workflow's, TAnchorMainFlow (anchor_main_flow.h).
//
// Objects are created in this order and freed in the reverse one, the language manager last:
// container, pre-selection, tree handler, drawing, plausibility list, edit checks. The drawing
// and the tree handler borrow the container and the pre-selection, so neither may outlive them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/calc/calc_driver.h"
#include "app/session/drawing_panel.h"
#include "app/trees/duebel_tree.h"
#include "app/trees/input_tree.h"
#include "app/trees/result_tree_nodes.h"
#include "objectlist/core/unilist_fwd.h"
#include "platform/format_settings.h"

class QWidget;

namespace anchormodel {
class TExNav;
class TParameters;
class TProduktpalettenInfoList;
}  // namespace anchormodel

namespace app {

class TCalcLibraries;
class TCustomerTreeHandler;
class TEditExitProcs;

// The product title the window caption ends with (its version is platform/version.h's).
inline constexpr char kProductTitle[] = "Brimlow Seltra 1.2";

// The trees the window shows. The window's views show them; the tree handler fills them and
// reacts to their events, so they live only while the handler does.
struct TMainTrees {
  DuebelTree Duebel;
  InputTree Geometrie;
  InputTree Belastung;
  ResultOverviewTree Overview;
  ShortResultTree ShortResult;
};

class TAnchorMainSession {
 public:
  using DrawingPanelFactory =
      std::function<std::unique_ptr<DrawingPanel>(anchormodel::TParameters& Parameters)>;
  // Asks the user for a file to save the project in, the dialog titled Title and preset with
  // FileName; none when the user cancels.
  using TSaveDialogProc = std::function<std::optional<std::string>(const std::string& Title,
                                                                   const std::string& FileName)>;

  enum class TOpenResult { NotOpened, Opened, LoadFailed };
  enum class TSaveResult { Cancelled, NotOverwritten, Failed, Saved };

  // ParentForm owns the dialogs of the trees; MakeDrawing builds the drawing on the container
  // when it is first asked for.
  TAnchorMainSession(QWidget* ParentForm, DrawingPanelFactory MakeDrawing,
                     platform::TFormatSettings FormatSettings);
  // Destroy.
  ~TAnchorMainSession();
  TAnchorMainSession(const TAnchorMainSession&) = delete;
  TAnchorMainSession& operator=(const TAnchorMainSession&) = delete;

  // Raises load/save and index errors as exceptions from now on, creates the language manager
  // and checks the installation. A failed check shows its message and answers false: then
  // only the language manager exists. Otherwise it takes the first available language, creates
  // the container with the stored settings, chooses the language and creates the other objects.
  // A product file that is there but does not read shows the database message with its name
  // and answers false, with only the language manager left; so does the file of Ranges, the
  // product ranges loaded before the window (none: not checked). A start that would speak
  // another language only because the German library is missing shows the language message
  // with that file's name and answers false the same way.
  bool Create(const anchormodel::TProduktpalettenInfoList* Ranges = nullptr);
  // Frees everything Create made, in the reverse order, the language manager last. Idempotent.
  void Destroy();

  // Whether the window may close: always without a container; otherwise when the project is
  // unchanged or QuerySave answers true. The settings file is written in either case.
  bool MayClose(const std::function<bool()>& QuerySave);
  // The close when the system ends the program, which nobody can refuse or answer: the
  // settings file is written; the project is neither saved nor asked about.
  void CloseUnasked();
  // The save question: Cancel answers false, No true; Yes asks for a file (cancel: false) and
  // saves the project there without asking to overwrite, and answers whether that worked.
  bool AskToSaveChanges(const TSaveDialogProc& SaveDialog);
  // Loads an existing project file, after the save question when QuerySave is given and the
  // project has changed. Nothing for a missing file or a refused question. On success the
  // region follows the project and the file goes first in the last-open files. A file that
  // does not load is reported through the message dialog and leaves the project as it was
  // (NotOpened); only a file that loaded on its first reading and failed on the second
  // (changed in between) leaves a default project (LoadFailed).
  TOpenResult ReadProjectFile(const std::string& FileName,
                              const std::function<bool()>& QuerySave = nullptr);
  // A fresh default project (after a failed load or a close).
  void ResetToDefaultProject();
  // A new untitled project with default load signs, after the save question when QuerySave is
  // given and the project has changed; false when the question refused.
  bool MakeNewProject(const std::function<bool()>& QuerySave = nullptr);
  // Save (SaveAs false) asks for a file only for a project never saved; Save as always asks.
  // An existing file is replaced only after the overwrite question is answered Yes. Whatever
  // happens after the file is chosen, the project's file name goes first in the last files.
  TSaveResult WriteProjectFile(const TSaveDialogProc& SaveDialog, bool SaveAs);
  // Whether the save question is due: the project changed, or an edit was noted below.
  bool HasUnsavedChanges() const;
  // The one place that decides whether to ask: true without asking when nothing is unsaved,
  // else what QuerySave answers (false without one). Every save question before a project is
  // set aside (New, Open, Close, the window's close) goes through here.
  bool QuerySaveIfChanged(const std::function<bool()>& QuerySave) const;
  // An edit the save question counts that marks nothing changed, so that it runs none of the
  // input's checks: the project-information page, the product range.
  void NoteUnsavedEdit() { FUnsavedEdit = true; }

  // Whether the project has no file of its own yet: a new project until it is saved, and a
  // project whose name is the untitled text or empty.
  bool IsUntitled() const;

  // The project counts as unchanged: its changed flag and a noted edit cleared (when it is
  // shown).
  void MarkUnchanged();

  // Switches the language; false, with nothing changed, when the id has no library or the
  // manager refuses it.
  bool ChangeLanguage(int32_t SprachID);
  // The file-name part of the project's file name, " - " when there is one, and the product
  // title; the product title alone without a container.
  std::string Caption() const;
  // The text of the language library in use; "" without one.
  static std::string Text(int32_t Id);

  bool HasProject() const { return FParameters != nullptr; }
  anchormodel::TParameters* GetParameter() const { return FParameters.get(); }
  anchormodel::TExNav* GetExNav() const { return FExNav.get(); }
  TCustomerTreeHandler* GetTreeHandler() const { return FTreeHandler.get(); }
  // The drawing, made on first use after a successful Create: its document's set-up pauses the
  // calling thread, which the window spends after its first paint rather than before it.
  DrawingPanel* GetGrafikanzeige() const;
  bool HasGrafikanzeige() const { return FGrafikanzeige != nullptr; }
  objectlist::TUniversalList* GetPlausibilityList() const { return FPlausibilityList.get(); }
  TEditExitProcs* GetExitProcs() const { return FEditExitProcs.get(); }
  // The calculation libraries, loaded on the first calculation and kept until Destroy; nullptr
  // before Create and after a failed check.
  TCalcLibraries* GetCalcLibraries() const { return FCalcLibraries.get(); }
  // nullptr before Create and after a failed check.
  TMainTrees* GetTrees() const { return FTrees.get(); }

 private:
  // Stores the language the program starts in; false, with the message shown, when the one it
  // would start in is missing.
  bool ChooseStartLanguage();

  QWidget* FParentForm;
  DrawingPanelFactory FMakeDrawing;
  platform::TFormatSettings FFormatSettings;
  bool FOwnsLanguageManager = false;
  std::unique_ptr<anchormodel::TParameters> FParameters;
  std::unique_ptr<anchormodel::TExNav> FExNav;
  std::unique_ptr<TCustomerTreeHandler> FTreeHandler;
  std::unique_ptr<TMainTrees> FTrees;  // freed before the tree handler
  // Made by the first GetGrafikanzeige while FDrawingDue: from a successful Create to Destroy.
  mutable std::unique_ptr<DrawingPanel> FGrafikanzeige;
  bool FDrawingDue = false;
  std::unique_ptr<objectlist::TUniversalList> FPlausibilityList;
  std::unique_ptr<TEditExitProcs> FEditExitProcs;
  std::unique_ptr<TCalcLibraries> FCalcLibraries;
  // A new project keeps this until it is saved, also when a language switch has changed the
  // untitled text its name was made from.
  bool FNeverSaved = false;
  bool FUnsavedEdit = false;
};

}  // namespace app
