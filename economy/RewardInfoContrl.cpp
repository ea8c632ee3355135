/*
 * Drives two reward flows inside a level: a bonus offered for watching an ad, and a prize stored
 * for the level that is shown and put to use. Init fixes the bonus kind, Update decides when the
 * offer appears, OnClickAD opens the bonus window after the ad, and OnReceive closes it and
 * applies the bonus. OnObtainsTheReward reads the stored prize and branches to a coin multiplier
 * or a trial weapon. Steps are chained through clip lengths and tween callbacks, which test a Ref
 * to the component because it may be gone by the time they run.
 */
#include "economy/RewardInfoContrl.h"

#include <fmt/format.h>

#include "data/DataService.h"
#include "data/Player.h"
#include "economy/RandomDrawManager.h"
#include "economy/RewardRandomInfo.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/sound/SoundManager.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"
#include "targets/StaticObjectManager.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
void Sound(const char* name) {
    Zt::Sound::SoundManager::Instance()->Play(name, static_cast<int>(Zt::Sound::MuteType::SoundEff), false,
                                              1);
}
// Plays the clip and returns its length, which callers pass to After to time the next step. A
// missing animation or clip returns 0, and After runs its step at once for 0, so absent art
// shortens a flow but does not stall it.
float Clip(const engine::Ref<engine::Animation>& anim, const std::string& clip) {
    if (!anim || !anim->GetState(clip)) return 0;
    anim->Play(clip);
    screens::Trace(RewardInfoContrl::Screen + ": clip " + clip);
    return anim->GetClip(clip)->length();
}
void Shown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void RewardInfoContrl::Awake() {
    engine::Ref<RewardInfoContrl> self(this);
    if (btnAD)
        listeners_ += btnAD->onClick.AddListener([self] {
            if (self) self->OnClickAD();
        });
    if (btn_receive)
        listeners_ += btn_receive->onClick.AddListener([self] {
            if (self) self->OnReceive();
        });
    // The button starts hidden and waits for Update to find that an offer is due.
    ShowOffer(false);
}

// Runs fn after the delay, or before returning when seconds is 0 or less. Callers therefore must
// not count on code placed after the call running ahead of fn. The delayed path drops fn when the
// component has gone, which is why the functions passed in use their own self without testing it
// again.
void RewardInfoContrl::After(float seconds, std::function<void()> fn) {
    if (seconds <= 0) {
        fn();
        return;
    }
    engine::Ref<RewardInfoContrl> self(this);
    engine::Tweens::DelayedCall(seconds,
                                [self, fn = std::move(fn)] {
                                    if (self) fn();
                                })
        .SetUpdate(true)
        .SetTarget(this);
}

// Moves the piece to the target's world position and then runs fn. With no piece or no target it
// runs fn straight away, because fn carries the reward itself and must not depend on the flight.
void RewardInfoContrl::Fly(const engine::Ref<engine::GameObject>& piece,
                           const engine::Ref<engine::Transform>& to, float seconds,
                           std::function<void()> fn) {
    if (!piece || !to) {
        fn();
        return;
    }
    piece->SetActive(true);
    engine::Ref<RewardInfoContrl> self(this);
    engine::Tweens::Move(piece->transform(), to->position(), seconds)
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([self, fn = std::move(fn)] {
            if (self) fn();
        });
}

void RewardInfoContrl::ShowOffer(bool on) {
    // The flag is kept even when no button is bound, so the offer's state can be read without one.
    btnADShown = on;
    if (btnAD) btnAD->gameObject().SetActive(on);
}

// The time limit outranks the round count for a shotgun: with timeConstraint set the result is
// Time whatever maxRound is. Without it, maxRound 5 gives AttackRange and maxRound 0 gives Bullet.
// A fitted weapon outside the two handled kinds is logged and gives none.
Enum_RewardItemType RewardInfoContrl::BonusKind(pd::WeaponType fitted, bool timeConstraint, int maxRound) {
    if (fitted == pd::Riflt) return Enum_RewardItemType::Bullet;
    if (fitted == pd::Shotgun) {
        if (timeConstraint) return Enum_RewardItemType::Time;
        return maxRound != 0 ? Enum_RewardItemType::AttackRange : Enum_RewardItemType::Bullet;
    }
    engine::Debug::LogError("weapon type error");
    return Enum_RewardItemType::none;
}

