/*
 * Pins down the ids and names through which the program signals other windows and threads:
 * registered window messages, named events and the view locks. The message test walks the table
 * and registers each name again, expecting the id already stored. The event tests cover lookup by
 * name, reset behaviour and the lifetime of a name. The events and locks checked by address are
 * program-wide objects shared with other tests, so each test leaves the locks as it found them.
 */
#include "cad/document/registered_messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cad/document/named_event.h"
#include "cad/document/view_locks.h"
#include "platform/registered_message.h"

namespace cad {
namespace {

TEST(RegisteredMessagesTest, AreRegisteredUnderTheirNamesInTableOrder) {
  const char* const expected[] = {"Zelb_STEP",
                                  "Zelb_ABORTFANG",
                                  "Zelb_VornakSAVE",
                                  "Zelb_NEWDOCUMENT",
                                  "Zelb_ABORTALL",
                                  "Zelb_LAYERAKT",
                                  "Zelb_ENABLEFANG",
                                  "Zelb_EBENE",
                                  "Zelb_DRAWBUTTONUP",
                                  "Zelb_CADVIEWPOPUP",
                                  "Zelb_DRAW",
                                  "Zelb_CONSTRUCTIONSSELECTED",
                                  "Zelb_CONSTRUCTIONSSELECTED2",
                                  "Zelb_MOUSEMOVE",
                                  "Zelb_REFRESHLINKS",
                                  "Zelb_LINKEDLISTINDEXREQUEST",
                                  "Zelb_ISLINKEDREQUEST",
                                  "Zelb_Help",
                                  "Planvex Stop Drawing Window Message"};
  const auto& table = registered_messages();
  // Stops the test when the sizes differ, since the loop indexes both arrays with the same
  // counter.
  ASSERT_EQ(std::size(expected), table.size());
  std::set<uint32_t> ids;
  uint32_t previous = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(std::string(table[i].name), expected[i]);
    const uint32_t id = *table[i].id;
    // A host registering the same name gets the same id.
    EXPECT_EQ(platform::RegisterWindowMessage(expected[i]), id);
    // Registered window messages have ids from 0xC000 upwards, clear of the system's and a
    // window's own messages.
    EXPECT_GE(id, 0xC000u);
    // Ids are expected to rise with the table index, so swapping two registrations fails here even
    // if each name still has a valid id.
    EXPECT_GT(id, previous) << "registered out of order";
    previous = id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), table.size());
  // Ties two named variables to their rows, the second and the last of the 19, so a row pointing
  // at the wrong variable is noticed.
  EXPECT_EQ(Zelb_ABORTFANG, *table[1].id);
  EXPECT_EQ(StopDrawingMessage, *table[18].id);
}

TEST(RegisteredMessagesTest, TheTableNotificationIsNeverRegistered) {
  EXPECT_EQ(Zelb_TableNotification, 0u);
}

TEST(NamedEventTest, StopDrawingEventExistsByNameAndStartsNotSignalled) {
  TNamedEvent* event = OpenNamedEvent("Zelb Stop Drawing");
  // The lookup returns the global object itself, not a second event of that name.
  ASSERT_EQ(event, &StopDrawingEvent);
  // Other tests of this program may have set it already; the start state is checked on a
  // fresh event of the same kind.
  TNamedEvent fresh("test event not signalled", true, false);
  EXPECT_FALSE(fresh.IsSet());
  // A zero timeout only polls, so the test does not block on an event that is not set.
  EXPECT_FALSE(fresh.WaitFor(std::chrono::milliseconds(0)));
}

TEST(NamedEventTest, ManualResetStaysSetAutoResetReleasesOneWait) {
  struct Case {
    bool manual;
    bool set_after_wait;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    TNamedEvent event(c.manual ? "manual event" : "auto event", c.manual, false);
    event.SetEvent();
    EXPECT_TRUE(event.WaitFor(std::chrono::milliseconds(0)));
    // The successful wait above consumes an auto-reset event, while a manual one stays set until
    // ResetEvent is called.
    EXPECT_EQ(event.IsSet(), c.set_after_wait) << (c.manual ? "manual" : "auto");
    event.ResetEvent();
    EXPECT_FALSE(event.IsSet());
  }
}

TEST(NamedEventTest, NamesAreUniqueAndGoWithTheirEvent) {
  {
    TNamedEvent event("short-lived event", true, false);
    EXPECT_EQ(OpenNamedEvent("short-lived event"), &event);
    // A name can be held by one living event at a time; a second constructor throws. Leaving the
    // block frees the name, so the lookup then returns null.
    EXPECT_THROW(TNamedEvent("short-lived event", true, false), std::logic_error);
  }
  EXPECT_EQ(OpenNamedEvent("short-lived event"), nullptr);
}

TEST(ViewLocksTest, AreReentrantForTheirThread) {
  for (std::recursive_mutex* lock : {&ViewLock, &SpareViewLock, &HostFormLock}) {
    std::lock_guard<std::recursive_mutex> outer(*lock);
    // The guard already holds the lock, so a plain mutex could not be taken again here. The second
    // hold needs its own unlock; the guard releases only the first.
    EXPECT_TRUE(lock->try_lock());
    lock->unlock();
  }
}

}  // namespace
}  // namespace cad
