#pragma once
// A view of the main window's workflow without the window: it records what the flow asked for
// and what the flow had decided at those moments, and lets a test stand in for the user (a value
// being typed, the page shown, an act inside the print preview).

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "anchormodel/project_container.h"
#include "app/session/anchor_main_flow.h"
#include "app/session/anchor_main_session.h"

namespace app::test_support {

class RecordingView : public TAnchorMainView {
 public:
  void PrepareProjectPages() override {}
  void ShowProjectData() override {}
  void ShowProjectPages() override {
    ++pages_shown;
    if (flow != nullptr) flow->SetProjectShown(true);
  }
  void ShowStartPage() override {
    pages_shown = 0;
    if (flow != nullptr) flow->SetProjectShown(false);
  }
  TMainPage CurrentPage() const override { return page; }
  void ShowPage(TMainPage Page) override {
    page = Page;
    if (Page == TMainPage::GraphicInput) graphic_page = true;
  }
  void ShowState() override {
    if (flow != nullptr) checked_when_state_shown = flow->State().CanCalculate;
  }
  void ShowCurrentDuebel() override {
    if (on_current_duebel) on_current_duebel();
  }
  void ShowProjectChange() override {
    if (on_project_change) on_project_change();
  }
  void LeaveEditors() override {
    if (typed) std::exchange(typed, nullptr)();
  }
  void ProcessPendingEvents() override {}
  void SetDrawingPanelShown(bool Shown) override { panel_shown = Shown; }
  void ExecPrintPreview() override {
    ++previews;
    panel_shown_in_preview = panel_shown;
    graphic_page_in_preview = graphic_page;
    if (in_preview) in_preview();
  }
  void RepaintNow() override {}
  void ShowCalculating(bool Busy) override {
    if (Busy && on_calculating) on_calculating();
  }
  void UpdateCaption() override { file_in_caption = session->GetParameter()->GetFileName(); }
  void ShowFileName() override {}
  void ShowSaved() override {}
  void ShowLanguage(int32_t) override {}
  void AskDiameters() override {
    if (diameters_chosen) diameters_chosen();
  }
  void ShowDiameterFilter() override {}
  std::optional<std::string> AskFileToOpen(const std::string&) override {
    ++open_dialogs;
    return file_to_open;
  }
  std::optional<std::string> AskFileToSave(const std::string&, const std::string&) override {
    return std::nullopt;
  }

  const TAnchorMainSession* session = nullptr;  // whose project the caption names
  TAnchorMainFlow* flow = nullptr;  // told when the pages change, as the window tells it
  TMainPage page = TMainPage::Start;
  int pages_shown = 0;
  std::optional<bool> checked_when_state_shown;
  bool graphic_page = false;
  bool panel_shown = true;
  int previews = 0;
  std::optional<bool> panel_shown_in_preview, graphic_page_in_preview;
  std::string file_in_caption;
  int open_dialogs = 0;
  std::function<void()> typed;  // a value being typed, committed when the editors are left
  std::function<void()> in_preview;
  std::function<void()> on_current_duebel;
  std::function<void()> on_project_change;
  std::function<void()> on_calculating;    // the batch about to run
  std::function<void()> diameters_chosen;  // the user's choice in the diameter dialog
  std::optional<std::string> file_to_open;
};

}  // namespace app::test_support
