#pragma once

#include "data/JsonReader.hpp"
#include "data/JsonRow.hpp"
#include "engine/base/Log.hpp"

#include <map>
#include <memory>
#include <string>

// The rows every table owns: one JSON array per file, one object per row, keyed by an integer
// id; a later row with the same id replaces the earlier one. A missing file, or one whose top
// level is not an array, leaves the rows empty; elements that are not objects are skipped.
template <typename Info> class TblRows {
public:
    // Empties the rows, then reads the file; Info is made from each row object.
    void load(const std::string& path, const char* idKey) {
        clear();
        const rapidjson::Document* document = JsonReader::getInstance()->open(path);
        if (!document || !document->IsArray()) {
            eng::log("%s: no array of rows; the table stays empty", path.c_str());
            return;
        }
        for (const rapidjson::Value& row : document->GetArray()) {
            if (!row.IsObject()) {
                eng::log("%s: a row that is not an object is skipped", path.c_str());
                continue;
            }
            const int id = JsonRow::readInt(row, idKey);
            _rows[id] = std::make_unique<Info>(row);
        }
    }

    void clear() { _rows.clear(); }

    // The row, or null.
    Info* find(int id) const {
        auto found = _rows.find(id);
        return found == _rows.end() ? nullptr : found->second.get();
    }

    // In ascending id order.
    const std::map<int, std::unique_ptr<Info>>& all() const { return _rows; }

private:
    std::map<int, std::unique_ptr<Info>> _rows;
};
