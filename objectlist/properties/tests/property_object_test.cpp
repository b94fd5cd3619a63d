/*
 * Checks property objects one by one, both the full definitions and the short value forms that
 * refer to a definition through GetSourceProperty. Status marks for new, changed and deleted run
 * through most tests: setters raise them, ResetStatus clears them and HasPropertyChanges searches
 * for them. Tables pass resets, searches and source changes on to the columns of their header row
 * or to the cells of their rows. The last tests cover the factory that creates both forms by kind,
 * and the value rules of the text, condition and graphic link kinds. Many properties here live on
 * the stack without a parent, so no list owns them.
 */
#include "objectlist/properties/property_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_condition.h"
#include "objectlist/properties/pr_error.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_factory.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::TableDefinition;
using test_support::TableValue;

// The starting state that definitions and values share; it takes the common base class so that one
// check serves both forms.
void expect_new(const TCustomPropertyObject& p) {
  EXPECT_TRUE(p.GetStatus_New());
  EXPECT_TRUE(p.GetStatus_Changed());
  EXPECT_FALSE(p.GetStatus_Deleted());
  EXPECT_FALSE(p.GetEmpty());
  EXPECT_EQ(p.GetPropServerInfo(), siNone);
  // The starting date is a fixed number and not the time of creation.
  EXPECT_EQ(p.GetLastUpdate(), 36526.0);
  EXPECT_EQ(p.GetUpdateNr(), 0);
  EXPECT_EQ(p.GetPropStatus(), 0);
  // The table of source values is made on demand, so a fresh property has none.
  EXPECT_EQ(p.GetInternPSList(), nullptr);
}

TEST(PropertyObject, NewPropertiesAreNewAndChanged) {
  TPr_Text full(17, "Dicke", nullptr);
  expect_new(full);
  // Two bits are set for new and changed, while the deleted bit 0x02 is clear.
  EXPECT_EQ(full.GetStatusDef(), 0x09);
  TPr_Text_Short value(&full, nullptr, pkText);
  expect_new(value);
  // A value takes its ID from the definition it refers to. Without a definition it reports 0, as
  // the last line shows.
  EXPECT_EQ(value.GetID(), 17);
  EXPECT_EQ(value.GetSourceProperty(), &full);
  EXPECT_EQ(TPr_Text_Short(nullptr, nullptr, pkText).GetID(), 0);
}

// Which writes mark a definition changed.
TEST(PropertyObject, SettersThatMarkChanged) {
  // The cases below capture this property and the owner by reference, so both have to outlive the
  // table.
  TPr_Text other(1, "other", nullptr);
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  struct Case {
    const char* what;
    std::function<void(TPropertyObject&)> write;
    bool marks;
  };
  // Most setters mark a change without comparing, even SetName with the same text.
  // SetPropSortOrder does compare, so writing the 0 it already holds leaves no mark. The last case
  // writes a 0 where no row exists, which stores nothing and so changes nothing.
  const std::vector<Case> cases = {
      {"ID", [](TPropertyObject& p) { p.SetID(4); }, true},
      {"Empty", [](TPropertyObject& p) { p.SetEmpty(true); }, true},
      {"PropStatusBit", [](TPropertyObject& p) { p.SetPropStatusBit(3, true); }, true},
      {"PropSourceIDex", [](TPropertyObject& p) { p.SetPropSourceIDex(1, 4); }, true},
      {"Name, same text", [](TPropertyObject& p) { p.SetName(p.GetName()); }, true},
      {"PropSecurityValue", [](TPropertyObject& p) { p.SetPropSecurityValue(2); }, true},
      {"ExternFormatID", [](TPropertyObject& p) { p.SetExternFormatID(2); }, true},
      {"SourceConditionPropID", [](TPropertyObject& p) { p.SetSourceConditionPropID(2); }, true},
      {"PropSortOrder, new value", [](TPropertyObject& p) { p.SetPropSortOrder(2); }, true},
      {"PropSortOrder, same value", [](TPropertyObject& p) { p.SetPropSortOrder(0); }, false},
      {"Status_Deleted true", [](TPropertyObject& p) { p.SetStatus_Deleted(true); }, true},
      {"Status_New", [](TPropertyObject& p) { p.SetStatus_New(true); }, false},
      {"PropServerInfo", [](TPropertyObject& p) { p.SetPropServerInfo(siError); }, false},
      {"LastUpdate", [](TPropertyObject& p) { p.SetLastUpdate(3.0); }, false},
      {"UpdateNr", [](TPropertyObject& p) { p.SetUpdateNr(3); }, false},
      {"PropStatus", [](TPropertyObject& p) { p.SetPropStatus(3); }, false},
      {"PropertyStatus", [](TPropertyObject& p) { p.SetPropertyStatus(2, true); }, false},
      {"PropertyStatus_AsInteger", [](TPropertyObject& p) { p.SetPropertyStatus_AsInteger(7); },
       false},
      {"SourceProperty", [&](TPropertyObject& p) { p.SetSourceProperty(&other); }, false},
      {"ParentObject", [&](TPropertyObject& p) { p.SetParentObject(&owner); }, false},
      {"PropSourceIDex 0 without table", [](TPropertyObject& p) { p.SetPropSourceIDex(1, 0); },
       false},
  };
  for (const Case& c : cases) {
    TPr_Text p(1, "Wert", nullptr);
    // A new property is already marked changed; without this reset the cases that expect no mark
    // would fail and the others would prove nothing.
    p.ResetStatus(false, false);
    c.write(p);
    EXPECT_EQ(p.GetStatus_Changed(), c.marks) << c.what;
  }
}

