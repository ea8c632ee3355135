// Clip, animator controller, texture and material files: what a file carries comes back from writing it, a
// running animator behaves the same on a controller read from its file, a legacy player takes its clips from
// a blueprint, a folder registers clips and textures before the controllers and materials that name them, and
// bad files are reported and left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

// Creates the missing folders first, because opening a file for writing does not. The stream is a
// temporary, so the text is flushed and the file closed before the function returns and a load can
// read it.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// The later event is written first, which makes the order of the parsed events a real check. The
// two events use different payload fields, an int in one and a string with a float in the other.
const char* kFire = R"(clip:
  name: Fire
  length: 0.5
  frameRate: 30
  wrapMode: Once
  legacy: false
  events:
    - { time: 0.4, function: OnShell, int: 2 }
    - { time: 0.1, function: OnFlash, string: muzzle, float: 0.25 }
)";

// Leaves out the frame rate and the events, so it also serves to check what a short file gets by
// default.
const char* kIdle = "clip: { name: Idle, length: 1, wrapMode: Loop, legacy: false }\n";

// Holds one transition of each kind the tests need: one with no "from", which applies from any
// state, one that leaves at the end of the clip, and one with two conditions that must both hold.
// The clips are named by path, so they have to be registered before this text is parsed.
const char* kGun = R"(animator:
  name: Gun
  defaultState: Idle
  parameters:
    - { name: Fire, type: Trigger }
    - { name: Bullets, type: Int, default: 3 }
    - { name: MulSpeed, type: Float, default: 1.5 }
    - { name: Reloading, type: Bool }
  states:
    - { name: Idle, clip: Tests/Anim/Idle }
    - { name: Fire, clip: Tests/Anim/Fire, speed: 2, speedParameter: MulSpeed, tag: shot }
    - { name: Empty }
  transitions:
    - { to: Fire, conditions: [ { mode: If, parameter: Fire } ], duration: 0 }
    - { from: Fire, to: Idle, hasExitTime: true, exitTime: 1, duration: 0.1, hasFixedDuration: true }
    - from: Idle
      to: Empty
      conditions: [ { mode: Less, parameter: Bullets, threshold: 1 }, { mode: IfNot, parameter: Reloading } ]
)";

// Sits beside an animator and records the events that reach it, in order and with their payload.
// The handler names match the functions named in the Fire clip.
struct Receiver : Component, AnimationEventReceiver {
    std::vector<std::string> got;
    Receiver() {
        AddEventHandler("OnFlash",
                        [this](const AnimationEvent& e) { got.push_back("flash " + e.stringParameter); });
        AddEventHandler("OnShell", [this](const AnimationEvent& e) {
            got.push_back("shell " + std::to_string(e.intParameter));
        });
    }
};

// The clips go in before the controller, which looks them up by path while it is being registered
// and is refused if one is missing. A failed ASSERT here leaves this helper but not the test that
// called it.
void RegisterGun() {
    ASSERT_NE(Blueprints::RegisterClip("Tests/Anim/Fire", kFire, "Fire.yaml"), nullptr);
    ASSERT_NE(Blueprints::RegisterClip("Tests/Anim/Idle", kIdle, "Idle.yaml"), nullptr);
    ASSERT_NE(Blueprints::RegisterController("Tests/Anim/Gun", kGun, "Gun.yaml"), nullptr);
}

}  // namespace

// Checks the fields one by one and then a round trip through the writer.
TEST(AnimationFiles, AClipCarriesItsTimingWrapAndOrderedEventsAndWritesBackTheSame) {
    auto clip = Blueprints::ParseClip(kFire, "Fire.yaml");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Fire");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FLOAT_EQ(clip->frameRate(), 30);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Once);
    EXPECT_FALSE(clip->legacy());
    // The size is asserted before the events are indexed, so a clip that lost one ends the test
    // instead of reading past the end.
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].functionName, "OnFlash");  // ordered by time, not by the file
    EXPECT_EQ(clip->events()[0].stringParameter, "muzzle");
    EXPECT_FLOAT_EQ(clip->events()[0].floatParameter, 0.25f);
    EXPECT_EQ(clip->events()[1].intParameter, 2);

    // The written text is compared with a second writing and not with the source, whose layout and
    // event order differ from the writer's. If parsing or writing dropped a field the first time,
    // the field checks above are what would show it.
    const std::string text = Blueprints::WriteClip(*clip);
    auto again = Blueprints::ParseClip(text, "written.yaml");
    ASSERT_NE(again, nullptr) << text;
    EXPECT_EQ(Blueprints::WriteClip(*again), text);
    // Defaults a short file leaves out.
    auto idle = Blueprints::ParseClip(kIdle, "Idle.yaml");
    ASSERT_NE(idle, nullptr);
    // The frame rate was not in the file, so 60 is the default. Looping follows from the wrap
    // mode, which was given.
    EXPECT_FLOAT_EQ(idle->frameRate(), 60);
    EXPECT_TRUE(idle->isLooping());
}

