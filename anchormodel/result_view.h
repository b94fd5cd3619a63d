#pragma once
// TCustomErgebnis: the view over object 107 "Ergebnis": the results of one calculation for one
// anchor product. The checks of the calculation libraries write the utilisation of every
// failure mode and their intermediate values (projected areas, factors psi, characteristic
// resistances, the design actions used); MaxAuslastung is the largest utilisation. Every value
// reads as 0 (empty, false) when absent.

#include <cmath>
#include <cstdint>
#include <string>

#include "anchormodel/anchor_type_defs.h"
#include "anchormodel/project_views.h"

namespace anchormodel {

class TCustomErgebnis : public ProjectView {
 public:
  explicit TCustomErgebnis(objectlist::TUniversalList* UniList) : ProjectView(UniList) {}

  // Replaces the view's object by a new "Ergebnis": 0 in every value the calculations write,
  // Acn0sp 1.0, Fehlertext empty, NachweisPryoutEinzelduebel false. The TR 029-only values,
  // the _erg resistances and the required plate thickness are not created.
  bool CreateErgebnis();
  bool LoadErgebnisFromUniList(objectlist::TUniversalList* _UniList) {
    return load_object(_UniList, kErgebnisID);
  }

  // Centroids per load case LF 0 to 2, each stored as x then y: of the anchors under tension
  // (x 505-507, y 508-510) and of the tension forces (x 511-513, y 514-516). For LF above 2
  // reads give (0, 0) and writes do nothing.
  TDuebelpoint2d GetSchwerpunktZugD(uint8_t LF) const { return read_centroid(505, LF); }
  void SetSchwerpunktZugD(uint8_t LF, const TDuebelpoint2d& Value) {
    write_centroid(505, LF, Value);
  }
  TDuebelpoint2d GetSchwerpunktZ(uint8_t LF) const { return read_centroid(511, LF); }
  void SetSchwerpunktZ(uint8_t LF, const TDuebelpoint2d& Value) { write_centroid(511, LF, Value); }
  // A further centroid (503, 504) that nothing reads.
  TDuebelpoint2d GetSchwerpunktD() const { return read_point(503, 504); }
  void SetSchwerpunktD(const TDuebelpoint2d& Value) { write_point(503, 504, Value); }

  // Overall result and status. Fehlertext not empty: the calculation libraries leave the parameter
  // set unchanged.
  double GetMaxAuslastung() const { return read_double(853); }
  void SetMaxAuslastung(double Value) { write_double(853, Value); }
  std::string GetFehlertext() const { return read_text(900); }
  void SetFehlertext(const std::string& Value) { write_text(900, Value); }
  int32_t GetFehlernummer() const { return read_longint(901); }
  void SetFehlernummer(int32_t Value) { write_longint(901, Value); }
  double GetBetan() const { return read_double(850); }
  void SetBetan(double Value) { write_double(850, Value); }
  double GetBetav() const { return read_double(851); }
  void SetBetav(double Value) { write_double(851, Value); }
  double GetInteraktion() const { return read_double(852); }
  void SetInteraktion(double Value) { write_double(852, Value); }

  // Design actions used by the checks.
  double GetNsdh() const { return read_double(855); }
  void SetNsdh(double Value) { write_double(855, Value); }
  double GetNsdg() const { return read_double(854); }
  void SetNsdg(double Value) { write_double(854, Value); }
  double GetVsdh() const { return read_double(857); }
  void SetVsdh(double Value) { write_double(857, Value); }
  double GetVsdg_Pryout() const { return read_double(856); }
  void SetVsdg_Pryout(double Value) { write_double(856, Value); }
  double GetVsdhPryoutDuebel() const { return read_double(712); }
  void SetVsdhPryoutDuebel(double Value) { write_double(712, Value); }
  double GetVsdg_Betonkantenbruch1() const { return read_double(760); }
  void SetVsdg_Betonkantenbruch1(double Value) { write_double(760, Value); }
  double GetVsdg_Betonkantenbruch2() const { return read_double(761); }
  void SetVsdg_Betonkantenbruch2(double Value) { write_double(761, Value); }
  double GetVsdg_Betonkantenbruch3() const { return read_double(762); }
  void SetVsdg_Betonkantenbruch3(double Value) { write_double(762, Value); }
  double GetVsdg_Betonkantenbruch4() const { return read_double(763); }
  void SetVsdg_Betonkantenbruch4(double Value) { write_double(763, Value); }

