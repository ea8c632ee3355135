// Loading a match's field, rigs, weapon and match root from the content files: the choice of weapon,
// crosshair and root pose for target levels and battle stages, the loading notifications, the kept field's
// reuse, the failed loads that go back to the main screen, the weapon swap and the rigs kept between matches;
// and the field manager and plugins on the field files.
#include <gtest/gtest.h>

#include "config/loader/EquipBlueprintLoader.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Shader.h"
#include "frame/FrameHooks.h"
#include "frame/RoutineProvider.h"
#include "frame/core/Core.h"
#include "frame/render/RendererGather.h"
#include "frame/scene/HostUtils.h"
#include "services/DetectHardware.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingComponentTypes.h"
#include "shooting/arrows/ArrowObject.h"
#include "shooting/weapons/MagazineClipController.h"
#include "targets/BaseField.h"
#include "targets/FactoryPlugin.h"
#include "targets/FieldLoadSources.h"
#include "targets/FieldManager.h"
#include "targets/FlagCloth.h"
#include "targets/GaragePlugin.h"
#include "targets/HarbourPlugin.h"
#include "targets/MilitaryPlugin.h"
#include "targets/OutFactoryPlugin.h"
#include "targets/StadiumPlugin.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetComponentTypes.h"

using tarnix::data::WeaponType;
using SOM = StaticObjectManager;

namespace {

// Drives StaticObjectManager through whole match loads, with its sources answered from State and
// each call of interest recorded there. A test sets State, calls LoadBattleField, steps frames
// with Run, then reads the recorded notes and ids, the match root and the manager's static
// objects. Those objects outlive a single test, so SetUp and TearDown both reset them, and tests
// that loop over cases repeat that between cases. The last tests leave the fixture and check the
// field files, the plugins and FieldManager directly.
struct Note {
    std::string name, body;
    float progress = 0;
    bool operator==(const Note&) const = default;
};

// What a fixture's sources answer and what they heard.
struct State {
    WeaponType fitted = WeaponType::Riflt;
    // The leading number picks how the field is loaded: the failure cases below pair 0 with a
    // blueprint, 1 with a scene and 2 with a bundle.
    FieldLoadSources::Shape shape{0, "Field_Harbor"};
    tarnix::data::StageDisplayType stageType{};
    // A value of -1 stands for no weapon in use, which makes the manager ask for a default one.
    int inUse = 1;
    std::set<int> owned;
    // Both lists grow by one id per call, so comparing them with a one-element vector also proves
    // that the call came exactly once.
    std::vector<int> asked, logged;
    bool missingWeapon = false;
    std::string armName = "Arm", bowName = "Bow";
    tarnix::data::Transform crosshair;
    std::vector<Note> notes;
    std::vector<std::string> jumps;
    // Filled by matchReady alone. A load that fails before the match is ready leaves it empty,
    // which is what the failure cases check.
    engine::Ref<engine::GameObject> rootGo;
    int readyWeapon = -1, readyType = -1, backToMain = 0;
};

// Deriving from State lets test bodies use its fields by name, and lets SetUp renew them all in
// one assignment.
class FieldLoad : public ::testing::Test, public State {
  public:
    void SetUp() override {
        targets::LinkComponentTypes();
        shooting::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        Zt::Loader::EquipBlueprintLoader::RegisterPlainMaterials();
        SOM::Reset();
        // The routine runner lives under the boot object in the game and so survives the field's scene load.
        engine::DontDestroyOnLoad(&RoutineProvider::Instance()->gameObject());
        // Assigning through the base class puts every answer and record back to its default
        // without touching the test object itself. Looping tests call SetUp again on the same
        // object, so without this the notes of one case would end the Run of the next.
        State fresh;
        static_cast<State&>(*this) = fresh;
        FieldLoadSources s;
        s.level = [this](int id) -> std::optional<tarnix::data::Level> {
            // Ids above 9 have no record, here and in fieldShape. The failure case with level 12
            // relies on that limit, while the other tests stay below it.
            if (id > 9) return std::nullopt;
            tarnix::data::Level l;
            l.set_id(id);
            l.set_fittedweapon(fitted);
            l.set_posx(0), l.set_posy(1.2f), l.set_posz(-0.5f), l.set_rotx(3);
            return l;
        };
        s.fieldShape = [this](int id) -> std::optional<FieldLoadSources::Shape> {
            if (id > 9) return std::nullopt;
            return shape;
        };
        s.stageType = [this](int) { return stageType; };
        s.choosenFieldID = [] { return 4; };
        s.weaponInUse = [this](WeaponType) { return inUse; };
        s.weaponInUseKP = [] { return 2; };
        s.isWeaponOwn = [this](int id) { return owned.count(id) > 0; };
        s.setWeaponOwn = [this](int id) { owned.insert(id); };
        s.setWeaponInUse = [this](int id) { inUse = id; };
        // The assignment is also the returned value: with inUse at -1, the call stores 3 and
        // answers 3.
        s.setDefaultWeaponDirectly = [this](WeaponType) { return inUse = 3; };
        // Every id gets the same blueprint, so the loaded model doesn't tell which weapon was
        // chosen. Tests have to read the id from asked, logged or readyWeapon.
        s.weaponSrc = [this](int id) {
            asked.push_back(id);
            return missingWeapon ? std::string("Blueprints/Gun_Missing")
                                 : std::string("Blueprints/Gun_Hunter");
        };
        s.armResource = [this](int) { return armName; };
        s.bowResource = [this](int) { return bowName; };
        s.landscapeButtons = [] { return false; };
        s.crosshairTrans = [this] {
            // This shared pointer has an empty owner and merely points at the fixture's member. It
            // tests non-null, yet letting go of it deletes nothing, and it must not be used after
            // the fixture is gone.
            return std::shared_ptr<tarnix::data::Transform>(std::shared_ptr<void>{}, &crosshair);
        };
        s.logWeaponUse = [this](int id) { logged.push_back(id); };
        // Body and type are joined by a slash, so a note with body "mute" and type "out" is stored
        // as "mute/out", the text that Out looks for.
        s.notify = [this](const std::string& n, const std::string& body, const std::string& type) {
            notes.push_back({n, body + "/" + type});
        };
        s.progress = [this](const std::string& n, float p) { notes.push_back({n, "", p}); };
        s.jumpToScene = [this](const std::string& before, const std::string& now) {
            jumps.push_back(before + ">" + now);
        };
        s.matchReady = [this](engine::GameObject& root, ArmController*, int weapon, int type) {
            rootGo = &root;
            readyWeapon = weapon;
            readyType = type;
        };
        s.backToMain = [this] { ++backToMain; };
        SOM::SetSources(s);
    }
    // The content is loaded again after the reset, so that blueprints a test has unregistered are
    // there for whichever test follows.
    void TearDown() override {
        SOM::Reset();
        engine::Application::Reset();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        Zt::Loader::EquipBlueprintLoader::RegisterPlainMaterials();
    }

