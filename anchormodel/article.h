#pragma once
// Thin views on the article records of the product database: TArtikel reads an article record,
// TZubehoer one of its accessories (the article's child objects). A view either owns the empty
// record it creates for itself or borrows the record Initialize hands it; it frees only its own.
// Getters of absent properties answer "" or 0.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/unilist_fwd.h"

namespace anchormodel {

// The record a view reads, its own or a borrowed one, and its short properties by id.
class RecordView {
 public:
  RecordView(const RecordView&) = delete;
  RecordView& operator=(const RecordView&) = delete;

  // The record the view reads.
  objectlist::TUniversalObject* GetRecord() const { return FRecord; }

 protected:
  // An own empty record with that name.
  explicit RecordView(const std::string& Name);
  ~RecordView();

  // Reads Source from now on, borrowed; the own record is freed unless it is Source.
  void borrow(objectlist::TUniversalObject* Source);
  // "" and 0 when absent; setters create the property.
  std::string text(int32_t PropID) const;
  int32_t number(int32_t PropID) const;
  void set_text(int32_t PropID, const std::string& Value);
  void set_number(int32_t PropID, int32_t Value);

 private:
  objectlist::TUniversalObject* FRecord;
  std::unique_ptr<objectlist::TUniversalObject> FOwnRecord;  // empty once FRecord is borrowed
};

class TZubehoer : public RecordView {
 public:
  // An own empty record named "Zubehör".
  TZubehoer();
  ~TZubehoer();

  // Reads Source from now on; Source is borrowed, not copied.
  void Initialize(objectlist::TUniversalObject* Source) { borrow(Source); }
  // Copies the fields and properties of Source's record into this record (no child objects).
  void Assign(const TZubehoer& Source);
  // Copies this record with its child objects into uniObject.
  void SaveToUniObject(objectlist::TUniversalObject* uniObject) const;

  std::string GetNummer() const;  // the accessory's article number
  void SetNummer(const std::string& Value);
  std::string GetBezeichnung() const;
  void SetBezeichnung(const std::string& Value);
  int32_t GetLaenge() const;
  void SetLaenge(int32_t Value);
  int32_t GetVE() const;  // packing unit
  void SetVE(int32_t Value);
  std::string GetGUID() const;
  void SetGUID(const std::string& Value);
  std::string GetBild() const;  // picture file name
  void SetBild(const std::string& Value);
  std::string GetContent() const;
  void SetContent(const std::string& Value);

  // Nummer and Bezeichnung; the diameter does not change them.
  std::string GetNummerAuto(double aDurchmesser) const;
  std::string GetBezeichnungAuto(double aDurchmesser) const;
};

// The owning list of an article's accessory views.
class TZubehoerListe {
 public:
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  TZubehoer* Get(int32_t Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
  // Takes Item over and appends it.
  TZubehoer* Add(std::unique_ptr<TZubehoer> Item);
  void Clear() { FItems.clear(); }
  // Frees the views that Drop answers true for; the others keep their order.
  template <typename Pred>
  void RemoveIf(Pred Drop) {
    std::erase_if(FItems, [&](const std::unique_ptr<TZubehoer>& Item) { return Drop(*Item); });
  }

 private:
  std::vector<std::unique_ptr<TZubehoer>> FItems;
};

class TArtikel : public RecordView {
 public:
  // An own empty record named "Artikel" and no accessories.
  TArtikel();
  ~TArtikel();

  // Reads Source from now on (borrowed, not copied) and appends one accessory view per child
  // object of Source, in order. Accessories present before stay: call it once.
  void Initialize(objectlist::TUniversalObject* Source);
  // Copies Source's record (properties and child objects) into this record and appends one
  // accessory view per copied child object. Accessories present before stay, except views of
  // this record's former children, which the copy frees: call it once.
  void Assign(const TArtikel& Source);
  // Copies uniobject into this record, or this record into uniobject (properties and child
  // objects); views of this record's former children go with them, the others stay.
  void LoadFromUniObject(objectlist::TUniversalObject* uniobject);
  void SaveToUniObject(objectlist::TUniversalObject* uniobject) const;

  std::string GetArtikelnummer() const;
  void SetArtikelnummer(const std::string& Value);
  std::string GetBezeichnung() const;
  void SetBezeichnung(const std::string& Value);
  int32_t GetLaenge() const;
  void SetLaenge(int32_t Value);
  int32_t GetTfix() const;  // fixture thickness
  void SetTfix(int32_t Value);
  int32_t GetVE() const;  // packing unit
  void SetVE(int32_t Value);
  std::string GetGUID() const;
  void SetGUID(const std::string& Value);
  std::string GetBild() const;  // picture file name
  void SetBild(const std::string& Value);
  std::string GetContent() const;
  void SetContent(const std::string& Value);
  // The record's assignment number.
  int32_t GetZuordnungsNr() const;
  void SetZuordnungsNr(int32_t Value);

  TZubehoerListe* GetZubehoer() { return &FZubehoer; }
  const TZubehoerListe* GetZubehoer() const { return &FZubehoer; }

 private:
  // One accessory view per child object of Record, appended in order.
  void append_accessories(objectlist::TUniversalObject* Record);
  // Frees the accessory views that read children of this record, before a copy into the
  // record replaces those children.
  void drop_views_of_own_children();

  TZubehoerListe FZubehoer;
};

class TCustomGeometrie;

// The thickness an article must clamp, in mm: the anchor plate, where there is one, and the
// layer under it.
double ClampThickness(const TCustomGeometrie& Geometrie);

// The article proposed for an anchor: the first of Articles whose tfix reaches Thickness; where
// none does, the first, with LongEnough false. Index -1 without articles.
struct TProposedArticle {
  int32_t Index = -1;
  bool LongEnough = false;
};
TProposedArticle ProposeArticle(const objectlist::TUniversalList* Articles, double Thickness);

}  // namespace anchormodel
