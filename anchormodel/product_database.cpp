#include "anchormodel/product_database.h"

#include <algorithm>
#include <utility>

#include "anchormodel/article.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/data_files.h"
#include "platform/file_util.h"

namespace anchormodel {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

constexpr int32_t kDokumentName = 200;
constexpr int32_t kArtikelBild = 256;
constexpr int32_t kZubehoerBild = 305;
constexpr int32_t kFileVersion = 17;
constexpr int32_t kZuordNrStep = 100;

using platform::DataFile;
using platform::DataFilePath;

// Runs Load on the file when it exists; an error it raises names the file.
template <typename LoadProc>
void load_if_present(const std::string& File, const LoadProc& Load) {
  if (!platform::FileExists(File)) return;
  try {
    Load(File);
  } catch (const std::exception& e) {
    throw EProductFileError(File, e.what());
  }
}

void load_file_if_present(TUniversalList& List, const std::string& File) {
  load_if_present(File,
                  [&](const std::string& Present) { List.LoadFrom_File(Present, "", false); });
}

void load_if_present(TUniversalList& List, DataFile File) {
  load_file_if_present(List, DataFilePath(File));
}

void load_if_present(TZuordnung& Map, DataFile File) {
  load_if_present(DataFilePath(File), [&](const std::string& File) { Map.LoadFromFile(File); });
}

// The largest assignment number of the list's records, 0 for none (or only negative ones).
int32_t largest_zuordnung_nr(const TUniversalList& List) {
  int32_t largest = 0;
  for (int32_t i = 0; i < List.GetCount(); ++i)
    largest = std::max(largest, List.Get(i)->GetZuordnungNr());
  return largest;
}

void set_type_ids(TUniversalList& List, int32_t TypID) {
  for (int32_t i = 0; i < List.GetCount(); ++i) List.Get(i)->SetTypID(TypID);
}

// The texts of PropID of the records that have it, in list order.
std::vector<std::string> texts_of(const TUniversalList& List, int32_t PropID) {
  std::vector<std::string> texts;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    std::string text;
    if (List.Get(i)->GetShortPropValue_Text(PropID, text) != nullptr) texts.push_back(text);
  }
  return texts;
}

// The first-level records of List assigned to the anchor in Map, in the order of its values.
std::vector<TUniversalObject*> assigned_records(const TZuordnung& Map, TUniversalList& List,
                                                const TUniversalObject* uoDuebel) {
  std::vector<TUniversalObject*> records;
  if (uoDuebel == nullptr) return records;
  for (int32_t value : Map.GetValues(uoDuebel->GetZuordnungNr())) {
    if (TUniversalObject* record = List.SearchObjectByZuordnungNr(value, true)) {
      records.push_back(record);
    }
  }
  return records;
}

// The fields are never null: a null Value puts an empty list or map in place.
template <typename T>
void replace_owned(std::unique_ptr<T>& Field, std::unique_ptr<T> Value) {
  Field = Value ? std::move(Value) : std::make_unique<T>();
}

}  // namespace

TDatenbank::TDatenbank()
    : FULDuebel{DataFile::kAnchors, kTypIdDuebel, std::make_unique<TUniversalList>(), "", false},
      FULDuebelTR029{DataFile::kTR029Anchors, kTypIdDuebelTR029, std::make_unique<TUniversalList>(),
                     "", false},
      FULDuebelCustom{DataFile::kCustomAnchors, kTypIdCustomDuebel,
                      std::make_unique<TUniversalList>(), "", false},
      FULArtikel(std::make_unique<TUniversalList>()),
      FULDokumente(std::make_unique<TUniversalList>()),
      FZuordnungDueArt(std::make_unique<TZuordnung>()),
      FZuordnungDueDok(std::make_unique<TZuordnung>()) {}

TDatenbank::~TDatenbank() {
  FULArtikel.reset();
  FULDuebel.List.reset();
  FULDuebelTR029.List.reset();
  FULDuebelCustom.List.reset();
  FULDokumente.reset();
  FZuordnungDueArt.reset();
  FZuordnungDueDok.reset();
}

