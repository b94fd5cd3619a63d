#pragma once
// Polyline vertices with bulges: TOCVertex (one vertex in object coordinates), the owning
// TVertexList and the conversion of a vertex chain into the points the polyline entities draw,
// hit-test and intersect. A vertex's bulge describes the segment that starts at it
// (bulge_arc.h); 0 is a straight segment.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/geometry/cad_types.h"

namespace cad {

class TCAD_List {
 public:
  int32_t GetID() const { return FID; }
  void SetID(int32_t aID) { FID = aID; }
  int32_t GetParentID() const { return FParentID; }
  void SetParentID(int32_t aParentID) { FParentID = aParentID; }

 protected:
  int32_t FID = 0;
  int32_t FParentID = 0;
};

// In FFlag70 the bit of this value marks a spline-frame control point.
inline constexpr int32_t kVertexSplineFrameFlag = 16;
// In a polyline's Flag70 the bit of this value closes the chain.
inline constexpr int32_t kPolylineClosedFlag = 1;

class TOCVertex {
 public:
  // Copies every field.
  void assign(const TOCVertex& source) { *this = source; }

  TPoint3D GetP() const { return FP; }
  void SetP(const TPoint3D& v) { FP = v; }
  double GetX() const { return FP.x; }
  void SetX(double v) { FP.x = v; }
  double GetY() const { return FP.y; }
  void SetY(double v) { FP.y = v; }
  double GetZ() const { return FP.z; }
  void SetZ(double v) { FP.z = v; }
  const std::string& Gethandle() const { return FHandle; }
  void Sethandle(const std::string& v) { FHandle = v; }
  double GetStartwidth() const { return FStartwidth; }
  void SetStartwidth(double v) { FStartwidth = v; }
  double GetEndwidth() const { return FEndwidth; }
  void SetEndwidth(double v) { FEndwidth = v; }
  double GetBulge() const { return FBulge; }
  void SetBulge(double v) { FBulge = v; }
  double GetTangente() const { return FTangente; }
  void SetTangente(double v) { FTangente = v; }
  TPoint3D GetExtrusion() const { return FExtrusion; }
  void SetExtrusion(const TPoint3D& v) { FExtrusion = v; }
  int32_t GetFlag70() const { return FFlag70; }
  void SetFlag70(int32_t v) { FFlag70 = v; }
  int32_t GetFlag71() const { return FFlag71; }
  void SetFlag71(int32_t v) { FFlag71 = v; }
  int32_t GetFlag72() const { return FFlag72; }
  void SetFlag72(int32_t v) { FFlag72 = v; }
  int32_t GetFlag73() const { return FFlag73; }
  void SetFlag73(int32_t v) { FFlag73 = v; }
  int32_t GetFlag74() const { return FFlag74; }
  void SetFlag74(int32_t v) { FFlag74 = v; }

  // Fields in declaration order; a new vertex has all of them 0 or empty (extrusion included).
  TPoint3D FP;
  std::string FHandle;
  double FStartwidth = 0;
  double FEndwidth = 0;
  double FBulge = 0;
  double FTangente = 0;  // stored and copied only
  TPoint3D FExtrusion;   // stored and copied only; the conversions leave it alone
  int32_t FFlag70 = 0;
  int32_t FFlag71 = 0;
  int32_t FFlag72 = 0;
  int32_t FFlag73 = 0;
  int32_t FFlag74 = 0;
};

class TVertexList : public TCAD_List {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // Index outside 0 .. Count - 1: platform::EArgumentOutOfRangeException.
  TOCVertex* GetItem(int32_t Index) const;

  // Appends a vertex with extrusion (0, 0, 1), unlike a bare TOCVertex; the list owns it.
  TOCVertex* NewItem();
  // NewItem with point and bulge set; false instead of an error.
  bool AddPoint(const TPoint3D& P, double Bulge);
  // Inserts before Index (0 .. Count) and takes ownership.
  void Insert(int32_t Index, std::unique_ptr<TOCVertex> Vertex);
  // Frees the vertex at Index.
  void Delete(int32_t Index);
  // Frees all vertices, then appends a copy of each vertex of source (none for null).
  void Assign(const TVertexList* source);

  void Move(const TPoint3D& vector);
  // About the Z axis through the origin, counterclockwise; bulges, widths and extrusions stay.
  void Rotate(double angleInDeg);
  void FromOcsToWcs(const TPoint3D& aOcsAxis);
  void FromWcsToOcs(const TPoint3D& aOcsAxis);

  // The vertex points, without arc points.
  TPointList ToPointList() const;
  TBulgeList ToBulgeList() const;

  // The chain as points with its arcs resolved: vertex 0, then per segment the next vertex
  // (bulge within 1e-12 of 0) or the arc's points, whose first repeats the vertex before it.
  // A set bit 1 in Flag70 adds the closing segment. An empty list raises
  // platform::EArgumentOutOfRangeException.
  TPointList GetPolylinePoints(int32_t Flag70, uint8_t Segments) const;
  // The same, but a spline-frame control point is emitted only with SPLFrame and never the end
  // of an arc, and only a bulge of exactly 0 is straight.
  TPointList GetPolylinePoints(uint8_t Flag70, bool SPLFrame, uint8_t Segments) const;

  // Points of one arc, counterclockwise from StartAngle to EndAngle (radians, not normalised):
  // Segments for a full turn, else Round(sweep / 2 pi * Segments), at least 4; both ends
  // included. Note the order: the end angle comes before the start angle.
  static TPointList BulgeArcPoints(const TPoint3D& Center, uint8_t Segments, double EndAngle,
                                   double StartAngle, double Radius);

 private:
  std::vector<std::unique_ptr<TOCVertex>> FItems;
};

}  // namespace cad
