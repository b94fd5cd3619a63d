#pragma once
// What the document's space tables (model spaces, paper spaces, layouts) share beyond every
// drawing table: named entries that report their changes through the table, the table's own
// change event and its status bits.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "cad/render/scene_object.h"
#include "cad/tables/drawing_table.h"
#include "objectlist/core/unilist_helpers.h"
#include "platform/text_compare.h"

namespace cad {

class TCAD_Document;

template <typename Entry, int32_t DefaultUniObjectID>
class SpaceTable : public DrawingTable<Entry, TCAD_Document, DefaultUniObjectID> {
 public:
  // Null outside 0 .. Count - 1.
  [[nodiscard]] Entry* Get(int32_t Index) const { return this->entry_or_null(Index); }
  // The first name equal regardless of letter case; -1 when none.
  [[nodiscard]] int32_t IndexOfName(const std::string& Name) const {
    return this->first_index_of(
        [&](const Entry& e) { return platform::AnsiSameText(e.GetName(), Name); });
  }
  // Fires the table's change with that sender; every entry held reports through it.
  void DoChange(TObject* Sender) {
    if (FOnChange) FOnChange(Sender);
  }

  [[nodiscard]] bool GetStatus_Changed() const {
    return objectlist::GetBitOfByte(FStatusDef, kStatusChangedBit);
  }
  void SetStatus_Changed(bool Value) {
    objectlist::SetBitOfByte(FStatusDef, kStatusChangedBit, Value);
  }
  [[nodiscard]] bool GetStatus_Deleted() const {
    return objectlist::GetBitOfByte(FStatusDef, kStatusDeletedBit);
  }
  void SetStatus_Deleted(bool Value) {
    objectlist::SetBitOfByte(FStatusDef, kStatusDeletedBit, Value);
  }

  [[nodiscard]] const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }

 protected:
  using DrawingTable<Entry, TCAD_Document, DefaultUniObjectID>::DrawingTable;
  ~SpaceTable() = default;

  // Makes the entry report its changes through the table.
  void wire(Entry& E) {
    E.SetOnChange([this](TObject* Sender) { DoChange(Sender); });
  }
  // A new entry of that name on the document, wired and appended without firing the table's
  // change; null when it cannot be made.
  Entry* new_named(const std::string& Name) {
    try {
      auto entry = std::make_unique<Entry>(this->FDocument);
      entry->SetName(Name);
      wire(*entry);
      this->FEntries.push_back(std::move(entry));
      return this->FEntries.back().get();
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  uint8_t FStatusDef = 0;
  TNotifyEvent FOnChange;

 private:
  static constexpr int kStatusChangedBit = 3;
  static constexpr int kStatusDeletedBit = 4;
};

}  // namespace cad
