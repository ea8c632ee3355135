#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// One milestone of the level-progress bar: a common level's button or the treasure box's.
class UnlockLevelInfo : public engine::Component {
  public:
    engine::Ref<engine::Image> btn_common, btn_box;
    engine::Ref<engine::Sprite> btn_later, btn_pass, box_later, box_pass;
    engine::Ref<engine::GameObject> common_btn, box_btn;
    engine::Ref<engine::Text> text_common, text_box_open, text_box_close;
    int currMaxLevel = 433;
    void OnSetBtnInfo(int level);
    void SetBtnInfo(int level, bool isCommon);
};
