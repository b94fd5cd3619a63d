// The verification of every failure mode as rows of symbol, value or formula, and source note;
// the edge blocks with their shared summary; the summary memos of the verification page.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "anchormodel/bond_strength.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/load_units.h"
#include "anchormodel/product_record.h"
#include "anchormodel/project_container.h"
#include "anchormodel/result_view.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_object.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "report/report_build.h"

namespace report {
namespace {

using anchormodel::KiloNewtons;
using cad::TStringGrid;

// One row of a check block: symbol, value or formula, source note.
struct CheckRow {
  // An empty Symbol marks a row that continues the one above it, typically the number beneath its
  // formula or the utilisation beneath the β formula. Such a row must directly follow the row it
  // completes.
  std::string Symbol;
  // Ready-made text, mostly starting with the equals sign; a row that only carries a message puts
  // the message here and leaves the other two fields empty.
  std::string Value;
  std::string Note;
};

// Picked once from the anchor's type number in BuildVerificationTexts. It decides which clause
// numbers are printed, which partial factors are read and whether fire is considered at all.
enum class Method { European, TR029 };

// The concrete cone resistance of both methods is this product and nothing else: the cracked
// state lies in N0Rk,c already, and so does ψc where the bond governs.
constexpr const char* kConeFormula =
    "= N<sup>0</sup><sub>Rk,c</sub> * (A<sub>c,N</sub> / A<sup>0</sup><sub>c,N</sub>) * "
    "ψ<sub>s,N</sub> * ψ<sub>re,N</sub> * ψ<sub>ec,N</sub>";

// The block writer: the formats and notes every block shares.
class Checks {
 public:
  // Results, geometry, material and load are dereferenced here without a test, so they must exist
  // before a Checks is built. The context is held by reference and must outlive the object. Only
  // the European method can switch fire_ on; under TR 029 it stays false even when a fire duration
  // is set.
  Checks(TReportContext& Context, Method M)
      : c_(Context),
        fs_(Context.Settings),
        method_(M),
        r_(*Context.Params.GetErgebnis()),
        g_(*Context.Params.GetGeometrie()),
        m_(*Context.Params.GetMaterial()),
        duebel_(Context.Params.GetCurDuebel()),
        fire_(M == Method::European && Context.Params.GetBelastung()->GetFeuer() != 0) {
    // An approval text that is empty or only blanks counts as no approval, and the product rows
    // then cite the technical manual. The notes are assigned in the body because they are declared
    // before duebel_: an initialiser for Z would run before duebel_ is set.
    const std::string approval = trimmed(anchormodel::GetDuebelZulassung(duebel_));
    Z = c_.Text(approval.empty() ? text_id::kTechnicalManual : text_id::kEuropeanTechnicalApproval);
    // Independent of whether the product has an approval text. The European pull-out design value
    // is the row that uses it.
    ZAlways = c_.Text(text_id::kEuropeanTechnicalApproval);
    D = c_.Text(text_id::kDesignActions);
    N = c_.Text(text_id::kUtilisationRatioTension);
    V = c_.Text(text_id::kUtilisationRatioShear);
  }

  // "= %.2f kN" and the other value formats.
  std::string Fmt(const std::string& Format, double Value) const {
    // Format may hold one placeholder, since one value is handed over. Any other text in it passes
    // through the formatter too, so a literal percent sign must be doubled, as Percent does.
    return platform::Format(Format, {Value}, fs_);
  }
  // Expects kilonewtons. Values held in newtons have to be converted by the caller first, as the
  // load rows do with KiloNewtons.
  std::string kN(double Value) const {
    return Fmt(std::string("= %.2f ") + anchormodel::kKiloNewtonText, Value);
  }
  std::string Factor(double Value) const { return Fmt("= %.2f", Value); }
  std::string Area(double Value) const { return Fmt("= %.2f cm²", Value); }
  // Takes a utilisation in percent, not a ratio: 87.5 prints as 87.50 followed by the percent
  // sign.
  std::string Percent(double Value) const { return Fmt("= %.2f %%", Value); }
  // A design resistance: a characteristic value over its partial factor. A factor of 0 (or a
  // quotient that is no number) has no resistance to print.
  std::string DesignkN(double Characteristic, double Factor) const {
    // The quotient is formed before the factor is tested; a floating-point division by 0 gives
    // infinity or no number, which the next test turns into a dash. A resistance of 30 with a
    // factor of 1.5 prints 20.00, and a resistance of 0 with the same factor is a regular 0.00,
    // not a dash.
    const double value = Characteristic / Factor;
    if (Factor == 0 || !std::isfinite(value))
      return std::string("= - ") + anchormodel::kKiloNewtonText;
    return kN(value);
  }
  // The clause notes: the European method's follow the language, TR 029's are literals.
  std::string E(const std::string& Suffix) const {
    // The suffix brings its own leading blanks, because nothing is inserted between the text and
    // the clause number.
    return c_.Text(text_id::kEtag001AnnexC) + Suffix;
  }
  // Callers pass the clause of both methods and the current one is chosen here. The TR 029 literal
  // comes without the document name, which is added here: the pair 5.7a and 5.8a yields "TR 029
  // (5.8a)" under that method.
  std::string Note(const std::string& EuropeanSuffix, const std::string& TR029Literal) const {
    return method_ == Method::European ? E(EuropeanSuffix) : "TR 029  " + TR029Literal;
  }

  // Each block goes through here once per run on whichever path its check takes. The grid is reset
  // before rows are added, so a one-line message replaces a full table instead of being appended
  // to it. The rows print in the order of the vector.
  void Write(TStringGrid& Grid, const std::string& Headline, const std::string& HeadlineMemo,
             const std::vector<CheckRow>& Rows) {
    TReportData::ResetReportGrid(Grid);
    c_.Data.SetMemoText(HeadlineMemo, Headline);
    for (const CheckRow& row : Rows)
      TReportData::AddReportRow(Grid, row.Symbol, row.Value, row.Note);
  }