TEST(PropertyObject, PropertySourceValuesByDataDef) {
  TPr_Text p(1, "Wert", nullptr);
  p.ResetStatus(false, false);
  // Reading without a table gives 0, and writing 0 creates none, so a property without source
  // values stays free of the extra storage.
  EXPECT_EQ(p.GetQueryCommandex(7), 0);
  p.SetQueryCommandex(7, 0);
  EXPECT_EQ(p.GetInternPSList(), nullptr);
  EXPECT_FALSE(p.GetStatus_Changed());

  // The first value other than 0 creates the table with one row. Column 0 holds the key 7 and the
  // last column the query command, so the row reads 7, 0, 0, 0, 5.
  p.SetQueryCommandex(7, 5);
  const TIntegerList2D* table = p.GetInternPSList();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetColCount(), 5);
  ASSERT_EQ(table->GetRowCount(), 1);
  for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(table->Get(0, c), (std::vector<int>{7, 0, 0, 0, 5}[c]));
  EXPECT_TRUE(p.GetStatus_Changed());

  // Writes with the same key fill the existing row and do not add another.
  p.SetPropSourceIDex(7, 4711);
  p.SetPropSourceID2ex(7, 2);
  p.SetPropSourceObjectArtex(7, 3);
  // The row also holds the other three values, so a 0 just replaces the one field.
  p.SetQueryCommandex(7, 0);  // overwritten, not removed
  EXPECT_EQ(p.GetPropSourceIDex(7), 4711);
  EXPECT_EQ(p.GetPropSourceID2ex(7), 2);
  EXPECT_EQ(p.GetPropSourceObjectArtex(7), 3);
  EXPECT_EQ(p.GetQueryCommandex(7), 0);
  p.SetPropSourceIDex(9, 0);  // no row for 9 and a 0: nothing
  EXPECT_EQ(table->GetRowCount(), 1);
  // Removes the row but keeps the table object, so the pointer taken above stays usable.
  p.DeletePropSourceValues(7);
  EXPECT_EQ(table->GetRowCount(), 0);

  TPr_Text_Short value(nullptr, nullptr, pkText);
  // The value form stores less per row: a key and a query result, hence two columns.
  value.SetQueryResultex(1, 42);
  EXPECT_EQ(value.GetQueryResultex(1), 42);
  EXPECT_EQ(value.GetInternPSList()->GetColCount(), 2);
}