TEST(AnimationFiles, AControllerCarriesStatesParametersAndTransitionsAndWritesBackTheSame) {
    RegisterGun();
    auto* gun = Resources::Load<RuntimeAnimatorController>("Tests/Anim/Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->name(), "Gun");
    EXPECT_EQ(gun->defaultState(), "Idle");
    ASSERT_EQ(gun->states().size(), 3u);
    const AnimatorStateDesc* fire = gun->FindState("Fire");
    ASSERT_NE(fire, nullptr);
    // The pointers are compared, so the state must refer to the registered clip itself and not to
    // a copy of it.
    EXPECT_EQ(fire->clip, Resources::Load<AnimationClip>("Tests/Anim/Fire"));
    EXPECT_FLOAT_EQ(fire->speed, 2);
    EXPECT_EQ(fire->speedParameter, "MulSpeed");
    EXPECT_EQ(fire->tag, "shot");
    // A state without a clip is legal and has a null clip, so code that plays states must allow
    // for it.
    EXPECT_EQ(gun->FindState("Empty")->clip, nullptr);
    ASSERT_EQ(gun->parameters().size(), 4u);
    // Parameters keep the order of the file: index 1 is Bullets and index 2 is MulSpeed, and each
    // default sits in the field for its type.
    EXPECT_EQ(gun->parameters()[1].defaultInt, 3);
    EXPECT_FLOAT_EQ(gun->parameters()[2].defaultFloat, 1.5f);
    ASSERT_EQ(gun->transitions().size(), 3u);
    // An empty "from" is how a transition from any state is stored.
    EXPECT_TRUE(gun->transitions()[0].from.empty());
    EXPECT_TRUE(gun->transitions()[1].hasFixedDuration);
    ASSERT_EQ(gun->transitions()[2].conditions.size(), 2u);
    EXPECT_EQ(gun->transitions()[2].conditions[0].mode, AnimatorConditionMode::Less);
    EXPECT_FLOAT_EQ(gun->transitions()[2].conditions[0].threshold, 1);

    const std::string text = Blueprints::WriteController(*gun);
    // Reading the written controller back resolves its clip paths again, so the clips from
    // RegisterGun must still be registered at this point.
    auto again = Blueprints::ParseController(text, "written.yaml");
    ASSERT_NE(again, nullptr) << text;
    EXPECT_EQ(Blueprints::WriteController(*again), text);
}

// Runs the controller through its whole path: the default state, the trigger into Fire, the timed
// return to Idle, and the conditional move to Empty.
TEST(AnimationFiles, AnAnimatorRunsAControllerFromItsFileWithItsClipsEventsAndDefaults) {
    Application::Reset();
    RegisterGun();
    auto* g = GameObject::Create("gun");
    // The receiver is on the same object as the animator, which is where animation events are
    // delivered.
    auto* rec = g->AddComponent<Receiver>();
    auto* an = g->AddComponent<Animator>();
    an->setRuntimeAnimatorController(Resources::Load<RuntimeAnimatorController>("Tests/Anim/Gun"));
    // One step brings the animator into its default state. Bullets reads 3 without having been
    // set, from the default in the file.
    Application::Step(0.05f);
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(an->GetInteger("Bullets"), 3);
    an->SetTrigger("Fire");
    // Fire runs at 2 x 1.5 the clip's speed: its 0.5 s pass, with both events, takes 1/6 s.
    Application::StepFrames(2, 0.05f);
    // Two frames are 0.1 seconds, less than the 1/6 second the pass takes, so the animator must
    // still be in Fire.
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Fire"));
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsTag("shot"));
    // Six more frames make 0.4 seconds since the trigger. The pass of 1/6 second and the blend of
    // 0.1 need about 0.27, so the return to Idle is complete.
    Application::StepFrames(6, 0.05f);
    // Each event arrives exactly once and in order of time, though the file lists them the other
    // way round.
    EXPECT_EQ(rec->got, (std::vector<std::string>{"flash muzzle", "shell 2"}));
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // An int below its threshold with the bool off takes Idle to the clip-less state.
    an->SetInteger("Bullets", 0);
    Application::StepFrames(2, 0.05f);
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Empty"));
}

