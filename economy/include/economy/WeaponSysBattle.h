// The weapon-system panel over the running match: it opens with its animation and pauses the match; a tap on
// its background resumes the match, closes the panel and slides the entry button back.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class WeaponSystermEnter;

class WeaponSysBattle : public engine::Component {
  public:
    static inline const std::string OpenClip = "WeaponSysAni";
    static inline const std::string CloseClip = "WeaponSysAniClose";

    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::Button> bg;
    engine::Ref<engine::RectTransform> rectBtn;
    engine::Ref<WeaponSystermEnter> weaponSys;

    void Awake() override;
    void Start() override;
    // Plays the opening clip and pauses the match once it has run.
    void Open();
    void Close();

  private:
    float ClipLength(const std::string& name) const;
    engine::Connections listeners_;
};
