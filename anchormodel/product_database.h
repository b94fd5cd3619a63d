#pragma once
// TDatenbank: the maker's product data in the shared folder's data/: the anchors of the two
// calculation methods and the user's own anchors, the articles (each with its accessories as
// child objects), the documents, and the maps that assign articles and documents to anchors.
// Records are joined by their assignment numbers (ZuordnungNr), not by id.
//
// The type id an anchor record gets here selects its calculation method for the rest of the
// program: 1002 for Duebel.db, 1015 for DuebelTR029.db, 1003 for CustomDuebel.db.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/assignment_map.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_fwd.h"
#include "platform/data_files.h"

namespace anchormodel {

class TArtikel;

// A product file (or the profile file) that is there but does not read, with the object-list
// layer set to raise load errors: the program cannot stand on part of its product data. It is
// the layer's read error, with the file's name at hand for the caller's message.
class EProductFileError : public objectlist::EUniListReadError {
 public:
  EProductFileError(const std::string& FileName, const std::string& Reason)
      : objectlist::EUniListReadError(FileName + ": " + Reason), FFileName(FileName) {}
  const char* ClassName() const override { return "EProductFileError"; }
  const std::string& FileName() const { return FFileName; }

 private:
  std::string FFileName;
};

// Type ids of the anchor records by the file they come from.
constexpr int32_t kTypIdDuebel = 1002;
constexpr int32_t kTypIdDuebelTR029 = 1015;
constexpr int32_t kTypIdCustomDuebel = 1003;

class TDatenbank {
 public:
  // Five empty lists and two empty maps.
  TDatenbank();
  ~TDatenbank();
  TDatenbank(const TDatenbank&) = delete;
  TDatenbank& operator=(const TDatenbank&) = delete;

  // Loads every file of the shared data folder that exists (a missing one leaves its list or
  // map empty), then gives every anchor record the type id of its file, whatever was stored.
  // A file that exists but cannot be read is reported by the object-list layer's load rule;
  // where that rule raises, the error passes out as an EProductFileError naming the file.
  void Initialize();
  // Writes the five record lists (packed, no password, version 17) and the two maps to their
  // files. False when a save was reported as failed; the files after it are still written.
  bool Save();

  // Every list below is new and belongs to the caller; the order is that of the map's values,
  // and a value without a record adds nothing. An anchor without assignments gives an empty
  // list. Records are found on the first level of their list by assignment number.
  // A full copy (properties and child objects) of each assigned article.
  std::unique_ptr<objectlist::TUniversalList> GetArtikelByDuebel(
      objectlist::TUniversalObject* uoDuebel);
  // A full copy of each assigned document, made in a new item named "Dokument".
  std::unique_ptr<objectlist::TUniversalList> GetDokumentObjekteByDuebel(
      objectlist::TUniversalObject* uoDuebel);
  // The name (text 200) of each assigned document.
  std::vector<std::string> GetDokumentNamenByDuebel(objectlist::TUniversalObject* uoDuebel);

  // In list order, of every record that has the property: the article pictures (text 256), the
  // document names (text 200), the pictures of every accessory of every article (text 305).
  std::vector<std::string> GetArtikelBilder() const;
  std::vector<std::string> GetDokumente() const;
  std::vector<std::string> GetZubehoerBilder() const;

  // True when the anchor's assignment number is a key of the map and the article's (document's)
  // assignment number is among its values.
  bool BelongArtikelToDuebel(objectlist::TUniversalObject* uoDuebel, const TArtikel* artikel) const;
  bool BelongDokumentToDuebel(objectlist::TUniversalObject* uoDuebel,
                              objectlist::TUniversalObject* uoDokument) const;

  // The largest assignment number of the three anchor lists (0 when they are empty) plus 100.
  // Records handed over count with the numbers they had when they were handed over, which a
  // new read of their file would give again; the list is not read again for this.
  int32_t GetNextFreeDuebelZuordNr() const;

  // Hands the anchor records of the file with that type id (kTypIdDuebel, kTypIdDuebelTR029,
  // kTypIdCustomDuebel) to the caller, as Initialize left them: the pre-selection takes them
  // over instead of copying thousands of records. The database's list is read again from the
  // file Initialize read, as Initialize reads it, when it is next asked for. Nullptr for
  // another type id.
  std::unique_ptr<objectlist::TUniversalList> TakeDuebelRecords(int32_t TypID);

  // The lists and maps; the database owns them. A setter frees the one it replaces; nullptr
  // puts an empty one in its place. An anchor list whose records were handed over is read
  // again first, with Initialize's failures.
  objectlist::TUniversalList* GetDuebelList() const;
  void SetDuebelList(std::unique_ptr<objectlist::TUniversalList> Value);
  objectlist::TUniversalList* GetDuebelListTR029() const;
  void SetDuebelListTR029(std::unique_ptr<objectlist::TUniversalList> Value);
  objectlist::TUniversalList* GetCustomDuebelList() const;
  void SetCustomDuebelList(std::unique_ptr<objectlist::TUniversalList> Value);
  objectlist::TUniversalList* GetArtikelList() const { return FULArtikel.get(); }
  void SetArtikelList(std::unique_ptr<objectlist::TUniversalList> Value);
  objectlist::TUniversalList* GetDokumenteList() const { return FULDokumente.get(); }
  void SetDokumenteList(std::unique_ptr<objectlist::TUniversalList> Value);
  TZuordnung* GetZuordnungDuebelArtikel() const { return FZuordnungDueArt.get(); }
  void SetZuordnungDuebelArtikel(std::unique_ptr<TZuordnung> Value);
  TZuordnung* GetZuordnungDuebelDokumente() const { return FZuordnungDueDok.get(); }
  void SetZuordnungDuebelDokumente(std::unique_ptr<TZuordnung> Value);

 private:
  // One anchor file's records, with the type id they get, the file Initialize read them from
  // and whether (and with which largest assignment number) they were handed over.
  struct TDuebelFile {
    platform::DataFile File;
    int32_t TypID;
    std::unique_ptr<objectlist::TUniversalList> List;
    std::string LoadedFrom;
    bool HandedOver = false;
    int32_t LargestHandedOver = 0;  // the largest assignment number of the records handed over
  };
  // The list of Anchors, read again from its file first when its records were handed over.
  objectlist::TUniversalList* duebel_list(TDuebelFile& Anchors) const;
  TDuebelFile* duebel_file_of(int32_t TypID);

  // Mutable: a getter reads handed-over records again.
  mutable TDuebelFile FULDuebel;
  mutable TDuebelFile FULDuebelTR029;
  mutable TDuebelFile FULDuebelCustom;
  std::unique_ptr<objectlist::TUniversalList> FULArtikel;
  std::unique_ptr<objectlist::TUniversalList> FULDokumente;
  std::unique_ptr<TZuordnung> FZuordnungDueArt;
  std::unique_ptr<TZuordnung> FZuordnungDueDok;
};

}  // namespace anchormodel
