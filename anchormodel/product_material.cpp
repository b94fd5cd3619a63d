#include "anchormodel/product_material.h"

#include <array>

#include "anchormodel/product_record.h"
#include "language/text_ids.h"

namespace anchormodel {

namespace {

constexpr std::array<int32_t, 14> kRankOfClass = {3, 4, 5, 6, 10, 10, 12, 7, 7, 9, 13, 2, 1, 0};

constexpr std::array<MaterialLabel, 14> kLabelOfClass = {{
    {text_id::kGalvanised, " 5.8"},
    {text_id::kGalvanised, " 6.8"},
    {text_id::kGalvanised, " 8.8"},
    {text_id::kGalvanised, " 10.9"},
    {text_id::kSteelHC50, ""},   // HC-50
    {text_id::kSteelHC70, ""},   // HC-70
    {text_id::kSteelHC80, ""},   // HC-80
    {text_id::kSteelA4_50, ""},  // A4-50
    {text_id::kSteelA4_70, ""},  // A4-70
    {text_id::kSteelA4_80, ""},  // A4-80
    {text_id::kBSt500, ""},      // BSt 500
    {text_id::kGalvanised, " 4.8"},
    {text_id::kGalvanised, " 4.6"},
    {text_id::kGalvanised, ""},
}};

bool is_class(int32_t Klasse) {
  return Klasse >= 0 && Klasse < static_cast<int32_t>(kRankOfClass.size());
}

}  // namespace

uint8_t GetDuebelMaterialKlasse(const objectlist::TUniversalObject* Duebel) {
  if (IsDuebelBSt500(Duebel)) return 10;
  if (IsDuebelVerzinkt(Duebel)) return 13;
  if (IsDuebelVerzinkt46(Duebel)) return 12;
  if (IsDuebelVerzinkt48(Duebel)) return 11;
  if (IsDuebelVerzinkt58(Duebel)) return 0;
  if (IsDuebelVerzinkt68(Duebel)) return 1;
  if (IsDuebelVerzinkt88(Duebel)) return 2;
  if (IsDuebelVerzinkt109(Duebel)) return 3;
  const bool hcr = IsDuebelHCR(Duebel);
  if (IsDuebelFestigkeit50(Duebel)) return hcr ? 4 : 7;
  if (IsDuebelFestigkeit70(Duebel)) return hcr ? 5 : 8;
  return hcr ? 6 : 9;
}

int32_t GetDuebelMaterialSortierung(const objectlist::TUniversalObject* Duebel) {
  return material_class_rank(GetDuebelMaterialKlasse(Duebel));
}

int32_t material_class_rank(int32_t Klasse) {
  return is_class(Klasse) ? kRankOfClass[Klasse] : -1;
}

MaterialLabel material_class_label(int32_t Klasse) {
  return is_class(Klasse) ? kLabelOfClass[Klasse] : MaterialLabel{};
}

std::string material_class_text(int32_t Klasse, const program_base::TGetRes& GetRes) {
  const MaterialLabel label = material_class_label(Klasse);
  if (label.TextId == 0 || !GetRes) return {};
  return GetRes(label.TextId) + label.Suffix;
}

}  // namespace anchormodel
