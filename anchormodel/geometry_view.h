#pragma once
// TCustomGeometrie: the view over object 102 "Geometrie": the anchor plate, the dimensions the
// anchor layout is generated from, the member thickness, the four edges with their distances,
// the embedment-depth choice of TR 029 anchors and the installation conditions of the geometry.
// Lengths in mm. The comment on a property names its id; where its read depends on other
// properties, the comment says how.

#include <cstdint>

#include "anchormodel/project_views.h"

namespace anchormodel {

// What the distance of an edge that is off reads; a distance of this or more means no edge on
// that side.
inline constexpr int32_t kNoEdgeDistance = 10000;

class TCustomGeometrie : public ProjectView {
 public:
  explicit TCustomGeometrie(objectlist::TUniversalList* UniList) : ProjectView(UniList) {}

  // Replaces the view's object by a new "Geometrie" holding the defaults.
  bool CreateGeometrie();
  bool LoadGeometrieFromUniList(objectlist::TUniversalList* _UniList) {
    return load_object(_UniList, kGeometrieID);
  }

  // Only layout type 1 can be without anchor plate (132, true when absent); every other type
  // has one, whatever is stored. Without plate b, d, ey, ez read 0, h 0.0, biegungNotwendig
  // false and DurchgangslochOk true; what is stored stays and comes back with a plate.
  bool GetAnkerplatteVorhanden() const;
  void SetAnkerplatteVorhanden(bool Value) { write_boolean(132, Value); }

  // 101, 112: plate width and height.
  int32_t Getb() const { return plate_longint(101); }
  void Setb(int32_t Value) { write_longint(101, Value); }
  int32_t Getd() const { return plate_longint(112); }
  void Setd(int32_t Value) { write_longint(112, Value); }
  // 120, 121: the centre of the connected profile from the plate centre.
  int32_t Getey() const { return plate_longint(120); }
  void Setey(int32_t Value) { write_longint(120, Value); }
  int32_t Getez() const { return plate_longint(121); }
  void Setez(int32_t Value) { write_longint(121, Value); }
  // 122: plate thickness; 1.0 when absent or not a number while a plate is present.
  double Geth() const;
  void Seth(double Value) { write_double(122, Value); }
  // 107: bending of the anchor must be considered.
  bool GetbiegungNotwendig() const;
  void SetbiegungNotwendig(bool Value) { write_boolean(107, Value); }
  // 118: the clearance holes fit the anchors; false when absent while a plate is present.
  bool GetDurchgangslochOk() const;
  void SetDurchgangslochOk(bool Value) { write_boolean(118, Value); }

  // 102 to 105 and 113 to 116: the layout dimensions along the width and the height.
  int32_t Getb1() const { return read_longint(102); }
  void Setb1(int32_t Value) { write_longint(102, Value); }
  int32_t Getb2() const { return read_longint(103); }
  void Setb2(int32_t Value) { write_longint(103, Value); }
  int32_t Getb3() const { return read_longint(104); }
  void Setb3(int32_t Value) { write_longint(104, Value); }
  int32_t Getb4() const { return read_longint(105); }
  void Setb4(int32_t Value) { write_longint(105, Value); }
  int32_t Getd1() const { return read_longint(113); }
  void Setd1(int32_t Value) { write_longint(113, Value); }
  int32_t Getd2() const { return read_longint(114); }
  void Setd2(int32_t Value) { write_longint(114, Value); }
  int32_t Getd3() const { return read_longint(115); }
  void Setd3(int32_t Value) { write_longint(115, Value); }
  int32_t Getd4() const { return read_longint(116); }
  void Setd4(int32_t Value) { write_longint(116, Value); }

  // The edge flags, byte 106: bit 0 left, 1 right, 2 top, 3 bottom. A write keeps the other
  // bits.
  bool GetisRandLinks() const { return edge_flag(0); }
  void SetisRandLinks(bool Value) { set_edge_flag(0, Value); }
  bool GetisRandRechts() const { return edge_flag(1); }
  void SetisRandRechts(bool Value) { set_edge_flag(1, Value); }
  bool GetisRandOben() const { return edge_flag(2); }
  void SetisRandOben(bool Value) { set_edge_flag(2, Value); }
  bool GetisRandUnten() const { return edge_flag(3); }
  void SetisRandUnten(bool Value) { set_edge_flag(3, Value); }

