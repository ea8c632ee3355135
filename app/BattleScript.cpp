#include "BattleScript.h"

#include <fmt/format.h>

#include <string>

#include "PlayScript.h"
#include "battle/PracticeShootView.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "screens/PracticeMainPanel.h"
#include "screens/ScrollLists.h"

namespace host {

void AddBattleVerbs() {
    // The carousel's arrows are 3D sprites hit by a ray from the menu's camera; a script turns it by page.
    PlayScript::AddVerb("battle-page", 1, 1, [](const std::vector<std::string>& a) -> std::string {
        auto* menu = engine::FindObjectOfType<screens::PracticeMainPanel>();
        if (!menu || !menu->scrollView3D) return "battle-page " + a[0] + " (no battle menu)";
        const int page = std::atoi(a[0].c_str());
        if (page < 0 || page >= static_cast<int>(menu->weaponList.size()))
            return "battle-page " + a[0] + " (no such page)";
        menu->scrollView3D->SetIndex(page);
        return "battle-page " + a[0];
    });
    // The rooms of a stage are drawn when it is entered: a seed before the entry makes the draw repeatable.
    PlayScript::AddVerb("battle-seed", 1, 1, [](const std::vector<std::string>& a) -> std::string {
        engine::Random::InitState(std::atoi(a[0].c_str()));
        return "battle-seed " + a[0];
    });
    // The battle's monsters walk: the aim drags the finger to where a part of the first one standing is now
    // (its body when none has the part); the script gives the drag its frames.
    PlayScript::AddVerb("battle-aim", 1, 1, [](const std::vector<std::string>& a) -> std::string {
        auto* view = engine::FindObjectOfType<PracticeShootView>();
        int id = 0;
        engine::Vector2 at;
        if (!view || !view->EnemyPoint(a[0], id, at)) return "battle-aim " + a[0] + " (no monster standing)";
        engine::Input::Drag({540, 600}, at, 3);
        return fmt::format("battle-aim {}: monster {} at ({:.0f}, {:.0f})", a[0], id, at.x, at.y);
    });
}

}  // namespace host
