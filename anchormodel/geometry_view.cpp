#include "anchormodel/geometry_view.h"

#include <cmath>

#include "anchormodel/product_record.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {

namespace {

constexpr int32_t kEdgeFlags = 106;

}  // namespace

bool TCustomGeometrie::CreateGeometrie() {
  const DefaultsFill defaults = create_object(kGeometrieID, kGeometrieID, "Geometrie");
  if (!defaults) return false;
  Setb(250);
  Setd(250);
  Setb1(100);
  Setb2(75);
  Setb3(75);
  Setb4(0);
  Setd1(100);
  Setd2(75);
  Setd3(75);
  Setd4(0);
  Setey(0);
  Setez(0);
  Seth(10.0);
  SetTyp(6);
  Setc1(10000);
  Setc2(10000);
  Setc3(10000);
  Setc4(10000);
  SetDicke(0);
  SetLanglochvalue(0);
  write_byte(kEdgeFlags, 0);
  SetAlpham(1.0);
  SetKlemmung(false);
  SetDurchgangslochOk(true);
  Sete(0);
  SetbiegungNotwendig(false);
  SetAnnexC(true);
  SetDefaulthef(true);
  SetCustomHef(100);
  SetFloodedBoreHole(false);
  return true;
}

bool TCustomGeometrie::GetAnkerplatteVorhanden() const {
  return GetTyp() != 1 || read_boolean(132, true);
}

double TCustomGeometrie::Geth() const {
  if (!GetAnkerplatteVorhanden()) return 0.0;
  const double h = read_double(122, 1.0);
  return std::isnan(h) ? 1.0 : h;
}

bool TCustomGeometrie::GetbiegungNotwendig() const {
  return GetAnkerplatteVorhanden() && read_boolean(107);
}

bool TCustomGeometrie::GetDurchgangslochOk() const {
  return !GetAnkerplatteVorhanden() || read_boolean(118);
}

bool TCustomGeometrie::edge_flag(int Bit) const {
  return objectlist::GetBitOfInteger(read_byte(kEdgeFlags), Bit);
}

void TCustomGeometrie::set_edge_flag(int Bit, bool Value) {
  int32_t flags = read_byte(kEdgeFlags);
  objectlist::SetBitOfInteger(flags, Bit, Value);
  write_byte(kEdgeFlags, static_cast<uint8_t>(flags));
}

double TCustomGeometrie::hef(const objectlist::TUniversalObject* Duebel) const {
  if (!Duebel) return 0.0;
  return hef(Duebel->GetTypID(), GetDuebelHef(Duebel), GetDuebelDurchmesser(Duebel));
}

double TCustomGeometrie::hef(int32_t DuebelTypID, double DuebelHef,
                             double DuebelDurchmesser) const {
  switch (DuebelTypID) {
    case 1002:
    case 1003:
      return DuebelHef;
    case 1015:
      return GetDefaulthef() ? 9 * DuebelDurchmesser : GetCustomHef();
    default:
      return 0.0;
  }
}

}  // namespace anchormodel