// Must run before the prize flow too, since currLevel keys the stored prize and selectionType
// tells SwapIn which weapon in use to remember.
void RewardInfoContrl::Init(int level, bool timeConstraint, int maxRound) {
    currLevel = level;
    btnADShown = false;
    timedLevel = timeConstraint;
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(level);
    // A level missing from the design data is treated as Sniper, for which BonusKind returns none.
    const pd::WeaponType fitted = it == levels.end() ? pd::Sniper : it->second.fittedweapon();
    selectionType = fitted;
    Type = BonusKind(fitted, timeConstraint, maxRound);
    engine::Sprite* picture = Type == Enum_RewardItemType::Time          ? sprite_time.get()
                              : Type == Enum_RewardItemType::Bullet      ? sprite_bullet.get()
                              : Type == Enum_RewardItemType::AttackRange ? sprite_attackRange.get()
                                                                         : nullptr;
    // The button keeps its present image when the kind is none or its sprite is not set. The size
    // is set after the sprite because it depends on the new picture.
    if (auto* image = btnAD ? btnAD->gameObject().GetComponent<engine::Image>() : nullptr; image && picture) {
        image->setSprite(picture);
        image->SetNativeSize();
    }
}

// Looks for an offer once t reaches flag, not on each frame. A level below rewardLevel or an ad
// that is not loaded leaves isLoadedReward as it was, so a later look can still succeed.
void RewardInfoContrl::Update() {
    t += engine::Time::deltaTime();
    // Later lines dereference view whenever timed is true, so the null test belongs here. A timed
    // level without a view is handled like an untimed one.
    const bool timed = timedLevel && view;
    if (t >= flag) {
        t = 0;
        auto* ads = tarnix::AdManager::Instance();
        if (isLoadedReward && currLevel >= rewardLevel && ads && ads->HasLoadedFakeRwdAd()) {
            // On a timed level the offer waits while the clock stands still. isLoadedReward stays
            // true in that case, so the next look tries again.
            const bool stopped = timed && !view->timerEnable;
            if (!stopped) {
                // Cleared as the offer appears; otherwise each later look would show the button
                // again.
                isLoadedReward = false;
                ShowOffer(true);
                screens::Trace(fmt::format("{}: level {} offers a bonus for an ad", Screen, currLevel));
            }
        }
    }
    // Repeated on each frame while Pause is set, so a timer switched on elsewhere is stopped again
    // at the next Update. Nothing here switches it back on.
    if (Pause && timed) view->timerEnable = false;
}

// Both steps are needed: hiding the button alone would let the next look in Update bring it back.
void RewardInfoContrl::OnSettle() {
    isLoadedReward = false;
    ShowOffer(false);
}

