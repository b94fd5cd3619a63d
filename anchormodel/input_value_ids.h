#pragma once
// The numbers of the project's input values: the row ids of the main window's two input trees,
// the changes without a row that the project names as last changed, and the drawing's sort
// orders, by which a hover hint or a click on the drawing names the value it points at (the same
// number as the value's row, where it has one).

#include <cstdint>

namespace anchormodel {

// Row ids of the input trees, named after what the row stands for.
namespace input_row {
// Geometry tree.
constexpr int32_t Beton = 10001;
constexpr int32_t Baustoffguete = 10002;
constexpr int32_t Zustand = 10003;
constexpr int32_t Gerissen = 10004;
constexpr int32_t Ungerissen = 10005;
constexpr int32_t Randabstaende = 10006;
constexpr int32_t RandLinks = 10007;
constexpr int32_t RandRechts = 10008;
constexpr int32_t RandUnten = 10009;
constexpr int32_t RandOben = 10010;
// The four rows of the edge distances, each with the tick of its edge.
constexpr bool IsEdgeRow(int32_t Id) {
  return Id >= RandLinks && Id <= RandOben;
}
constexpr int32_t Duebel = 10011;
constexpr int32_t Langloecher = 10012;
constexpr int32_t Achsabstaende = 10014;
constexpr int32_t Bewehrung = 10019;
constexpr int32_t Randbewehrung = 10020;
constexpr int32_t Flaechenbewehrung = 10021;
constexpr int32_t Rissbreitenbegrenzung = 10022;
constexpr int32_t DuebelAnordnung = 10040;
constexpr int32_t OhneRandbewehrung = 10042;
constexpr int32_t MitRandbewehrung = 10043;
constexpr int32_t Dicke = 10045;
constexpr int32_t AbstandSy1 = 10046;
constexpr int32_t AbstandSy2 = 10049;
constexpr int32_t AbstandSz1 = 10050;
constexpr int32_t AbstandSz2 = 10053;
constexpr int32_t OptionTR029 = 10110;
constexpr int32_t Defaulthef = 10111;
constexpr int32_t AlternativeHef = 10112;
constexpr int32_t CustomHef = 10113;
constexpr int32_t FloodedBoreHole = 10114;
constexpr int32_t AlleRaender = 10117;
// Loads tree.
constexpr int32_t Ankerplatte = 10023;
constexpr int32_t PlatteBreite = 10024;
constexpr int32_t PlatteLaenge = 10025;
constexpr int32_t PlatteDicke = 10026;
constexpr int32_t DurchgangslochOk = 10013;
constexpr int32_t LochMitMoertelGefuellt = 10118;
constexpr int32_t AnkerplatteVorhanden = 10119;
constexpr int32_t Anschlussprofil = 10028;
constexpr int32_t ProfilTyp = 10029;
constexpr int32_t ProfilEy = 10030;
constexpr int32_t ProfilEz = 10031;
constexpr int32_t Belastung = 10032;
constexpr int32_t Bemessungslasten = 10033;
constexpr int32_t Nd = 10034;  // to Mzd 10039
constexpr int32_t Mzd = 10039;
constexpr int32_t StaendigeLast = 10064;
constexpr int32_t Ng = 10065;  // to Mzg 10070
constexpr int32_t Mzg = 10070;
constexpr int32_t VeraenderlicheLast = 10071;
constexpr int32_t Nq = 10072;  // to Mzq 10077
constexpr int32_t Mzq = 10077;
constexpr int32_t Bemessungswerte = 10078;
constexpr int32_t AeussereLasten = 10079;
constexpr int32_t Duebelbiegung = 10104;
constexpr int32_t TemperaturShort = 10115;
constexpr int32_t TemperaturLong = 10116;
// The fire resistance class a project file carries: shown, not edited, and only with one.
constexpr int32_t Feuerwiderstand = 10120;
}  // namespace input_row

// Values the drawing shows without a row of their own.
namespace plate_dimension {
// The distances of the outer anchors to the plate's edges when the layout is not symmetric.
constexpr int32_t AbstandSyr1 = 10047;
constexpr int32_t AbstandSyr2 = 10048;
constexpr int32_t AbstandSzr1 = 10051;
constexpr int32_t AbstandSzr2 = 10052;
}  // namespace plate_dimension

// The drawing's edge-distance dimensions: a click on one edits the edge row of its side.
namespace edge_dimension {
constexpr int32_t Links = 10080;
constexpr int32_t Rechts = 10081;
constexpr int32_t Unten = 10082;
constexpr int32_t Oben = 10083;
}  // namespace edge_dimension

// What the project names as its last changed value (LastChangedItem) after a change that has no
// row of its own.
namespace changed_item {
constexpr int32_t SymDuebelanordnung = 10102;  // the symmetric-layout switch
constexpr int32_t DuebelChecked = 10103;       // a tick in the anchor tree
}  // namespace changed_item

}  // namespace anchormodel
