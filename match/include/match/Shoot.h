// The match set-up on the shooting scene: once the field and the weapon are in place it makes the match root
// for the game type, hands it the shooter and sends "sready", which starts the match mediator.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/mvc/Mediator.h"

class BaseShootView;

class Shoot : public engine::Component {
  public:
    engine::Transform* mTranShooter = nullptr;
    float aniSpeed = 1;
    bool isPlayCameraAni = true;
    // Where the scope camera and the scope screen of a scoped battle weapon go; the shooter's eye when unset.
    engine::Transform* scopCameraParent = nullptr;
    engine::Transform* scopScreenParent = nullptr;
    engine::Ref<engine::GameObject> goScopCamera, goscopScreen;

    // Loads the match root of the game type and binds it; nothing without a resource loader.
    void Init(int weaponId, int gameType);
    // Makes the loaded root (its mediator plug makes the match mediator), gives its view the shooter and
    // sends "sready". A load that is not a blueprint or object is logged and nothing is sent.
    void LoadFinished(engine::Object* loaded);

    // The scope camera and the scope screen of a scoped weapon: made under their parents, and gone again.
    // The screen starts closed; the weapon's scope event opens it.
    void LoadScopCamera();
    void UnloadScopCamera();
    void OnDestroy() override { UnloadScopCamera(); }

    // The walk out of a cleared battle room: the shooter's root moves to `end` at `moveSpeed` (metres a
    // second); two thirds of the way the view fades to black, and at the end of the fade `done` runs.
    void WalkToTheEndOfRoom(engine::Transform* end, float moveSpeed, std::function<void()> done);
    // The walk is over: the arm stops running and the shooter stands at its root again.
    void OnMoveOver();

    engine::GameObject* root() const { return root_.get(); }
    BaseShootView* view() const { return view_; }

  private:
    engine::Ref<engine::GameObject> root_;
    BaseShootView* view_ = nullptr;
};

// The mediator the match root's plug makes: the view on the root, the match parameters the level start put
// into the player proxy, the level and its challenge record from the design data. Null when the root has no
// view or the level is unknown.
std::shared_ptr<ZtCore::Mediator> MakeShootMediator(const std::string& name, engine::GameObject* viewObject);
