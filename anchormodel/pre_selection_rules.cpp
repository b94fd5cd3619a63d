// The suitability rules of both calculation methods. Every rule is evaluated, so that the user
// sees every reason at once; only the temperature rule is skipped after a failed flooded-hole
// rule, as its bond values would be those of a bore hole the anchor does not allow.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/ap_utils.h"
#include "anchormodel/bond_strength.h"
#include "anchormodel/duebel_rule_values.h"
#include "anchormodel/fire_class.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"
#include "anchormodel/material_view.h"
#include "anchormodel/math_parser.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_record.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_object.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "program_base/language_manager.h"

namespace anchormodel {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// The distance that stands for "no edge" and for "no spacing".
constexpr int32_t kNone = std::numeric_limits<int32_t>::max();
constexpr double kZeroEdge = 1e-6;

enum class Method { kEuropean, kTR029 };

// The minimum spacing and edge distance values of the record for the concrete state.
struct SpacingValues {
  double s_min = 0;       // sA
  double c_at_s_min = 0;  // cA
  double c_min = 0;       // cB as stored
  double s_at_c_min = 0;  // sB
};

SpacingValues spacing_values(const DuebelRuleValues& Duebel, bool Gerissen) {
  if (Gerissen) {
    return {Duebel.SminGerissen, Duebel.CzuSminGerissen, Duebel.CminGerissen,
            Duebel.SzuCminGerissen};
  }
  return {Duebel.SminUngerissen, Duebel.CzuSminUngerissen, Duebel.CminUngerissen,
          Duebel.SzuCminUngerissen};
}

// Lengths in the parameter texts: whole millimetres in the user's number format.
std::string length_text(double Value) {
  return platform::FloatToStrF(Value, platform::ffFixed, 7, 0, platform::ProcessFormatSettings());
}

int32_t ceil_to_int(double Value) {
  const double c = std::ceil(Value);
  if (!(c > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (!(c < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(c);
}

// The embedment depth the TR 029 checks take: the one chosen, 9 d by default.
double effective_hef(const TCustomGeometrie& Geometrie, const DuebelRuleValues& Duebel) {
  return Geometrie.hef(Duebel.TypID, Duebel.Hef, Duebel.Durchmesser);
}

// The minimum member thickness of a TR 029 anchor from its formula.
int32_t tr029_h_min(const TCustomGeometrie& Geometrie, const DuebelRuleValues& Duebel) {
  TMathParser parser;
  parser.SetFormatSettings(platform::ProcessFormatSettings());
  parser.AddVariable("HEF", effective_hef(Geometrie, Duebel), 3);
  parser.AddVariable("DO", Duebel.Bohrlochdurchmesser, 3);
  parser.SetParseString(Duebel.HminFormel);
  parser.Parse();
  return ceil_to_int(static_cast<double>(parser.ParseValue));
}

class RuleRun {
 public:
  RuleRun(Method Kind, const TCustomGeometrie& Geometrie, const TCustomMaterial& Material,
          TCustomBelastung& Belastung, const DuebelRuleValues& Duebel, TUniversalList* ErrorList)
      : kind_(Kind),
        geometrie_(Geometrie),
        material_(Material),
        belastung_(Belastung),
        duebel_(Duebel),
        error_list_(ErrorList),
        name_(Duebel.Name) {}

  bool run() {
    const bool gerissen = material_.GetGerissen();
    const SpacingValues values = spacing_values(duebel_, gerissen);
    double c_min = values.c_min;
    if (std::fabs(c_min) <= kZeroEdge) c_min = values.c_at_s_min;

    if (flooded_hole_allowed()) temperature_range(gerissen);
    fire_resistance();
    if (gerissen && !duebel_.FuerGerissenenBeton) fail(text_id::kNotApprovedForCrackedConcrete);
    c_min = raised_for_shear(c_min);
    screw_distance();
    spacings(values.s_min);
    const int32_t c = smallest_edge_distance();
    if (c < c_min) fail(text_id::kInvalidEdgeDistance, "; c < " + length_text(c_min) + " mm");
    spacing_and_edge(values, c);
    member_thickness();
    if (kind_ == Method::kTR029) embedment_depth();
    stand_off_with_clamping();
    return ok_;
  }

 private:
  void fail(int32_t MessageId, const std::string& Parameter = std::string()) {
    ok_ = false;
    AddErrorEntry(error_list_, name_, MessageId, Parameter);
  }

  bool flooded_hole_allowed() {
    if (!geometrie_.GetFloodedBoreHole() || duebel_.NassesBohrloch) return true;
    fail(text_id::kFloodedBoreHolesNotAllowed);
    return false;
  }

  void temperature_range(bool Gerissen) {
    std::string range;
    const double value =
        kind_ == Method::kEuropean
            ? nrkp_for(duebel_.Bond, nrkp_conditions(belastung_, material_, geometrie_), &range)
            : taurk_for(duebel_.Bond, taurk_conditions(belastung_, geometrie_, Gerissen), &range);
    if (value > 0) return;
    fail(text_id::kNotSuitableForTemperatureRange,
         platform::Format(" %d°/%d° (> %s)", {belastung_.GetTemperaturShort(),
                                              belastung_.GetTemperaturLong(), range}));
  }

  // TR 029 has no fire rules and its records no fire values, so whatever its R flags say, an
  // anchor of that method suits no fire duration.
  void fire_resistance() {
    const int32_t feuer = belastung_.GetFeuer();
    if (feuer == 0) return;
    if (kind_ == Method::kTR029 || !approved_for_fire(feuer))
      fail(text_id::kNotSuitableForFireClass, FireClassText(feuer));
  }

  // The record's flag of the duration; a duration without a class of its own passes.
  bool approved_for_fire(int32_t Feuer) const {
    switch (Feuer) {
      case 30:
        return duebel_.R30;
      case 60:
        return duebel_.R60;
      case 90:
        return duebel_.R90;
      case 120:
        return duebel_.R120;
      default:
        return true;
    }
  }

  // Shear on a plate whose annular gaps are not filled needs a larger edge distance for the
  // layouts that put anchors near the plate's corners. Only the edge-distance rule sees it.
  double raised_for_shear(double c_min) const {
    if (geometrie_.GetLochMitMoertelGefuellt() || belastung_.IsReineZugkraft()) return c_min;
    switch (geometrie_.GetTyp()) {
      case 4:
      case 5:
      case 7:
      case 8:
      case 9:
        break;
      default:
        return c_min;
    }
    // The depth the checks take.
    const double hef = kind_ == Method::kTR029 ? effective_hef(geometrie_, duebel_) : duebel_.Hef;
    return std::max({c_min, 10 * hef, 60 * duebel_.Durchmesser});
  }

  void screw_distance() {
    if (!geometrie_.GetAnkerplatteVorhanden()) return;
    const int32_t m = ceil_to_int(GetPlateEdgeFactor(true) * duebel_.Durchgangsloch);
    if (geometrie_.Getb2() < m || geometrie_.Getb3() < m || geometrie_.Getd2() < m ||
        geometrie_.Getd3() < m) {
      fail(text_id::kBoltToPlateEdgeBelow, platform::IntToStr(m));
    }
  }

  void spacings(double s_min) {
    struct Spacing {
      TEingabetyp input;
      int32_t value;
      const char* label;
    };
    const Spacing tests[] = {{tb1, geometrie_.Getb1(), "; sy1 < "},
                             {tb4, geometrie_.Getb4(), "; sy4 < "},
                             {td1, geometrie_.Getd1(), "; sz1 < "},
                             {td4, geometrie_.Getd4(), "; sz4 < "}};
    for (const Spacing& test : tests) {
      if (TAPUtils::IsEditValueValid(test.input, geometrie_.GetTyp()) && test.value < s_min) {
        fail(text_id::kInvalidSpacing, test.label + length_text(s_min) + " mm");
      }
    }
  }

  int32_t smallest_edge_distance() const {
    int32_t c = kNone;
    if (geometrie_.GetisRandLinks()) c = std::min(c, geometrie_.Getc1());
    if (geometrie_.GetisRandRechts()) c = std::min(c, geometrie_.Getc2());
    if (geometrie_.GetisRandOben()) c = std::min(c, geometrie_.Getc4());
    if (geometrie_.GetisRandUnten()) c = std::min(c, geometrie_.Getc3());
    return c;
  }

  // Between the two stored pairs the required edge distance follows the straight line through
  // (sA, cA) and (sB, cB).
  void spacing_and_edge(const SpacingValues& Values, int32_t c) {
    int32_t s = kNone;
    for (int32_t value :
         {geometrie_.Getb1(), geometrie_.Getb4(), geometrie_.Getd1(), geometrie_.Getd4()}) {
      if (value != 0) s = std::min(s, value);
    }
    const double sA = Values.s_min;
    const double cA = Values.c_at_s_min;
    double sB = Values.s_at_c_min;
    double cB = Values.c_min;
    if (kind_ == Method::kTR029) {
      if (cB == 0) cB = cA;
      if (sB == 0) sB = sA;
    }
    const double k = sA - sB == 0 ? 0.0 : (cA - cB) / (sA - sB);
    const double c_req = cA + k * (static_cast<double>(s) - sA);
    if (!(c >= c_req)) fail(text_id::kInvalidSpacingOrEdgeDistance);
  }

  void member_thickness() {
    const int32_t h_min =
        kind_ == Method::kEuropean ? duebel_.Hmin : tr029_h_min(geometrie_, duebel_);
    if (geometrie_.GetDicke() < h_min) {
      fail(text_id::kInvalidMemberThickness, "; h < " + platform::IntToStr(h_min) + " mm");
    }
  }

  void embedment_depth() {
    const double hef = effective_hef(geometrie_, duebel_);
    const double hef_min = duebel_.HefMin;
    // Twenty diameters at most, and no more than the approval's own largest depth where the
    // record gives one: the report names that range, and its verdict must not pass a depth the
    // report calls outside the approval.
    double hef_max = 20 * duebel_.Durchmesser;
    if (duebel_.HefMax > 0) hef_max = std::min(hef_max, duebel_.HefMax);
    if (hef >= hef_min && hef <= hef_max) return;
    const std::string range = range_text();
    std::string parameter;
    try {
      parameter = platform::Format(" hef = %d mm; " + range,
                                   {ceil_to_int(hef), ceil_to_int(hef_min), ceil_to_int(hef_max)});
    } catch (const std::exception&) {
      // A language text with other placeholders: the depth still tells the user what is wrong.
      parameter = platform::Format(" hef = %d mm; ", {ceil_to_int(hef)}) + range;
    }
    fail(text_id::kInadmissibleEmbedmentDepth, parameter);
  }

  static std::string range_text() {
    program_base::TGetResources* manager = program_base::LanguageManager();
    return manager != nullptr ? manager->GetGetRes()(text_id::kEmbedmentDepthOutsideApproval)
                              : std::string();
  }

  void stand_off_with_clamping() {
    if (geometrie_.GetbiegungNotwendig() && geometrie_.GetDicke_NichttragendeSchicht() > 0 &&
        geometrie_.GetKlemmung() && !duebel_.AbstandsmontageMitKlemmung) {
      fail(text_id::kStandOffWithClampingNotAllowed);
    }
  }

  const Method kind_;
  const TCustomGeometrie& geometrie_;
  const TCustomMaterial& material_;
  TCustomBelastung& belastung_;
  const DuebelRuleValues& duebel_;
  TUniversalList* error_list_;
  const std::string& name_;
  bool ok_ = true;
};

}  // namespace

bool TExNav::Ist_Duebel_OK_CC(TCustomDuebelList* /*duebellist*/, const TCustomGeometrie& geometrie,
                              const TCustomMaterial& material, TCustomBelastung& belastung,
                              const TUniversalObject* duebel, TUniversalList* errorList) {
  DuebelRuleValues scratch;
  return RuleRun(Method::kEuropean, geometrie, material, belastung,
                 FRuleValues->of(duebel, scratch), errorList)
      .run();
}

bool TExNav::Ist_Duebel_OK_TR029(TCustomDuebelList* /*duebellist*/,
                                 const TCustomGeometrie& geometrie, const TCustomMaterial& material,
                                 TCustomBelastung& belastung, const TUniversalObject* duebel,
                                 TUniversalList* errorList) {
  DuebelRuleValues scratch;
  return RuleRun(Method::kTR029, geometrie, material, belastung, FRuleValues->of(duebel, scratch),
                 errorList)
      .run();
}

}  // namespace anchormodel
