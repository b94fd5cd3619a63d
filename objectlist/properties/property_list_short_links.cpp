// TPropertyList_Short: linking values with their definitions, renumbering, change lists and
// enumeration.
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_list_walks.h"
#include "objectlist/properties/property_object.h"
#include "platform/format.h"

namespace objectlist {

namespace {

// Ties stored values to the definitions of their object type and renumbers ids. ReferenzUpdate
// first trusts an existing source link, then falls back to the id, and collects a question when
// neither fits; ask_to_delete decides whether the value goes. Id changes run through
// replace_keeping_mark, which is told whether the change is to be marked. Copying changes and
// enumerating are handed to shared walks.
const char* const kDeleteHint =
    "\r\nHinweis: Sie sollten schnellstmöglich Ihre lokalen Daten verwerfen und neu vom Server "
    "laden!";

std::string name_of(const TUniversalObject* Object) {
  return Object ? Object->GetName() : "";
}

}  // namespace

bool TPropertyList_Short::ask_to_delete(const std::string& Question) const {
  // With value messages off the answer is No without a dialog, so a value that does not fit is
  // kept.
  if (!UniList_ShowValueMessages) return false;
  return UniList_MessageDlg(Question, mtConfirmation, mbYes | mbNo, 0) == mrYes;
}

void TPropertyList_Short::ReferenzUpdate(TPropertyList* ObjectTyp_PropertyList) {
  if (GetCount() == 0 || !ObjectTyp_PropertyList) return;
  const std::string type_name = name_of(ObjectTyp_PropertyList->GetParentObject());
  // Built as a function because two branches need this text, and only for a value without a
  // definition.
  auto no_definition_question = [&](const TPropertyObject_Short* value) {
    return platform::Format(
               "Ein gespeicherter Eigenschaftswert (Typ: %s / PropID: %d des Objektes >%s< kann "
               "keiner Eigenschaftsdefinition des Objekttypes >%s< mehr zugeordnet werden. Soll "
               "dieser Wert gelöscht werden?",
               {PropertyKindToText(value->GetPropertyKind()), value->GetID(),
                name_of(value->GetParentObject()), type_name}) +
           kDeleteHint;
  };

  int32_t i = 0;
  // The index moves on only when the value stays. After deleting position 1 of three values, the
  // former third stands at 1 and must be examined next.
  while (i < GetCount()) {
    TPropertyObject_Short* value = FItems.get(i);
    TPropertyObject* definition = nullptr;
    std::string question;
    if (TCustomPropertyObject* source = value->GetSourceProperty()) {
      // The link counts only if that very definition object is in this list; an equal id on
      // another object is not enough.
      if (ObjectTyp_PropertyList->IndexOfProperty(source) >= 0) {
        // The cast is valid because the search has just found this object among the list's
        // TPropertyObject entries.
        definition = static_cast<TPropertyObject*>(source);
        // Stored directly: taking over the server's id is no change of the value.
        if (value->GetID() < 0 && definition->GetID() > 0)
          replace_keeping_mark(*value, false, [&] {
            // A value with id -3 whose definition now has id 17 takes over 17. Values whose id is
            // 0 or positive are left as they are.
            value->SetID(definition->GetID());
            return true;
          });
      } else {
        question = no_definition_question(value);
      }
    } else {
      // Without a source link the id is the only tie left, and the kinds must also agree before
      // the value is linked.
      definition = ObjectTyp_PropertyList->SearchProperty(value->GetID());
      if (!definition) {
        question = no_definition_question(value);
      } else if (definition->GetPropertyKind() == value->GetPropertyKind()) {
        value->SetSourceProperty(definition);
      } else {
        question =
            platform::Format(
                "Ein Eigenschaftswert (Typ: %s / PropID: %d des Objektes >%s< kann keiner "
                "Eigenschaftsdefinition des Objekttypes >%s< zugeordnet werden, da die "
                "entsprechende Typdefinition von einem abweichenden Eigenschaftstyp (%s) ist. "
                "Soll dieser Wert gelöscht werden?",
                {PropertyKindToText(value->GetPropertyKind()), value->GetID(),
                 name_of(value->GetParentObject()), type_name,
                 PropertyKindToText(definition->GetPropertyKind())}) +
            kDeleteHint;
      }
    }
    // An empty question means that nothing was found wrong. After a No the value stays in the list
    // and the table check below still follows.
    if (!question.empty() && ask_to_delete(question)) {
      Delete(i, true);
      continue;
    }
    // The order of the tests matters: a table first updates its own content against the
    // definition, and the user is asked only if that answers false.
    if (definition && value->GetPropertyKind() == pkTable && !value->ReferenzUpdate(definition) &&
        ask_to_delete(
            platform::Format("Soll die fehlerhafte Tabelle des Objektes %s gelöscht werden?",
                             {name_of(value->GetParentObject())}))) {
      Delete(i, true);
      continue;
    }
    ++i;
  }
}

void TPropertyList_Short::SetNumberValueTest_BySourceProperty(bool NewValue) {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (auto* number = dynamic_cast<TPr_CustomNum_Short*>(FItems.get(i)))
      number->SetValueTest_BySourceProperty(NewValue);
}

bool TPropertyList_Short::FindAndReplacePropertyID(int32_t OldID, int32_t NewID,
                                                   bool SetStatus_Changed) {
  bool replaced = false;
  // The whole list is walked, so all values carrying OldID are renumbered and not just the first.
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject_Short* value = FItems.get(i);
    if (value->GetID() != OldID) continue;
    // The |= evaluates its right side for each match; a short-circuiting || would stop replacing
    // after the first success.
    replaced |= replace_keeping_mark(*value, SetStatus_Changed, [&] {
      value->SetID(NewID);
      return true;
    });
  }
  return replaced;
}

void TPropertyList_Short::GetListWithChanges(TPropertyList_Short& Destination,
                                             TSearchTyp SearchTyp) const {
  copy_changes(*this, Destination, SearchTyp);
}

void TPropertyList_Short::EnumItems(const TUniEnumProc& UniEnumProc, std::string* UniTxt) {
  enumerate_property_list(*this, udd_ShortPropertyList_Start, udd_ShortPropertyObject_Start,
                          nullptr, this, UniEnumProc, UniTxt);
}

}  // namespace objectlist
