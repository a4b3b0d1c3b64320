/*
 * Parses JSON files and caches the result by path; a failed parse is logged and leaves no entry,
 * so the next open reads the file again.
 */
#include "data/JsonReader.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"

#include <rapidjson/error/en.h>

JsonReader::~JsonReader() {
    purgeAll();
}

rapidjson::Document* JsonReader::open(const std::string& path) {
    // The key is the plain text of the path, so two spellings of one file give two documents.
    if (auto cached = _documents.find(path); cached != _documents.end()) {
        return cached->second.get();
    }
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(path);
    auto document = std::make_unique<rapidjson::Document>();
    // Iterative: a file nested millions deep must not exhaust the stack.
    document->Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document->HasParseError()) {
        eng::log("JsonReader::open %s failed: %s at offset %zu", path.c_str(),
                 rapidjson::GetParseError_En(document->GetParseError()), document->GetErrorOffset());
        return nullptr;
    }
    // Taken before the move below, which leaves the unique_ptr empty.
    rapidjson::Document* result = document.get();
    _documents.emplace(path, std::move(document));
    return result;
}

// Pointers that open returned for this path dangle afterwards.
bool JsonReader::purge(const std::string& path) {
    return _documents.erase(path) > 0;
}

void JsonReader::purgeAll() {
    _documents.clear();
}
