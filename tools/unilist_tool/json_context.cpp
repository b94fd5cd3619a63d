#include "tools/unilist_tool/json_context.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace unilist_tool {

namespace {

constexpr char kInfinity[] = "Infinity";
constexpr char kMinusInfinity[] = "-Infinity";
constexpr char kNaN[] = "NaN";

}  // namespace

Json number_json(double Value) {
  if (std::isnan(Value)) return kNaN;
  if (std::isinf(Value)) return Value > 0 ? kInfinity : kMinusInfinity;
  return Value;
}

JsonContext JsonContext::member(const std::string& Key) const {
  return JsonContext(value_.at(Key), path_.empty() ? Key : path_ + "." + Key, base_dir_);
}

JsonContext JsonContext::element(size_t Index) const {
  return JsonContext(value_.at(Index), path_ + "[" + std::to_string(Index) + "]", base_dir_);
}

void JsonContext::fail(const std::string& What) const {
  throw JsonFormatError((path_.empty() ? std::string("document") : path_) + ": " + What);
}

void JsonContext::expect_object(std::initializer_list<const char*> Allowed) const {
  if (!value_.is_object()) fail("an object is expected");
  for (const auto& item : value_.items()) {
    const bool known = std::any_of(Allowed.begin(), Allowed.end(),
                                   [&](const char* key) { return item.key() == key; });
    if (!known) fail("unknown key \"" + item.key() + "\"");
  }
}

void JsonContext::expect_array() const {
  if (!value_.is_array()) fail("an array is expected");
}

int64_t JsonContext::as_integer(int64_t Min, int64_t Max) const {
  if (!value_.is_number_integer()) fail("an integer is expected");
  const int64_t v =
      value_.is_number_unsigned()
          ? static_cast<int64_t>(std::min<uint64_t>(value_.get<uint64_t>(), INT64_MAX))
          : value_.get<int64_t>();
  if (v < Min || v > Max) {
    fail("the value " + std::to_string(v) + " is outside " + std::to_string(Min) + " to " +
         std::to_string(Max));
  }
  return v;
}

double JsonContext::as_number() const {
  if (value_.is_string()) {
    const std::string text = value_.get<std::string>();
    if (text == kInfinity) return std::numeric_limits<double>::infinity();
    if (text == kMinusInfinity) return -std::numeric_limits<double>::infinity();
    if (text == kNaN) return std::numeric_limits<double>::quiet_NaN();
    fail("a number, \"Infinity\", \"-Infinity\" or \"NaN\" is expected");
  }
  if (!value_.is_number()) fail("a number is expected");
  return value_.get<double>();
}

bool JsonContext::as_boolean() const {
  if (!value_.is_boolean()) fail("true or false is expected");
  return value_.get<bool>();
}

std::string JsonContext::as_text() const {
  if (!value_.is_string()) fail("a string is expected");
  return value_.get<std::string>();
}

int64_t JsonContext::integer(const std::string& Key, int64_t Default, int64_t Min,
                             int64_t Max) const {
  return has(Key) ? member(Key).as_integer(Min, Max) : Default;
}

double JsonContext::number(const std::string& Key, double Default) const {
  return has(Key) ? member(Key).as_number() : Default;
}

bool JsonContext::boolean(const std::string& Key, bool Default) const {
  return has(Key) ? member(Key).as_boolean() : Default;
}

std::string JsonContext::text(const std::string& Key, const std::string& Default) const {
  return has(Key) ? member(Key).as_text() : Default;
}

}  // namespace unilist_tool
