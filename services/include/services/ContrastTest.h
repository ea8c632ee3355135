// The A/B test groups: a fixed table of groups with their share of new players and their feature numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"

namespace tarnix {

struct ContrastTestItem {
    int id = 0;
    std::string name;
    std::vector<int> metas;
    int percent = 0;
};

// The switches the group set, as it set them; the screens' manager and the ad managers get their own copy.
struct ContrastSwitches {
    bool isHorizontalVersion = false;
    bool isNewEvaluate = false;
    bool isNewVersion = true;
    bool isOpenBackPack = true;
    bool isOpenPractical = false;
    bool adEnable = false;
    bool level1_PlayAD = false;
};

class ContrastTest {
  public:
    static constexpr int HAS_SCOPE = 1, SHOOT_EXPERIENCE = 2, GUIDE = 3, NEW_UI = 4, AD = 5, STORE = 6,
                         WEAPON_GAIN_NEW = 7, FAST_SHOOTING = 8, LANGUAGE_PORTUGUESE = 9, NO_RESISTANCE = 10,
                         FIXED_RESISTANCE = 11, OVERWRITE_CFG = 12, NEW_REVIEW = 13, KP = 14,
                         KP_AutoShoot = 15, KP_CrossHairShoot = 16, KP_TouchScreenShoot = 17,
                         KP_TouchBtnShoot = 18, KP_HengTouchBtnShoot = 19, KP_PlayAD_Lv1 = 20,
                         ADD_ZOMBIE = 21, USE_GUIDE_1 = 22, USE_GUIDE_2 = 23, USE_GUIDE_3 = 24,
                         CONFIG_V1 = 10001, CONFIG_V2 = 10002, CONFIG_V3 = 10003;
    static inline const std::string CONTRAST_NEW = "CONTRAST_NEW";

    // The preference key of the stored group: the app version followed by "_contrast_test".
    static std::string CONTRAST_TEST_KEY();
    static bool ValidateGroupId(int groupId);
    // r in 0..99 less each group's share in table order; the first group that takes r to 0 or below, else the
    // last group.
    static int RandomGroupId();
    // The group must exist.
    static std::string GetGroupName(int id);
    static std::vector<int> testGroupIds();
    static std::vector<std::string> testGroupNames();
    static int testGroupCount();

    // False while no group is applied.
    static bool Has(int meta);
    // Applies the group at once; an unknown id is logged and leaves the features as they were.
    static void Init1(int testGroupId);
    // Applies the group in steps: the guidance, rating and version switches at once, the layout, ad and
    // assistance switches once the start-up has finished. It leaves the level-1 ad switch alone.
    static engine::Routine Init(int testGroupId);
    // A group beside the shipped table, with no share of new players, so a draw never gives it: a developer
    // run picks it by its id to play another layout.
    static void AddGroup(ContrastTestItem item);
    static int testGroupId() { return _testGroupId; }

    static bool fastShooting() { return Has(FAST_SHOOTING); }
    static bool overwriteCfg() { return Has(OVERWRITE_CFG); }
    static bool autoShoot() { return Has(KP_AutoShoot); }
    static bool crossHairShoot() { return Has(KP_CrossHairShoot); }
    static bool touchScreenShoot() { return Has(KP_TouchScreenShoot); }
    static bool touchBtnShoot() { return Has(KP_TouchBtnShoot); }
    static bool hengTouchBtnShoot() { return Has(KP_HengTouchBtnShoot); }
    static bool IsAddZombie() { return Has(ADD_ZOMBIE); }
    static bool UseGuide_1() { return Has(USE_GUIDE_1); }
    static bool UseGuide_2() { return Has(USE_GUIDE_2); }
    static bool UseGuide_3() { return Has(USE_GUIDE_3); }
    static int overrideConfigId();

    static inline bool noSistance = false;
    static inline bool fixedSistance = false;
    static inline int openKpGunSensitivity = 0;

    using Switches = ContrastSwitches;
    static inline Switches switches;

    // No group applied (tests).
    static void Reset();

  private:
    static const std::vector<ContrastTestItem>& items();
    static const ContrastTestItem* Find(int id);
    // Takes the group's features; false (logged) for an unknown id.
    static bool Apply(int testGroupId);
    // The group's switches into the screens' and the ad manager's: those the start needs at once, and those
    // of the layout, which the routine form copies once the start is over.
    static void CopyFirstSwitches();
    static void CopyLayoutSwitches();
    static inline std::vector<ContrastTestItem> _addedGroups;
    static inline int _testGroupId = -1;
    static inline bool _applied = false;
    static inline std::vector<int> _metas;
};

}  // namespace tarnix
