/*
 * Converts one property between its object in a list and its JSON form. A table maps the kinds
 * with a readable value to a pair of functions, one reading the value out and one setting it from
 * checked JSON; other kinds travel as the hex text of their stored record. Writing depends on
 * reading: a readable candidate is built back into a throwaway list by the same functions that
 * serve a build, and is used only if the stored bytes match. A change to a setter or check
 * therefore also changes which properties are dumped as records.
 */
#include "tools/unilist_tool/property_json.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "objectlist/core/unilist_helpers.h"
#include "objectlist/format/stream_format.h"
#include "objectlist/properties/picture.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_image.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_stream.h"
#include "objectlist/properties/pr_text.h"
#include "platform/encoding.h"
#include "platform/file_util.h"
#include "platform/stream.h"
#include "tools/unilist_tool/hex_text.h"

namespace unilist_tool {

namespace {

using namespace objectlist;
namespace fs = std::filesystem;

// The stored form every "record" holds, whatever the file's version.
constexpr int32_t kRecordVersion = kMaxVersion;

// Reads and writes the value of one kind in its JSON form, for both forms of the kind.
struct ValueCodec {
  // Files names a value's bytes by the file holding them (may be nullptr).
  std::function<Json(TCustomPropertyObject&, const FileIndex* Files)> get;
  // Sets the value; Value is the JSON value (for messages and the file folder).
  std::function<void(TCustomPropertyObject&, const JsonContext& Value)> set;
};

// Calls Body with the property as Full or as Short, whichever it is.
template <typename Full, typename Short, typename Body>
auto with_either(TCustomPropertyObject& Property, Body&& body) {
  // The pointer cast gives null for the other form, while the reference cast throws std::bad_cast
  // if the property is neither. Body must return the same type for both classes, since one deduced
  // return type covers both.
  if (auto* full = dynamic_cast<Full*>(&Property)) return body(*full);
  return body(dynamic_cast<Short&>(Property));
}

template <typename Full, typename Short>
ValueCodec text_codec() {
  return {[](TCustomPropertyObject& p, const FileIndex*) {
            return Json(with_either<Full, Short>(p, [](auto& t) { return t.GetValue_Text(); }));
          },
          [](TCustomPropertyObject& p, const JsonContext& v) {
            const std::string text = v.as_text();
            // The limit counts UTF-16 units, not the bytes of the UTF-8 text: "äöü" takes 6 bytes
            // but counts as 3. A limit of 0 or less means the kind has none. The check comes
            // before the setter, so a text that is too long is reported and not stored.
            const int32_t limit = fixed_text_length(p.GetPropertyKind());
            if (limit > 0 && platform::Utf16Length(text) > static_cast<size_t>(limit)) {
              v.fail("longer than " + std::to_string(limit) + " characters");
            }
            with_either<Full, Short>(p, [&](auto& t) { t.SetValue_Text(text); });
          }};
}

// Min and Max must lie within int32_t, because the checked value is narrowed to that type; the
// range check in as_integer is what makes the cast lossless.
ValueCodec integer_codec(int64_t Min, int64_t Max) {
  using Full = TPr_CustomNumInteger;
  using Short = TPr_CustomNumInteger_Short;
  return {
      [](TCustomPropertyObject& p, const FileIndex*) {
        return Json(with_either<Full, Short>(p, [](auto& n) { return n.GetValueAsInteger(); }));
      },
      [Min, Max](TCustomPropertyObject& p, const JsonContext& v) {
        const auto value = static_cast<int32_t>(v.as_integer(Min, Max));
        if (!with_either<Full, Short>(p, [&](auto& n) { return n.SetValueWithInteger(value); })) {
          v.fail("the value is refused");
        }
      }};
}

// Kept apart from integer_codec because values up to 4294967295 do not fit the int32_t that codec
// passes on.
ValueCodec cardinal_codec() {
  using Full = TPr_Cardinal;
  using Short = TPr_Cardinal_Short;
  return {[](TCustomPropertyObject& p, const FileIndex*) {
            return Json(with_either<Full, Short>(p, [](auto& n) { return n.GetValue_Cardinal(); }));
          },
          [](TCustomPropertyObject& p, const JsonContext& v) {
            const auto value = static_cast<uint32_t>(v.as_integer(0, UINT32_MAX));
            with_either<Full, Short>(p, [&](auto& n) { n.SetValue_Cardinal(value); });
          }};
}

// The shortest decimal form of a float, as a double, so that 0.1 comes back as 0.1.
double float_as_double(float Value) {
  // Widening the float directly would give 0.10000000149011612 for 0.1f. to_chars writes the
  // shortest text that still identifies the float, "0.1", and reading that text as a double gives
  // 0.1. No terminating zero is written, hence the end pointer.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, Value).ptr;
  double result = 0;
  std::from_chars(text, end, result);
  return result;
}

ValueCodec real_codec(bool Single) {
  using Full = TPr_CustomNumReal;
  using Short = TPr_CustomNumReal_Short;
  const auto get = [](TCustomPropertyObject& p) {
    return with_either<Full, Short>(p, [](auto& n) { return n.GetValueAsDouble(); });
  };
  return {[=](TCustomPropertyObject& p, const FileIndex*) {
            return number_json(Single ? float_as_double(static_cast<float>(get(p))) : get(p));
          },
          [=](TCustomPropertyObject& p, const JsonContext& v) {
            const double value = v.as_number();
            with_either<Full, Short>(p, [&](auto& n) { n.SetValueWithDouble(value); });
            // A single holds the nearest float, which is all it can hold. Which NaN a value
            // holds is left to the comparison of the stored records.
            const double held = get(p);
            // The value is read back to see whether the setter took it. For a single, 0.1 is
            // expected back as 0.10000000149011612. Two NaNs count as equal although != says
            // otherwise; 0.0 and -0.0 compare equal here, so a lost sign shows up only in the
            // record comparison.
            const double expected = Single ? static_cast<double>(static_cast<float>(value)) : value;
            if (held != expected && !(std::isnan(held) && std::isnan(expected))) {
              v.fail("the value is refused");
            }
          }};
}

// Amounts: the stored integer is the amount times 10000.
ValueCodec money_codec() {
  using Full = TPr_Money;
  using Short = TPr_Money_Short;
  return {[](TCustomPropertyObject& p, const FileIndex*) {
            const int64_t stored =
                with_either<Full, Short>(p, [](auto& n) { return n.GetValue_Money(); });
            // A stored 123456 becomes 12.3456. A double cannot hold every large int64_t exactly,
            // so an amount that does not come back to the same integer fails the comparison in
            // property_json and is dumped as a record.
            return Json(static_cast<double>(stored) / 10000.0);
          },
          [](TCustomPropertyObject& p, const JsonContext& v) {
            // The product may miss the whole number by a tiny fraction, so it is rounded before
            // the cast cuts off the decimals: 12.3456 becomes 123456.
            const double scaled = std::nearbyint(v.as_number() * 10000.0);
            // Written as a negated less-than so that NaN, for which the comparison is false, is
            // refused too. The bound lies a little under the int64_t maximum of about 9.22e18,
            // which keeps the cast defined.
            if (!(std::fabs(scaled) < 9.2e18)) v.fail("the amount is out of range");
            const auto stored = static_cast<int64_t>(scaled);
            with_either<Full, Short>(p, [&](auto& n) { n.SetValue_Money(stored); });
            if (with_either<Full, Short>(p, [](auto& n) { return n.GetValue_Money(); }) != stored) {
              v.fail("the value is refused");
            }
          }};
}

ValueCodec boolean_codec() {
  using Full = TPr_Boolean;
  using Short = TPr_Boolean_Short;
  return {[](TCustomPropertyObject& p, const FileIndex*) {
            return Json(with_either<Full, Short>(p, [](auto& b) { return b.GetValue_Boolean(); }));
          },
          [](TCustomPropertyObject& p, const JsonContext& v) {
            const bool value = v.as_boolean();
            with_either<Full, Short>(p, [&](auto& b) { b.SetValue_Boolean(value); });
          }};
}

// Dates and times: days since 1899-12-30. Get and Set are the kind's accessors.
template <typename Full, typename Short>
ValueCodec date_codec(double (Full::*GetFull)() const, void (Full::*SetFull)(double),
                      double (Short::*GetShort)() const, void (Short::*SetShort)(double)) {
  // The accessors are named differently in each class, so they come in as member pointers instead
  // of going through with_either. number_json also carries the values JSON has no number for, such
  // as infinities and NaN, which are written as strings.
  return {[=](TCustomPropertyObject& p, const FileIndex*) {
            if (auto* full = dynamic_cast<Full*>(&p)) return number_json((full->*GetFull)());
            return number_json((dynamic_cast<Short&>(p).*GetShort)());
          },
          [=](TCustomPropertyObject& p, const JsonContext& v) {
            const double value = v.as_number();
            if (auto* full = dynamic_cast<Full*>(&p)) {
              (full->*SetFull)(value);
            } else {
              (dynamic_cast<Short&>(p).*SetShort)(value);
            }
          }};
}

// Pictures and streams: {"file": a path relative to the JSON's folder} or {"hex": "..."}.
std::vector<uint8_t> bytes_of(const JsonContext& Value) {
  Value.expect_object({"file", "hex"});
  // Equal answers mean both keys or neither, and both cases are faults.
  if (Value.has("file") == Value.has("hex")) Value.fail("either \"file\" or \"hex\" is expected");
  if (Value.has("hex")) return HexToBytes(Value.member("hex"));
  const JsonContext file = Value.member("file");
  try {
    return platform::ReadWholeFile((fs::path(Value.base_dir()) / file.as_text()).string());
  } catch (const platform::Exception& e) {
    // Reported at the "file" member, so the message names that place in the document. fail does
    // not return, which is why no value follows.
    file.fail(e.what());
  }
}

Json json_of(const std::vector<uint8_t>& Bytes, const FileIndex* Files) {
  if (Files) {
    if (const std::optional<std::string> path = Files->Find(Bytes)) return Json{{"file", *path}};
  }
  return Json{{"hex", BytesToHex(Bytes)}};
}

// The graphic class whose file layout the bytes have.
std::unique_ptr<TGraphic> graphic_of(const std::vector<uint8_t>& Bytes, const JsonContext& Value) {
  std::unique_ptr<TGraphic> candidates[] = {
      std::make_unique<TBitmap>(), std::make_unique<TJPEGImage>(), std::make_unique<TIcon>(),
      std::make_unique<TMetafile>()};
  for (auto& graphic : candidates) {
    try {
      // Each try gets a fresh stream, since a failed load may already have moved the position.
      // Only EInvalidGraphic leads on to the next class; other exceptions end the search. The
      // first class that loads the bytes wins.
      platform::TMemoryStream stream(Bytes);
      graphic->LoadFromStream(stream);
      // graphic is a reference to an array element, which a return does not move from by itself,
      // and a unique_ptr cannot be copied.
      return std::move(graphic);
    } catch (const EInvalidGraphic&) {
      // try the next class
    }
  }
  Value.fail("not a bitmap, JPEG, icon or metafile file");
}

ValueCodec image_codec() {
  using Full = TPr_Image;
  using Short = TPr_Image_Short;
  return {[](TCustomPropertyObject& p, const FileIndex* files) {
            const TPicture* picture =
                with_either<Full, Short>(p, [](auto& i) { return i.GetValue_Image(); });
            // No picture, or one without graphic, is left to the record.
            if (!picture || !picture->GetGraphic()) throw std::runtime_error("no graphic");
            return json_of(picture->GetGraphic()->GetData(), files);
          },
          [](TCustomPropertyObject& p, const JsonContext& v) {
            TPicture picture;
            // The class is decided from the bytes alone; the document has no key for the format,
            // and a file's extension is not looked at.
            picture.SetGraphic(graphic_of(bytes_of(v), v));
            with_either<Full, Short>(p, [&](auto& i) { i.SetValue_Image(&picture); });
          }};
}

ValueCodec stream_codec() {
  using Full = TPr_Stream;
  using Short = TPr_Stream_Short;
  return {[](TCustomPropertyObject& p, const FileIndex* files) {
            const platform::TMemoryStream* stream =
                with_either<Full, Short>(p, [](auto& s) { return s.GetValue_Stream(); });
            if (!stream) throw std::runtime_error("no stream");  // left to the record
            return json_of(stream->Bytes(), files);
          },
          [](TCustomPropertyObject& p, const JsonContext& v) {
            platform::TMemoryStream stream(bytes_of(v));
            with_either<Full, Short>(p, [&](auto& s) { s.SetValue_Stream(&stream); });
          }};
}

const std::map<TPropertyKind, ValueCodec>& codecs() {
  // Built once, on first use, and unchanged afterwards, so pointers to its entries stay valid. A
  // kind without an entry is read and written only as "record".
  static const std::map<TPropertyKind, ValueCodec> table = [] {
    std::map<TPropertyKind, ValueCodec> t;
    for (TPropertyKind kind :
         {pkText, pkChar5, pkChar10, pkChar20, pkChar35, pkChar50, pkChar75, pkChar100, pkLink}) {
      t[kind] = text_codec<TPr_Text, TPr_Text_Short>();
    }
    t[pkByte] = integer_codec(0, 255);
    t[pkSmallInt] = integer_codec(INT16_MIN, INT16_MAX);
    // The lowest int32_t, -2147483648, is left out: a document giving it as a value is refused,
    // and a stored property holding it is dumped as a record because its rebuild is refused in the
    // same way.
    t[pkLongInt] = integer_codec(INT32_MIN + 1, INT32_MAX);
    t[pkCardinal] = cardinal_codec();
    t[pkSingle] = real_codec(true);
    t[pkDouble] = real_codec(false);
    t[pkMoney] = money_codec();
    t[pkBoolean] = boolean_codec();
    t[pkDate] = date_codec<TPr_Date, TPr_Date_Short>(
        &TPr_Date::GetValue_Date, &TPr_Date::SetValue_Date, &TPr_Date_Short::GetValue_Date,
        &TPr_Date_Short::SetValue_Date);
    t[pkTime] = date_codec<TPr_Time, TPr_Time_Short>(
        &TPr_Time::GetValue_Time, &TPr_Time::SetValue_Time, &TPr_Time_Short::GetValue_Time,
        &TPr_Time_Short::SetValue_Time);
    t[pkDateTime] = date_codec<TPr_DateTime, TPr_DateTime_Short>(
        &TPr_DateTime::GetValue_DateTime, &TPr_DateTime::SetValue_DateTime,
        &TPr_DateTime_Short::GetValue_DateTime, &TPr_DateTime_Short::SetValue_DateTime);
    t[pkImage] = image_codec();
    t[pkStream] = stream_codec();
    return t;
  }();
  return table;
}

const ValueCodec* codec_of(TPropertyKind Kind) {
  const auto found = codecs().find(Kind);
  return found == codecs().end() ? nullptr : &found->second;
}

TPropertyKind kind_of_name(const JsonContext& Kind) {
  const std::string name = Kind.as_text();
  // Searches with the same function that the dump takes its names from, so both directions agree
  // on them. Only kinds numbered 0 to 31 are tried; one added above that range would need a higher
  // bound.
  for (int32_t value = 0; value < 32; ++value) {
    if (PropertyKindToText(static_cast<uint8_t>(value)) == name) {
      return static_cast<TPropertyKind>(value);
    }
  }
  Kind.fail("unknown property kind \"" + name + "\"");
}

std::vector<uint8_t> stored_record(const TCustomPropertyObject& Property) {
  // Both forms are written with kRecordVersion, the version read_record loads with. The bytes
  // serve as the "record" text and as the measure of equality between a property and its rebuilt
  // twin.
  platform::TMemoryStream stream;
  if (auto* full = dynamic_cast<const TPropertyObject*>(&Property)) {
    full->SaveTo_MemoryStream(stream, kRecordVersion);
  } else {
    dynamic_cast<const TPropertyObject_Short&>(Property).SaveTo_MemoryStream(stream,
                                                                             kRecordVersion);
  }
  return stream.Bytes();
}

// The readable keys a property may carry besides its value.
void set_readable(const JsonContext& Prop, TCustomPropertyObject& Property) {
  // Both callers have checked that the kind has a codec before they create the item, so the
  // pointer is not tested here.
  const ValueCodec* codec = codec_of(Property.GetPropertyKind());
  // A value left out would be stored as the kind's default, which no dump writes that way.
  if (!Prop.has("value")) Prop.fail("\"value\" is missing");
  codec->set(Property, Prop.member("value"));
  // Last, as the setters mark the property changed.
  Property.SetStatusDef(static_cast<uint8_t>(Prop.integer("status", 0, 0, 255)));
}

// A property given as its stored record: the marker, the kind, then what the property reads.
template <typename NewProperty>
void read_record(const JsonContext& Prop, uint8_t Marker, TPropertyKind Kind,
                 NewProperty new_property) {
  const JsonContext record = Prop.member("record");
  platform::TMemoryStream stream(HexToBytes(record));
  try {
    // The marker and kind are consumed here because the property's own load starts after them. The
    // item is created only once both match, so a record with a wrong start adds nothing to the
    // list.
    if (stream.ReadValue<uint8_t>() != Marker) record.fail("not a property record");
    if (stream.ReadValue<uint8_t>() != Kind) record.fail("the record holds another kind");
    new_property()->LoadFrom_MemoryStream(stream, kRecordVersion);
  } catch (const platform::EReadError&) {
    record.fail("the record is cut short");
  }
  // Leftover bytes would otherwise vanish silently, since the load stops once it has what it
  // needs.
  if (stream.Remaining() != 0) record.fail("bytes follow the record");
}

// A property is given either by "value" or by "record". Beside "record", the keys "value" and
// "status" count as unknown, while "id" and "kind" stay allowed because a dump writes them there
// too. A short property may not carry "name" in either form.
void check_keys(const JsonContext& Prop, bool Full) {
  if (Prop.has("record")) {
    if (Full) {
      Prop.expect_object({"id", "kind", "name", "record"});
    } else {
      Prop.expect_object({"id", "kind", "record"});
    }
  } else if (Full) {
    Prop.expect_object({"id", "kind", "name", "value", "status"});
  } else {
    Prop.expect_object({"id", "kind", "value", "status"});
  }
  if (!Prop.has("kind")) Prop.fail("\"kind\" is missing");
}

// The JSON of Property: the readable form when building it back gives the same stored record,
// otherwise the record itself.
template <typename Rebuild>
Json property_json(TCustomPropertyObject& Property, const FileIndex* Files, Json Readable,
                   Rebuild rebuild) {
  const std::vector<uint8_t> stored = stored_record(Property);
  if (const ValueCodec* codec = codec_of(Property.GetPropertyKind())) {
    try {
      // Works on a copy, so that a failed attempt leaves no "value" or "status" behind in
      // Readable, which then takes the record.
      Json candidate = Readable;
      // Checked with the bytes themselves; a file name only replaces them in the answer.
      candidate["value"] = codec->get(Property, nullptr);
      // Left out when 0, the default that set_readable takes for a missing key.
      if (Property.GetStatusDef() != 0) candidate["status"] = Property.GetStatusDef();
      // Equal bytes show that nothing the record holds was lost, for example a maximum set on a
      // number, which the readable form has no key for. The file index is consulted only after
      // that.
      if (rebuild(candidate) == stored) {
        if (Files) candidate["value"] = codec->get(Property, Files);
        return candidate;
      }
    } catch (const std::exception&) {
      // A value the readable form cannot carry: the record below does.
    }
  }
  Readable["record"] = BytesToHex(stored);
  return Readable;
}

}  // namespace

// An item created before a later failure stays in List, since nothing here removes it; a caller
// that catches the exception has to discard the list.
void ShortPropertyFromJson(const JsonContext& Prop, TPropertyList_Short& List) {
  check_keys(Prop, false);
  const TPropertyKind kind = kind_of_name(Prop.member("kind"));
  const auto new_value = [&] {
    TPropertyObject_Short* value = List.NewItem(nullptr, kind);
    if (!value) Prop.fail("a value of this kind cannot be created");
    return value;
  };
  if (Prop.has("record")) return read_record(Prop, kShortPropertyStart, kind, new_value);
  if (!codec_of(kind)) Prop.fail("this kind is given as \"record\" only");
  TPropertyObject_Short* value = new_value();
  value->SetID(static_cast<int32_t>(Prop.integer("id", 0, INT32_MIN, INT32_MAX)));
  set_readable(Prop, *value);
}

void FullPropertyFromJson(const JsonContext& Prop, TPropertyList& List) {
  check_keys(Prop, true);
  const TPropertyKind kind = kind_of_name(Prop.member("kind"));
  // Read ahead of both paths, because NewItem needs the id even when a record follows.
  const auto id = static_cast<int32_t>(Prop.integer("id", 0, INT32_MIN, INT32_MAX));
  const auto new_property = [&] {
    TPropertyObject* property = List.NewItem(id, Prop.text("name", ""), kind);
    if (!property) Prop.fail("a property of this kind cannot be created");
    return property;
  };
  if (Prop.has("record")) return read_record(Prop, kPropertyStart, kind, new_property);
  if (!codec_of(kind)) Prop.fail("this kind is given as \"record\" only");
  set_readable(Prop, *new_property());
}

Json ShortPropertyToJson(TPropertyObject_Short& Prop, const FileIndex* Files) {
  Json out;
  out["id"] = Prop.GetID();
  out["kind"] = PropertyKindToText(Prop.GetPropertyKind());
  // The twin list lives only for this comparison and receives exactly one property, hence Get(0).
  // The folder "." is not consulted, as the candidate carries bytes as hex and not as a file name.
  return property_json(Prop, Files, out, [&](const Json& candidate) {
    TPropertyList_Short twin;
    ShortPropertyFromJson(JsonContext(candidate, "", "."), twin);
    return stored_record(*twin.Get(0));
  });
}

Json FullPropertyToJson(TPropertyObject& Prop, const FileIndex* Files) {
  Json out;
  out["id"] = Prop.GetID();
  out["kind"] = PropertyKindToText(Prop.GetPropertyKind());
  out["name"] = Prop.GetName();
  return property_json(Prop, Files, out, [&](const Json& candidate) {
    TPropertyList twin;
    FullPropertyFromJson(JsonContext(candidate, "", "."), twin);
    return stored_record(*twin.Get(0));
  });
}

}  // namespace unilist_tool
