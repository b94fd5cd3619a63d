// The XML children of the light: its settings after those of the entity base.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "cad/entities/scene/light.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

namespace {

// A colour is stored as the 32-bit number of its Windows RGB value.
TColor read_color(XMLFields& Fields, const char* name, TColor current) {
  const auto value = Fields.Int(name);
  // The cast undoes the one to int32_t in WriteKindXML, so a colour read back is the one written;
  // a missing field keeps the current colour.
  return value ? static_cast<TColor>(*value) : current;
}

float read_single(XMLFields& Fields, const char* name, float current) {
  const auto value = Fields.Float(name);
  if (!value) return current;
  // The range is checked before the value is narrowed, because a number beyond the float range has
  // no defined conversion. 1e38 passes, while 1e39 exceeds the limit of about 3.4e38 and is
  // refused.
  if (std::fabs(*value) > std::numeric_limits<float>::max()) {
    xml_refuse(Fields.Node(), std::string("\"") + name + "\" is too large for a light setting");
  }
  return static_cast<float>(*value);
}

}  // namespace

// The names must stay equal to those in ReadKindXML: a name that is not found there raises no
// error, the light just keeps its current value.
void TLight_::WriteKindXML(xmlNode* aEntityNode) const {
  XMLAddBool(FShining, aEntityNode, "FShining");
  XMLAddFloat(aEntityNode, "FLinearAttenuation", FLinearAttenuation);
  XMLAddFloat(aEntityNode, "FQuadraticAttenuation", FQuadraticAttenuation);
  XMLAddFloat(aEntityNode, "FSpotCutOff", FSpotCutOff);
  XMLAddFloat(aEntityNode, "FSpotExponent", FSpotExponent);
  XMLAddFloat(aEntityNode, "FConstAttenuation", FConstAttenuation);
  XMLAddInt(static_cast<int32_t>(FSpecular), aEntityNode, "FSpecular");
  XMLAddInt(static_cast<int32_t>(FDiffuse), aEntityNode, "FDiffuse");
  XMLAddInt(static_cast<int32_t>(FAmbient), aEntityNode, "FAmbient");
  XMLAddInt(FLightStyle, aEntityNode, "FLightStyle");
  XMLAddPoint3D(FSpotDirection, aEntityNode, "FSpotDirection");
  XMLAddPoint3D(FP1, aEntityNode, "FP1");
}

// Works in two steps: every field is read and checked into a local first, and the returned
// function stores them later. A refused field is therefore met before any member has changed. The
// function holds this, so the light must still exist when it runs.
TCAD_Entity::XMLStore TLight_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TCAD_Entity::ReadKindXML(Fields);
  const bool shining = Fields.Bool("FShining").value_or(FShining);
  const float linear = read_single(Fields, "FLinearAttenuation", FLinearAttenuation);
  const float quadratic = read_single(Fields, "FQuadraticAttenuation", FQuadraticAttenuation);
  const float cut_off = read_single(Fields, "FSpotCutOff", FSpotCutOff);
  const float exponent = read_single(Fields, "FSpotExponent", FSpotExponent);
  const float constant = read_single(Fields, "FConstAttenuation", FConstAttenuation);
  const TColor specular = read_color(Fields, "FSpecular", FSpecular);
  const TColor diffuse = read_color(Fields, "FDiffuse", FDiffuse);
  const TColor ambient = read_color(Fields, "FAmbient", FAmbient);
  // The bounds keep a number outside lsSpot to lsParallel from being cast to a style.
  const auto style =
      static_cast<TLightStyle>(Fields.Int("FLightStyle", lsSpot, lsParallel).value_or(FLightStyle));
  const TPoint3D spot_direction = Fields.Point3D("FSpotDirection").value_or(FSpotDirection);
  const TPoint3D p1 = Fields.Point3D("FP1").value_or(FP1);
  return [this, base = std::move(base), shining, linear, quadratic, cut_off, exponent, constant,
          specular, diffuse, ambient, style, spot_direction, p1] {
    // The base may hand back an empty store, which must not be called.
    if (base) base();
    FShining = shining;
    FLinearAttenuation = linear;
    FQuadraticAttenuation = quadratic;
    FSpotCutOff = cut_off;
    FSpotExponent = exponent;
    FConstAttenuation = constant;
    FSpecular = specular;
    FDiffuse = diffuse;
    FAmbient = ambient;
    FLightStyle = style;
    FSpotDirection = spot_direction;
    FP1 = p1;
    // The members are set directly, not through the setters, so the light source learns of them
    // only here. It must come last, or it would copy old values.
    NotifyChangeL(this);
  };
}

}  // namespace cad
