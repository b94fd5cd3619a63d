#pragma once
// The main window's long-lived objects and the rules of its start, its project file and its
// end, without any widget: the project container, the pre-selection, the tree handler, the
// drawing, the plausibility messages and the edit checks, created and freed in a fixed order,
// and the program-wide language manager around them. The window creates one session, calls
// Create from its creation and Destroy from its destruction, and shows what the session holds.
//
// Objects are created in this order and freed in the reverse one, the language manager last:
// container, pre-selection, tree handler, drawing, plausibility list, edit checks. The drawing
// and the tree handler borrow the container and the pre-selection, so neither may outlive them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/plate_drawing.h"
#include "objectlist/unilist_fwd.h"
#include "platform/format_settings.h"

class QWidget;

namespace anchormodel {
class TExNav;
class TParameters;
}  // namespace anchormodel

namespace app {

class TCustomerTreeHandler;
class TEditExitProcs;

// The product title the window caption ends with.
inline constexpr char kProductTitle[] = "Brimlow Seltra 1.2";
// Text ids the session shows.
inline constexpr int32_t kTextSaveChanges = 50026;  // "... save the changes in - %s -?"
inline constexpr int32_t kTextSave = 200001;        // the save dialog's title
inline constexpr int32_t kTextUntitled = 220003;    // the name of a project never saved

class TAnchorMainSession {
 public:
  using TPlateDrawingFactory =
      std::function<std::unique_ptr<TPlateDrawing>(anchormodel::TParameters& Parameters)>;
  // Asks the user for a file to save the project in, the dialog titled Title and preset with
  // FileName; none when the user cancels.
  using TSaveDialogProc = std::function<std::optional<std::string>(const std::string& Title,
                                                                   const std::string& FileName)>;

  enum class TOpenResult { NotOpened, Opened, LoadFailed };

  // ParentForm owns the dialogs of the trees; MakeDrawing builds the drawing on the container.
  TAnchorMainSession(QWidget* ParentForm, TPlateDrawingFactory MakeDrawing,
                     platform::TFormatSettings FormatSettings);
  // Destroy.
  ~TAnchorMainSession();
  TAnchorMainSession(const TAnchorMainSession&) = delete;
  TAnchorMainSession& operator=(const TAnchorMainSession&) = delete;

  // Raises load/save and index errors as exceptions from now on, creates the language manager
  // and checks the installation. A failed check shows its message and answers false: then
  // only the language manager exists. Otherwise it takes the first available language, creates
  // the container with the stored settings, chooses the language and creates the other objects.
  bool Create();
  // Frees everything Create made, in the reverse order, the language manager last. Idempotent.
  void Destroy();

  // Whether the window may close: always without a container; otherwise when the project is
  // unchanged or QuerySave answers true. The settings file is written in either case.
  bool CloseQuery(const std::function<bool()>& QuerySave);
  // The save question: Cancel answers false, No true; Yes asks for a file (cancel: false) and
  // saves the project there without asking to overwrite, and answers whether that worked.
  bool QuerySaveChanges(const TSaveDialogProc& SaveDialog);
  // Loads an existing project file, after the save question when QuerySave is given and the
  // project has changed. Nothing for a missing file or a refused question. On success the
  // region follows the project and the file goes first in the last-open files.
  TOpenResult OpenProject(const std::string& FileName,
                          const std::function<bool()>& QuerySave = nullptr);
  // A fresh default project (after a failed load or a close).
  void CloseProject();

  // Switches the language; false, with nothing changed, when the manager refuses the id.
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
  TPlateDrawing* GetGrafikanzeige() const { return FGrafikanzeige.get(); }
  objectlist::TUniversalList* GetPlausibilityList() const { return FPlausibilityList.get(); }
  TEditExitProcs* GetExitProcs() const { return FEditExitProcs.get(); }

 private:
  void ChooseStartLanguage();

  QWidget* FParentForm;
  TPlateDrawingFactory FMakeDrawing;
  platform::TFormatSettings FFormatSettings;
  bool FOwnsLanguageManager = false;
  std::unique_ptr<anchormodel::TParameters> FParameters;
  std::unique_ptr<anchormodel::TExNav> FExNav;
  std::unique_ptr<TCustomerTreeHandler> FTreeHandler;
  std::unique_ptr<TPlateDrawing> FGrafikanzeige;
  std::unique_ptr<objectlist::TUniversalList> FPlausibilityList;
  std::unique_ptr<TEditExitProcs> FEditExitProcs;
};

}  // namespace app
