/*
 * Turns a property kind into a new object of the matching class, with one switch for full
 * properties and a parallel one for short ones. Full classes are built from id, name and parent,
 * short ones from their source property, the parent and the kind. Each switch ends in one of three
 * ways: an object the caller owns, nullptr for a kind without a class, or an EUniListError. The
 * switches are independent, so a kind that exists in both forms needs a case in each.
 */
#include "objectlist/properties/property_factory.h"

#include "objectlist/core/unilist_errors.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_condition.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_error.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/pr_image.h"
#include "objectlist/properties/pr_link.h"
#include "objectlist/properties/pr_multi_list.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_stream.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/pr_text.h"

namespace objectlist {

namespace {

// Throws on every call. Because of [[noreturn]], a case can end with this call without a break or
// return and still not run into the default case. The message says that the program's Unicode
// support is not enabled.
[[noreturn]] void refuse_unicode() {
  throw EUniListError("Die Programmseitige Unterstützung für Unicode ist nicht aktiviert!");
}

// Same pattern for kinds that no case knows; the message says that the requested property kind is
// not supported.
[[noreturn]] void refuse_unsupported() {
  throw EUniListError("Die angeforderte Eigenschaftsart wird nicht unterstützt.");
}

}  // namespace

// The kind picks the class but is not passed to any constructor, so each full class has to bring
// its own kind. A case that names the wrong class would therefore compile and yield a property of
// another kind.
std::unique_ptr<TPropertyObject> CreatePropertyOfKind(TPropertyKind Kind, int32_t ID_,
                                                      const std::string& Name_,
                                                      TUniversalObject* ParentObject_) {
  switch (Kind) {
    case pkDate:
      return std::make_unique<TPr_Date>(ID_, Name_, ParentObject_);
    case pkTime:
      return std::make_unique<TPr_Time>(ID_, Name_, ParentObject_);
    case pkDateTime:
      return std::make_unique<TPr_DateTime>(ID_, Name_, ParentObject_);
    case pkText:
      return std::make_unique<TPr_Text>(ID_, Name_, ParentObject_);
    // Each fixed length has its own full class, whose alias carries both kind and limit: TPr_Char5
    // stands for pkChar5 with 5 characters. The short form needs just one class for all seven.
    case pkChar5:
      return std::make_unique<TPr_Char5>(ID_, Name_, ParentObject_);
    case pkChar10:
      return std::make_unique<TPr_Char10>(ID_, Name_, ParentObject_);
    case pkChar20:
      return std::make_unique<TPr_Char20>(ID_, Name_, ParentObject_);
    case pkChar35:
      return std::make_unique<TPr_Char35>(ID_, Name_, ParentObject_);
    case pkChar50:
      return std::make_unique<TPr_Char50>(ID_, Name_, ParentObject_);
    case pkChar75:
      return std::make_unique<TPr_Char75>(ID_, Name_, ParentObject_);
    case pkChar100:
      return std::make_unique<TPr_Char100>(ID_, Name_, ParentObject_);
    case pkByte:
      return std::make_unique<TPr_Byte>(ID_, Name_, ParentObject_);
    case pkSmallInt:
      return std::make_unique<TPr_SmallInt>(ID_, Name_, ParentObject_);
    case pkLongInt:
      return std::make_unique<TPr_LongInt>(ID_, Name_, ParentObject_);
    case pkCardinal:
      return std::make_unique<TPr_Cardinal>(ID_, Name_, ParentObject_);
    case pkSingle:
      return std::make_unique<TPr_Single>(ID_, Name_, ParentObject_);
    case pkDouble:
      return std::make_unique<TPr_Double>(ID_, Name_, ParentObject_);
    case pkMoney:
      return std::make_unique<TPr_Money>(ID_, Name_, ParentObject_);
    case pkBoolean:
      return std::make_unique<TPr_Boolean>(ID_, Name_, ParentObject_);
    case pkError:
      // Takes neither id nor name, so whatever the caller passed for them is dropped here.
      return std::make_unique<TPr_Error>(ParentObject_);
    case pkCondition:
      return std::make_unique<TPr_Condition>(ID_, Name_, ParentObject_);
    case pkTable:
      return std::make_unique<TPr_Table>(ID_, Name_, ParentObject_);
    case pkChoose:
      return std::make_unique<TPr_Choose>(ID_, Name_, ParentObject_);
    case pkMultilist:
      return std::make_unique<TPr_MultiList>(ID_, Name_, ParentObject_);
    case pkGraphicLink:
      // Keeps the id but drops Name_, as the constructor has no parameter for it.
      return std::make_unique<TPr_GraphicLink>(ID_, ParentObject_);
    case pkLink:
      return std::make_unique<TPr_Link>(ID_, Name_, ParentObject_);
    case pkImage:
      return std::make_unique<TPr_Image>(ID_, Name_, ParentObject_);
    case pkStream:
      return std::make_unique<TPr_Stream>(ID_, Name_, ParentObject_);
    // These kinds are known but have no class. They give nullptr instead of an exception, so a
    // caller has to test the result before using it, as TPropertyList::CopyItem does.
    case pkVornakUser:
    case pkMultiBit:
    case pkTableFormel:
      return nullptr;
    case pkWideString:
      refuse_unicode();
    // Also receives a kind that was added to the enumeration but not to this switch. With a
    // default case present, compilers usually do not warn about the omission, so it shows up at
    // run time as an exception.
    default:
      refuse_unsupported();
  }
}

// The class follows from Kind alone. It is not compared with the kind of SourceProperty_ here, so
// the caller has to pass a pair that belongs together; a text value with a source that is not a
// text would find no standard value to take.
std::unique_ptr<TPropertyObject_Short> CreateShortPropertyOfKind(TPropertyKind Kind,
                                                                 TPropertyObject* SourceProperty_,
                                                                 TUniversalObject* ParentObject_) {
  switch (Kind) {
    case pkDate:
      return std::make_unique<TPr_Date_Short>(SourceProperty_, ParentObject_, Kind);
    case pkTime:
      return std::make_unique<TPr_Time_Short>(SourceProperty_, ParentObject_, Kind);
    case pkDateTime:
      return std::make_unique<TPr_DateTime_Short>(SourceProperty_, ParentObject_, Kind);
    case pkText:
      return std::make_unique<TPr_Text_Short>(SourceProperty_, ParentObject_, Kind);
    // All seven lengths share one class, which is why Kind must be passed on: the first limit
    // comes from fixed_text_length, so pkChar35 starts with 35. A different MaxCharCount set on
    // the source is not looked at during construction.
    case pkChar5:
    case pkChar10:
    case pkChar20:
    case pkChar35:
    case pkChar50:
    case pkChar75:
    case pkChar100:
      return std::make_unique<TPr_CharN_Short>(SourceProperty_, ParentObject_, Kind);
    case pkByte:
      return std::make_unique<TPr_Byte_Short>(SourceProperty_, ParentObject_, Kind);
    case pkSmallInt:
      return std::make_unique<TPr_SmallInt_Short>(SourceProperty_, ParentObject_, Kind);
    case pkLongInt:
      return std::make_unique<TPr_LongInt_Short>(SourceProperty_, ParentObject_, Kind);
    case pkCardinal:
      return std::make_unique<TPr_Cardinal_Short>(SourceProperty_, ParentObject_, Kind);
    case pkSingle:
      return std::make_unique<TPr_Single_Short>(SourceProperty_, ParentObject_, Kind);
    case pkDouble:
      return std::make_unique<TPr_Double_Short>(SourceProperty_, ParentObject_, Kind);
    case pkMoney:
      return std::make_unique<TPr_Money_Short>(SourceProperty_, ParentObject_, Kind);
    case pkBoolean:
      return std::make_unique<TPr_Boolean_Short>(SourceProperty_, ParentObject_, Kind);
    case pkCondition:
      return std::make_unique<TPr_Condition_Short>(SourceProperty_, ParentObject_, Kind);
    case pkTable:
      return std::make_unique<TPr_Table_Short>(SourceProperty_, ParentObject_, Kind);
    case pkChoose:
      return std::make_unique<TPr_Choose_Short>(SourceProperty_, ParentObject_, Kind);
    case pkMultilist:
      return std::make_unique<TPr_MultiList_Short>(SourceProperty_, ParentObject_, Kind);
    case pkGraphicLink:
      return std::make_unique<TPr_GraphicLink_Short>(SourceProperty_, ParentObject_, Kind);
    case pkLink:
      return std::make_unique<TPr_Link_Short>(SourceProperty_, ParentObject_, Kind);
    case pkImage:
      return std::make_unique<TPr_Image_Short>(SourceProperty_, ParentObject_, Kind);
    case pkStream:
      return std::make_unique<TPr_Stream_Short>(SourceProperty_, ParentObject_, Kind);
    // Same three kinds as in the full switch; keep both groups alike, so that a kind without a
    // class gives nullptr in either form.
    case pkVornakUser:
    case pkMultiBit:
    case pkTableFormel:
      return nullptr;
    case pkWideString:
      refuse_unicode();
    // pkError ends here too, since it has no case above, although the full switch can create it.
    default:
      refuse_unsupported();
  }
}

}  // namespace objectlist