  // Steel failure.
  double GetMaxAuslastung_Stahlversagen() const { return read_double(501); }
  void SetMaxAuslastung_Stahlversagen(double Value) { write_double(501, Value); }
  double GetNrks_erg() const { return read_double(1002); }
  void SetNrks_erg(double Value) { write_double(1002, Value); }
  double GetMaxAuslastung_StahlversagenQ() const { return read_double(650); }
  void SetMaxAuslastung_StahlversagenQ(double Value) { write_double(650, Value); }
  double GetVrks_erg() const { return read_double(1003); }
  void SetVrks_erg(double Value) { write_double(1003, Value); }
  double GetMaxAuslastung_StahlversagenQH() const { return read_double(651); }
  void SetMaxAuslastung_StahlversagenQH(double Value) { write_double(651, Value); }
  double GetVrksh() const { return read_double(824); }
  void SetVrksh(double Value) { write_double(824, Value); }
  double GetMrks_erg() const { return read_double(1000); }
  void SetMrks_erg(double Value) { write_double(1000, Value); }
  double GetMrks() const { return read_double(652); }
  void SetMrks(double Value) { write_double(652, Value); }

  // Pull-out, and combined pull-out and concrete failure.
  double GetMaxAuslastung_Herausziehen() const { return read_double(500); }
  void SetMaxAuslastung_Herausziehen(double Value) { write_double(500, Value); }
  double GetNrkp() const { return read_double(562); }
  void SetNrkp(double Value) { write_double(562, Value); }
  double GetNrkp0() const { return read_double(559); }
  void SetNrkp0(double Value) { write_double(559, Value); }
  double GetApn() const { return read_double(563); }
  void SetApn(double Value) { write_double(563, Value); }
  double GetApn0() const { return read_double(564); }
  void SetApn0(double Value) { write_double(564, Value); }
  double GetPsisnp() const { return read_double(565); }
  void SetPsisnp(double Value) { write_double(565, Value); }
  double GetPsiecnp() const { return read_double(566); }
  void SetPsiecnp(double Value) { write_double(566, Value); }
  double GetPsirenp() const { return read_double(567); }
  void SetPsirenp(double Value) { write_double(567, Value); }
  double GetPsignp0() const { return read_double(560); }
  void SetPsignp0(double Value) { write_double(560, Value); }
  double GetPsignp() const { return read_double(561); }
  void SetPsignp(double Value) { write_double(561, Value); }
  double GetTaurk() const { return read_double(568); }
  void SetTaurk(double Value) { write_double(568, Value); }

  // Concrete cone failure.
  double GetMaxAuslastung_Betonausbruch() const { return read_double(552); }
  void SetMaxAuslastung_Betonausbruch(double Value) { write_double(552, Value); }
  double GetAcn() const { return read_double(550); }
  void SetAcn(double Value) { write_double(550, Value); }
  double GetAcn0() const { return read_double(551); }
  void SetAcn0(double Value) { write_double(551, Value); }
  double GetNrkc0() const { return read_double(554); }
  void SetNrkc0(double Value) { write_double(554, Value); }
  double GetNrkc() const { return read_double(553); }
  void SetNrkc(double Value) { write_double(553, Value); }
  double GetPsisn() const { return read_double(557); }
  void SetPsisn(double Value) { write_double(557, Value); }
  double GetPsiren() const { return read_double(556); }
  void SetPsiren(double Value) { write_double(556, Value); }
  double GetPsiecn() const { return read_double(555); }
  void SetPsiecn(double Value) { write_double(555, Value); }

  // Splitting failure.
  double GetMaxAuslastung_Spalten() const { return read_double(602); }
  void SetMaxAuslastung_Spalten(double Value) { write_double(602, Value); }
  double GetAcnsp() const { return read_double(601); }
  void SetAcnsp(double Value) { write_double(601, Value); }
  double GetAcn0sp() const { return read_double(600); }
  void SetAcn0sp(double Value) { write_double(600, Value); }
  double GetNrkc0sp() const { return read_double(603); }
  void SetNrkc0sp(double Value) { write_double(603, Value); }
  double GetNrksp() const { return read_double(604); }
  void SetNrksp(double Value) { write_double(604, Value); }
  double GetPsiecnsp() const { return read_double(605); }
  void SetPsiecnsp(double Value) { write_double(605, Value); }
  double GetPsihsp() const { return read_double(606); }
  void SetPsihsp(double Value) { write_double(606, Value); }
  double GetPsirensp() const { return read_double(607); }
  void SetPsirensp(double Value) { write_double(607, Value); }
  double GetPsisnsp() const { return read_double(608); }
  void SetPsisnsp(double Value) { write_double(608, Value); }

