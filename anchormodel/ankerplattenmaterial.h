#pragma once
// The fixed table of anchor-plate steel grades: the number the material view stores as
// APMaterialID, the grade's name and its characteristic yield strength. Whoever needs it
// creates an instance, asks it and frees it; the force calculation takes the plate's yield
// strength from it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace anchormodel {

struct TAnkerplattenmaterialItem {
  std::string name;  // as shown
  int32_t ID = 0;    // the number stored in APMaterialID
  int32_t fyk = 0;   // characteristic yield strength in N/mm²
};

class TAnkerplattenmaterial {
 public:
  // The four grades S235 (1), S355 (2), A4-S235 (3) and A4-S355 (4), in this order.
  TAnkerplattenmaterial();

  int32_t Getcount() const { return static_cast<int32_t>(FMateriallist.size()); }
  // nullptr for an index outside 0 .. count - 1.
  const TAnkerplattenmaterialItem* Getitem(int32_t i) const;

  // The ID of the first grade with exactly this name (case-sensitive); -1 when there is none.
  int32_t IDByName(const std::string& name) const;
  // The index of the first grade with this ID; -1 when there is none.
  int32_t IndexOfID(int32_t aID) const;
  // The first grade with this ID or name; the first grade of the table when there is none, so
  // that an unknown stored number still yields a usable grade.
  const TAnkerplattenmaterialItem* ItemById(int32_t aID) const;
  const TAnkerplattenmaterialItem* ItemByName(const std::string& name) const;

 private:
  std::vector<std::unique_ptr<TAnkerplattenmaterialItem>> FMateriallist;
};

}  // namespace anchormodel
