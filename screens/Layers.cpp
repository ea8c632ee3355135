/*
 * Pairs panel paths with the layer each belongs to, in one table that is shared by its callers and
 * can't be changed through the reference they get.
 */
#include "screens/Layers.h"

namespace screens::Layer {

// A function-local static is built once, on the first call, and lives until the program ends, so
// the reference stays valid. Paths have to be compared whole: "UnPack/GameRootNew" is also the
// beginning of "UnPack/GameRootNew/MainMenu", which has an entry of its own.
const std::vector<std::pair<std::string, int>>& Table() {
    static const std::vector<std::pair<std::string, int>> table{
        {"UnPack/GameRootNew", Main},
        {"UIBlueprintMerge/ComposeGameController", Main},
        {"UnPack/GameRootNew/MainMenu", MainMenu},
        {"UnPack/GameRootNew/Settings", Settings},
        {"UnPack/LeveLEnterInfo", PopUps},
        {"UnPack/PhysicalVauleCountDownNew", PopUps},
        {"UnPack/ShopPanel", Screens},
        {"UnPack/BackpackPanel", Screens},
        {"UnPack/AdBlockPanel", Screens},
        {"UnPack/WeaponAttributes", Screens},
        {"UnPack/Dungeon/IapPanel", Screens},
        {"UnPack/Dungeon/DailyGoldPanel", Screens},
        {"UnPack/DungeonPorTrait/IapPanel", Screens},
        {"UnPack/DungeonPorTrait/DailyGoldPanel", Screens},
        {"UnPack/TipPurchase", Prompts},
        {"UnPack/Gain_weaponNew", Prompts},
        {"UnPack/Dungeon/OnPurchaseSuccess", Prompts},
        {"UnPack/DungeonPorTrait/OnPurchaseSuccess", Prompts},
        {"UnPack/EvaluationOfPromptNew", Prompts},
        {"UnPack/Dungeon/EvaluationOfPrompt", Prompts},
        {"UnPack/DungeonPorTrait/EvaluationOfPrompt", Prompts},
        {"UnPack/Dungeon/KpLoadingRoot", Loading},
        {"UnPack/DungeonPorTrait/KpLoadingRoot", Loading},
    };
    return table;
}

}  // namespace screens::Layer
