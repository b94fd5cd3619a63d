#pragma once
// The multi-list kind (pkMultilist) in both forms: a container for up to six lists at once, one
// of each class: a universal object list, an integer list, an integer table, a double list, a
// double table and an integer/double pair list. A list exists only once it was prepared, read or
// copied; the property owns every list it holds.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "objectlist/core/universal_list.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/property_object.h"

namespace objectlist {

// A universal list of any class derived from TUniversalList, freed as the class it was made as.
using OwnedUniList = std::unique_ptr<TUniversalList, void (*)(TUniversalList*)>;

template <typename TList>
void destroy_uni_list(TUniversalList* List) {
  delete static_cast<TList*>(List);
}

// The six lists both forms hold.
class MultiListValue {
 public:
  MultiListValue(const MultiListValue&) = delete;
  MultiListValue& operator=(const MultiListValue&) = delete;

  // nullptr while the list does not exist.
  TUniversalList* GetValue_UniList() const { return FUniListValue.get(); }
  TIntegerList* GetValue_IntegerList() const { return FIntegerListValue.get(); }
  TIntegerList2D* GetValue_IntegerList2D() const { return FIntegerList2DValue.get(); }
  TDoubleList* GetValue_DoubleList() const { return FDoubleListValue.get(); }
  TDoubleList2D* GetValue_DoubleList2D() const { return FDoubleList2DValue.get(); }
  TIntegerDoubleList* GetValue_IntegerDoubleList() const { return FIntegerDoubleValue.get(); }

  // Create the list when it is absent (the universal list without parent object, the tables
  // with CountOfCol columns) and answer it; an existing list is answered unchanged.
  TUniversalList* PrepareUniList();
  TIntegerList* PrepareIntegerList();
  TIntegerList2D* PrepareIntegerList2D(int32_t CountOfCol);
  TDoubleList* PrepareDoubleList();
  TDoubleList2D* PrepareDoubleList2D(int32_t CountOfCol);
  TIntegerDoubleList* PrepareIntegerDoubleList();

 protected:
  MultiListValue();
  ~MultiListValue();
  // Empties every own list (they stay), then copies each list Source holds.
  void assign_lists(const MultiListValue& Source);
  // The size estimates of the blocks of the present lists.
  int32_t lists_save_size() const;
  // Resets the status of the universal list's top-level objects and their properties.
  void reset_uni_list_status();
  void write_lists(platform::TStream& mStream, int32_t Version) const;
  void read_lists(platform::TStream& mStream, int32_t Version);

  OwnedUniList FUniListValue;

 private:
  std::unique_ptr<TIntegerList> FIntegerListValue;
  std::unique_ptr<TIntegerList2D> FIntegerList2DValue;
  std::unique_ptr<TDoubleList> FDoubleListValue;
  std::unique_ptr<TDoubleList2D> FDoubleList2DValue;
  std::unique_ptr<TIntegerDoubleList> FIntegerDoubleValue;
};

// What both forms add to their base: the lists' status, size, text and value block.
template <typename Base>
class MultiListForm : public Base, public MultiListValue {
 public:
  void MultiListPropValuesResetStatus() override { reset_uni_list_status(); }
  int32_t GetSaveSize() const override { return Base::GetSaveSize() + lists_save_size(); }
  // "Multiliste".
  std::string GetValueAsString() override { return shown_value_text(*this, "Multiliste"); }
  void write_value_block(platform::TStream& mStream, int32_t Version) const override {
    write_lists(mStream, Version);
  }
  void read_value_block(platform::TStream& mStream, int32_t Version) override {
    read_lists(mStream, Version);
  }

 protected:
  using Base::Base;
};

class TPr_MultiList : public MultiListForm<TPropertyObject> {
 public:
  TPr_MultiList(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  void Assign(const TPropertyObject& Source) override;
};

class TPr_MultiList_Short : public MultiListForm<TPropertyObject_Short> {
 public:
  TPr_MultiList_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                      TPropertyKind PK_);

  // The universal list as a list of the server-save class TSaveList: a universal list of another
  // class is freed first, then one of TSaveList created when none exists.
  template <typename TSaveList>
  TSaveList* PrepareUniSaveList();

  void Assign(const TPropertyObject_Short& Source) override;
};

template <typename TSaveList>
TSaveList* TPr_MultiList_Short::PrepareUniSaveList() {
  static_assert(std::is_base_of_v<TUniversalList, TSaveList>);
  // The list's deleter tells the class it was made as.
  if (FUniListValue && FUniListValue.get_deleter() != &destroy_uni_list<TSaveList>)
    FUniListValue.reset();
  if (!FUniListValue) FUniListValue = OwnedUniList(new TSaveList(), &destroy_uni_list<TSaveList>);
  return static_cast<TSaveList*>(FUniListValue.get());
}

}  // namespace objectlist