    // Runs the started routine until the loading screen goes out or a failure sent the game back.
    bool Run() {
        // Either ending stops the stepping, so a failed load does not wait for the limit of 600. A
        // true result therefore means ended, not succeeded: tests that expect a match also check
        // backToMain or what was loaded.
        return engine::Application::StepUntil([this] { return Out() || backToMain > 0; }, 600);
    }
    bool Out() const {
        for (const auto& n : notes)
            if (n.name == "loading" && n.body == "mute/out") return true;
        return false;
    }
    // Reduces the notes to those with a fixed order: the loading screen's and the progress values
    // 0.5 and 2. Values in between are dropped, since how many arrive depends on how the load is
    // spread over frames. Both kept numbers are exact as floats, so comparing with == is sound,
    // and "0.500000" is cut to "0.5".
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (n.name == "loading")
                out.push_back("loading " + n.body);
            else if (n.progress == 0.5f || n.progress == 2.0f)
                out.push_back(n.name + " " + std::to_string(n.progress).substr(0, 3));
        return out;
    }
};

TEST_F(FieldLoad, TargetLevelLoadsFieldRigsWeaponAndRootInOrder) {
    SOM::LoadBattleField(1, 0);
    ASSERT_TRUE(Run());
    EXPECT_EQ(backToMain, 0);
    EXPECT_FALSE(SOM::LastLoadFailed());
    EXPECT_EQ(Names(), (std::vector<std::string>{"loading mute/in", "loadpro 0.5", "loadpro 2.0",
                                                 "loading mute/out"}));
    // The progress before the field is ready stays within its half.
    for (const auto& n : notes)
        if (n.name == "loadpro") {
            EXPECT_TRUE(n.progress <= 0.5f || n.progress == 2.0f) << n.progress;
        }
    ASSERT_TRUE(SOM::goField);
    EXPECT_EQ(SOM::goField->name(), "UnPack/Field_Harbor");
    // Create marks a field made by this load. The next test expects Cached for one that was kept.
    EXPECT_EQ(SOM::cacheStatus, SOM::CacheStatus::Create);
    ASSERT_TRUE(SOM::goArm && SOM::goBow && SOM::goCrossHair);
    EXPECT_NE(SOM::goCrossHair->name().find("Crosshair"), std::string::npos);
    ASSERT_TRUE(rootGo);
    // A find result of 0 means the name starts with "ShootScene", so a suffix added to the
    // instance's name does no harm.
    EXPECT_EQ(rootGo->name().find("ShootScene"), 0u);
    // These are posx, posy and posz of the level record built in SetUp, so the root's pose comes
    // from the level and not from the blueprint.
    EXPECT_EQ(rootGo->transform().localPosition(), engine::Vector3(0, 1.2f, -0.5f));
    EXPECT_EQ(readyWeapon, 1);
    EXPECT_EQ(readyType, 0);
    EXPECT_EQ(jumps.size(), 1u);
    EXPECT_EQ(logged, std::vector<int>{1});
    // The crosshair placement of the loaded weapon is kept for the crosshair.
    EXPECT_FLOAT_EQ(crosshair.rotation().y(), 180);
    EXPECT_FLOAT_EQ(crosshair.scale().x(), 0.5f);
}

