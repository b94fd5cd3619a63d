#include "anchormodel/result_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using test_support::stored;
using test_support::stored_ids;

using E = TCustomErgebnis;

struct DoubleRow {
  int32_t id;
  double (E::*read)() const;
  void (E::*write)(double);
};

// Every Double result property by id, as the result tables give them.
const std::vector<DoubleRow>& double_rows() {
  static const std::vector<DoubleRow> rows = {
      {500, &E::GetMaxAuslastung_Herausziehen, &E::SetMaxAuslastung_Herausziehen},
      {501, &E::GetMaxAuslastung_Stahlversagen, &E::SetMaxAuslastung_Stahlversagen},
      {517, &E::GetWinkel_NL, &E::SetWinkel_NL},
      {550, &E::GetAcn, &E::SetAcn},
      {551, &E::GetAcn0, &E::SetAcn0},
      {552, &E::GetMaxAuslastung_Betonausbruch, &E::SetMaxAuslastung_Betonausbruch},
      {553, &E::GetNrkc, &E::SetNrkc},
      {554, &E::GetNrkc0, &E::SetNrkc0},
      {555, &E::GetPsiecn, &E::SetPsiecn},
      {556, &E::GetPsiren, &E::SetPsiren},
      {557, &E::GetPsisn, &E::SetPsisn},
      {559, &E::GetNrkp0, &E::SetNrkp0},
      {560, &E::GetPsignp0, &E::SetPsignp0},
      {561, &E::GetPsignp, &E::SetPsignp},
      {562, &E::GetNrkp, &E::SetNrkp},
      {563, &E::GetApn, &E::SetApn},
      {564, &E::GetApn0, &E::SetApn0},
      {565, &E::GetPsisnp, &E::SetPsisnp},
      {566, &E::GetPsiecnp, &E::SetPsiecnp},
      {567, &E::GetPsirenp, &E::SetPsirenp},
      {568, &E::GetTaurk, &E::SetTaurk},
      {600, &E::GetAcn0sp, &E::SetAcn0sp},
      {601, &E::GetAcnsp, &E::SetAcnsp},
      {602, &E::GetMaxAuslastung_Spalten, &E::SetMaxAuslastung_Spalten},
      {603, &E::GetNrkc0sp, &E::SetNrkc0sp},
      {604, &E::GetNrksp, &E::SetNrksp},
      {605, &E::GetPsiecnsp, &E::SetPsiecnsp},
      {606, &E::GetPsihsp, &E::SetPsihsp},
      {607, &E::GetPsirensp, &E::SetPsirensp},
      {608, &E::GetPsisnsp, &E::SetPsisnsp},
      {650, &E::GetMaxAuslastung_StahlversagenQ, &E::SetMaxAuslastung_StahlversagenQ},
      {651, &E::GetMaxAuslastung_StahlversagenQH, &E::SetMaxAuslastung_StahlversagenQH},
      {652, &E::GetMrks, &E::SetMrks},
      {700, &E::GetAcn0Pryout, &E::SetAcn0Pryout},
      {701, &E::GetAcnPryout, &E::SetAcnPryout},
      {702, &E::GetMaxAuslastung_BetonausbruchQ, &E::SetMaxAuslastung_BetonausbruchQ},
      {704, &E::GetNrkc0Pryout, &E::SetNrkc0Pryout},
      {705, &E::GetNrkcPryout, &E::SetNrkcPryout},
      {706, &E::GetPsiecnPryout, &E::SetPsiecnPryout},
      {707, &E::GetPsisnPryout, &E::SetPsisnPryout},
      {708, &E::GetVrkcp, &E::SetVrkcp},
      {709, &E::GetNrkpPryout, &E::SetNrkpPryout},
      {710, &E::GetApnPryout, &E::SetApnPryout},
      {711, &E::GetAcnPryoutDuebel, &E::SetAcnPryoutDuebel},
      {712, &E::GetVsdhPryoutDuebel, &E::SetVsdhPryoutDuebel},
      {713, &E::GetPsisnPryoutDuebel, &E::SetPsisnPryoutDuebel},
      {714, &E::GetNrkcPryoutDuebel, &E::SetNrkcPryoutDuebel},
      {715, &E::GetVrkcpDuebel, &E::SetVrkcpDuebel},
      {716, &E::GetMaxAuslastung_BetonausbruchQDuebel, &E::SetMaxAuslastung_BetonausbruchQDuebel},
      {717, &E::Getk_cp, &E::Setk_cp},
      {718, &E::Getgamma_Mcp, &E::Setgamma_Mcp},
      {719, &E::GetNrkp0Pryout, &E::SetNrkp0Pryout},
      {720, &E::GetApn0Pryout, &E::SetApn0Pryout},
      {721, &E::GetPsignPryout, &E::SetPsignPryout},
      {722, &E::GetPsirenPryout, &E::SetPsirenPryout},
      {723, &E::GetAcn0PryoutDuebel, &E::SetAcn0PryoutDuebel},
      {724, &E::GetPsiecnPryoutDuebel, &E::SetPsiecnPryoutDuebel},
      {725, &E::GetPsirenPryoutDuebel, &E::SetPsirenPryoutDuebel},
      {726, &E::GetNrkpPryoutDuebel, &E::SetNrkpPryoutDuebel},
      {727, &E::GetApnPryoutDuebel, &E::SetApnPryoutDuebel},
      {728, &E::GetApn0PryoutDuebel, &E::SetApn0PryoutDuebel},
      {729, &E::GetPsignPryoutDuebel, &E::SetPsignPryoutDuebel},
      {730, &E::GetNrkp0PryoutDuebel, &E::SetNrkp0PryoutDuebel},
      {731, &E::GetNrkc0PryoutDuebel, &E::SetNrkc0PryoutDuebel},
      {750, &E::GetAcv1, &E::SetAcv1},
      {751, &E::GetAcv01, &E::SetAcv01},
      {752, &E::GetMaxAuslastung_BetonkantenbruchQ, &E::SetMaxAuslastung_BetonkantenbruchQ},
      {753, &E::GetPsiav1, &E::SetPsiav1},
      {754, &E::GetPsiecv1, &E::SetPsiecv1},
      {755, &E::GetPsihv1, &E::SetPsihv1},
      {756, &E::GetPsisv1, &E::SetPsisv1},
      {758, &E::GetVrkc1, &E::SetVrkc1},
      {759, &E::GetVrkc0_1, &E::SetVrkc0_1},
      {760, &E::GetVsdg_Betonkantenbruch1, &E::SetVsdg_Betonkantenbruch1},
      {761, &E::GetVsdg_Betonkantenbruch2, &E::SetVsdg_Betonkantenbruch2},
      {762, &E::GetVsdg_Betonkantenbruch3, &E::SetVsdg_Betonkantenbruch3},
      {763, &E::GetVsdg_Betonkantenbruch4, &E::SetVsdg_Betonkantenbruch4},
      {764, &E::GetPsirev, &E::SetPsirev},
      {800, &E::GetAcv2, &E::SetAcv2},
      {801, &E::GetAcv3, &E::SetAcv3},
      {802, &E::GetAcv4, &E::SetAcv4},
      {803, &E::GetAcv02, &E::SetAcv02},
      {804, &E::GetAcv03, &E::SetAcv03},
      {805, &E::GetAcv04, &E::SetAcv04},
      {806, &E::GetPsiav2, &E::SetPsiav2},
      {807, &E::GetPsiav3, &E::SetPsiav3},
      {808, &E::GetPsiav4, &E::SetPsiav4},
      {809, &E::GetPsiecv2, &E::SetPsiecv2},
      {810, &E::GetPsiecv3, &E::SetPsiecv3},
      {811, &E::GetPsiecv4, &E::SetPsiecv4},
      {812, &E::GetPsihv2, &E::SetPsihv2},
      {813, &E::GetPsihv3, &E::SetPsihv3},
      {814, &E::GetPsihv4, &E::SetPsihv4},
      {815, &E::GetPsisv2, &E::SetPsisv2},
      {816, &E::GetPsisv3, &E::SetPsisv3},
      {817, &E::GetPsisv4, &E::SetPsisv4},
      {818, &E::GetVrkc2, &E::SetVrkc2},
      {819, &E::GetVrkc3, &E::SetVrkc3},
      {820, &E::GetVrkc4, &E::SetVrkc4},
      {821, &E::GetVrkc0_2, &E::SetVrkc0_2},
      {822, &E::GetVrkc0_3, &E::SetVrkc0_3},
      {823, &E::GetVrkc0_4, &E::SetVrkc0_4},
      {824, &E::GetVrksh, &E::SetVrksh},
      {850, &E::GetBetan, &E::SetBetan},
      {851, &E::GetBetav, &E::SetBetav},
      {852, &E::GetInteraktion, &E::SetInteraktion},
      {853, &E::GetMaxAuslastung, &E::SetMaxAuslastung},
      {854, &E::GetNsdg, &E::SetNsdg},
      {855, &E::GetNsdh, &E::SetNsdh},
      {856, &E::GetVsdg_Pryout, &E::SetVsdg_Pryout},
      {857, &E::GetVsdh, &E::SetVsdh},
      {950, &E::GetErfDickeAnkerplatte, &E::SetErfDickeAnkerplatte},
      {1000, &E::GetMrks_erg, &E::SetMrks_erg},
      {1002, &E::GetNrks_erg, &E::SetNrks_erg},
      {1003, &E::GetVrks_erg, &E::SetVrks_erg},
  };
  return rows;
}

