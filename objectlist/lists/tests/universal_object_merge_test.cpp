/*
 * Checks how a server copy of an object is merged into the local one so that only newer data is
 * taken over. The tests are tables: each row sets update counters, time stamps and server flags on
 * a local and a source object, runs Assign_OnlyNewerData and reads the result along with the two
 * output flags. The first test decides by the counter of the whole object. Later ones keep those
 * counters equal, so that the comparison falls to the single properties.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::ids;
using test_support::TableValue;

constexpr double kDay = 40000.0;
// Time stamps count in days, so one second is the 86400th part of 1.0.
constexpr double kSecond = 1.0 / 86400.0;

TEST(UniversalObjectMerge, WholeObjectWhenOlder) {
  struct Case {
    int16_t own_nr, source_nr;
    TServerInfo own_info;
    int32_t source_security;
    bool assign_data, assign_image;
    bool assigned, changed, only_security;
  };
  // The source wins only with the higher counter, as in 1 against 2, and not if the local object
  // is marked to overwrite. With equal counters just a differing security value is taken; with a
  // newer local object, 3 against 2, not even that.
  const std::vector<Case> cases = {
      {1, 2, siNone, 0, false, false, true, true, false},
      {1, 2, siNone, 0, true, true, true, true, false},
      {1, 2, siOverWriteNewerVersion, 0, false, false, false, false, false},
      {2, 2, siNone, 0, false, false, false, false, false},
      {2, 2, siNone, 6, false, false, false, true, true},  // only the security value
      {3, 2, siNone, 6, false, false, false, false, false},
  };
  // Only the addresses matter: they show whose data pointer the object ends up with.
  int data_own = 0, data_source = 0;
  for (const Case& c : cases) {
    TUniversalObject own(1, 0, 5, 0, 0, "Own", nullptr);
    own.SetUpdateNr(c.own_nr);
    own.SetServerInfo(c.own_info);
    own.SetData(&data_own);
    own.SetImageIndex(1);
    own.PreparePropertyList()->NewItem(1, "own", pkText);
    TUniversalObject source(1, 0, 5, 0, 0, "Server", nullptr);
    source.SetUpdateNr(c.source_nr);
    source.SetSecurityValue(c.source_security);
    source.SetData(&data_source);
    source.SetImageIndex(2);
    source.PreparePropertyList()->NewItem(2, "server", pkText);
    // Both flags start as the opposite of what is expected, so a call that fails to set them is
    // noticed.
    bool changed = !c.changed, only_security = !c.only_security;
    own.Assign_OnlyNewerData(&source, true, false, false, true, c.assign_data, c.assign_image,
                             changed, false, only_security);
    EXPECT_EQ(own.GetName(), c.assigned ? "Server" : "Own");
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(only_security, c.only_security);
    EXPECT_EQ(own.GetSecurityValue(), c.changed ? c.source_security : 0);
    // Data pointer and image index stay local unless their own flags ask for them, even when
    // everything else is taken over.
    EXPECT_EQ(own.GetData(), c.assigned && c.assign_data ? &data_source : &data_own);
    EXPECT_EQ(own.GetImageIndex(), c.assigned && c.assign_image ? 2 : 1);
    EXPECT_EQ(own.GetProps()->Get(0)->GetName(), c.assigned ? "server" : "own");
    // Data that came from the source must not look like a local edit, neither on the object nor on
    // its properties.
    if (c.assigned) {
      EXPECT_FALSE(own.GetStatus_Changed());
      EXPECT_FALSE(own.GetProps()->Get(0)->GetStatus_Changed());
    }
  }
}

TEST(UniversalObjectMerge, NothingFromNothing) {
  TUniversalObject own(1, 0, 5, 0, 0, "Own", nullptr);
  // Both start as true, because the call has to reset them even when there is no source.
  bool changed = true, only_security = true;
  own.Assign_OnlyNewerData(nullptr, true, true, true, true, true, true, changed, false,
                           only_security);
  EXPECT_FALSE(changed || only_security);
}

// A full or short entry as the merge compares it.
struct Entry {
  int32_t id;
  int16_t nr;
  double time;
  TServerInfo info = siNone;
};

TEST(UniversalObjectMerge, PropertyByPropertyByTheirTimeStamps) {
  struct Case {
    const char* name;
    Entry own, source;
    bool taken;
  };
  // An existing property is taken only if the source has the higher counter and also the later
  // time: counter 2 against 1 fails when it is a day earlier. An overwrite mark on either side or
  // an error mark on the source blocks it. An id the local object lacks is appended without that
  // comparison.
  const std::vector<Case> cases = {
      {"newer counter and later", {1, 1, kDay}, {1, 2, kDay + kSecond}, true},
      {"same counter", {1, 2, kDay}, {1, 2, kDay + 2 * kSecond}, false},
      {"earlier", {1, 1, kDay}, {1, 2, kDay - 1}, false},
      {"own overwrites", {1, 1, kDay, siOverWriteNewerVersion}, {1, 2, kDay + 1}, false},
      {"server overwrites", {1, 1, kDay}, {1, 2, kDay + 1, siOverWriteNewerVersion}, false},
      {"refused", {1, 1, kDay}, {1, 2, kDay + 1, siError}, false},
      {"missing here", {1, 1, kDay}, {2, 1, kDay}, true},
  };
  for (const Case& c : cases) {
    // Full and short lists follow the same rules here, so each row runs on both through their
    // common base class.
    for (bool short_list : {false, true}) {
      TUniversalObject own(1, 0, 5, 0, 0, "O", nullptr);
      TUniversalObject source(1, 0, 5, 0, 0, "O", nullptr);
      // Both objects equal: only the properties can be taken over.
      own.SetUpdateNr(3);
      source.SetUpdateNr(3);
      TCustomPropertyObject* own_entry = nullptr;
      TCustomPropertyObject* source_entry = nullptr;
      if (short_list) {
        own_entry = own.PreparePropertyListShort()->NewItem(nullptr, pkText);
        source_entry = source.PreparePropertyListShort()->NewItem(nullptr, pkText);
        static_cast<TPr_Text_Short*>(source_entry)->SetValue_Text("server");
      } else {
        own_entry = own.PreparePropertyList()->NewItem(c.own.id, "own", pkText);
        source_entry = source.PreparePropertyList()->NewItem(c.source.id, "server", pkText);
      }
      for (auto [entry, values] :
           {std::pair{own_entry, c.own}, std::pair{source_entry, c.source}}) {
        // NewItem on a short list takes no id, so the ids are set here for both kinds.
        entry->SetID(values.id);
        entry->SetUpdateNr(values.nr);
        entry->SetLastUpdate(values.time);
        entry->SetPropServerInfo(values.info);
      }
      bool changed = false, only_security = false;
      own.Assign_OnlyNewerData(&source, true, true, false, true, false, false, changed, false,
                               only_security);
      EXPECT_EQ(changed, c.taken) << c.name << (short_list ? " short" : " full");
      const int32_t count =
          short_list ? own.GetShortProps()->GetCount() : own.GetProps()->GetCount();
      // Only a property with an id of its own makes the list longer; one that exists already is
      // updated in place. The last entry is therefore the one to look at in both cases.
      const bool appended = c.taken && c.own.id != c.source.id;
      EXPECT_EQ(count, appended ? 2 : 1) << c.name;
      TCustomPropertyObject* result =
          short_list ? static_cast<TCustomPropertyObject*>(own.GetShortProps()->Get(count - 1))
                     : own.GetProps()->Get(count - 1);
      EXPECT_EQ(result->GetUpdateNr(), c.taken ? c.source.nr : c.own.nr) << c.name;
      EXPECT_FALSE(c.taken && result->GetStatus_Changed()) << c.name;
      // Without AssignProps nothing is merged one by one.
      changed = true;
      // This object has no properties at all, so the source entry would count as missing if
      // properties were merged.
      TUniversalObject other(1, 0, 5, 0, 0, "O", nullptr);
      other.SetUpdateNr(3);
      other.Assign_OnlyNewerData(&source, false, true, false, true, false, false, changed, false,
                                 only_security);
      EXPECT_FALSE(changed);
    }
  }
}

TEST(UniversalObjectMerge, ShortValuesAlsoByFiveSecondsAndTablesByTheirEditMark) {
  struct Case {
    const char* name;
    Entry own, source;
    bool table, own_edited, source_edited;
    bool taken;
  };
  // For equal counters a short value is also taken when the source is more than about five seconds
  // newer: 6 seconds suffice, 4 do not. A table is replaced when it was edited only here while
  // counter and time match exactly; a difference of half a second already prevents it.
  const std::vector<Case> cases = {
      {"6 s older, same counter",
       {1, 2, kDay},
       {1, 2, kDay + 6 * kSecond},
       false,
       false,
       false,
       true},
      {"4 s older, same counter",
       {1, 2, kDay},
       {1, 2, kDay + 4 * kSecond},
       false,
       false,
       false,
       false},
      {"table edited here", {1, 2, kDay}, {1, 2, kDay}, true, true, false, true},
      {"table edited on both", {1, 2, kDay}, {1, 2, kDay}, true, true, true, false},
      {"table other counter", {1, 2, kDay}, {1, 3, kDay}, true, true, false, false},
      {"table other time", {1, 2, kDay}, {1, 2, kDay + kSecond / 2}, true, true, false, false},
  };
  for (const Case& c : cases) {
    TUniversalObject own(1, 0, 5, 0, 0, "O", nullptr);
    TUniversalObject source(1, 0, 5, 0, 0, "O", nullptr);
    TPropertyObject_Short* own_entry =
        c.table ? own.PreparePropertyListShort()->Add(new TableValue(nullptr, &own))
                : own.PreparePropertyListShort()->NewItem(nullptr, pkText);
    TPropertyObject_Short* source_entry =
        c.table ? source.PreparePropertyListShort()->Add(new TableValue(nullptr, &source))
                : source.PreparePropertyListShort()->NewItem(nullptr, pkText);
    // Bit 9 carries the edit mark that the table rows depend on.
    own_entry->SetPropStatusBit(9, c.own_edited);
    source_entry->SetPropStatusBit(9, c.source_edited);
    for (auto [entry, values] : {std::pair{own_entry, c.own}, std::pair{source_entry, c.source}}) {
      entry->SetID(values.id);
      entry->SetUpdateNr(values.nr);
      entry->SetLastUpdate(values.time);
    }
    bool changed = false, only_security = false;
    own.Assign_OnlyNewerData(&source, true, true, true, false, false, false, changed, false,
                             only_security);
    EXPECT_EQ(changed, c.taken) << c.name;
    // The entry is read through the pointer from before the merge, so the merge must write into
    // the existing entry and not replace it. When the source is taken, its edit mark comes along,
    // which clears the local one.
    EXPECT_EQ(own_entry->GetPropStatusBit(9), c.taken ? c.source_edited : c.own_edited) << c.name;
  }
}

}  // namespace
}  // namespace objectlist
