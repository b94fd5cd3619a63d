#pragma once
// TCAD_Choose: the document's window selection of entities, as far as the document drives
// it: its status, the chosen entities and the restart of a waiting selection. The two-click
// window itself builds on this class.

#include <cstdint>
#include <memory>

#include "cad/document/cad_choose_list.h"
#include "cad/document/custom_zoom_rect.h"

namespace cad {

enum TCADChoose_Status : uint8_t { csNothing, csWindow_FROM, csWindow_TO };

class TCAD_Choose : public TCustomZoomRect {
 public:
  explicit TCAD_Choose(TCAD_Document* Document)
      : TCustomZoomRect(Document), FChooseSelection(std::make_unique<TCAD_ChooseList>()) {}
  const char* ClassName() const override { return "TCAD_Choose"; }

  // Waits for the first corner of a window.
  virtual void ChooseFenster_Start() { FChoose_Status = csWindow_FROM; }

  [[nodiscard]] TCADChoose_Status GetChooseStatus() const { return FChoose_Status; }
  [[nodiscard]] TCAD_ChooseList& GetChooseSelection() const { return *FChooseSelection; }

 protected:
  TCADChoose_Status FChoose_Status = csNothing;
  std::unique_ptr<TCAD_ChooseList> FChooseSelection;
};

}  // namespace cad