// Goes from text to a live object and back to text, to show which of the player's clips belong to
// the blueprint.
TEST(AnimationFiles, ALegacyPlayerTakesItsClipsFromABlueprintAndWritesThemBack) {
    Application::Reset();
    RegisterGun();
    const char* rig = R"(name: Rig
components:
  - Animation: { clip: Tests/Anim/Idle, clips: [Tests/Anim/Idle, Tests/Anim/Fire] }
)";
    ASSERT_NE(Blueprints::Register("Tests/Anim/Rig", rig, "Rig.yaml"), nullptr);
    GameObject* g = Instantiate(Resources::Load<Blueprint>("Tests/Anim/Rig"));
    auto* anim = g->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    // Idle is named both as the default clip and in the list, and still counts once.
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_EQ(anim->GetClip("Fire"), Resources::Load<AnimationClip>("Tests/Anim/Fire"));
    EXPECT_TRUE(anim->Play("Fire"));
    // A state under another name stays a run-time one.
    anim->AddClip(anim->GetClip("Fire"), "Fire_backup");
    // Just the clips with a registered path of their own are expected in the text. The writer puts
    // the paths in quotes although the source had none, so the search includes them.
    const std::string text = Blueprints::Write(*g);
    EXPECT_NE(text.find("clips: [\"Tests/Anim/Idle\", \"Tests/Anim/Fire\"]"), std::string::npos) << text;
    EXPECT_EQ(text.find("Fire_backup"), std::string::npos) << text;
}

// Builds a small content folder on disk and loads it in one call. The counts in the report show
// what became of each file.
TEST(AnimationFiles, AFolderRegistersClipsBeforeTheControllersThatNameThem) {
    namespace fs = std::filesystem;
    // The captured errors are used for the failure message further down, so a controller that did
    // not load tells why.
    LogCapture capture;
    fs::path dir = fs::path(Application::temporaryCachePath()) / "anim-layout";
    // The counts cover the whole folder, so files left from an earlier run would spoil them.
    fs::remove_all(dir);
    // "Animators" sorts before "Clips": the order of kinds, not of names, makes this load.
    std::string gun = kGun;
    // Points the controller at this folder's layout, where a file's path below "blueprints"
    // without its extension is its name. 11 is the length of "Tests/Anim/". The loop ends because
    // the replacement does not contain the text searched for.
    for (std::size_t at; (at = gun.find("Tests/Anim/")) != std::string::npos;) gun.replace(at, 11, "Clips/");
    WriteFile(dir / "blueprints/Animators/Gun.yaml", gun);
    WriteFile(dir / "blueprints/Clips/Fire.yaml", kFire);
    WriteFile(dir / "blueprints/Clips/Idle.yaml", kIdle);
    // A negative length makes this file fail. It has to be counted and left out without stopping
    // the two good clips beside it.
    WriteFile(dir / "blueprints/Clips/Bad.yaml", "clip: { name: Bad, length: -1 }\n");
    WriteFile(dir / "blueprints/Rigs/Rig.yaml",
              "name: Rig\ncomponents:\n  - Animator: { runtimeAnimatorController: "
              "Animators/Gun }\n");
    auto report = Blueprints::LoadFolder(dir.string());
    EXPECT_EQ(report.clips, 2);
    // The message is taken from the list only when there is one, since front() on an empty list is
    // undefined.
    EXPECT_EQ(report.controllers, 1) << (capture.messages(LogType::Error).empty()
                                             ? ""
                                             : capture.messages(LogType::Error).front());
    EXPECT_EQ(report.blueprints, 1);
    EXPECT_EQ(report.failed, 1);
    EXPECT_EQ(Resources::Load<AnimationClip>("Clips/Bad"), nullptr);
    // Instantiating the rig shows that the blueprint's reference leads to the very controller
    // registered from this folder.
    GameObject* g = Instantiate(Resources::Load<Blueprint>("Rigs/Rig"));
    EXPECT_EQ(g->GetComponent<Animator>()->runtimeAnimatorController(),
              Resources::Load<RuntimeAnimatorController>("Animators/Gun"));
}

