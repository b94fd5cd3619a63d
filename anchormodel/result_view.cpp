#include "anchormodel/result_view.h"

namespace anchormodel {

bool TCustomErgebnis::CreateErgebnis() {
  const DefaultsFill defaults = create_object(kErgebnisID, kErgebnisID, "Ergebnis");
  if (!defaults) return false;
  SetWinkel_NL(0.0);
  SetSchwerpunktD({0.0, 0.0});
  for (uint8_t lf = 0; lf <= 2; ++lf) SetSchwerpunktZ(lf, {0.0, 0.0});
  for (uint8_t lf = 0; lf <= 2; ++lf) SetSchwerpunktZugD(lf, {0.0, 0.0});
  SetmaxH(0);
  SetMaxAuslastung_Stahlversagen(0.0);
  SetMaxAuslastung_Herausziehen(0.0);
  SetMaxAuslastung_Betonausbruch(0.0);
  SetMaxAuslastung_Spalten(0.0);
  SetMaxAuslastung_StahlversagenQ(0.0);
  SetMaxAuslastung_StahlversagenQH(0.0);
  SetMaxAuslastung_BetonausbruchQ(0.0);
  SetMaxAuslastung_BetonausbruchQDuebel(0.0);
  SetMaxAuslastung_BetonkantenbruchQ(0.0);
  SetNrkc0(0.0);
  SetAcn0(0.0);
  SetAcn(0.0);
  SetPsisn(0.0);
  SetPsiren(0.0);
  SetPsiecn(0.0);
  SetNrksp(0.0);
  SetNrkc(0.0);
  SetNrkc0sp(0.0);
  SetAcnsp(0.0);
  SetAcn0sp(1.0);
  SetPsisnsp(0.0);
  SetPsirensp(0.0);
  SetPsiecnsp(0.0);
  SetPsihsp(0.0);
  SetAcn0Pryout(0.0);
  SetNrkcPryout(0.0);
  SetAcnPryout(0.0);
  SetVrkcp(0.0);
  using EdgeValue = void (TCustomErgebnis::*)(double);
  constexpr EdgeValue kEdges[4][8] = {
      {&TCustomErgebnis::SetVrkc1, &TCustomErgebnis::SetVrkc0_1, &TCustomErgebnis::SetAcv1,
       &TCustomErgebnis::SetAcv01, &TCustomErgebnis::SetPsisv1, &TCustomErgebnis::SetPsihv1,
       &TCustomErgebnis::SetPsiav1, &TCustomErgebnis::SetPsiecv1},
      {&TCustomErgebnis::SetVrkc2, &TCustomErgebnis::SetVrkc0_2, &TCustomErgebnis::SetAcv2,
       &TCustomErgebnis::SetAcv02, &TCustomErgebnis::SetPsisv2, &TCustomErgebnis::SetPsihv2,
       &TCustomErgebnis::SetPsiav2, &TCustomErgebnis::SetPsiecv2},
      {&TCustomErgebnis::SetVrkc3, &TCustomErgebnis::SetVrkc0_3, &TCustomErgebnis::SetAcv3,
       &TCustomErgebnis::SetAcv03, &TCustomErgebnis::SetPsisv3, &TCustomErgebnis::SetPsihv3,
       &TCustomErgebnis::SetPsiav3, &TCustomErgebnis::SetPsiecv3},
      {&TCustomErgebnis::SetVrkc4, &TCustomErgebnis::SetVrkc0_4, &TCustomErgebnis::SetAcv4,
       &TCustomErgebnis::SetAcv04, &TCustomErgebnis::SetPsisv4, &TCustomErgebnis::SetPsihv4,
       &TCustomErgebnis::SetPsiav4, &TCustomErgebnis::SetPsiecv4},
  };
  for (const auto& edge : kEdges)
    for (EdgeValue set : edge) (this->*set)(0.0);
  SetInteraktion(0.0);
  SetBetan(0.0);
  SetBetav(0.0);
  SetMaxAuslastung(0.0);
  SetVrksh(0.0);
  SetFehlertext("");
  SetNsdh(0.0);
  SetNsdg(0.0);
  SetVsdh(0.0);
  SetVsdg_Pryout(0.0);
  SetVsdg_Betonkantenbruch1(0.0);
  SetVsdg_Betonkantenbruch2(0.0);
  SetVsdg_Betonkantenbruch3(0.0);
  SetVsdg_Betonkantenbruch4(0.0);
  SetFehlernummer(0);
  SetMrks(0.0);
  SetNrkp(0.0);
  SetNrkp0(0.0);
  SetPsignp(0.0);
  SetPsignp0(0.0);
  SetPsirev(0.0);
  SetNrkpPryout(0.0);
  SetApnPryout(0.0);
  SetAcnPryoutDuebel(0.0);
  SetVsdhPryoutDuebel(0.0);
  SetPsisnPryoutDuebel(0.0);
  SetNrkcPryoutDuebel(0.0);
  SetVrkcpDuebel(0.0);
  SetNachweisPryoutEinzelduebel(false);
  SetTaurk(0.0);
  return true;
}

}  // namespace anchormodel