  // Pry-out failure of the group; 717 to 722 are TR 029 values.
  double GetMaxAuslastung_BetonausbruchQ() const { return read_double(702); }
  void SetMaxAuslastung_BetonausbruchQ(double Value) { write_double(702, Value); }
  double GetAcn0Pryout() const { return read_double(700); }
  void SetAcn0Pryout(double Value) { write_double(700, Value); }
  double GetAcnPryout() const { return read_double(701); }
  void SetAcnPryout(double Value) { write_double(701, Value); }
  double GetNrkc0Pryout() const { return read_double(704); }
  void SetNrkc0Pryout(double Value) { write_double(704, Value); }
  double GetNrkcPryout() const { return read_double(705); }
  void SetNrkcPryout(double Value) { write_double(705, Value); }
  double GetPsiecnPryout() const { return read_double(706); }
  void SetPsiecnPryout(double Value) { write_double(706, Value); }
  double GetPsisnPryout() const { return read_double(707); }
  void SetPsisnPryout(double Value) { write_double(707, Value); }
  double GetVrkcp() const { return read_double(708); }
  void SetVrkcp(double Value) { write_double(708, Value); }
  double GetNrkpPryout() const { return read_double(709); }
  void SetNrkpPryout(double Value) { write_double(709, Value); }
  double GetApnPryout() const { return read_double(710); }
  void SetApnPryout(double Value) { write_double(710, Value); }
  double Getk_cp() const { return read_double(717); }
  void Setk_cp(double Value) { write_double(717, Value); }
  double Getgamma_Mcp() const { return read_double(718); }
  void Setgamma_Mcp(double Value) { write_double(718, Value); }
  double GetNrkp0Pryout() const { return read_double(719); }
  void SetNrkp0Pryout(double Value) { write_double(719, Value); }
  double GetApn0Pryout() const { return read_double(720); }
  void SetApn0Pryout(double Value) { write_double(720, Value); }
  double GetPsignPryout() const { return read_double(721); }
  void SetPsignPryout(double Value) { write_double(721, Value); }
  double GetPsirenPryout() const { return read_double(722); }
  void SetPsirenPryout(double Value) { write_double(722, Value); }

  // Pry-out failure of the single anchor; 723 to 731 are TR 029 values.
  double GetMaxAuslastung_BetonausbruchQDuebel() const { return read_double(716); }
  void SetMaxAuslastung_BetonausbruchQDuebel(double Value) { write_double(716, Value); }
  bool GetNachweisPryoutEinzelduebel() const { return read_boolean(703); }
  void SetNachweisPryoutEinzelduebel(bool Value) { write_boolean(703, Value); }
  double GetAcnPryoutDuebel() const { return read_double(711); }
  void SetAcnPryoutDuebel(double Value) { write_double(711, Value); }
  double GetPsisnPryoutDuebel() const { return read_double(713); }
  void SetPsisnPryoutDuebel(double Value) { write_double(713, Value); }
  double GetNrkcPryoutDuebel() const { return read_double(714); }
  void SetNrkcPryoutDuebel(double Value) { write_double(714, Value); }
  double GetVrkcpDuebel() const { return read_double(715); }
  void SetVrkcpDuebel(double Value) { write_double(715, Value); }
  double GetAcn0PryoutDuebel() const { return read_double(723); }
  void SetAcn0PryoutDuebel(double Value) { write_double(723, Value); }
  double GetPsiecnPryoutDuebel() const { return read_double(724); }
  void SetPsiecnPryoutDuebel(double Value) { write_double(724, Value); }
  double GetPsirenPryoutDuebel() const { return read_double(725); }
  void SetPsirenPryoutDuebel(double Value) { write_double(725, Value); }
  double GetNrkpPryoutDuebel() const { return read_double(726); }
  void SetNrkpPryoutDuebel(double Value) { write_double(726, Value); }
  double GetApnPryoutDuebel() const { return read_double(727); }
  void SetApnPryoutDuebel(double Value) { write_double(727, Value); }
  double GetApn0PryoutDuebel() const { return read_double(728); }
  void SetApn0PryoutDuebel(double Value) { write_double(728, Value); }
  double GetPsignPryoutDuebel() const { return read_double(729); }
  void SetPsignPryoutDuebel(double Value) { write_double(729, Value); }
  double GetNrkp0PryoutDuebel() const { return read_double(730); }
  void SetNrkp0PryoutDuebel(double Value) { write_double(730, Value); }
  double GetNrkc0PryoutDuebel() const { return read_double(731); }
  void SetNrkc0PryoutDuebel(double Value) { write_double(731, Value); }

