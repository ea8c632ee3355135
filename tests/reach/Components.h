// Component types: those the game registers, where the shipped blueprint and scene files place them and where
// the game's code adds them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "reach/Sources.h"
#include "reach/Table.h"

namespace reach {

struct RegisteredType {
    std::string name;
    bool abstract = false;  // files name it only as a base; nothing can add it
    bool base = false;      // other registered types derive from it
};

// A registration in the sources: `Define<cppType>("name")`.
struct TypeDefinition {
    std::string cppType;
    std::string name;
    std::string file;
};

struct ComponentUse {
    std::map<std::string, std::vector<Site>> placed;  // by type name: the file and line of each placement
    std::map<std::string, std::vector<Site>> added;   // by type name: each adding call of the code
};

std::vector<TypeDefinition> ScanDefinitions(const std::vector<SourceFile>& sources);
// The types placed by content/blueprints/**/*.yaml and content/scenes/*.yaml; scenes whose name starts with
// "Dev" are developer scenes. Clip and controller files place nothing.
void ScanPlacements(const std::filesystem::path& contentDir, ComponentUse& use);
// The types the code adds: AddComponent<T>, and the component singletons whose accessor adds them on first
// use (a class template whose static accessor calls AddComponent<T>, reached through Derived::accessor()).
void ScanAdds(const std::vector<SourceFile>& sources, const std::vector<TypeDefinition>& definitions,
              ComponentUse& use);

// The registered types the sources define (the game's, not the engine's) that nothing places or adds outside
// the developer tools.
std::vector<Finding> ComponentFindings(const std::vector<RegisteredType>& registered,
                                       const std::vector<TypeDefinition>& definitions,
                                       const ComponentUse& use);

}  // namespace reach
