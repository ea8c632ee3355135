// The type container over the registered component types, and its place in the core's start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ComponentTypes.h"
#include "frame/FrameHooks.h"
#include "frame/core/Core.h"
#include "frame/core/IocContainer.h"

namespace iocprobe::inner {
// The common interface of the probes. ProbeOther below derives straight from Component, so a scan
// by interface has something to leave out.
struct IProbe : engine::Component {};
struct ProbeInner : IProbe {};
template <class T>
struct ProbeHolder : IProbe {};
}  // namespace iocprobe::inner
namespace iocprobe {
struct ProbeOuter : inner::IProbe {};
struct ProbeOther : engine::Component {};
}  // namespace iocprobe
// Stands outside any namespace on purpose: a scan by interface finds it, a scan by namespace does
// not.
struct ProbeGlobal : iocprobe::inner::IProbe {};

ENGINE_COMPONENT_TYPES(IocProbes) {
    using namespace iocprobe;
    // The interface is registered too, since the probes below name it as their base and the scan
    // by interface follows these registered links.
    engine::ComponentTypes::Define<inner::IProbe>("IocIProbe").Base<engine::Component>().Abstract();
    engine::ComponentTypes::Define<inner::ProbeInner>("IocProbeInner").Base<inner::IProbe>();
    engine::ComponentTypes::Define<inner::ProbeHolder<std::map<int, int>>>("IocProbeHolder")
        .Base<inner::IProbe>();
    engine::ComponentTypes::Define<ProbeOuter>("IocProbeOuter").Base<inner::IProbe>();
    engine::ComponentTypes::Define<ProbeOther>("IocProbeOther").Base<engine::Component>();
    engine::ComponentTypes::Define<ProbeGlobal>("IocProbeGlobal").Base<inner::IProbe>();
}

namespace {

using ZtCore::iocContainer;

// Keeps the probes and drops whatever other types are registered, so the expected lists stay valid
// when types are added. The order of the scan is kept, and the lists below therefore also check
// that results come sorted by name: Holder precedes Inner although it is registered after it.
std::vector<std::string> Names(const std::vector<ZtCore::ExportedType>& types) {
    std::vector<std::string> out;
    for (const auto& t : types)
        if (t.name.starts_with("IocProbe")) out.push_back(t.name);
    return out;
}

struct IocContainer : ::testing::Test {
    // The container's state is static. Releasing it after each test, even a failed one, lets the
    // next start with nothing kept, which the scan test relies on in its first lines.
    void TearDown() override { iocContainer::deInitialize(); }
};

TEST_F(IocContainer, NamespacesAreTheCppNamespacesWithDots) {
    struct Case {
        std::type_index type;
        const char* want;
    };
    const Case cases[] = {
        {typeid(iocprobe::inner::ProbeInner), "iocprobe.inner"},
        {typeid(iocprobe::ProbeOuter), "iocprobe"},
        {typeid(ProbeGlobal), ""},
        // The "::" inside template arguments is not the type's own.
        {typeid(iocprobe::inner::ProbeHolder<std::map<int, int>>), "iocprobe.inner"},
        {typeid(int), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(iocContainer::NamespaceOf(c.type), c.want) << c.type.name();
}

TEST_F(IocContainer, ScansTheKeptTypesByNamespacePrefixAndByInterface) {
    // A scan without kept types gives an empty list and does not raise.
    EXPECT_TRUE(iocContainer::ScanForAnnotatedClasses("").empty()) << "nothing before initialize";
    EXPECT_TRUE(iocContainer::ScanForImplementClasses(typeid(iocprobe::inner::IProbe)).empty());

    iocContainer::initialize();
    ASSERT_TRUE(iocContainer::IsKept());
    using List = std::vector<std::string>;
    // The global type never matches, not even the empty prefix.
    EXPECT_EQ(Names(iocContainer::ScanForAnnotatedClasses("")),
              (List{"IocProbeHolder", "IocProbeInner", "IocProbeOther", "IocProbeOuter"}));
    // ProbeOther and ProbeOuter live in the shorter namespace "iocprobe", which does not begin
    // with this prefix.
    EXPECT_EQ(Names(iocContainer::ScanForAnnotatedClasses("iocprobe.inner")),
              (List{"IocProbeHolder", "IocProbeInner"}));
    EXPECT_TRUE(Names(iocContainer::ScanForAnnotatedClasses("inner")).empty()) << "a prefix, not a part";
    // Derived through a registered base, the interface itself left out, unrelated types left out.
    EXPECT_EQ(Names(iocContainer::ScanForImplementClasses(typeid(iocprobe::inner::IProbe))),
              (List{"IocProbeGlobal", "IocProbeHolder", "IocProbeInner", "IocProbeOuter"}));
    auto frame = iocContainer::ScanForAnnotatedClasses("Zt.Entity");
    EXPECT_TRUE(std::any_of(frame.begin(), frame.end(), [](auto& t) { return t.name == "MediatorPlug"; }))
        << "the frame's own types are listed";

    // Releasing empties the scans again, just as before initialize.
    iocContainer::deInitialize();
    EXPECT_FALSE(iocContainer::IsKept());
    EXPECT_TRUE(iocContainer::ScanForImplementClasses(typeid(iocprobe::inner::IProbe)).empty());
}

TEST_F(IocContainer, CoreKeepsItOnlyWhileItBuildsTheServices) {
    // Both start with values that fail the checks, so a hook that is never called is noticed as
    // well.
    bool keptWhileBuilding = false;
    std::size_t probes = 0;
    // The hook for the data core runs while the services are being built and serves here as a look
    // into that moment. It returns null because the test needs no real service.
    FrameHooks::Get().core.dataCore = [&](const ZtCore::Core::EngineCfgPtr&) -> ZtCore::IDataCore* {
        keptWhileBuilding = iocContainer::IsKept();
        probes = iocContainer::ScanForImplementClasses(typeid(iocprobe::inner::IProbe)).size();
        return nullptr;
    };
    ZtCore::Core::Initialize(nullptr);
    EXPECT_TRUE(keptWhileBuilding);
    // Global, Holder, Inner and Outer. This count is not filtered by name, so it also shows that
    // the interface itself is not listed.
    EXPECT_EQ(probes, 4u);
    EXPECT_FALSE(iocContainer::IsKept()) << "released before phase 2";
    EXPECT_EQ(ZtCore::Core::phase, ZtCore::Init_Phase::phase_finish);
}

}  // namespace