  void Steel();
  void PullOut();
  void Cone();
  void Splitting();
  void SteelShear();
  void PryOut();
  // True when the edge block with its verification was printed.
  bool Edge(int32_t I);
  // The values the edge's V0Rk,c is formed from and its formula, as the check used them.
  void ReferenceRows(int32_t I, std::vector<CheckRow>& Rows) const;
  // Needs the combined result of all four edges, so it has to run after the last call of Edge.
  void EdgeSummary(bool AnyEdge);

  // Texts looked up once in the constructor and reused as source notes: Z and ZAlways for product
  // values, D for the acting loads, N and V for the utilisations in tension and shear.
  std::string Z, ZAlways, D, N, V;

 private:
  // Strips blanks only, not tabs or line breaks. Once a non-blank character is found, the search
  // from the end must find one too, so the length is at least 1: two blanks, "ab" and a blank give
  // first 2, last 3 and a length of 2.
  static std::string trimmed(const std::string& Text) {
    const size_t first = Text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
  }
  // One of four product factors, chosen by cracked concrete and flooded borehole together. PullOut
  // and Cone share it under TR 029; Splitting makes its own choice.
  double GammaMpTR029() const {
    const bool cracked = m_.GetGerissen();
    const bool flooded = g_.GetFloodedBoreHole();
    if (cracked) {
      return flooded ? anchormodel::GetDuebelGammaMpTR029GerissenNass(duebel_)
                     : anchormodel::GetDuebelGammaMpTR029Gerissen(duebel_);
    }
    return flooded ? anchormodel::GetDuebelGammaMpTR029Nass(duebel_)
                   : anchormodel::GetDuebelGammaMpTR029(duebel_);
  }

  // In fire the European method divides by no partial factor (Factor is the product's).
  double Gamma(double Factor) const { return fire_ ? 1.0 : Factor; }
  // The bending resistance M0Rk,s the European method reads for the fire duration: the
  // product's fire value of 30, 60, 90 or 120 minutes, else its value without fire.
  double M0Rks() const {
    if (fire_) {
      switch (c_.Params.GetBelastung()->GetFeuer()) {
        case 30:
          return anchormodel::GetDuebelM0RksR30(duebel_);
        case 60:
          return anchormodel::GetDuebelM0RksR60(duebel_);
        case 90:
          return anchormodel::GetDuebelM0RksR90(duebel_);
        case 120:
          return anchormodel::GetDuebelM0RksR120(duebel_);
        default:
          break;
      }
    }
    return anchormodel::GetDuebelM0Rks(duebel_);
  }