struct LongRow {
  int32_t id;
  int32_t (E::*read)() const;
  void (E::*write)(int32_t);
};
const LongRow kLongRows[] = {{502, &E::GetmaxH, &E::SetmaxH},
                             {901, &E::GetFehlernummer, &E::SetFehlernummer},
                             {951, &E::GetErfDickeAPMassgebend, &E::SetErfDickeAPMassgebend}};

// The centroids: x ids, y ids per load case.
struct PointRow {
  int32_t x[3], y[3];
  TDuebelpoint2d (E::*read)(uint8_t) const;
  void (E::*write)(uint8_t, const TDuebelpoint2d&);
};
const PointRow kCentroidRows[] = {
    {{505, 506, 507}, {508, 509, 510}, &E::GetSchwerpunktZugD, &E::SetSchwerpunktZugD},
    {{511, 512, 513}, {514, 515, 516}, &E::GetSchwerpunktZ, &E::SetSchwerpunktZ}};

// The ids of the rows that are not created.
const std::set<int32_t> kNotCreated = {563, 564, 565, 566, 567, 704,  706,  707, 717, 718,
                                       719, 720, 721, 722, 723, 724,  725,  726, 727, 728,
                                       729, 730, 731, 950, 951, 1000, 1002, 1003};

struct Result {
  Result() { EXPECT_TRUE(view.CreateErgebnis()); }
  TUniversalObject& object() { return *view.GetUniObject(); }

