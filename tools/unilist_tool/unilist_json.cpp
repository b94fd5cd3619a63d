/*
 * Converts an object list between its JSON description and its stored file, in both directions.
 * Lists and objects are walked by pairs of functions that call each other: a list goes through its
 * objects, and an object with children goes back to the list function. Building parses and
 * converts the whole document before it saves; dumping loads the list, finds out how it was stored
 * and then produces the JSON. Optional fields missing on reading get the default that writing
 * leaves out, so a default has to be changed on both sides together.
 */
#include "tools/unilist_tool/unilist_json.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/format/stream_format.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "platform/file_util.h"
#include "tools/unilist_tool/json_context.h"
#include "tools/unilist_tool/property_json.h"

namespace unilist_tool {

namespace {

using objectlist::TPropertyList;
using objectlist::TPropertyList_Short;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// These bounds go to Ctx.integer together with a cast to the type of the same width, so a number
// within them keeps its value in the cast.
constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kI16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kI16Max = std::numeric_limits<int16_t>::max();

// --- The list fields, at the top of the document and in "childlist" of an object. ---

void ListFieldsFromJson(const JsonContext& Ctx, TUniversalList& List) {
  // Each default here is the value ListFieldsToJson leaves out; if they differed, a dump would
  // build a different list.
  List.SetLastUpdate(Ctx.number("lastupdate", objectlist::kEmptyTimeStamp));
  List.SetUpdateNr(static_cast<int16_t>(Ctx.integer("updatenr", 0, kI16Min, kI16Max)));
  List.SetSuperProtection(Ctx.boolean("superprotection", false));
  List.SetZuordnungNr(static_cast<int32_t>(Ctx.integer("zuordnungnr", 0, kI32Min, kI32Max)));
}

// Out may gain nothing here. ObjectToJson relies on that to drop an empty "childlist".
void ListFieldsToJson(const TUniversalList& List, Json& Out) {
  if (List.GetLastUpdate() != objectlist::kEmptyTimeStamp) {
    Out["lastupdate"] = number_json(List.GetLastUpdate());
  }
  if (List.GetUpdateNr() != 0) Out["updatenr"] = List.GetUpdateNr();
  if (List.GetSuperProtection()) Out["superprotection"] = true;
  if (List.GetZuordnungNr() != 0) Out["zuordnungnr"] = List.GetZuordnungNr();
}

// A stored list is read by one block reader per list on the way down, below the file's own,
// and the reader refuses more than objectlist::kMaxBlockNesting of them: a list nested deeper
// would be written but could never be loaded again.
constexpr int32_t kMaxListDepth = objectlist::kMaxBlockNesting - 1;

// Depth counts the lists from the document's own (1).
void ObjectsFromJson(const JsonContext& Array, TUniversalList& List, int32_t Depth);

// Serves both kinds of property list: the caller passes the list together with the converter that
// fits it, and the elements are handed over in array order.
template <typename PropList, typename FromJson>
void PropertiesFromJson(const JsonContext& Array, PropList& List, FromJson from_json) {
  Array.expect_array();
  for (size_t i = 0; i < Array.value().size(); ++i) from_json(Array.element(i), List);
}

// Adds one object to List and fills it from Ctx. Depth is the level of List itself, so the
// object's children are one level deeper.
void ObjectFromJson(const JsonContext& Ctx, TUniversalList& List, int32_t Depth) {
  Ctx.expect_object({"id",           "typid",      "name",          "id2",         "parentid",
                     "parentid2",    "sortorder",  "security",      "zuordnungnr", "status",
                     "objectstatus", "imageindex", "selectedindex", "lastupdate",  "updatenr",
                     "serverinfo",   "refs",       "short",         "props",       "children",
                     "childlist"});
  // Both keys are required although the calls below name a default of 0; ObjectToJson accordingly
  // writes them even when they are zero.
  if (!Ctx.has("id")) Ctx.fail("\"id\" is missing");
  if (!Ctx.has("typid")) Ctx.fail("\"typid\" is missing");
  TUniversalObject* object = List.NewItem(
      static_cast<int32_t>(Ctx.integer("id", 0, kI32Min, kI32Max)),
      static_cast<uint8_t>(Ctx.integer("id2", 0, 0, 255)),
      static_cast<int32_t>(Ctx.integer("typid", 0, kI32Min, kI32Max)), Ctx.text("name", ""));
  // The lines below use the pointer unchecked, so they depend on fail not returning.
  if (!object) Ctx.fail("the object could not be created");
  object->SetParentID(static_cast<int32_t>(Ctx.integer("parentid", 0, kI32Min, kI32Max)));
  object->SetParentID2(static_cast<uint8_t>(Ctx.integer("parentid2", 0, 0, 255)));
  object->SetSortOrder(static_cast<int32_t>(Ctx.integer("sortorder", 0, kI32Min, kI32Max)));
  object->SetSecurityValue(static_cast<int32_t>(Ctx.integer("security", 0, kI32Min, kI32Max)));
  object->SetZuordnungNr(static_cast<int32_t>(Ctx.integer("zuordnungnr", 0, kI32Min, kI32Max)));
  object->SetObjectStatus_AsInteger(
      static_cast<int32_t>(Ctx.integer("objectstatus", 0, kI32Min, kI32Max)));
  object->SetImageIndex(static_cast<uint16_t>(Ctx.integer("imageindex", 0, 0, 65535)));
  object->SetSelectedIndex(static_cast<uint16_t>(Ctx.integer("selectedindex", 0, 0, 65535)));
  object->SetLastUpdate(Ctx.number("lastupdate", objectlist::kEmptyTimeStamp));
  object->SetUpdateNr(static_cast<int16_t>(Ctx.integer("updatenr", 0, kI16Min, kI16Max)));
  // The enumerator as upper bound limits the number before it is cast to the enum type. An
  // enumerator added after it would need a new bound here.
  object->SetServerInfo(static_cast<objectlist::TServerInfo>(
      Ctx.integer("serverinfo", 0, 0, objectlist::siLocalAlreadyExisting)));

  // An empty array still creates the list, and ObjectToJson writes a list that exists even when it
  // has no entries, so "no list" and "empty list" stay distinct in the JSON.
  if (Ctx.has("refs")) {
    // A reference list made without a template: its values carry their own kinds.
    object->SetRefs(std::make_unique<TPropertyList_Short>(object));
    PropertiesFromJson(Ctx.member("refs"), *object->GetRefs(), ShortPropertyFromJson);
  }
  // Either key alone creates the child list, so an object can have list fields without children.
  if (Ctx.has("children") || Ctx.has("childlist")) {
    // Checked before the child list is created. An object in a list at depth kMaxListDepth may
    // have neither key, not even an empty "children" array, as that list would be one level too
    // deep.
    if (Depth + 1 > kMaxListDepth) {
      Ctx.fail("lists nest deeper than the " + std::to_string(kMaxListDepth) +
               " levels a stored list can be read with");
    }
    TUniversalList* children = object->PrepareChildList();
    if (Ctx.has("childlist")) {
      const JsonContext fields = Ctx.member("childlist");
      fields.expect_object({"lastupdate", "updatenr", "superprotection", "zuordnungnr"});
      ListFieldsFromJson(fields, *children);
    }
    if (Ctx.has("children")) ObjectsFromJson(Ctx.member("children"), *children, Depth + 1);
  }
  if (Ctx.has("props")) {
    PropertiesFromJson(Ctx.member("props"), *object->PreparePropertyList(), FullPropertyFromJson);
  }
  if (Ctx.has("short")) {
    PropertiesFromJson(Ctx.member("short"), *object->PreparePropertyListShort(),
                       ShortPropertyFromJson);
  }
  // Last, as creating the lists above sets status bits of their own.
  object->SetStatusDef(static_cast<int32_t>(Ctx.integer("status", 0, kI32Min, kI32Max)));
}

// Depth is passed on unchanged because the objects belong to this list; the step to the next level
// is made in ObjectFromJson.
void ObjectsFromJson(const JsonContext& Array, TUniversalList& List, int32_t Depth) {
  Array.expect_array();
  List.ReserveCapacity(static_cast<int32_t>(Array.value().size()));
  for (size_t i = 0; i < Array.value().size(); ++i) {
    ObjectFromJson(Array.element(i), List, Depth);
  }
}

// Declared ahead because ObjectToJson and ObjectsToJson call each other.
Json ObjectsToJson(const TUniversalList& List, const FileIndex* Files);

template <typename PropList, typename ToJson>
Json PropertiesToJson(const PropList& List, ToJson to_json, const FileIndex* Files) {
  // A default-constructed Json is null; starting from an array makes an empty list come out as [],
  // which is what the reading side expects.
  Json array = Json::array();
  for (int32_t i = 0; i < List.GetCount(); ++i) array.push_back(to_json(*List.Get(i), Files));
  return array;
}

// The counterpart of ObjectFromJson. The ordered JSON type keeps keys as they were inserted, so
// the order of the statements here is the order of the keys in the text.
Json ObjectToJson(const TUniversalObject& Object, const FileIndex* Files) {
  Json out;
  out["id"] = Object.GetID();
  out["typid"] = Object.GetTypID();
  if (!Object.GetName().empty()) out["name"] = Object.GetName();
  // Leaves out zero, the default on reading: a sort order of 0 gives no key and is read back as 0,
  // while -1 is written. The 64-bit parameter takes the smaller integer fields without loss.
  const auto put = [&](const char* key, int64_t value) {
    if (value != 0) out[key] = value;
  };
  put("id2", Object.GetID2());
  put("parentid", Object.GetParentID());
  put("parentid2", Object.GetParentID2());
  put("sortorder", Object.GetSortOrder());
  put("security", Object.GetSecurityValue());
  put("zuordnungnr", Object.GetZuordnungNr());
  put("status", Object.GetStatusDef());
  put("objectstatus", Object.GetObjectStatus_AsInteger());
  put("imageindex", Object.GetImageIndex());
  put("selectedindex", Object.GetSelectedIndex());
  if (Object.GetLastUpdate() != objectlist::kEmptyTimeStamp) {
    out["lastupdate"] = number_json(Object.GetLastUpdate());
  }
  put("updatenr", Object.GetUpdateNr());
  put("serverinfo", Object.GetServerInfo());
  if (TPropertyList_Short* refs = Object.GetRefs()) {
    out["refs"] = PropertiesToJson(*refs, ShortPropertyToJson, Files);
  }
  // The child list is visited twice: its own fields go in here, ahead of the properties, and its
  // objects at the end, so that nested objects follow the data of their parent.
  if (const TUniversalList* children = Object.GetChildList()) {
    Json fields = Json::object();
    ListFieldsToJson(*children, fields);
    // Dropping the empty object loses nothing, since "children" is written for an existing list
    // even without objects and is enough to create the list again.
    if (!fields.empty()) out["childlist"] = fields;
  }
  if (TPropertyList* props = Object.GetProps()) {
    out["props"] = PropertiesToJson(*props, FullPropertyToJson, Files);
  }
  if (TPropertyList_Short* shorts = Object.GetShortProps()) {
    out["short"] = PropertiesToJson(*shorts, ShortPropertyToJson, Files);
  }
  if (const TUniversalList* children = Object.GetChildList()) {
    out["children"] = ObjectsToJson(*children, Files);
  }
  return out;
}

Json ObjectsToJson(const TUniversalList& List, const FileIndex* Files) {
  Json array = Json::array();
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    array.push_back(ObjectToJson(*List.Get(i), Files));
  }
  return array;
}

// Raises the layer's errors instead of showing them while the scope runs.
class ErrorsRaised {
 public:
  ErrorsRaised() : saved_(objectlist::UniList_ShowLoadSaveErrors) {
    objectlist::UniList_ShowLoadSaveErrors = false;
  }
  // Also runs when an exception leaves the scope, so a failed load or save puts the flag back as
  // it was found.
  ~ErrorsRaised() { objectlist::UniList_ShowLoadSaveErrors = saved_; }
  // A copy would write the saved value back a second time, at the end of its own life.
  ErrorsRaised(const ErrorsRaised&) = delete;
  ErrorsRaised& operator=(const ErrorsRaised&) = delete;

