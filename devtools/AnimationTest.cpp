/*
 * Steps through the looping clips of two animation components, its own and the bow's. Start has to
 * run first, since it fills the name lists; after that each play method keeps its own index, so
 * the three cycles advance independently.
 */
#include "devtools/AnimationTest.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"

namespace {
// Switches each state to Loop as a side effect. A null component gives an empty list, on which the
// play methods return early.
std::vector<std::string> LoopingClipNames(engine::Animation* a) {
    std::vector<std::string> names;
    if (!a) return names;
    for (auto* s : a->states()) {
        s->setWrapMode(engine::WrapMode::Loop);
        names.push_back(s->name());
    }
    return names;
}
}  // namespace

void AnimationTest::Start() {
    anim = GetComponent<engine::Animation>();
    anim_names = LoopingClipNames(anim.get());
    bowanim_names = LoopingClipNames(bow_anim.get());
}

void AnimationTest::PlayAnimation() {
    if (!anim || anim_names.empty()) return;
    anim->Play(anim_names[mIndex]);
    // With three clips the index runs 0, 1, 2, 0.
    mIndex = (mIndex + 1) % anim_names.size();
}

void AnimationTest::BowAnimation() {
    if (!bow_anim || bowanim_names.empty()) return;
    bow_anim->Play(bowanim_names[mBowIndex]);
    mBowIndex = (mBowIndex + 1) % bowanim_names.size();
}

void AnimationTest::PlayAll() {
    if (!anim || anim_names.empty()) return;
    anim->Play(anim_names[mAllIndex]);
    // The bow's list may be shorter than the own one: its index wraps on its own length.
    if (bow_anim && !bowanim_names.empty()) bow_anim->Play(bowanim_names[mAllIndex % bowanim_names.size()]);
    mAllIndex = (mAllIndex + 1) % anim_names.size();
}
