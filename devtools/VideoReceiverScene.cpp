/*
 * Ensures that the object named "Global" carries a GameVideoReceiver, renaming this component's
 * own object to that if the lookup finds none.
 */
#include "devtools/VideoReceiverScene.h"

#include "devtools/GameVideoReceiver.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

void VideoReceiverScene::Start() {
    engine::GameObject* host = engine::GameObject::Find("Global");
    if (!host) {
        host = &gameObject();
        host->setName("Global");
    }
    // A receiver already there keeps its own port, and this scene's value goes unused.
    if (host->GetComponent<GameVideoReceiver>()) return;
    host->AddComponent<GameVideoReceiver>()->port = port;
}

ENGINE_COMPONENT_TYPES(VideoReceiverScene) {
    engine::ComponentTypes::Define<VideoReceiverScene>("VideoReceiverScene")
        .Base<engine::Component>()
        .Field("port", &VideoReceiverScene::port);
}
