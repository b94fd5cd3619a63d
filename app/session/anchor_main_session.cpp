#include "app/session/anchor_main_session.h"

#include <filesystem>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/product_ranges.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_libraries.h"
#include "app/edit_checks/edit_exit_procedures.h"
#include "app/session/startup_check.h"
#include "app/trees/customer_tree_handler.h"
#include "language/text_ids.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "platform/exception.h"
#include "platform/file_util.h"
#include "platform/format.h"
#include "program_base/installation.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"
#include "update_client/client_language.h"

namespace app {
namespace {

// Settings that cannot be written (a full or read-only settings folder) must not keep the window
// from closing: the failure is shown once, and the close goes on.
void SaveSettings(anchormodel::TParameters& Parameters) {
  std::string error;
  try {
    Parameters.SaveProgrammeinstellungen("");
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty()) program_base::MyMessageDlg(error, objectlist::mtError, objectlist::mbOK, 0);
}

}  // namespace

TAnchorMainSession::TAnchorMainSession(QWidget* ParentForm, DrawingPanelFactory MakeDrawing,
                                       platform::TFormatSettings FormatSettings)
    : FParentForm(ParentForm),
      FMakeDrawing(std::move(MakeDrawing)),
      FFormatSettings(std::move(FormatSettings)) {}

TAnchorMainSession::~TAnchorMainSession() {
  Destroy();
}

bool TAnchorMainSession::Create(const anchormodel::TProduktpalettenInfoList* Ranges) {
  // From here on a file or index error ends the operation that met it, and the caller decides
  // what the user sees; values out of range are still only reported.
  objectlist::UniList_ShowLoadSaveErrors = false;
  objectlist::UniList_ShowIndexErrors = false;

  program_base::CreateLanguageManager(program_base::lng_eng);
  FOwnsLanguageManager = true;
  program_base::TGetResources& languages = *program_base::LanguageManager();
  if (!CheckInstallation(languages)) return false;
  languages.SetLanguage(languages.GetFirstAvailableLanguage());
  // A library that is there but does not load leaves the window without a text: the start
  // fails as without any, naming the file.
  if (languages.GetErrorState() == program_base::esNoFile) {
    ShowInstallationMessage(kBrokenLanguageMessage, languages.GetDllName());
    return false;
  }

  FParameters = std::make_unique<anchormodel::TParameters>();
  FParameters->LoadLocalProgrammeinstellungen("");
  FParameters->GetProjektParameter()->SetCurRegion(FParameters->GetCurrentRegion());
  if (!ChooseStartLanguage()) {
    FParameters.reset();
    return false;
  }

  // A product file that is there but does not read is as good as a missing one: the window
  // stays empty as after a failed check, and the settings stay as they were.
  const auto broken_file = [this](const std::string& FileName) {
    ShowInstallationMessage(kNoDatabaseMessage, FileName);
    FExNav.reset();
    FParameters.reset();
    return false;
  };
  try {
    FExNav = std::make_unique<anchormodel::TExNav>();
  } catch (const anchormodel::EProductFileError& e) {
    return broken_file(e.FileName());
  }
  if (Ranges != nullptr && !Ranges->GetLoadError().empty())
    return broken_file(Ranges->GetFilename());
  FTreeHandler = std::make_unique<TCustomerTreeHandler>(*FParameters, *FExNav, FParentForm);
  FTrees = std::make_unique<TMainTrees>();
  FDrawingDue = true;
  FPlausibilityList = std::make_unique<objectlist::TUniversalList>();
  FEditExitProcs = std::make_unique<TEditExitProcs>(FParameters.get(), FFormatSettings);
  FCalcLibraries = std::make_unique<TCalcLibraries>();
  return true;
}

bool TAnchorMainSession::ChooseStartLanguage() {
  program_base::TGetResources& languages = *program_base::LanguageManager();
  const auto available = [&](int32_t id) { return languages.IsLanguageAvailable(id); };
  const int32_t stored = FParameters->GetCurrentLanguage();
  const int32_t setup = program_base::GetSetupLanguage();
  // Without the stored, the setup and the English language the program speaks the first one of
  // its order, German. Another one stands in there only for a German library that has gone
  // missing: that installation is damaged, as with a German library that does not load.
  const int32_t german = program_base::LanguageIdOf(program_base::lng_deu);
  if (!available(stored) && !available(setup) &&
      !available(program_base::LanguageIdOf(program_base::lng_eng)) && !available(german)) {
    ShowInstallationMessage(kBrokenLanguageMessage, languages.GetLibraryFileName(german));
    return false;
  }
  FParameters->SetCurrentLanguage(update_client::ChooseClientLanguage(
      stored, setup, available, languages.GetFirstAvailableLanguage()));
  return true;
}

DrawingPanel* TAnchorMainSession::GetGrafikanzeige() const {
  if (FGrafikanzeige == nullptr && FDrawingDue && FMakeDrawing && FParameters != nullptr) {
    FGrafikanzeige = FMakeDrawing(*FParameters);
  }
  return FGrafikanzeige.get();
}

void TAnchorMainSession::Destroy() {
  FDrawingDue = false;
  FCalcLibraries.reset();
  FEditExitProcs.reset();
  FPlausibilityList.reset();
  FGrafikanzeige.reset();
  FTrees.reset();
  FTreeHandler.reset();
  FExNav.reset();
  FParameters.reset();
  if (FOwnsLanguageManager) program_base::FreeLanguageManager();
  FOwnsLanguageManager = false;
}

bool TAnchorMainSession::MayClose(const std::function<bool()>& QuerySave) {
  if (!FParameters) return true;
  // The settings are written also when the close is refused or the question fails: the
  // language and the last files are the user's choices whatever becomes of the project.
  bool can_close = true;
  try {
    can_close = QuerySaveIfChanged(QuerySave);
  } catch (...) {
    SaveSettings(*FParameters);
    throw;
  }
  SaveSettings(*FParameters);
  return can_close;
}

void TAnchorMainSession::CloseUnasked() {
  if (FParameters) SaveSettings(*FParameters);
}

bool TAnchorMainSession::AskToSaveChanges(const TSaveDialogProc& SaveDialog) {
  const std::string question =
      platform::Format(Text(text_id::kSaveChanges), {FParameters->GetFileName()});
  const int32_t answer =
      program_base::MyMessageDlg(question, objectlist::mtConfirmation,
                                 objectlist::mbYes | objectlist::mbNo | objectlist::mbCancel, 0);
  if (answer == objectlist::mrNo) return true;
  if (answer != objectlist::mrYes) return false;

  const std::optional<std::string> file =
      SaveDialog ? SaveDialog(Text(text_id::kSave), FParameters->GetFileName()) : std::nullopt;
  if (!file) return false;
  // A failed save keeps the window open: the changes would otherwise be lost unnoticed. The
  // project takes the chosen name only with a saved file.
  if (!FParameters->SaveProject(*file)) return false;
  FParameters->SetChanged(false);
  FUnsavedEdit = false;
  FNeverSaved = false;
  return true;
}

TAnchorMainSession::TOpenResult TAnchorMainSession::ReadProjectFile(
    const std::string& FileName, const std::function<bool()>& QuerySave) {
  if (!FParameters) return TOpenResult::NotOpened;
  if (QuerySave && !QuerySaveIfChanged(QuerySave)) return TOpenResult::NotOpened;
  if (!platform::FileExists(FileName)) return TOpenResult::NotOpened;
  std::string error;
  bool read_in_place = false;
  bool loaded = false;
  try {
    // Read into a list of its own first: a file that does not load leaves the project shown as
    // it was, its unsaved changes included (the user may have dropped them only to open this).
    if (FParameters->ProjectFileLoads(FileName)) {
      read_in_place = true;
      loaded = FParameters->LoadProject(FileName);
    }
  } catch (const platform::Exception& e) {
    error = e.Message();
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty()) {
    program_base::MyMessageDlg(error, objectlist::mtError, objectlist::mbOK, 0);
  }
  if (!loaded) return read_in_place ? TOpenResult::LoadFailed : TOpenResult::NotOpened;
  FNeverSaved = false;
  FParameters->SetCurrentRegion(FParameters->GetProjektParameter()->GetCurRegion());
  FParameters->AddLastOpenFile(FileName);
  return TOpenResult::Opened;
}

void TAnchorMainSession::ResetToDefaultProject() {
  if (FParameters) FParameters->SetDefaultProjectValues();
  FUnsavedEdit = false;
}

bool TAnchorMainSession::HasUnsavedChanges() const {
  return FParameters && (FParameters->GetChanged() || FUnsavedEdit);
}

bool TAnchorMainSession::QuerySaveIfChanged(const std::function<bool()>& QuerySave) const {
  if (!HasUnsavedChanges()) return true;
  return QuerySave && QuerySave();
}

bool TAnchorMainSession::MakeNewProject(const std::function<bool()>& QuerySave) {
  if (!FParameters) return false;
  if (QuerySave && !QuerySaveIfChanged(QuerySave)) return false;
  FParameters->NewProject();
  FNeverSaved = true;
  FParameters->GetPosLasten()->SetDefaultValues();
  return true;
}

bool TAnchorMainSession::IsUntitled() const {
  if (!FParameters) return false;
  const std::string name = std::filesystem::path(FParameters->GetFileName()).filename().string();
  return FNeverSaved || name.empty() || name == Text(text_id::kUntitled);
}

TAnchorMainSession::TSaveResult TAnchorMainSession::WriteProjectFile(
    const TSaveDialogProc& SaveDialog, bool SaveAs) {
  if (!FParameters) return TSaveResult::Cancelled;
  std::optional<std::string> file;
  if (SaveAs || IsUntitled()) {
    if (SaveDialog) {
      file =
          SaveDialog(Text(SaveAs ? text_id::kSaveAs : text_id::kSave), FParameters->GetFileName());
    }
  } else {
    file = FParameters->GetFileName();
  }
  if (!file || file->empty()) return TSaveResult::Cancelled;

  // Also the project's own file is replaced only after the question.
  bool allowed = true;
  if (platform::FileExists(*file)) {
    allowed =
        program_base::MyMessageDlg(platform::Format(Text(text_id::kFileExistsReplace), {*file}),
                                   objectlist::mtWarning, objectlist::mbYes | objectlist::mbNo,
                                   0) == objectlist::mrYes;
  }
  TSaveResult result = TSaveResult::NotOverwritten;
  if (allowed) {
    if (FParameters->SaveProject(*file)) {
      FNeverSaved = false;
      FUnsavedEdit = false;
      result = TSaveResult::Saved;
    } else {
      result = TSaveResult::Failed;
    }
  }
  FParameters->AddLastOpenFile(FParameters->GetFileName());
  return result;
}

void TAnchorMainSession::MarkUnchanged() {
  if (FParameters) FParameters->SetChanged(false);
  FUnsavedEdit = false;
}

bool TAnchorMainSession::ChangeLanguage(int32_t SprachID) {
  program_base::TGetResources* languages = program_base::LanguageManager();
  // The manager would fall back to another library for a missing one; the user's language
  // and the texts in use stay instead.
  if (languages == nullptr || !languages->IsLanguageAvailable(SprachID)) return false;
  const program_base::TLanguageSelect previous = languages->GetLanguageSelect();
  if (!languages->SetLanguage(SprachID)) return false;
  if (languages->GetErrorState() == program_base::esNoFile) {
    // A library that is there but does not load (damaged, cut short) would leave no text at
    // all: the texts in use come back, and the message names the file.
    const std::string file = languages->GetDllName();
    languages->SetLanguageSelect(previous);
    ShowInstallationMessage(kBrokenLanguageMessage, file);
    return false;
  }
  if (FParameters) FParameters->SetCurrentLanguage(SprachID);
  return true;
}

std::string TAnchorMainSession::Caption() const {
  const std::string name =
      FParameters ? std::filesystem::path(FParameters->GetFileName()).filename().string() : "";
  return name.empty() ? kProductTitle : name + " - " + kProductTitle;
}

std::string TAnchorMainSession::Text(int32_t Id) {
  program_base::TGetResources* languages = program_base::LanguageManager();
  return languages ? languages->GetGetRes()(Id) : std::string();
}

}  // namespace app
