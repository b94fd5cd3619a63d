#pragma once
// What the usage queries for text and dimension styles ask of an entity. Entities that use a
// style implement these; the block table and the document's object tree ask them.

#include <string>

namespace cad {

// Text entities name their style.
class TextStyleUser {
 public:
  virtual ~TextStyleUser() = default;
  [[nodiscard]] virtual const std::string& GetTextStyleName() const = 0;
};

// Dimensions name their style by handle.
class DimStyleUser {
 public:
  virtual ~DimStyleUser() = default;
  [[nodiscard]] virtual const std::string& GetStylehandle() const = 0;
};

}  // namespace cad
