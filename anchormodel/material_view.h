#pragma once
// TCustomMaterial: the view over object 103 "Material": the concrete (strength class, its
// derived values, cracked or not), the reinforcement the checks take into account and the steel
// of the anchor plate.

#include <cstdint>
#include <string>

#include "anchormodel/project_views.h"

namespace anchormodel {

class TCustomMaterial : public ProjectView {
 public:
  explicit TCustomMaterial(objectlist::TUniversalList* UniList) : ProjectView(UniList) {}

  // Replaces the view's object by a new "Material" holding the values of class C20/25.
  bool CreateMaterial();
  bool LoadMaterialFromUniList(objectlist::TUniversalList* _UniList) {
    return load_object(_UniList, kMaterialID);
  }

  // 200: modulus of elasticity of the concrete, N/mm2.
  int32_t GetEb() const { return read_longint(200); }
  void SetEb(int32_t Value) { write_longint(200, Value); }
  // 201: characteristic cube strength, N/mm2.
  double GetFck_cube() const { return read_double(201); }
  void SetFck_cube(double Value) { write_double(201, Value); }
  // 202: cracked concrete.
  bool GetGerissen() const { return read_boolean(202); }
  void SetGerissen(bool Value) { write_boolean(202, Value); }
  // 203: dense surface reinforcement.
  bool GetDicht() const { return read_boolean(203); }
  void SetDicht(bool Value) { write_boolean(203, Value); }
  // 204: strength class, "C20/25" to "C50/60"; "C20/25" when absent.
  std::string GetBaustoffguete() const { return read_text(204, "C20/25"); }
  void SetBaustoffguete(const std::string& Value) { write_text(204, Value); }
  // 205: factor of the strength class from the product record.
  double GetPsiBeton() const { return read_double(205); }
  void SetPsiBeton(double Value) { write_double(205, Value); }
  // 206: the plate steel's number in the plate-steel table. No window edits it: a new project
  // holds kPlateGradeWritten (S235).
  static constexpr uint8_t kPlateGradeWritten = 1;
  uint8_t GetAPMaterialID() const { return read_byte(206); }
  void SetAPMaterialID(uint8_t Value) { write_byte(206, Value); }
  // 207: edge reinforcement, 1 none, 2 straight, 3 straight with close-meshed hangers; 1 when
  // absent.
  uint8_t GetRandbewehrung() const { return read_byte(207, 1); }
  void SetRandbewehrung(uint8_t Value) { write_byte(207, Value); }
  // 208: reinforcement limiting the crack width is present; true when absent.
  bool GetBewehrungRBO3vorh() const { return read_boolean(208, true); }
  void SetBewehrungRBO3vorh(bool Value) { write_boolean(208, Value); }
  // 211, 212: stored with their defaults; nothing reads them.
  bool GetMitBemessungAP() const { return read_boolean(211); }
  void SetMitBemessungAP(bool Value) { write_boolean(211, Value); }
  int32_t GetEs() const { return read_longint(212); }
  void SetEs(int32_t Value) { write_longint(212, Value); }
};

}  // namespace anchormodel