TEST(PropertyObject, AssignCopiesEveryFieldAndADeepSourceTable) {
  TPr_Text source(3, "Quelle", nullptr);
  // Each field gets a value of its own, so a copy that mixes up two fields or leaves one out shows
  // in the checks below.
  source.SetValue_Text("Inhalt");
  source.SetViewHeight(40);
  source.SetExternFormatID(5);
  source.SetPropSecurityValue(6);
  source.SetPropSortOrder(7);
  source.SetSourceConditionPropID(-8);
  source.SetPropertyStatus_AsInteger(9);
  source.SetPropServerInfo(siWarning);
  source.SetLastUpdate(40000.5);
  source.SetUpdateNr(11);
  source.SetPropStatus(12);
  source.SetQueryCommandex(1, 13);
  source.SetStatus_Deleted(true);

  TPr_Text target(0, "", nullptr);
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  // Set before the copy to show that Assign leaves the target with its own parent.
  target.SetParentObject(&owner);
  target.Assign(source);
  EXPECT_EQ(target.GetID(), 3);
  EXPECT_EQ(target.GetName(), "Quelle");
  EXPECT_EQ(target.GetValue_Text(), "Inhalt");
  EXPECT_EQ(target.GetViewHeight(), 40);
  EXPECT_EQ(target.GetExternFormatID(), 5);
  EXPECT_EQ(target.GetPropSecurityValue(), 6);
  EXPECT_EQ(target.GetPropSortOrder(), 7);
  EXPECT_EQ(target.GetSourceConditionPropID(), -8);
  EXPECT_EQ(target.GetPropertyStatus_AsInteger(), 9);
  EXPECT_EQ(target.GetPropServerInfo(), siWarning);
  EXPECT_EQ(target.GetLastUpdate(), 40000.5);
  EXPECT_EQ(target.GetUpdateNr(), 11);
  EXPECT_EQ(target.GetPropStatus(), 12);
  EXPECT_EQ(target.GetStatusDef(), source.GetStatusDef());
  EXPECT_EQ(target.GetParentObject(), &owner);  // not copied
  EXPECT_EQ(target.GetQueryCommandex(1), 13);
  // Two separate tables: the 99 written to the source afterwards must not show up in the target,
  // which keeps 13.
  EXPECT_NE(target.GetInternPSList(), source.GetInternPSList());
  source.SetQueryCommandex(1, 99);
  EXPECT_EQ(target.GetQueryCommandex(1), 13);

  // Copying from a property without a table has to drop the target's own, or old source values
  // would survive the copy.
  TPr_Text plain(0, "", nullptr);
  target.Assign(plain);
  EXPECT_EQ(target.GetInternPSList(), nullptr);  // the source had no table

  // Assign needs a source of a matching class; an error passed to a text ends in a cast exception.
  TPr_Error wrong_class(nullptr);
  EXPECT_THROW(target.Assign(wrong_class), platform::EInvalidCast);
}

TEST(PropertyObject, ResetStatusOfATableDefinitionReachesItsColumnsUnlessAskedNot) {
  TableDefinition table(1);
  TPropertyObject* column = table.HeaderRow()->NewItem(2, "Spalte", pkText);
  // With true as first argument the reset stops at the table itself, and the column keeps its new
  // mark; with false it goes down to the columns.
  table.ResetStatus(true, false);
  EXPECT_FALSE(table.GetStatus_Changed());
  EXPECT_TRUE(column->GetStatus_New());
  table.ResetStatus(false, false);
  EXPECT_FALSE(column->GetStatus_New());
  EXPECT_FALSE(column->GetStatus_Changed());

  TableValue value;
  TRowPropertyList_Short* row = value.NewRow();
  TPropertyObject_Short* cell = row->NewItem(nullptr, pkText);
  // The value form follows the same rule, with rows and their cells in place of columns.
  value.ResetStatus(true, false);
  EXPECT_TRUE(row->GetStatus_New());
  value.ResetStatus(false, false);
  EXPECT_FALSE(row->GetStatus_New());
  EXPECT_FALSE(cell->GetStatus_Changed());
}

