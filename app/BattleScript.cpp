#include "BattleScript.h"

#include <string>

#include "PlayScript.h"
#include "engine/GameObject.h"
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
}

}  // namespace host
