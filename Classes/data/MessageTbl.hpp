#pragma once

#include "data/TblRows.hpp"
#include "vex/Singleton.hpp"

#include <rapidjson/document.h>
#include <string>

// One text of the message box.
class MessageInfo {
public:
    explicit MessageInfo(const rapidjson::Value& row);
    virtual ~MessageInfo() = default;

    virtual int getID() const { return _id; }
    virtual std::string getMessageString() const { return _message; }

private:
    int _id;
    std::string _message;
};

// The message-box texts of "Config/messageBox.json", by message id.
class MessageTbl : public vex::Singleton<MessageTbl> {
public:
    static constexpr const char* kFile = "Config/messageBox.json";

    void loadTbl();
    void clearTbl();
    MessageInfo* getMessageInfoByID(int id) const;
    // "" for an id that is not in the table.
    std::string getStringByID(int id) const;

private:
    TblRows<MessageInfo> _rows;
};
