#pragma once
// The entity list in the XML form, in two steps for the loaders that must not change their
// target before everything is read: read (checks and builds the entities, not yet in the list)
// and store (hands them to the list).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/xml/xml_fields.h"

namespace cad {

// An "entitylist" element read for one list: its values and its entities, loaded and made
// with that list as their parent but not yet added to it.
struct StagedEntityList {
  std::optional<int32_t> BlockColInx;
  std::optional<int32_t> ListFlag;
  std::optional<TSelectDrawStyle> DrawStyle;
  std::vector<std::unique_ptr<TCAD_Entity>> Entities;
};

// Raises ECADXMLError; Target is not changed.
StagedEntityList read_entity_list_xml(TCAD_EntityList& Target, xmlNode* Node,
                                      XMLReadContext& Context);
// Frees Target's entities, then adds the staged ones and takes the staged values.
void store_entity_list_xml(TCAD_EntityList& Target, StagedEntityList Staged);
// Raises ECADXMLError; appends nothing then.
xmlNode* write_entity_list_xml(const TCAD_EntityList& List, xmlNode* Parent,
                               const std::string& Name);

}  // namespace cad