 private:
  bool saved_;
};

// Scalars and one-line forms as {"id": 1, "kind": "pkText"}.
std::string one_line(const Json& Value) {
  // Calls itself for nested values, so a whole subtree ends up on one line.
  if (Value.is_object()) {
    std::string text = "{";
    for (const auto& item : Value.items()) {
      // More than the opening bracket in the text means an entry has already been written, so a
      // comma is due.
      if (text.size() > 1) text += ", ";
      // Dumping the key as a JSON string adds the quotes and escapes the characters that need it.
      text += Json(item.key()).dump() + ": " + one_line(item.value());
    }
    return text + "}";
  }
  if (Value.is_array()) {
    std::string text = "[";
    for (const Json& element : Value) text += (text.size() > 1 ? ", " : "") + one_line(element);
    return text + "]";
  }
  // The JSON text would carry null instead, which no reader takes for a number.
  if (Value.is_number_float() && !std::isfinite(Value.get<double>())) {
    throw JsonFormatError("a number without a JSON form: " + std::to_string(Value.get<double>()));
  }
  return Value.dump();
}

// Appends Value where the text stands; the caller has already written the indentation and key
// before it. Indent is that of the line Value starts on and is used again for the closing bracket.
void append_text(const Json& Value, const std::string& Indent, std::string& Out) {
  const bool property = Value.is_object() && Value.contains("kind");
  // Properties, recognised by their "kind" key, scalars and empty containers stay on one line. For
  // example, {"objects": []} becomes an opening brace, an indented line "objects": [] and a
  // closing brace.
  if (property || !(Value.is_object() || Value.is_array()) || Value.empty()) {
    Out += one_line(Value);
    return;
  }
  const std::string inner = Indent + "  ";
  Out += Value.is_object() ? "{\n" : "[\n";
  bool first = true;
  for (const auto& item : Value.items()) {
    // The comma goes before each entry but the first, since JSON allows none after the last.
    if (!first) Out += ",\n";
    first = false;
    Out += inner;
    // For an array, items() gives the index as key, which must not appear in the text.
    if (Value.is_object()) Out += Json(item.key()).dump() + ": ";
    append_text(item.value(), inner, Out);
  }
  Out += "\n" + Indent + (Value.is_object() ? "}" : "]");
}

}  // namespace

