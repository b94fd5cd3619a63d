// The entity list in the XML form.

#include "cad/entities/entity_list_xml.h"

#include "cad/entities/entity_factory.h"
#include "cad/xml/cad_utilities_xml.h"

namespace cad {

// Writes an entity list as an "entitylist" element and loads it back. Loading has two steps:
// reading checks the fields and builds each entity with the target as its parent, all held in a
// StagedEntityList, and storing then replaces the target's contents. A refusal while reading
// therefore leaves the target's entities and values as they were.
xmlNode* write_entity_list_xml(const TCAD_EntityList& List, xmlNode* Parent,
                               const std::string& Name) {
  XMLElementDraft draft(xml_add_element(Parent, "entitylist", Name));
  xmlNode* e = draft.Get();
  XMLAddInt(List.GetAccessflag(), e, "accessflag");
  XMLAddInt(List.GetBlockColInx(), e, "FBlockcolinx");
  XMLAddInt(List.GetListFlag(), e, "FListFlag");
  XMLAddInt(List.GetDrawStyle(), e, "FDrawStyle");
  XMLAddInt(List.GetListType(), e, "FListType");
  for (int32_t i = 0; i < List.Count(); ++i) List.GetItem(i)->WriteXML(e, "");
  return draft.Keep();
}

StagedEntityList read_entity_list_xml(TCAD_EntityList& Target, xmlNode* Node,
                                      XMLReadContext& Context) {
  xml_require_element(Node, "entitylist");
  XMLFields fields(Node, Context, "entity");
  StagedEntityList staged;
  // The write count belongs to the running code and the list type to the list's owner: both
  // are checked, not taken.
  fields.Int("accessflag");
  staged.BlockColInx = fields.Int("FBlockcolinx");
  staged.ListFlag = fields.Int("FListFlag");
  // The range check comes before the cast, so a number outside sdLayer to sdHighlighted never
  // becomes a draw style.
  if (auto style = fields.Int("FDrawStyle", sdLayer, sdHighlighted)) {
    staged.DrawStyle = static_cast<TSelectDrawStyle>(*style);
  }
  fields.Int("FListType", eltStandard, eltAttrib);
  fields.CheckAllUsed();

  // Counted before memory is reserved or an entity is built. The same context goes on to every
  // entity's ReadXML.
  Context.CountEntities(static_cast<int64_t>(fields.Items().size()), Node);
  staged.Entities.reserve(fields.Items().size());
  for (xmlNode* item : fields.Items()) {
    int32_t kind = 0;
    if (!XMLGetKind(item, kind)) xml_refuse(item, "\"kind\" is missing or not a kind number");
    EntityMaker make = maker_of_kind(static_cast<uint8_t>(kind));
    if (make == nullptr) {
      xml_refuse(item, "entities of kind " + std::to_string(kind) + " cannot be read");
    }
    std::unique_ptr<TCAD_Entity> entity = make(Target);
    entity->ReadXML(item, Context);
    // The stored extents may be stale or never measured: they are measured again.
    entity->Rebuild_OCS_WCS_matrix();
    // Drops the extents ReadXML has just stored, so that the new box does not start from them.
    entity->ResetExtents();
    entity->RebuildExtents();
    staged.Entities.push_back(std::move(entity));
  }
  return staged;
}

void store_entity_list_xml(TCAD_EntityList& Target, StagedEntityList Staged) {
  Target.Clear();
  for (std::unique_ptr<TCAD_Entity>& entity : Staged.Entities) {
    // Ownership passes from the staged pointer to the list here.
    Target.AddEntity(entity.release());
  }
  // A value missing from the element is an empty optional and leaves the target's setting alone.
  if (Staged.BlockColInx) Target.SetBlockColInx(*Staged.BlockColInx);
  if (Staged.ListFlag) Target.SetListFlag(*Staged.ListFlag);
  if (Staged.DrawStyle) Target.SetDrawStyle(*Staged.DrawStyle);
}

bool TCAD_EntityList::SaveToXML(xmlNode* aParentNode, const std::string& aName,
                                std::string* aError) const {
  return xml_attempt(aError, [&] { write_entity_list_xml(*this, aParentNode, aName); });
}

bool TCAD_EntityList::LoadFromXML(xmlNode* aEntityListNode, std::string* aError) {
  return xml_attempt(aError, [&] {
    XMLReadContext context;
    // The argument is evaluated first: if reading raises, storing never starts and Clear is not
    // reached.
    store_entity_list_xml(*this, read_entity_list_xml(*this, aEntityListNode, context));
  });
}

}  // namespace cad