TEST_F(FieldLoad, SecondMatchReusesTheKeptFieldAndRigs) {
    SOM::LoadBattleField(1, 0);
    ASSERT_TRUE(Run());
    engine::GameObject* field = SOM::goField.get();
    engine::GameObject* arm = SOM::goArm.get();
    // Hidden on purpose: the activeSelf check below then proves that reuse shows the field again,
    // not merely that nobody had hidden it.
    field->SetActive(false);
    // Out searches all recorded notes. With the first match's "mute/out" still in the list, Run
    // would end before the second load had done its work.
    notes.clear();
    SOM::LoadBattleField(2, 0);
    ASSERT_TRUE(Run());
    EXPECT_EQ(SOM::cacheStatus, SOM::CacheStatus::Cached);
    EXPECT_EQ(SOM::goField.get(), field);
    EXPECT_TRUE(field->activeSelf());
    EXPECT_EQ(SOM::goArm.get(), arm);
    // No field load: no loading screen shown by it, and no field progress.
    EXPECT_EQ(Names(), (std::vector<std::string>{"loadpro 2.0", "loading mute/out"}));
}

TEST_F(FieldLoad, WeaponChoiceOfTargetLevels) {
    struct Case {
        const char* what;
        WeaponType fitted;
        int inUse;
        bool owns23;
        int weapon;
    };
    // Level weapons go through three outcomes. A shotgun level without weapon 23 hands out 23 in
    // place of the 17 in use; once 23 is owned, the 17 in use stays. A weapon in use of -1 falls
    // back to the default, 3, and any other level keeps what is in use, here 2.
    for (const Case& c : {Case{"shotgun level without weapon 23", WeaponType::Shotgun, 17, false, 23},
                          Case{"shotgun level owning weapon 23", WeaponType::Shotgun, 17, true, 17},
                          Case{"no weapon in use", WeaponType::Sniper, -1, false, 3},
                          Case{"weapon in use", WeaponType::Riflt, 2, false, 2}}) {
        SOM::Reset();
        SetUp();
        // The case's values must be set after SetUp, which has just put State back to its
        // defaults, and before LoadBattleField, which reads them.
        fitted = c.fitted, inUse = c.inUse, owned.clear(), asked.clear(), logged.clear();
        if (c.owns23) owned.insert(23);
        SOM::LoadBattleField(1, 0);
        // Checked before any frame is stepped: the weapon is chosen, requested and logged inside
        // the LoadBattleField call itself, not later in the routine.
        EXPECT_EQ(asked, std::vector<int>{c.weapon}) << c.what;
        EXPECT_EQ(logged, std::vector<int>{c.weapon}) << c.what;
        // The handed-out weapon has to end up both owned and in use, otherwise the next shotgun
        // level would hand it out once more.
        if (c.weapon == 23) {
            EXPECT_TRUE(owned.count(23) && inUse == 23) << c.what;
        }
        ASSERT_TRUE(Run()) << c.what;
        SOM::Reset();
        engine::Application::Reset();
    }
}

TEST_F(FieldLoad, CrosshairByWeaponType) {
    struct Case {
        WeaponType type;
        const char* level;
        const char* editor;
    };
    // The second argument of CrosshairAsset matters for the machine gun alone in these cases: it
    // has its own crosshair in a level but the plain one when the flag is true.
    for (const Case& c : {Case{WeaponType::Shotgun, "CrosshairShotgun", "CrosshairShotgun"},
                          Case{WeaponType::Machinegun, "Crosshair_SubmachineGun", "Crosshair"},
                          Case{WeaponType::Riflt, "Crosshair", "Crosshair"},
                          Case{WeaponType::Bow, "Crosshair", "Crosshair"}}) {
        EXPECT_EQ(SOM::CrosshairAsset(c.type), c.level);
        EXPECT_EQ(SOM::CrosshairAsset(c.type, true), c.editor);
    }
    // The machine-gun level loads its crosshair file.
    fitted = WeaponType::Machinegun;
    inUse = 2;
    SOM::LoadBattleField(1, 0);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(SOM::goCrossHair);
    EXPECT_NE(SOM::goCrossHair->name().find("Crosshair_SubmachineGun"), std::string::npos);
}

