/*
 * Fills one entry of the unlock list with a weapon's picture, name and grade, and records the
 * weapon as unlocked. UnlockPanel creates the entry and calls SetWeaponInfo.
 */
#include "screens/UnlockItem.h"

#include <algorithm>

#include "data/Player.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "screens/UnlockPanel.h"
#include "screens/UnlockShared.h"

namespace pd = tarnix::data;

using unlock::NewMark;

namespace {
void Sized(const engine::Ref<engine::Image>& img, engine::Sprite* sprite) {
    // With no sprite the image keeps the picture and size it had.
    if (!img || !sprite) return;
    img->setSprite(sprite);
    // The native size comes from the sprite, so the sprite must be set first.
    img->SetNativeSize();
}
}  // namespace

void UnlockItem::SetWeaponLevel(pd::WeaponGrade grade) {
    Sized(weaponLevel, UnlockPanel::GradeIcon(grade));
}

void UnlockItem::SetWeaponInfo(const pd::Weapon& weapon, UnlockPanel*) {
    if (engine::Sprite* picture = UnlockPanel::LoadWeaponShowImg(weapon))
        Sized(gun, picture);
    else
        engine::Debug::Log(">>>>>>>>>>>>当前武器解锁图缺失");
    if (weaponName) weaponName->setText(weapon.name());
    SetWeaponLevel(weapon.grade());
    NewMark(weapon, -1);
    // The weapon goes into stock even if its picture was missing: only the picture depends on
    // that.
    tarnix::Player::instance().SetWeaponInStock(weapon.id());
}

ENGINE_COMPONENT_TYPES(UnlockItem) {
    engine::ComponentTypes::Define<UnlockItem>("UnlockItem")
        .Base<engine::Component>()
        .Field("gun", &UnlockItem::gun)
        .Field("weaponName", &UnlockItem::weaponName)
        .Field("weaponLevel", &UnlockItem::weaponLevel);
}
