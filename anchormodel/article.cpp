#include "anchormodel/article.h"

#include <algorithm>

#include "anchormodel/geometry_view.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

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

}  // namespace

// --- RecordView ---

RecordView::RecordView(const std::string& Name)
    : FOwnRecord(std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, Name, nullptr)) {
  FRecord = FOwnRecord.get();
}

RecordView::~RecordView() = default;

void RecordView::borrow(TUniversalObject* Source) {
  FRecord = Source;
  if (FOwnRecord.get() != Source) FOwnRecord.reset();
}

std::string RecordView::text(int32_t PropID) const {
  std::string value;
  if (FRecord != nullptr) FRecord->GetShortPropValue_Text(PropID, value);
  return value;
}

int32_t RecordView::number(int32_t PropID) const {
  int32_t value = 0;
  if (FRecord != nullptr) FRecord->GetShortPropValue_LongInt(PropID, value);
  return value;
}

void RecordView::set_text(int32_t PropID, const std::string& Value) {
  if (FRecord != nullptr) FRecord->SetShortPropValue_Text(Value, PropID);
}

void RecordView::set_number(int32_t PropID, int32_t Value) {
  if (FRecord != nullptr) FRecord->SetShortPropValue_LongInt(Value, PropID);
}

// --- TZubehoer ---

TZubehoer::TZubehoer() : RecordView("Zubehör") {}

TZubehoer::~TZubehoer() = default;

void TZubehoer::Assign(const TZubehoer& Source) {
  if (GetRecord() != nullptr && Source.GetRecord() != nullptr) {
    GetRecord()->Assign(Source.GetRecord(), true, false, 0);
  }
}

void TZubehoer::SaveToUniObject(TUniversalObject* uniObject) const {
  if (uniObject != nullptr && GetRecord() != nullptr) uniObject->Assign(GetRecord(), true, true, 0);
}

std::string TZubehoer::GetNummer() const {
  return text(kNummer);
}
void TZubehoer::SetNummer(const std::string& Value) {
  set_text(kNummer, Value);
}
std::string TZubehoer::GetBezeichnung() const {
  return text(kZubehoerBezeichnung);
}
void TZubehoer::SetBezeichnung(const std::string& Value) {
  set_text(kZubehoerBezeichnung, Value);
}
int32_t TZubehoer::GetLaenge() const {
  return number(kZubehoerLaenge);
}
void TZubehoer::SetLaenge(int32_t Value) {
  set_number(kZubehoerLaenge, Value);
}
int32_t TZubehoer::GetVE() const {
  return number(kZubehoerVE);
}
void TZubehoer::SetVE(int32_t Value) {
  set_number(kZubehoerVE, Value);
}
std::string TZubehoer::GetGUID() const {
  return text(kZubehoerGUID);
}
void TZubehoer::SetGUID(const std::string& Value) {
  set_text(kZubehoerGUID, Value);
}
std::string TZubehoer::GetBild() const {
  return text(kZubehoerBild);
}
void TZubehoer::SetBild(const std::string& Value) {
  set_text(kZubehoerBild, Value);
}
std::string TZubehoer::GetContent() const {
  return text(kZubehoerContent);
}
void TZubehoer::SetContent(const std::string& Value) {
  set_text(kZubehoerContent, Value);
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

TArtikel::TArtikel() : RecordView("Artikel") {}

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
  const objectlist::TUniversalList* children = GetRecord() ? GetRecord()->GetChildList() : nullptr;
  if (children == nullptr) return;
  FZubehoer.RemoveIf([&](const TZubehoer& View) {
    TUniversalObject* record = View.GetRecord();
    return record != nullptr && record->GetParentList() == children;
  });
}

void TArtikel::Initialize(TUniversalObject* Source) {
  borrow(Source);
  append_accessories(Source);
}

void TArtikel::Assign(const TArtikel& Source) {
  TUniversalObject* record = GetRecord();
  if (record == nullptr || Source.GetRecord() == nullptr) return;
  if (record != Source.GetRecord()) {
    drop_views_of_own_children();
    record->Assign(Source.GetRecord(), true, true, 0);
  }
  // The views read the copied children, so they stay valid when Source goes.
  append_accessories(record);
}

void TArtikel::LoadFromUniObject(TUniversalObject* uniobject) {
  if (GetRecord() == nullptr || uniobject == nullptr || uniobject == GetRecord()) return;
  drop_views_of_own_children();
  GetRecord()->Assign(uniobject, true, true, 0);
}

void TArtikel::SaveToUniObject(TUniversalObject* uniobject) const {
  if (uniobject != nullptr && GetRecord() != nullptr) uniobject->Assign(GetRecord(), true, true, 0);
}

std::string TArtikel::GetArtikelnummer() const {
  return text(kArtikelnummer);
}
void TArtikel::SetArtikelnummer(const std::string& Value) {
  set_text(kArtikelnummer, Value);
}
std::string TArtikel::GetBezeichnung() const {
  return text(kArtikelBezeichnung);
}
void TArtikel::SetBezeichnung(const std::string& Value) {
  set_text(kArtikelBezeichnung, Value);
}
int32_t TArtikel::GetLaenge() const {
  return number(kArtikelLaenge);
}
void TArtikel::SetLaenge(int32_t Value) {
  set_number(kArtikelLaenge, Value);
}
int32_t TArtikel::GetTfix() const {
  return number(kTfix);
}
void TArtikel::SetTfix(int32_t Value) {
  set_number(kTfix, Value);
}
int32_t TArtikel::GetVE() const {
  return number(kArtikelVE);
}
void TArtikel::SetVE(int32_t Value) {
  set_number(kArtikelVE, Value);
}
std::string TArtikel::GetGUID() const {
  return text(kArtikelGUID);
}
void TArtikel::SetGUID(const std::string& Value) {
  set_text(kArtikelGUID, Value);
}
std::string TArtikel::GetBild() const {
  return text(kArtikelBild);
}
void TArtikel::SetBild(const std::string& Value) {
  set_text(kArtikelBild, Value);
}
std::string TArtikel::GetContent() const {
  return text(kArtikelContent);
}
void TArtikel::SetContent(const std::string& Value) {
  set_text(kArtikelContent, Value);
}

int32_t TArtikel::GetZuordnungsNr() const {
  return GetRecord() ? GetRecord()->GetZuordnungNr() : 0;
}
void TArtikel::SetZuordnungsNr(int32_t Value) {
  if (GetRecord() != nullptr) GetRecord()->SetZuordnungNr(Value);
}

double ClampThickness(const TCustomGeometrie& Geometrie) {
  // Without a plate h reads 0.
  return Geometrie.Geth() + Geometrie.GetDicke_NichttragendeSchicht();
}

TProposedArticle ProposeArticle(const objectlist::TUniversalList* Articles, double Thickness) {
  const int32_t count = Articles != nullptr ? Articles->GetCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    TArtikel artikel;
    artikel.Initialize(Articles->Get(i));
    if (artikel.GetTfix() >= Thickness) return {i, true};
  }
  return {count > 0 ? 0 : -1, false};
}

}  // namespace anchormodel
