/*
 * Holds the state of a crosshair drawn with one center image and four side images: its colours,
 * its spread limits and a current, target and velocity value for the spread. The visibility state
 * is private, so outside code reads it through CrossHairState and changes it through
 * setCrossHairState.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "shooting/Shooter.h"

// The four-armed spreading crosshair of the machine gun and the shotgun; it takes the bow phases as its
// states.

enum class CrossHairStateType { Hide = 0, Show = 1 };

class CrosshairsMonitor : public engine::Component {
  public:
    engine::Color m_DefaultColor = engine::Color::white();
    engine::Color m_TouchColor = engine::Color::green();
    engine::Color m_AimTargetColor = engine::Color::red();
    engine::Ref<engine::Image> m_CenterCrosshairsImage, m_LeftCrosshairsImage, m_TopCrosshairsImage,
        m_RightCrosshairsImage, m_BottomCrosshairsImage;
    float m_MaxQuadrantSpread = 40, m_QuadrantOffset = 20, m_InitQuadrantSpread = 30;
    float QuadrantSpreadDamping = 0.1f;
    engine::Color CrosshairsColor = engine::Color::white();
    // All three start at 0 rather than at m_InitQuadrantSpread, so the initial spread has to be
    // put in by code before it counts.
    float m_CurrentCrosshairsSpread = 0, m_TargetCrosshairsSpread = 0, m_CrosshairsSpreadVelocity = 0;
    bool mCrosshairSpread = false;
    bool IsExpand = true;
    int curWeaponId = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void PlayAnimWithMachinegun(Bow_Anim status);
    void Fire();
    void Expanding();
    void Narrowed();
    void BeginCrossHairSpread(bool start, bool expand);
    void SpriteInit();
    // Gives a copy of the private state, which starts as Show.
    CrossHairStateType CrossHairState() const { return mCrosshairState; }
    void setCrossHairState(CrossHairStateType s);

  private:
    bool Multiple() const;
    void PlaceSides(float spread, float offset);
    engine::Routine ScaleKick();
    CrossHairStateType mCrosshairState = CrossHairStateType::Show;
    engine::RoutineHandle tween_;
};
