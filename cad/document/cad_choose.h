#pragma once
// TCAD_Choose: the document's window selection of entities. A window dragged from left to
// right chooses the entities inside it; one dragged from right to left also those it touches.
// With constructions selected the search keeps to them.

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
  // A corner in window pixels: the first opens the window, the second chooses (unless it
  // lies on the first corner's column or row) and closes it.
  void ChooseFenster_Point(const TPoint3D& P1);
  // Chooses by the window P1 (first corner) .. P2 (second corner), as given.
  void ChooseFenster(const platform::TPoint& P1, const platform::TPoint& P2);
  void ChooseFenster_Stop();
  void ChooseObject_Stop() { FChoose_Status = csNothing; }
  void ChooseCancel();
  void DoNoSelection() { FChooseSelection->Clear(); }

  void HandleMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                       int32_t Y, bool& Handled) override;
  void HandleMouseMove(TObject* Sender, TShiftState Shift, int32_t x, int32_t y,
                       bool& Handled) override;

  [[nodiscard]] TCADChoose_Status GetChooseStatus() const { return FChoose_Status; }
  [[nodiscard]] TCAD_ChooseList& GetChooseSelection() const { return *FChooseSelection; }

 protected:
  TCADChoose_Status FChoose_Status = csNothing;
  std::unique_ptr<TCAD_ChooseList> FChooseSelection;
  bool FChoosed_flag = false;
};

}  // namespace cad
