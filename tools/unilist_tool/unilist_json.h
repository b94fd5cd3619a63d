#pragma once
// The readable JSON form of an object list (data/README.md) and its conversion to and from a
// TUniversalList. build: JSON -> list -> stored file; dump: stored file -> list -> JSON.
// dump(build(x)) gives x back, with defaults left out and "note" (a comment for readers,
// not stored in the file) dropped; values given as files come back as the file holding the
// same bytes below the folder dump is told, else as hex.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "objectlist/core/universal_list.h"
#include "tools/unilist_tool/file_index.h"

namespace unilist_tool {

using Json = nlohmann::ordered_json;

// A fault in the JSON description, with where it is ("objects[3].short[1]: ...").
class JsonFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StoredForm {
  int32_t version = 17;
  bool packed = true;
};

// Fills the empty List from Doc; "file" values are read relative to BaseDir.
StoredForm ListFromJson(const Json& Doc, const std::string& BaseDir,
                        objectlist::TUniversalList& List);
// Files, when given, names picture and stream values by the file that holds their bytes; else
// they are written as hex.
Json ListToJson(objectlist::TUniversalList& List, const StoredForm& Form,
                const FileIndex* Files = nullptr);

// The text dump prints: two-space indentation, each property on one line, as in data/.
std::string JsonText(const Json& Doc);

// The two commands. Load and save failures raise the object-list layer's exceptions; an
// output file that is the input file or write-protected, std::invalid_argument.
void BuildFile(const std::string& JsonFile, const std::string& ListFile);
// FilesFolder: where the JSON's "file" values are relative to (none: hex values).
Json DumpFile(const std::string& ListFile, const std::string& FilesFolder = "");
// The dump written into JsonFile, its pictures and streams named by the files of its folder.
void DumpToFile(const std::string& ListFile, const std::string& JsonFile);

}  // namespace unilist_tool
