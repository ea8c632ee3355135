// The flights of the win settlement's medal and bullet icons.
#pragma once

#include <functional>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

// A cubic Bezier path through four anchors, in the tweening library's order: start, end control, start
// control, end.
struct SettlePath {
    engine::Vector3 start, endControl, startControl, end;
    engine::Vector3 At(float u) const;
};

// Flies the medal icons and the bullet icons of the win settlement along their paths.
class SettleAniCtrl : public engine::Component {
  public:
    // The anchors the paths go through; at least 13.
    static constexpr int anchorCount = 13;
    std::vector<engine::Ref<engine::Transform>> pos;
    engine::Ref<engine::GameObject> go_Copper, go_Sliver, go_Gold, bullet;
    float aniTime = 0.3f;
    SettlePath ltPathCopper, ltPathSliver, mainPathStar, mainPathBullet;
    bool pathsReady = false;
    // Bullets flown so far, for the transcript and tests.
    int bulletsFlown = 0;

    void Start() override;
    void OnDestroy() override;
    // Takes the anchors' positions now (done at the first frame, or by the first flight).
    bool MakePaths();
    // The medals of the record's phase fly in; the star then flies on and `count` bullets follow, and `done`
    // runs after the last. The callback argument is not used.
    void PlayStarAni(const Zt::Data::PlayerShootParam& record, int count, std::function<void()> callback,
                     std::function<void()> done);
    void BulletAni(int count, std::function<void()> callback);

  private:
    void Fly(engine::GameObject* icon, const SettlePath& path, float seconds, bool turn,
             std::function<void()> arrived);
    std::vector<engine::Tween> tweens_;
};
