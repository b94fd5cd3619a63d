#pragma once
// Test-only builders of calculation inputs, shared by the calculation libraries' tests:
// - ParameterSet: a project list holding objects 101 to 108 as a new project creates them, with
//   views to fill it and anchors whose forces and shear shares are set directly per load case;
// - ProductRecord: an anchor product record with properties set by id and kind;
// - ErrorSwitchGuard: keeps the object-list error switches of one test from the next;
// - Payload: the child list of one payload item as the calculation driver sends it (a type-1
//   anchor node with a copy of the record, a type-2 node of load cases holding parameter sets).

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/calc_payload_layout.h"
#include "anchormodel/connection_profile_view.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"
#include "anchormodel/material_view.h"
#include "anchormodel/project_parameter_view.h"
#include "anchormodel/result_view.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/stream.h"

namespace calc_base::test_support {

// Restores the object-list layer's three error switches, which creating a calculation object
// turns off, so that one test does not change the next.
class ErrorSwitchGuard {
 public:
  ErrorSwitchGuard() = default;
  ErrorSwitchGuard(const ErrorSwitchGuard&) = delete;
  ErrorSwitchGuard& operator=(const ErrorSwitchGuard&) = delete;
  ~ErrorSwitchGuard() {
    objectlist::UniList_ShowLoadSaveErrors = load_save_;
    objectlist::UniList_ShowIndexErrors = index_;
    objectlist::UniList_ShowValueMessages = value_;
  }

 private:
  bool load_save_ = objectlist::UniList_ShowLoadSaveErrors;
  bool index_ = objectlist::UniList_ShowIndexErrors;
  bool value_ = objectlist::UniList_ShowValueMessages;
};

// What the further calculation library would put into one anchor for one load case.
struct AnchorLoads {
  double Kraft = 0;      // tension force, N
  double Querkraft = 0;  // shear force, N
  double ViVy = 0;       // share of the shear Vy (acts along x)
  double ViVz = 0;       // share of the shear Vz (acts along y)
  double ViyMx = 0;      // y share of the torsion moment
  double VizMx = 0;      // z share of the torsion moment
};

// Edge codes of the calculation base; the geometry's flag bits are another numbering.
enum EdgeCode : uint8_t { kEdgeLeft = 0, kEdgeRight = 1, kEdgeBottom = 2, kEdgeTop = 3 };

class ParameterSet {
 public:
  // Builds in List (not owned; the parameter set's child list of a payload) or, without one, in
  // a list of its own. The objects are created in the order 102, 103, 101, 105, 107, 104, 108.
  explicit ParameterSet(objectlist::TUniversalList* List = nullptr)
      : own_(List ? nullptr : std::make_unique<objectlist::TUniversalList>()),
        list_(List ? List : own_.get()),
        geometry_(list_),
        material_(list_),
        loads_(list_),
        anchors_(list_),
        result_(list_),
        profile_(list_),
        project_(list_) {
    check(geometry_.CreateGeometrie() && material_.CreateMaterial() && loads_.CreateBelastung() &&
          anchors_.CreateDuebelList() && result_.CreateErgebnis() &&
          profile_.CreateAnschlussprofil() && project_.CreateProjektParamter());
  }
  ParameterSet(const ParameterSet&) = delete;
  ParameterSet& operator=(const ParameterSet&) = delete;

  objectlist::TUniversalList* list() const { return list_; }
  anchormodel::TCustomGeometrie& geometry() { return geometry_; }
  anchormodel::TCustomMaterial& material() { return material_; }
  anchormodel::TCustomBelastung& loads() { return loads_; }
  anchormodel::TCustomDuebelList& anchors() { return anchors_; }
  anchormodel::TCustomErgebnis& result() { return result_; }

  // Appends the next anchor (numbered Count + 1) at (x, y); every force starts at 0.
  anchormodel::TCustomPrivateDuebel& add_anchor(double x, double y) {
    anchors_.NewItem({x, y});
    return *anchors_.GeTCustomPrivateDuebel(anchors_.GetCount() - 1);
  }
  // Sets the forces and shear shares of anchor Index (from 0) in load case LF.
  void set_loads(int32_t Index, uint8_t LF, const AnchorLoads& Loads) {
    anchormodel::TCustomPrivateDuebel& a = *anchors_.GeTCustomPrivateDuebel(Index);
    a.SetKraft(LF, Loads.Kraft);
    a.SetQuerkraft(LF, Loads.Querkraft);
    a.SetQiQy(LF, Loads.ViVy);
    a.SetQiQz(LF, Loads.ViVz);
    a.SetQiyMx(LF, Loads.ViyMx);
    a.SetQizMx(LF, Loads.VizMx);
  }
  // Switches an edge on, by edge code, at distance c.
  void set_edge(EdgeCode Edge, int32_t c) {
    switch (Edge) {
      case kEdgeLeft:
        geometry_.SetisRandLinks(true), geometry_.Setc1(c);
        break;
      case kEdgeRight:
        geometry_.SetisRandRechts(true), geometry_.Setc2(c);
        break;
      case kEdgeBottom:
        geometry_.SetisRandUnten(true), geometry_.Setc3(c);
        break;
      case kEdgeTop:
        geometry_.SetisRandOben(true), geometry_.Setc4(c);
        break;
    }
  }
  // Takes object ID out of the list and frees it, as in a corrupt payload. The builder's view of
  // that object must not be used afterwards.
  void remove_object(int32_t ID) { list_->Remove(ID, 0, ID, true); }

