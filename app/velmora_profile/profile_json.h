// The profile as one JSON object, members in their stored order; null for a member that
// is null or missing. The same shape is read back, so `show` and `write` round-trip.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "src/profile/user_data.h"

namespace velmora::tool {

nlohmann::ordered_json ProfileToJson(const UserData& data);
// Fills `out` from `json`; on a value of the wrong shape returns what is wrong and where.
std::optional<std::string> ProfileFromJson(const nlohmann::ordered_json& json, UserData& out);

}  // namespace velmora::tool
