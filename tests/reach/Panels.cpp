/*
 * Lists the panel blueprints and checks each one's resource path against the paths that something
 * names. ScanPanels reads the blueprints and keeps those in a UI folder with a panel component at
 * their root. PanelFindings fills two sets, one of paths named by the game and one of paths named
 * by the developer tools, from constants, literals, panel pushes and content files. A panel in the
 * game's set is dropped; the others become findings.
 */
#include "reach/Panels.h"

#include <cctype>
#include <map>
#include <regex>

#include "detail/DataText.h"

namespace reach {

namespace fs = std::filesystem;

namespace {

// "UIBlueprint" has no slash at its end, so folders that only begin with it, such as
// UIBlueprintMerge, belong too.
bool InUiFolder(const std::string& path) {
    return path.rfind("UIBlueprint", 0) == 0 || path.rfind("UnPack/", 0) == 0 ||
           path.rfind("Unpack/", 0) == 0;
}

// Every word/word[/word...] of a text: the resource paths it may name.
void Paths(const std::string& text, std::set<std::string>& out) {
    // Any other character, such as a quote, colon or space, ends a path.
    auto inPath = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '/';
    };
    for (std::size_t i = 0; i < text.size();) {
        if (!inPath(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && inPath(text[end])) ++end;
        std::string word = text.substr(i, end - i);
        // Slashes at both ends are cut, so `/UnPack/Shop/` is stored as "UnPack/Shop". A word with
        // no slash left inside is no path and is dropped.
        const std::size_t first = word.find_first_not_of('/'), last = word.find_last_not_of('/');
        if (first != std::string::npos) word = word.substr(first, last - first + 1);
        if (word.find('/') != std::string::npos) out.insert(word);
        i = end;
    }
}

}  // namespace

std::vector<PanelBlueprint> ScanPanels(const fs::path& contentDir, const std::set<std::string>& panelTypes) {
    std::vector<PanelBlueprint> out;
    for (const auto& [rel, full] : ListFiles(contentDir / "blueprints", {".yaml"})) {
        // ListFiles returned only .yaml files, so the last 5 characters are the extension:
        // "UnPack/Shop.yaml", 16 long, becomes the 11 of "UnPack/Shop".
        const std::string path = rel.substr(0, rel.size() - 5);
        if (!InUiFolder(path)) continue;
        engine::DataNode doc;
        int errorLine = 0;
        std::string error;
        if (!engine::data_text::Parse(ReadFile(full), doc, errorLine, error)) continue;
        const auto* components = doc.Find("components");
        if (!components) continue;
        // A component is a map with its type as the one key. The first panel type found names the
        // root, and the break keeps it to one entry for each blueprint.
        for (const auto& c : components->items)
            if (c.kind == engine::DataNode::Kind::Map && c.keys.size() == 1 &&
                panelTypes.count(c.keys.front().first)) {
                out.push_back({path, c.keys.front().first});
                break;
            }
    }
    return out;
}

std::vector<Finding> PanelFindings(const std::vector<PanelBlueprint>& panels,
                                   const std::vector<SourceFile>& sources, const fs::path& contentDir) {
    std::set<std::string> game, developer;
    static const std::regex alias(R"(\busing\s+(\w+)\s*=\s*(?:\w+::)*ComPanelType\s*;)");
    // The layer table gives every screen panel its sorting layer: naming a panel there opens nothing.
    const std::string layerTable = "screens/Layers.cpp";
    // A named constant's literal opens where the constant is used, not where it is defined.
    const Constants constants(sources);
    // Where the constants' literals open, as file and offset of the quote. Literals reports the
    // same offset, so the loop over the sources can leave out these definitions.
    std::set<std::pair<std::string, std::size_t>> defined;
    for (const auto& c : constants.All()) {
        defined.insert({c.file, c.valueAt});
        for (const auto& use : constants.Uses(c))
            if (use.file != layerTable) (use.developer ? developer : game).insert(c.value);
    }
    for (const auto& f : sources) {
        std::set<std::string>& opened = f.developer ? developer : game;
        if (f.path != layerTable) {
            std::vector<std::size_t> at;
            const auto literals = Literals(f.text, &at);
            for (std::size_t i = 0; i < literals.size(); ++i)
                if (!defined.count({f.path, at[i]})) opened.insert(literals[i]);
        }
        if (f.text.find("PushPanel") == std::string::npos && f.text.find("OpenPanel") == std::string::npos)
            continue;
        // The aliases of this file join the pattern as alternatives. With `using P =
        // ComPanelType;` both `PushPanel(ComPanelType::Shop` and `PushPanel(P::Shop` open
        // "UIBlueprintMerge/Shop".
        std::string types = "ComPanelType";
        for (const auto& m : Matches(f.text, "using", alias)) types += "|" + m.groups[1];
        const std::regex push(R"((?:PushPanel|OpenPanel)\s*\(\s*(?:\w+::)*(?:)" + types + R"()::(\w+))");
        for (const char* word : {"PushPanel", "OpenPanel"})
            for (const auto& m : Matches(f.text, word, push))
                opened.insert("UIBlueprintMerge/" + m.groups[1]);
    }
    // The shipped files: blueprints, scenes and tables; not the play scripts nor the build's own files. The
    // developer tools' files count as theirs.
    for (const auto& [rel, full] : ListFiles(contentDir, {})) {
        if (rel.rfind("scripts/", 0) == 0 || rel.find("CMakeLists.txt") != std::string::npos ||
            fs::path(rel).extension() == ".cmake")
            continue;
        const bool tool = rel.rfind("devtools/", 0) == 0 || rel.rfind("DevTools", 0) == 0;
        std::set<std::string> named;
        Paths(ReadFile(full), named);
        // A blueprint does not open itself.
        named.erase(rel.rfind("blueprints/", 0) == 0 ? rel.substr(11, rel.size() - 16) : std::string());
        (tool ? developer : game).insert(named.begin(), named.end());
    }
    std::vector<Finding> out;
    for (const auto& p : panels) {
        // The game's set is asked first, so a panel that both name is no finding. Being named by
        // another blueprint is enough, whether or not that one is opened itself.
        if (game.count(p.path)) continue;
        if (developer.count(p.path))
            out.push_back({'c', p.path, "only the developer tools open it", "developer tool", true});
        else
            out.push_back(
                {'c', p.path, "a " + p.root + " panel nothing opens", "nothing opens it yet", false});
    }
    return out;
}

}  // namespace reach
