#pragma once
// Where the reader stands in the JSON description, for messages, and the folder that "file"
// values are relative to.

#include <cstdint>
#include <string>

#include "tools/unilist_tool/unilist_json.h"

namespace unilist_tool {

// A number in the JSON form. JSON has no infinities and no NaN: those are written as the texts
// "Infinity", "-Infinity" and "NaN", which as_number reads back.
Json number_json(double Value);

class JsonContext {
 public:
  JsonContext(const Json& Value, std::string Path, std::string BaseDir)
      : value_(Value), path_(std::move(Path)), base_dir_(std::move(BaseDir)) {}

  const Json& value() const { return value_; }
  const std::string& base_dir() const { return base_dir_; }
  JsonContext member(const std::string& Key) const;
  JsonContext element(size_t Index) const;

  [[noreturn]] void fail(const std::string& What) const;
  // The value must be an object holding no key outside Allowed (a typo would be lost).
  void expect_object(std::initializer_list<const char*> Allowed) const;
  void expect_array() const;
  bool has(const std::string& Key) const { return value_.contains(Key); }
  // A member of the expected type inside the given range, or Default when it is absent.
  int64_t integer(const std::string& Key, int64_t Default, int64_t Min, int64_t Max) const;
  double number(const std::string& Key, double Default) const;
  bool boolean(const std::string& Key, bool Default) const;
  std::string text(const std::string& Key, const std::string& Default) const;
  // The value itself as each of these.
  int64_t as_integer(int64_t Min, int64_t Max) const;
  // A number, or one of the texts number_json writes for the values JSON lacks.
  double as_number() const;
  bool as_boolean() const;
  std::string as_text() const;

 private:
  const Json& value_;
  std::string path_;
  std::string base_dir_;
};

}  // namespace unilist_tool