  // Concrete edge failure towards the edges 1 to 4.
  double GetMaxAuslastung_BetonkantenbruchQ() const { return read_double(752); }
  void SetMaxAuslastung_BetonkantenbruchQ(double Value) { write_double(752, Value); }
  double GetAcv1() const { return read_double(750); }
  void SetAcv1(double Value) { write_double(750, Value); }
  double GetAcv2() const { return read_double(800); }
  void SetAcv2(double Value) { write_double(800, Value); }
  double GetAcv3() const { return read_double(801); }
  void SetAcv3(double Value) { write_double(801, Value); }
  double GetAcv4() const { return read_double(802); }
  void SetAcv4(double Value) { write_double(802, Value); }
  double GetAcv01() const { return read_double(751); }
  void SetAcv01(double Value) { write_double(751, Value); }
  double GetAcv02() const { return read_double(803); }
  void SetAcv02(double Value) { write_double(803, Value); }
  double GetAcv03() const { return read_double(804); }
  void SetAcv03(double Value) { write_double(804, Value); }
  double GetAcv04() const { return read_double(805); }
  void SetAcv04(double Value) { write_double(805, Value); }
  double GetPsiav1() const { return read_double(753); }
  void SetPsiav1(double Value) { write_double(753, Value); }
  double GetPsiav2() const { return read_double(806); }
  void SetPsiav2(double Value) { write_double(806, Value); }
  double GetPsiav3() const { return read_double(807); }
  void SetPsiav3(double Value) { write_double(807, Value); }
  double GetPsiav4() const { return read_double(808); }
  void SetPsiav4(double Value) { write_double(808, Value); }
  double GetPsiecv1() const { return read_double(754); }
  void SetPsiecv1(double Value) { write_double(754, Value); }
  double GetPsiecv2() const { return read_double(809); }
  void SetPsiecv2(double Value) { write_double(809, Value); }
  double GetPsiecv3() const { return read_double(810); }
  void SetPsiecv3(double Value) { write_double(810, Value); }
  double GetPsiecv4() const { return read_double(811); }
  void SetPsiecv4(double Value) { write_double(811, Value); }
  double GetPsihv1() const { return read_double(755); }
  void SetPsihv1(double Value) { write_double(755, Value); }
  double GetPsihv2() const { return read_double(812); }
  void SetPsihv2(double Value) { write_double(812, Value); }
  double GetPsihv3() const { return read_double(813); }
  void SetPsihv3(double Value) { write_double(813, Value); }
  double GetPsihv4() const { return read_double(814); }
  void SetPsihv4(double Value) { write_double(814, Value); }
  double GetPsisv1() const { return read_double(756); }
  void SetPsisv1(double Value) { write_double(756, Value); }
  double GetPsisv2() const { return read_double(815); }
  void SetPsisv2(double Value) { write_double(815, Value); }
  double GetPsisv3() const { return read_double(816); }
  void SetPsisv3(double Value) { write_double(816, Value); }
  double GetPsisv4() const { return read_double(817); }
  void SetPsisv4(double Value) { write_double(817, Value); }
  double GetVrkc1() const { return read_double(758); }
  void SetVrkc1(double Value) { write_double(758, Value); }
  double GetVrkc2() const { return read_double(818); }
  void SetVrkc2(double Value) { write_double(818, Value); }
  double GetVrkc3() const { return read_double(819); }
  void SetVrkc3(double Value) { write_double(819, Value); }
  double GetVrkc4() const { return read_double(820); }
  void SetVrkc4(double Value) { write_double(820, Value); }
  double GetVrkc0_1() const { return read_double(759); }
  void SetVrkc0_1(double Value) { write_double(759, Value); }
  double GetVrkc0_2() const { return read_double(821); }
  void SetVrkc0_2(double Value) { write_double(821, Value); }
  double GetVrkc0_3() const { return read_double(822); }
  void SetVrkc0_3(double Value) { write_double(822, Value); }
  double GetVrkc0_4() const { return read_double(823); }
  void SetVrkc0_4(double Value) { write_double(823, Value); }
  double GetPsirev() const { return read_double(764); }
  void SetPsirev(double Value) { write_double(764, Value); }
  // What the reference resistance V0Rk,c = k1 · d^α · hef^β · √fck,cube · c'^1.5 (· the fire
  // factor) of the governing load case was formed from, for the report to print: k1, the fire
  // factor (1 without fire), the diameter d of d^α and β, the length of α (l_f or hef), hef of
  // hef^β; per edge the effective edge distance c', α and β. A load case that checks the edges
  // sets c' of every edge to 0 first, so an edge it checked and found no shear toward keeps
  // c' > 0 beside a shear of 0. Not among the values the result tables name.
  double GetK1Kantenbruch() const { return read_double(1100); }
  void SetK1Kantenbruch(double Value) { write_double(1100, Value); }
  double GetFaktorVrkc0() const { return read_double(1101); }
  void SetFaktorVrkc0(double Value) { write_double(1101, Value); }
  double GetDKantenbruch() const { return read_double(1102); }
  void SetDKantenbruch(double Value) { write_double(1102, Value); }
  double GetLfKantenbruch() const { return read_double(1103); }
  void SetLfKantenbruch(double Value) { write_double(1103, Value); }
  double GetHefKantenbruch() const { return read_double(1104); }
  void SetHefKantenbruch(double Value) { write_double(1104, Value); }
  // Edge 1 to 4 (left, right, bottom, top); 0 for any other.
  double GetCstrich(int32_t Edge) const { return edge_value(1105, Edge); }
  void SetCstrich(int32_t Edge, double Value) { set_edge_value(1105, Edge, Value); }
  double GetAlphaKante(int32_t Edge) const { return edge_value(1109, Edge); }
  void SetAlphaKante(int32_t Edge, double Value) { set_edge_value(1109, Edge, Value); }
  double GetBetaKante(int32_t Edge) const { return edge_value(1113, Edge); }
  void SetBetaKante(int32_t Edge, double Value) { set_edge_value(1113, Edge, Value); }

