// Blueprint and scene files: object trees in YAML, read into a parsed form that instantiates quickly, and
// written back from live trees.
//
//   name: KpLoginPanel
//   rect: { sizeDelta: [1080, 1920] }        # or `transform:` for a plain transform
//   components:                              # each a map of the type's name to its properties
//     - Canvas:
//     - SplashView:
//         btn: LoginBtn                       # a reference: an object of this file by path ("." is the root)
//   children:
//     - name: LoginBtn
//       tag: Untagged
//       layer: 5
//       active: true
//       components: [ Button: ]
//
// A scene file holds `objects:`, a list of root objects; its paths start with a root's name.
// A bad file (syntax, unknown type or property, wrong value, missing path) is reported through
// Debug::LogError with the file, the line and the object path, and yields nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"

namespace engine {

class BlueprintPlan;

class Blueprints {
  public:
    // The parsed form of a blueprint file; null when the file is bad.
    static std::shared_ptr<const BlueprintPlan> Parse(std::string_view text, const std::string& file);
    // The parsed form of a scene file; null when the file is bad.
    static std::shared_ptr<const BlueprintPlan> ParseScene(std::string_view text, const std::string& file);
    // A blueprint that builds the parsed tree, named like the root of its instances.
    static std::shared_ptr<Blueprint> Make(std::string name, std::shared_ptr<const BlueprintPlan> plan);

    // Parses and registers under a resource path; a bad file removes what the path had.
    static Blueprint* Register(const std::string& resourcePath, std::string_view text,
                               const std::string& file);
    // Parses and registers a scene under its name; false for a bad file.
    static bool RegisterScene(const std::string& sceneName, std::string_view text, const std::string& file);

    struct FolderReport {
        int blueprints = 0;
        int scenes = 0;
        int failed = 0;
    };
    // Registers `dir`/blueprints/<resource path>.yaml and `dir`/scenes/<scene name>.yaml.
    static FolderReport LoadFolder(const std::string& dir);

    // The file of a tree (its root and everything under it); references leaving the tree are written as none.
    static std::string Write(const GameObject& root);
    // The file of a scene made of these roots.
    static std::string WriteScene(const std::vector<GameObject*>& roots);
};

}  // namespace engine