 private:
  static void check(bool Created) {
    if (!Created) throw std::runtime_error("parameter set not created");
  }

  std::unique_ptr<objectlist::TUniversalList> own_;
  objectlist::TUniversalList* list_;
  anchormodel::TCustomGeometrie geometry_;
  anchormodel::TCustomMaterial material_;
  anchormodel::TCustomBelastung loads_;
  anchormodel::TCustomDuebelList anchors_;
  anchormodel::TCustomErgebnis result_;
  anchormodel::TCustomAnschlussProfil profile_;
  anchormodel::TCustomProjektParameter project_;
};

// An anchor product record (type id 1002: European method; 1015: TR 029; 1003: the user's own).
class ProductRecord {
 public:
  explicit ProductRecord(int32_t TypID = 1002, int32_t ID = 1, const std::string& Name = "Anker")
      : record_(std::make_unique<objectlist::TUniversalObject>(ID, 0, TypID, 0, 0, Name, nullptr)) {
  }

  ProductRecord& set_text(int32_t PropID, const std::string& Value) {
    record_->SetShortPropValue_Text(Value, PropID);
    return *this;
  }
  ProductRecord& set_double(int32_t PropID, double Value) {
    record_->SetShortPropValue_Double(Value, PropID);
    return *this;
  }
  ProductRecord& set_longint(int32_t PropID, int32_t Value) {
    record_->SetShortPropValue_LongInt(Value, PropID);
    return *this;
  }
  ProductRecord& set_boolean(int32_t PropID, bool Value) {
    record_->SetShortPropValue_Boolean(Value, PropID);
    return *this;
  }
  ProductRecord& set_byte(int32_t PropID, uint8_t Value) {
    record_->SetShortPropValue_Byte(Value, PropID);
    return *this;
  }

  objectlist::TUniversalObject* get() const { return record_.get(); }

 private:
  std::unique_ptr<objectlist::TUniversalObject> record_;
};

// The child list of one payload item: the anchor node (type 1) with a copy of the record first,
// then, once a load case is added, the load-case node (type 2). Ids come from the list's own
// search for a free id, as the driver does.
class Payload {
 public:
  explicit Payload(objectlist::TUniversalObject* Record) {
    objectlist::TUniversalObject* node =
        list_.NewItem(nullptr, anchormodel::kAnchorNodeTypID, "Duebelobject");
    node->PrepareChildList()->CopyItem(Record, true, true, 0);
  }
  Payload(const Payload&) = delete;
  Payload& operator=(const Payload&) = delete;

  objectlist::TUniversalList& list() { return list_; }

  // Appends a load case to the type-2 node (created on first use).
  void add_load_case() {
    if (!load_cases_)
      load_cases_ =
          list_.NewItem(nullptr, anchormodel::kLoadCaseNodeTypID, "Lastfaelle")->PrepareChildList();
    current_case_ =
        load_cases_->NewItem(&list_, 0, "Lastfall " + std::to_string(load_cases_->GetCount() + 1))
            ->PrepareChildList();
  }
  // Appends a parameter set to the last load case (adding one when there is none) and gives
  // it back to fill; it stays owned by the payload.
  ParameterSet& add_parameter_set() {
    if (!current_case_) add_load_case();
    objectlist::TUniversalObject* set =
        current_case_->NewItem(&list_, 0, "Params " + std::to_string(current_case_->GetCount()));
    sets_.push_back(std::make_unique<ParameterSet>(set->PrepareChildList()));
    return *sets_.back();
  }

  // The payload in the stream form that crosses calc.
  void save(platform::TMemoryStream& Stream) { anchormodel::save_calc_payload(list_, Stream); }

 private:
  objectlist::TUniversalList list_;
  objectlist::TUniversalList* load_cases_ = nullptr;
  objectlist::TUniversalList* current_case_ = nullptr;
  std::vector<std::unique_ptr<ParameterSet>> sets_;
};

}  // namespace calc_base::test_support
