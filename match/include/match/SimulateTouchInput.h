// Plays a match record back: the recorded touches go to the aiming input at their recorded times, button
// presses to their callbacks, each round gets its recorded wind, and after the last round the match is left.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/records/ProBtnRec.h"
#include "config/records/ProMatch.h"
#include "config/records/ProRoundBegin.h"
#include "config/records/ProTouch.h"
#include "config/records/ProVec2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "match/MatchHooks.h"
#include "match/TouchLineCamera.h"

class SimulateTouchInput {
  public:
    using ProVec2 = Zt::Protobuf::ProVec2;
    using ProBtnEnum = Zt::Protobuf::ProBtnEnum;
    enum class Dispatch { dis_none = 0, dis_begin = 1, dis_move = 2, dis_end = 3 };
    enum class MoveEndStatus { None = 0, Loosing = 1, Canceling = 2 };

    ~SimulateTouchInput();
    // Once: starts the record's clock at `t`, puts the line camera in the scene (one "TouchLineCamera"
    // object) and the touch trail on the main camera.
    void StartSimulate(float t);
    void RegisterAim(std::shared_ptr<Zt::Protobuf::ProMatch> pm, std::function<void(ProVec2)> start,
                     std::function<MoveEndStatus(ProVec2)> end, std::function<void(ProVec2, ProVec2)> ing);
    void RegisterBtnCallBack(ProBtnEnum btn, std::function<void()> click) {
        BtnClickDic[btn] = std::move(click);
    }
    void Update(float t);
    // The match lets the next round begin.
    void RoundEndAnim() { _roundEndAnim = true; }

    int MaxRound() const;
    const Zt::Protobuf::ProRoundBegin* curRound() const;
    const Zt::Protobuf::ProTouch* curTouch() const;
    int MaxTouch() const;
    ProVec2 curWind() const;
    bool hasJumpAttend() const;

    Dispatch disMode = Dispatch::dis_none;
    // The leaving step: asked until it answers true; then "OnGameVideoFinished" goes to the object "Global"
    // (the video aid waits for it) and `finished` runs, once.
    std::function<bool()> doQuitWork;
    std::function<void()> finished;
    // Starts the leaving step now (the match ended before the record did).
    void Leave() { leaving_ = true; }
    bool leaving() const { return leaving_; }
    bool done() const { return done_; }
    TouchLineCamera* lineCamera() const { return lineCamera_.get(); }

  private:
    int roundPos(int round) const;
    void simulateAim(float pastTime);
    void simulateBtn(float pastTime);
    void DrawTouchTrackLine(float pastTime);
    void JumpNextTouch();

    bool inited = false;
    float curTime = 0, pastTime = 0;
    int _touchIdx = 0, _roundIdx = 0, touchmoveIdx = 0, curInterval = 0, _btnIndicator = 0;
    int privot = 0, frameInditor = -1;
    bool _roundEndAnim = true, leaving_ = false, done_ = false;
    const Zt::Protobuf::ProTouch* _curTouch = nullptr;
    std::function<void(ProVec2)> InputStart;
    std::function<MoveEndStatus(ProVec2)> InputEnd;
    std::function<void(ProVec2, ProVec2)> InputIng;
    std::shared_ptr<Zt::Protobuf::ProMatch> match;
    std::map<ProBtnEnum, std::function<void()>> BtnClickDic;
    engine::Ref<TouchLineCamera> lineCamera_;
    bool ownsLineCamera_ = false;
    MatchHooks::TouchTrail line_;
};
