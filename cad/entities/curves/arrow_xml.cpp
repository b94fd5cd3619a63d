// The XML children of the arrows: their base's fields, then their own.

#include <utility>

#include "cad/entities/curves/arrow.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

namespace {
// More slices, stacks and loops than any screen shows; a stored value above it would stall
// drawing.
constexpr int32_t kMostSegments = 1024;
}  // namespace

// The names must match those in ReadKindXML, where a field that is not found quietly keeps its
// current value. The path nodes are left out, as they follow from these values.
void TRoundArrow_::WriteKindXML(xmlNode* aEntityNode) const {
  TPoint_::WriteKindXML(aEntityNode);
  XMLAddFloat(aEntityNode, "FStartAngle", FStartAngle);
  XMLAddFloat(aEntityNode, "FLengthSpitze", FLengthSpitze);
  XMLAddFloat(aEntityNode, "FEndAngle", FEndAngle);
  XMLAddFloat(aEntityNode, "FRadius", FRadius);
  XMLAddFloat(aEntityNode, "FRadiusSchaft", FRadiusSchaft);
  XMLAddFloat(aEntityNode, "FRadiusSpitze", FRadiusSpitze);
  XMLAddInt(FSegments, aEntityNode, "FSegments");
}

// Works in two steps: all values are read into locals, and the arrow's own fields change only when
// the returned function runs. That function holds this, so the arrow must outlive it.
TCAD_Entity::XMLStore TRoundArrow_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TPoint_::ReadKindXML(Fields);
  const double start = Fields.Float("FStartAngle").value_or(FStartAngle);
  const double length_spitze = Fields.Float("FLengthSpitze").value_or(FLengthSpitze);
  const double end = Fields.Float("FEndAngle").value_or(FEndAngle);
  const double radius = Fields.Float("FRadius").value_or(FRadius);
  const double radius_schaft = Fields.Float("FRadiusSchaft").value_or(FRadiusSchaft);
  const double radius_spitze = Fields.Float("FRadiusSpitze").value_or(FRadiusSpitze);
  // 0 is within the bounds; the curved arrow then draws nothing.
  const int32_t segments = Fields.Int("FSegments", 0, kMostSegments).value_or(FSegments);
  return [this, base = std::move(base), start, length_spitze, end, radius, radius_schaft,
          radius_spitze, segments] {
    // The base's values go in first. The writes below bypass the setters, so the path nodes follow
    // them only at the next NotifyChange.
    if (base) base();
    FStartAngle = start;
    FLengthSpitze = length_spitze;
    FEndAngle = end;
    FRadius = radius;
    FRadiusSchaft = radius_schaft;
    FRadiusSpitze = radius_spitze;
    FSegments = segments;
  };
}

void TArrow_::WriteKindXML(xmlNode* aEntityNode) const {
  TQuadricPoint_::WriteKindXML(aEntityNode);
  XMLAddFloat(aEntityNode, "FLengthSchaft", FLengthSchaft);
  XMLAddFloat(aEntityNode, "FLengthSpitze", FLengthSpitze);
  XMLAddFloat(aEntityNode, "FRadiusSchaft", FRadiusSchaft);
  XMLAddFloat(aEntityNode, "FRadiusSpitze", FRadiusSpitze);
  XMLAddInt(FSegments, aEntityNode, "FSegments");
  // Held by the entity base, but written here beside the counts it is drawn with.
  XMLAddInt(FStacks, aEntityNode, "FStacks");
  XMLAddInt(FLoops, aEntityNode, "FLoops");
}

// Reads first and stores later, like the curved arrow; a missing field falls back to the value
// held at reading time.
TCAD_Entity::XMLStore TArrow_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TQuadricPoint_::ReadKindXML(Fields);
  const double length_schaft = Fields.Float("FLengthSchaft").value_or(FLengthSchaft);
  const double length_spitze = Fields.Float("FLengthSpitze").value_or(FLengthSpitze);
  const double radius_schaft = Fields.Float("FRadiusSchaft").value_or(FRadiusSchaft);
  const double radius_spitze = Fields.Float("FRadiusSpitze").value_or(FRadiusSpitze);
  // Slices and stacks multiply: even at the bound, one cylinder has 1024 * 1024, over a million,
  // facets.
  const int32_t segments = Fields.Int("FSegments", 0, kMostSegments).value_or(FSegments);
  const int32_t stacks = Fields.Int("FStacks", 0, kMostSegments).value_or(FStacks);
  const int32_t loops = Fields.Int("FLoops", 0, kMostSegments).value_or(FLoops);
  return [this, base = std::move(base), length_schaft, length_spitze, radius_schaft, radius_spitze,
          segments, stacks, loops] {
    // Run before the assignments, so that the FStacks read here has the last word over anything
    // the base's function sets.
    if (base) base();
    FLengthSchaft = length_schaft;
    FLengthSpitze = length_spitze;
    FRadiusSchaft = radius_schaft;
    FRadiusSpitze = radius_spitze;
    FSegments = segments;
    FStacks = stacks;
    FLoops = loops;
  };
}

}  // namespace cad