void TDatenbank::Initialize() {
  load_if_present(*FULArtikel, DataFile::kArticles);
  for (TDuebelFile* anchors : {&FULDuebel, &FULDuebelTR029, &FULDuebelCustom}) {
    anchors->HandedOver = false;
    anchors->LoadedFrom = DataFilePath(anchors->File);
    load_file_if_present(*anchors->List, anchors->LoadedFrom);
  }
  load_if_present(*FULDokumente, DataFile::kDocuments);
  load_if_present(*FZuordnungDueArt, DataFile::kAnchorArticles);
  load_if_present(*FZuordnungDueDok, DataFile::kAnchorDocuments);
  for (TDuebelFile* anchors : {&FULDuebel, &FULDuebelTR029, &FULDuebelCustom})
    set_type_ids(*anchors->List, anchors->TypID);
}

std::unique_ptr<TUniversalList> TDatenbank::TakeDuebelRecords(int32_t TypID) {
  TDuebelFile* anchors = duebel_file_of(TypID);
  if (anchors == nullptr) return nullptr;
  // Records handed over before are read again first: each caller gets what Initialize read.
  duebel_list(*anchors);
  anchors->LargestHandedOver = largest_zuordnung_nr(*anchors->List);
  std::unique_ptr<TUniversalList> records =
      std::exchange(anchors->List, std::make_unique<TUniversalList>());
  anchors->HandedOver = true;
  return records;
}

TDatenbank::TDuebelFile* TDatenbank::duebel_file_of(int32_t TypID) {
  for (TDuebelFile* anchors : {&FULDuebel, &FULDuebelTR029, &FULDuebelCustom})
    if (anchors->TypID == TypID) return anchors;
  return nullptr;
}

TUniversalList* TDatenbank::duebel_list(TDuebelFile& Anchors) const {
  if (Anchors.HandedOver) {
    // The flag goes first: a file that fails now leaves an empty list, as Initialize would.
    Anchors.HandedOver = false;
    load_file_if_present(*Anchors.List, Anchors.LoadedFrom);
    set_type_ids(*Anchors.List, Anchors.TypID);
  }
  return Anchors.List.get();
}

TUniversalList* TDatenbank::GetDuebelList() const {
  return duebel_list(FULDuebel);
}

TUniversalList* TDatenbank::GetDuebelListTR029() const {
  return duebel_list(FULDuebelTR029);
}

TUniversalList* TDatenbank::GetCustomDuebelList() const {
  return duebel_list(FULDuebelCustom);
}

bool TDatenbank::Save() {
  bool saved = true;
  const auto save = [&](TUniversalList& List, DataFile File) {
    saved = List.SaveTo_File(DataFilePath(File), true, "", false, kFileVersion) && saved;
  };
  for (TDuebelFile* anchors : {&FULDuebel, &FULDuebelTR029, &FULDuebelCustom})
    save(*duebel_list(*anchors), anchors->File);
  save(*FULArtikel, DataFile::kArticles);
  save(*FULDokumente, DataFile::kDocuments);
  saved = FZuordnungDueArt->SaveToFile(DataFilePath(DataFile::kAnchorArticles)) && saved;
  saved = FZuordnungDueDok->SaveToFile(DataFilePath(DataFile::kAnchorDocuments)) && saved;
  return saved;
}

std::unique_ptr<TUniversalList> TDatenbank::GetArtikelByDuebel(TUniversalObject* uoDuebel) {
  auto result = std::make_unique<TUniversalList>();
  for (TUniversalObject* article : assigned_records(*FZuordnungDueArt, *FULArtikel, uoDuebel)) {
    result->CopyItem(article, true, true, 0);
  }
  return result;
}