  // Edge distances: kNoEdgeDistance while their edge is off. c3 is the bottom edge and c4 the top
  // edge.
  int32_t Getc1() const { return edge_distance(108, GetisRandLinks()); }
  void Setc1(int32_t Value) { write_longint(108, Value); }
  int32_t Getc2() const { return edge_distance(109, GetisRandRechts()); }
  void Setc2(int32_t Value) { write_longint(109, Value); }
  int32_t Getc3() const { return edge_distance(110, GetisRandUnten()); }
  void Setc3(int32_t Value) { write_longint(110, Value); }
  int32_t Getc4() const { return edge_distance(111, GetisRandOben()); }
  void Setc4(int32_t Value) { write_longint(111, Value); }

  // 100: degree of restraint of the anchor at the fixture.
  double GetAlpham() const { return read_double(100); }
  void SetAlpham(double Value) { write_double(100, Value); }
  // 117: thickness of the concrete member.
  int32_t GetDicke() const { return read_longint(117); }
  void SetDicke(int32_t Value) { write_longint(117, Value); }
  // 119: lever arm of the shear load.
  int32_t Gete() const { return read_longint(119); }
  void Sete(int32_t Value) { write_longint(119, Value); }
  // 123: clamping of the fixture.
  bool GetKlemmung() const { return read_boolean(123); }
  void SetKlemmung(bool Value) { write_boolean(123, Value); }
  // 124: slotted holes, bit k-1 and bit k+5 for anchor k.
  int32_t GetLanglochvalue() const { return read_longint(124); }
  void SetLanglochvalue(int32_t Value) { write_longint(124, Value); }
  // 125: a non-load-bearing layer between plate and concrete.
  int32_t GetDicke_NichttragendeSchicht() const { return read_longint(125); }
  void SetDicke_NichttragendeSchicht(int32_t Value) { write_longint(125, Value); }
  // 126: layout type.
  uint8_t GetTyp() const { return read_byte(126); }
  void SetTyp(uint8_t Value) { write_byte(126, Value); }
  // 127: report option; true when absent.
  bool GetAnnexC() const { return read_boolean(127, true); }
  void SetAnnexC(bool Value) { write_boolean(127, Value); }
  // 128: TR 029 anchors use the default embedment depth 9 d; true when absent.
  bool GetDefaulthef() const { return read_boolean(128, true); }
  void SetDefaulthef(bool Value) { write_boolean(128, Value); }
  // 129: the embedment depth the user chose for TR 029 anchors; 100 when absent.
  int32_t GetCustomHef() const { return read_longint(129, 100); }
  void SetCustomHef(int32_t Value) { write_longint(129, Value); }
  // 130: installation in a flooded bore hole.
  bool GetFloodedBoreHole() const { return read_boolean(130); }
  void SetFloodedBoreHole(bool Value) { write_boolean(130, Value); }
  // 131: the annular gaps of the plate holes are filled with mortar.
  bool GetLochMitMoertelGefuellt() const { return read_boolean(131); }
  void SetLochMitMoertelGefuellt(bool Value) { write_boolean(131, Value); }

  // The effective embedment depth of the anchor of product record Duebel in this geometry:
  // the record's own for European-method records (type id 1002, 1003), 9 d or CustomHef for
  // TR 029 records (1015), 0 for any other record and for none.
  double hef(const objectlist::TUniversalObject* Duebel) const;
  // The same from the record's type id, hef and diameter.
  double hef(int32_t DuebelTypID, double DuebelHef, double DuebelDurchmesser) const;

 private:
  int32_t plate_longint(int32_t PropID) const {
    return GetAnkerplatteVorhanden() ? read_longint(PropID) : 0;
  }
  int32_t edge_distance(int32_t PropID, bool EdgeOn) const {
    return EdgeOn ? read_longint(PropID) : kNoEdgeDistance;
  }
  bool edge_flag(int Bit) const;
  void set_edge_flag(int Bit, bool Value);
};

}  // namespace anchormodel
