#pragma once
// The document's block table as far as the document uses it: its object id and emptying.
// Blocks with their entity lists build on this class.

#include <cstdint>

namespace cad {

class TCAD_Document;

class TCAD_BlockList {
 public:
  explicit TCAD_BlockList(TCAD_Document* Document_) : FDocument(Document_) {}
  void Clear() {}
  [[nodiscard]] int32_t Count() const { return 0; }
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }
  void SetUniObjectID(int32_t v) { FUniObjectID = v; }

 private:
  TCAD_Document* FDocument;
  int32_t FUniObjectID = -4;
};

}  // namespace cad
