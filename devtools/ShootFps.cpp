/*
 * Collects a frame-rate reading at each Update between Start and End; End returns their mean.
 */
#include "devtools/ShootFps.h"

#include "engine/Application.h"

void ShootFps::Start() {
    inited_ = true;
    counter_ = {};
    counter_.Begin(engine::Time::realtimeSinceStartup());
    allFps_.clear();
}

void ShootFps::Update() {
    if (!inited_) return;
    counter_.Step(engine::Time::realtimeSinceStartup());
    allFps_.push_back(counter_.m_CurrentFps);
}

int ShootFps::End() {
    if (!inited_) return 0;
    inited_ = false;
    if (allFps_.empty()) return 0;
    long long sum = 0;
    for (int f : allFps_) sum += f;
    // Adding 0.5 before the truncating cast rounds to the nearest whole: 59 and 60 average 59.5,
    // returned as 60.
    return static_cast<int>(static_cast<float>(sum) / static_cast<float>(allFps_.size()) + 0.5f);
}
