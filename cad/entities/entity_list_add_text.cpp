// The entity list's Add operations of the text kinds and of the insert, which carries
// attributes.

#include <memory>

#include "cad/entities/blocks/insert.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/texts/text_entity.h"

namespace cad {

// Adds texts, attributes, attribute definitions, multi-line texts and block inserts to the list.
// Each method wraps one constructor call in a lambda, which AddMadeEntity runs with the current
// colour, layer, line type and handle. The argument lists are long and full of neighbours of the
// same type, so their order has to be checked against the constructor by hand. Only AddText can
// turn a request down before anything is made.
TText_* TCAD_EntityList::AddText(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                                 double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                                 const TPoint3D& AlignmentPoint_, const std::string& TextString_,
                                 const std::string& TextStyle_, double TextHeight_, double XScale_,
                                 double ObliqueAngle_, int32_t Flag71_, int32_t Hor_Align,
                                 int32_t Flag73_) {
  // An empty string leaves before AddMadeEntity is called, so no entity is made and the list stays
  // as it was. Callers have to check the result for null before using it.
  if (TextString_.empty()) return nullptr;
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TText_>(
        LW, LTS, VisibleFromByte(Visibility_), Extr, Thickness_, Rotation_, StartPoint_,
        AlignmentPoint_, TextString_, TextStyle_, TextHeight_, XScale_, ObliqueAngle_, Flag71_,
        Hor_Align, Flag73_, current.ColIndex, current.LayerID, current.LinetypeID, this,
        entity_kind::kText, current.Entityhandle);
  });
}

// Has no check for an empty TextString_, unlike AddText, so an attribute with a tag and no value
// is still made.
TAttrib_* TCAD_EntityList::AddAttrib(uint8_t LW, double LTS, uint8_t Visibility_,
                                     const TPoint3D& Extr, double Thickness_, double Rotation_,
                                     const TPoint3D& StartPoint_, const TPoint3D& AlignmentPoint_,
                                     const std::string& TextString_, const std::string& TagStr_,
                                     const std::string& TextStyle_, double TextHeight_,
                                     double XScale_, double ObliqueAngle_, int32_t Flag70_,
                                     int32_t Flag71_, int32_t Hor_Align, int32_t Flag73_,
                                     int32_t Flag74_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // TextString_, TagStr_ and TextStyle_ follow each other as plain strings, so swapping two of
    // them would compile and put the value under the wrong role.
    return std::make_unique<TAttrib_>(
        LW, LTS, VisibleFromByte(Visibility_), Extr, Thickness_, Rotation_, StartPoint_,
        AlignmentPoint_, TextString_, TagStr_, TextStyle_, TextHeight_, XScale_, ObliqueAngle_,
        Flag70_, Flag71_, Hor_Align, Flag73_, Flag74_, current.ColIndex, current.LayerID,
        current.LinetypeID, this, entity_kind::kAttrib, current.Entityhandle);
  });
}

// Takes what AddAttrib takes plus Promptstr_, which sits between the tag and the text style both
// here and in the constructor call. As with AddAttrib, an empty TextString_ is accepted.
TAttdef_* TCAD_EntityList::AddAttdef(uint8_t LW, double LTS, uint8_t Visibility_,
                                     const TPoint3D& Extr, double Thickness_, double Rotation_,
                                     const TPoint3D& StartPoint_, const TPoint3D& AlignmentPoint_,
                                     const std::string& TextString_, const std::string& TagStr_,
                                     const std::string& Promptstr_, const std::string& TextStyle_,
                                     double TextHeight_, double XScale_, double ObliqueAngle_,
                                     int32_t Flag70_, int32_t Flag71_, int32_t Hor_Align,
                                     int32_t Flag73_, int32_t Flag74_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    return std::make_unique<TAttdef_>(
        LW, LTS, VisibleFromByte(Visibility_), Extr, Thickness_, Rotation_, StartPoint_,
        AlignmentPoint_, TextString_, TagStr_, Promptstr_, TextStyle_, TextHeight_, XScale_,
        ObliqueAngle_, Flag70_, Flag71_, Hor_Align, Flag73_, Flag74_, current.ColIndex,
        current.LayerID, current.LinetypeID, this, entity_kind::kAttdef, current.Entityhandle);
  });
}

TMText_* TCAD_EntityList::AddMText(uint8_t LW, double LTS, uint8_t Visibility_,
                                   const TPoint3D& Extr, double Thickness_, double Rotation_,
                                   const TPoint3D& StartPoint_, const TPoint3D& AlignmentPoint_,
                                   const std::string& TextString_, const std::string& TextStyle_,
                                   double TextHeight_, double XScale_, double Flag42_,
                                   double Flag43_, double Flag44_, double ObliqueAngle_,
                                   int32_t Flag71_, int32_t Hor_Align, int32_t Flag73_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // Six doubles stand in a row from TextHeight_ to ObliqueAngle_. Flag42_, Flag43_ and Flag44_
    // are among them, ahead of the oblique angle, so this call cannot be copied from AddText
    // unchanged. An empty text is not turned away here either.
    return std::make_unique<TMText_>(
        LW, LTS, VisibleFromByte(Visibility_), Extr, Thickness_, Rotation_, StartPoint_,
        AlignmentPoint_, TextString_, TextStyle_, TextHeight_, XScale_, Flag42_, Flag43_, Flag44_,
        ObliqueAngle_, Flag71_, Hor_Align, Flag73_, current.ColIndex, current.LayerID,
        current.LinetypeID, this, entity_kind::kMText, current.Entityhandle);
  });
}

TInsert_* TCAD_EntityList::AddInsert(uint8_t LW, double LTS, uint8_t Visibility_,
                                     const TPoint3D& Extr, double Thickness_, double Rotation_,
                                     const std::string& Blockname_, const TPoint3D& StartPoint_,
                                     const TPoint3D& Scale_, double Flag44_, double Flag45_,
                                     uint8_t Flag66_, uint8_t Flag70_, uint8_t Flag71_) {
  return AddMadeEntity([&](const CurrentIndexValues& current) {
    // The order differs from the parameters above: StartPoint_ and Scale_ move ahead of Rotation_,
    // and Blockname_ comes after the flags. StartPoint_ and Scale_ share the type TPoint3D, so the
    // compiler would not notice them exchanged. The block is passed by name, and this method does
    // not look it up or check that it exists.
    return std::make_unique<TInsert_>(
        LW, LTS, VisibleFromByte(Visibility_), Extr, Thickness_, StartPoint_, Scale_, Rotation_,
        Flag44_, Flag45_, Flag66_, Flag70_, Flag71_, Blockname_, current.ColIndex, current.LayerID,
        current.LinetypeID, this, entity_kind::kInsert, current.Entityhandle);
  });
}

}  // namespace cad