std::unique_ptr<TUniversalList> TDatenbank::GetDokumentObjekteByDuebel(TUniversalObject* uoDuebel) {
  auto result = std::make_unique<TUniversalList>();
  for (TUniversalObject* document : assigned_records(*FZuordnungDueDok, *FULDokumente, uoDuebel)) {
    if (TUniversalObject* item = result->NewItem(nullptr, 0, "Dokument")) {
      item->Assign(document, true, true, 0);
    }
  }
  return result;
}

std::vector<std::string> TDatenbank::GetDokumentNamenByDuebel(TUniversalObject* uoDuebel) {
  std::vector<std::string> names;
  for (TUniversalObject* document : assigned_records(*FZuordnungDueDok, *FULDokumente, uoDuebel)) {
    std::string name;
    document->GetShortPropValue_Text(kDokumentName, name);
    names.push_back(name);
  }
  return names;
}

std::vector<std::string> TDatenbank::GetArtikelBilder() const {
  return texts_of(*FULArtikel, kArtikelBild);
}

std::vector<std::string> TDatenbank::GetDokumente() const {
  return texts_of(*FULDokumente, kDokumentName);
}

std::vector<std::string> TDatenbank::GetZubehoerBilder() const {
  std::vector<std::string> pictures;
  for (int32_t i = 0; i < FULArtikel->GetCount(); ++i) {
    const TUniversalList* accessories = FULArtikel->Get(i)->GetChildList();
    if (accessories == nullptr) continue;
    std::vector<std::string> own = texts_of(*accessories, kZubehoerBild);
    pictures.insert(pictures.end(), own.begin(), own.end());
  }
  return pictures;
}

bool TDatenbank::BelongArtikelToDuebel(TUniversalObject* uoDuebel, const TArtikel* artikel) const {
  return uoDuebel != nullptr && artikel != nullptr &&
         FZuordnungDueArt->ContainsPair(uoDuebel->GetZuordnungNr(), artikel->GetZuordnungsNr());
}

bool TDatenbank::BelongDokumentToDuebel(TUniversalObject* uoDuebel,
                                        TUniversalObject* uoDokument) const {
  return uoDuebel != nullptr && uoDokument != nullptr &&
         FZuordnungDueDok->ContainsPair(uoDuebel->GetZuordnungNr(), uoDokument->GetZuordnungNr());
}

int32_t TDatenbank::GetNextFreeDuebelZuordNr() const {
  int32_t largest = 0;
  for (const TDuebelFile* anchors : {&FULDuebel, &FULDuebelTR029, &FULDuebelCustom}) {
    // Handed-over records count with the numbers they had: the file is not read again for
    // them, a read that cost more than everything else here.
    largest = std::max(largest, anchors->HandedOver ? anchors->LargestHandedOver
                                                    : largest_zuordnung_nr(*anchors->List));
  }
  return largest + kZuordNrStep;
}

void TDatenbank::SetDuebelList(std::unique_ptr<TUniversalList> Value) {
  replace_owned(FULDuebel.List, std::move(Value));
  FULDuebel.HandedOver = false;
}
void TDatenbank::SetDuebelListTR029(std::unique_ptr<TUniversalList> Value) {
  replace_owned(FULDuebelTR029.List, std::move(Value));
  FULDuebelTR029.HandedOver = false;
}
void TDatenbank::SetCustomDuebelList(std::unique_ptr<TUniversalList> Value) {
  replace_owned(FULDuebelCustom.List, std::move(Value));
  FULDuebelCustom.HandedOver = false;
}
void TDatenbank::SetArtikelList(std::unique_ptr<TUniversalList> Value) {
  replace_owned(FULArtikel, std::move(Value));
}
void TDatenbank::SetDokumenteList(std::unique_ptr<TUniversalList> Value) {
  replace_owned(FULDokumente, std::move(Value));
}
void TDatenbank::SetZuordnungDuebelArtikel(std::unique_ptr<TZuordnung> Value) {
  replace_owned(FZuordnungDueArt, std::move(Value));
}
void TDatenbank::SetZuordnungDuebelDokumente(std::unique_ptr<TZuordnung> Value) {
  replace_owned(FZuordnungDueDok, std::move(Value));
}

}  // namespace anchormodel
