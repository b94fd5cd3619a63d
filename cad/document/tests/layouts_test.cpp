/*
 * Checks paper layouts at three levels: a single layout's values and change reports, the list that
 * owns layouts, and the list a document holds. A layout reports a change through its own handler;
 * once it is in a list, the report reaches the list's handler with the layout as sender. The tests
 * therefore compare recorded senders as well as counts, which tells a change of the list from a
 * change in one of its layouts. Whether a layout is in use is decided by the handles of the
 * document's paper spaces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/tests/change_recorder.h"

namespace cad {
namespace {

using test_support::ChangeRecorder;

// Calls 18 setters, and the expectations below rest on that number and on the text lengths: a name
// of 7 characters and five handles of 2. A setter added here changes the expected change count
// and, if it takes text, the save size.
void fill(TCAD_Layout& layout) {
  layout.SetElev(1.5);
  layout.SetFlag(1);
  layout.SetUCSOrthoViewType(2);
  layout.SetTabOrder(3);
  layout.SetName("Layout1");
  layout.SetLimMin({-1, -2});
  layout.SetLimMax({10, 20});
  layout.SetExtMin({-3, -4, -5});
  layout.SetInsPt({6, 7, 8});
  layout.SetExtMax({30, 40, 50});
  layout.SetUCSOrg({1, 1, 1});
  layout.SetUCSXDir({1, 0, 0});
  layout.SetUCSYDir({0, 1, 0});
  layout.SetUCSObjHandle("1B");
  layout.SetPaperSpaceBlockHandle("1C");
  layout.SetBaseUCSObjHandle("1D");
  layout.SetLastActiveVPort("1E");
  layout.SetLayoutHandle("1A");
}

TEST(TCAD_Layout, StartsEmpty) {
  TCAD_Layout layout(nullptr);
  EXPECT_EQ(layout.GetElev(), 0);
  EXPECT_EQ(layout.GetFlag(), 0);
  EXPECT_EQ(layout.GetTabOrder(), 0);
  EXPECT_EQ(layout.GetName(), "");
  EXPECT_EQ(layout.GetLimMax(), TPoint2D(0, 0));
  EXPECT_EQ(layout.GetExtMax(), TPoint3D(0, 0, 0));
  EXPECT_EQ(layout.GetLayoutHandle(), "");
  EXPECT_EQ(layout.GetDocument(), nullptr);
  EXPECT_EQ(layout.GetSaveSize(), 190) << "the numeric fields alone";
}

// The first fill runs before the handler is attached, so the recorder sees only the second one, in
// which no value differs from what is stored.
TEST(TCAD_Layout, EverySetterReportsAlsoTheValueItAlreadyHas) {
  TCAD_Layout layout(nullptr);
  fill(layout);
  ChangeRecorder changes;
  layout.SetOnChange(changes.Handler());
  fill(layout);
  EXPECT_EQ(changes.Count(), 18u);
  for (TObject* sender : changes.senders) EXPECT_EQ(sender, &layout);
}

TEST(TCAD_Layout, SaveSizeCountsTheCharactersOfTheNameAndHandles) {
  struct Case {
    const char* what;
    std::function<void(TCAD_Layout&)> set;
    int32_t size;
  };
  // Length is counted in UTF-16 units, not in UTF-8 bytes: "Übersicht" takes 10 bytes but adds 9,
  // and the single character beyond the basic plane takes 4 bytes but adds 2. The full layout
  // comes to 190 + 7 + 10 = 207.
  const std::vector<Case> cases = {
      {"everything", fill, 190 + 7 + 5 * 2},
      {"a name of letters outside ASCII", [](TCAD_Layout& l) { l.SetName("Übersicht"); }, 190 + 9},
      {"a name beyond the basic plane", [](TCAD_Layout& l) { l.SetName("\xF0\x9F\x93\x90"); },
       190 + 2},
      {"the numbers do not count", [](TCAD_Layout& l) { l.SetElev(123456.0); }, 190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCAD_Layout layout(nullptr);
    c.set(layout);
    EXPECT_EQ(layout.GetSaveSize(), c.size);
  }
}

TEST(TCAD_Layout, AssignCopiesEveryValueButNotTheDocumentOrTheEvent) {
  TCAD_Document document;
  TCAD_Layout source(&document);
  fill(source);
  ChangeRecorder source_changes;
  source.SetOnChange(source_changes.Handler());

  TCAD_Layout target(nullptr);
  ChangeRecorder target_changes;
  target.SetOnChange(target_changes.Handler());
  target.assign(source);
  EXPECT_EQ(target.GetElev(), 1.5);
  EXPECT_EQ(target.GetFlag(), 1);
  EXPECT_EQ(target.GetUCSOrthoViewType(), 2);
  EXPECT_EQ(target.GetTabOrder(), 3);
  EXPECT_EQ(target.GetName(), "Layout1");
  EXPECT_EQ(target.GetLimMin(), TPoint2D(-1, -2));
  EXPECT_EQ(target.GetLimMax(), TPoint2D(10, 20));
  EXPECT_EQ(target.GetExtMin(), TPoint3D(-3, -4, -5));
  EXPECT_EQ(target.GetInsPt(), TPoint3D(6, 7, 8));
  EXPECT_EQ(target.GetExtMax(), TPoint3D(30, 40, 50));
  EXPECT_EQ(target.GetUCSOrg(), TPoint3D(1, 1, 1));
  EXPECT_EQ(target.GetUCSXDir(), TPoint3D(1, 0, 0));
  EXPECT_EQ(target.GetUCSYDir(), TPoint3D(0, 1, 0));
  EXPECT_EQ(target.GetUCSObjHandle(), "1B");
  EXPECT_EQ(target.GetPaperSpaceBlockHandle(), "1C");
  EXPECT_EQ(target.GetBaseUCSObjHandle(), "1D");
  EXPECT_EQ(target.GetLastActiveVPort(), "1E");
  EXPECT_EQ(target.GetLayoutHandle(), "1A");
  EXPECT_EQ(target.GetDocument(), nullptr);
  // One report for the whole copy, not one for each value.
  EXPECT_EQ(target_changes.senders, std::vector<TObject*>{&target});
  // Had assign copied the event too, the target's report would have landed in this recorder.
  EXPECT_EQ(source_changes.Count(), 0u);
}

// A paper space uses a layout when its layout handle names the layout's handle in any case.
TEST(TCAD_Layout, IsUsedWhenAPaperSpaceNamesItsHandle) {
  struct Case {
    const char* what;
    const char* layout_handle;
    std::vector<const char*> paper_space_layout_handles;
    bool used;
  };
  // The "other case" row puts a paper space without a handle first, so the search has to go on
  // past a mismatch. The last row shows that two empty handles do not count as a match.
  const std::vector<Case> cases = {
      {"no paper spaces", "1A", {}, false},
      {"same handle", "1A", {"1A"}, true},
      {"other case", "1A", {"", "1a"}, true},
      {"other handle", "1A", {"1B", ""}, false},
      // A paper space without a layout handle is tied to no layout.
      {"no handle on either side", "", {""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCAD_Document document;
    for (const char* handle : c.paper_space_layout_handles) {
      // All paper spaces get the same name, so only the handle can make the link.
      document.GetPaperSpaces().NewPaperSpace("Blatt")->SetLayoutObjHandle(handle);
    }
    TCAD_Layout layout(&document);
    layout.SetLayoutHandle(c.layout_handle);
    EXPECT_EQ(layout.IsLayoutUsed(), c.used);
  }
}

TEST(TCAD_Layout, WithoutADocumentIsNeverUsed) {
  TCAD_Layout layout(nullptr);
  // With a handle set, the missing document alone decides the answer.
  layout.SetLayoutHandle("1A");
  EXPECT_FALSE(layout.IsLayoutUsed());
}

// The list starts without a document, and its handler is attached in the constructor body, when
// both members exist.
class LayoutListTest : public ::testing::Test {
 protected:
  LayoutListTest() { list.SetOnChange(changes.Handler()); }
  // Appends layouts by name with the handles "1A", "1B", ... without firing.
  void fill_names(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      std::string handle = "1";
      // Count is read before the layout is added, so on an empty list the first name gets "1A" and
      // the third "1C".
      handle += static_cast<char>('A' + list.Count());
      list.NewItem(name)->SetLayoutHandle(handle);
    }
    // Setting the handle of a layout already in the list fires its change; dropping those records
    // lets each test count from zero.
    changes.Reset();
  }
  TCAD_LayoutList list{nullptr};
  ChangeRecorder changes;
};

TEST_F(LayoutListTest, StartsEmpty) {
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Get(0), nullptr);
  EXPECT_EQ(list.GetUniObjectID(), -7);
  EXPECT_FALSE(list.GetStatus_Changed());
  EXPECT_FALSE(list.GetStatus_Deleted());
}

TEST_F(LayoutListTest, AddingFiresNoListChangeButWiresTheLayout) {
  // A null layout is refused and takes no place: the next Add still answers index 0.
  EXPECT_EQ(list.Add(nullptr), -1);
  auto owned = std::make_unique<TCAD_Layout>(nullptr);
  TCAD_Layout* added = owned.get();
  EXPECT_EQ(list.Add(std::move(owned)), 0);
  TCAD_Layout* made = list.NewItem("Layout2");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "Layout2");
  EXPECT_EQ(made->GetDocument(), nullptr);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(changes.Count(), 0u);

  added->SetTabOrder(1);
  made->SetTabOrder(2);
  EXPECT_EQ(changes.senders, (std::vector<TObject*>{added, made}));
}

TEST_F(LayoutListTest, CreateOrFindMakesALayoutOnlyForANewName) {
  fill_names({"Layout1"});
  // A name that differs only in case finds the existing layout, so no second one is made.
  EXPECT_EQ(list.Create_Or_Find_Layout("LAYOUT1"), 0);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(changes.Count(), 0u);
  EXPECT_EQ(list.Create_Or_Find_Layout("Layout2"), 1);
  EXPECT_EQ(list.Get(1)->GetName(), "Layout2");
  EXPECT_EQ(changes.Count(), 0u);
  // Proves that the layout made on demand was wired to the list's handler, although making it
  // fired nothing.
  list.Get(1)->SetFlag(4);
  EXPECT_EQ(changes.senders, std::vector<TObject*>{list.Get(1)});
}

TEST_F(LayoutListTest, LookupsByNameIgnoreCaseByHandleDoNot) {
  // The first and third names are equal but for case, which NewItem allows; a lookup by name must
  // answer the first, index 0.
  fill_names({"Layout1", "Übersicht", "layout1"});
  struct Case {
    const char* key;
    int32_t by_name;
    int32_t by_handle;
  };
  // The Ü row needs case folding beyond ASCII. "1b" fails where "1B" succeeds because handles are
  // compared exactly here, unlike in IsLayoutUsed.
  for (const Case& c : {Case{"LAYOUT1", 0, -1}, Case{"ÜBERSICHT", 1, -1}, Case{"1B", -1, 1},
                        Case{"1b", -1, -1}, Case{"1a", -1, -1}, Case{"Modell", -1, -1}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(list.IndexOfName(c.key), c.by_name);
    EXPECT_EQ(list.IndexOfHandle(c.key), c.by_handle);
    // On a miss the index is -1, so the pointer lookups must agree with Get(-1).
    EXPECT_EQ(list.GetLayout(c.key), list.Get(c.by_name));
    EXPECT_EQ(list.GetLayout_ByHandle(c.key), list.Get(c.by_handle));
  }
}

TEST_F(LayoutListTest, DeleteRemoveAndClear) {
  fill_names({"A", "B", "C"});
  // The result cannot tell success from a bad index; only the count shows that a layout went.
  EXPECT_FALSE(list.Delete(0)) << "false although it deleted";
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(0)->GetName(), "B");
  EXPECT_FALSE(list.Delete(5));
  EXPECT_FALSE(list.Delete(-1));
  EXPECT_EQ(list.Count(), 2);

  // B and C are left, so "c" is found at index 1, the place it had before removal. The second call
  // finds nothing and answers -1.
  EXPECT_EQ(list.Remove("c"), 1);
  EXPECT_EQ(list.Remove("c"), -1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(changes.Count(), 0u);

  // Unlike Delete and Remove, Clear reports, once and with the list as sender.
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(changes.senders, std::vector<TObject*>{&list});
}

TEST_F(LayoutListTest, PutReplacesAValidIndexOnly) {
  fill_names({"A"});
  TCAD_Layout* before = list.Get(0);
  // Index 1 equals the count, and Put does not append there. The null layout at a valid index is
  // ignored as well, so the old one stays.
  list.Put(1, std::make_unique<TCAD_Layout>(nullptr));
  list.Put(-1, std::make_unique<TCAD_Layout>(nullptr));
  list.Put(0, nullptr);
  EXPECT_EQ(list.Get(0), before);
  EXPECT_EQ(changes.Count(), 0u);

  auto owned = std::make_unique<TCAD_Layout>(nullptr);
  TCAD_Layout* replacement = owned.get();
  list.Put(0, std::move(owned));
  EXPECT_EQ(list.Get(0), replacement);
  EXPECT_EQ(changes.senders, std::vector<TObject*>{&list});
  replacement->SetName("B");
  EXPECT_EQ(changes.senders.back(), replacement) << "the new layout reports through the list";
}

TEST_F(LayoutListTest, AssignCopiesTheLayoutsOntoTheOtherListsDocument) {
  TCAD_Document other_document;
  TCAD_LayoutList other(&other_document);
  // Filling overwrites the name given to NewItem, so this layout arrives in the copy as "Layout1".
  fill(*other.NewItem("ignored"));
  other.NewItem("Layout2");
  other.SetUniObjectID(-70);
  other.SetStatus_Changed(true);
  fill_names({"alt"});

  list.Assign(other);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_NE(list.Get(0), other.Get(0));
  EXPECT_EQ(list.Get(0)->GetName(), "Layout1");
  EXPECT_EQ(list.Get(0)->GetLayoutHandle(), "1A");
  EXPECT_EQ(list.Get(0)->GetExtMax(), TPoint3D(30, 40, 50));
  EXPECT_EQ(list.Get(1)->GetName(), "Layout2");
  // The list had no document before; it takes over the other list's, and so do the copied layouts.
  EXPECT_EQ(list.GetDocument(), &other_document);
  EXPECT_EQ(list.Get(0)->GetDocument(), &other_document);
  EXPECT_EQ(list.GetUniObjectID(), -70);
  EXPECT_TRUE(list.GetStatus_Changed());
  // The order matters: the list reports first, then each copy once, in list order.
  EXPECT_EQ(changes.senders, (std::vector<TObject*>{&list, list.Get(0), list.Get(1)}));
  other.Clear();
  EXPECT_EQ(list.Count(), 2) << "the copies are the list's own";
}

TEST_F(LayoutListTest, AssigningTheListItselfKeepsItsLayouts) {
  fill_names({"A", "B"});
  TCAD_Layout* first = list.Get(0);
  // Emptying the target before copying would lose the source here, so the same layout object must
  // survive, with no report.
  list.Assign(list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(0), first);
  EXPECT_EQ(changes.Count(), 0u);
}

TEST(LayoutListStatus, TheTwoStatusBitsAreIndependent) {
  TCAD_LayoutList list(nullptr);
  list.SetStatus_Changed(true);
  list.SetStatus_Deleted(true);
  // Clearing one bit while both are set shows that the other is left alone.
  list.SetStatus_Changed(false);
  EXPECT_FALSE(list.GetStatus_Changed());
  EXPECT_TRUE(list.GetStatus_Deleted());
}

TEST(LayoutsOfADocument, NewEmptiesTheLayouts) {
  TCAD_Document document;
  document.New(true);
  // The reference is used again after the second New, so New has to empty this list in place
  // rather than put another in its stead.
  TCAD_LayoutList& layouts = document.GetLayouts();
  EXPECT_EQ(layouts.GetUniObjectID(), -7);
  EXPECT_EQ(layouts.Create_Or_Find_Layout("Layout1"), 0);
  EXPECT_EQ(layouts.Get(0)->GetDocument(), &document);
  document.New(true);
  EXPECT_EQ(layouts.Count(), 0);
}

}  // namespace
}  // namespace cad