TEST(PropertyObject, ChangeTestsOfDefinitions) {
  TPr_Text unchanged(1, "a", nullptr);
  unchanged.ResetStatus(false, false);
  // stAll accepts a property without any mark, whereas stAllChanging wants at least one.
  EXPECT_TRUE(unchanged.HasPropertyChanges(stAll));
  EXPECT_FALSE(unchanged.HasPropertyChanges(stAllChanging));

  TableDefinition table(1);
  table.HeaderRow()->NewItem(2, "neu", pkText);  // a new column
  // Clears the table's own marks but leaves the column new, so whatever is found below comes from
  // the column.
  table.ResetStatus(true, false);
  // stObjectAllChanging looks at the property alone, while stAllChanging and stPropertyNew also
  // look into the header row. stProperty_ShortNew asks for values, and a definition is none.
  EXPECT_FALSE(table.HasPropertyChanges(stObjectAllChanging));
  EXPECT_TRUE(table.HasPropertyChanges(stAllChanging));
  EXPECT_TRUE(table.HasPropertyChanges(stPropertyNew));
  EXPECT_FALSE(table.HasPropertyChanges(stProperty_ShortNew));

  // One search type with the result expected for a property that carries just the one mark in
  // question.
  struct Case {
    TSearchTyp search;
    bool is_new, changed, deleted;
  };
  // Which search types find a new, a changed and a deleted definition.
  const Case cases[] = {
      {stAllChanging, true, true, true},          {stObjectAllChanging, true, true, true},
      {stPropertyNew, true, false, false},        {stPropertyChanged, false, true, false},
      {stPropertyToDelete, false, false, true},   {stPropertyAllChanging, true, true, true},
      {stProperty_ShortNew, false, false, false}, {stObjectNew, false, false, false},
  };
  for (const Case& c : cases) {
    TPr_Text p(1, "a", nullptr);
    // The marks are cleared before each of the three probes, so that one state can't answer for
    // another.
    p.ResetStatus(false, false);
    // Sets the new mark alone, without changed, which is why stPropertyChanged must not find it.
    p.SetStatus_New(true);
    EXPECT_EQ(p.HasPropertyChanges(c.search), c.is_new) << int(c.search);
    p.ResetStatus(false, false);
    p.SetStatus_Changed(true);
    EXPECT_EQ(p.HasPropertyChanges(c.search), c.changed) << int(c.search);
    p.ResetStatus(false, false);
    // SetStatus_Deleted(true) would mark the property changed as well, so the status is written
    // directly to test the deleted mark by itself.
    p.SetStatusDef(0x02);  // deleted only
    EXPECT_EQ(p.HasPropertyChanges(c.search), c.deleted) << int(c.search);
  }
}

TEST(PropertyObject, ChangeTestsOfValues) {
  // The search types that find a new value: the general ones, those for short forms and those for
  // references.
  const TSearchTyp finds_new[] = {
      stAllChanging, stObjectAllChanging, stProperty_ShortNew, stProperty_ShortAllChanging,
      stRefNew,      stRefAllChanging};
  TPr_Text_Short value(nullptr, nullptr, pkText);
  value.ResetStatus(false, false);
  value.SetStatus_New(true);
  for (TSearchTyp s : finds_new) EXPECT_TRUE(value.HasPropertyChanges(s)) << int(s);
  // stPropertyNew is meant for definitions and does not see a new value, the counterpart of the
  // check on definitions above.
  EXPECT_FALSE(value.HasPropertyChanges(stPropertyNew));
  EXPECT_FALSE(value.HasPropertyChanges(stRefChanged));

  TableValue table;
  TRowPropertyList_Short* row = table.NewRow();
  table.ResetStatus(false, false);
  // The reset reached the row too, so this false is the baseline for the row change that follows.
  EXPECT_FALSE(table.HasPropertyChanges(stTableRowChanged));
  row->SetRowID(4);  // a changed row counts for every search type
  EXPECT_TRUE(table.HasPropertyChanges(stTableRowChanged));
}

TEST(PropertyObject, ServerAnswersOfPropertiesAndTables) {
  const TServerInfos errors = 1u << siError;
  TPr_Text p(1, "a", nullptr);
  EXPECT_FALSE(p.HasPropertyServerInfo(errors));
  p.SetPropServerInfo(siError);
  // The mask may name several answers, and one match is enough: the property holds siError while
  // the mask also asks for siInfo.
  EXPECT_TRUE(p.HasPropertyServerInfo(errors | (1u << siInfo)));

  TableDefinition table(1);
  TPropertyObject* column = table.HeaderRow()->NewItem(2, "c", pkText);
  EXPECT_FALSE(table.HasPropertyServerInfo(errors));
  // The table itself has no answer set; the result comes from its column. The value form below
  // does the same with its rows.
  column->SetPropServerInfo(siError);
  EXPECT_TRUE(table.HasPropertyServerInfo(errors));

  TableValue value;
  TRowPropertyList_Short* row = value.NewRow();
  EXPECT_FALSE(value.HasPropertyServerInfo(errors));
  row->SetPropServerInfo(siError);
  EXPECT_TRUE(value.HasPropertyServerInfo(errors));
}

