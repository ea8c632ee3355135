#include "frame/entity/MediatorPlug.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "frame/FrameHooks.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/entity/AnonymousMediator.h"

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
    mEntityType = EntityType::Entity_MediatorPlug;
    if (Factory make = FactoryOf(mediatorEnum)) {
        std::shared_ptr<ZtCore::Mediator> m = make(gameObject().name(), &gameObject());
        if (!m) return;
        // The facade keys a mediator by its own name, which a factory may choose apart from the object's:
        // signing out by any other name would leave it registered over a destroyed view.
        const std::string key = m->MediatorName();
        ZtCore::HostFacade& facade = ZtCore::HostFacade::Instance();
        // A view of the same name from the scene being left is still there until the load ends: the new view
        // takes its place, or the facade would keep the old mediator and drop it with the old view.
        if (facade.HasMediator(key)) facade.RemoveMediator(key);
        facade.RegisterMediator(m);
        if (ZtCore::Core::MediatorMgr) ZtCore::Core::MediatorMgr->signIn(key, m);
        registered_ = key;
        mine_ = m;
    }
}

void MediatorPlug::OnDestroy() {
    if (registered_.empty()) return;
    // Only our own: a newer view of the same name may have taken the name meanwhile.
    std::shared_ptr<ZtCore::Mediator> mine = mine_.lock();
    if (!mine) return;
    if (ZtCore::Core::MediatorMgr) {
        const auto* signedIn = ZtCore::Core::MediatorMgr->find(registered_);
        if (signedIn && *signedIn == mine) ZtCore::Core::MediatorMgr->signOut(registered_);
    }
    ZtCore::HostFacade& facade = ZtCore::HostFacade::Instance();
    if (facade.RetrieveMediator(registered_) == mine) facade.RemoveMediator(registered_);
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
