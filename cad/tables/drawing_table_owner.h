#pragma once
// What the drawing tables need of the document that owns them: whether anything still refers
// to an entry, which entries are current, and fresh handles. The document implements it; the
// tables stay free of the document and of the entities that use them.

#include <cstdint>
#include <string>

namespace cad {

class TCAD_Layer;
class TCAD_LType;
class TCAD_Style;
class TCAD_DimStyle;

class DrawingTableOwner {
 public:
  virtual ~DrawingTableOwner() = default;

  // An entity of the object tree or of a block lies on the layer with that id.
  [[nodiscard]] virtual bool IsLayerInUse(int32_t LayerID) const = 0;
  // An entity of the object tree refers to the line type with that id; blocks are not asked.
  [[nodiscard]] virtual bool IsLTypeInUse(int32_t LTypeID) const = 0;
  // An entity of the object tree or of a block names the text style (by name).
  [[nodiscard]] virtual bool IsStyleUsed(const std::string& StyleName) const = 0;
  // An entity of the object tree or of a block names the dimension style (by handle).
  [[nodiscard]] virtual bool IsDimStyleUsed(const std::string& DimStyleHandle) const = 0;

  [[nodiscard]] virtual TCAD_Layer* GetCurrentLayer() const = 0;
  virtual void SetCurrentLayer(TCAD_Layer* Layer) = 0;
  // The table position of the current layer, found by its id; -1 without one.
  [[nodiscard]] virtual int32_t GetCurrentLayerIndex() const = 0;

  [[nodiscard]] virtual TCAD_LType* GetCurrentLType() const = 0;
  virtual void SetCurrentLType(TCAD_LType* LType) = 0;
  // The table position of the current line type, found by its id; -1 without one.
  [[nodiscard]] virtual int32_t GetCurrentLTypeIndex() const = 0;

  [[nodiscard]] virtual TCAD_Style* GetCurrentStyle() const = 0;
  virtual void SetCurrentStyle(TCAD_Style* Style) = 0;
  [[nodiscard]] virtual TCAD_DimStyle* GetCurrentDimStyle() const = 0;
  virtual void SetCurrentDimStyle(TCAD_DimStyle* DimStyle) = 0;

  // The next entity handle: hands out the seed and advances it.
  virtual std::string IncHandseed() = 0;
};

}  // namespace cad