std::string JsonText(const Json& Doc) {
  std::string text;
  append_text(Doc, "", text);
  return text + "\n";
}

StoredForm ListFromJson(const Json& Doc, const std::string& BaseDir, TUniversalList& List) {
  const JsonContext ctx(Doc, "", BaseDir);
  // "note" is listed so that it is accepted, though nothing below reads it.
  ctx.expect_object({"note", "version", "packed", "objects", "lastupdate", "updatenr",
                     "superprotection", "zuordnungnr"});
  StoredForm form;
  form.version = static_cast<int32_t>(ctx.integer("version", 17, 0, kI32Max));
  // The range given to integer lets 0 and everything above through, so the gap is closed here: 0
  // and 15 up to kMaxVersion pass, 1 to 14 are refused.
  if (form.version != 0 && (form.version < 15 || form.version > objectlist::kMaxVersion)) {
    ctx.fail("unsupported version");
  }
  form.packed = ctx.boolean("packed", true);
  ListFieldsFromJson(ctx, List);
  // Without "objects" the list stays empty but keeps its fields. The document's own list has depth
  // 1.
  if (ctx.has("objects")) ObjectsFromJson(ctx.member("objects"), List, 1);
  return form;
}

Json ListToJson(TUniversalList& List, const StoredForm& Form, const FileIndex* Files) {
  Json out;
  out["version"] = Form.version;
  out["packed"] = Form.packed;
  ListFieldsToJson(List, out);
  out["objects"] = ObjectsToJson(List, Files);
  return out;
}

