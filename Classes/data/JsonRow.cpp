/*
 * Reads row values with type checks, so bad data gives a default.
 */
#include "data/JsonRow.hpp"

namespace JsonRow {

int readInt(const rapidjson::Value& row, const char* key) {
    // RapidJSON asserts when FindMember is called on a non-object.
    if (!row.IsObject()) {
        return 0;
    }
    auto member = row.FindMember(key);
    // 2.0 and 3000000000 both fail IsInt and read as 0.
    if (member == row.MemberEnd() || !member->value.IsInt()) {
        return 0;
    }
    return member->value.GetInt();
}

std::string readString(const rapidjson::Value& row, const char* key) {
    if (!row.IsObject()) {
        return "";
    }
    auto member = row.FindMember(key);
    if (member == row.MemberEnd() || !member->value.IsString()) {
        return "";
    }
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

} // namespace JsonRow
