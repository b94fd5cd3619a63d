// The XML children of the text kinds: each writes its own fields after those of its base and
// reads them the same way.

#include <functional>
#include <utility>

#include "cad/entities/texts/text_entity.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

namespace {

using Store = std::function<void()>;

Store chain(Store base, Store own) {
  if (!base) return own;
  return [base = std::move(base), own = std::move(own)] {
    base();
    own();
  };
}

uint8_t byte_field(XMLFields& Fields, const char* name, uint8_t current) {
  return static_cast<uint8_t>(Fields.Int(name, 0, 255).value_or(current));
}

}  // namespace

void TText_::WriteKindXML(xmlNode* aEntityNode) const {
  TPoint_::WriteKindXML(aEntityNode);
  XMLAddStr(FTextStr, aEntityNode, "FTextStr");
  XMLAddStr(FTextStyleName, aEntityNode, "FTextStyleName");
  XMLAddPoint3D(FAlign_pt, aEntityNode, "FAlign_pt");
  XMLAddFloat(aEntityNode, "FTextHeight", FTextHeight);
  XMLAddFloat(aEntityNode, "FXScale", FXScale);
  XMLAddFloat(aEntityNode, "FObliqueAngle", FObliqueAngle);
  XMLAddInt(FFlag71, aEntityNode, "FFlag71");
  XMLAddInt(FHor_Align, aEntityNode, "FHor_Align");
  XMLAddInt(FFlag73, aEntityNode, "FFlag73");
}

TCAD_Entity::XMLStore TText_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TPoint_::ReadKindXML(Fields);
  const std::string text = Fields.Str("FTextStr").value_or(FTextStr);
  const std::string style = Fields.Str("FTextStyleName").value_or(FTextStyleName);
  const TPoint3D align = Fields.Point3D("FAlign_pt").value_or(FAlign_pt);
  const double height = Fields.Float("FTextHeight").value_or(FTextHeight);
  const double x_scale = Fields.Float("FXScale").value_or(FXScale);
  const double oblique = Fields.Float("FObliqueAngle").value_or(FObliqueAngle);
  const uint8_t flag71 = byte_field(Fields, "FFlag71", FFlag71);
  const uint8_t hor_align = byte_field(Fields, "FHor_Align", FHor_Align);
  const uint8_t flag73 = byte_field(Fields, "FFlag73", FFlag73);
  return chain(std::move(base), [=, this] {
    FTextStr = text;
    FTextStyleName = style;
    FAlign_pt = align;
    FTextHeight = height;
    FXScale = x_scale;
    FObliqueAngle = oblique;
    FFlag71 = flag71;
    FHor_Align = hor_align;
    FFlag73 = flag73;
  });
}

void TAttrib_::WriteKindXML(xmlNode* aEntityNode) const {
  TText_::WriteKindXML(aEntityNode);
  XMLAddStr(FTagStr, aEntityNode, "FTagStr");
  XMLAddInt(FAttribFlag, aEntityNode, "FAttribFlag");
  XMLAddInt(FFlag74, aEntityNode, "FFlag74");
  XMLAddFloat(aEntityNode, "FInsertRotation", FInsertRotation);
}

TCAD_Entity::XMLStore TAttrib_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TText_::ReadKindXML(Fields);
  const std::string tag = Fields.Str("FTagStr").value_or(FTagStr);
  const uint8_t flag = byte_field(Fields, "FAttribFlag", FAttribFlag);
  const uint8_t flag74 = byte_field(Fields, "FFlag74", FFlag74);
  const double rotation = Fields.Float("FInsertRotation").value_or(FInsertRotation);
  return chain(std::move(base), [=, this] {
    FTagStr = tag;
    FAttribFlag = flag;
    FFlag74 = flag74;
    FInsertRotation = rotation;
  });
}

void TAttdef_::WriteKindXML(xmlNode* aEntityNode) const {
  TAttrib_::WriteKindXML(aEntityNode);
  XMLAddStr(FPromptStr, aEntityNode, "FPromptStr");
}

TCAD_Entity::XMLStore TAttdef_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TAttrib_::ReadKindXML(Fields);
  const std::string prompt = Fields.Str("FPromptStr").value_or(FPromptStr);
  return chain(std::move(base), [=, this] { FPromptStr = prompt; });
}

void TMText_::WriteKindXML(xmlNode* aEntityNode) const {
  TText_::WriteKindXML(aEntityNode);
  XMLAddFloat(aEntityNode, "FFlag_42", FFlag_42);
  XMLAddFloat(aEntityNode, "FFlag_43", FFlag_43);
  XMLAddFloat(aEntityNode, "FFlag_44", FFlag_44);
}

TCAD_Entity::XMLStore TMText_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TText_::ReadKindXML(Fields);
  const double flag42 = Fields.Float("FFlag_42").value_or(FFlag_42);
  const double flag43 = Fields.Float("FFlag_43").value_or(FFlag_43);
  const double flag44 = Fields.Float("FFlag_44").value_or(FFlag_44);
  // The stored text is parsed again once everything is in place.
  return chain(std::move(base), [=, this] {
    FFlag_42 = flag42;
    FFlag_43 = flag43;
    FFlag_44 = flag44;
    NotifyChange(this);
  });
}

}  // namespace cad
