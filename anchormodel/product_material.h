#pragma once
// The steel material of an anchor product record: its class, the sort rank of the class and
// the label the anchor and result trees show for it.
//
// Classes: 0..3 galvanised 5.8, 6.8, 8.8, 10.9; 4..6 HC-50, HC-70, HC-80; 7..9 A4-50, A4-70,
// A4-80; 10 BSt 500; 11, 12 galvanised 4.8, 4.6; 13 galvanised without strength class.

#include <cstdint>
#include <string>

#include "program_base/language_manager.h"

namespace objectlist {
class TUniversalObject;
}

namespace anchormodel {

// The first flag that is set decides: rebar, then galvanised (without class, 4.6, 4.8, 5.8,
// 6.8, 8.8, 10.9); otherwise stainless by strength 50, 70 or else 80, HC with the HCR flag and
// A4 without. A record without any material flag is class 9 (A4-80), as is no record.
uint8_t GetDuebelMaterialKlasse(const objectlist::TUniversalObject* Duebel);
// The sort rank of the record's material class.
int32_t GetDuebelMaterialSortierung(const objectlist::TUniversalObject* Duebel);

// The sort rank of a material class; equal ranks (HC-50 and HC-70, A4-50 and A4-70) sort as
// equal. -1 for a value that is no class.
int32_t material_class_rank(int32_t Klasse);

// How a class is labelled: a text of the language library followed by a fixed suffix.
struct MaterialLabel {
  int32_t TextId = 0;  // 0: no label
  const char* Suffix = "";
};
MaterialLabel material_class_label(int32_t Klasse);
// The label in the current language; empty for a value that is no class.
std::string material_class_text(int32_t Klasse, const program_base::TGetRes& GetRes);

}  // namespace anchormodel
