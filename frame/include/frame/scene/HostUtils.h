// Helpers over scene objects: finding and re-parenting children, pointer-over-interface tests, asset-name
// texts, rectangle sizes and the scene jump.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace Zt::FSM {
class GamePlayFSM;
}

class HostUtils {
  public:
    // Any user-interface hit at the pointer other than objects tagged `exceptTag`; with an empty tag, any
    // hit.
    static bool IsPointerOverUIObject(std::string_view exceptTag = {});
    // Whether the canvas's ray caster hits anything at the screen position.
    static bool IsPointerOverUIObject(engine::Component* canvas, engine::Vector2 screenPosition);
    static bool IsTouchTaggedUI(std::string_view tag);
    static bool IsTouchNameedUI(std::string_view name);

    // Depth first, the node itself first, children in order.
    static engine::Transform* FindChild(engine::Transform* node, std::string_view name);
    // Every match, without searching below a match.
    static void FindChilds(engine::Transform* node, std::string_view name,
                           std::vector<engine::Transform*>& list);
    static void FindChildren(engine::GameObject* object, int layer, std::vector<engine::GameObject*>& list);
    // Destroys every topmost match.
    static void DeleteChild(engine::Transform* node, std::string_view name);

    // The T components below the direct children of the object's root; the root's own are left out.
    template <class T>
    static std::vector<T*> GetCompNoRoot(engine::GameObject* object) {
        std::vector<T*> out;
        if (engine::IsEmpty(object)) return out;
        for (engine::Transform* child : object->transform().root().children())
            for (T* c : child->gameObject().GetComponentsInChildren<T>()) out.push_back(c);
        return out;
    }
    // For each direct child: its T when it has one, else the same search among its own children.
    template <class T>
    static void GetCompDeepTop(engine::Transform* node, std::vector<T*>& list) {
        if (engine::IsEmpty(node)) return;
        for (engine::Transform* child : node->children()) {
            if (T* c = child->gameObject().GetComponent<T>())
                list.push_back(c);
            else
                GetCompDeepTop(child, list);
        }
    }

    static void SafeDestroy(engine::Object* object);
    // Keeps the child's local position, rotation and scale; with `inheritLayer` the child's whole subtree
    // takes the parent's layer.
    static void AddChild(engine::Transform* child, engine::Transform* parent, bool inheritLayer = true);
    static void AddChild(engine::GameObject* child, engine::GameObject* parent, bool inheritLayer = true);

    // "bundles/field_1.ab" gives "field_1".
    static std::string getAssetName(std::string_view path);
    // The second (first) part when the text splits into exactly two at the separator.
    static std::optional<std::string> findAssetName(std::string_view text, char separator);
    static std::optional<std::string> findDefaultHandle(std::string_view text, char separator);
    // Null, empty, or "none" in any casing.
    static bool isNullOrEmprty(const char* text);
    static bool isNullOrEmprty(std::string_view text);
    // "x,y,z" in the current number culture; a missing or unreadable part is 0.
    static engine::Vector3 toVec3(std::string_view text);

    // Size of the user-interface rectangle; nothing when there is none.
    static void Set_Size(engine::GameObject* object, float width, float height);
    static void Set_Size(engine::Component* component, float width, float height);
    static void Set_Width(engine::GameObject* object, float width);
    static void Set_Width(engine::Component* component, float width);
    static void Set_Height(engine::GameObject* object, float height);
    static void Set_Height(engine::Component* component, float height);

    // Tells the game-play machine that `current` is left for `target`.
    static void JumpToScene(Zt::FSM::GamePlayFSM* fsm, const std::string& current, const std::string& target);
    // After a scene load: entering the main scene from anywhere but the splash starts the title music.
    static void JumpToScene(std::string_view currentScene, std::string_view nextScene);
};
