// The insert: construction, setters, the block it refers to, its matrix, copies, moves and
// extents.

#include "cad/entities/blocks/insert.h"

#include <algorithm>
#include <cmath>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/entity_list.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/view_limits.h"

namespace cad {

namespace {

// Largest difference per axis, itself included, at which two points count as the same; it is not a
// distance.
constexpr double kSamePoint = 1e-10;
// Start value for boxes turned inside out: the maximum begins at minus this, the minimum at plus
// this.
constexpr double kFarCoord = 2147483647;

bool same_point(const TPoint3D& a, const TPoint3D& b) {
  return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint &&
         std::fabs(a.z - b.z) <= kSamePoint;
}

}  // namespace

// Column 2, row 1 with spacings 10 and 5 gives the offset (20, 5, 0). It is applied before the
// insert's matrix, so the spacing is scaled and turned too: under scale 2 the columns stand 20
// apart.
Matrix insert_cell_matrix(int32_t Column, int32_t Row, double Flag44, double Flag45) {
  return TMatrixUtils::TranslateMatrix({Column * Flag44, Row * Flag45, 0});
}

TInsert_::TInsert_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   const TPoint3D& p_1, const TPoint3D& ScaleFactor, double Rotation_,
                   double Flag44_, double Flag45_, uint8_t Flag66_, uint8_t flag70_,
                   uint8_t Flag71_, const std::string& BlockName_, int16_t ColIndex,
                   int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                   uint8_t EntityKind_, const std::string& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Rotation_, p_1, ColIndex, LayerID, LinetypeID,
              ParentEntityList_, EntityKind_, Entityhandle),
      FBlockName(BlockName_),
      FScale(ScaleFactor),
      FFlag44(Flag44_),
      FFlag45(Flag45_),
      FFlag66(Flag66_),
      FFlag70(flag70_),
      FFlag71(Flag71_) {}

TInsert_::~TInsert_() = default;

