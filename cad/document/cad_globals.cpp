// The document variables and the handle seed.

#include "cad/document/cad_globals.h"

#include <cmath>
#include <cstdio>

#include "cad/document/cad_document.h"

namespace cad {

namespace {

// The seed as a 64-bit number; false for an empty text or a non-hexadecimal character.
bool parse_hex_seed(const std::string& text, uint64_t& value) {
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
    v = v * 16 + static_cast<uint64_t>(digit);
  }
  value = v;
  return true;
}

void clear_tree_line_type_caches(const TUniversalCADList& nodes) {
  for (int32_t i = 0; i < nodes.Count(); ++i) {
    const TUniversalCADObject* node = nodes.Get(i);
    if (TCAD_EntityList* entities = node->GetEntities(); entities && entities->Count() > 0) {
      entities->ClearAllLtypeELists();
    }
    if (node->GetChildList() != nullptr) clear_tree_line_type_caches(*node->GetChildList());
  }
}

}  // namespace

void ClearLineTypeCaches(TCAD_Document* Document) {
  if (Document == nullptr) return;
  if (Document->Floors != nullptr) clear_tree_line_type_caches(*Document->Floors);
  if (Document->Blockliste == nullptr) return;
  for (int32_t i = 0; i < Document->Blockliste->Count(); ++i) {
    Document->Blockliste->GetItem(i)->GetEntityList()->ClearAllLtypeELists();
  }
}

TCAD_Globals::TCAD_Globals(TCAD_Document* doc)
    : FDocument(doc), FDimstyle(std::make_unique<TCAD_DimStyle>("Standard")) {}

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
  FHandseed = "01";
  FLTScale = 1.0;
  FTextSize = 3.5;
  FPSLTScale = 1;
  FAcadVer.clear();
  FDimstyle->SetDimStyle_Handle(IncHandseed());
  FDimstyle->SetDimStyle_Name("Standard");
}

std::string TCAD_Globals::IncHandseed() {
  std::string result = FHandseed;
  uint64_t value = 0;
  if (!parse_hex_seed(FHandseed, value)) return result;
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value + 1));
  FHandseed = text;
  return result;
}

}  // namespace cad