TEST_F(FieldLoad, TheRigsAndEachCrosshairWearTheDevicesMaterialTier) {
    // A high-end device: each model the equipment loader places leaves its mobile diffuse material.
    ZtCore::Core::hardware = std::make_shared<DetectHardware>(GraphicsDeviceType::Null, 4096, 0, 3);
    // Renderers ask this hook for a material's path, and it answers with the equipment loader's
    // own path generator for that kind. The hook and the hardware object are both global, so the
    // test clears them at its end.
    FrameHooks::Get().render.equipPath = [](EquipType kind, const std::string& asset) {
        return Zt::Loader::EquipBlueprintLoader::pathGenerator.at(kind)->assetPath(asset);
    };
    // Follows model, gatherer, renderer and material in turn and returns a text for a broken link
    // instead of a null, so a failed comparison shows how far it got.
    auto worn = [](const engine::Ref<engine::GameObject>& model) -> std::string {
        auto* gather = model ? model->GetComponentInChildren<RendererGather>(true) : nullptr;
        if (!gather || !gather->Fit_Renderer) return "no switchable material";
        engine::Material* m = gather->Fit_Renderer->sharedMaterial();
        return m ? m->name() : "none";
    };
    SOM::LoadBattleField(1, 0);
    ASSERT_TRUE(Run());
    engine::Application::StepFrames(4);  // the materials' own loads
    EXPECT_EQ(worn(SOM::goArm), "Arm_PBR");
    EXPECT_EQ(worn(SOM::goBow), "Bow_PBR");
    EXPECT_EQ(worn(SOM::goCrossHair), "Crosshair_PBR");
    // The crosshairs of the other weapon types, placed by the same loader.
    for (WeaponType type : {WeaponType::Shotgun, WeaponType::Machinegun}) {
        SCOPED_TRACE(SOM::CrosshairAsset(type));
        Zt::Loader::EquipBlueprintLoader loader;
        loader.init(SOM::CrosshairAsset(type), DetectHardware::DeviceTier(), EquipType::Crosshair);
        // The callback fills this some frames later, so it is read after the stepping and asserted
        // before its material is looked at.
        engine::Ref<engine::GameObject> placed;
        loader.LoadAsync(nullptr, [&](engine::GameObject* g) { placed = g; });
        engine::Application::StepFrames(8);
        ASSERT_TRUE(placed);
        EXPECT_EQ(worn(placed), "Crosshair_PBR");
    }
    FrameHooks::Get().render.equipPath = nullptr;
    ZtCore::Core::hardware.reset();
}

TEST_F(FieldLoad, BattleStagesLoadTheBattleFieldAndPlaceTheRootByStageType) {
    struct Case {
        tarnix::data::StageDisplayType type;
        int weapon;
        engine::Vector3 pos;
        float tilt;
    };
    // The unlimited stage brings its own weapon, 1000, and a raised root set back to z -18.47
    // without tilt. Any other type takes 2 from weaponInUseKP. State's inUse is 1, so a mix-up of
    // the two weapon sources would show up as 1.
    for (const Case& c : {Case{tarnix::data::UnlimitedFirepower, 1000, {0, 10.67f, -18.47f}, 0},
                          Case{tarnix::data::StageDisplayType{}, 2, {0, 3.5f, 0}, 5}}) {
        SOM::Reset();
        SetUp();
        stageType = c.type;
        SOM::LoadBattleField(4, 1);
        ASSERT_TRUE(Run());
        EXPECT_EQ(backToMain, 0);
        EXPECT_EQ(asked, std::vector<int>{c.weapon});
        EXPECT_EQ(readyWeapon, c.weapon);
        EXPECT_EQ(readyType, 1);
        ASSERT_TRUE(SOM::goField);
        // In battle the field comes with the scene Bake_kp and is its "GoField" object, so the
        // Field_Harbor shape in State plays no part.
        EXPECT_EQ(SOM::goField->name(), "GoField");
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Bake_kp");
        EXPECT_FALSE(SOM::goCrossHair) << "no crosshair in battle";
        ASSERT_TRUE(rootGo);
        EXPECT_EQ(rootGo->transform().localPosition(), c.pos);
        EXPECT_NEAR(rootGo->transform().localEulerAngles().x, c.tilt, 1e-3);
        // No scene-jump report and no final progress in battle.
        EXPECT_TRUE(jumps.empty());
        EXPECT_EQ(Names(), (std::vector<std::string>{"loading mute/in", "loading mute/out"}));
        SOM::Reset();
        engine::Application::Reset();
    }
}

