// The widget that announces a round's wind: an arrow along the wind, the wind number, a short fade and slide
// in, then a shrink to its corner.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIWind_Indicator : public engine::Component {
  public:
    engine::Ref<engine::Text> txt_WindNum;
    engine::Ref<engine::Image> img_Indicator;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<engine::Transform> anchor2;
    engine::Quaternion qua_indi;
    engine::Vector3 pos_Indi;
    std::vector<engine::Ref<engine::Image>> ImgObjects;
    std::vector<engine::Ref<engine::Text>> TxtObjects;
    float t_FadeIn = 0.3f;
    engine::Vector3 t_Scale{2, 2, 2};
    float t_Move = 0.7f;
    float t_fadeOut = 0.2f;
    engine::Vector3 mPosOri;
    static constexpr float rad = 57.29578f;
    engine::Ref<engine::RectTransform> goRT;
    bool bIndicatorFinished = false;

    void OnInit();
    void showWindUI(engine::Vector3 windVec);
    void reset();
    static std::string getWindNum(engine::Vector3 w);
    // The arrow's z rotation for a wind: -270 pointing right, -90 pointing left.
    static float IndicatorAngle(engine::Vector3 w);
    void setIndicator(engine::Vector3 w);
    void FadeIn();
    void fadeOut();
    void move2Up();

  private:
    engine::Routine ArrowSlide();
};
