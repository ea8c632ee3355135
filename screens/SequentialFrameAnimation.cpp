/*
 * Plays a list of sprites on the Image of the same object at a fixed frame rate. Load arms
 * playback, from Start when m_auto is set or through Play, and Update advances the index.
 */
#include "screens/SequentialFrameAnimation.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"

namespace screens {

void SequentialFrameAnimation::Start() {
    if (m_auto) Load();
}

void SequentialFrameAnimation::Load() {
    m_image = GetComponent<engine::Image>();
    spriteListCount = Pictures;
    m_endIdex = Pictures;
    m_play = true;
}

void SequentialFrameAnimation::Play() {
    if (m_play) return;
    m_curIdex = 1;
    Load();
}

void SequentialFrameAnimation::Update() {
    if (!m_play || m_fps <= 0) return;
    m_delta += engine::Time::deltaTime();
    float step = 1.0f / static_cast<float>(m_fps);
    // Moves on by one frame at most per update and carries the remainder over, so the average rate
    // holds.
    if (m_delta > step) {
        ++m_curIdex;
        m_delta -= step;
        // With Pictures at 5 the index runs to 4 and then returns to 1. Without m_loop playback
        // ends there, with sprite 1 showing.
        if (m_curIdex >= Pictures) {
            m_play = m_loop;
            m_curIdex = 1;
        }
    }
    if (m_image && m_curIdex >= 0 && m_curIdex < static_cast<int>(m_spriteList.size()))
        m_image->setSprite(m_spriteList[m_curIdex].get());
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(SequentialFrameAnimation) {
    using namespace screens;
    engine::ComponentTypes::Define<SequentialFrameAnimation>("SequentialFrameAnimation")
        .Base<engine::Component>()
        .Field("m_fps", &SequentialFrameAnimation::m_fps)
        .Field("m_auto", &SequentialFrameAnimation::m_auto)
        .Field("m_loop", &SequentialFrameAnimation::m_loop)
        .Field("m_spriteList", &SequentialFrameAnimation::m_spriteList);
}
