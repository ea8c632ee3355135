/*
 * Helpers for scene code: pointer hits on UI, searches through the transform tree, reparenting,
 * parsing of short texts, rectangle sizes and scene changes. Questions about UI and changes of
 * size go through SceneHooks::Ui(), so an installed bridge handles them. The tree searches are
 * recursive, and DeleteChild builds on one of them. One JumpToScene overload hands a LevelChanged
 * to the state machine, while the other only starts music.
 */
#include "frame/scene/HostUtils.h"

#include <cctype>

#include "frame/fsm/GamePlayFSM.h"
#include "frame/fsm/LevelChanged.h"
#include "frame/scene/SceneHooks.h"
#include "frame/util/FormatError.h"
#include "frame/util/NumberCulture.h"
#include "frame/util/TextParts.h"

namespace {

bool NameIs(const engine::Transform& t, std::string_view name) {
    return t.gameObject().name() == name;
}

// Needs exactly two parts: "a|b" split at '|' gives "a" for index 0 and "b" for index 1, while
// "a|b|c" gives nothing. The index must be 0 or 1.
std::optional<std::string> PartOfTwo(std::string_view text, char separator, std::size_t index) {
    auto parts = Zt::Util::SplitView(text, separator);
    if (parts.size() != 2) return std::nullopt;
    return std::string(parts[index]);
}

float ParseOrZero(std::string_view part) {
    try {
        return static_cast<float>(frame::util::NumberCulture::ParseDouble(part));
    } catch (const frame::util::FormatError&) {
        // Only a FormatError becomes 0; other exceptions pass on to the caller.
        return 0.0f;
    }
}

engine::GameObject* ObjectOf(engine::Component* c) {
    return engine::IsEmpty(c) ? nullptr : &c->gameObject();
}

// An empty optional marks the side that the caller does not set.
void SetRect(engine::GameObject* object, std::optional<float> width, std::optional<float> height) {
    if (engine::IsEmpty(object)) return;
    SceneHooks::Ui().SetRectSize(*object, width, height);
}

}  // namespace

bool HostUtils::IsPointerOverUIObject(std::string_view exceptTag) {
    for (engine::GameObject* hit : SceneHooks::Ui().RaycastAtPointer()) {
        if (engine::IsEmpty(hit)) continue;
        // Without an exceptTag the first non-empty hit is enough. Otherwise hits with that tag are
        // passed over and the remaining ones are still tested.
        if (exceptTag.empty() || hit->tag() != exceptTag) return true;
    }
    return false;
}

bool HostUtils::IsPointerOverUIObject(engine::Component* canvas, engine::Vector2 screenPosition) {
    if (engine::IsEmpty(canvas)) return false;
    return SceneHooks::Ui().CanvasRaycastHits(*canvas, screenPosition);
}

bool HostUtils::IsTouchTaggedUI(std::string_view tag) {
    if (tag.empty()) return false;
    for (engine::GameObject* hit : SceneHooks::Ui().RaycastAtPointer())
        if (!engine::IsEmpty(hit) && hit->tag() == tag) return true;
    return false;
}

bool HostUtils::IsTouchNameedUI(std::string_view name) {
    if (name.empty()) return false;
    for (engine::GameObject* hit : SceneHooks::Ui().RaycastAtPointer())
        if (!engine::IsEmpty(hit) && hit->name() == name) return true;
    return false;
}

// Depth first, starting with the node itself, so a match deep below an earlier child wins over a
// later direct child.
engine::Transform* HostUtils::FindChild(engine::Transform* node, std::string_view name) {
    if (engine::IsEmpty(node) || name.empty()) return nullptr;
    if (NameIs(*node, name)) return node;
    for (engine::Transform* child : node->children())
        if (engine::Transform* found = FindChild(child, name)) return found;
    return nullptr;
}

void HostUtils::FindChilds(engine::Transform* node, std::string_view name,
                           std::vector<engine::Transform*>& list) {
    if (engine::IsEmpty(node) || name.empty()) return;
    if (NameIs(*node, name)) {
        list.push_back(node);
        // A match is not searched further, so no result of one call lies below another.
        // DeleteChild relies on this: destroying one match does not take a second one in its list
        // along.
        return;
    }
    for (engine::Transform* child : node->children()) FindChilds(child, name, list);
}

// Works like FindChilds, but by layer: an object on the layer is added and its children are
// skipped. The list is added to, not cleared.
void HostUtils::FindChildren(engine::GameObject* object, int layer, std::vector<engine::GameObject*>& list) {
    if (engine::IsEmpty(object)) return;
    if (object->layer() == layer) {
        list.push_back(object);
        return;
    }
    for (engine::Transform* child : object->transform().children())
        FindChildren(&child->gameObject(), layer, list);
}