// One broken text with the report it must cause. The flag chooses between the controller and the
// clip parser, the line is counted from 1, and the message is a part of the expected wording, not
// all of it.
struct BadAsset {
    const char* what;
    bool controller;
    const char* text;
    int line;
    const char* message;
};

// Adds nothing of its own; it carries the parameter and gives the cases their suite name.
class BadAnimationFiles : public ::testing::TestWithParam<BadAsset> {};

// Puts a good asset at the path first and then registers the broken one over it. The registration
// must return null and also remove the good one, so that a stale asset is not used in place of a
// file that no longer parses.
TEST_P(BadAnimationFiles, AreReportedWithFileAndLineAndRemoveWhatThePathHad) {
    const BadAsset& c = GetParam();
    // The good controller names the Fire and Idle clips, so these have to exist even for the
    // controller cases.
    RegisterGun();
    // Capturing starts after the shared setup, so the first error in the list belongs to the case
    // being tested.
    LogCapture capture;
    const std::string path = "Tests/Anim/Bad";
    if (c.controller) {
        ASSERT_NE(Blueprints::RegisterController(path, kGun, "old.yaml"), nullptr);
        EXPECT_EQ(Blueprints::RegisterController(path, c.text, "content/Bad.yaml"), nullptr);
    } else {
        ASSERT_NE(Blueprints::RegisterClip(path, kIdle, "old.yaml"), nullptr);
        EXPECT_EQ(Blueprints::RegisterClip(path, c.text, "content/Bad.yaml"), nullptr);
    }
    EXPECT_FALSE(Resources::Exists(path));
    const auto errors = capture.messages(LogType::Error);
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_NE(errors.front().find("content/Bad.yaml:" + std::to_string(c.line) + ":"), std::string::npos)
        << errors.front();
    EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAnimationFiles,
    ::testing::Values(
        BadAsset{"syntax", false, "clip: { name: [\n", 2, ""},
        BadAsset{"a blueprint where a clip goes", false, "name: Rig\n", 1, "the one key \"clip\""},
        BadAsset{"clip without a name", false, "clip:\n  length: 1\n", 2, "needs a name"},
        BadAsset{"negative length", false, "clip:\n  name: A\n  length: -1\n", 3, "0 or more"},
        BadAsset{"zero frame rate", false, "clip:\n  name: A\n  frameRate: 0\n", 3, "above 0"},
        BadAsset{"unknown wrap", false, "clip:\n  name: A\n  wrapMode: Bounce\n", 3,
                 "unknown value \"Bounce\""},
        BadAsset{"unknown key", false, "clip:\n  name: A\n  loop: true\n", 3, "unknown key \"loop\""},
        BadAsset{"event past the end", false,
                 "clip:\n  name: A\n  length: 1\n  events:\n    - { time: 2, function: F }\n", 5,
                 "outside the clip's length"},
        BadAsset{"event without a function", false, "clip:\n  name: A\n  events:\n    - { time: 0 }\n", 4,
                 "needs a function"},
        BadAsset{"missing clip", true,
                 "animator:\n  name: A\n  states:\n    - { name: S, clip: Tests/Anim/None }\n", 4,
                 "no clip is registered at \"Tests/Anim/None\""},
        BadAsset{"state named twice", true,
                 "animator:\n  name: A\n  states:\n    - { name: S }\n    - { name: S }\n", 5, "named twice"},
        BadAsset{
            "transition to nowhere", true,
            "animator:\n  name: A\n  states: [ { name: S } ]\n  transitions:\n    - { from: S, to: T }\n", 5,
            "unknown state \"T\""},
        BadAsset{
            "condition on an undeclared parameter", true,
            "animator:\n  name: A\n  states: [ { name: S } ]\n  transitions:\n    - { to: S, conditions: [ { "
            "mode: If, parameter: Go } ] }\n",
            5, "unknown parameter \"Go\""},
        BadAsset{"mode that never holds for the type", true,
                 "animator:\n  name: A\n  parameters: [ { name: Go, type: Trigger } ]\n  states: [ { name: S "
                 "} ]\n "
                 " transitions:\n    - { to: S, conditions: [ { mode: Greater, parameter: Go } ] }\n",
                 6, "does not apply to the Trigger parameter"},
        BadAsset{
            "speed parameter that is no float", true,
            "animator:\n  name: A\n  parameters: [ { name: N, type: Int } ]\n  states:\n    - { name: S, "
            "speedParameter: N }\n",
            5, "not a float parameter"},
        BadAsset{"default state that is no state", true,
                 "animator:\n  name: A\n  defaultState: X\n  states: [ { name: S } ]\n", 3, "is not a state"},
        BadAsset{"default on a trigger", true,
                 "animator:\n  name: A\n  parameters:\n    - { name: T, type: Trigger, default: 1 }\n", 4,
                 "no default"}),
    [](const ::testing::TestParamInfo<BadAsset>& i) {
        // Test names may hold just letters, digits and underscores, so other characters become
        // underscores: "negative length" turns into "negative_length". The descriptions must stay
        // distinct after this change, because names within a suite have to be unique. The cast
        // matters because isalnum is undefined for negative values.
        std::string n;
        for (char ch : std::string(i.param.what))
            n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

namespace {

// Texture and material files: a folder registers textures before the materials that name them (a material
// sorting first still finds its texture), and a bad one is reported with its line and registers nothing.
TEST(RenderFiles, AFolderRegistersTexturesBeforeTheMaterialsThatNameThem) {
    namespace fs = std::filesystem;
    LogCapture capture;
    fs::path dir = fs::path(Application::temporaryCachePath()) / "render-layout";
    // Starts from an empty folder, as the report's counts take in everything found there.
    fs::remove_all(dir);
    // The folder "A" sorts before "Tex", so loading by name alone would reach this material while
    // its texture is still unknown.
    WriteFile(dir / "blueprints/A/Wall.yaml",
              "material:\n  name: Wall\n  shader: Mobile/Diffuse\n  mainTexture: Tex/Brick\n");
    WriteFile(dir / "blueprints/Tex/Brick.yaml", "texture: { name: Brick, width: 64, height: 32 }\n");
    // The width is beyond what a texture may have. The file must fail alone, leaving the brick and
    // the wall to load.
    WriteFile(dir / "blueprints/Tex/Huge.yaml", "texture: { name: Huge, width: 100000, height: 1 }\n");
    auto report = Blueprints::LoadFolder(dir.string());
    EXPECT_EQ(report.textures, 1);
    EXPECT_EQ(report.materials, 1);
    EXPECT_EQ(report.failed, 1);
    auto* brick = Resources::Load<Texture>("Tex/Brick");
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->name(), "Brick");
    EXPECT_EQ(brick->width(), 64);
    EXPECT_EQ(brick->height(), 32);
    auto* wall = Resources::Load<Material>("A/Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->shader()->name(), "Mobile/Diffuse");
    // The same object is expected, so the material shares the registered texture.
    EXPECT_EQ(wall->mainTexture(), brick);
    EXPECT_EQ(Resources::Load<Texture>("Tex/Huge"), nullptr);
    ASSERT_FALSE(capture.messages(LogType::Error).empty());
    EXPECT_NE(capture.messages(LogType::Error).front().find("Huge.yaml:1:"), std::string::npos);
}

// Sprite files: registered before the blueprints that name them, in either parsing mode; a bad one is
// reported with its line and the image that names it stays empty.
TEST(RenderFiles, AFolderRegistersSpritesBeforeTheBlueprintsThatNameThem) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(Application::temporaryCachePath()) / "sprite-layout";
    fs::remove_all(dir);
    // The parent names a good sprite and its child a bad one, so a single blueprint shows both
    // outcomes.
    WriteFile(dir / "blueprints/A/Icon.yaml",
              "name: Icon\ncomponents:\n  - Image: { sprite: Pics/Star }\nchildren:\n"
              "  - { name: Bad, components: [ Image: { sprite: Pics/Flat } ] }\n");
    WriteFile(dir / "blueprints/Pics/Star.yaml", "sprite: { name: Star, width: 48, height: 24 }\n");
    WriteFile(dir / "blueprints/Pics/Flat.yaml", "sprite:\n  name: Flat\n  width: 0\n  height: 4\n");
    // The same folder is loaded twice, once with parsing at load and once with parsing put off.
    // What the blueprint ends up with must be the same.
    for (const auto parsing : {Blueprints::Parsing::Now, Blueprints::Parsing::OnFirstLoad}) {
        SCOPED_TRACE(parsing == Blueprints::Parsing::Now ? "now" : "on first load");
        LogCapture capture;
        auto report = Blueprints::LoadFolder(dir.string(), parsing);
        // The counts are checked just for immediate parsing. When parsing is put off, the files
        // have not been read through by the time the report is returned.
        if (parsing == Blueprints::Parsing::Now) {
            EXPECT_EQ(report.sprites, 1);
            EXPECT_EQ(report.failed, 1);
        }
        auto* bp = Resources::Load<Blueprint>("A/Icon");
        ASSERT_NE(bp, nullptr);
        GameObject* icon = Instantiate(bp);
        auto* star = icon->GetComponent<Image>()->sprite();
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->name(), "Star");
        EXPECT_EQ(star->size().x, 48);
        EXPECT_EQ(star->size().y, 24);
        EXPECT_EQ(star, Resources::Load<Sprite>("Pics/Star"));
        // The bad sprite costs the child its picture but not its existence: the object and its
        // Image are there, with a null sprite.
        EXPECT_EQ(icon->transform().Find("Bad")->gameObject().GetComponent<Image>()->sprite(), nullptr);
        // All the errors are searched, not just the first, because the order in which the sprite
        // and its user are reported may differ between the two modes.
        bool told = false;
        for (const auto& e : capture.messages(LogType::Error))
            told = told || (e.find("Flat.yaml:3:") != std::string::npos &&
                            e.find("a sprite's side is 1 to 16384") != std::string::npos);
        EXPECT_TRUE(told);
        // The object goes before the assets it uses. Unregistering the three paths makes the
        // second pass load from its own registration instead of finding the first one's assets.
        DestroyImmediate(icon);
        for (const char* path : {"A/Icon", "Pics/Star", "Pics/Flat"}) Resources::Unregister(path);
    }
}

TEST(RenderFiles, BadMaterialsAreReportedWithTheirLine) {
    // Sand is a proper texture for the good case at the end. Note is registered too but is of
    // another type, so it shows that a path which exists is not enough.
    Resources::Register("Tex/Sand", std::make_shared<Texture>("Sand", 4, 4));
    Resources::Register("Tex/Note", std::make_shared<TextAsset>("Note", "x"));
    const struct {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"material:\n  name: M\n", 2, "needs a shader"},
        {"material:\n  shader: S\n", 2, "needs a name"},
        {"material:\n  name: M\n  shader: S\n  mainTexture: Tex/None\n", 4, "not a registered texture"},
        {"material:\n  name: M\n  shader: S\n  mainTexture: Tex/Note\n", 4, "not a registered texture"},
        {"material:\n  name: M\n  shader: S\n  colour: red\n", 4, "unknown key \"colour\""},
        {"texture:\n  width: 2\n", 2, "needs a name"},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        // rfind with position 0 tests whether the text starts with "texture:", which decides the
        // parser to use.
        const bool texture = std::string(c.text).rfind("texture:", 0) == 0;
        // The two parsers return pointers of different types, so both are turned into bool to fit
        // one conditional expression.
        EXPECT_FALSE(texture ? static_cast<bool>(Blueprints::ParseTexture(c.text, "Bad.yaml"))
                             : static_cast<bool>(Blueprints::ParseMaterial(c.text, "Bad.yaml")))
            << c.text;
        // The capture is made anew for each case, so the first error can't be one left by the case
        // before.
        const auto errors = capture.messages(LogType::Error);
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors.front().find("Bad.yaml:" + std::to_string(c.line) + ":"), std::string::npos)
            << errors.front();
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
    }
    // A material that differs from the refused ones just in naming a real texture must parse, and
    // it must hold the registered texture itself.
    auto ok =
        Blueprints::ParseMaterial("material:\n  name: M\n  shader: S\n  mainTexture: Tex/Sand\n", "Ok.yaml");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->mainTexture(), Resources::Load<Texture>("Tex/Sand"));
    // The registry is shared by the tests in the program, so the two entries made here are taken
    // out again.
    Resources::Unregister("Tex/Sand");
    Resources::Unregister("Tex/Note");
}

}  // namespace