// The battle room's own field replaces the battle scene's kept field once the room has loaded.
TEST_F(FieldLoad, TheBattleRoomsFieldBecomesTheKeptField) {
    engine::Ref<engine::GameObject> room;
    auto& s = SOM::Sources();
    // The routine yields once before it creates the field, so roomField answers null until the
    // room has loaded. A manager that asked too early would keep the scene's field and fail the
    // comparison below. The captures live in the lambda held by Sources, which must stay in place
    // until the routine has finished.
    s.loadBattleRoom = [&room]() -> engine::Routine {
        co_yield nullptr;
        room = engine::GameObject::Create("GoField");
    };
    s.roomField = [&room]() -> engine::GameObject* { return room.get(); };
    SOM::LoadBattleField(4, 1);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(room);
    EXPECT_EQ(SOM::goField.get(), room.get());
    EXPECT_EQ(backToMain, 0);
}

// Each load that finds nothing ends the loading: the failure logged, the loading screen hidden, the game
// sent back to the main screen, no match root made.
TEST_F(FieldLoad, FailedLoadsEndTheLoadingAndGoBackToTheMainScreen) {
    struct Case {
        const char* what;
        std::function<void(FieldLoad&)> arrange;
        int level, gameType;
        const char* logged;
    };
    // Each case breaks one link of the load chain and names the text its log must contain. State's
    // fields spoil the field, weapon, arm and bow. Level 12 lies above the limit of the level
    // sources. The crosshair and the match root have no field in State, so their blueprints are
    // unregistered instead. Game type 1 repeats the weapon, bow and root failures in a battle.
    const std::vector<Case> cases = {
        {"field blueprint",
         [](FieldLoad& f) {
             f.shape = {0, "Field_Nowhere"};
         },
         1, 0, "field \"Field_Nowhere\""},
        {"field scene",
         [](FieldLoad& f) {
             f.shape = {1, "Bake_Nowhere"};
         },
         1, 0, "field \"Bake_Nowhere\""},
        {"field bundle",
         [](FieldLoad& f) {
             f.shape = {2, "fields@Nowhere"};
         },
         1, 0, "field \"fields@Nowhere\""},
        {"level records", [](FieldLoad&) {}, 12, 0, "level 12's field record"},
        {"weapon", [](FieldLoad& f) { f.missingWeapon = true; }, 1, 0, "weapon \"Blueprints/Gun_Missing\""},
        {"arm", [](FieldLoad& f) { f.armName = "NoArm"; }, 1, 0, "arm did not load"},
        {"bow", [](FieldLoad& f) { f.bowName = "NoBow"; }, 1, 0, "bow did not load"},
        {"crosshair", [](FieldLoad&) { engine::Resources::Unregister("Blueprints/Crosshairs/Crosshair"); }, 1,
         0, "crosshair did not load"},
        {"match root", [](FieldLoad&) { engine::Resources::Unregister("UnPack/ShootScene"); }, 1, 0,
         "match root \"UnPack/ShootScene\""},
        {"battle weapon", [](FieldLoad& f) { f.missingWeapon = true; }, 4, 1,
         "weapon \"Blueprints/Gun_Missing\""},
        {"battle bow", [](FieldLoad& f) { f.bowName = "NoBow"; }, 4, 1, "bow did not load"},
        {"battle root", [](FieldLoad&) { engine::Resources::Unregister("UnPack/ShootScene"); }, 4, 1,
         "match root \"UnPack/ShootScene\""},
    };
    for (const Case& c : cases) {
        SOM::Reset();
        // SetUp loads the content folder anew, bringing back what the previous case unregistered.
        // It has to run before arrange, or it would undo this case's own damage.
        SetUp();
        c.arrange(*this);
        // Opened after the set-up and closed with each turn of the loop, so a message from an
        // earlier case can't satisfy this one.
        engine::LogCapture log;
        SOM::LoadBattleField(c.level, c.gameType);
        ASSERT_TRUE(Run()) << c.what << ": the loading never ended";
        EXPECT_EQ(backToMain, 1) << c.what;
        EXPECT_TRUE(SOM::LastLoadFailed()) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_TRUE(Out()) << c.what << ": the loading screen stays";
        EXPECT_FALSE(rootGo) << c.what;
        EXPECT_TRUE(jumps.empty()) << c.what;
        // Nothing more happens once the loading ended.
        engine::Application::StepFrames(120);
        // Still exactly 1 after 120 more frames: a routine that went on past its failure would
        // report a second time or build a root late.
        EXPECT_EQ(backToMain, 1) << c.what;
        SOM::Reset();
        engine::Application::Reset();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        Zt::Loader::EquipBlueprintLoader::RegisterPlainMaterials();
    }
}