  TUniversalList list;
  TCustomErgebnis view{&list};
};

TEST(ResultView, CreateWritesZerosInOrderAndLeavesTheNotCreatedOnesOut) {
  Result r;
  EXPECT_EQ(r.object().GetName(), "Ergebnis");
  std::vector<int32_t> expected = {517, 503, 504, 511, 514, 512, 515, 513, 516, 505, 508,
                                   506, 509, 507, 510, 502, 501, 500, 552, 602, 650, 651,
                                   702, 716, 752, 554, 551, 550, 557, 556, 555, 604, 553,
                                   603, 601, 600, 608, 607, 605, 606, 700, 705, 701, 708};
  // Per edge: Vrkc, Vrkc0_, Acv, Acv0, Psisv, Psihv, Psiav, Psiecv.
  for (auto edge : {std::vector<int32_t>{758, 759, 750, 751, 756, 755, 753, 754},
                    std::vector<int32_t>{818, 821, 800, 803, 815, 812, 806, 809},
                    std::vector<int32_t>{819, 822, 801, 804, 816, 813, 807, 810},
                    std::vector<int32_t>{820, 823, 802, 805, 817, 814, 808, 811}})
    expected.insert(expected.end(), edge.begin(), edge.end());
  for (int32_t id : {852, 850, 851, 853, 824, 900, 855, 854, 857, 856, 760, 761, 762, 763, 901,
                     652, 562, 559, 561, 560, 764, 709, 710, 711, 712, 713, 714, 715, 703, 568})
    expected.push_back(id);
  EXPECT_EQ(stored_ids(r.object()), expected);
  EXPECT_EQ(expected.size(), 134u - kNotCreated.size());

  for (const std::string& line : stored(r.object())) {
    const int32_t id = std::stoi(line);
    SCOPED_TRACE(line);
    std::string expected_value = "double 0";
    if (id == 600) expected_value = "double 1";
    if (id == 900) expected_value = "text \"\"";
    if (id == 502 || id == 901) expected_value = "long 0";
    if (id == 703) expected_value = "bool false";
    EXPECT_EQ(line.substr(4), expected_value);
  }
  EXPECT_EQ(r.view.GetAcn0sp(), 1.0);
  for (int32_t id : kNotCreated) EXPECT_EQ(r.object().FindShortProperty(id), nullptr) << id;
}

