/*
 * Reports registered component types that neither content nor code puts on an object. One scan
 * reads the definitions from the source text, and two others append sites to a shared
 * ComponentUse: one walks the parsed YAML, the other matches the code. Both key their sites by
 * registered name, so the definitions must be scanned before the adds, which have to turn a C++
 * spelling into that name. ComponentFindings then compares the registered types with the collected
 * sites and gives each unreached one a reason.
 */
#include "reach/Components.h"

#include <algorithm>
#include <regex>
#include <set>

#include "detail/DataText.h"

namespace reach {

namespace fs = std::filesystem;

namespace {

// "hud::Label" gives "Label"; a name without "::" comes back whole.
std::string LastSegment(const std::string& cppType) {
    std::size_t colon = cppType.rfind("::");
    return colon == std::string::npos ? cppType : cppType.substr(colon + 2);
}

// "game/Use.cpp" gives "game".
std::string Folder(const std::string& path) {
    return path.substr(0, path.find('/'));
}

void Walk(const engine::DataNode& object, const Site& site, ComponentUse& use) {
    if (object.kind != engine::DataNode::Kind::Map) return;
    if (const auto* components = object.Find("components"))
        for (const auto& c : components->items)
            if (c.kind == engine::DataNode::Kind::Map && c.keys.size() == 1) {
                // The copy keeps the file and the developer flag of the document, and takes the
                // line of the component itself.
                Site at = site;
                at.line = c.line;
                use.placed[c.keys.front().first].push_back(at);
            }
    if (const auto* children = object.Find("children"))
        for (const auto& child : children->items) Walk(child, site, use);
}

}  // namespace

// Define<ui::Label>("ui.Label") yields the type ui::Label and the name ui.Label; the two spellings
// may differ freely, so both are kept.
std::vector<TypeDefinition> ScanDefinitions(const std::vector<SourceFile>& sources) {
    static const std::regex define(R"re(\bDefine\s*<\s*([\w:]+)\s*>\s*\(\s*"([^"]+)"\s*\))re");
    std::vector<TypeDefinition> out;
    for (const auto& f : sources)
        for (const auto& m : Matches(f.text, "Define", define))
            out.push_back({m.groups[1], m.groups[2], f.path});
    return out;
}

void ScanPlacements(const fs::path& contentDir, ComponentUse& use) {
    auto scan = [&](const std::string& rel, const fs::path& full, bool scene) {
        engine::DataNode doc;
        int errorLine = 0;
        std::string error;
        // A document that does not parse contributes no placements.
        if (!engine::data_text::Parse(ReadFile(full), doc, errorLine, error)) return;
        const std::string stem = full.stem().string();
        Site site{rel, 0, scene && stem.rfind("Dev", 0) == 0};
        if (scene) {
            if (const auto* objects = doc.Find("objects"))
                for (const auto& o : objects->items) Walk(o, site, use);
        } else if (!doc.Find("clip") && !doc.Find("animator")) {
            // A blueprint document is itself the root object, while a scene lists its roots under
            // "objects".
            Walk(doc, site, use);
        }
    };
    for (const auto& [rel, full] : ListFiles(contentDir / "blueprints", {".yaml"}))
        scan("blueprints/" + rel, full, false);
    for (const auto& [rel, full] : ListFiles(contentDir / "scenes", {".yaml"}))
        scan("scenes/" + rel, full, true);
}

void ScanAdds(const std::vector<SourceFile>& sources, const std::vector<TypeDefinition>& definitions,
              ComponentUse& use) {
    // The registered name of a C++ type as the code spells it at a site.
    auto nameOf = [&](const std::string& spelled, const SourceFile& at) -> std::vector<std::string> {
        // Candidates are first matched by short name, then narrowed by qualifier and by folder.
        // For hud::Label, both ui.Label and hud.Label match "Label", and the prefix "hud." leaves
        // the second.
        const std::string last = LastSegment(spelled);
        std::vector<const TypeDefinition*> candidates;
        for (const auto& d : definitions)
            if (LastSegment(d.cppType) == last) candidates.push_back(&d);
        if (candidates.size() > 1 && spelled != last) {
            // A qualified spelling picks the definition written or named the same way.
            const std::string qualifier = spelled.substr(0, spelled.size() - last.size() - 2);
            const std::string dotted = std::regex_replace(qualifier, std::regex("::"), ".");
            std::vector<const TypeDefinition*> same;
            for (const auto* d : candidates)
                if (d->cppType == spelled || d->name.rfind(dotted + ".", 0) == 0) same.push_back(d);
            // A narrowing step that would leave nothing is ignored. If several candidates remain
            // at the end, the add counts for each of them.
            if (!same.empty()) candidates = same;
        }
        if (candidates.size() > 1) {
            std::vector<const TypeDefinition*> near;
            for (const auto* d : candidates)
                if (Folder(d->file) == Folder(at.path)) near.push_back(d);
            if (!near.empty()) candidates = near;
        }
        std::vector<std::string> names;
        for (const auto* d : candidates) names.push_back(d->name);
        // A type without a definition goes under its short C++ name, so the result is never empty.
        if (names.empty()) names.push_back(last);
        return names;
    };

    static const std::regex add(R"(\bAddComponent\s*<\s*([\w:]+)\s*>\s*\()");
    // Class templates whose static accessor adds their parameter: name -> accessors.
    static const std::regex templ(
        R"(\btemplate\s*<\s*(?:class|typename)\s+(\w+)\s*>\s*class\s+(\w+)[^;{]*\{)");
    static const std::regex accessor(R"(\bstatic\s+[\w:<>]+\s*\*\s*(\w+)\s*\(\s*\)\s*\{)");
    std::map<std::string, std::set<std::string>> adders;
    for (const auto& f : sources) {
        if (f.text.find("AddComponent") == std::string::npos) continue;
        for (const auto& m : Matches(f.text, "AddComponent", add))
            for (const auto& n : nameOf(m.groups[1], f))
                use.added[n].push_back({f.path, f.LineOf(m.begin), f.developer});
        for (const auto& t : Matches(f.text, "template", templ)) {
            // The match ends on the opening brace, so t.end - 1 is where brace matching has to
            // start; the accessor bodies below are cut out the same way.
            const std::string body = f.text.substr(t.end - 1, MatchingBrace(f.text, t.end - 1) - (t.end - 1));
            const std::regex adds("AddComponent\\s*<\\s*" + t.groups[1] + "\\s*>");
            for (const auto& a : Matches(body, "static", accessor)) {
                const std::string fn = body.substr(a.end - 1, MatchingBrace(body, a.end - 1) - (a.end - 1));
                // The accessor's own body must add the template parameter. In a template with
                // Instance(), which adds T, and Peek(), which just returns the pointer, Instance
                // alone is recorded.
                if (std::regex_search(fn, adds)) adders[t.groups[2]].insert(a.groups[1]);
            }
        }
    }
    for (const auto& [base, accessors] : adders) {
        const std::regex derived("(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:[^;{]*\\b" + base +
                                 "\\s*<\\s*(\\w+)\\s*>");
        for (const auto& f : sources) {
            if (f.text.find(base + "<") == std::string::npos) continue;
            for (const char* word : {"class", "struct"})
                for (const auto& d : Matches(f.text, word, derived)) {
                    const std::string& type = d.groups[1];
                    // The accessor adds its template argument, so Type::accessor() adds Type just
                    // when the class passes itself, as in class Pool : public Live<Pool>.
                    if (d.groups[2] != type) continue;
                    for (const auto& acc : accessors) {
                        const std::regex call(type + "::" + acc + "\\s*\\(");
                        // Calls may stand in any source, and their site is the calling file. The
                        // name is resolved from the file that declares the class, so the folder
                        // tie-break follows the declaration and not the caller.
                        for (const auto& g : sources)
                            for (const auto& c : Matches(g.text, type + "::" + acc, call))
                                for (const auto& n : nameOf(type, f))
                                    use.added[n].push_back({g.path, g.LineOf(c.begin), g.developer});
                    }
                }
        }
    }
}

std::vector<Finding> ComponentFindings(const std::vector<RegisteredType>& registered,
                                       const std::vector<TypeDefinition>& definitions,
                                       const ComponentUse& use) {
    std::set<std::string> defined;
    for (const auto& d : definitions) defined.insert(d.name);
    auto count = [](const std::map<std::string, std::vector<Site>>& in, const std::string& name,
                    bool developer) {
        auto it = in.find(name);
        if (it == in.end()) return 0;
        return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                              [&](const Site& s) { return s.developer == developer; }));
    };
    std::vector<Finding> out;
    for (const auto& t : registered) {
        // Types without a definition in the sources, such as the engine's own, are not judged
        // here.
        if (!defined.count(t.name)) continue;
        // A single site outside the developer tools is enough to clear the type.
        if (count(use.placed, t.name, false) + count(use.added, t.name, false) > 0) continue;
        Finding f{'a', t.name, "", "", true};
        const int developer = count(use.placed, t.name, true) + count(use.added, t.name, true);
        // The order decides the reason: a base that a developer tool also adds is still reported
        // as a base. Each branch but the last keeps the lasting flag set above, which marks a type
        // that is expected to stay unreached.
        if (t.abstract) {
            f.detail = "abstract";
            f.reason = "an abstract base: files name it only as a base";
        } else if (t.base) {
            f.detail = "a base of other registered types";
            f.reason = "a base: files place the types derived from it";
        } else if (developer > 0) {
            f.detail = "only the developer tools place or add it";
            f.reason = "developer tool";
        } else {
            f.detail = "nothing places or adds it";
            f.reason = "nothing places or adds it yet";
            f.lasting = false;
        }
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace reach
