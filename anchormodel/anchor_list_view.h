#pragma once
// The anchors of a project: the objects in the child list of object 105 "DuebelList", one per
// anchor, with the ids 1, 2, ... in anchor order, type id 106 and the name "Duebel" + id. Each
// holds the anchor's position on the plate and, per load case LF 0 to 2, the forces and shares
// the calculation base reads. TCustomDuebelList is the view over object 105 and owns one
// TCustomPrivateDuebel view per anchor object.

#include <cstdint>
#include <memory>
#include <vector>

#include "anchormodel/anchor_type_defs.h"
#include "anchormodel/project_views.h"

namespace anchormodel {

// The view over one anchor object. Per-load-case readers answer 0.0 for LF above 2, and
// writers then do nothing.
class TCustomPrivateDuebel : public ProjectView {
 public:
  // Works in the child list of the object with id 105 on the top level of ParentUniList; with
  // no such object (or no list) the view has no list and stays unbound.
  explicit TCustomPrivateDuebel(objectlist::TUniversalList* ParentUniList);

  // The common create operation with id ID_, type id 106 and the name "Duebel" + ID_, then
  // 0.0 to all 32 values.
  bool CreatePrivateDuebel(int32_t ID_);
  // Binds the view to the object with id ID_to_search and ID2 0, searched depth first in
  // _UniList; the view stays as it was when there is none.
  void LoadDuebelfromUniList(objectlist::TUniversalList* _UniList, int32_t ID_to_search);

  // 403, 404: position on the plate, mm from the plate centre.
  TDuebelpoint2d GetDPoint() const { return read_point(403, 404); }
  void SetDPoint(const TDuebelpoint2d& Value) { write_point(403, 404, Value); }
  // The anchor object's id (0 while unbound).
  int32_t GetObjectID() const;

  // Abstand_NL 400-402: distance from the neutral line.
  double GetAbstandNL(uint8_t LF) const { return read_case(400, LF); }
  void SetAbstandNL(uint8_t LF, double Value) { write_case(400, LF, Value); }
  // Kraft 405-407: tension force.
  double GetKraft(uint8_t LF) const { return read_case(405, LF); }
  void SetKraft(uint8_t LF, double Value) { write_case(405, LF, Value); }
  // Moment 408-410.
  double GetMoment(uint8_t LF) const { return read_case(408, LF); }
  void SetMoment(uint8_t LF, double Value) { write_case(408, LF, Value); }
  // Myi 411-413, Mzi 414-416: moment shares about y and z.
  double GetMyi(uint8_t LF) const { return read_case(411, LF); }
  void SetMyi(uint8_t LF, double Value) { write_case(411, LF, Value); }
  double GetMzi(uint8_t LF) const { return read_case(414, LF); }
  void SetMzi(uint8_t LF, double Value) { write_case(414, LF, Value); }
  // ViVy 417-419, ViVz 420-422: shares of the shears Vy and Vz.
  double GetQiQy(uint8_t LF) const { return read_case(417, LF); }
  void SetQiQy(uint8_t LF, double Value) { write_case(417, LF, Value); }
  double GetQiQz(uint8_t LF) const { return read_case(420, LF); }
  void SetQiQz(uint8_t LF, double Value) { write_case(420, LF, Value); }
  // ViyMx 423-425, VizMx 426-428: y and z shares of the torsion moment.
  double GetQiyMx(uint8_t LF) const { return read_case(423, LF); }
  void SetQiyMx(uint8_t LF, double Value) { write_case(423, LF, Value); }
  double GetQizMx(uint8_t LF) const { return read_case(426, LF); }
  void SetQizMx(uint8_t LF, double Value) { write_case(426, LF, Value); }
  // Querkraft 429-431: shear force.
  double GetQuerkraft(uint8_t LF) const { return read_case(429, LF); }
  void SetQuerkraft(uint8_t LF, double Value) { write_case(429, LF, Value); }

  // Sets the ten per-load-case values of every load case to 0.0.
  void Clear_Belastung();
  // The largest of the three load-case values, compared with their signs.
  double MaxKraft() const { return max_case(405); }
  double MaxMoment() const { return max_case(408); }
  double MaxQuerKraft() const { return max_case(429); }

 private:
  double read_case(int32_t FirstID, uint8_t LF) const {
    return LF <= 2 ? read_double(FirstID + LF) : 0.0;
  }
  void write_case(int32_t FirstID, uint8_t LF, double Value) {
    if (LF <= 2) write_double(FirstID + LF, Value);
  }
  double max_case(int32_t FirstID) const;
};

// The view over object 105. Invariant kept by its operations: view i is bound to the anchor
// object with id i + 1, and there are as many views as anchor objects.
class TCustomDuebelList : public ProjectView {
 public:
  explicit TCustomDuebelList(objectlist::TUniversalList* UniList) : ProjectView(UniList) {}
  // Frees the anchor views; nothing of the list.
  ~TCustomDuebelList() = default;

  // Frees the anchor views, then replaces the view's object by a new "DuebelList" with an
  // empty short-property list and an empty child list.
  bool CreateDuebelList();
  // Frees the anchor views and binds to object 105 of _UniList (depth first), giving it a
  // short-property list and a child list when missing, and one anchor view per child. False
  // without list (the view then has none) or without the object (the list stays).
  bool LoadDuebelListFromUniList(objectlist::TUniversalList* _UniList);

  // The number of objects in object 105's child list (0 while unbound).
  int32_t GetCount() const;
  // The anchor view at Index; an index outside the views is reported through the index switch
  // (message and nullptr, or EUniListIndexError). The view stays owned by the list view.
  TCustomPrivateDuebel* GeTCustomPrivateDuebel(int32_t Index) const;
  // Puts Value in place of the view at Index without touching the object list, and hands the
  // replaced view back to the caller. An index outside the views is reported as above and
  // Value comes back.
  std::unique_ptr<TCustomPrivateDuebel> SeTCustomPrivateDuebel(
      int32_t Index, std::unique_ptr<TCustomPrivateDuebel> Value);

  // The sum of Kraft[LF] over the anchors, in order, from 0.0.
  double GetSummeZ(uint8_t LF) const;
  // Appends an anchor at DPoint_, numbered after the anchor views (the child list is not
  // searched), with every load-case value 0.
  void NewItem(const TDuebelpoint2d& DPoint_);
  // Frees the anchor views and the anchor objects.
  void NewChildList();
  // Clear_Belastung of every anchor.
  void Clear_Belastung();

 private:
  objectlist::TUniversalList* anchor_objects() const;
  // The anchor views present for indexes 0 to Count - 1.
  template <typename Visit>
  void for_each_anchor(Visit visit) const;

  std::vector<std::unique_ptr<TCustomPrivateDuebel>> FItems;
};

}  // namespace anchormodel
