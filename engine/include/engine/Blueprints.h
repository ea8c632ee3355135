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
// Debug::LogError with the file, the line and the object path, and yields nothing. So is a file past the
// reader's limits: its size, and its size and nesting once aliases are expanded (each alias is a copy).
//
// Animation clips and animator controllers are files of the same folder, told apart by their one top key:
//
//   clip:                                    # an AnimationClip, served by Resources::Load<AnimationClip>
//     name: Hit
//     length: 0.5                            # seconds
//     frameRate: 30
//     wrapMode: Once                         # WrapMode's names
//     legacy: true                           # played by Animation (true) or by an Animator (false)
//     events: [ { time: 0.2, function: OnHit, string: "", int: 0, float: 0 } ]
//
//   animator:                                # a RuntimeAnimatorController
//     name: Arm
//     defaultState: Idle                     # else the first state
//     parameters: [ { name: Fire, type: Trigger }, { name: MulSpeed, type: Float, default: 1 } ]
//     states: [ { name: Idle, clip: Blueprints/AnimationClips/Arm/Idle, speed: 1, speedParameter: MulSpeed }
//     ] transitions:                           # no `from`: from any state
//       - { from: Idle, to: Fire, conditions: [ { mode: If, parameter: Fire } ], duration: 0.1 }
//
//   texture:                                 # a Texture (no pixels), served by Resources::Load<Texture>
//     name: Room_Dusk
//     width: 512
//     height: 512
//
//   material:                                # a Material
//     name: RoomWalls
//     shader: Mobile/Diffuse
//     mainTexture: ScenesTextures/Room_Day    # a texture's resource path (optional)
//
//   sprite:                                  # a Sprite (no pixels), served by Resources::Load<Sprite>
//     name: Flash_01
//     width: 64
//     height: 64
//
// Clips are registered before textures, textures before materials, materials before controllers, and
// controllers before blueprints, so that each finds what it names.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"

namespace engine {

class BlueprintPlan;
class AnimationClip;
class Material;
class RuntimeAnimatorController;
class Sprite;
class Texture;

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

    // Clip and controller files; null when the file is bad. A controller's clips are resource paths that must
    // be registered already.
    static std::shared_ptr<AnimationClip> ParseClip(std::string_view text, const std::string& file);
    static std::shared_ptr<RuntimeAnimatorController> ParseController(std::string_view text,
                                                                      const std::string& file);
    // Texture and material files; null when the file is bad. A material's texture must be registered already.
    static std::shared_ptr<Texture> ParseTexture(std::string_view text, const std::string& file);
    static std::shared_ptr<Material> ParseMaterial(std::string_view text, const std::string& file);
    // A sprite file; null when the file is bad.
    static std::shared_ptr<Sprite> ParseSprite(std::string_view text, const std::string& file);
    // Parse and register under a resource path; a bad file removes what the path had.
    static AnimationClip* RegisterClip(const std::string& resourcePath, std::string_view text,
                                       const std::string& file);
    static RuntimeAnimatorController* RegisterController(const std::string& resourcePath,
                                                         std::string_view text, const std::string& file);
    // The files of a clip and of a controller; a controller's clips are written by their resource paths
    // (an unregistered one as none, with a warning).
    static std::string WriteClip(const AnimationClip& clip);
    static std::string WriteController(const RuntimeAnimatorController& controller);

    struct FolderReport {
        int blueprints = 0;
        int scenes = 0;
        int clips = 0;
        int controllers = 0;
        int textures = 0;
        int materials = 0;
        int sprites = 0;
        int failed = 0;
    };
    // When a folder's blueprints are parsed: all at once (bad files reported and counted here), or each on
    // its first load (start-up only reads the files; a bad one is reported at that load, which gives null).
    enum class Parsing { Now, OnFirstLoad };
    // Registers `dir`/blueprints/<resource path>.yaml (blueprints, clips, controllers, textures, materials
    // and sprites) and `dir`/scenes/<scene name>.yaml.
    static FolderReport LoadFolder(const std::string& dir, Parsing parsing = Parsing::Now);

    // Told the path of every blueprint, scene and asset file read (null for none): for benchmarks that do the
    // same reads by hand.
    static void SetFileReadObserver(void (*observer)(const std::string& path));

    // The file of a tree (its root and everything under it); references leaving the tree are written as none.
    static std::string Write(const GameObject& root);
    // The file of a scene made of these roots.
    static std::string WriteScene(const std::vector<GameObject*>& roots);
};

}  // namespace engine
