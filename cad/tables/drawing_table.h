#pragma once
// The list code every drawing table shares: the entries it owns, the document it belongs to,
// its object id, the count, the index checks and the lookups. A table derives from it and adds
// only what differs: its entry access, which match its lookups answer, and what it asks of its
// document.

#include <cstdint>
#include <memory>
#include <vector>

#include "cad/tables/drawing_table_helpers.h"

namespace cad {

template <typename Entry, typename Owner, int32_t DefaultUniObjectID>
class DrawingTable {
 public:
  DrawingTable(const DrawingTable&) = delete;
  DrawingTable& operator=(const DrawingTable&) = delete;

  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }
  [[nodiscard]] Owner* GetDocument() const { return FDocument; }
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }
  void SetUniObjectID(int32_t v) { FUniObjectID = v; }

 protected:
  explicit DrawingTable(Owner* Document) : FDocument(Document) {}
  ~DrawingTable() = default;

  [[nodiscard]] bool is_index(int32_t Index) const {
    return drawing_tables::is_index(FEntries, Index);
  }
  void check_index(int32_t Index) const { drawing_tables::check_index(FEntries, Index); }
  [[nodiscard]] Entry* entry_or_null(int32_t Index) const {
    return drawing_tables::entry_or_null(FEntries, Index);
  }
  // Checked: platform::EArgumentOutOfRangeException outside 0 .. Count - 1.
  [[nodiscard]] Entry* entry_at(int32_t Index) const {
    check_index(Index);
    return FEntries[static_cast<size_t>(Index)].get();
  }
  template <typename Match>
  [[nodiscard]] int32_t first_index_of(const Match& match) const {
    return drawing_tables::first_index_of(FEntries, match);
  }
  template <typename Match>
  [[nodiscard]] int32_t last_index_of(const Match& match) const {
    return drawing_tables::last_index_of(FEntries, match);
  }
  template <typename IdOf>
  [[nodiscard]] int32_t smallest_free_id(const IdOf& id_of) const {
    return drawing_tables::smallest_free_id(FEntries, id_of);
  }
  [[nodiscard]] int32_t smallest_free_id() const {
    return drawing_tables::smallest_free_id(FEntries);
  }

  std::vector<std::unique_ptr<Entry>> FEntries;
  Owner* FDocument;
  int32_t FUniObjectID = DefaultUniObjectID;
};

}  // namespace cad