namespace {

// The document parser that also names the place of a number too large for a double (the
// library's own message names only the number; its syntax errors name their place).
class PlacedDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  // The text is kept by reference, so the bytes must outlive the parser.
  PlacedDomParser(Json& Result, const std::vector<uint8_t>& Text)
      : json_sax_dom_parser(Result), text_(Text) {}
  template <class Exception>
  bool parse_error(std::size_t Position, const std::string& Token, const Exception& Error) {
    // Decided at compile time from the exception's type: a number out of range gets its place
    // added, while other errors are thrown on with their own type.
    if constexpr (std::is_same_v<Exception, nlohmann::detail::out_of_range>) {
      const size_t start = Position >= Token.size() ? Position - Token.size() : 0;
      const auto begin = text_.begin();
      const auto at = begin + static_cast<std::ptrdiff_t>(std::min(start, text_.size()));
      const auto line = 1 + std::count(begin, at, '\n');
      // Searches backwards for the line break before the token. The base of the reverse iterator
      // is the character after that break, or the start of the text when there is none.
      const auto line_start = std::find(std::make_reverse_iterator(at), text_.rend(), '\n');
      const auto column = 1 + (at - line_start.base());
      throw JsonFormatError("line " + std::to_string(line) + ", column " + std::to_string(column) +
                            ": " + Error.what());
    }
    throw Error;
  }

