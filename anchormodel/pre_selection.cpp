#include "anchormodel/pre_selection.h"

#include <exception>

#include "anchormodel/product_record.h"
#include "anchormodel/steel_profiles.h"
#include "objectlist/core/free_id_search.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace anchormodel {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// Every level of a record is copied.
constexpr int32_t kAllChildLevels = 0;

std::string language_text(int32_t Id) {
  program_base::TGetResources* manager = program_base::LanguageManager();
  return manager != nullptr ? manager->GetGetRes()(Id) : std::string();
}

// Copies of the records that keep their children and get the global list's next free ids. The
// search over the global list is kept up to date with every copy, rather than run over the
// whole list for each record.
void append_with_new_ids(TUniversalList& Global, TUniversalList& Records) {
  objectlist::TFreeIDSearch free_ids(Global);
  for (int32_t i = 0; i < Records.GetCount(); ++i) {
    TUniversalObject* copy = Global.CopyItem(Records.Get(i), true, true, kAllChildLevels);
    if (copy == nullptr) continue;
    free_ids.Note(*copy);
    int32_t id = 0;
    uint8_t page = 0;
    free_ids.Next(id, page);
    copy->SetID(id);
    free_ids.Note(*copy);
  }
}

// The parameter in place of the text's one placeholder; the text followed by the parameter
// when it has none. Raises when the parameter does not convert or does not fit.
std::string fill_in(const std::string& Text, const std::string& Error) {
  const platform::TFormatSettings& settings = platform::ProcessFormatSettings();
  if (Text.find("%s") != std::string::npos) return platform::Format(Text, {Error}, settings);
  if (Text.find("%f") != std::string::npos || Text.find("%.2f") != std::string::npos) {
    return platform::Format(Text, {platform::StrToFloat(Error, settings)}, settings);
  }
  if (Text.find("%d") != std::string::npos) {
    return platform::Format(Text, {platform::StrToInt(Error)}, settings);
  }
  return Text + Error;
}

}  // namespace

TExNav::TExNav() {
  FGlobalDuebelList = std::make_unique<TUniversalList>();
  FProfilList = std::make_unique<TUniversalList>();
  FDatenbank = std::make_unique<TDatenbank>();
  Load();
}

TExNav::~TExNav() {
  FDatenbank.reset();
  FProfilList.reset();
  FGlobalDuebelList.reset();
}

void TExNav::Load() {
  FDatenbank->Initialize();
  try {
    BuildGlobalDuebelList();
  } catch (const std::exception& e) {
    // What was copied so far stays; the anchors that follow are missing.
    program_base::MyMessageDlg(e.what(), objectlist::mtError, objectlist::mbOK, 0);
  }
  DropBlockedDuebel();
  LoadSteelProfiles(*FProfilList);
}

void TExNav::BuildGlobalDuebelList() {
  TUniversalList& global = *FGlobalDuebelList;
  global.Clear();
  // The records of the main file keep their ids, and their children too: the product-range
  // entries below them are what puts an anchor into a product range.
  TUniversalList& duebel = *FDatenbank->GetDuebelList();
  for (int32_t i = 0; i < duebel.GetCount(); ++i)
    global.CopyItem(duebel.Get(i), true, true, kAllChildLevels);
  append_with_new_ids(global, *FDatenbank->GetDuebelListTR029());
  append_with_new_ids(global, *FDatenbank->GetCustomDuebelList());
}

void TExNav::DropBlockedDuebel() {
  TUniversalList& global = *FGlobalDuebelList;
  for (int32_t i = global.GetCount() - 1; i >= 0; --i) {
    const TUniversalObject* record = global.Get(i);
    if (IsDuebelGesperrt(record) || !IsDuebelFreigegeben(record)) global.Delete(i, true);
  }
}

std::string CompleteErrorText(const std::string& Text, const std::string& Error) {
  if (Error.empty()) return Text;
  try {
    return fill_in(Text, Error);
  } catch (const std::exception&) {
    // The language text is the format and the parameter only its argument: a parameter that
    // fits no placeholder must not break the tree painting that asks for the text.
    return Text;
  }
}

std::string TExNav::getErrorText(const std::string& error, int32_t errorIndex) {
  return CompleteErrorText(language_text(errorIndex), error);
}

}  // namespace anchormodel