TEST(PropertyObject, BaseOperationsOfKindsWithoutTheirOwn) {
  TPr_Error error(nullptr);
  TPr_Text text(1, "t", nullptr);
  // -2 means that the two can't be compared. It is kept apart from -1, 0 and 1, which order two
  // values.
  EXPECT_EQ(error.CompareValue(&text), -2);
  EXPECT_FALSE(error.AssignValue(&text));
  EXPECT_EQ(text.CompareValue(&text), -2);  // full forms never compare
  // Starts as true so that the false below proves the call wrote to it. The 0.0 returned with it
  // is no value, and callers have to check the flag.
  bool success = true;
  EXPECT_EQ(text.GetValueAsDouble(success), 0.0);
  EXPECT_FALSE(success);
  TPr_LongInt number(2, "n", nullptr);
  number.SetValue_LongInt(-12);
  EXPECT_EQ(number.GetValueAsDouble(success), -12.0);
  EXPECT_TRUE(success);
  // The lower limit of an untouched number is one above the smallest 32-bit integer, -2147483648.
  EXPECT_EQ(number.GetMinValueAsDouble(success), -2147483647.0);
  TPr_LongInt_Short number_value(nullptr, nullptr, pkLongInt);
  number_value.SetValue_LongInt(8);
  EXPECT_EQ(number_value.GetValueAsDouble(success), 8.0);
  EXPECT_TRUE(success);
}

TEST(PropertyObject, ViewableKinds) {
  TPr_Error error(nullptr);
  TPr_GraphicLink link(1, nullptr);
  TPr_Text text(1, "t", nullptr);
  // Errors and graphic links carry data but are not meant for display.
  EXPECT_FALSE(error.IsPropertyToView());
  EXPECT_FALSE(link.IsPropertyToView());
  EXPECT_TRUE(text.IsPropertyToView());
}

TEST(PropertyObject, NegativeUnitIdsInNumbersAndTableColumns) {
  TPr_LongInt number(1, "n", nullptr);
  EXPECT_FALSE(number.HasProperty_NegativeUnitID());
  number.SetUnitDefID(-1);
  EXPECT_TRUE(number.HasProperty_NegativeUnitID());
  TableDefinition table(2);
  table.HeaderRow()->NewItem(3, "text", pkText);
  // A text column has no negative unit to report, so the table answers false until the number
  // column with unit -3 is added.
  EXPECT_FALSE(table.HasProperty_NegativeUnitID());
  static_cast<TPr_LongInt*>(table.HeaderRow()->NewItem(4, "n", pkLongInt))->SetUnitDefID(-3);
  EXPECT_TRUE(table.HasProperty_NegativeUnitID());
}

TEST(PropertyObject, SetSourcePropertyNilReachesColumnsAndCells) {
  TPr_Text definition(1, "d", nullptr);
  TableDefinition table(2);
  table.SetSourceProperty(&definition);
  table.HeaderRow()->NewItem(3, "c", pkText)->SetSourceProperty(&definition);
  // Has to clear the pointer in the columns as well as in the table, so that none is left
  // referring to a definition that goes away.
  table.SetSourcePropertyNil();
  EXPECT_EQ(table.GetSourceProperty(), nullptr);
  EXPECT_EQ(table.HeaderRow()->Get(0)->GetSourceProperty(), nullptr);

  // The value refers to the table and its cell to the text definition; one call clears both
  // levels.
  TableValue value(&table);
  value.NewRow()->NewItem(&definition, pkText);
  value.SetSourcePropertyNil();
  EXPECT_EQ(value.GetSourceProperty(), nullptr);
  EXPECT_EQ(value.GetRow(0)->Get(0)->GetSourceProperty(), nullptr);
}

