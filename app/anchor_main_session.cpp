#include "app/anchor_main_session.h"

#include <filesystem>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/language_manager.h"
#include "anchormodel/message_dialog.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/project_container.h"
#include "app/customer_tree_handler.h"
#include "app/edit_exit_procedures.h"
#include "app/startup_check.h"
#include "objectlist/unilist_errors.h"
#include "objectlist/universal_list.h"
#include "platform/file_util.h"
#include "platform/format.h"
#include "update_client/client_language.h"

namespace app {

TAnchorMainSession::TAnchorMainSession(QWidget* ParentForm, TPlateDrawingFactory MakeDrawing,
                                       platform::TFormatSettings FormatSettings)
    : FParentForm(ParentForm),
      FMakeDrawing(std::move(MakeDrawing)),
      FFormatSettings(std::move(FormatSettings)) {}

TAnchorMainSession::~TAnchorMainSession() {
  Destroy();
}

bool TAnchorMainSession::Create() {
  // From here on a file or index error ends the operation that met it, and the caller decides
  // what the user sees; values out of range are still only reported.
  objectlist::UniList_ShowLoadSaveErrors = false;
  objectlist::UniList_ShowIndexErrors = false;

  anchormodel::CreateLanguageManager(anchormodel::lng_eng);
  FOwnsLanguageManager = true;
  anchormodel::TGetResources& languages = *anchormodel::LanguageManager();
  if (!CheckInstallation(languages)) return false;
  languages.SetLanguage(languages.GetFirstAvailableLanguage());

  FParameters = std::make_unique<anchormodel::TParameters>();
  FParameters->LoadLocalProgrammeinstellungen("");
  FParameters->GetProjektParameter()->SetCurRegion(FParameters->GetCurrentRegion());
  ChooseStartLanguage();

  FExNav = std::make_unique<anchormodel::TExNav>();
  FTreeHandler = std::make_unique<TCustomerTreeHandler>(*FParameters, *FExNav, FParentForm);
  if (FMakeDrawing) FGrafikanzeige = FMakeDrawing(*FParameters);
  FPlausibilityList = std::make_unique<objectlist::TUniversalList>();
  FEditExitProcs = std::make_unique<TEditExitProcs>(FParameters.get(), FFormatSettings);
  return true;
}

void TAnchorMainSession::ChooseStartLanguage() {
  anchormodel::TGetResources& languages = *anchormodel::LanguageManager();
  const int32_t language = update_client::ChooseClientLanguage(
      FParameters->GetCurrentLanguage(), anchormodel::GetSetupLanguage(),
      [&](int32_t id) { return languages.IsLanguageAvailable(id); },
      languages.GetFirstAvailableLanguage());
  FParameters->SetCurrentLanguage(language);
}

void TAnchorMainSession::Destroy() {
  FEditExitProcs.reset();
  FPlausibilityList.reset();
  FGrafikanzeige.reset();
  FTreeHandler.reset();
  FExNav.reset();
  FParameters.reset();
  if (FOwnsLanguageManager) anchormodel::FreeLanguageManager();
  FOwnsLanguageManager = false;
}

bool TAnchorMainSession::CloseQuery(const std::function<bool()>& QuerySave) {
  if (!FParameters) return true;
  // The settings are written also when the close is refused or the question fails: the
  // language and the last files are the user's choices whatever becomes of the project.
  bool can_close = true;
  try {
    if (FParameters->GetChanged()) can_close = QuerySave && QuerySave();
  } catch (...) {
    FParameters->SaveProgrammeinstellungen("");
    throw;
  }
  FParameters->SaveProgrammeinstellungen("");
  return can_close;
}

bool TAnchorMainSession::QuerySaveChanges(const TSaveDialogProc& SaveDialog) {
  const std::string question =
      platform::Format(Text(kTextSaveChanges), {FParameters->GetFileName()});
  const int32_t answer =
      anchormodel::MyMessageDlg(question, objectlist::mtConfirmation,
                                objectlist::mbYes | objectlist::mbNo | objectlist::mbCancel, 0);
  if (answer == objectlist::mrNo) return true;
  if (answer != objectlist::mrYes) return false;

  const std::optional<std::string> file =
      SaveDialog ? SaveDialog(Text(kTextSave), FParameters->GetFileName()) : std::nullopt;
  if (!file) return false;
  FParameters->SetFileName(*file);
  // A failed save keeps the window open: the changes would otherwise be lost unnoticed.
  if (!FParameters->SaveProject(*file)) return false;
  FParameters->SetChanged(false);
  return true;
}

TAnchorMainSession::TOpenResult TAnchorMainSession::OpenProject(
    const std::string& FileName, const std::function<bool()>& QuerySave) {
  if (!FParameters) return TOpenResult::NotOpened;
  if (QuerySave && FParameters->GetChanged() && !QuerySave()) return TOpenResult::NotOpened;
  if (!platform::FileExists(FileName)) return TOpenResult::NotOpened;
  if (!FParameters->LoadProject(FileName)) return TOpenResult::LoadFailed;
  FParameters->SetCurrentRegion(FParameters->GetProjektParameter()->GetCurRegion());
  FParameters->AddLastOpenFile(FileName);
  return TOpenResult::Opened;
}

void TAnchorMainSession::CloseProject() {
  if (FParameters) FParameters->SetDefaultProjectValues();
}

bool TAnchorMainSession::ChangeLanguage(int32_t SprachID) {
  anchormodel::TGetResources* languages = anchormodel::LanguageManager();
  if (languages == nullptr || !languages->SetLanguage(SprachID)) return false;
  if (FParameters) FParameters->SetCurrentLanguage(SprachID);
  return true;
}

std::string TAnchorMainSession::Caption() const {
  const std::string name =
      FParameters ? std::filesystem::path(FParameters->GetFileName()).filename().string() : "";
  return name.empty() ? kProductTitle : name + " - " + kProductTitle;
}

std::string TAnchorMainSession::Text(int32_t Id) {
  anchormodel::TGetResources* languages = anchormodel::LanguageManager();
  return languages ? languages->GetGetRes()(Id) : std::string();
}

}  // namespace app
