#pragma once

#include "vex/Singleton.hpp"

#include <map>
#include <memory>
#include <rapidjson/document.h>
#include <string>

// Reads the JSON tables under "Config/" and keeps each parsed document until it is purged.
class JsonReader : public vex::Singleton<JsonReader, vex::SingletonBase> {
public:
    JsonReader() = default;
    ~JsonReader() override;

    // The cached document of the path (exactly as passed), else the file read through the
    // content search paths and parsed; null for a missing, empty or malformed file (nothing is
    // cached then). The document stays owned by the reader.
    rapidjson::Document* open(const std::string& path);
    // False if the path was not cached.
    bool purge(const std::string& path);
    void purgeAll();

private:
    std::map<std::string, std::unique_ptr<rapidjson::Document>> _documents;
};
