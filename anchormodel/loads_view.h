#pragma once
// TCustomBelastung: the view over object 101 "Belastung": the actions on the connection, as
// design values or as permanent (g) and variable (q) parts with their partial factors, and the
// conditions that belong to them. Forces in N and moments in N mm, each with its sign.
//
// Load case LF: 0 the full combination, 1 the permanent part unfactored with the variable
// part, 2 the factored permanent part alone. With design values only LF 0 carries actions.

#include <cstdint>

#include "anchormodel/project_views.h"

namespace anchormodel {

class TCustomBelastung : public ProjectView {
 public:
  explicit TCustomBelastung(objectlist::TUniversalList* UniList) : ProjectView(UniList) {}

  // Replaces the view's object by a new "Belastung" holding the defaults.
  bool CreateBelastung();
  bool LoadBelastungFromUniList(objectlist::TUniversalList* _UniList) {
    return load_object(_UniList, kBelastungID);
  }

  // 1: the actions are design values (N ... Mz) rather than parts; true when absent.
  bool GetBemessungswerte() const { return read_boolean(1, true); }
  void SetBemessungswerte(bool Value) { write_boolean(1, Value); }
  // 2, 3: partial factors of the permanent and the variable actions.
  double GetGammag() const { return read_double(2); }
  void SetGammag(double Value) { write_double(2, Value); }
  double GetGammaq() const { return read_double(3); }
  void SetGammaq(double Value) { write_double(3, Value); }

  double GetMx() const { return read_double(4); }
  void SetMx(double Value) { write_double(4, Value); }
  double GetMxg() const { return read_double(5); }
  void SetMxg(double Value) { write_double(5, Value); }
  double GetMxq() const { return read_double(6); }
  void SetMxq(double Value) { write_double(6, Value); }
  double GetMy() const { return read_double(7); }
  void SetMy(double Value) { write_double(7, Value); }
  double GetMyg() const { return read_double(8); }
  void SetMyg(double Value) { write_double(8, Value); }
  double GetMyq() const { return read_double(9); }
  void SetMyq(double Value) { write_double(9, Value); }
  double GetMz() const { return read_double(10); }
  void SetMz(double Value) { write_double(10, Value); }
  double GetMzg() const { return read_double(11); }
  void SetMzg(double Value) { write_double(11, Value); }
  double GetMzq() const { return read_double(12); }
  void SetMzq(double Value) { write_double(12, Value); }
  double GetN() const { return read_double(13); }
  void SetN(double Value) { write_double(13, Value); }
  double GetNg() const { return read_double(14); }
  void SetNg(double Value) { write_double(14, Value); }
  double GetNq() const { return read_double(15); }
  void SetNq(double Value) { write_double(15, Value); }
  double GetVy() const { return read_double(18); }
  void SetVy(double Value) { write_double(18, Value); }
  double GetVyg() const { return read_double(19); }
  void SetVyg(double Value) { write_double(19, Value); }
  double GetVyq() const { return read_double(20); }
  void SetVyq(double Value) { write_double(20, Value); }
  double GetVz() const { return read_double(21); }
  void SetVz(double Value) { write_double(21, Value); }
  double GetVzg() const { return read_double(22); }
  void SetVzg(double Value) { write_double(22, Value); }
  double GetVzq() const { return read_double(23); }
  void SetVzq(double Value) { write_double(23, Value); }

  // 16: use the product's maximum bond values in uncracked concrete.
  bool GetOption_MaxTragfaehigkeit() const { return read_boolean(16); }
  void SetOption_MaxTragfaehigkeit(bool Value) { write_boolean(16, Value); }
  // 24: fire resistance duration in minutes (0, 30, 60, 90, 120).
  int32_t GetFeuer() const { return read_longint(24); }
  void SetFeuer(int32_t Value) { write_longint(24, Value); }
  // Minutes is one of the durations above; the checks read any other as fire without its values.
  static bool IsFireDuration(int32_t Minutes) {
    return Minutes == 0 || Minutes == 30 || Minutes == 60 || Minutes == 90 || Minutes == 120;
  }

  // 26, 27: largest short- and long-term temperature of the base material, in degrees C. An
  // absent one is derived from the old Boolean 17 (120 / 72 when true, 80 / 50 when false, 0
  // without it) and stored, so these reads write to the object.
  int32_t GetTemperaturShort() { return temperature(26, 120, 80); }
  void SetTemperaturShort(int32_t Value) { write_longint(26, Value); }
  int32_t GetTemperaturLong() { return temperature(27, 72, 50); }
  void SetTemperaturLong(int32_t Value) { write_longint(27, Value); }

  // The design value of a component in load case LF, computed on every read; 0 for LF above 2.
  double GetNd(uint8_t LF) const { return design_value(13, LF); }
  double GetVyd(uint8_t LF) const { return design_value(18, LF); }
  double GetVzd(uint8_t LF) const { return design_value(21, LF); }
  double GetMxd(uint8_t LF) const { return design_value(4, LF); }
  double GetMyd(uint8_t LF) const { return design_value(7, LF); }
  double GetMzd(uint8_t LF) const { return design_value(10, LF); }

  // Pure tension: the shears and moments of load case 0 all lie within 1e-12 of zero.
  bool IsReineZugkraft() const;

 private:
  // DesignID is the component's design value; its parts g and q follow at the next two ids.
  double design_value(int32_t DesignID, uint8_t LF) const;
  int32_t temperature(int32_t PropID, int32_t WhenFlagOn, int32_t WhenFlagOff);
};

}  // namespace anchormodel