void RewardInfoContrl::OnClickAD() {
    AdRequest r;
    r.times = {AdLook::TwoObject, 3, 3, false};
    // Sends the request down the fake ad path of RewardedAd::Start, for loading as well as for
    // cancelling. Update tests the matching HasLoadedFakeRwdAd before it shows the button.
    r.fake = true;
    engine::Ref<RewardInfoContrl> self(this);
    r.onResult = [self](bool success) {
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "BATTLE");
        if (!self) return;
        // A failed ad returns before the offer is hidden, so the button stays for another try.
        if (!success) {
            engine::Debug::LogError("can not get ad");
            return;
        }
        self->ShowOffer(false);
        // Opens the gate that OnReceive checks; without it the receive button does nothing.
        self->bonusWindowOpen = true;
        // At most one of the three pictures is shown, the one matching Type. For none all three
        // stay hidden.
        Shown(self->go_attackRange, self->Type == Enum_RewardItemType::AttackRange);
        Shown(self->go_bullet, self->Type == Enum_RewardItemType::Bullet);
        Shown(self->go_time, self->Type == Enum_RewardItemType::Time);
        Shown(self->rewardBG, true);
        const float open = Clip(self->getReward, "rewardShowOpenAni");
        if (self->lightCircul)
            engine::Tweens::LocalRotateAxis(*self->lightCircul, engine::Axis::Z, 360, 5.0f,
                                            engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental)
                .SetUpdate(true)
                .SetTarget(self->lightCircul.get());
        Sound("SE_OPEN_BOX");
        screens::Trace(RewardInfoContrl::Screen + ": the bonus window opens");
        // The match is held only when the opening clip has played out, or at once if there is no
        // clip. Bonus and WiderSpread undo this with PauseOrStart(false).
        self->After(open, [self] {
            if (self->pauseCtrl) self->pauseCtrl->PauseOrStart(true);
        });
    };
    RewardedAd::Start(*this, std::move(r));
}

// Common ending for the time and bullet bonuses, and for WiderSpread when it has nothing to
// animate. The bonus is applied first, then the ball shrinks, the match is let go and the window
// is hidden.
void RewardInfoContrl::Bonus(std::function<void()> apply) {
    apply();
    if (go_ball) engine::Tweens::Scale(go_ball->transform(), engine::Vector3{0, 0, 0}, 0.3f).SetUpdate(true);
    Sound("SE_BINGOBOARD");
    if (pauseCtrl) pauseCtrl->PauseOrStart(false);
    Shown(rewardBG, false);
}

void RewardInfoContrl::OnReceive() {
    // The flag is cleared before the closing clip starts, so a second press during the clip cannot
    // grant the bonus twice.
    if (!bonusWindowOpen) return;
    bonusWindowOpen = false;
    const float close = Clip(getReward, "rewardShowCloseAni");
    engine::Ref<RewardInfoContrl> self(this);
    After(close, [self] {
        switch (self->Type) {
            case Enum_RewardItemType::Time:
                // The bonus is granted when the ball lands, not when it leaves. Fly tests the
                // component before it calls back, and Bonus runs its argument at once, so the
                // inner functions can use self directly.
                self->Fly(self->go_ball, self->pos_time, 0.5f, [self] {
                    self->Bonus([self] {
                        if (self->view) self->view->OnRewardTime(15);
                        screens::Trace(RewardInfoContrl::Screen + ": bonus 15 s");
                    });
                });
                break;
            case Enum_RewardItemType::Bullet:
                self->Fly(self->go_ball, self->pos_bullet, 0.5f, [self] {
                    self->Bonus([self] {
                        if (self->view) self->view->OnRewardBulltes(2);
                        screens::Trace(RewardInfoContrl::Screen + ": bonus 2 bullets");
                    });
                });
                break;
            case Enum_RewardItemType::AttackRange:
                self->WiderSpread();
                break;
            default:
                break;
        }
    });
}

