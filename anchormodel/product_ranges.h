#pragma once
// The product ranges of ProductRanges.db in the shared folder's data/: the set of anchors the
// maker offers in one market region, each with a picture. Every range is a first-level object
// of the file (type id 1001, "Produktpalette") with text 1600 = name (a region code), image
// 1601 = picture and text 1602 = RTF address; anchor records name the ranges they belong to by
// the ranges' assignment numbers.
//
// TProduktpalettenInfoList keeps the file's object list and one TProduktpalettenInfo per range,
// sorted by name; a range's position in the sorted list is its image index. Every change
// through the list or a range's setters is written to the file at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/unilist_fwd.h"

namespace objectlist {
class TPicture;
}

namespace anchormodel {

class TProduktpalettenInfoList;

constexpr int32_t kTypIdProduktpalette = 1001;

// The region number of a range name by exact comparison with the region codes ("AUT" 1 ...
// "CHN" 28); 0 for every other name.
int32_t region_of_range_name(const std::string& Name);

class TProduktpalettenInfo {
 public:
  // Reads the range from DBObject, which it borrows: a copy of picture 1601, name 1600, the
  // region of the name and RTF address 1602. The setters save through Owner (none: no save).
  explicit TProduktpalettenInfo(objectlist::TUniversalObject* DBObject,
                                TProduktpalettenInfoList* Owner = nullptr);
  ~TProduktpalettenInfo();
  TProduktpalettenInfo(const TProduktpalettenInfo&) = delete;
  TProduktpalettenInfo& operator=(const TProduktpalettenInfo&) = delete;

  // The object's assignment number; setting it saves nothing.
  int32_t GetZuordnungsnummer() const;
  void SetZuordnungsnummer(int32_t Value);
  // The range's own copy of its picture; never nullptr.
  const objectlist::TPicture* GetBitmap() const { return FBitmap.get(); }
  // Copies Value into the own picture and into image 1601, then saves.
  void SetBitmap(const objectlist::TPicture* Value);
  const std::string& GetName() const { return FName; }
  // Writes the field and text 1600, then saves; the region follows the name only when the file
  // is read again.
  void SetName(const std::string& Value);
  int32_t GetRegion() const { return FRegion; }
  // Writes the field only, then saves the file as it is.
  void SetRegion(int32_t Value);
  const std::string& GetRTFAddress() const { return FRTFAddress; }
  // Writes the field and text 1602, then saves.
  void SetRTFAddress(const std::string& Value);
  objectlist::TUniversalObject* GetDatabaseObject() const { return FDatabaseObject; }

 private:
  void save() const;

  std::unique_ptr<objectlist::TPicture> FBitmap;
  std::string FName;
  int32_t FRegion = 0;
  std::string FRTFAddress;
  objectlist::TUniversalObject* FDatabaseObject;  // borrowed from the owner's object list
  TProduktpalettenInfoList* FOwner;               // not owned
};

// Orders two ranges by their names: an ordinal, case-sensitive byte compare of the UTF-8 texts
// (not the platform's text collation). Negative, zero or positive.
class TMyComparer {
 public:
  int32_t Compare(const TProduktpalettenInfo& Left, const TProduktpalettenInfo& Right) const;
};

class TProduktpalettenInfoList {
 public:
  // Told after InitializeList sorted the ranges, so that whoever shows their pictures (the data
  // module's image list) rebuilds them in the list's order.
  using PaletteImagesHandler = std::function<void(const TProduktpalettenInfoList&)>;

  // Loads ProductRanges.db of the shared data folder when it exists. A file that is there but
  // does not read leaves the list empty and its reason in GetLoadError; the object-list layer
  // shows nothing of it, so that the caller can name the file. The range list stays empty until
  // InitializeList. nullptr takes a comparer of its own.
  explicit TProduktpalettenInfoList(std::shared_ptr<const TMyComparer> AComparer = nullptr);
  // Frees the object list, then the ranges.
  ~TProduktpalettenInfoList();
  TProduktpalettenInfoList(const TProduktpalettenInfoList&) = delete;
  TProduktpalettenInfoList& operator=(const TProduktpalettenInfoList&) = delete;

  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  TProduktpalettenInfo* Get(int32_t Index) const {
    return FItems.at(static_cast<size_t>(Index)).get();
  }

  // One range per object of the file's list, sorted by the comparer (ranges of equal names keep
  // their file order); then the pictures handler is told.
  void InitializeList();
  // The index of the last range with this region number; -1 when none.
  int32_t GetImageIndexByRegion(int32_t Region) const;
  // The last range with this region number or assignment number; nullptr when none.
  TProduktpalettenInfo* GetRegionInfoByRegion(int32_t Region) const;
  TProduktpalettenInfo* GetRegionInfoByZuordnungsnummer(int32_t Zuordnungsnummer) const;

  // Adds a range object with a free id as its assignment number, name, picture and an empty RTF
  // address, saves and rebuilds the list. False when anything fails; the new object is then
  // taken out again, so the list and the file stay as they were.
  bool NewProduktpalette(const std::string& Name, const objectlist::TPicture* Picture);
  // Removes and frees the first-level object with this assignment number (when there is one),
  // saves and rebuilds the list. False when anything fails; the object is then put back.
  bool DeleteByZuordnungsnummer(int32_t Zuordnungsnummer);
  // Writes the object list to the file (packed, no password, version 17), through a temporary
  // file, so the file is either the old or the new one. False when the save was reported as
  // failed.
  bool Save();

  objectlist::TUniversalList* GetDatabase() const { return FDatabase.get(); }
  const std::string& GetFilename() const { return FFilename; }
  // Why the file that is there did not read; "" when it read or is missing.
  const std::string& GetLoadError() const { return FLoadError; }
  void SetPaletteImagesHandler(PaletteImagesHandler Handler) {
    FPaletteImagesHandler = std::move(Handler);
  }

 private:
  std::vector<std::unique_ptr<TProduktpalettenInfo>> FItems;
  std::shared_ptr<const TMyComparer> FComparer;
  std::unique_ptr<objectlist::TUniversalList> FDatabase;
  std::string FFilename;
  std::string FLoadError;
  PaletteImagesHandler FPaletteImagesHandler;
};

}  // namespace anchormodel
