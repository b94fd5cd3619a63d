// The entity base in the XML form: the "entity" element with the fields every kind shares.

#include <cstdint>
#include <limits>

#include "cad/entities/cad_entity.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

// Saves and loads the "entity" element. WriteXML and ReadXML handle the shared fields and call
// WriteKindXML and ReadKindXML for those of a particular kind. Reading first collects and checks
// every value in locals, then assigns them, so a refused element leaves the entity unchanged. The
// kind's part follows the same rule by returning a store function that runs only after all checks.
bool TCAD_Entity::SaveToXML(xmlNode* aParentNode, const std::string& aName,
                            std::string* aError) const {
  return xml_attempt(aError, [&] { WriteXML(aParentNode, aName); });
}

bool TCAD_Entity::LoadFromXML(xmlNode* aEntityNode, std::string* aError) {
  return xml_attempt(aError, [&] {
    // A load of a single entity starts its own context; entities read as part of a list share the
    // list's.
    XMLReadContext context;
    ReadXML(aEntityNode, context);
  });
}

xmlNode* TCAD_Entity::WriteXML(xmlNode* aParentNode, const std::string& aName) const {
  XMLElementDraft draft(xml_add_element(aParentNode, "entity", aName));
  xmlNode* e = draft.Get();
  XMLSetKind(e, FEntityKind);
  XMLAddInt(FColIndex, e, "FColIndex");
  XMLAddInt(FLayerID, e, "FLayerID");
  XMLAddInt(FLineTypID, e, "FLineTypID");
  XMLAddFloat(e, "FLineTypScale", FLineTypScale);
  XMLAddBool(FVisibility, e, "FVisibility");
  XMLAddInt(FLineWidth, e, "FLineWidth");
  XMLAddStr(FEntityHandle, e, "FEntityHandle");
  XMLAddInt(FOCFlag, e, "FOCFlag");
  XMLAddInt(FTag, e, "FTag");
  XMLAddFloat(e, "FThickness", FThickness);
  XMLAddStr(FPrivateBrush, e, "FPrivateBrush");
  XMLAddPoint3D(FExtrusion, e, "FExtrusion");
  XMLAddPoint3D(FMaxExtent, e, "FMaxExtent");
  XMLAddPoint3D(FMinExtent, e, "FMinExtent");
  WriteKindXML(e);
  return draft.Keep();
}

void TCAD_Entity::ReadXML(xmlNode* aEntityNode, XMLReadContext& Context) {
  xml_require_element(aEntityNode, "entity");
  // The attribute is optional here because the object already has its kind; when present it must
  // match. The list reader does require it, since it chooses the class by it.
  if (xml_attribute(aEntityNode, "kind")) {
    int32_t kind = 0;
    if (!XMLGetKind(aEntityNode, kind)) xml_refuse(aEntityNode, "\"kind\" is not a kind number");
    if (kind != FEntityKind) {
      xml_refuse(aEntityNode, "holds an entity of kind " + std::to_string(kind) + ", not of kind " +
                                  std::to_string(FEntityKind));
    }
  }
  XMLFields fields(aEntityNode, Context);
  // Limited to 16 bits because the value is narrowed for SetColIndex: 40000 is refused here
  // instead of turning into -25536.
  const auto col_index = fields.Int("FColIndex", std::numeric_limits<int16_t>::min(),
                                    std::numeric_limits<int16_t>::max());
  const auto layer = fields.Int("FLayerID");
  const auto line_type = fields.Int("FLineTypID");
  const auto line_type_scale = fields.Float("FLineTypScale");
  const auto visibility = fields.Bool("FVisibility");
  // FLineWidth is stored as one byte, so 256 is refused rather than becoming 0.
  const auto line_width = fields.Int("FLineWidth", 0, 255);
  const auto handle = fields.Str("FEntityHandle");
  const auto oc_flag = fields.Int("FOCFlag");
  const auto tag = fields.Int("FTag");
  const auto thickness = fields.Float("FThickness");
  const auto brush = fields.Str("FPrivateBrush");
  const auto extrusion = fields.Point3D("FExtrusion");
  const auto max_extent = fields.Point3D("FMaxExtent");
  const auto min_extent = fields.Point3D("FMinExtent");
  // Must run before CheckAllUsed, or the fields belonging to the kind would still count as unused.
  XMLStore store_kind = ReadKindXML(fields);
  fields.CheckAllUsed();

  // Everything is read and checked: from here on nothing is refused.
  if (layer) FLayerID = *layer;
  if (line_type) FLineTypID = *line_type;
  if (line_type_scale) FLineTypScale = *line_type_scale;
  if (visibility) FVisibility = *visibility;
  if (line_width) FLineWidth = static_cast<uint8_t>(*line_width);
  if (handle) FEntityHandle = *handle;
  if (oc_flag) FOCFlag = *oc_flag;
  if (tag) FTag = *tag;
  if (thickness) FThickness = *thickness;
  if (extrusion) FExtrusion = *extrusion;
  // Taken as read; the list reader measures the extents again after this call.
  if (max_extent) FMaxExtent = *max_extent;
  if (min_extent) FMinExtent = *min_extent;
  // Through the setters, so that the entity holds the colour entry and the material of the
  // values read, as one constructed with them would.
  if (col_index) SetColIndex(static_cast<int16_t>(*col_index));
  if (brush) SetPrivateBrush(*brush);
  // Runs after the shared fields are set, so the kind's store function sees their new values. It
  // is null for a kind that has nothing of its own to store.
  if (store_kind) store_kind();
  // Sent last, when the entity holds all the values read.
  NotifyChange(this);
}

void TCAD_Entity::WriteKindXML(xmlNode*) const {}

// The null default means there is nothing to store; ReadXML tests for it before calling.
TCAD_Entity::XMLStore TCAD_Entity::ReadKindXML(XMLFields&) {
  return nullptr;
}

}  // namespace cad