// The field is written before anyone is told, because NotifyChange looks the block up and must see
// the new value. An equal value tells nobody.
template <typename T>
void TInsert_::store_data(T& Field, const T& Value) {
  if (Field == Value) return;
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TInsert_::SetBlockName(const std::string& v) {
  if (v == FBlockName) return;
  // The block of the old name must not go on being drawn under the new one.
  FBlockPtr = nullptr;
  // The notification inside already looks up the block of the new name, so the old pointer has to
  // be gone by now.
  store_data(FBlockName, v);
}

void TInsert_::SetScale(const TPoint3D& v) {
  // A change within the tolerance on every axis is dropped: the old scale stays and no
  // notification goes out.
  if (same_point(v, FScale)) return;
  store_data(FScale, v);
}

void TInsert_::SetFlag44(double v) {
  store_data(FFlag44, v);
}
void TInsert_::SetFlag45(double v) {
  store_data(FFlag45, v);
}
void TInsert_::SetFlag66(uint8_t v) {
  store_data(FFlag66, v);
}
void TInsert_::SetFlag70(uint8_t v) {
  store_data(FFlag70, v);
}
void TInsert_::SetFlag71(uint8_t v) {
  store_data(FFlag71, v);
}

void TInsert_::SetAngle(double Value) {
  FAngle = Value;
  NotifyChange(nullptr);
}

TCAD_Block* TInsert_::Block() {
  EntityListDocument* document = owner_document();
  TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;
  // The block found before is kept only while the table has not lost or renamed a block
  // since: the table may have freed it.
  if (FBlockPtr != nullptr && blocks != nullptr && blocks->GetLookupStamp() == FBlockStamp)
    return FBlockPtr;
  // A name that was not found is searched again on each call, since a null pointer never counts as
  // kept.
  FBlockPtr = blocks != nullptr ? blocks->GetBlockByName(FBlockName) : nullptr;
  FBlockStamp = blocks != nullptr ? blocks->GetLookupStamp() : 0;
  // Another block can bring another box and base point, so the extents and the matrix made with
  // the former one are out of date.
  FEntityOptions.Include(eoExtentsDirty);
  FEntityOptions.Include(eoOCSWCSDirty);
  return FBlockPtr;
}

TCAD_EntityList& TInsert_::NeedAttribList() {
  if (!AttribList) AttribList = std::make_unique<TCAD_EntityList>(owner_document(), eltBlock);
  return *AttribList;
}

void TInsert_::Rebuild_OCS_WCS_matrix() {
  TPoint_::Rebuild_OCS_WCS_matrix();
  init_OCS_WCS_matrix(FExtrusion);
}

void TInsert_::init_OCS_WCS_matrix(const TPoint3D& OCSaxis) {
  // The axis passed in becomes the insert's extrusion, not just the input of this matrix.
  FExtrusion = OCSaxis;
  if (!FOCS_WCS) FOCS_WCS = std::make_unique<Matrix>();
  TPoint3D ax;
  TPoint3D ay;
  ArbitraryAxes(OCSaxis, ax, ay);
  // The base point is subtracted after the scaling and the rotation.
  Matrix m = TMatrixUtils::ScaleMatrix(FScale)
                 .MatrixMultiply(TMatrixUtils::RotateMatrix(FAngle, ZAxis3D))
                 .MatrixMultiply(TMatrixUtils::TranslateMatrix(Fp1));
  // With scale 2, no rotation, P1 (10, 0, 0) and base point (1, 0, 0), block point (3, 0, 0) goes
  // to 6, 16, then 15 on x. Without a block this step is left out.
  if (TCAD_Block* block = Block()) m = m.MatrixMultiply(block->GetTranslationMatrix());
  *FOCS_WCS = m.MatrixMultiply(TMatrixUtilsLegacy::CreateTransformation(ax, ay, OCSaxis));
}

void TInsert_::NotifyChange(TObject* Sender) {
  TPoint_::NotifyChange(Sender);
  // The walk lasts through the loop: if a nested insert leads back to this block, Entities() is
  // null there and the chain ends.
  const BlockWalk walk(Block());
  if (TCAD_EntityList* entities = walk.Entities()) {
    for (int32_t i = 0; i < entities->Count(); ++i) entities->GetItem(i)->StructureChanged();
  }
}

void TInsert_::Assign(TPersistent* Source) {
  TPoint_::Assign(Source);
  if (auto* s = dynamic_cast<TInsert_*>(Source)) {
    SetBlockName(s->FBlockName);
    SetScale(s->FScale);
    SetFlag44(s->FFlag44);
    SetFlag45(s->FFlag45);
    SetFlag66(s->FFlag66);
    SetFlag70(s->FFlag70);
    SetFlag71(s->FFlag71);
    if (s->AttribList) {
      AttribList = std::make_unique<TCAD_EntityList>(owner_document(), eltBlock);
      AttribList->CopyEntityList(s->AttribList.get());
    }
    // The pointer may come from another document's table. Stamps are unique over all tables, so
    // Block() then sees a mismatch and searches its own table.
    FBlockPtr = s->FBlockPtr;
    FBlockStamp = s->FBlockStamp;
  }
  NotifyChange(this);
}

void TInsert_::Move_(const TPoint3D& Relativ_dPoint) {
  if (same_point(FExtrusion, ZAxis3D)) {
    Fp1 = Fp1.Add(Relativ_dPoint);
  } else {
    // P1 is kept in the extrusion's OCS but the displacement is in world coordinates, so the sum
    // is made in world coordinates and turned back.
    Fp1 = Fp1.FromOcsToWcs(FExtrusion).Add(Relativ_dPoint).FromWcsToOcs(FExtrusion);
  }
  // The matrix still holds the old P1.
  FOCS_WCS.reset();
  Rebuild_OCS_WCS_matrix();
  // Attributes lie outside the insert's matrix, so they do not follow P1 by themselves.
  if (AttribList) AttribList->Move_AllEntities(Relativ_dPoint);
  NotifyChange(this);
}

void TInsert_::RebuildExtents() {
  // Looked up before the matrix, which takes the block's base point. A block reached again
  // through its own inserts adds nothing more.
  const BlockWalk walk(Block());
  TCAD_EntityList* entities = walk.Entities();
  const pMatrix ocs = GetOCS_WCS();
  const Matrix B = ocs != nullptr ? *ocs : IdentityMatrix;
  // Only widens the extents; nothing in this method sets them back first.
  auto grow = [this](const TPoint3D& p) {
    FMaxExtent = {std::max(FMaxExtent.x, p.x), std::max(FMaxExtent.y, p.y),
                  std::max(FMaxExtent.z, p.z)};
    FMinExtent = {std::min(FMinExtent.x, p.x), std::min(FMinExtent.y, p.y),
                  std::min(FMinExtent.z, p.z)};
  };
  if (AttribList) {
    TPoint3D amax(-kFarCoord, -kFarCoord, -kFarCoord);
    TPoint3D amin(kFarCoord, kFarCoord, kFarCoord);
    if (AttribList->max_min_extents(amax, amin)) {
      grow(amax);
      grow(amin);
      FEntityOptions.Exclude(eoExtentsDirty);
    }
  }
  TPoint3D bmax(-kFarCoord, -kFarCoord, -kFarCoord);
  TPoint3D bmin(kFarCoord, kFarCoord, kFarCoord);
  if (entities == nullptr || entities->Count() == 0 || !entities->max_min_extents(bmax, bmin)) {
    // Set again even if the attributes cleared it above; their box has been added all the same.
    FEntityOptions.Include(eoExtentsDirty);
    return;
  }
  // The corners are needed because a turned box has other extremes: at 90 degrees, (2, 1) lands on
  // (-1, 2).
  for (const TPoint3D& p : GetTransformedBoxCorners(bmax, bmin, B)) grow(p);
  if (FFlag70 > 1 || FFlag71 > 1) {
    // The last cell, placed in block coordinates as the drawing places it.
    const Matrix last =
        insert_cell_matrix(FFlag70 - 1, FFlag71 - 1, FFlag44, FFlag45).MatrixMultiply(B);
    for (const TPoint3D& p : GetTransformedBoxCorners(bmax, bmin, last)) grow(p);
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

}  // namespace cad