// A distinct value through every property, then all 134 ids read back by id and through the
// view.
TEST(ResultView, EveryPropertyHasItsOwnId) {
  Result r;
  r.object().GetShortProps()->Clear();
  for (const DoubleRow& row : double_rows()) (r.view.*row.write)(row.id + 0.25);
  for (const LongRow& row : kLongRows) (r.view.*row.write)(row.id * 2);
  r.view.SetFehlertext("Fehler");
  r.view.SetNachweisPryoutEinzelduebel(true);
  r.view.SetSchwerpunktD({503.25, 504.25});
  for (const PointRow& row : kCentroidRows)
    for (uint8_t lf = 0; lf < 3; ++lf)
      (r.view.*row.write)(lf, {row.x[lf] + 0.25, row.y[lf] + 0.25});

  std::set<int32_t> ids;
  auto expect_double = [&](int32_t id) {
    double value = 0;
    EXPECT_NE(r.object().GetShortPropValue_Double(id, value), nullptr) << id;
    EXPECT_EQ(value, id + 0.25) << id;
    ids.insert(id);
  };
  for (const DoubleRow& row : double_rows()) {
    expect_double(row.id);
    EXPECT_EQ((r.view.*row.read)(), row.id + 0.25) << row.id;
  }
  for (const LongRow& row : kLongRows) {
    int32_t value = 0;
    EXPECT_NE(r.object().GetShortPropValue_LongInt(row.id, value), nullptr) << row.id;
    EXPECT_EQ(value, row.id * 2);
    EXPECT_EQ((r.view.*row.read)(), row.id * 2);
    ids.insert(row.id);
  }
  std::string text;
  r.object().GetShortPropValue_Text(900, text);
  EXPECT_EQ(text, "Fehler");
  EXPECT_EQ(r.view.GetFehlertext(), "Fehler");
  bool flag = false;
  r.object().GetShortPropValue_Boolean(703, flag);
  EXPECT_TRUE(flag);
  EXPECT_TRUE(r.view.GetNachweisPryoutEinzelduebel());
  ids.insert({900, 703});
  expect_double(503);
  expect_double(504);
  EXPECT_EQ(r.view.GetSchwerpunktD().y, 504.25);
  for (const PointRow& row : kCentroidRows)
    for (uint8_t lf = 0; lf < 3; ++lf) {
      expect_double(row.x[lf]);
      expect_double(row.y[lf]);
      EXPECT_EQ((r.view.*row.read)(lf).x, row.x[lf] + 0.25);
      EXPECT_EQ((r.view.*row.read)(lf).y, row.y[lf] + 0.25);
    }

  EXPECT_EQ(ids.size(), 134u);
  EXPECT_EQ(r.object().GetShortProps()->GetCount(), 134);
  EXPECT_EQ(r.view.GetPsihv3(), 813.25);
  EXPECT_EQ(r.view.GetPsisv3(), 816.25);
}

