#include "anchormodel/article.h"

#include <algorithm>

#include "objectlist/universal_list.h"
#include "objectlist/universal_object.h"

namespace anchormodel {

namespace {

using objectlist::TUniversalObject;

// Short property ids of the article record.
enum ArticleProperty : int32_t {
  kArtikelnummer = 250,
  kArtikelBezeichnung = 251,
  kArtikelLaenge = 252,
  kTfix = 253,
  kArtikelVE = 254,
  kArtikelGUID = 255,
  kArtikelBild = 256,
  kArtikelContent = 257,
};

// Short property ids of the accessory record.
enum AccessoryProperty : int32_t {
  kNummer = 300,
  kZubehoerBezeichnung = 301,
  kZubehoerLaenge = 302,
  kZubehoerVE = 303,
  kZubehoerGUID = 304,
  kZubehoerBild = 305,
  kZubehoerContent = 306,
};

std::unique_ptr<TUniversalObject> empty_record(const std::string& Name) {
  return std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, Name, nullptr);
}

std::string text_of(const TUniversalObject* Record, int32_t PropID) {
  std::string value;
  if (Record != nullptr) Record->GetShortPropValue_Text(PropID, value);
  return value;
}

int32_t long_of(const TUniversalObject* Record, int32_t PropID) {
  int32_t value = 0;
  if (Record != nullptr) Record->GetShortPropValue_LongInt(PropID, value);
  return value;
}

void set_text(TUniversalObject* Record, int32_t PropID, const std::string& Value) {
  if (Record != nullptr) Record->SetShortPropValue_Text(Value, PropID);
}

void set_long(TUniversalObject* Record, int32_t PropID, int32_t Value) {
  if (Record != nullptr) Record->SetShortPropValue_LongInt(Value, PropID);
}

// Points View at Source and lets go of the view's own record, unless Source is that record.
void borrow(TUniversalObject*& View, std::unique_ptr<TUniversalObject>& Own,
            TUniversalObject* Source) {
  View = Source;
  if (Own.get() != Source) Own.reset();
}

}  // namespace

// --- TZubehoer ---

TZubehoer::TZubehoer() : FOwnRecord(empty_record("Zubehör")) {
  Fuo = FOwnRecord.get();
}

TZubehoer::~TZubehoer() = default;

void TZubehoer::Initialize(TUniversalObject* Source) {
  borrow(Fuo, FOwnRecord, Source);
}

void TZubehoer::Assign(const TZubehoer& Source) {
  if (Fuo != nullptr && Source.Fuo != nullptr) Fuo->Assign(Source.Fuo, true, false, 0);
}

void TZubehoer::SaveToUniObject(TUniversalObject* uniObject) const {
  if (uniObject != nullptr && Fuo != nullptr) uniObject->Assign(Fuo, true, true, 0);
}

std::string TZubehoer::GetNummer() const {
  return text_of(Fuo, kNummer);
}
void TZubehoer::SetNummer(const std::string& Value) {
  set_text(Fuo, kNummer, Value);
}
std::string TZubehoer::GetBezeichnung() const {
  return text_of(Fuo, kZubehoerBezeichnung);
}
void TZubehoer::SetBezeichnung(const std::string& Value) {
  set_text(Fuo, kZubehoerBezeichnung, Value);
}
int32_t TZubehoer::GetLaenge() const {
  return long_of(Fuo, kZubehoerLaenge);
}
void TZubehoer::SetLaenge(int32_t Value) {
  set_long(Fuo, kZubehoerLaenge, Value);
}
int32_t TZubehoer::GetVE() const {
  return long_of(Fuo, kZubehoerVE);
}
void TZubehoer::SetVE(int32_t Value) {
  set_long(Fuo, kZubehoerVE, Value);
}
std::string TZubehoer::GetGUID() const {
  return text_of(Fuo, kZubehoerGUID);
}
void TZubehoer::SetGUID(const std::string& Value) {
  set_text(Fuo, kZubehoerGUID, Value);
}
std::string TZubehoer::GetBild() const {
  return text_of(Fuo, kZubehoerBild);
}
void TZubehoer::SetBild(const std::string& Value) {
  set_text(Fuo, kZubehoerBild, Value);
}
std::string TZubehoer::GetContent() const {
  return text_of(Fuo, kZubehoerContent);
}
void TZubehoer::SetContent(const std::string& Value) {
  set_text(Fuo, kZubehoerContent, Value);
}

