/*
 * Drives a CadHostState through injected callables that make a view, supply the window handle and
 * replace the pause, so no test has to wait. ChangeToPlanvex or ChangeToDrawing makes the document
 * when there is none and puts a view on it, and the tests read buttons and bars back through that
 * document. The remaining tests cover the close handler, the freeing of document and view under
 * HostFormLock, and a view factory that delivers nothing.
 */
#include "cad/document/cad_host_state.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "cad/document/tests/view_host_double.h"
#include "cad/document/view_locks.h"

namespace cad {
namespace {

constexpr TWindowHandle kHandle = 4711;

class CadHostStateTest : public ::testing::Test {
 protected:
  // The callables write to members declared below host, which are built after it and destroyed
  // before it. They may therefore run only between those two moments, as they do when a test body
  // calls the host.
  CadHostState host{[this] {
                      ++views_made;
                      return std::make_unique<TCAD_View>();
                    },
                    [] { return kHandle; },
                    [this](std::chrono::milliseconds pause) { pauses.push_back(pause.count()); }};
  int views_made = 0;
  std::vector<long long> pauses;
};

TEST_F(CadHostStateTest, PlanvexMakesTheStandardDocumentOnItsViewAfterAPause) {
  host.FormCreate();
  EXPECT_EQ(host.GetDocument(), nullptr);
  // FormCreate alone makes no document; this call does, after asking for a single pause of 200
  // milliseconds that is only recorded here.
  host.ChangeToPlanvex(false, 0);
  EXPECT_EQ(pauses, std::vector<long long>{200});
  TCAD_Document* document = host.GetDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetMainhandle(), kHandle);
  EXPECT_NE(document->GetCurrentFloor(), nullptr);  // New (True): the standard tree
  TCAD_View* view = document->GetCurrentView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetVisibleZoomButtons(), 0);
  EXPECT_FALSE(view->GetScrollsVisible());
  EXPECT_FALSE(view->FScrollBar_rechts.GetVisible());
  EXPECT_FALSE(view->FScrollBar_unten.GetVisible());
  EXPECT_FALSE(view->scrollpanel_unten.GetVisible());
  EXPECT_EQ(view->GetClientAreaColor(), 16777215u);
}

TEST_F(CadHostStateTest, ButtonsAndBarsFollowTheArguments) {
  struct Case {
    bool scrolls;
    int32_t buttons;
  };
  // The button mask must reach the view unchanged, for example 4 + 32 = 36, and independently of
  // the scroll bars, hence the case with bars but no buttons. One host serves all cases, so each
  // call also has to override the settings before it.
  for (const Case c : {Case{true, 511}, Case{true, 0}, Case{false, 4 + 32}}) {
    host.ChangeToPlanvex(c.scrolls, c.buttons);
    const TCAD_View& view = *host.GetDocument()->GetCurrentView();
    EXPECT_EQ(view.GetVisibleZoomButtons(), c.buttons);
    EXPECT_EQ(view.GetScrollsVisible(), c.scrolls);
    EXPECT_EQ(view.FScrollBar_unten.GetVisible(), c.scrolls);
  }
}

// A caller can keep the document pointer across calls, but has to ask the document again for its
// current view.
TEST_F(CadHostStateTest, ASecondCallKeepsTheDocumentAndGivesItANewView) {
  host.ChangeToPlanvex(false, 0);
  TCAD_Document* document = host.GetDocument();
  host.ChangeToPlanvex(true, 1);
  EXPECT_EQ(host.GetDocument(), document);
  EXPECT_EQ(views_made, 2);
}

TEST_F(CadHostStateTest, DrawingHasNoPauseFourZoomButtonsAndScrollBarsWhateverReadOnly) {
  for (bool readonly : {true, false}) {
    pauses.clear();
    host.ChangeToDrawing(readonly);
    const TCAD_View& view = *host.GetDocument()->GetCurrentView();
    EXPECT_TRUE(pauses.empty());
    // 29 is 16 + 8 + 4 + 1, so four bits are set, one for each visible zoom button.
    EXPECT_EQ(view.GetVisibleZoomButtons(), 29);
    EXPECT_TRUE(view.GetScrollsVisible());
    EXPECT_TRUE(view.ZoomAllesSBtn.GetVisible());
    EXPECT_FALSE(view.ZoomVorherSBtn.GetVisible());
  }
}

TEST_F(CadHostStateTest, CloseReportsToItsHandlerWhenThereIsOne) {
  host.FormClose(nullptr);  // none assigned: nothing happens
  TObject sender;
  TObject* reported = nullptr;
  host.SetOnFormClose([&](TObject* s) { reported = s; });
  host.FormClose(&sender);
  EXPECT_EQ(reported, &sender);
}

// Asks from another thread, while the view goes, whether the host lock is taken.
class LockProbeHost : public test_support::RecordingViewHost {
 public:
  void ViewDestroyed(TCAD_View* View) override {
    RecordingViewHost::ViewDestroyed(View);
    // The question has to come from a second thread: the one that holds the lock would succeed on
    // a recursive mutex and cause undefined behaviour on a plain one. A lock won by the probe is
    // given back at once.
    std::thread probe([this] {
      lock_held = !HostFormLock.try_lock();
      if (!lock_held) HostFormLock.unlock();
    });
    // Joining here keeps the view's destruction waiting until the probe has its answer, so the
    // lock cannot be released too early and lock_held is written before the test reads it.
    probe.join();
  }
  bool lock_held = false;
};

TEST(CadHostStateDestroyTest, FreesTheDocumentAndItsViewUnderTheHostLock) {
  // Declared before the host so that it outlives the view, which reports its destruction to this
  // window.
  LockProbeHost window;
  // The handle source is left empty here, and ChangeToPlanvex works without it.
  CadHostState host(
      [&] {
        auto view = std::make_unique<TCAD_View>();
        view->SetHost(&window);
        return view;
      },
      {}, [](std::chrono::milliseconds) {});
  host.ChangeToPlanvex(false, 0);
  host.FormDestroy();
  EXPECT_EQ(host.GetDocument(), nullptr);
  EXPECT_NE(window.destroyed, nullptr);
  EXPECT_TRUE(window.lock_held);
  // Free again afterwards.
  ASSERT_TRUE(HostFormLock.try_lock());
  HostFormLock.unlock();
}

TEST(CadHostStateFailureTest, AMissingViewIsAnErrorNotACrash) {
  CadHostState host([] { return std::unique_ptr<TCAD_View>(); }, {},
                    [](std::chrono::milliseconds) {});
  EXPECT_THROW(host.ChangeToPlanvex(false, 0), std::runtime_error);
}

}  // namespace
}  // namespace cad
