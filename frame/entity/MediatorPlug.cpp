#include "frame/entity/MediatorPlug.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "frame/FrameHooks.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"

namespace Zt::Entity {

MediatorPlug::Factory MediatorPlug::FactoryOf(MediatorEnum kind) {
    const auto& installed = FrameHooks::Get().mediators;
    if (auto it = installed.find(kind); it != installed.end() && it->second) return it->second;
    if (kind == MediatorEnum::Anonymous)
        return [](const std::string& name, engine::GameObject* view) {
            return std::make_shared<AnonymousMediator>(name, view);
        };
    return {};
}

void MediatorPlug::Awake() {
    if (mediatorEnum < MediatorEnum::Anonymous || mediatorEnum > MediatorEnum::Loading)
        throw engine::Exception("MediatorPlug: no entry for mediator kind " +
                                std::to_string(static_cast<int>(mediatorEnum)));
    if (Factory make = FactoryOf(mediatorEnum)) {
        std::shared_ptr<ZtCore::Mediator> m = make(gameObject().name(), &gameObject());
        ZtCore::HostFacade::Instance().RegisterMediator(m);
        if (ZtCore::Core::MediatorMgr) ZtCore::Core::MediatorMgr->signIn(gameObject().name(), m);
        registered_ = gameObject().name();
    }
    mEntityType = EntityType::Entity_MediatorPlug;
}

void MediatorPlug::OnDestroy() {
    if (registered_.empty()) return;
    if (ZtCore::Core::MediatorMgr) ZtCore::Core::MediatorMgr->signOut(registered_);
    ZtCore::HostFacade::Instance().RemoveMediator(registered_);
}

}  // namespace Zt::Entity

ENGINE_COMPONENT_TYPES(MediatorPlug) {
    using Zt::Entity::MediatorEnum;
    engine::ComponentTypes::DefineEnum<MediatorEnum>({{"Anonymous", MediatorEnum::Anonymous},
                                                      {"Splash", MediatorEnum::Splash},
                                                      {"Game", MediatorEnum::Game},
                                                      {"Shoot", MediatorEnum::Shoot},
                                                      {"Rec", MediatorEnum::Rec},
                                                      {"Quit", MediatorEnum::Quit},
                                                      {"Loading", MediatorEnum::Loading}});
    engine::ComponentTypes::Define<Zt::Entity::MediatorPlug>("MediatorPlug")
        .Base<engine::Component>()
        .Field("mediatorEnum", &Zt::Entity::MediatorPlug::mediatorEnum);
}