  // All of these are borrowed from the context; the class owns none of them and reads the results
  // without changing them.
  TReportContext& c_;
  const platform::TFormatSettings& fs_;
  Method method_;
  anchormodel::TErgebnis& r_;
  anchormodel::TGeometrie& g_;
  anchormodel::TMaterial& m_;
  // Not tested in this class. BuildVerificationTexts builds a Checks only after it has read a type
  // number from an existing anchor.
  const objectlist::TUniversalObject* duebel_;
  // A European design in fire: the rows print the resistances and factors the check used.
  const bool fire_;
};

// In fire the resistance comes from the stored check result and the factor becomes 1, so the
// design value equals the characteristic one. Otherwise both come from the product. The
// utilisation in the last row is the stored one and is not recomputed from the rows above it.
void Checks::Steel() {
  const double nrks = fire_ ? r_.GetNrks_erg() : anchormodel::GetDuebelNRks(duebel_);
  const double gamma = Gamma(anchormodel::GetDuebelGammaMs(duebel_));
  // The acting load is converted with KiloNewtons while the resistance is printed as it stands:
  // the two are held in different units, and a conversion added to or dropped from either row
  // would shift it by a factor of 1000.
  Write(c_.Data.FDataStahlversagen, c_.Text(text_id::kUtilisationSteel), "headlineStahlversagen",
        {{"N<sup>h</sup><sub>Sd</sub>", kN(KiloNewtons(r_.GetNsdh())), D},
         {"N<sub>Rk,s</sub>", kN(nrks), Z},
         {"γ<sub>Ms</sub>", Factor(gamma), Z},
         {"N<sub>Rd,s</sub>", "= N<sub>Rk,s</sub> / γ<sub>Ms</sub>", Z},
         {"N<sub>Rd,s</sub>", DesignkN(nrks, gamma), Z},
         {"β<sub>N</sub>", "= N<sup>h</sup><sub>Sd</sub> / N<sub>Rd,s</sub>", ""},
         {"", Percent(r_.GetMaxAuslastung_Stahlversagen()), N}});
}

void Checks::PullOut() {
  // The methods differ in substance here: the European block takes a finished characteristic value
  // and scales it by the concrete factor, while TR 029 prints the bond resistance with its areas
  // and influence factors. Both fill the same grid.
  if (method_ == Method::European) {
    // The value the check used: the later checks may have set the option of the maximum values
    // otherwise. Where the check took the maximum values, its rows say so.
    const double nrkp = r_.GetNrkp();
    const bool maximum = r_.GetNrkpMaximalwerte();
    // Empty in the normal case, so it can be added to the notes without a condition. It marks the
    // characteristic and the design value, the two rows that depend on the option.
    const std::string mark = maximum ? " (" + c_.Text(text_id::kMaxResistanceOption) + ")" : "";
    const double gamma = Gamma(anchormodel::GetDuebelGammaMp(duebel_));
    // Multiplied into the design value because the characteristic value printed above does not
    // contain it yet: 20 kN with ψc = 1.1 and a factor of 1.5 gives 22 / 1.5 = 14.67 kN.
    const double psic = m_.GetPsiBeton();
    Write(c_.Data.FDataHerausziehen, c_.Text(text_id::kUtilisationPullOut), "headlineHerausziehen",
          {{"N<sup>h</sup><sub>Sd</sub>", kN(KiloNewtons(r_.GetNsdh())), D},
           {"N<sub>Rk,p</sub>", kN(nrkp), Z + mark},
           {"γ<sub>Mp</sub>", Factor(gamma), Z},
           {"ψ<sub>c</sub>", Factor(psic), Z},
           {"N<sub>Rd,p</sub>", "= N<sub>Rk,p</sub> * ψ<sub>c</sub> / γ<sub>Mp</sub>", Z},
           {"N<sub>Rd,p</sub>", DesignkN(nrkp * psic, gamma), ZAlways + mark},
           {"β<sub>N</sub>", "= N<sup>h</sup><sub>Sd</sub> / N<sub>Rd,p</sub>", ""},
           {"", Percent(r_.GetMaxAuslastung_Herausziehen()), N}});
    return;
  }
  // The bond strength is determined again from load, geometry, cracked state and anchor, whereas
  // the resistances, areas and ψ factors of this block are read from the stored results. The
  // inputs must therefore still be those the check ran with, or the row will not match the
  // resistance below it.
  const double taurk =
      anchormodel::BestimmeTauRk(*c_.Params.GetBelastung(), g_, m_.GetGerissen(), nullptr, duebel_);
  // Not passed through Gamma, which would change nothing: fire_ is false whenever this branch is
  // reached.
  const double gamma = GammaMpTR029();
  Write(c_.Data.FDataHerausziehen, c_.Text(text_id::kUtilisationPullOutAndConcrete),
        "headlineHerausziehen",
        {{"N<sup>g</sup><sub>Sd</sub>", kN(KiloNewtons(r_.GetNsdg())), D},
         {"h<sub>ef</sub>", Fmt("= %.0f mm", g_.hef(duebel_)), Z},
         {"t<sub>Rk</sub>", Fmt("= %.2f N/mm²", taurk), Z},
         {"N<sup>0</sup><sub>Rk,p</sub>", kN(r_.GetNrkp0()), "TR 029  (5.2a)"},
         {"A<sub>p,N</sub>", Area(r_.GetApn()), "TR 029  5.2.2.3"},
         {"A<sup>0</sup><sub>p,N</sub>", Area(r_.GetApn0()), "TR 029  (5.2b)"},
         {"ψ<sub>s,Np</sub>", Factor(r_.GetPsisnp()), "TR 029  (5.2e)"},
         {"ψ<sub>g,Np</sub>", Factor(r_.GetPsignp()), "TR 029  (5.2f)"},
         {"ψ<sup>0</sup><sub>g,Np</sub>", Factor(r_.GetPsignp0()), "TR 029  (5.2g)"},
         {"ψ<sub>ec,Np</sub>", Factor(r_.GetPsiecnp()), "TR 029  (5.2h)"},
         {"ψ<sub>re,Np</sub>", Factor(r_.GetPsirenp()), "TR 029  (5.2i)"},
         {"N<sub>Rk,p</sub>",
          "= N<sup>0</sup><sub>Rk,p</sub> * (A<sub>p,N</sub> / A<sup>0</sup><sub>p,N</sub>) * "
          "ψ<sub>s,Np</sub> * ψ<sub>g,Np</sub> * ψ<sub>ec,Np</sub> * ψ<sub>re,Np</sub>",
          ""},
         {"", kN(r_.GetNrkp()), "TR 029  (5.2)"},
         {"γ<sub>Mp</sub>", Factor(gamma), Z},
         {"N<sub>Rd,p</sub>", "= N<sub>Rk,p</sub> / γ<sub>Mp</sub>", Z},
         {"N<sub>Rd,p</sub>", DesignkN(r_.GetNrkp(), gamma), Z},
         {"β<sub>N</sub>", "= N<sup>g</sup><sub>Sd</sub> / N<sub>Rd,p</sub>", ""},
         {"", Percent(r_.GetMaxAuslastung_Herausziehen()), N}});
}

void Checks::Cone() {
  const bool euro = method_ == Method::European;
  // Under TR 029 the cone is divided by the same moisture and crack dependent factor as the bond
  // failure in PullOut. The European method has a separate factor for the cone, which drops to 1
  // in fire.
  const double gamma = euro ? Gamma(anchormodel::GetDuebelGammaMc(duebel_)) : GammaMpTR029();
  std::vector<CheckRow> rows;
  if (euro) {
    rows = {{"N<sup>g</sup><sub>Sd</sub>",
             "= " + platform::FloatToStrF(KiloNewtons(r_.GetNsdg()), platform::ffFixed, 7, 2, fs_) +
                 " " + anchormodel::kKiloNewtonText,
             D},
            {"N<sup>0</sup><sub>Rk,c</sub>", kN(r_.GetNrkc0()), Z},
            {"A<sub>c,N</sub>", Area(r_.GetAcn()), E("  5.2.2.4b")},
            {"A<sup>0</sup><sub>c,N</sub>", Area(r_.GetAcn0()), E("  (5.2b)")},
            {"ψ<sub>s,N</sub>", Factor(r_.GetPsisn()), E("  (5.2c)")},
            {"ψ<sub>re,N</sub>", Factor(r_.GetPsiren()), E("  (5.2d)")},
            {"ψ<sub>ec,N</sub>", Factor(r_.GetPsiecn()), E("  (5.2e)")},
            {"N<sub>Rk,c</sub>", kConeFormula, ""},
            {"", kN(r_.GetNrkc()), E("  (5.2)")},
            {"γ<sub>Mc</sub>", Factor(gamma), Z},
            {"N<sub>Rd,c</sub>", "= N<sub>Rk,c</sub> / γ<sub>Mc</sub>", Z}};
  } else {
    // Adds the embedment depth that the European table leaves out; the remaining rows keep the
    // same order, with the clause numbers of TR 029.
    rows = {{"N<sup>g</sup><sub>Sd</sub>", kN(KiloNewtons(r_.GetNsdg())), D},
            {"h<sub>ef</sub>", Fmt("= %.0f mm", g_.hef(duebel_)), Z},
            {"N<sup>0</sup><sub>Rk,c</sub>", kN(r_.GetNrkc0()), "TR 029  (5.3a)"},
            {"A<sub>c,N</sub>", Area(r_.GetAcn()), "TR 029  5.2.2.4"},
            {"A<sup>0</sup><sub>c,N</sub>", Area(r_.GetAcn0()), "TR 029  (5.3b)"},
            {"ψ<sub>s,N</sub>", Factor(r_.GetPsisn()), "TR 029  (5.3c)"},
            {"ψ<sub>re,N</sub>", Factor(r_.GetPsiren()), "TR 029  (5.3d)"},
            {"ψ<sub>ec,N</sub>", Factor(r_.GetPsiecn()), "TR 029  (5.3e)"},
            {"N<sub>Rk,c</sub>", kConeFormula, ""},
            {"", kN(r_.GetNrkc()), "TR 029  (5.3)"},
            {"γ<sub>Mc</sub>", Factor(gamma), Z},
            {"N<sub>Rd,c</sub>", "= N<sub>Rk,c</sub> / γ<sub>Mp</sub>", Z}};
  }
  // The closing rows are the same for both methods. They are appended after the branch because the
  // design value has to stand directly beneath the formula that ends either list.
  rows.push_back({"N<sub>Rd,c</sub>", DesignkN(r_.GetNrkc(), gamma), Z});
  rows.push_back({"β<sub>N</sub>", "= N<sup>g</sup><sub>Sd</sub> / N<sub>Rd,c</sub>", ""});
  rows.push_back({"", Percent(r_.GetMaxAuslastung_Betonausbruch()), N});
  Write(c_.Data.FDataBetonausbruch, c_.Text(text_id::kUtilisationConcreteCone),
        "headlineBetonausbruch", rows);
}

// Ends in one of three ways: a note on crack width reinforcement, a note that the check is not
// required, or the full table. The reinforcement test comes first, so its note is the one printed
// when both conditions hold.
void Checks::Splitting() {
  const bool euro = method_ == Method::European;
  const std::string headline = c_.Text(text_id::kUtilisationSplitting);
  // Applies to the European method alone, and only when the reinforcement is present and the
  // concrete is cracked. Under TR 029 the same inputs go on to the next test.
  if (euro && m_.GetBewehrungRBO3vorh() && m_.GetGerissen()) {
    Write(c_.Data.FDataSpalten, headline, "headlineSpalten",
          {{"", c_.Text(text_id::kCrackWidthReinforcementPresentNote), ""}});
    return;
  }
  // Exactly 0 stands for a check that was not required. Any other utilisation, however small,
  // prints the full table.
  if (r_.GetMaxAuslastung_Spalten() == 0) {
    Write(c_.Data.FDataSpalten, headline, "headlineSpalten",
          {{"", c_.Text(text_id::kSplittingCheckNotRequired), ""}});
    return;
  }
  // Under TR 029 this factor depends on the flooded borehole only, not on the cracked state as in
  // GammaMpTR029.
  const double gamma = euro                      ? anchormodel::GetDuebelGammaMsp(duebel_)
                       : g_.GetFloodedBoreHole() ? anchormodel::GetDuebelGammaMspTR029Nass(duebel_)
                                                 : anchormodel::GetDuebelGammaMspTR029(duebel_);
  // As the cone's, with the thickness factor; the cracked state lies in N0Rk,c.
  const std::string formula = std::string(kConeFormula) + " * ψ<sub>h,sp</sub>";
  // The values come from the splitting check's own set of results. Symbols such as A_c,N and ψ_s,N
  // are the same as in the cone block, but their numbers may differ, so the getters of the two
  // blocks are not interchangeable.
  Write(c_.Data.FDataSpalten, headline, "headlineSpalten",
        {{"N<sup>g</sup><sub>Sd</sub>", kN(KiloNewtons(r_.GetNsdg())), D},
         {"N<sup>0</sup><sub>Rk,c</sub>", kN(r_.GetNrkc0sp()), Note("  (5.2a)", "(5.3a)")},
         {"A<sub>c,N</sub>", Area(r_.GetAcnsp()), Note("  5.2.2.4b", "5.2.2.4b")},
         {"A<sup>0</sup><sub>c,N</sub>", Area(r_.GetAcn0sp()), Note("  (5.2b)", "(5.3b)")},
         {"ψ<sub>s,N</sub>", Factor(r_.GetPsisnsp()), Note("  (5.2c)", "(5.3c)")},
         {"ψ<sub>re,N</sub>", Factor(r_.GetPsirensp()), Note("  (5.2d)", "(5.3d)")},
         {"ψ<sub>ec,N</sub>", Factor(r_.GetPsiecnsp()), Note("  (5.2e)", "(5.3e)")},
         {"ψ<sub>h,sp</sub>", Factor(r_.GetPsihsp()), Note("  (5.3a)", "(5.4a)")},
         {"N<sub>Rk,sp</sub>", formula, ""},
         {"", kN(r_.GetNrksp()), Note("  (5.3)", "(5.4)")},
         {"γ<sub>Msp</sub>", Factor(gamma), Z},
         {"N<sub>Rd,sp</sub>", "= N<sub>Rk,sp</sub> / γ<sub>Msp</sub>", Z},
         {"N<sub>Rd,sp</sub>", DesignkN(r_.GetNrksp(), gamma), Z},
         {"β<sub>N</sub>", "= N<sup>g</sup><sub>Sd</sub> / N<sub>Rd,sp</sub>", ""},
         {"", Percent(r_.GetMaxAuslastung_Spalten()), N}});
}

void Checks::SteelShear() {
  // Formatted once because both variants below open with the same load row.
  const std::string vsd = kN(KiloNewtons(r_.GetVsdh()));
  // The block of the check that governs the shear steel, as the short result names it: over a
  // very thin layer with clamping the check without the lever arm can be the larger one.
  const bool lever_arm = g_.Gete() != 0 && r_.GetMaxAuslastung_StahlversagenQH() >=
                                               r_.GetMaxAuslastung_StahlversagenQ();
  // Taken when there is no distance to bridge or when the plain check has the larger utilisation:
  // 80 % against 75 % with a lever arm prints the plain block. A tie goes to the lever arm block.
  // Both variants write to the same grid, so only one of them can appear.
  if (!lever_arm) {
    // Follows the rule of Steel: the value used by the check in fire, otherwise the product's
    // value, with the factor replaced by 1 in fire.
    const double vrks = fire_ ? r_.GetVrks_erg() : anchormodel::GetDuebelVRks(duebel_);
    const double gamma = Gamma(anchormodel::GetDuebelGammaMsV(duebel_));
    Write(c_.Data.FDataStahlversagenQuerlast, c_.Text(text_id::kUtilisationSteelShear),
          "headlineStahlversagenQuerlast",
          {{"V<sup>h</sup><sub>Sd</sub>", vsd, D},
           {"V<sub>Rk,s</sub>", kN(vrks), Z},
           {"γ<sub>Ms</sub>", Factor(gamma), Z},
           {"V<sub>Rd,s</sub>", "= V<sub>Rk,s</sub> / γ<sub>Ms</sub>", Z},
           {"V<sub>Rd,s</sub>", DesignkN(vrks, gamma), Z},
           {"β<sub>V</sub>", "= V<sup>h</sup><sub>Sd</sub> / V<sub>Rd,s</sub>", ""},
           {"", Percent(r_.GetMaxAuslastung_StahlversagenQ()), V}});
    return;
  }
  // The lever arm is worked out here from the distance, the clamping and the anchor, while the
  // resistance V_Rk,s formed with it is read from the results. A change to the arguments has to
  // match what the calculation uses, or the printed formula no longer gives the printed value.
  const double lever = anchormodel::ShearLeverArm(g_.Gete(), g_.GetKlemmung(), duebel_);
  // The check with lever arm has a partial factor of its own, separate from that of the plain
  // shear check.
  const double gamma = Gamma(anchormodel::GetDuebelGammaMsVHebelarm(duebel_));
  // Moments are in Nm and the lever arm in mm, so the printed formula gives kilonewtons directly:
  // αM = 2, M_Rk,s = 60 Nm and l = 20 mm lead to 120 / 20 = 6 kN.
  Write(c_.Data.FDataStahlversagenQuerlast, c_.Text(text_id::kUtilisationSteelShearLeverArm),
        "headlineStahlversagenQuerlast",
        {{"V<sup>h</sup><sub>Sd</sub>", vsd, D},
         {"M<sup>0</sup><sub>Rk,s</sub>", Fmt("= %.2f Nm", M0Rks()), Z},
         {"M<sub>Rk,s</sub>", Fmt("= %.2f Nm", r_.GetMrks_erg()), Note("  (5.5a)", "(5.6a)")},
         {"α<sub>M</sub>", Factor(g_.GetAlpham()), Note("  4.2.2.3", "4.2.2.4")},
         {"l", Fmt("= %.2f mm", lever), Note("  (4.2)", "(4.2)")},
         {"V<sub>Rk,s</sub>", "= (α<sub>M</sub> * M<sub>Rk,s</sub>) / l", ""},
         {"", kN(r_.GetVrksh()), Z},
         {"γ<sub>Ms</sub>", Factor(gamma), Z},
         {"V<sub>Rd,s</sub>", "= V<sub>Rk,s</sub> / γ<sub>Ms</sub>", Z},
         {"V<sub>Rd,s</sub>", DesignkN(r_.GetVrksh(), gamma), Z},
         {"β<sub>V</sub>", "= V<sup>h</sup><sub>Sd</sub> / V<sub>Rd,s</sub>", ""},
         {"", Percent(r_.GetMaxAuslastung_StahlversagenQH()), V}});
}

// First decides whether the single anchor or the group governs, then takes every value of the
// block from that side. use_single has to steer each getter; a row left on the other side would
// mix two load cases in one table.
void Checks::PryOut() {
  const double single = r_.GetMaxAuslastung_BetonausbruchQDuebel();
  const double group = r_.GetMaxAuslastung_BetonausbruchQ();
  bool use_single;
  if (method_ == Method::European) {
    // On equal utilisations the group is shown.
    use_single = single > group;
  } else {
    // A single anchor has to exceed the group by more than rounding noise. The tolerance is
    // relative to the smaller magnitude, with a floor of 1E-12 for values near zero: at about 80 %
    // it is 8E-11, so a lead of 5E-11 still prints the group.
    const double tolerance = std::max(1E-12, 1E-12 * std::min(std::fabs(single), std::fabs(group)));
    use_single = single > group && std::fabs(single - group) > tolerance;
  }
  // The added word tells the reader that the numbers belong to one anchor and not to the group.
  const std::string headline =
      use_single ? c_.Text(text_id::kUtilisationPryOut) + " (" + c_.Text(text_id::kAnchor) + ")"
                 : c_.Text(text_id::kUtilisationPryOut);
  const double k = anchormodel::GetDuebelKPryout(duebel_);
  // Both methods check pry-out, group and single anchor, with the factor of the concrete edge.
  const double gamma = Gamma(anchormodel::GetDuebelGammaMcKante(duebel_));
  // The stored resistance, printed and divided by the factor below; the formula rows explain it
  // but are not evaluated here.
  const double vrkcp = use_single ? r_.GetVrkcpDuebel() : r_.GetVrkcp();
  const double utilisation = use_single ? single : group;
  // The shear checked: the group's resultant, or the single anchor's own (its sign kept).
  const std::string vsd_symbol =
      use_single ? "V<sup>s</sup><sub>Sd</sub>" : "V<sup>g</sup><sub>Sd</sub>";
  // The stored shear can be negative, but the row shows its magnitude: -12 kN prints as 12.00. The
  // symbol is kept separately because the β formula further down has to name the same shear.
  const CheckRow vsd = {
      vsd_symbol,
      kN(KiloNewtons(std::fabs(use_single ? r_.GetVsdhPryoutDuebel() : r_.GetVsdg_Pryout()))), D};
  std::vector<CheckRow> rows;
  if (method_ == Method::European) {
    rows = {vsd,
            {"k", Factor(k), Z},
            // The cone pry-out formed for its own load case and anchors, which may differ
            // from the tension check's; N_Rk,c is the product of these rows.
            {"N<sup>0</sup><sub>Rk,c</sub>",
             kN(use_single ? r_.GetNrkc0PryoutDuebel() : r_.GetNrkc0Pryout()), Z},
            {"A<sub>c,N</sub>", Area(use_single ? r_.GetAcnPryoutDuebel() : r_.GetAcnPryout()),
             E("  5.2.2.4b")},
            {"A<sup>0</sup><sub>c,N</sub>",
             Area(use_single ? r_.GetAcn0PryoutDuebel() : r_.GetAcn0Pryout()), E("  (5.2b)")},
            {"ψ<sub>s,N</sub>",
             Factor(use_single ? r_.GetPsisnPryoutDuebel() : r_.GetPsisnPryout()), E("  (5.2c)")},
            {"ψ<sub>re,N</sub>",
             Factor(use_single ? r_.GetPsirenPryoutDuebel() : r_.GetPsirenPryout()), E("  (5.2d)")},
            {"N<sub>Rk,c</sub>", kN(use_single ? r_.GetNrkcPryoutDuebel() : r_.GetNrkcPryout()),
             E("  5.2.2.4")},
            {"V<sub>Rk,cp</sub>", "= k  * N<sub>Rk,c</sub>", ""},
            {"", kN(vrkcp), E("  (5.6)")},
            {"γ<sub>Mc</sub>", Factor(gamma), Z},
            {"V<sub>Rd,cp</sub>", "= V<sub>Rk,cp</sub> / γ<sub>Mc</sub>", Z},
            {"V<sub>Rd,cp</sub>", DesignkN(vrkcp, gamma), Z},
            {"β<sub>V</sub>", "= " + vsd_symbol + " / V<sub>Rd,cp</sub>", ""},
            {"", Percent(utilisation), V}};
  } else {
    // For k = 2, N_Rk,p = 25 kN and N_Rk,c = 30 kN the formula row stands for 2 * 25 = 50 kN. The
    // areas and ψ factors behind the two resistances are not repeated under this method.
    rows = {vsd,
            {"k", Factor(k), Z},
            {"N<sub>Rk,c</sub>", kN(use_single ? r_.GetNrkcPryoutDuebel() : r_.GetNrkcPryout()), Z},
            {"N<sub>Rk,p</sub>", kN(use_single ? r_.GetNrkpPryoutDuebel() : r_.GetNrkpPryout()), Z},
            // Both resistances stand above: the formula names which of them k scales.
            {"V<sub>Rk,cp</sub>", "= k * min(N<sub>Rk,p</sub>; N<sub>Rk,c</sub>)", ""},
            {"", kN(vrkcp), "TR 029  (5.7/5.7a)"},
            {"γ<sub>Mc</sub>", Factor(gamma), Z},
            {"V<sub>Rd,cp</sub>", "= V<sub>Rk,cp</sub> / γ<sub>Mc</sub>", Z},
            {"V<sub>Rd,cp</sub>", DesignkN(vrkcp, gamma), Z},
            {"β<sub>V</sub>", "= " + vsd_symbol + " / V<sub>Rd,cp</sub>", ""},
            {"", Percent(utilisation), V}};
  }
  Write(c_.Data.FDataPryout, headline, "headlinePryout", rows);
}

bool Checks::Edge(int32_t I) {
  // Gathers the results of one edge, which are stored under numbered getters, so that the code
  // below is written once for all four.
  struct EdgeValues {
    double Vsdg, Vrkc0, Acv, Acv0, Psisv, Psihv, Psiav, Psiecv, Vrkc;
    int32_t Name;
  };
  // The order fixes the numbering: 1 left, 2 right, 3 bottom, 4 top. The same number selects the
  // grid, the component names and the edge distance, so the entries cannot be reordered on their
  // own.
  const EdgeValues values[] = {
      {r_.GetVsdg_Betonkantenbruch1(), r_.GetVrkc0_1(), r_.GetAcv1(), r_.GetAcv01(), r_.GetPsisv1(),
       r_.GetPsihv1(), r_.GetPsiav1(), r_.GetPsiecv1(), r_.GetVrkc1(), text_id::kEdgeLeft},
      {r_.GetVsdg_Betonkantenbruch2(), r_.GetVrkc0_2(), r_.GetAcv2(), r_.GetAcv02(), r_.GetPsisv2(),
       r_.GetPsihv2(), r_.GetPsiav2(), r_.GetPsiecv2(), r_.GetVrkc2(), text_id::kEdgeRight},
      {r_.GetVsdg_Betonkantenbruch3(), r_.GetVrkc0_3(), r_.GetAcv3(), r_.GetAcv03(), r_.GetPsisv3(),
       r_.GetPsihv3(), r_.GetPsiav3(), r_.GetPsiecv3(), r_.GetVrkc3(), text_id::kEdgeBottom},
      {r_.GetVsdg_Betonkantenbruch4(), r_.GetVrkc0_4(), r_.GetAcv4(), r_.GetAcv04(), r_.GetPsisv4(),
       r_.GetPsihv4(), r_.GetPsiav4(), r_.GetPsiecv4(), r_.GetVrkc4(), text_id::kEdgeTop}};
  const EdgeValues& e = values[I - 1];
  const std::string suffix = std::to_string(I);
  const bool euro = method_ == Method::European;
  // The shear alone decides: the calculation stores it only for an edge it checks. A group of
  // more than four anchors is checked at any distance, and its edge can govern the βV that the
  // interaction prints.
  const bool printed = std::fabs(e.Vsdg) > 1E-12;
  // An edge the governing load case checked (its c' stored) without shear toward it: the shear
  // points away from the edge, and one line says so where the block would stand.
  if (!printed && r_.GetCstrich(I) > 0) {
    // Every path through this method sets the visibility of header and master band explicitly, so
    // the outcome does not depend on the state in which they were left before.
    c_.Data.SetComponentVisible("headerBetonkantenbruch_c" + suffix, true);
    c_.Data.SetComponentVisible("masterBetonkantenbruch_c" + suffix, true);
    Write(c_.Data.EdgeGrid(I), c_.Text(text_id::kUtilisationConcreteEdge) + " " + c_.Text(e.Name),
          "headlineBetonkantenbruch_c" + suffix,
          {{"", c_.Text(text_id::kEdgeCheckShearAwayFromEdge), ""}});
    // No resistance was printed, so this edge must not make the summary below the blocks appear.
    return false;
  }
  if (!printed) {
    // An edge that was not checked disappears as a whole; its grid is left untouched because the
    // bands holding it are hidden.
    c_.Data.SetComponentVisible("headerBetonkantenbruch_c" + suffix, false);
    c_.Data.SetComponentVisible("masterBetonkantenbruch_c" + suffix, false);
    return false;
  }
  c_.Data.SetComponentVisible("headerBetonkantenbruch_c" + suffix, true);
  c_.Data.SetComponentVisible("masterBetonkantenbruch_c" + suffix, true);
  const double gamma = Gamma(anchormodel::GetDuebelGammaMcKante(duebel_));
  std::vector<CheckRow> rows = {{"V<sup>g</sup><sub>Sd</sub>", kN(KiloNewtons(e.Vsdg)), D}};
  // Has to come between the shear and the rows below: its last row is the formula of V0Rk,c, and
  // the first row inserted next has an empty symbol and carries the value of that formula.
  ReferenceRows(I, rows);
  // The edge resistances are held in newtons and converted here, unlike those of the cone and
  // steel checks, which are printed without conversion.
  rows.insert(rows.end(),
              {{"", kN(KiloNewtons(e.Vrkc0)), Note("  (5.7a)", "(5.8a)")},
               {"A<sub>c,V</sub>", Area(e.Acv), Note("  5.2.3.4b", "5.2.3.4b")},
               {"A<sup>0</sup><sub>c,V</sub>", Area(e.Acv0), Note("  (5.7b)", "(5.8d)")},
               {"ψ<sub>s,V</sub>", Factor(e.Psisv), Note("  (5.7c)", "(5.8e)")},
               {"ψ<sub>h,V</sub>", Factor(e.Psihv), Note("  (5.7d)", "(5.8f)")},
               {"ψ<sub>α,V</sub>", Factor(e.Psiav), Note("  (5.7e)", "(5.8g)")},
               {"ψ<sub>ec,V</sub>", Factor(e.Psiecv), Note("  (5.7f)", "(5.8h)")}});
  // The reinforcement factor of the edge, by either method's name; the resistance holds it.
  const std::string reinforcement = euro ? "ψ<sub>ucr,V</sub>" : "ψ<sub>re,V</sub>";
  // One value shared by all edges, whereas the factors above it are stored for each edge. The
  // chosen symbol is reused in the formula that follows, so both rows name it alike.
  rows.push_back({reinforcement, Factor(r_.GetPsirev()), Note("  5.2.3.4g", "5.2.3.4g")});
  rows.push_back(
      {"V<sub>Rk,c</sub>",
       "= V<sup>0</sup><sub>Rk,c</sub> * (A<sub>c,V</sub> / A<sup>0</sup><sub>c,V</sub>) "
       "* ψ<sub>s,V</sub> * ψ<sub>h,V</sub> * ψ<sub>α,V</sub> * ψ<sub>ec,V</sub> * " +
           reinforcement,
       ""});
  rows.push_back({"", kN(KiloNewtons(e.Vrkc)), Note("  (5.7)", "(5.8)")});
  rows.push_back({"γ<sub>Mc</sub>", Factor(gamma), Z});
  rows.push_back({"V<sub>Rd,c</sub>", "= V<sub>Rk,c</sub> / γ<sub>Mc</sub>", Z});
  // DesignkN expects kilonewtons, hence the 0.001: 15000 N with a factor of 1.5 becomes 15 / 1.5 =
  // 10.00 kN.
  rows.push_back({"V<sub>Rd,c</sub>", DesignkN(e.Vrkc * 0.001, gamma), Z});
  Write(c_.Data.EdgeGrid(I), c_.Text(text_id::kUtilisationConcreteEdge) + " " + c_.Text(e.Name),
        "headlineBetonkantenbruch_c" + suffix, rows);
  return true;
}

// Appends to the caller's rows without clearing them. Most inputs are common to all edges; the
// edge distance, α and β are the ones that depend on I.
void Checks::ReferenceRows(int32_t I, std::vector<CheckRow>& Rows) const {
  const bool euro = method_ == Method::European;
  // The European method takes d_nom and l_f of the record, TR 029 d and hef for both.
  const std::string d = euro ? "d<sub>nom</sub>" : "d";
  // Both names are spliced into the α, β and V0 formulas below, so that the formulas refer to the
  // symbols listed as input rows. As they end up in format strings, they must not contain a
  // percent sign.
  const std::string length = euro ? "l<sub>f</sub>" : "h<sub>ef</sub>";
  const std::string note = Note("  (5.7a)", "(5.8a)");
  // Lengths as the record gives them (l_f may be 110.5 mm).
  const auto mm = [this](double Value) { return "= " + platform::FloatToStr(Value, fs_) + " mm"; };
  Rows.push_back({"k<sub>1</sub>", Factor(r_.GetK1Kantenbruch()), note});
  Rows.push_back({d, mm(r_.GetDKantenbruch()), Z});
  // Under TR 029 this length is h_ef itself, which the next row lists anyway; without the
  // condition it would appear twice.
  if (euro) Rows.push_back({length, mm(r_.GetLfKantenbruch()), Z});
  Rows.push_back({"h<sub>ef</sub>", mm(r_.GetHefKantenbruch()), Z});
  Rows.push_back({"f<sub>ck,cube</sub>", Fmt("= %.2f N/mm²", m_.GetFck_cube()), ""});
  // The distance stored for this edge. It is the divisor in both exponent formulas and also enters
  // V0Rk,c with the power 1.5.
  Rows.push_back({"c<sub>1</sub>", mm(r_.GetCstrich(I)), ""});
  // Four decimals: d^α and hef^β recompute V0 from the page to a few parts in ten thousand.
  Rows.push_back(
      {"α",
       Fmt("= 0.1 * (" + length + " / c<sub>1</sub>)<sup>0.5</sup> = %.4f", r_.GetAlphaKante(I)),
       Note("  (5.7a)", "(5.8b)")});
  // The text shows the formula while the number comes from the results. For d = 12 mm and c1 = 120
  // mm it is 0.1 * 0.1^0.2 = 0.0631; two decimals would leave 0.06 and spoil a recalculation by
  // hand.
  Rows.push_back(
      {"β", Fmt("= 0.1 * (" + d + " / c<sub>1</sub>)<sup>0.2</sup> = %.4f", r_.GetBetaKante(I)),
       Note("  (5.7a)", "(5.8c)")});
  std::string formula = "= k<sub>1</sub> * " + d + "<sup>α</sup> * h<sub>ef</sub><sup>β</sup> * " +
                        "√f<sub>ck,cube</sub> * c<sub>1</sub><sup>1.5</sup>";
  // In fire the European method reduces the reference resistance by a factor.
  if (r_.GetFaktorVrkc0() != 1) formula += Fmt(" * %.2f", r_.GetFaktorVrkc0());
  // Must stay the last row added, since Edge puts the matching value directly beneath it.
  Rows.push_back({"V<sup>0</sup><sub>Rk,c</sub>", formula, ""});
}

// The summary and edge summary memos may be missing from the template: passed over then.
void SetMemoIfPresent(TReportData& Data, const std::string& Name, const std::string& Text) {
  // The kind is tested as well as the existence: a component of that name that is not a memo is
  // skipped without a message.
  const TReportComponent* memo = Data.Report().FindObject(Name);
  if (memo != nullptr && memo->Kind == TComponentKind::Memo) Data.SetMemoText(Name, Text);
}

// Shows the utilisation over all edges once, below the blocks of the single edges. Without a
// printed edge the whole band is hidden and its memos are not written.
void Checks::EdgeSummary(bool AnyEdge) {
  TReportData& d = c_.Data;
  if (!AnyEdge) {
    d.SetComponentVisible("masterBetonkantenbruchSumme", false);
    return;
  }
  d.SetComponentVisible("masterBetonkantenbruchSumme", true);
  SetMemoIfPresent(d, "textBetonkantenbruchSummeBezeichnung", "β<sub>V</sub>");
  // Two lines in one memo: the formula, then the stored maximum in percent. This is the edge
  // utilisation of the whole check, not that of the edge printed last.
  SetMemoIfPresent(d, "textBetonkantenbruchSummeWert",
                   " = V<sup>g</sup><sub>Sd</sub> / V<sub>Rd,c</sub>\r\n = " +
                       platform::FloatToStrF(r_.GetMaxAuslastung_BetonkantenbruchQ(),
                                             platform::ffFixed, 7, 2, fs_) +
                       " %");
  // The leading line break leaves the first line empty, so that the note stands level with the
  // number in the second line of the value memo.
  SetMemoIfPresent(d, "textBetonkantenbruchSummeAnmerkung", "\r\n" + V);
}

// "β<sub>N</sub> = 1.01 > 1": the utilisation rounded up to a hundredth, the sign by the stored
// value.
std::string SummaryLine(const std::string& Symbol, double Utilisation,
                        const platform::TFormatSettings& Settings) {
  // The utilisation comes in percent and is printed as a ratio, so 87 becomes 0.87. The comparison
  // receives the unrounded value; deciding it by the rounded one could report an excess that the
  // rounding alone produced.
  return Symbol + " = " +
         platform::FloatToStrF(anchormodel::AuslastungRoundedUp(Utilisation) / 100,
                               platform::ffFixed, 7, 2, Settings) +
         (anchormodel::ExceedsAuslastungLimit(Utilisation) ? " > 1" : " ≤ 1");
}

}  // namespace

// Fills the check blocks for the supported anchor types and then the summary memos. The summary
// part runs for every type, even without an anchor, so the results in the parameters must exist in
// any case.
void BuildVerificationTexts(TReportContext& c) {
  TReportData& d = c.Data;
  const objectlist::TUniversalObject* duebel = c.Params.GetCurDuebel();
  // Without an anchor the type becomes 0, which matches none of the supported numbers. That keeps
  // Checks from being built on a null anchor.
  const int32_t kind = duebel != nullptr ? duebel->GetTypID() : 0;
  // Types 1002 and 1003 are verified by the European method and 1015 by TR 029. A new type has to
  // be added here and, if it follows TR 029, also to the choice in the next line; otherwise it
  // would be treated as European.
  if (kind == 1002 || kind == 1003 || kind == 1015) {
    const Method method = kind == 1015 ? Method::TR029 : Method::European;
    Checks checks(c, method);
    d.SetMemoText("headlineNachweise", c.Text(method == Method::European ? text_id::kEuropeanMethod
                                                                         : text_id::kTR029Method));
    checks.Steel();
    checks.PullOut();
    checks.Cone();
    checks.Splitting();
    checks.SteelShear();
    checks.PryOut();
    bool any_edge = false;
    // Edge has to stand on the left of the or: with any_edge first, the evaluation would stop at
    // the first printed edge, and the later edges would be neither filled nor hidden.
    for (int32_t edge = 1; edge <= 4; ++edge) any_edge = checks.Edge(edge) || any_edge;
    checks.EdgeSummary(any_edge);
  }

  const anchormodel::TErgebnis& r = *c.Params.GetErgebnis();
  SetMemoIfPresent(d, "textNachweiseZusammenfassung",
                   c.Text(text_id::kUtilisationCombinedInteraction));
  // Looked up here because the font colour is set as well, and that call is not covered by the
  // test inside SetMemoIfPresent.
  if (d.Report().FindObject("textDuebelZulaessigJaNein") != nullptr) {
    // The verdict rests on the overall maximum utilisation, not on the βN and βV printed below.
    // Text and colour both follow this one flag and so cannot contradict each other.
    const bool suitable = anchormodel::IsAdmissibleAuslastung(r.GetMaxAuslastung());
    SetMemoIfPresent(d, "textDuebelZulaessigJaNein",
                     c.Text(suitable ? text_id::kAnchorSuitable : text_id::kAnchorNotSuitable));
    d.SetMemoFontColor("textDuebelZulaessigJaNein", suitable ? 0x008000 : 0xFF0000);
  }
  SetMemoIfPresent(d, "memoNachweiseZusammenfassung1",
                   SummaryLine("β<sub>N</sub>", r.GetBetan(), c.Settings));
  SetMemoIfPresent(d, "memoNachweiseZusammenfassung2",
                   SummaryLine("β<sub>V</sub>", r.GetBetav(), c.Settings));
  // The interaction text is only built when the template has a place for it.
  if (d.Report().FindObject("memoNachweiseZusammenfassung3") != nullptr) {
    std::string interaction;
    GetInteractionText(c, interaction);
    // An empty text means there is no interaction to show, and the memo is hidden. Visibility is
    // set in both cases, so a memo hidden earlier comes back when there is text again.
    d.SetComponentVisible("memoNachweiseZusammenfassung3", !interaction.empty());
    if (!interaction.empty()) d.SetMemoText("memoNachweiseZusammenfassung3", interaction);
  }
}

}  // namespace report
