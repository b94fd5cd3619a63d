#include "anchormodel/pre_selection.h"

#include <exception>
#include <memory>
#include <vector>

#include "anchormodel/duebel_rule_values.h"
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

std::string language_text(int32_t Id) {
  program_base::TGetResources* manager = program_base::LanguageManager();
  return manager != nullptr ? manager->GetGetRes()(Id) : std::string();
}

// Moves the records, with their children, in their order to the end of Global, calling Joined
// with each; a record the global list cannot take stays in Records and is freed with it. The
// records move rather than being copied: a maker's database holds thousands of them, and a
// copy of each would double what the start reads and allocates.
template <typename JoinedProc>
void move_records(TUniversalList& Global, TUniversalList& Records, const JoinedProc& Joined) {
  std::vector<bool> moved(static_cast<size_t>(Records.GetCount()), false);
  for (int32_t i = 0; i < Records.GetCount(); ++i) {
    TUniversalObject* record = Records.Get(i);
    if (record == nullptr || Global.Add(record, true) == nullptr) continue;
    moved[static_cast<size_t>(i)] = true;
    Joined(*record);
  }
  for (int32_t i = Records.GetCount() - 1; i >= 0; --i) {
    Records.Delete(i, !moved[static_cast<size_t>(i)]);
  }
}

// The records with the global list's next free ids. The search over the global list is kept
// up to date with every record, rather than run over the whole list for each one.
void append_with_new_ids(TUniversalList& Global, TUniversalList& Records) {
  objectlist::TFreeIDSearch free_ids(Global);
  move_records(Global, Records, [&](TUniversalObject& Record) {
    free_ids.Note(Record);
    int32_t id = 0;
    uint8_t page = 0;
    free_ids.Next(id, page);
    Record.SetID(id);
    free_ids.Note(Record);
  });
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
  FRuleValues = std::make_unique<DuebelRuleValuesCache>(*FGlobalDuebelList);
  Load();
}

TExNav::~TExNav() {
  FRuleValues.reset();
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
  // entries below them are what puts an anchor into a product range. The database reads its
  // lists again should anyone ask for them.
  const std::unique_ptr<TUniversalList> duebel = FDatenbank->TakeDuebelRecords(kTypIdDuebel);
  move_records(global, *duebel, [](TUniversalObject&) {});
  append_with_new_ids(global, *FDatenbank->TakeDuebelRecords(kTypIdDuebelTR029));
  append_with_new_ids(global, *FDatenbank->TakeDuebelRecords(kTypIdCustomDuebel));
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