void HostUtils::DeleteChild(engine::Transform* node, std::string_view name) {
    std::vector<engine::Transform*> matches;
    // Matches are collected first so that the tree is not changed while it is walked. The node
    // itself is destroyed too if it has the name.
    FindChilds(node, name, matches);
    for (engine::Transform* t : matches) engine::Destroy(&t->gameObject());
}

void HostUtils::SafeDestroy(engine::Object* object) {
    if (!engine::IsEmpty(object)) engine::Destroy(object);
}

void HostUtils::AddChild(engine::Transform* child, engine::Transform* parent, bool inheritLayer) {
    if (engine::IsEmpty(child) || engine::IsEmpty(parent)) return;
    // Local values are read before the parent changes and written back after, so the child has the
    // same position, rotation and scale relative to the new parent as it had to the old one.
    engine::Vector3 position = child->localPosition();
    engine::Quaternion rotation = child->localRotation();
    engine::Vector3 scale = child->localScale();
    child->SetParent(parent, false);
    child->setLocalPosition(position);
    child->setLocalRotation(rotation);
    child->setLocalScale(scale);
    if (inheritLayer) child->gameObject().SetLayerRecursively(parent->gameObject().layer());
}

void HostUtils::AddChild(engine::GameObject* child, engine::GameObject* parent, bool inheritLayer) {
    if (engine::IsEmpty(child) || engine::IsEmpty(parent)) return;
    AddChild(&child->transform(), &parent->transform(), inheritLayer);
}

std::string HostUtils::getAssetName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Removes ".ab" wherever it stands and searches again from the start after each removal:
    // "ui/icon.ab" ends as "icon".
    for (std::size_t at; (at = name.find(".ab")) != std::string::npos;) name.erase(at, 3);
    return name;
}

std::optional<std::string> HostUtils::findAssetName(std::string_view text, char separator) {
    return PartOfTwo(text, separator, 1);
}

std::optional<std::string> HostUtils::findDefaultHandle(std::string_view text, char separator) {
    return PartOfTwo(text, separator, 0);
}

// The null test must come first, since a string_view must not be built from a null pointer. The
// explicit string_view selects the other overload.
bool HostUtils::isNullOrEmprty(const char* text) {
    return text == nullptr || isNullOrEmprty(std::string_view(text));
}

// The word none counts as empty in any letter case: "None" does, " none" does not because it has 5
// characters. The cast to unsigned char is needed because tolower is undefined for negative char
// values.
bool HostUtils::isNullOrEmprty(std::string_view text) {
    if (text.empty()) return true;
    static constexpr std::string_view kNone = "none";
    if (text.size() != kNone.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != kNone[i]) return false;
    return true;
}

engine::Vector3 HostUtils::toVec3(std::string_view text) {
    // Missing parts stay 0 and parts after the third are ignored: "1,2" gives (1, 2, 0) and
    // "1,2,3,4" gives (1, 2, 3).
    auto parts = Zt::Util::SplitView(text, ',');
    float v[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) v[i] = ParseOrZero(parts[i]);
    return {v[0], v[1], v[2]};
}

void HostUtils::Set_Size(engine::GameObject* object, float width, float height) {
    SetRect(object, width, height);
}
void HostUtils::Set_Size(engine::Component* component, float width, float height) {
    SetRect(ObjectOf(component), width, height);
}
void HostUtils::Set_Width(engine::GameObject* object, float width) {
    SetRect(object, width, std::nullopt);
}
void HostUtils::Set_Width(engine::Component* component, float width) {
    SetRect(ObjectOf(component), width, std::nullopt);
}
void HostUtils::Set_Height(engine::GameObject* object, float height) {
    SetRect(object, std::nullopt, height);
}
void HostUtils::Set_Height(engine::Component* component, float height) {
    SetRect(ObjectOf(component), std::nullopt, height);
}

void HostUtils::JumpToScene(Zt::FSM::GamePlayFSM* fsm, const std::string& current,
                            const std::string& target) {
    if (!fsm || target.empty()) return;
    Zt::FSM::StateParam<Zt::FSM::GameState> param;
    // BGMusic::OnLevelChanged takes this out with any_cast, which matches only this exact type.
    param.obj = Zt::FSM::LevelChanged{current, target};
    fsm->handleStateChg(param, Zt::FSM::GameState::LevelChanged);
}

// Changes no scene itself: going from "Rec" to "Game" starts music 3 in a loop, going from "Game"
// to "Rec" does nothing.
void HostUtils::JumpToScene(std::string_view currentScene, std::string_view nextScene) {
    if (currentScene.empty() || nextScene.empty()) return;
    // The splash screen starts this music itself.
    if (currentScene != "Splash" && nextScene == "Game") SceneHooks::PlayBGM(3, true);
}