  // The European pull-out check took the product's maximum values (its retry, with the set in
  // force): the pull-out value and what the later checks read of it are the maximum set's.
  // Not among the values the result tables name.
  bool GetNrkpMaximalwerte() const { return read_boolean(1117); }
  void SetNrkpMaximalwerte(bool Value) { write_boolean(1117, Value); }

  // Values no calculation of this system writes.
  int32_t GetmaxH() const { return read_longint(502); }
  void SetmaxH(int32_t Value) { write_longint(502, Value); }
  double GetWinkel_NL() const { return read_double(517); }
  void SetWinkel_NL(double Value) { write_double(517, Value); }
  double GetErfDickeAnkerplatte() const { return read_double(950); }
  void SetErfDickeAnkerplatte(double Value) { write_double(950, Value); }
  int32_t GetErfDickeAPMassgebend() const { return read_longint(951); }
  void SetErfDickeAPMassgebend(int32_t Value) { write_longint(951, Value); }

 private:
  double edge_value(int32_t FirstID, int32_t Edge) const {
    return Edge >= 1 && Edge <= 4 ? read_double(FirstID + Edge - 1) : 0.0;
  }
  void set_edge_value(int32_t FirstID, int32_t Edge, double Value) {
    if (Edge >= 1 && Edge <= 4) write_double(FirstID + Edge - 1, Value);
  }
  // FirstXID is the x of LF 0; the x values of the three load cases come first, then the y.
  TDuebelpoint2d read_centroid(int32_t FirstXID, uint8_t LF) const {
    return LF <= 2 ? read_point(FirstXID + LF, FirstXID + 3 + LF) : TDuebelpoint2d{};
  }
  void write_centroid(int32_t FirstXID, uint8_t LF, const TDuebelpoint2d& Value) {
    if (LF <= 2) write_point(FirstXID + LF, FirstXID + 3 + LF, Value);
  }
};

// How far a utilisation in percent may lie above a limit and still count as reaching it: the
// division that makes it rounds in its last bits, so a load equal to its resistance can come
// out at 100.00000000000001 %. Far below anything a utilisation shows.
constexpr double kAuslastungRoundOff = 1e-9;

// Whether a utilisation in percent lies above 100 % (or above Limit), beyond the round-off.
inline bool ExceedsAuslastungLimit(double Auslastung, double Limit = 100) {
  return Auslastung > Limit + kAuslastungRoundOff;
}

// Whether a utilisation in percent lets the anchor pass: from 0 to 100 inclusive. A negative one
// means the anchor does not suit the chosen system; NaN never passes. Every verdict on a
// utilisation the windows and the report show goes by this.
inline bool IsAdmissibleAuslastung(double Auslastung) {
  return Auslastung >= 0 && !ExceedsAuslastungLimit(Auslastung);
}

// A utilisation in percent rounded up to a whole per cent, past the round-off: a load equal to
// its resistance gives 100, not 101.
inline double AuslastungRoundedUp(double Auslastung) {
  return std::ceil(Auslastung - kAuslastungRoundOff);
}

}  // namespace anchormodel
