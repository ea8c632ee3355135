/*
 * Puts the listed shaders on known objects of a field. MakeUp takes the field's rows from a fixed
 * table, finds each object by its path and sets the shader through its mesh renderer; objects that
 * aren't found are skipped, so the field has to be in the scene first.
 */
#include "targets/Field_Missing.h"

#include <map>

#include "MissingRepairCalls.h"
#include "engine/GameObject.h"
#include "engine/rendering/MeshRenderer.h"

namespace Zt::Missing {

using namespace detail;

std::vector<MissingFieldSuit> Field_Missing::getMissing(const std::string& fieldName) {
    static const std::map<std::string, std::vector<MissingFieldSuit>> tables = {
        {"london", {{"London/London/Object043", "ETC+Alpha/Unlit/Transparent"}}},
        {"field", {{"field/Object1070", "ETC+Alpha/Unlit/Transparent"}}},
        {"city", {{"back03/Object001", "ETC+Alpha/Unlit/Transparent"}}},
        {"archery", {{"Archery/Archery/Archery_alpha", "ETC+Alpha/Unlit/Transparent Cutout"}}},
        {"citynight", {{"citynight/Object990", "ETC+Alpha/Unlit/Transparent"}}},
        {"forest",
         {{"huntingzone/Dummy_huntingzone/Cylinder023", "ETC+Alpha/Unlit/Transparent"},
          {"huntingzone/Dummy_huntingzone/Object1004", "ETC+Alpha/Unlit/Transparent"}}},
    };
    // The keys are lower case, so the name is lowered before the search: "CityNight" finds
    // "citynight". An unknown field gives an empty list, and MakeUp then does nothing.
    auto it = tables.find(Lower(fieldName));
    return it == tables.end() ? std::vector<MissingFieldSuit>{} : it->second;
}

void Field_Missing::MakeUp(const std::string& fieldName) {
    for (const auto& suit : getMissing(fieldName))
        if (engine::GameObject* go = engine::GameObject::Find(suit.GoInHierarchy))
            SetShader(go->GetComponent<engine::MeshRenderer>(), suit.ShaderName);
}

}  // namespace Zt::Missing
