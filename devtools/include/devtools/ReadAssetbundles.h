// The developer scene that exercises the resource loader and the missing-asset repair against the bundles in
// the persistent folder: at start it loads, repairs and places a copy of every listed target model that is
// present; the other loads are started by hand.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Zt::Test {

class ReadAssetbundles : public engine::Component {
  public:
    // Model set and model in the bundle, joined by "@"; spellings as the bundles store them.
    static const std::vector<std::string> TargetNames;
    static const std::vector<std::string> FieldNames;
    static constexpr int NoCacheBundle = 9;    // no cache + asset bundle
    static constexpr int AdditiveBundle = 24;  // asset bundle + additive scene

    // The copies this component placed, in order.
    std::vector<engine::Ref<engine::GameObject>> placed;

    void Start() override;

    // The bundle of a target name: "target/" and the name, in lower case.
    static std::string TargetBundle(const std::string& targetName);
    void makeUpTarget();
    void OneWay();
    void SecondWay();
    void loadAll();
    void makeUpField();
    void LoadAllField();

  private:
    engine::Routine wwwload();
    void Place(engine::Object* loaded);
};

}  // namespace Zt::Test
