#pragma once

#include <rapidjson/document.h>
#include <string>
#include <vector>

// Loads every table, layout, atlas, skeleton, particle file, sound and bundled file of a built content
// tree with the engine's own readers and checks the names the game relies on: those listed in
// the required-names file, the rows of the UI path table, the pictures of the decoration entries
// and the sound tables of the code.
// Each problem is one line that names the file and what is wrong with it.
class ContentChecker {
public:
    // `requiredNames` is the path of the required-names JSON file.
    ContentChecker(std::string contentRoot, std::string requiredNames);

    // Needs a current GL context (atlases and layouts load textures). The problems found, in the
    // order checked; empty when the tree is sound.
    std::vector<std::string> run();

private:
    void problem(const std::string& file, const std::string& message);
    void checkTables(const rapidjson::Value& tables);
    void checkWindowRows(const rapidjson::Value& pending);
    void checkAtlases(const rapidjson::Value& atlases);
    void checkLayouts(const rapidjson::Value& layouts);
    void checkSkeletons(const rapidjson::Value& skeletons);
    void checkParticles(const rapidjson::Value& particles);
    void checkShaders(const rapidjson::Value& shaders);
    // Every entry of the decorating lists that makes a piece has an item row whose picture exists.
    void checkDecorationEntries();
    void checkArmatures(const rapidjson::Value& armatures);
    void checkPictures(const rapidjson::Value& pictures);
    void checkSounds();
    void checkSound(const std::string& file, const std::string& what);
    void checkBundledFiles();
    // Runs a load and turns every engine log line it writes into a problem of the file.
    template <typename Load> auto loadQuietly(const std::string& file, Load load);

    std::string _contentRoot;
    std::string _requiredNames;
    std::vector<std::string> _problems;
};