TEST(PropertyObject, DeleteThroughTheParentsListOrAlone) {
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  TPropertyObject* first = owner.PreparePropertyList()->NewItem(1, "a", pkText);
  TPropertyObject* second = owner.GetProps()->NewItem(2, "b", pkText);
  EXPECT_EQ(second->GetListIndex(), 1);
  // The parent's list removes and frees the property, so first must not be used afterwards. The
  // second one moves up from index 1 to 0.
  first->Delete();
  EXPECT_EQ(owner.GetProps()->GetCount(), 1);
  EXPECT_EQ(second->GetListIndex(), 0);

  // Without a list of the parent the property frees itself (ASan watches).
  (new TPr_Text(3, "alone", nullptr))->Delete();
  // This owner never had a property list prepared, so its property is treated like one without a
  // parent.
  TUniversalObject bare(2, 0, 1, 0, 0, "B", nullptr);
  (new TPr_Text(3, "no list", &bare))->Delete();
  // A value is deleted through the owner's list of short properties, which is separate from the
  // list of definitions.
  TPropertyObject_Short* value = owner.PreparePropertyListShort()->NewItem(nullptr, pkText);
  value->Delete();
  EXPECT_EQ(owner.GetShortProps()->GetCount(), 0);

  // A parent whose list does not hold the property: nothing happens, the caller still owns it.
  TPr_Text stranger(4, "s", &owner);
  // The property lives on the stack, so freeing it here would be an error. Delete has to find out
  // first whether the parent's list really holds it.
  stranger.Delete();
  EXPECT_EQ(stranger.GetListIndex(), -1);
  EXPECT_EQ(owner.GetProps()->GetCount(), 1);
}

TEST(PropertyObject, DuplicatePropertyIntoAListOrForTheCaller) {
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  auto* original = static_cast<TPr_Text*>(owner.PreparePropertyList()->NewItem(5, "a", pkText));
  original->SetValue_Text("x");
  TPropertyList other;
  // This overload puts the copy into the given list, which then owns it. The true keeps the
  // original's parent, even though that parent does not own the list.
  TPropertyObject* in_list = original->DuplicateProperty(other, true);
  EXPECT_EQ(other.GetCount(), 1);
  EXPECT_EQ(in_list->GetParentObject(), &owner);
  // This overload hands the copy to the caller, and false leaves it without a parent.
  std::unique_ptr<TPropertyObject> own = original->DuplicateProperty(false);
  EXPECT_EQ(own->GetParentObject(), nullptr);
  EXPECT_EQ(static_cast<TPr_Text*>(own.get())->GetValue_Text(), "x");
  EXPECT_EQ(own->GetID(), 5);

  TPr_Text_Short value(original, &owner, pkText);
  value.SetValue_Text("y");
  std::unique_ptr<TPropertyObject_Short> own_value = value.DuplicateProperty(true);
  // The copy of a value refers to the same definition; the definition itself is not duplicated.
  EXPECT_EQ(own_value->GetSourceProperty(), original);
  EXPECT_EQ(own_value->GetParentObject(), &owner);
}

TEST(PropertyObject, SaveSizeEstimates) {
  TPr_Error plain(nullptr);  // the definition's part only
  // The qualified call bypasses any override, so just the base part is counted: 30 + 6 + 23 = 59,
  // where 6 fits the length of the fixed name "Fehler".
  EXPECT_EQ(plain.TPropertyObject::GetSaveSize(), 30 + 6 + 23);
  plain.SetQueryCommandex(1, 2);  // a source table of one row of 5 columns
  // The source table adds 11 and 5 bytes plus four for each of its five cells: 59 + 11 + 25 = 95.
  EXPECT_EQ(plain.TPropertyObject::GetSaveSize(), 30 + 11 + (5 + 4 * 5) + 6 + 23);
  TPr_Condition_Short value(nullptr, nullptr, pkCondition);
  EXPECT_EQ(value.TPropertyObject_Short::GetSaveSize(), 31);
}

