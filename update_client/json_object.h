#pragma once
// The JSON values of the update programs: records, files and messages. Members keep the order
// they were added in, so written texts follow the record's field order.

#include <nlohmann/json.hpp>

namespace update_client {

using JsonObject = nlohmann::ordered_json;

}  // namespace update_client
