#pragma once
// TCADMainForm: the window that hosts one CAD document. Its only control is CADViewPanel,
// filling it, on which the document's view is made. A drawing embeds it in one of its own
// panels and turns it into a CAD host with ChangeToPlanvex; closing calls OnFormClose,
// destroying it frees the document. The rules live in CadHostState.

#include <QWidget>

#include "cad/document/cad_host_state.h"

namespace cad::ui {

class TCADMainForm : public QWidget, public TObject {
 public:
  // Pause: how ChangeToPlanvex waits; by default the calling thread sleeps.
  explicit TCADMainForm(QWidget* Parent = nullptr, CadHostState::Pause Pause = {});
  ~TCADMainForm() override;
  const char* ClassName() const override { return "TCADMainForm"; }

  void ChangeToPlanvex(bool ScrollsVisible_, int32_t BtnVisible_);
  void ChangeToDrawing(bool readonly_);

  [[nodiscard]] TCAD_Document* GetDocument() const { return FState.GetDocument(); }
  [[nodiscard]] const TNotifyEvent& GetOnFormClose() const { return FState.GetOnFormClose(); }
  void SetOnFormClose(TNotifyEvent v) { FState.SetOnFormClose(std::move(v)); }

  QWidget* CADViewPanel;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CadHostState FState;
};

}  // namespace cad::ui