void RewardInfoContrl::WiderSpread() {
    // Looked up at the moment of use and kept in a member, because the look is changed only after
    // two tweens, when the cross hair may have gone.
    crosshairObj = shooter ? shooter->crosshairCtrl : engine::Ref<CrosshairObject>();
    // Captures nothing, so it can be copied into the tween callbacks without tying them to the
    // component.
    auto apply = [] {
        tarnix::Player::instance().SetShotgunRangeRatio(3);
        screens::Trace(RewardInfoContrl::Screen + ": bonus wider spread");
    };
    // Without a cross hair the spread still widens and the match goes on: the window has been paid for by
    // a watched ad and holds the match.
    if (!crosshairObj || !go_ball) {
        Bonus(apply);
        return;
    }
    // The cross hair's place on the view's canvas, from the middle of its reference size.
    engine::Vector3 at{};
    // Viewport coordinates run from 0 to 1 with 0.5 in the middle. Without a camera the middle is
    // used, which makes the offset zero.
    const engine::Vector3 v = uiCamera ? uiCamera->WorldToViewportPoint(crosshairObj->transform().position())
                                       : engine::Vector3{0.5f, 0.5f, 0};
    engine::Vector2 size{1080, 1920};
    if (auto* scaler = gameObject().GetComponentInParent<engine::CanvasScaler>())
        size = scaler->referenceResolution;
    // Example with the default size of 1080 by 1920: a viewport point of (0.75, 0.5) gives (270,
    // 0), a quarter of the width to the right of the middle.
    at = {(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y, 0};
    go_ball->SetActive(true);
    engine::Ref<RewardInfoContrl> self(this);
    // The target is an offset on the canvas, so this is a local move, unlike the world move in
    // Fly.
    engine::Tweens::LocalMove(go_ball->transform(), at, 0.2f)
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([self, apply] {
            if (!self) return;
            Sound("SE_BINGOBOARD");
            // Does its own closing work in place of Bonus, which would start shrinking the ball a
            // second time. The component is tested again because this runs from a later tween than
            // the test above.
            auto done = [self, apply] {
                if (!self) return;
                // The part is chosen by object name: a name containing "Ring" takes the circle
                // sprite, other names take the point. Renaming those objects changes the look.
                if (self->crosshairObj)
                    for (const auto& r : self->crosshairObj->list)
                        if (r)
                            r->setSprite(r->gameObject().name().find("Ring") != std::string::npos
                                             ? self->crosshairCircle.get()
                                             : self->crosshairPoint.get());
                apply();
                screens::Trace(RewardInfoContrl::Screen + ": the cross hair takes the wider look");
                if (self->pauseCtrl) self->pauseCtrl->PauseOrStart(false);
                Shown(self->rewardBG, false);
            };
            // The ball may vanish during its flight. Finishing here directly still widens the
            // spread and lets the match go on.
            if (!self->go_ball) {
                done();
                return;
            }
            engine::Tweens::Scale(self->go_ball->transform(), engine::Vector3{0, 0, 0}, 0.3f)
                .SetUpdate(true)
                .SetTarget(self.get())
                .OnComplete(done);
        });
}

void RewardInfoContrl::OnObtainsTheReward() {
    // Read once and kept, since SwapIn and OnWeaponSwapped use the same id after the clips have
    // ended. An id of 0 means no prize and falls to the default case.
    rewardID = RewardRandomInfo::GetRewardItemID(currLevel);
    engine::Ref<RewardInfoContrl> self(this);
    switch (RewardRandomInfo::GetRewardType(rewardID)) {
        case LotteryResults::RewardBuff: {
            // The settlement spends a multiplier; it stays stored here.
            buffShown = rewardID == 100 ? "buff_1" : "buff_2";
            // The suffix picks another sprite while the backpack is open: id 100 loads "buff_1"
            // normally and "buff_1_new" then. Another multiplier id such as 200 starts from
            // "buff_2" and is traced as x3.
            if (screens::UIManager::isOpenBackPack) buffShown += "_new";
            if (buff) {
                buff->gameObject().SetActive(true);
                buff->setSprite(engine::Resources::Load<engine::Sprite>(buffShown));
                buff->SetNativeSize();
            }
            screens::Trace(fmt::format("{}: level {} plays with the x{} coins", Screen, currLevel,
                                       rewardID == 100 ? 2 : 3));
            const float shown = Clip(rewardAni, "rewardBuffAni");
            After(shown, [self] {
                Clip(self->rewardAni, "rewardBuffCloseAni");
                // Tested when the clip is over, because both objects had time to disappear while
                // it played.
                if (self->buff && self->posBuff)
                    engine::Tweens::Move(self->buff->transform(), self->posBuff->position(), 0.3f)
                        .SetTarget(self.get());
            });
            break;
        }
        case LotteryResults::RewardWeapon: {
            if (weapon) weapon->gameObject().SetActive(true);
            screens::Trace(
                fmt::format("{}: level {} plays with the trial weapon {}", Screen, currLevel, rewardID));
            const float shown = Clip(rewardAni, "rewardWeaponAni");
            After(shown, [self] {
                // With no weapon image an empty Ref is passed, and Fly then goes straight to
                // SwapIn, so the trial weapon is still handed out.
                self->Fly(self->weapon ? engine::Ref<engine::GameObject>(&self->weapon->gameObject())
                                       : engine::Ref<engine::GameObject>(),
                          self->posWeapon, 0.3f, [self] { self->SwapIn(); });
            });
            break;
        }
        default:
            break;
    }
}

void RewardInfoContrl::SwapIn() {
    Clip(rewardAni, "rewardWeaponCloseAni");
    tarnix::Player& p = tarnix::Player::instance();
    // Must be read before SetWeaponInUse, which replaces the weapon in use. The id travels by
    // value through the callback to OnWeaponSwapped.
    const int32_t kept = p.GetWeaponInUse(selectionType);
    p.SetWeaponInUse(rewardID);
    Sound("SE_READY");
    engine::Ref<RewardInfoContrl> me(this);
    StartCoroutine(StaticObjectManager::SwapWeapon(rewardID, [me, kept](bool ok) {
        if (me) me->OnWeaponSwapped(ok, kept);
    }));
}

void RewardInfoContrl::OnWeaponSwapped(bool ok, int32_t keptWeapon) {
    screens::Trace(
        fmt::format("{}: the trial weapon {} {}", Screen, rewardID, ok ? "is in hand" : "did not load"));
    // A failed load leaves the stored prize in place, so it can be read again for this level.
    if (!ok) return;
    screens::UIManager::setCurrUseWeapon(keptWeapon);
    // A loaded trial weapon uses up the prize; without this the level would hand it out again.
    RewardRandomInfo::Reset(currLevel);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RewardInfoContrl) {
    using economy::RewardInfoContrl;
    // The strings are the names the fields are bound under, so renaming a member does not rename
    // its field. view, shooter, uiCamera and pauseCtrl are not bound here, and the code above
    // tests them for null before use.
    engine::ComponentTypes::Define<RewardInfoContrl>("RewardInfoContrl")
        .Base<engine::Component>()
        .Field("buff", &RewardInfoContrl::buff)
        .Field("weapon", &RewardInfoContrl::weapon)
        .Field("rewardAni", &RewardInfoContrl::rewardAni)
        .Field("posBuff", &RewardInfoContrl::posBuff)
        .Field("posWeapon", &RewardInfoContrl::posWeapon)
        .Field("btnAD", &RewardInfoContrl::btnAD)
        .Field("sprite_time", &RewardInfoContrl::sprite_time)
        .Field("sprite_bullet", &RewardInfoContrl::sprite_bullet)
        .Field("sprite_attackRange", &RewardInfoContrl::sprite_attackRange)
        .Field("go_time", &RewardInfoContrl::go_time)
        .Field("go_bullet", &RewardInfoContrl::go_bullet)
        .Field("go_attackRange", &RewardInfoContrl::go_attackRange)
        .Field("go_ball", &RewardInfoContrl::go_ball)
        .Field("pos_time", &RewardInfoContrl::pos_time)
        .Field("pos_bullet", &RewardInfoContrl::pos_bullet)
        .Field("pos_speedCut", &RewardInfoContrl::pos_speedCut)
        .Field("getReward", &RewardInfoContrl::getReward)
        .Field("btn_receive", &RewardInfoContrl::btn_receive)
        .Field("lightCircul", &RewardInfoContrl::lightCircul)
        .Field("rewardBG", &RewardInfoContrl::rewardBG)
        .Field("crosshairCircle", &RewardInfoContrl::crosshairCircle)
        .Field("crosshairPoint", &RewardInfoContrl::crosshairPoint);
}
