// The fixed shader tables of the fields and effects.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "targets/Env_Missing_Rebuild.h"
#include "targets/Field_Missing.h"
#include "targets/MissingRepairFixture.h"
#include "targets/Target_Missing.h"

using missingtest::MissingRepair;
using Zt::Missing::Env_Missing_Rebuild;
using Zt::Missing::Field_Missing;
using Zt::Missing::Target_Missing;

namespace {

// Builds a small zone by hand, hangs two materials with an unregistered shader under it, runs the
// field repair and reads the result back from the materials. After that the name tables are asked
// directly, with keys in differing letter case.
TEST_F(MissingRepair, FieldAndEffectTablesInAnyCase) {
    auto lost = std::make_shared<engine::Shader>("Hidden/Lost");
    // The repair must be able to find this shader by name, so it is registered before MakeUp. The
    // address returned is what each material is compared with.
    engine::Shader* fixed = engine::Shader::Register("ETC+Alpha/Unlit/Transparent");
    std::vector<std::shared_ptr<engine::Material>> materials;
    auto* zone = engine::GameObject::Create("huntingzone");
    auto* dummy = engine::GameObject::Create("Dummy_huntingzone");
    dummy->transform().SetParent(&zone->transform(), false);
    for (const char* name : {"Cylinder023", "Object1004"}) {
        auto* g = engine::GameObject::Create(name);
        g->transform().SetParent(&dummy->transform(), false);
        // The renderer gets a raw pointer, so the vector keeps the materials alive until the
        // checks.
        materials.push_back(std::make_shared<engine::Material>(lost.get()));
        g->AddComponent<engine::MeshRenderer>()->setSharedMaterial(materials.back().get());
    }
    // MakeUp is given a name and no object, so it has to find the zone in the scene itself.
    Field_Missing::MakeUp("FOREST");
    for (auto& m : materials) EXPECT_EQ(m->shader(), fixed);
    EXPECT_TRUE(Field_Missing::getMissing("Harbour").empty());
    EXPECT_EQ(Target_Missing::getHandler("Bottle01", "CmsBarrel"), "Barrel");
    EXPECT_EQ(Target_Missing::getHandler("Bottle01", "CmsBottle"), "Bottle01");
    EXPECT_EQ(Env_Missing_Rebuild::getHandler("Environment_Effect_RainStorm").at(0).GoInHierarchy,
              "rain/fog");
    EXPECT_TRUE(Env_Missing_Rebuild::getHandler("environment_effect_snow").empty());
    engine::Shader::Unregister("ETC+Alpha/Unlit/Transparent");
}

}  // namespace
