#pragma once
// TCustomAnschlussProfil: the view over object 104 "Anschlussprofil": the steel profile welded
// onto the anchor plate (family, designation, dimensions, orientation). Its position on the
// plate is ey, ez of the geometry. Only the main program uses it. Lengths in mm.

#include <cstdint>
#include <string>

#include "anchormodel/anchor_type_defs.h"
#include "anchormodel/project_views.h"

namespace anchormodel {

class TCustomAnschlussProfil : public ProjectView {
 public:
  explicit TCustomAnschlussProfil(objectlist::TUniversalList* UniList) : ProjectView(UniList) {}

  // Replaces the view's object by a new "Anschlussprofil": the square hollow section 40 x 40.
  bool CreateAnschlussprofil();
  bool LoadAnschlussprofilFromUniList(objectlist::TUniversalList* _UniList) {
    return load_object(_UniList, kAnschlussprofilID);
  }

  // 300, 303: width and height of the profile; 301: its wall thickness.
  double Getbp() const { return read_double(300); }
  void Setbp(double Value) { write_double(300, Value); }
  double Getdp() const { return read_double(301); }
  void Setdp(double Value) { write_double(301, Value); }
  double Gethp() const { return read_double(303); }
  void Sethp(double Value) { write_double(303, Value); }
  // 302: true when the width bp runs along the plate width.
  bool GetEinbaurichtung() const { return read_boolean(302); }
  void SetEinbaurichtung(bool Value) { write_boolean(302, Value); }
  // 304: stored with its default; nothing reads it.
  int32_t GetIndexAnschlussprofil() const { return read_longint(304); }
  void SetIndexAnschlussprofil(int32_t Value) { write_longint(304, Value); }
  // 305: the profile family of the profile dialog (13 the square hollow section). Written as a
  // property, read with GetTypAnschlussprofil.
  void SetTypAnschlussprofil(uint8_t Value) { write_byte(305, Value); }
  uint8_t GetTypAnschlussprofil() const { return read_byte(305); }
  // 306: designation, shown and printed; one blank when absent.
  std::string GetTypname() const { return read_text(306, " "); }
  void SetTypname(const std::string& Value) { write_text(306, Value); }
  // 307: the dimensions were entered by the user rather than taken from the profile table.
  bool GetUserdefinedProfil() const { return read_boolean(307); }
  void SetUserdefinedProfil(bool Value) { write_boolean(307, Value); }

  // The outline of the profile centred on (ey_, ez_): bp across and hp up when Einbaurichtung,
  // turned otherwise; Top is the larger y.
  TDoubleRect SetBorderRect(double ey_, double ez_) const;
};

}  // namespace anchormodel