TEST_F(FieldLoad, SwapWhileSwappingIsRefusedAndTheFirstCompletes) {
    std::vector<bool> answers;
    // FieldManager serves here merely as a component that can host coroutines; the swap itself is
    // static.
    auto* runner = engine::GameObject::Create("runner")->AddComponent<FieldManager>();
    runner->StartCoroutine(SOM::SwapWeapon(1, [&](bool ok) { answers.push_back(ok); }));
    runner->StartCoroutine(SOM::SwapWeapon(2, [&](bool ok) { answers.push_back(ok); }));
    // No frame has been stepped yet, so the single false must come from the second swap, refused
    // as soon as it starts. The first is still loading and adds its true later, giving false,
    // true.
    EXPECT_EQ(answers, std::vector<bool>{false});
    ASSERT_TRUE(engine::Application::StepUntil([&] { return answers.size() == 2; }, 300));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(SOM::isSwaping);
    // A swap to a weapon that does not load answers false and frees the next swap.
    missingWeapon = true;
    // The failing swap must clear isSwaping as well, because a flag left set would refuse every
    // swap after it.
    runner->StartCoroutine(SOM::SwapWeapon(3, [&](bool ok) { answers.push_back(ok); }));
    ASSERT_TRUE(engine::Application::StepUntil([&] { return answers.size() == 3; }, 300));
    EXPECT_FALSE(answers.back());
    EXPECT_FALSE(SOM::isSwaping);
}

// After a swap the shooter's player shoots the new weapon and the magazine counter counts its clip.
TEST_F(FieldLoad, SwapGivesThePlayerTheNewWeaponAndTheMagazineItsClip) {
    tarnix::data::GamePredata root;
    // Two weapons with different clips, 5 and 8, make the change visible: after the swap a count
    // of 8 can't be left over from weapon 1.
    for (auto [id, clip] : {std::pair{1, 5}, std::pair{2, 8}}) {
        auto& w = (*root.mutable_weapons())[id];
        w.set_id(id);
        w.set_weapontype(WeaponType::Riflt);
        w.set_clip(clip);
    }
    auto design = tarnix::DesignData::FromRoot(root);
    tarnix::DataHooks::Get().designData = [design] { return design; };
    auto* shooter = engine::GameObject::Create("shooter")->AddComponent<Shooter>();
    shooter->mCurPlayer = std::make_shared<PlayerInfo>();
    shooter->mCurPlayer->setWeapon(root.weapons().at(1));
    auto* magazine = engine::GameObject::Create("magazine")->AddComponent<MagazineClipController>();
    // Matches the weapon given to the player, so that preWeapon has a known value, 1, once the
    // swap moves on to 2.
    magazine->curr_Weapon = 1;
    bool done = false;
    auto* runner = engine::GameObject::Create("runner")->AddComponent<FieldManager>();
    runner->StartCoroutine(SOM::SwapWeapon(2, [&](bool ok) { done = ok; }));
    // The callback stores its answer in done, so a refused or failed swap leaves it false and the
    // wait runs to its limit and fails the test.
    ASSERT_TRUE(engine::Application::StepUntil([&] { return done; }, 300));
    EXPECT_EQ(shooter->mCurPlayer->weapon().id(), 2);
    EXPECT_EQ(magazine->curr_Weapon, 2);
    EXPECT_EQ(magazine->preWeapon, 1);
    EXPECT_EQ(magazine->clipCapcity, 8);
    tarnix::DataHooks::Get().designData = nullptr;
}

