// The missing-asset repair's tests: the shipped rows of "TargetMissing" and "TargetAnimMissing" served
// through the game hooks, our own ".ab" bundles under the writable root, and the pools cleaned after each.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "config/ConfigRoot.h"
#include "config/Missing_Anim_Config.h"
#include "config/loader/AbReader.h"
#include "config/loader/AbWriter.h"
#include "engine/rendering/Shader.h"
#include "game/GameHooks.h"
#include "targets/TargetComponentTypes.h"
#include "targets/Target_Missing.h"

namespace missingtest {

using Zt::Missing::Target_Missing;

// A file that can't be opened leaves the stream empty, and json::parse throws on empty text. A
// wrong content folder therefore stops SetUp instead of giving a test without rows.
inline nlohmann::json Rows(const char* file) {
    std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/config/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

inline std::string BundlePath(const std::string& name) {
    return Zt::Data::ConfigRoot::PersistRootPath() + "/Target/" + name + ".ab";
}

class MissingRepair : public ::testing::Test {
  protected:
    void SetUp() override {
        Zt::Loader::AbReader::Install();
        targets::LinkComponentTypes();
        for (const auto& j : Rows("TargetMissing.json")) {
            auto row =
                std::make_shared<Zt::Data::Target_Missing_Config>(j.get<Zt::Data::Target_Missing_Config>());
            // Keyed by the row's own name, so of two rows with one name the later one stays.
            targetRows[row->name] = row;
        }
        for (const auto& j : Rows("TargetAnimMissing.json")) {
            auto row =
                std::make_shared<Zt::Data::Missing_Anim_Config>(j.get<Zt::Data::Missing_Anim_Config>());
            animRows[row->asset_fname] = row;
        }
        // The lookup reads the map at call time and hands out the same shared row, so a row added
        // or edited by a test counts from the next repair call. An unknown key answers null.
        GameHooks::Get().targets.missingRow = [this](const std::string& key) {
            auto it = targetRows.find(key);
            return it == targetRows.end() ? nullptr : it->second;
        };
        GameHooks::Get().targets.missingAnimRow = [this](const std::string& key) {
            auto it = animRows.find(key);
            return it == animRows.end() ? nullptr : it->second;
        };
        shader = engine::Shader::Register("Mobile/Diffuse");
    }
    // The pools are static and would carry their bundles and copies into the next test.
    void TearDown() override { Target_Missing::Clean(); }

    // The plate's mesh bundle "Target/body.ab" with the asset "plate_mesh".
    void WriteMeshBundle() {
        // A failed ASSERT leaves this helper but not the test that called it, which goes on
        // without the bundle.
        ASSERT_TRUE(Zt::Loader::AbWriter()
                        .BlueprintFile("plate_mesh", "name: plate_mesh\ncomponents:\n  - MeshRenderer:\n")
                        .Write(BundlePath("body")));
    }

    std::map<std::string, std::shared_ptr<Zt::Data::Target_Missing_Config>> targetRows;
    std::map<std::string, std::shared_ptr<Zt::Data::Missing_Anim_Config>> animRows;
    engine::Shader* shader = nullptr;
};

}  // namespace missingtest
