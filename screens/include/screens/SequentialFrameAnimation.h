#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace screens {

// Cycles pictures 1 to 9 of a list of ten at `m_fps`; picture 0 is only the starting look.
class SequentialFrameAnimation : public engine::Component {
  public:
    static constexpr int Pictures = 10;
    int m_fps = 5;
    bool m_auto = false, m_loop = false, m_play = false;
    std::vector<engine::Ref<engine::Sprite>> m_spriteList;
    int spriteListCount = 0;
    engine::Ref<engine::Image> m_image;
    int m_startIdex = 0;
    int m_endIdex = 1;
    int m_curIdex = 0;
    float m_delta = 0;

    void Start() override;
    void Update() override;
    void Load();
    void Play();
};

}  // namespace screens