TEST_F(FieldLoad, SafeReuseDestroysStuckArrowsAndHidesTheRigsAtTheOrigin) {
    auto* parent = engine::GameObject::Create("aim");
    // The parent sits away from the origin and both rigs hang under it with no offset. They can
    // reach world position zero only if safeReuse really moves them, not by standing there
    // already.
    parent->transform().setPosition({3, 4, 5});
    SOM::goBow = engine::GameObject::Create("bow");
    SOM::goArm = engine::GameObject::Create("arm");
    SOM::goBow->transform().SetParent(&parent->transform(), false);
    SOM::goArm->transform().SetParent(&parent->transform(), false);
    auto* mid = engine::GameObject::Create("string");
    mid->transform().SetParent(&SOM::goBow->transform(), false);
    std::vector<engine::Ref<engine::GameObject>> arrows;
    // One arrow hangs directly under the bow and two sit deeper, under the string. Just the second
    // carries an ArrowObject, so the search must go below the first level and must also catch
    // arrows known by name alone.
    for (engine::Transform* under : {&SOM::goBow->transform(), &mid->transform(), &mid->transform()}) {
        auto* a = engine::GameObject::Create("Arrow");
        a->transform().SetParent(under, false);
        arrows.push_back(a);
    }
    arrows[1]->AddComponent<ArrowObject>();
    SOM::safeReuse();
    for (auto& a : arrows) EXPECT_FALSE(a) << "an arrow stayed under the bow";
    // The string itself has to survive: clearing the arrows must not take away the bow part they
    // hung on.
    EXPECT_TRUE(mid);
    for (auto* rig : {SOM::goBow.get(), SOM::goArm.get()}) {
        EXPECT_EQ(rig->transform().parent(), nullptr);
        EXPECT_EQ(rig->transform().position(), engine::Vector3::zero());
        EXPECT_FALSE(rig->activeSelf());
    }
    // Shown again on reuse; an arrow is never kept here.
    EXPECT_TRUE(SOM::activeReused(Zt::Loader::EquipType::Bow));
    EXPECT_TRUE(SOM::goBow->activeSelf());
    EXPECT_FALSE(SOM::activeReused(Zt::Loader::EquipType::Arrow));
    // This test made no crosshair, so there is nothing to show again and the answer is false,
    // unlike for the bow.
    EXPECT_FALSE(SOM::activeReused(Zt::Loader::EquipType::Crosshair));
    SOM::safeFree();
    EXPECT_FALSE(SOM::goField);
}

// The field files: each has the objects the match looks for and its plugin, with colliders on the shot
// layers.
TEST(FieldFiles, EveryShootingFieldHasItsObjectsAndPlugin) {
    targets::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    Zt::Loader::EquipBlueprintLoader::RegisterPlainMaterials();
    const int ground = 8, wall = 9, door = 10;
    for (const char* scene : {"Bake_Garage", "Bake_Harbour", "Bake_Military", "Bake_Military2",
                              "Bake_OutFactory_Daylight", "Bake_OutFactory_night", "Bake_Factory_Drop",
                              "Bake_kp", "Field_Factory", "UnPack/Field_Harbor", "UnPack/Field_Desert"}) {
        engine::GameObject* field = nullptr;
        const std::string name = scene;
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test. Names beginning with "UnPack/" are blueprints to instantiate; the rest
        // are scenes whose field is found as "GoField".
        if (name.rfind("UnPack/", 0) == 0) {
            auto* bp = engine::Resources::Load<engine::Blueprint>(name);
            ASSERT_TRUE(bp) << name;
            field = engine::Instantiate(bp);
        } else {
            engine::SceneManager::LoadScene(name);
            field = engine::GameObject::Find("GoField");
        }
        ASSERT_TRUE(field) << name;
        EXPECT_TRUE(field->GetComponent<BaseField>()) << name;
        for (const char* child : {"ground", "sky", "door"})
            EXPECT_TRUE(HostUtils::FindChild(&field->transform(), child)) << name << " " << child;
        EXPECT_TRUE(engine::GameObject::FindWithTag("amsound")) << name;
        EXPECT_TRUE(engine::GameObject::FindWithTag("FxTemporaire")) << name;
        for (int d : {30, 50, 70, 90})
            EXPECT_TRUE(HostUtils::FindChild(&field->transform(), "sign_" + std::to_string(d))) << name;
        std::set<int> layers;
        for (auto* c : field->GetComponentsInChildren<engine::BoxCollider>())
            layers.insert(c->gameObject().layer());
        // Comparing whole sets checks both ways: each of the three layers has at least one
        // collider, and none of the colliders found lies on another layer.
        EXPECT_EQ(layers, (std::set<int>{ground, wall, door})) << name;
        // Clears the field before the next name, since Find and FindWithTag could otherwise answer
        // with objects of the previous one.
        engine::Application::Reset();
    }
}