 private:
  const std::vector<uint8_t>& text_;
};

// An output that is the input (by name or through a link) would lose the input; a
// write-protected one is kept, as the list layer keeps its files.
void CheckOutputFile(const std::string& InputFile, const std::string& OutputFile) {
  std::error_code error;
  // With the error code, an output file that does not exist yet gives false instead of an
  // exception, so the usual case of a new file goes on to the next check.
  if (std::filesystem::equivalent(InputFile, OutputFile, error)) {
    throw std::invalid_argument("the output file " + OutputFile + " is the input file");
  }
  if (objectlist::IsFileReadOnly(OutputFile)) {
    throw std::invalid_argument(objectlist::ReadOnlyFileText(OutputFile));
  }
}

}  // namespace

void BuildFile(const std::string& JsonFile, const std::string& ListFile) {
  // Comes before the reading and saving, so a refused output costs no work and is left untouched.
  CheckOutputFile(JsonFile, ListFile);
  const std::vector<uint8_t> bytes = platform::ReadWholeFile(JsonFile);
  Json doc;
  PlacedDomParser parser(doc, bytes);
  // The result needs no check, as parse_error throws on both of its paths.
  Json::sax_parse(bytes.begin(), bytes.end(), &parser);
  ErrorsRaised raised;
  TUniversalList list;
  const std::string base = std::filesystem::path(JsonFile).parent_path().string();
  // A bare file name has an empty parent path; "." then makes its "file" values relative to the
  // current folder.
  const StoredForm form = ListFromJson(doc, base.empty() ? "." : base, list);
  // Reached once the whole document has been converted, so a fault in the JSON leaves an existing
  // list file as it was.
  list.SaveTo_File(ListFile, form.packed, "", false, form.version);
}

Json DumpFile(const std::string& ListFile, const std::string& FilesFolder) {
  ErrorsRaised raised;
  TUniversalList list;
  StoredForm form;
  list.LoadFrom_FileEx(ListFile, "", form.version, false);
  const std::vector<uint8_t> bytes = platform::ReadWholeFile(ListFile);
  // Whether the file is packed is told from its first four bytes, which is why it is read again as
  // raw bytes. The size test keeps the comparison inside a shorter file.
  form.packed = bytes.size() >= 4 && (std::equal(bytes.begin(), bytes.begin() + 4, "WRZL") ||
                                      std::equal(bytes.begin(), bytes.begin() + 4, "!HZL"));
  const FileIndex files(FilesFolder);
  return ListToJson(list, form, FilesFolder.empty() ? nullptr : &files);
}

void DumpToFile(const std::string& ListFile, const std::string& JsonFile) {
  CheckOutputFile(ListFile, JsonFile);
  // Made absolute first, because a bare file name would give an empty folder, which DumpFile takes
  // as none and answers with hex values.
  const std::string folder = std::filesystem::absolute(JsonFile).parent_path().string();
  // The arguments are worked out first, so a failed load or conversion does not touch an existing
  // JsonFile.
  platform::SaveFileAtomically(JsonFile, JsonText(DumpFile(ListFile, folder)));
}

}  // namespace unilist_tool