TEST(PropertyObject, GetValueAsStringPassesThroughTheEvent) {
  TPr_Text text(1, "t", nullptr);
  text.SetValue_Text("Wert");
  EXPECT_EQ(text.GetValueAsString(), "Wert");
  // The event gets the finished text by reference and may alter it, so its result is what the
  // caller sees: "Wert" becomes "Wert (1)".
  text.SetOnGetValueAsString([](TCustomPropertyObject* sender, std::string& value) {
    value += " (" + std::to_string(sender->GetID()) + ")";
  });
  EXPECT_EQ(text.GetValueAsString(), "Wert (1)");
  TPr_Error error(nullptr);
  error.FehlermeldungErweitert = "lang";
  // The extended text alone is not shown; the result comes from the simple one.
  EXPECT_EQ(error.GetValueAsString(), "");
  error.FehlermeldungEinfach = "kurz";
  EXPECT_EQ(error.GetValueAsString(), "kurz");
  TPr_Condition_Short condition(nullptr, nullptr, pkCondition);
  // A new condition value is false, which reads "Nein".
  EXPECT_EQ(condition.GetValueAsString(), "Nein");
}

TEST(PropertyFactory, KindsWithoutClassAndRefusedKinds) {
  // A null result is no error for these kinds, so callers of the factory have to be ready for it,
  // as NewItem of the list is.
  for (TPropertyKind kind : {pkVornakUser, pkMultiBit, pkTableFormel}) {
    EXPECT_EQ(CreatePropertyOfKind(kind, 1, "x", nullptr), nullptr);
    EXPECT_EQ(CreateShortPropertyOfKind(kind, nullptr, nullptr), nullptr);
  }
  // The factory throws without asking the message switches; choosing between message and exception
  // is left to its caller.
  try {
    CreatePropertyOfKind(pkWideString, 1, "x", nullptr);
    FAIL() << "no exception";
  } catch (const EUniListError& e) {
    EXPECT_EQ(e.Message(), "Die Programmseitige Unterstützung für Unicode ist nicht aktiviert!");
  }
  EXPECT_THROW(CreateShortPropertyOfKind(pkWideString, nullptr, nullptr), EUniListError);
  // An error exists as a definition only, so asking for its value form is refused.
  try {
    CreateShortPropertyOfKind(pkError, nullptr, nullptr);
    FAIL() << "no exception";
  } catch (const EUniListError& e) {
    EXPECT_EQ(e.Message(), "Die angeforderte Eigenschaftsart wird nicht unterstützt.");
  }
  // A number that the factory has no case for is refused by an exception and not by a null result.
  EXPECT_THROW(CreatePropertyOfKind(static_cast<TPropertyKind>(40), 1, "x", nullptr),
               EUniListError);
}

TEST(PropertyFactory, BuiltKindsCreateTheirClassWithIdentity) {
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  TPr_Text definition(17, "d", nullptr);
  for (TPropertyKind kind :
       {pkText, pkLongInt, pkGraphicLink, pkCondition, pkError, pkDate, pkTime, pkDateTime}) {
    std::unique_ptr<TPropertyObject> full = CreatePropertyOfKind(kind, 17, "Name", &owner);
    ASSERT_NE(full, nullptr) << int(kind);
    EXPECT_EQ(full->GetPropertyKind(), kind);
    EXPECT_EQ(full->GetParentObject(), &owner);
    // The ID passed in is ignored for errors, which get the fixed 999.
    EXPECT_EQ(full->GetID(), kind == pkError ? 999 : 17);
    // The call below would throw for an error, since that kind has no value form.
    if (kind == pkError) continue;
    std::unique_ptr<TPropertyObject_Short> value =
        CreateShortPropertyOfKind(kind, &definition, &owner);
    ASSERT_NE(value, nullptr) << int(kind);
    EXPECT_EQ(value->GetPropertyKind(), kind);
    // No ID is passed for a value; the 17 comes from the definition.
    EXPECT_EQ(value->GetID(), 17);
  }
  // The name is not free for every kind: an error replaces it by "Fehler", and a graphic link
  // drops it.
  EXPECT_EQ(CreatePropertyOfKind(pkError, 5, "Error", nullptr)->GetName(), "Fehler");
  EXPECT_EQ(CreatePropertyOfKind(pkGraphicLink, 5, "ignored", nullptr)->GetName(), "");
}

