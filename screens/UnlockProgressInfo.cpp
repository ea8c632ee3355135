/*
 * Shows the player's progress through a block of levels: the gun picture, a cover or a box, three
 * milestone buttons and a fill amount. SetButtonInfo drives it all from one level and returns the
 * fill for the caller to apply. MilestonesOf and BandOf hold the level arithmetic, and PlayAni
 * returns the clip's length, or 0 if nothing was played.
 */
#include "screens/UnlockProgressInfo.h"

#include <algorithm>

#include "engine/ComponentTypes.h"

UnlockProgressInfo::Milestones UnlockProgressInfo::MilestonesOf(int level) {
    Milestones m;
    const bool small = level <= 20;
    // Blocks are 10 levels long up to level 20 and 20 levels long after it.
    const int block = small ? 10 : 20;
    const int r = level % block;
    if (r != 0) {
        const int s = level - r;
        m.levels =
            small ? std::array<int, 3>{s + 3, s + 6, s + 9} : std::array<int, 3>{s + 6, s + 11, s + 16};
        // Each level into the block adds 7, starting from 0. Level 14 is 4 into its block:
        // milestones 13, 16 and 19, fill 21. Level 33 is 13 into its block: milestones 26, 31 and
        // 36, fill 84.
        m.fill = 7 * r - 7;
    } else {
        // The last level of a block has no remainder and would otherwise count as the start of the
        // next one. Level 20 gives 13, 16 and 19, the same as level 14, and its fill of 63 is 7 *
        // 10 - 7; level 40 likewise reaches 133.
        m.levels = small ? std::array<int, 3>{level - 7, level - 4, level - 1}
                         : std::array<int, 3>{level - 14, level - 9, level - 4};
        m.fill = small ? 63 : 133;
    }
    return m;
}

int UnlockProgressInfo::BandOf(int l) {
    // Upper bounds belong to the lower band: 10 is in band 0, 11 in band 1, and everything from 61
    // up in band 4.
    return l <= 10 ? 0 : l <= 20 ? 1 : l <= 40 ? 2 : l <= 60 ? 3 : 4;
}

int UnlockProgressInfo::SetButtonInfo(int l) {
    SetImage(l);
    level = l;
    const Milestones m = MilestonesOf(l);
    // Level 80 still shows the cover; the box starts at 81.
    const bool box = l >= 81;
    if (goCover) goCover->SetActive(!box);
    if (goBox) goBox->SetActive(box);
    PlayAni(box ? TreasureBoxAni::BoxIdle : TreasureBoxAni::CoverIdle);
    UnlockLevelInfo* infos[] = {level_1.get(), level_2.get(), level_3.get()};
    for (int i = 0; i < 3; ++i)
        if (infos[i]) infos[i]->OnSetBtnInfo(m.levels[static_cast<std::size_t>(i)]);
    return m.fill;
}

void UnlockProgressInfo::SetImage(int l) {
    SetSprite(BandOf(l));
}

void UnlockProgressInfo::SetSprite(int band) {
    auto at = [band](const std::vector<engine::Ref<engine::Sprite>>& v) {
        // A band with no sprite in the list gives null, and the image then keeps its present
        // picture.
        return band >= 0 && band < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(band)].get()
                                                              : nullptr;
    };
    if (gunLock && at(spritLock)) gunLock->setSprite(at(spritLock));
    if (gunOpen && at(spritOpen)) gunOpen->setSprite(at(spritOpen));
}

float UnlockProgressInfo::PlayAni(TreasureBoxAni type) {
    switch (type) {
        case TreasureBoxAni::BoxIdle:
            return OnPlayAnimation(boxAni.get(), "BoxIdleAni");
        case TreasureBoxAni::BoxOpen:
            return OnPlayAnimation(boxAni.get(), "BoxOpenAni");
        case TreasureBoxAni::CoverIdle:
            return OnPlayAnimation(coverAni.get(), "CoverIdleAni");
        case TreasureBoxAni::CoverOpen:
            return OnPlayAnimation(coverAni.get(), "CoverOpenAni");
    }
    return 0;
}

float UnlockProgressInfo::OnPlayAnimation(engine::Animation* animation, const std::string& clip) {
    // A missing clip returns before the stop below, so whatever is playing goes on.
    if (!animation || !animation->GetClip(clip)) return 0;
    if (animation->isPlaying()) animation->Stop();
    animation->Play(clip);
    auto* state = (*animation)[clip];
    return state ? state->length() : 0;
}

ENGINE_COMPONENT_TYPES(UnlockProgressInfo) {
    engine::ComponentTypes::Define<UnlockProgressInfo>("UnlockProgressInfo")
        .Base<engine::Component>()
        .Field("level_1", &UnlockProgressInfo::level_1)
        .Field("level_2", &UnlockProgressInfo::level_2)
        .Field("level_3", &UnlockProgressInfo::level_3)
        .Field("goBox", &UnlockProgressInfo::goBox)
        .Field("goCover", &UnlockProgressInfo::goCover)
        .Field("gunLock", &UnlockProgressInfo::gunLock)
        .Field("gunOpen", &UnlockProgressInfo::gunOpen)
        .Field("boxAni", &UnlockProgressInfo::boxAni)
        .Field("coverAni", &UnlockProgressInfo::coverAni);
}
