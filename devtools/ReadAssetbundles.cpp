/*
 * Loads target models, a bow, an arm and field scenes from asset bundles by several routes, so
 * that each route can be tried by itself. Start runs only the target pass, makeUpTarget, which
 * goes through the whole name list and repairs each model it finds. The model routes end in Copy,
 * and each copy made is recorded in placed, the state they share. The asynchronous model loads
 * come back through Place and first check that this component still exists. The field routes load
 * scenes additively and leave placed untouched.
 */
#include "devtools/ReadAssetbundles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "config/loader/ResLoaderMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/net/HttpClient.h"
#include "frame/scene/HostUtils.h"
#include "services/DeviceInfo.h"
#include "targets/Env_Missing_Rebuild.h"
#include "targets/Field_Missing.h"
#include "targets/Target_Missing.h"

namespace Zt::Test {

using Zt::Loader::ResLoaderMgr;
using Zt::Missing::Field_Missing;
using Zt::Missing::Target_Missing;

// The names makeUpTarget tries, in this order. Each one serves three purposes: lowercased it gives
// the bundle path, split at '@' it gives the asset name, and unchanged it is the key passed to the
// Target_Missing steps. The spelling therefore has to match the bundle file apart from case,
// including forms such as "BaloonTarget" beside "BalloonTarget". A name with no bundle file is
// skipped without a message, so a typing error here shows only as a target that never appears.
const std::vector<std::string> ReadAssetbundles::TargetNames{"CmsDefault@TargetDefault",
                                                             "CmsDefault@TargetDefault_Small",
                                                             "CmsDefault@TargetDefault_tutorial_x10",
                                                             "CmsDefault@TargetRiseUp",
                                                             "CmsDefault@MoveTargetCircleWave",
                                                             "CmsDefault@PendulumTarget",
                                                             "CmsDefault@Target08",
                                                             "CmsDefault@Target10",
                                                             "CmsDefault@Target11",
                                                             "CmsDefault@Target12",
                                                             "CmsBalloon@BalloonTarget",
                                                             "CmsDefault@StageMoveTargeWaveLeftRight",
                                                             "CmsBalloon@BaloonTargetRed",
                                                             "CmsDefault@TargetSingle",
                                                             "CmsDefault@TargetDefaultDrone",
                                                             "CmsBingo@TargetBingo",
                                                             "CmsDefault@LineBingoTarget",
                                                             "CmsBingo@TargetBingo_small",
                                                             "CmsDefault@StageMoveTargetLeftRight",
                                                             "CmsDefault@StageMoveTargetUpDown",
                                                             "CmsDefault@StageMoveTargetCircle",
                                                             "CmsBalloon@BaloonTarget",
                                                             "CmsDefault@PendulumTarget_New",
                                                             "CmsBalloon@BalloonStageRed",
                                                             "CmsBalloon@BalloonStageBlue",
                                                             "CmsBalloon@DollBalloonRed",
                                                             "CmsEtc@DollWoodman",
                                                             "CmsBottle@Bottle01",
                                                             "CmsBottle@Bottle02",
                                                             "CmsBottle@Bottle03",
                                                             "CmsBottle@Bottle04",
                                                             "CmsBottle@Bottle05",
                                                             "CmsBottle@Bottle06",
                                                             "CmsBottle@Bottle07",
                                                             "CmsBarrel@Barrel",
                                                             "CmsDefault@FruitApple",
                                                             "CmsDefault@FruitMelon",
                                                             "CmsDefault@FruitOrange",
                                                             "CmsDefault@FruitPear",
                                                             "CmsDefault@FruitPineapple",
                                                             "CmsBarrel@Barrel_Move",
                                                             "CmsEtc@Table",
                                                             "CmsDefault@FruitCoconut",
                                                             "CmsEtc@Rock",
                                                             "CmsBarrel@Barrel_Large_2X",
                                                             "CmsMatryoshka@Matryoshka_1",
                                                             "CmsMatryoshka@Matryoshka_2",
                                                             "CmsMatryoshka@Matryoshka_3",
                                                             "CmsMatryoshka@Matryoshka_4",
                                                             "CmsMatryoshka@Matryoshka_5",
                                                             "CmsPlate@PlateBig_Blue",
                                                             "CmsPlate@PlateBig_Green",
                                                             "CmsPlate@PlateBig_Navy",
                                                             "CmsPlate@PlateBig_Orange",
                                                             "CmsPlate@PlateBig_Purple",
                                                             "CmsPlate@PlateBig_Red",
                                                             "CmsPlate@PlateBig_Yellow",
                                                             "CmsPlate@PlateNormal_Blue",
                                                             "CmsPlate@PlateNormal_Green",
                                                             "CmsPlate@PlateNormal_Navy",
                                                             "CmsPlate@PlateNormal_Orange",
                                                             "CmsPlate@PlateNormal_Purple",
                                                             "CmsPlate@PlateNormal_Red",
                                                             "CmsPlate@PlateNormal_Yellow",
                                                             "CmsPlate@PlateSmall_Blue",
                                                             "CmsPlate@PlateSmall_Green",
                                                             "CmsPlate@PlateSmall_Navy",
                                                             "CmsPlate@PlateSmall_Orange",
                                                             "CmsPlate@PlateSmall_Purple",
                                                             "CmsPlate@PlateSmall_Red",
                                                             "CmsPlate@PlateSmall_Yellow",
                                                             "CmsDefault@WindmillStand",
                                                             "CmsDefault@WindmillHead",
                                                             "CmsDefault@Target_bone",
                                                             "CmsDefault@Ball_Soccer",
                                                             "CmsPole@WoodenPole",
                                                             "CmsPole@WoodenPoleStone",
                                                             "CmsDistancesign@30",
                                                             "CmsDistancesign@40",
                                                             "CmsDistancesign@50",
                                                             "CmsDistancesign@60",
                                                             "CmsDistancesign@70",
                                                             "CmsDistancesign@80",
                                                             "CmsDistancesign@90",
                                                             "CmsDistancesign@100",
                                                             "CmsDistancesign@110",
                                                             "CmsDistancesign@120",
                                                             "CmsDistancesign@130",
                                                             "CmsDistancesign@140",
                                                             "CmsDistancesign@150",
                                                             "CmsBox@Box",
                                                             "CmsDefault@TargetDrone",
                                                             "CmsDefault@SoccerBall",
                                                             "CmsPin@BowlPin",
                                                             "CmsDefault@TargetDrone_1",
                                                             "CmsDefault@FruitApple_Pendulum",
                                                             "CmsDefault@FruitMelon_Pendulum",
                                                             "CmsDefault@FruitOrange_Pendulum",
                                                             "CmsDefault@FruitPear_Pendulum",
                                                             "CmsDefault@FruitPineapple_Pendulum",
                                                             "CmsDefault@FruitPendulun_Bone",
                                                             "CmsBottle@Mground",
                                                             "CmsBottle@MgroundBone",
                                                             "CmsDistancesign@160",
                                                             "CmsDistancesign@170",
                                                             "CmsDistancesign@180",
                                                             "CmsDistancesign@190",
                                                             "CmsDistancesign@200",
                                                             "CmsDistancesign@210",
                                                             "CmsDistancesign@220",
                                                             "CmsDistancesign@230",
                                                             "CmsDistancesign@240",
                                                             "CmsDistancesign@250",
                                                             "CmsAnimal@HuntBear",
                                                             "CmsAnimal@HuntRabbit",
                                                             "CmsAnimal@HuntDeer",
                                                             "CmsAnimal@SingleBear",
                                                             "CmsAnimal@SingleRabbit",
                                                             "CmsAnimal@SingleDeer",
                                                             "CmsAnimal@HuntRhino",
                                                             "CmsAnimal@HuntBird",
                                                             "CmsAnimal@HuntBirdandRabbit",
                                                             "CmsAnimal@HuntLion"};

// LoadAllField loads all of these, while makeUpField takes only the first, now "archery". The list
// must not be empty, because front() on an empty vector is undefined, and reordering it changes
// which field makeUpField loads.
const std::vector<std::string> ReadAssetbundles::FieldNames{"archery", "castle", "city",   "citynight",
                                                            "cliff",   "field",  "forest", "london"};

// The prefix is lowercased with the rest: "CmsDefault@Target08" gives
// "target/cmsdefault@target08". The result has no extension; the caller adds it for the file check
// and passes the bare path to the loader.
std::string ReadAssetbundles::TargetBundle(const std::string& targetName) {
    std::string name = "Target/" + targetName;
    // tolower is undefined for negative values, so each character is taken as unsigned char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// The whole target pass runs inside this call, without yielding, so the frame lasts until every
// bundle found has been loaded and copied.
void ReadAssetbundles::Start() {
    makeUpTarget();
}

namespace {
// A copy of a loaded model, which a bundle holds as a blueprint or an object.
engine::GameObject* Copy(engine::Object* loaded) {
    // A null or an object of another type fails both casts and gives null, so callers can pass a
    // load result on without testing it first.
    if (auto* bp = dynamic_cast<engine::Blueprint*>(loaded)) return engine::Instantiate(bp);
    if (auto* go = dynamic_cast<engine::GameObject*>(loaded)) return engine::Instantiate(go);
    return nullptr;
}
}  // namespace

// Shared end of the asynchronous model routes. A load that produced nothing usable adds no entry,
// so placed gains no null from here. makeUpTarget calls Copy directly instead, because it still
// needs the copy for its repair steps.
void ReadAssetbundles::Place(engine::Object* loaded) {
    if (engine::GameObject* copy = Copy(loaded)) placed.emplace_back(copy);
}

// Takes each listed target through the same steps: check the file, prepare the mesh, load, copy,
// unload, then repair shader and animation on the copy. One bundle is released before the next is
// loaded, so the pass does not pile them up. Skipped names leave no gap in placed, so an index
// there does not match the index in TargetNames: if the first name has no file, placed[0] belongs
// to a later one.
void ReadAssetbundles::makeUpTarget() {
    ResLoaderMgr& loader = *ResLoaderMgr::Instance();
    for (const std::string& name : TargetNames) {
        const std::string bundle = TargetBundle(name);
        std::error_code ec;
        // Only the persistent folder is checked. Passing an error code keeps exists from throwing;
        // a path that can't be examined counts as absent and is skipped.
        if (!std::filesystem::exists(DeviceInfo::PersistRootPath() + "/" + bundle + ResLoaderMgr::AB_Ext, ec))
            continue;
        // The mesh step works from the name alone and comes before the load, while the shader and
        // animation steps below need the finished copy.
        Target_Missing::MakeUpMesh(name);
        // The asset name comes from the original mixed-case name, not from the lowercased bundle
        // path.
        const std::string asset = ::HostUtils::findAssetName(name, '@').value_or("");
        engine::Object* model = loader.Load(bundle, asset, NoCacheBundle);
        engine::GameObject* copy = Copy(model);
        // Comes after Copy, so the model is still loaded while it is being copied, and before the
        // null test, so a bundle that gave no usable model is released as well.
        loader.UnLoad(bundle);
        if (!copy) continue;
        placed.emplace_back(copy);
        Target_Missing::MakeUpShader(name, copy);
        Target_Missing::MakeUpAnimation(name, copy);
    }
    // Runs once after the loop, even when no target was found.
    Target_Missing::Clean();
}

// Loads the bow through the loader's asynchronous route. The call returns without waiting, and the
// copy is placed when the callback runs.
void ReadAssetbundles::OneWay() {
    // The callback holds this reference rather than a bare this, and does nothing if the component
    // is gone by then.
    engine::Ref<ReadAssetbundles> me(this);
    ResLoaderMgr::Instance()->LoadAsync("Bow/settype001_bow", "", NoCacheBundle, nullptr,
                                        [me](engine::Object* loaded, const std::string&, const std::string&) {
                                            if (me) me->Place(loaded);
                                        });
}

// Returns without waiting for the arm; wwwload finishes the work over later frames.
void ReadAssetbundles::SecondWay() {
    StartCoroutine(wwwload());
}

// Fetches the arm's bundle file through the HTTP client with a file URL, waits for the answer, and
// then opens the bundle from the same path on disk. The reply's body is not used: the request only
// shows whether the file can be fetched, and an error ends the routine before the bundle is
// touched.
engine::Routine ReadAssetbundles::wwwload() {
    const std::string file = (std::filesystem::path(DeviceInfo::StreamingPath()) / "Arm/arm01").string();
    // Shared between the routine and the callback, so the callback still has a valid place to
    // write if the routine is dropped first. The optional stays empty until the answer arrives,
    // which is what the wait tests.
    auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpClient::Get("file:///" + file, [reply](const engine::HttpResponse& r) { *reply = r; });
    auto answered = [reply] { return reply->has_value(); };
    co_yield engine::WaitUntil(answered);
    // The wait above ensures that the optional holds a value, and the routine's own pointer keeps
    // it alive while r is in use.
    const engine::HttpResponse& r = **reply;
    if (!r.error.empty()) {
        engine::Debug::Log(r.error);
        co_return;
    }
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(file);
    if (!bundle) co_return;
    // Place makes its copy before the bundle is unloaded on the next line, so these two must stay
    // in this order.
    Place(bundle->LoadAsset("arm01"));
    bundle->Unload(false);
}

// Loads the assets of one bundle in a single request and places a copy of each. Objects that are
// neither blueprints nor game objects are dropped by Copy, so placed may grow by less than the
// number loaded.
void ReadAssetbundles::loadAll() {
    engine::Ref<ReadAssetbundles> me(this);
    ResLoaderMgr::Instance()->LoadAssetsAsync(
        "Target/cmsdefault", std::nullopt,
        [me](const std::vector<engine::Object*>& loaded, const std::string&) {
            // Checked once for the whole batch, before any of the objects is placed.
            if (!me) return;
            for (engine::Object* o : loaded) me->Place(o);
        });
}

// Loads the first field additively and repairs it in the callback, once the loader reports the
// scene. The callback captures nothing from this component, so it needs no check that the
// component still exists.
void ReadAssetbundles::makeUpField() {
    ResLoaderMgr::Instance()->LoadSceneAsync(
        "BG/" + FieldNames.front(), AdditiveBundle, nullptr,
        [](const std::string& scene) { Field_Missing::MakeUp(::HostUtils::getAssetName(scene)); });
}

// Requests all the fields in one go, without waiting for one before asking for the next. Unlike
// makeUpField, it passes full paths under the streaming folder, such as BG/castle there, and gives
// no callback, so Field_Missing repairs none of these scenes.
void ReadAssetbundles::LoadAllField() {
    for (const std::string& name : FieldNames)
        ResLoaderMgr::Instance()->LoadSceneAsync(
            (std::filesystem::path(DeviceInfo::StreamingPath()) / ("BG/" + name)).string(), AdditiveBundle,
            nullptr, nullptr);
}

}  // namespace Zt::Test

// Registered under the short name, without its namespace. No fields are listed, so this
// registration does not expose placed.
ENGINE_COMPONENT_TYPES(ReadAssetbundles) {
    engine::ComponentTypes::Define<Zt::Test::ReadAssetbundles>("ReadAssetbundles").Base<engine::Component>();
}
