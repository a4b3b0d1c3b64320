/*
 * Serves message rows by id, as a row or as plain text.
 */
#include "data/MessageTbl.hpp"

MessageInfo::MessageInfo(const rapidjson::Value& row)
    : _id(JsonRow::readInt(row, "MessageID")), _message(JsonRow::readString(row, "MessageInfo")) {}

void MessageTbl::loadTbl() {
    _rows.load(kFile, "MessageID");
}

void MessageTbl::clearTbl() {
    _rows.clear();
}

MessageInfo* MessageTbl::getMessageInfoByID(int id) const {
    return _rows.find(id);
}

std::string MessageTbl::getStringByID(int id) const {
    // The row pointer may be null, so getStringByID tests it and callers need no check.
    const MessageInfo* info = _rows.find(id);
    return info ? info->getMessageString() : "";
}