TEST(TextKind, ValueTransferAndComparison) {
  TPr_Text full(1, "t", nullptr);
  TPr_Text_Short a(&full, nullptr, pkText), b(&full, nullptr, pkText);
  a.SetValue_Text("a");
  b.SetValue_Text("B");
  // The order is not that of the character codes, where "B" (66) would come before "a" (97). The
  // reversed call below is needed too, because the -2 for values that can't be compared is also
  // below 0.
  EXPECT_LT(a.CompareValue(&b), 0);  // "a" before "B"
  EXPECT_GT(b.CompareValue(&a), 0);
  TPr_LongInt_Short number(nullptr, nullptr, pkLongInt);
  EXPECT_EQ(a.CompareValue(&number), -2);
  EXPECT_FALSE(a.AssignValue(&number));
  // A value can be written back into its definition, which then supplies the standard value used
  // below.
  EXPECT_TRUE(full.AssignValue(&b));
  EXPECT_EQ(full.GetValue_Text(), "B");
  a.ResetStatus(false, false);
  a.SetStandardValue();  // the definition's text, no changed mark
  EXPECT_EQ(a.GetValue_Text(), "B");
  EXPECT_FALSE(a.GetStatus_Changed());
}

TEST(ConditionKind, ValuesCompareAndTransfer) {
  TPr_Condition_Short no(nullptr, nullptr, pkCondition), yes(nullptr, nullptr, pkCondition);
  yes.SetValue_Condition(true);
  // False sorts before true.
  EXPECT_EQ(no.CompareValue(&yes), -1);
  EXPECT_EQ(yes.CompareValue(&no), 1);
  EXPECT_EQ(yes.CompareValue(&yes), 0);
  TPr_Condition full(1, "c", nullptr);
  // Clears the mark from creation, so the changed mark found below must come from AssignValue.
  full.ResetStatus(false, false);
  EXPECT_TRUE(full.AssignValue(&yes));
  EXPECT_TRUE(full.GetValue_Condition());
  EXPECT_TRUE(full.GetStatus_Changed());
  EXPECT_EQ(full.GetConditionTyp(), 1);
}

TEST(GraphicLinkKind, ConstructionIdsAndWhatMarksChanged) {
  TPr_GraphicLink link(1, nullptr);
  EXPECT_EQ(link.GetConstructionID(), 0);
  link.SetConstructionID(7);
  // Setting the ID again replaces the 7 and does not add to it, so the list still has one entry.
  link.SetConstructionID(9);
  ASSERT_EQ(link.GetConstructionIDList()->GetCount(), 1);
  EXPECT_EQ(link.GetConstructionIDList()->Get(0), 9);

  link.ResetStatus(false, false);
  // 0x81 sets bits 0 and 7. Writing the graphic status, whole or bit by bit, leaves no changed
  // mark, while the priority below does.
  link.SetGraphicStatus_AsByte(0x81);
  link.SetGraphicStatusBit(2, true);
  EXPECT_FALSE(link.GetStatus_Changed());
  EXPECT_TRUE(link.GetGraphicStatusBit(7));
  link.SetPriority(3);
  EXPECT_TRUE(link.GetStatus_Changed());
  link.ResetStatus(false, false);
  // The list is altered directly, without a setter of the link; the mark appears because the list
  // tells its link about the change.
  link.GetConstructionIDList()->NewItem(11);  // a change the id list reports
  EXPECT_TRUE(link.GetStatus_Changed());
  EXPECT_EQ(link.GetValueAsString(), "Grafikverknüpfung");

  TPr_GraphicLink_Short value(&link, nullptr, pkGraphicLink);
  value.ResetStatus(false, false);
  // Takes over the definition's construction IDs 9 and 11 and its priority 3 without marking the
  // value changed.
  value.SetStandardValue();
  EXPECT_EQ(value.GetConstructionIDList()->GetCount(), 2);
  EXPECT_EQ(value.GetPriority(), 3);
  EXPECT_FALSE(value.GetStatus_Changed());
  // 31 is the base part of a value, as in SaveSizeEstimates. The two construction IDs add four
  // bytes each, so the sum is 31 + 16 + 5 + 8 = 60.
  EXPECT_EQ(value.GetSaveSize(), 31 + 16 + 5 + 4 * 2);
}

}  // namespace
}  // namespace objectlist
