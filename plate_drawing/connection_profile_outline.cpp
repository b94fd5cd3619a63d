#include "plate_drawing/connection_profile_outline.h"

#include "plate_drawing/plate_drawing_sizes.h"

namespace plate_drawing {
namespace {

cad::TPointList i_outline(double B, double H, double t) {
  // Flanges of thickness t, a web of t/2, and a straight chamfer at each web-to-flange corner
  // in place of the root radius.
  return {{-B, H, 0},
          {B, H, 0},
          {B, H - t, 0},
          {t / 2, H - t, 0},
          {t / 4, H - 1.5 * t, 0},
          {t / 4, -H + 1.5 * t, 0},
          {t / 2, -H + t, 0},
          {B, -H + t, 0},
          {B, -H, 0},
          {-B, -H, 0},
          {-B, -H + t, 0},
          {-t / 2, -H + t, 0},
          {-t / 4, -H + 1.5 * t, 0},
          {-t / 4, H - 1.5 * t, 0},
          {-t / 2, H - t, 0},
          {-B, H - t, 0}};
}

cad::TPointList rectangle(double B, double H) {
  return {{-B, H, 0}, {B, H, 0}, {B, -H, 0}, {-B, -H, 0}};
}

// The outer and the inner rectangle as one ring: the closing segment runs from the inner start
// back to the outer one, so the wall is one face with a slit.
cad::TPointList keyhole(double B, double H, double t) {
  return {{-B, H, 0},          {B, H, 0},          {B, -H, 0},        {-B, -H, 0},
          {-B, H, 0},          {-B + t, H - t, 0}, {B - t, H - t, 0}, {B - t, -H + t, 0},
          {-B + t, -H + t, 0}, {-B + t, H - t, 0}};
}

// A quarter turn counter-clockwise seen from +z, taken exactly: (x, y) becomes (-y, x), and
// the turned outline lies at the plate's top.
void turn_and_shift(cad::TPointList& Points, const ProfileSection& Section, bool Turn) {
  for (cad::TPoint3D& p : Points) {
    if (Turn) p = {-p.y, p.x, Section.h};
    p = p.Add(Section.ey, Section.ez, 0);
  }
}

}  // namespace

ProfileOutlines ConnectionProfileOutlines(const ProfileSection& Section) {
  const double B = Section.bp / 2;
  const double H = Section.hp / 2;
  const double t = Section.dp;
  ProfileOutlines outlines;
  const uint8_t family = Section.Family;
  if (family >= kFirstIProfile && family <= kLastIProfile) {
    outlines.First = i_outline(B, H, t);
  } else if (family == kFlachstahl || family == kVierkant) {
    outlines.First = rectangle(B, H);
  } else if (family == kRohr) {
    outlines.First = {{0, 0, 0}, {0, 0, 0}};
  } else if (family == kRechteckHohl || family == kQuadratHohl) {
    outlines.First = keyhole(B, H, t);
  } else if (family == kDoppelflachstahl) {
    outlines.First = {{-B, H, 0}, {-B + t, H, 0}, {-B + t, -H, 0}, {-B, -H, 0}};
    outlines.Second = {{B - t, H, 0}, {B, H, 0}, {B, -H, 0}, {B - t, -H, 0}};
  }
  // The turn comes before the shift, so the profile turns about its own centre.
  const bool turn = family != kRohr && !Section.Einbaurichtung;
  turn_and_shift(outlines.First, Section, turn);
  turn_and_shift(outlines.Second, Section, turn);
  return outlines;
}

double ProfileHeight(double h) {
  return DrawnPlateThickness(h) + kProfileOverPlate;
}

}  // namespace plate_drawing
