// Panel blueprints and the paths that open them.
//
// A panel is a blueprint of a UI folder (its resource path starts with "UIBlueprint", "UnPack/" or "Unpack/")
// whose root holds a canvas or a panel component. It is opened when a game source names its resource path in
// a string literal, or uses a named constant whose value is the path, or when a shipped blueprint, scene or
// table file names it. A constant's definition alone opens nothing. The merge screens' panel stack
// builds its paths at run time, "UIBlueprintMerge/" + the name of a ComPanelType value, so a PushPanel or
// OpenPanel of ComPanelType::X (or of an alias of the type) opens "UIBlueprintMerge/X".
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "reach/Sources.h"
#include "reach/Table.h"

namespace reach {

struct PanelBlueprint {
    std::string path;  // the resource path
    std::string root;  // the root component that makes it a panel
};

// The panels under contentDir/blueprints; `panelTypes` are the component types that make a root a panel.
std::vector<PanelBlueprint> ScanPanels(const std::filesystem::path& contentDir,
                                       const std::set<std::string>& panelTypes);

// Each panel nothing opens (or only the developer tools): the sources' literals and panel stack pushes, and
// the content files other than the play scripts and the developer tools' sources naming it.
std::vector<Finding> PanelFindings(const std::vector<PanelBlueprint>& panels,
                                   const std::vector<SourceFile>& sources,
                                   const std::filesystem::path& contentDir);

}  // namespace reach
