#include "anchormodel/product_ranges.h"

#include <algorithm>
#include <string_view>

#include "objectlist/core/load_save_errors_raise.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/picture.h"
#include "platform/data_files.h"
#include "platform/file_util.h"

namespace anchormodel {

namespace {

using objectlist::TPicture;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

constexpr int32_t kName = 1600;
constexpr int32_t kPicture = 1601;
constexpr int32_t kRTFAddress = 1602;
constexpr int32_t kFileVersion = 17;

struct RegionCode {
  std::string_view code;
  int32_t number;
};

constexpr RegionCode kRegions[] = {
    {"AUT", 1},  {"BEL", 2},  {"HRV", 3},  {"CZE", 4},  {"DNK", 5},     {"FIN", 6},  {"DEU", 7},
    {"HUN", 8},  {"ITA", 9},  {"NLD", 10}, {"NOR", 11}, {"POL", 12},    {"PRT", 13}, {"SVN", 14},
    {"ESP", 15}, {"SWE", 16}, {"TUR", 17}, {"BGR", 18}, {"Baltic", 19}, {"ROU", 20}, {"RUS", 21},
    {"SVK", 22}, {"UKR", 23}, {"MEX", 24}, {"ZAF", 25}, {"ARE", 26},    {"GBR", 27}, {"CHN", 28},
};

std::string text_of(const TUniversalObject& Object, int32_t PropID) {
  std::string value;
  Object.GetShortPropValue_Text(PropID, value);
  return value;
}

// The last item for which Match holds; nullptr when none.
template <typename Items, typename Pred>
TProduktpalettenInfo* last_match(const Items& Ranges, Pred Match) {
  for (auto it = Ranges.rbegin(); it != Ranges.rend(); ++it) {
    if (Match(**it)) return it->get();
  }
  return nullptr;
}

}  // namespace

int32_t region_of_range_name(const std::string& Name) {
  for (const RegionCode& region : kRegions) {
    if (region.code == Name) return region.number;
  }
  return 0;
}

// --- TProduktpalettenInfo ---

TProduktpalettenInfo::TProduktpalettenInfo(TUniversalObject* DBObject,
                                           TProduktpalettenInfoList* Owner)
    : FBitmap(std::make_unique<TPicture>()), FDatabaseObject(DBObject), FOwner(Owner) {
  TPicture* picture = nullptr;
  DBObject->GetShortPropValue_Image(kPicture, picture);
  FBitmap->Assign(picture);
  FName = text_of(*DBObject, kName);
  FRegion = region_of_range_name(FName);
  FRTFAddress = text_of(*DBObject, kRTFAddress);
}

TProduktpalettenInfo::~TProduktpalettenInfo() = default;

void TProduktpalettenInfo::save() const {
  if (FOwner != nullptr) FOwner->Save();
}

int32_t TProduktpalettenInfo::GetZuordnungsnummer() const {
  return FDatabaseObject->GetZuordnungNr();
}

void TProduktpalettenInfo::SetZuordnungsnummer(int32_t Value) {
  FDatabaseObject->SetZuordnungNr(Value);
}

void TProduktpalettenInfo::SetBitmap(const TPicture* Value) {
  FBitmap->Assign(Value);
  FDatabaseObject->SetShortPropValue_Image(Value, kPicture);
  save();
}

void TProduktpalettenInfo::SetName(const std::string& Value) {
  FName = Value;
  FDatabaseObject->SetShortPropValue_Text(Value, kName);
  save();
}

void TProduktpalettenInfo::SetRegion(int32_t Value) {
  FRegion = Value;
  save();
}

void TProduktpalettenInfo::SetRTFAddress(const std::string& Value) {
  FRTFAddress = Value;
  FDatabaseObject->SetShortPropValue_Text(Value, kRTFAddress);
  save();
}

// --- TMyComparer ---

int32_t TMyComparer::Compare(const TProduktpalettenInfo& Left,
                             const TProduktpalettenInfo& Right) const {
  const int order = Left.GetName().compare(Right.GetName());
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// --- TProduktpalettenInfoList ---

TProduktpalettenInfoList::TProduktpalettenInfoList(std::shared_ptr<const TMyComparer> AComparer)
    : FComparer(AComparer ? std::move(AComparer) : std::make_shared<TMyComparer>()),
      FDatabase(std::make_unique<TUniversalList>()),
      FFilename(platform::DataFilePath(platform::DataFile::kProductRanges)) {
  if (!platform::FileExists(FFilename)) return;
  // Loaded before any window exists: the layer's own message could not say which file it means.
  const objectlist::LoadSaveErrorsRaise raise;
  try {
    FDatabase->LoadFrom_File(FFilename, "", false);
  } catch (const std::exception& e) {
    FDatabase->Clear();
    FLoadError = objectlist::failure_text(e);
  }
}

TProduktpalettenInfoList::~TProduktpalettenInfoList() {
  FDatabase.reset();
  FItems.clear();
}

void TProduktpalettenInfoList::InitializeList() {
  FItems.clear();
  for (int32_t i = 0; i < FDatabase->GetCount(); ++i) {
    FItems.push_back(std::make_unique<TProduktpalettenInfo>(FDatabase->Get(i), this));
  }
  std::stable_sort(FItems.begin(), FItems.end(), [this](const auto& Left, const auto& Right) {
    return FComparer->Compare(*Left, *Right) < 0;
  });
  if (FPaletteImagesHandler) FPaletteImagesHandler(*this);
}

int32_t TProduktpalettenInfoList::GetImageIndexByRegion(int32_t Region) const {
  for (int32_t i = GetCount() - 1; i >= 0; --i) {
    if (FItems[static_cast<size_t>(i)]->GetRegion() == Region) return i;
  }
  return -1;
}

TProduktpalettenInfo* TProduktpalettenInfoList::GetRegionInfoByRegion(int32_t Region) const {
  return last_match(FItems,
                    [&](const TProduktpalettenInfo& Range) { return Range.GetRegion() == Region; });
}

TProduktpalettenInfo* TProduktpalettenInfoList::GetRegionInfoByZuordnungsnummer(
    int32_t Zuordnungsnummer) const {
  return last_match(FItems, [&](const TProduktpalettenInfo& Range) {
    return Range.GetZuordnungsnummer() == Zuordnungsnummer;
  });
}

bool TProduktpalettenInfoList::NewProduktpalette(const std::string& Name, const TPicture* Picture) {
  TUniversalObject* range = nullptr;
  bool saved = false;
  try {
    range = FDatabase->NewItem(nullptr, kTypIdProduktpalette, "Produktpalette");
    if (range == nullptr) return false;
    range->SetZuordnungNr(range->GetID());
    range->SetShortPropValue_Text(Name, kName);
    range->SetShortPropValue_Image(Picture, kPicture);
    range->SetShortPropValue_Text("", kRTFAddress);
    saved = Save();
    if (!saved) {
      FDatabase->Remove_Objekt(range, true);
      return false;
    }
    InitializeList();
    return true;
  } catch (...) {
    // Without a save the file still lacks the range, so the list must lack it too.
    if (range != nullptr && !saved) FDatabase->Remove_Objekt(range, true);
    return false;
  }
}

bool TProduktpalettenInfoList::DeleteByZuordnungsnummer(int32_t Zuordnungsnummer) {
  // The object is freed only once the file no longer holds it: until then the ranges still
  // point at it, and a failed save puts it back where it was.
  std::unique_ptr<TUniversalObject> removed;
  int32_t index = -1;
  bool saved = false;
  const auto put_back = [&] {
    if (!removed) return;
    if (FDatabase->Insert(index, removed.get())) {
      removed.release();
    } else {
      FItems.clear();  // none may point at the object freed on return
    }
  };
  try {
    if (TUniversalObject* range = FDatabase->SearchObjectByZuordnungNr(Zuordnungsnummer, true)) {
      index = FDatabase->Remove_Objekt(range, false);
      removed.reset(range);
    }
    saved = Save();
    if (!saved) {
      put_back();
      return false;
    }
    InitializeList();
    return true;
  } catch (...) {
    // After a save, InitializeList has already let go of the ranges that pointed at it.
    if (!saved) put_back();
    return false;
  }
}

bool TProduktpalettenInfoList::Save() {
  return FDatabase->SaveTo_File(FFilename, true, "", false, kFileVersion);
}

}  // namespace anchormodel
