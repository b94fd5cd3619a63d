#include "anchormodel/anchor_layout.h"

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/geometry_view.h"

namespace anchormodel {

namespace {

// Columns: left, second, right and half-way between the first two; rows: top, second from the
// bottom, bottom.
enum Column : uint8_t { xL, xM, xR, xH };
enum Row : uint8_t { yT, yM, yB };
struct Place {
  Column x;
  Row y;
};

std::vector<Place> places_of(uint8_t Typ) {
  switch (Typ) {
    case 1:
      return {{xL, yB}};
    case 2:
    case 11:
    case 21:
      return {{xL, yB}, {xR, yB}};
    case 3:
    case 12:
    case 22:
      return {{xL, yT}, {xL, yB}};
    case 4:
      return {{xL, yB}, {xM, yB}, {xR, yB}};
    case 5:
      return {{xL, yT}, {xL, yM}, {xL, yB}};
    case 6:
    case 13:
    case 23:
      return {{xL, yT}, {xR, yT}, {xL, yB}, {xR, yB}};
    case 7:
    case 16:
      return {{xL, yT}, {xR, yT}, {xL, yM}, {xR, yM}, {xL, yB}, {xR, yB}};
    case 8:
    case 17:
      return {{xL, yT}, {xM, yT}, {xR, yT}, {xL, yB}, {xM, yB}, {xR, yB}};
    case 9:
    case 110:
    case 120:
    case 130:
    case 140:
    case 150:
    case 160:
    case 170:
      return {{xL, yT}, {xM, yT}, {xR, yT}, {xL, yM}, {xR, yM}, {xL, yB}, {xM, yB}, {xR, yB}};
    case 14:
    case 24:
      return {{xH, yT}, {xL, yB}, {xR, yB}};
    case 15:
    case 25:
      return {{xL, yT}, {xR, yT}, {xH, yB}};
    default:
      return {};
  }
}

}  // namespace

void ErzeugeDuebelpositionen(const TCustomGeometrie& Geometrie, TCustomDuebelList& DuebelList) {
  DuebelList.NewChildList();
  for (const TDuebelpoint2d& position : anchor_layout_positions(anchor_layout_inputs(Geometrie)))
    DuebelList.NewItem(position);
}

AnchorLayoutInputs anchor_layout_inputs(const TCustomGeometrie& Geometrie) {
  AnchorLayoutInputs inputs;
  inputs.b = Geometrie.Getb();
  inputs.d = Geometrie.Getd();
  inputs.b1 = Geometrie.Getb1();
  inputs.d1 = Geometrie.Getd1();
  inputs.b2 = Geometrie.Getb2();
  inputs.d2 = Geometrie.Getd2();
  inputs.b3 = Geometrie.Getb3();
  inputs.d3 = Geometrie.Getd3();
  inputs.b4 = Geometrie.Getb4();
  inputs.d4 = Geometrie.Getd4();
  inputs.Typ = Geometrie.GetTyp();
  return inputs;
}

std::vector<TDuebelpoint2d> anchor_layout_positions(const AnchorLayoutInputs& Inputs) {
  const double b = Inputs.b, d = Inputs.d;
  const double b1 = Inputs.b1, b4 = Inputs.b4, d1 = Inputs.d1, d4 = Inputs.d4;
  double b2 = Inputs.b2, b3 = Inputs.b3, d2 = Inputs.d2, d3 = Inputs.d3;
  if (b1 + b2 + b3 + b4 != b) b2 = b3 = (b - b1 - b4) / 2;
  if (d1 + d2 + d3 + d4 != d) d2 = d3 = (d - d1 - d4) / 2;

  const double left = -b / 2 + b2;
  const double column[] = {left, left + b1, b / 2 - b3, left + b1 / 2};
  const double bottom = -d / 2 + d3;
  const double row[] = {d / 2 - d2, bottom + d1, bottom};

  std::vector<TDuebelpoint2d> positions;
  for (const Place& p : places_of(Inputs.Typ)) positions.push_back({column[p.x], row[p.y]});
  return positions;
}

}  // namespace anchormodel
