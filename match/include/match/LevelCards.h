// How a level card looks for the player's progress, and how cards are paged; the target markers' edge arrows,
// sign slides and left/total count of a round.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/records/ProChallengeData.h"

enum class CardStatus { Passed, Current, Locked };
CardStatus ChallengeCardStatus(int id, int maxLevel);

// The card's layout, background sprite, whether it can be pressed, its medal sprite (none: hidden by
// transparency) and its level-type sprite (none: left as it was).
struct CardLook {
    enum class Layout { Common, Time, Crown } layout = Layout::Common;
    std::string background;
    bool interactable = true;
    std::optional<std::string> medal;
    std::optional<std::string> levelType;
    std::string crownBadge;
};
// `medal`: 5 crown, 4 gold, 3 silver, 2 copper, others none. `fittedWeapon`: 0 rifle kind, 2 sprayer kind.
CardLook ChallengeCardLook(int id, Zt::Protobuf::Enum_ConstraintType type, int maxLevel, int medal,
                           int fittedWeapon);

// Pages of `k` cards in order; an empty list still has one page. The page shown first holds the next level.
template <class T>
std::vector<std::vector<T>> SplitPages(const std::vector<T>& list, int k) {
    std::vector<std::vector<T>> pages(1);
    if (k < 1) k = 1;
    for (const auto& item : list) {
        if (static_cast<int>(pages.back().size()) == k) pages.emplace_back();
        pages.back().push_back(item);
    }
    return pages;
}
int FirstPageShown(int maxLevel, int k);

// The round's markers.
struct EdgeMarker {
    bool visible = false;  // false: the target came into view, the marker is off for good
    float yRotation = 0;
    float x = 0, y = 0;
};
// The marker of a target at viewport point (vx, vy) on a canvas of `width` by `height`.
EdgeMarker EdgeMarkerAt(float vx, float vy, float width, float height);
// Seconds a sign slides for a target's motion; 0 (no slide) when the motion has no length or no speed.
float SignSlideTime(float aniLength, float ctrlAniSpeed, float animSpeedRatio);
// What is left of a running slide after the targets' speed changed, from the sign's place on its track.
float SignSlideRemaining(float start, float sign, float end, float aniLength, float ctrlAniSpeed,
                         float animSpeedRatio);
std::string TargetCountText(int left, int total);
