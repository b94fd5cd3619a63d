#pragma once
// The cross-section of the steel profile connected to the plate, as the drawing shows it:
// schematic outlines built from the section's width, height and thickness alone, turned by a
// quarter turn when the profile is installed turned, and placed at its eccentricity.

#include <cstdint>

#include "cad/geometry/cad_types.h"

namespace plate_drawing {

// Profile families as the connection-profile dialog stores them.
enum ProfileFamily : uint8_t {
  kNoProfile = 0,
  kFirstIProfile = 1,  // I, HEA, HEB, HEM, IPE, IPEo, IPEv, HD share one outline
  kLastIProfile = 8,
  kFlachstahl = 9,
  kVierkant = 10,
  kRohr = 11,
  kRechteckHohl = 12,
  kQuadratHohl = 13,
  kDoppelflachstahl = 14,
};

struct ProfileSection {
  uint8_t Family = kNoProfile;
  double bp = 0;                // width
  double hp = 0;                // height
  double dp = 0;                // flange, wall or bar thickness
  bool Einbaurichtung = false;  // false: turned by a quarter turn (the tube never turns)
  double h = 0;                 // plate thickness: turned outlines lie at z = h
  int32_t ey = 0;               // the profile centre in drawing x and y
  int32_t ez = 0;
};

// The outline(s) in drawing coordinates: none for no profile (and families above 14), two for
// the double flat bar; for the tube the first point is the centre of its ring.
struct ProfileOutlines {
  cad::TPointList First;
  cad::TPointList Second;
};
ProfileOutlines ConnectionProfileOutlines(const ProfileSection& Section);

// How far the profile is extruded: the drawn plate thickness plus 35.
double ProfileHeight(double h);

}  // namespace plate_drawing
