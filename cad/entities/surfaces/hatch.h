#pragma once
// THatch_, the hatch entity (entity kind 20): an area bounded by one or more boundary paths,
// each path an entity list of lines, arcs, ellipse arcs, lightweight polylines and splines. The
// hatch keeps a point outline per path, draws its boundaries and either fills the area solidly
// (GLU tessellation, odd winding) or shows a line pattern of generated line and point pieces.
// Its P1 is its origin: the object matrix includes the translation to it. The numbered values
// follow the group codes of the exchange format's hatch (41, 47, 52, 71, 75 to 78).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/entities/points/point_entity.h"
#include "cad/geometry/cad_types.h"
#include "platform/exception.h"

namespace cad {

class TCAD_EntityList;

// The tessellator refused a fill outline: "<GLU error number>: <GLU error text>".
BRIMLOW_DECLARE_EXCEPTION(EHatchTessellationError, platform::Exception);

namespace entity_kind {
inline constexpr uint8_t kHatch = 20;
}  // namespace entity_kind

// The boundary paths of a hatch; the hatch owns them.
using TCAD_EntityListArray = std::vector<std::unique_ptr<TCAD_EntityList>>;

// ListFlag bits of a boundary path.
inline constexpr int32_t kHatchPathExternal = 1;
inline constexpr int32_t kHatchPathOutermost = 16;

class THatch_ : public TPoint_ {
 public:
  // One family of pattern lines.
  struct THatchpatterndata {
    double PatternLineAngle = 0;    // radians
    TPoint2D PatternLineBasePoint;  // a point of line 0
    TPoint2D PatternLineOffset;     // from one line of the family to the next
    int16_t NumberOfDashLengthItems = 0;
    // A positive item is a dash, a negative one a gap, 0 a dot.
    std::vector<double> DashLength;
  };
  using THatchPatternDataArray = std::vector<THatchpatterndata>;

  // The point entity with thickness 0; no path yet. SolidFill_ 1 fills solidly.
  THatch_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex_,
          int32_t LayerID_, int32_t LinetypeID_, EntityOwner* ParentEntityList_,
          const std::string& NameStr_, double Angle_, const TPoint3D& P1_, uint8_t SolidFill_,
          uint8_t EntityKind_, const std::string& Entityhandle);
  ~THatch_() override;
  const char* ClassName() const override { return "THatch_"; }

  // The boundary entities, then the solid fill (at 0 and, when thick, at the thickness) or the
  // pattern pieces. EHatchTessellationError when the tessellator refuses the outline.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // Boundary points, pattern pieces and the boundaries' thickness, then the base notification.
  void NotifyChange(TObject* Sender) override;
  // Every path point, and with a thickness its copy along the extrusion; dirty without one.
  void RebuildExtents() override;
  // The point entity's, then from a hatch everything it holds (paths as deep copies); the
  // pattern follows at the next change.
  void Assign(TPersistent* Source) override;
  // Every boundary entity lies in the window by its own test; true without paths.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // Inside a path's projected outline (islands count as inside), or on a wall of a thick one.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A boundary entity by its own test, or a vertical edge of a thick one.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // P1 by the world vector and the pattern base points by its x and y; the boundary entities
  // keep their coordinates.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  // The outline points of every path, in path order.
  void CalcBoundaryPoints();
  // Regenerates the pattern pieces from the families and the path outlines; the pieces take
  // colour index 0.
  void CalcPatternEntities();

  // ---- properties; a setter given a different value stores it and notifies ----
  [[nodiscard]] const TCAD_EntityListArray& GetPathListArray() const { return FPathlistarray; }
  // Takes the paths over; always notifies.
  void SetPathListArray(TCAD_EntityListArray Value);
  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& Value);
  [[nodiscard]] double GetFlag41() const { return FFlag41; }
  void SetFlag41(double Value);
  [[nodiscard]] double GetFlag47() const { return FFlag47; }
  void SetFlag47(double Value);
  [[nodiscard]] double GetFlag52() const { return FFlag52; }
  void SetFlag52(double Value);
  [[nodiscard]] bool GetSolidFill() const { return FSolidFill; }
  void SetSolidFill(bool Value);
  [[nodiscard]] bool GetFlag71() const { return FFlag71; }
  void SetFlag71(bool Value);
  // Hatch style: 0 every path (odd parity), 1 the outermost area, 2 the outermost boundary
  // only; any other value neither fills nor patterns.
  [[nodiscard]] uint8_t GetFlag75() const { return FFlag75; }
  void SetFlag75(uint8_t Value);
  [[nodiscard]] uint8_t GetFlag76() const { return FFlag76; }
  void SetFlag76(uint8_t Value);
  [[nodiscard]] uint8_t GetFlag77() const { return FFlag77; }
  void SetFlag77(uint8_t Value);
  [[nodiscard]] uint8_t GetFlag78() const { return FFlag78; }
  void SetFlag78(uint8_t Value);
  [[nodiscard]] const TPointList& GetSeedPoints() const { return FSeedPoints; }
  // Always notifies.
  void SetSeedPoints(const TPointList& Value);
  [[nodiscard]] const THatchPatternDataArray& GetPatternLineData() const {
    return FPatternLineData;
  }
  // Always notifies.
  void SetPatternLineData(const THatchPatternDataArray& Value);
  [[nodiscard]] const std::vector<std::string>& GetSourceBoundaries() const {
    return FSourceBoundaries;
  }
  // Always notifies.
  void SetSourceBoundaries(const std::vector<std::string>& Value);

  // Derived: the outline of each path, index for index with the paths.
  [[nodiscard]] const std::vector<TPointList>& GetPointListArray() const { return FPointListarray; }
  // The generated pattern pieces: lines and points.
  [[nodiscard]] const TCAD_EntityList& GetHatchEntities() const { return *FHatchentities; }

  // The area polygon of the first Count path outlines: even paths forward, an odd path reversed
  // when it starts inside the one before it, then the first points of the paths back to the
  // first.
  [[nodiscard]] static TPointList CollectBoundaryPolygon(const std::vector<TPointList>& Paths,
                                                         size_t Count);

 protected:
  // Caught by the square around the cursor it joins the snap's entity list; no snap point.
  void OfferSnapPoints(const entity_pick::SnapSearch&) override {}

 private:
  template <typename T>
  void store_and_notify(T& Field, const T& Value);
  // The solid fill's contours by the hatch style; none for an unknown style.
  [[nodiscard]] std::vector<const TPointList*> fill_contours() const;
  void TessellateContours(const std::vector<const TPointList*>& Contours);
  void add_pattern_family(const THatchpatterndata& Family, const std::vector<TPointList>& Paths,
                          const TPointList& Area);

  TCAD_EntityListArray FPathlistarray;
  std::string FName;
  std::vector<TPointList> FPointListarray;
  double FFlag41 = 0;
  double FFlag47 = 0;
  double FFlag52 = 0;
  bool FSolidFill;
  bool FFlag71 = false;
  uint8_t FFlag75 = 0;
  uint8_t FFlag76 = 0;
  uint8_t FFlag77 = 0;
  uint8_t FFlag78 = 0;
  TPointList FSeedPoints;
  THatchPatternDataArray FPatternLineData;
  std::vector<std::string> FSourceBoundaries;
  std::unique_ptr<TCAD_EntityList> FHatchentities;
};

}  // namespace cad