// The values the report prints beside the result tables' own: each by its id, the edge values
// by edge 1 to 4, nothing for another edge.
TEST(ResultView, TheReportsFurtherValuesHaveTheirOwnIds) {
  Result r;
  r.object().GetShortProps()->Clear();
  r.view.SetK1Kantenbruch(1100.25);
  r.view.SetFaktorVrkc0(1101.25);
  r.view.SetDKantenbruch(1102.25);
  r.view.SetLfKantenbruch(1103.25);
  r.view.SetHefKantenbruch(1104.25);
  for (int32_t edge = 1; edge <= 4; ++edge) {
    r.view.SetCstrich(edge, 1104.25 + edge);
    r.view.SetAlphaKante(edge, 1108.25 + edge);
    r.view.SetBetaKante(edge, 1112.25 + edge);
  }
  r.view.SetNrkpMaximalwerte(true);
  const std::vector<std::string> before = stored(r.object());
  r.view.SetCstrich(0, 1);
  r.view.SetAlphaKante(5, 1);
  EXPECT_EQ(stored(r.object()), before);
  EXPECT_EQ(r.view.GetBetaKante(5), 0.0);
  for (int32_t id = 1100; id <= 1116; ++id) {
    double value = 0;
    EXPECT_NE(r.object().GetShortPropValue_Double(id, value), nullptr) << id;
    EXPECT_EQ(value, id + 0.25) << id;
  }
  EXPECT_EQ(r.view.GetCstrich(3), 1107.25);
  EXPECT_EQ(r.view.GetAlphaKante(2), 1110.25);
  EXPECT_EQ(r.view.GetBetaKante(4), 1116.25);
  EXPECT_EQ(r.view.GetHefKantenbruch(), 1104.25);
  bool flag = false;
  r.object().GetShortPropValue_Boolean(1117, flag);
  EXPECT_TRUE(flag);
  EXPECT_EQ(r.object().GetShortProps()->GetCount(), 18);
}

TEST(ResultView, CentroidOfOneLoadCase) {
  Result r;
  r.view.SetSchwerpunktZ(1, {10, 20});
  double x = 0, y = 0;
  r.object().GetShortPropValue_Double(512, x);
  r.object().GetShortPropValue_Double(515, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  for (uint8_t lf : {0, 2}) {
    EXPECT_EQ(r.view.GetSchwerpunktZ(lf).x, 0.0);
    EXPECT_EQ(r.view.GetSchwerpunktZ(lf).y, 0.0);
  }
  // Load case 3 does not exist: nothing is written and the read gives the origin.
  const std::vector<std::string> before = stored(r.object());
  r.view.SetSchwerpunktZ(3, {1, 2});
  r.view.SetSchwerpunktZugD(3, {1, 2});
  EXPECT_EQ(stored(r.object()), before);
  EXPECT_EQ(r.view.GetSchwerpunktZ(3).x, 0.0);
  EXPECT_EQ(r.view.GetSchwerpunktZugD(3).y, 0.0);
}

}  // namespace
}  // namespace anchormodel
