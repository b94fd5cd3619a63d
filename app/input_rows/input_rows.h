#pragma once
// The rows of the two input trees, the one place that describes a row: its row id, depth,
// caption, kinds, unit and flags, in the order the trees show them; for a number row also the
// project value it shows and takes (getter and setter), whole or decimal, its limits, how its
// value is shown rounded and whether its edit check writes it. The in-place editors, the value
// editor over the drawing, the tree handler and the check of a loaded project look rows up here.
// It sits at the bottom of app/: it includes nothing else of app/.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "anchormodel/container_values.h"
#include "anchormodel/loads_view.h"
#include "app/input_rows/input_row_kind.h"
#include "app/input_rows/number_edit_rules.h"
#include "platform/format_settings.h"

namespace anchormodel {
class TParameters;
}

namespace app {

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
}  // namespace input_row

// The drawing's edge-distance dimensions: a click on one edits the edge row of its side.
namespace edge_dimension {
constexpr int32_t Links = 10080;
constexpr int32_t Rechts = 10081;
constexpr int32_t Unten = 10082;
constexpr int32_t Oben = 10083;
}  // namespace edge_dimension

// How a load row reads and writes the project. The project holds forces in N and moments in
// N mm, and keeps their directions once more as signs; the row shows them in its unit, kN or
// kN m (LoadRowFactor).
struct LoadRowAccess {
  double (anchormodel::TCustomBelastung::*Get)() const;
  void (anchormodel::TCustomBelastung::*Set)(double);
  // What a design row shows: the design value of load case 0. nullptr for the parts g and q,
  // which show Get.
  double (anchormodel::TCustomBelastung::*GetDesign)(uint8_t) const;
  int32_t (anchormodel::TCustomLastenPositions::*GetSign)() const;
  void (anchormodel::TCustomLastenPositions::*SetSign)(int32_t);
};

// How a row shows its stored value.
enum class TShownRounding : uint8_t {
  None,
  // Rounded up to a whole number: the plate thickness, stored as a decimal, edited whole.
  Up,
};

// How a whole-number row reads and writes the project, in mm or °C as it shows them, and the
// limits its edit holds the value within.
struct WholeRowAccess {
  double (*Get)(const anchormodel::TParameters&);
  // Writes a value its edit holds (whole and within the limits).
  void (*Set)(anchormodel::TParameters&, double);
  double MinValue;
  double MaxValue;
  TShownRounding Rounding = TShownRounding::None;
  // The edit writes through the row's edit check (TEditExitProcs), not through Set: the value
  // is shared out over the plate's spacings, makes a neighbouring spacing give way, or turns an
  // edge off.
  bool EditCheck = false;
};

struct InputRowSpec {
  int32_t RowId;
  int32_t Level;            // 0 directly under the root
  int32_t CaptionTextId;    // language text
  const char* CaptionTail;  // written after the text
  TInputRowKind Kind;
  const char* UnitText;
  bool IsGeometrie;
  bool IsBelastung;
  bool EditableCheck;
  bool EditableValue;                     // as created; the edge rows take it from their tick
  bool Checked;                           // as created
  const LoadRowAccess* Load = nullptr;    // the load rows only
  const WholeRowAccess* Whole = nullptr;  // the whole-number rows only
};

// The language text of an id.
using TTextOfId = std::function<std::string(int32_t Id)>;

std::span<const InputRowSpec> GeometrieInputRows();
std::span<const InputRowSpec> BelastungInputRows();
// The row of either tree; nullptr for an unknown id.
const InputRowSpec* FindInputRowSpec(int32_t RowId);
// The row's caption in the language in use; "" for an unknown id.
std::string InputRowCaption(int32_t RowId);
// Project value per shown value of a load row: 1000 for kN, 1000000 for kN m.
double LoadRowFactor(const InputRowSpec& Row);

// The decimals a load is shown and typed with.
inline constexpr int32_t kLoadDecimals = 3;

// The format of row RowId's number cell: whole numbers (Integer) within the row's limits where it
// has any, otherwise decimals with kLoadDecimals places and no limits. The cell editors hold what
// the user types within it; the check of a loaded project's stored values and the editor over
// the drawing take the same limits from here.
TNumberEditFormat InputCellFormat(int32_t RowId, bool Integer);

// What a number row shows, in its unit: a whole row its value rounded as the row shows it, a
// design load the design value of load case 0, a part g or q of a load its value. Row must be a
// number row (Whole or Load).
double ShownRowValue(const InputRowSpec& Row, const anchormodel::TParameters& Params);
// The text of the row's value cell: whole, or a load with three decimals.
std::string ShownRowText(const InputRowSpec& Row, const anchormodel::TParameters& Params,
                         const platform::TFormatSettings& Settings);
// Writes Value, as the row's edit holds it in the row's unit, through the row's setter (a load
// with its sign); true when it differs from what the row showed (a load: from what was
// stored). A load too large to store is not written.
bool StoreRowValue(const InputRowSpec& Row, anchormodel::TParameters& Params, double Value);

}  // namespace app