std::string TZubehoer::GetNummerAuto(double /*aDurchmesser*/) const {
  return GetNummer();
}
std::string TZubehoer::GetBezeichnungAuto(double /*aDurchmesser*/) const {
  return GetBezeichnung();
}

// --- TZubehoerListe ---

TZubehoer* TZubehoerListe::Add(std::unique_ptr<TZubehoer> Item) {
  FItems.push_back(std::move(Item));
  return FItems.back().get();
}

// --- TArtikel ---

TArtikel::TArtikel() : FOwnRecord(empty_record("Artikel")) {
  FUO = FOwnRecord.get();
}

TArtikel::~TArtikel() = default;

void TArtikel::append_accessories(TUniversalObject* Record) {
  if (Record == nullptr || Record->GetChildList() == nullptr) return;
  const objectlist::TUniversalList& children = *Record->GetChildList();
  for (int32_t i = 0; i < children.GetCount(); ++i) {
    auto accessory = std::make_unique<TZubehoer>();
    accessory->Initialize(children.Get(i));
    FZubehoer.Add(std::move(accessory));
  }
}

void TArtikel::drop_views_of_own_children() {
  const objectlist::TUniversalList* children = FUO ? FUO->GetChildList() : nullptr;
  if (children == nullptr) return;
  FZubehoer.RemoveIf([&](const TZubehoer& View) {
    TUniversalObject* record = View.GetRecord();
    return record != nullptr && record->GetParentList() == children;
  });
}

void TArtikel::Initialize(TUniversalObject* Source) {
  borrow(FUO, FOwnRecord, Source);
  append_accessories(Source);
}

void TArtikel::Assign(const TArtikel& Source) {
  if (FUO == nullptr || Source.FUO == nullptr) return;
  if (FUO != Source.FUO) {
    drop_views_of_own_children();
    FUO->Assign(Source.FUO, true, true, 0);
  }
  // The views read the copied children, so they stay valid when Source goes.
  append_accessories(FUO);
}

void TArtikel::LoadFromUniObject(TUniversalObject* uniobject) {
  if (FUO == nullptr || uniobject == nullptr || uniobject == FUO) return;
  drop_views_of_own_children();
  FUO->Assign(uniobject, true, true, 0);
}

void TArtikel::SaveToUniObject(TUniversalObject* uniobject) const {
  if (uniobject != nullptr && FUO != nullptr) uniobject->Assign(FUO, true, true, 0);
}

std::string TArtikel::GetArtikelnummer() const {
  return text_of(FUO, kArtikelnummer);
}
void TArtikel::SetArtikelnummer(const std::string& Value) {
  set_text(FUO, kArtikelnummer, Value);
}
std::string TArtikel::GetBezeichnung() const {
  return text_of(FUO, kArtikelBezeichnung);
}
void TArtikel::SetBezeichnung(const std::string& Value) {
  set_text(FUO, kArtikelBezeichnung, Value);
}
int32_t TArtikel::GetLaenge() const {
  return long_of(FUO, kArtikelLaenge);
}
void TArtikel::SetLaenge(int32_t Value) {
  set_long(FUO, kArtikelLaenge, Value);
}
int32_t TArtikel::GetTfix() const {
  return long_of(FUO, kTfix);
}
void TArtikel::SetTfix(int32_t Value) {
  set_long(FUO, kTfix, Value);
}
int32_t TArtikel::GetVE() const {
  return long_of(FUO, kArtikelVE);
}
void TArtikel::SetVE(int32_t Value) {
  set_long(FUO, kArtikelVE, Value);
}
std::string TArtikel::GetGUID() const {
  return text_of(FUO, kArtikelGUID);
}
void TArtikel::SetGUID(const std::string& Value) {
  set_text(FUO, kArtikelGUID, Value);
}
std::string TArtikel::GetBild() const {
  return text_of(FUO, kArtikelBild);
}
void TArtikel::SetBild(const std::string& Value) {
  set_text(FUO, kArtikelBild, Value);
}
std::string TArtikel::GetContent() const {
  return text_of(FUO, kArtikelContent);
}
void TArtikel::SetContent(const std::string& Value) {
  set_text(FUO, kArtikelContent, Value);
}

int32_t TArtikel::GetZuordnungsNr() const {
  return FUO ? FUO->GetZuordnungNr() : 0;
}
void TArtikel::SetZuordnungsNr(int32_t Value) {
  if (FUO != nullptr) FUO->SetZuordnungNr(Value);
}

}  // namespace anchormodel
