// The document variables and the handle seed.

#include "cad/document/cad_globals.h"

#include <cmath>
#include <cstdio>

#include "cad/document/cad_document.h"

namespace cad {

namespace {

// The seed as a 64-bit number; false for an empty text or a non-hexadecimal character.
bool parse_hex_seed(const std::string& text, uint64_t& value) {
  // An empty seed is refused here, because the loop below would otherwise accept it as 0.
  if (text.empty()) return false;
  uint64_t v = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return false;
    }
    // More than 16 digits do not fit; such a seed cannot advance.
    if (v >> 60 != 0) return false;
    // Digits add up from the left: "1F" gives 1, then 1 * 16 + 15 = 31. The check above keeps the
    // top four bits free, so the multiplication cannot wrap. Leading zeros leave v at 0 and do not
    // count towards the 16 digits.
    v = v * 16 + static_cast<uint64_t>(digit);
  }
  // Written only on success, so a rejected seed leaves the caller's value as it was.
  value = v;
  return true;
}

// Walks the tree depth first, one recursion per level of child lists.
void clear_tree_line_type_caches(const TUniversalCADList& nodes) {
  for (int32_t i = 0; i < nodes.Count(); ++i) {
    const TUniversalCADObject* node = nodes.Get(i);
    if (TCAD_EntityList* entities = node->GetEntities(); entities && entities->Count() > 0) {
      entities->ClearAllLtypeELists();
    }
    // Stands outside the test above, so that the children of a node without entities of its own
    // are still reached.
    if (node->GetChildList() != nullptr) clear_tree_line_type_caches(*node->GetChildList());
  }
}

}  // namespace

void ClearLineTypeCaches(TCAD_Document* Document) {
  if (Document == nullptr) return;
  if (Document->Floors != nullptr) clear_tree_line_type_caches(*Document->Floors);
  // The floors are already done at this point; without a block list there is nothing more to drop.
  if (Document->Blockliste == nullptr) return;
  for (int32_t i = 0; i < Document->Blockliste->Count(); ++i) {
    Document->Blockliste->GetItem(i)->GetEntityList()->ClearAllLtypeELists();
  }
}

TCAD_Globals::TCAD_Globals(TCAD_Document* doc)
    : FDocument(doc), FDimstyle(std::make_unique<TCAD_DimStyle>("Standard")) {}

// x is compared before 0 is replaced, so passing 0 while the scale is 1 still drops the caches and
// stores 1 again.
void TCAD_Globals::SetLTScale(double x) {
  if (x == FLTScale) return;
  ClearLineTypeCaches(FDocument);
  FLTScale = std::fabs(x) <= 1e-12 ? 1.0 : x;
}

void TCAD_Globals::SetPSLTScale(int16_t value) {
  if (value == FPSLTScale) return;
  FPSLTScale = value;
  ClearLineTypeCaches(FDocument);
}

void TCAD_Globals::Initialize() {
  FHandling = 1;
  FOSMode = 0;
  FFillmode = 1;
  // Has to precede the IncHandseed call below, which gives this text to the default style.
  FHandseed = "01";
  FLTScale = 1.0;
  FTextSize = 3.5;
  FPSLTScale = 1;
  FAcadVer.clear();
  TCAD_DimStyle& d = *FDimstyle;
  d.SetDimStyle_Handle(IncHandseed());
  // Through the setters: a later New brings back every value a user changed meanwhile.
  d.SetDIMADEC(0);
  d.SetDIMALT(0);
  d.SetDIMALTD(4);
  d.SetDIMALTF(0.0394);
  d.SetDIMALTRND(0.0);
  d.SetDIMALTTD(4);
  d.SetDIMALTTZ(0);
  d.SetDIMALTU(8);
  d.SetDIMALTZ(0);
  d.SetDIMAPOST("");
  d.SetDIMASZ(2.5);
  d.SetDIMATFIT(3);
  d.SetDIMAUNIT(0);
  d.SetDIMAZIN(0);
  d.SetDIMBLK("00");
  d.SetDIMBLK1("00");
  d.SetDIMBLK2("00");
  d.SetDIMCEN(2.5);
  d.SetDIMCLRD(0);
  d.SetDIMCLRE(0);
  d.SetDIMCLRT(0);
  d.SetDIMDEC(2);
  d.SetDIMDLE(0.0);
  d.SetDIMDLI(3.75);
  d.SetDIMDSEP(0);
  d.SetDIMEXE(1.25);
  d.SetDIMEXO(0.625);
  d.SetDIMFRAC(0);
  d.SetDIMGAP(0.625);
  d.SetDIMJUST(0);
  d.SetDIMLDRBLK("00");
  d.SetDIMLFAC(1.0);
  d.SetDIMLIM(0);
  d.SetDIMLWD(-2);
  d.SetDIMLWE(-2);
  d.SetDIMPOST("");
  d.SetDIMRND(0.0);
  d.SetDIMSAH(0);
  d.SetDIMSCALE(1.0);
  d.SetDIMSD1(0);
  d.SetDIMSD2(0);
  d.SetDIMSE1(0);
  d.SetDimStyle_Name("Standard");
  d.SetDIMSE2(0);
  d.SetDIMSOXD(0);
  d.SetDIMTAD(1);
  d.SetDIMTDEC(4);
  d.SetDIMTFAC(1.0);
  d.SetDIMTIH(0);
  d.SetDIMTIX(0);
  d.SetDIMTM(0.0);
  d.SetDIMTMOVE(0);
  d.SetDIMTOFL(1);
  d.SetDIMTOH(0);
  d.SetDIMTOL(0);
  d.SetDIMTOLJ(1);
  d.SetDIMTP(0.0);
  d.SetDIMTSZ(0.0);
  d.SetDIMTVP(0.0);
  d.SetDIMTXSTY("STANDARD");
  d.SetDIMTXT(2.5);
  d.SetDIMTZIN(0);
  d.SetDIMUPT(0);
  d.SetDIMZIN(8);
}

// Returns the text held before the step, in its own spelling: for "ff" the caller gets "ff" and
// "100" is stored.
std::string TCAD_Globals::IncHandseed() {
  std::string result = FHandseed;
  uint64_t value = 0;
  if (!parse_hex_seed(FHandseed, value)) return result;
  // A 64-bit value needs at most 16 hexadecimal digits and the terminator, so 24 characters never
  // cut it.
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value + 1));
  FHandseed = text;
  return result;
}

}  // namespace cad
