// TUniversalObject: merging a newer copy from a server, and the object as a search description.
#include <algorithm>
#include <cmath>
#include <string>

#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/text_compare.h"

namespace objectlist {

namespace {

// Time stamps count in days, so five seconds are 5 / 86400, about 0.000058.
constexpr double kFiveSeconds = 5.0 / 86400.0;
// A short table value of this property status bit came from a newer local edit.
constexpr int32_t kTableEditedBit = 9;

// The mark on either side is enough to switch off the time stamp comparisons that ask here.
bool either_overwrites(const TCustomPropertyObject& Own, const TCustomPropertyObject& Source) {
  return Own.GetPropServerInfo() == siOverWriteNewerVersion ||
         Source.GetPropServerInfo() == siOverWriteNewerVersion;
}

// The server's entry is newer: another counter and a later time stamp.
bool newer_entry(const TCustomPropertyObject& Own, const TCustomPropertyObject& Source) {
  // The counters are tested for difference, not for order: own counter 7 against 3 in the source
  // still counts as newer once the source's stamp is later.
  return !either_overwrites(Own, Source) && Own.GetUpdateNr() != Source.GetUpdateNr() &&
         Source.GetLastUpdate() > Own.GetLastUpdate();
}

bool newer_value(const TPropertyObject_Short& Own, const TPropertyObject_Short& Source) {
  if (newer_entry(Own, Source)) return true;
  // With different counters the test above has already accepted any later stamp, so this one
  // decides for equal counters. There the source must be more than five seconds later: three
  // seconds are not enough, six are.
  if (!either_overwrites(Own, Source) &&
      Own.GetLastUpdate() < Source.GetLastUpdate() - kFiveSeconds)
    return true;
  // A table value marked as edited here also gives way to an unmarked one with the same counter
  // and stamp. For day counts such as 45000, neighbouring doubles lie about 7e-12 apart, so the
  // 1e-15 limit amounts to equality.
  return Own.GetPropertyKind() == pkTable && Own.GetPropStatusBit(kTableEditedBit) &&
         !Source.GetPropStatusBit(kTableEditedBit) && Own.GetUpdateNr() == Source.GetUpdateNr() &&
         std::fabs(Own.GetLastUpdate() - Source.GetLastUpdate()) <= 1e-15;
}

// Takes over the entries of Source that are missing here or newer (by Newer); answers whether
// any was taken over.
template <typename List, typename Prepare, typename Newer>
bool merge_entries(const List* Source, List* Own, const Prepare& prepare, const Newer& newer,
                   bool ResetStatusAssignedData) {
  if (!Source) return false;
  bool changed = false;
  for (int32_t i = 0; i < Source->GetCount(); ++i) {
    auto* source = Source->Get(i);
    if (source->GetPropServerInfo() == siError) continue;
    auto* own = Own ? Own->SearchProperty(source->GetID()) : nullptr;
    decltype(own) taken = nullptr;
    // Without an own entry of the same kind there is nothing to compare, so the source's entry is
    // copied in whatever its time stamp says.
    if (!own || own->GetPropertyKind() != source->GetPropertyKind()) {
      // The list is asked for only when an entry has to go in, so a merge that adds nothing leaves
      // an absent list absent. Own is updated so that later rounds search the list now in use.
      Own = prepare();
      taken = Own->CopyItem(source);
    } else if (newer(*own, *source)) {
      own->Assign(*source);
      taken = own;
    }
    if (!taken) continue;
    if (ResetStatusAssignedData) taken->ResetStatus(false, false);
    changed = true;
  }
  return changed;
}

}  // namespace

// Works in two stages. First the object as a whole is taken over if it is older than Source, or
// else just its security value; then, if asked for, the properties are merged one by one. The
// second stage does not depend on the outcome of the first, so a single newer property gets
// through even when the object itself is not older.
void TUniversalObject::Assign_OnlyNewerData(TUniversalObject* Source, bool AssignProps,
                                            bool UseLastUpdateTimeProperties,
                                            bool /*UseLastUpdateTimeTables*/,
                                            bool ResetStatusAssignedData, bool AssignData,
                                            bool AssignImageIndex, bool& ListObjectChanged,
                                            bool TestOnlyLastUpdate, bool& OnlySecurityChanged) {
  // Set before the early return, so the caller gets defined answers for a null Source or the
  // object itself too.
  ListObjectChanged = false;
  OnlySecurityChanged = false;
  if (!Source || Source == this) return;

  if (IsOlderThan(*Source, TestOnlyLastUpdate) && FServerInfo != siOverWriteNewerVersion) {
    ListObjectChanged = true;
    // Kept aside because Assign may replace them; they are put back below unless the caller wants
    // the source's.
    void* const data = FData;
    const uint16_t image_index = FImageIndex;
    const uint16_t selected_index = FSelectedIndex;
    // Properties taken by their time stamps are merged one by one below instead.
    const bool whole_properties = !UseLastUpdateTimeProperties;
    Assign(Source, whole_properties, false, 0);
    if (!AssignData) FData = data;
    if (!AssignImageIndex) {
      FImageIndex = image_index;
      FSelectedIndex = selected_index;
    }
    if (ResetStatusAssignedData) {
      ResetStatus(whole_properties);
      // The merge below covers full and short properties but not the references, so these get
      // their reset here.
      if (!whole_properties && FRefs) FRefs->ResetStatus();
    }
  } else if (FUpdateNr == Source->FUpdateNr && FSecurityValue != Source->FSecurityValue) {
    FSecurityValue = Source->FSecurityValue;
    ListObjectChanged = true;
    OnlySecurityChanged = true;
  }

  if (!UseLastUpdateTimeProperties || !AssignProps) return;
  // The two merges stand in separate statements: joined by a short-circuiting "or", a change in
  // the first would skip the second.
  if (merge_entries(
          Source->FProps.get(), FProps.get(), [&] { return PreparePropertyList(); },
          [](const TPropertyObject& own, const TPropertyObject& source) {
            // Full properties have no five-second rule: with equal counters the own one stays,
            // however late the source's stamp is.
            return newer_entry(own, source);
          },
          ResetStatusAssignedData))
    ListObjectChanged = true;
  if (merge_entries(
          Source->FShortProps.get(), FShortProps.get(), [&] { return PreparePropertyListShort(); },
          newer_value, ResetStatusAssignedData))
    ListObjectChanged = true;
}

// --- Search descriptions ---

bool TUniversalObject::MatchesSearchName(const std::string& Text,
                                         const std::string& Pattern) const {
  if (Pattern == "*" || Pattern == "*.*") return true;
  const bool exact_case = GetObjectStatusBit(1);
  const bool anchored = GetObjectStatusBit(2);
  const bool pieces = GetObjectStatusBit(3);
  const bool has_star = Pattern.find('*') != std::string::npos;

  std::string head = Pattern, middle, tail;
  // "ab*cd*ef" gives head "ab", middle "cd" and tail "ef"; "ab*cd" gives head "ab" and tail "cd".
  // Without status bit 3 the whole pattern stays in head.
  if (pieces && has_star) {
    const size_t first = Pattern.find('*');
    head = Pattern.substr(0, first);
    const std::string rest = Pattern.substr(first + 1);
    // A rest without a further "*" is the tail, so that anchoring ties it to the end.
    const size_t second = rest.find('*');
    if (second == std::string::npos) {
      tail = rest;
    } else {
      middle = rest.substr(0, second);
      tail = rest.substr(second + 1);
    }
  }
  const std::string text = exact_case ? Text : platform::AnsiLowerCase(Text);

  // from moves behind each piece found, so the pieces must follow one another without overlap.
  // Empty pieces are skipped, hence an empty pattern matches every text.
  int32_t from = 0;
  if (!head.empty()) {
    const int32_t at = FindWildcardPattern(text, head, 0, anchored, anchored && !has_star);
    if (at < 0) return false;
    from = at + static_cast<int32_t>(head.size());
  }
  if (!middle.empty()) {
    const int32_t at = FindWildcardPattern(text, middle, from, false, false);
    if (at < 0) return false;
    from = at + static_cast<int32_t>(middle.size());
  }
  if (!tail.empty()) {
    if (anchored) {
      const auto at_end = static_cast<int32_t>(text.size()) - static_cast<int32_t>(tail.size());
      // The tail may not reach back into what earlier pieces used: for text "aba" and the pieces
      // "ab" and "ba", at_end is 1 but from is 2, so there is no match. A tail longer than the
      // text gives a negative at_end and fails here too.
      if (at_end < from || FindWildcardPattern(text, tail, at_end, true, false) < 0) return false;
    } else if (FindWildcardPattern(text, tail, from, false, false) < 0) {
      return false;
    }
  }
  return true;
}

// Each position that takes part must be equal, or with Negate each must differ; the first one that
// breaks this decides. With flags true, false, true, references 5, 6, 7 match 5, 9, 7, while
// Negate fails at the first position. If no position takes part, the answer is true.
bool TUniversalObject::MatchesRefs(TPropertyList_Short* Refs, bool Negate) const {
  if (!HasObjectRefs() || !HasObjectProps() || !Refs || Refs->GetCount() != FRefs->GetCount())
    return false;
  // The own full properties say, position by position, which references take part.
  const int32_t positions = std::min(FRefs->GetCount(), FProps->GetCount());
  for (int32_t i = 0; i < positions; ++i) {
    const auto* takes_part = dynamic_cast<const TPr_Boolean*>(FProps->Get(i));
    if (!takes_part || !takes_part->GetValue_Boolean()) continue;
    const bool equal = FRefs->Get(i)->CompareValue(Refs->Get(i)) == 0;
    if (equal == Negate) return false;
  }
  return true;
}

}  // namespace objectlist