TEST(FieldPlugins, ShadowsSunAndWindOfThePlugins) {
    engine::Application::Reset();
    auto* go = engine::GameObject::Create("field");
    struct Case {
        BaseField* plugin;
        float shadowAlpha;
    };
    // Two OutFactoryPlugins share the object and differ in this flag alone: 0.67 with daylight,
    // 0.42 without.
    auto* day = go->AddComponent<OutFactoryPlugin>();
    day->Daylight = true;
    for (const Case& c :
         {Case{go->AddComponent<GaragePlugin>(), 0.5f}, Case{go->AddComponent<HarbourPlugin>(), 0.24f},
          Case{go->AddComponent<OutFactoryPlugin>(), 0.42f}, Case{day, 0.67f},
          Case{go->AddComponent<MilitaryPlugin>(), 0.58f}})
        EXPECT_FLOAT_EQ(c.plugin->shadowColor().a, c.shadowAlpha);
    {
        engine::LogCapture log;
        auto* factory = go->AddComponent<FactoryPlugin>();
        (void)factory->shadowColor();
        EXPECT_TRUE(log.Contains("not implemented"));
    }
    // Without a sun: the default light and the warm white.
    auto* harbour = go->GetComponent<HarbourPlugin>();
    EXPECT_EQ(harbour->sunDirection(), engine::Vector3(0.27f, -0.19f, 0.95f));
    EXPECT_EQ(harbour->sunColor(), (engine::Color{1, 0.96f, 0.84f, 1}));

    // The force comes in steps, not in proportion: 0.05 and 0.1 both give 1.5, 2 and 5 both give
    // 10, and the negative wind -2 gives -10.
    for (float w : {0.05f, 0.1f, 2.0f, 5.0f, -2.0f}) {
        const float want = w < 0 ? -10.0f : w >= 2 ? 10.0f : 1.5f;
        EXPECT_FLOAT_EQ(StadiumPlugin::FlagForce(w), want) << w;
    }
    auto* stadium = go->AddComponent<StadiumPlugin>();
    stadium->Horizontal_Flag.push_back(go->AddComponent<FlagCloth>());
    // The flag takes x and y through the same steps, 2 to 10 and -2 to -10, while the 7 in z is
    // dropped and comes out as 0.
    stadium->windTakeEffect({2, -2, 7});
    EXPECT_EQ(stadium->Horizontal_Flag[0]->externalAcceleration, engine::Vector3(10, -10, 0));
}

TEST(FieldPlugins, SkyRotationFollowsTheWind) {
    engine::Application::Reset();
    auto shader = std::make_shared<engine::Shader>("Skybox");
    auto sky = std::make_shared<engine::Material>(shader.get());
    // The skybox must be in place before the plugin is added, because the keyword is expected
    // right after AddComponent. The setting takes a raw pointer, so the test clears it again
    // before the local material is destroyed.
    engine::RenderSettings::setSkybox(sky.get());
    auto* plugin = engine::GameObject::Create("field")->AddComponent<HarbourPlugin>();
    EXPECT_TRUE(sky->IsKeywordEnabled("_FANCY_STUFF"));
    struct Case {
        engine::Vector3 wind;
        float speed;
    };
    // The speeds fit a tenth of x plus y with a floor of 0.1: calm air still gives 0.1, and (1, 1,
    // 0) gives 0.2, where the wind's length would give about 0.14.
    for (const Case& c :
         {Case{{0, 0, 0}, 0.1f}, Case{{1, 0, 0}, 0.1f}, Case{{2, 0, 0}, 0.2f}, Case{{1, 1, 0}, 0.2f}}) {
        plugin->windTakeEffect(c.wind);
        EXPECT_FLOAT_EQ(sky->GetFloat("_AngleSpeed"), c.speed) << c.wind.x;
    }
    engine::RenderSettings::setSkybox(nullptr);
}

TEST(FieldManagerTest, WindReachesTheSkyAnimatorAndThePlugin) {
    targets::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    Zt::Loader::EquipBlueprintLoader::RegisterPlainMaterials();
    SOM::Reset();
    engine::SceneManager::LoadScene("Bake_Military");
    // Set before the manager is added, since mField is expected to be filled as soon as
    // AddComponent returns.
    SOM::goField = engine::GameObject::Find("GoField");
    ASSERT_TRUE(SOM::goField);
    auto* fm = engine::GameObject::Create("fm")->AddComponent<FieldManager>();
    ASSERT_NE(fm->mField, nullptr);
    auto* animator = HostUtils::FindChild(&SOM::goField->transform(), "sky")
                         ->gameObject()
                         .GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    fm->windTakeEffect({0, 0, 0});
    // Calm air gives a tiny speed rather than 0, so the animator is not stopped altogether; a wind
    // of 2 gives 0.002.
    EXPECT_FLOAT_EQ(animator->speed(), 0.0001f);
    fm->windTakeEffect({2, 0, 0});
    EXPECT_FLOAT_EQ(animator->speed(), 0.002f);

    // The attend: none set reports at once; a skip after the end reports nothing more.
    std::vector<int> done;
    fm->PlayAttend([&](int bits) { done.push_back(bits); });
    // The 16 arrives within the PlayAttend call, with no frame stepped in between, so callers must
    // be ready for their callback to run before it returns.
    EXPECT_EQ(done, std::vector<int>{16});
    fm->OnJumpAttend([&](int bits) { done.push_back(bits); });
    EXPECT_EQ(done, std::vector<int>{16});
    SOM::Reset();
    engine::Application::Reset();
}

}  // namespace
