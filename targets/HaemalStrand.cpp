/*
 * Registers the two life bar components together: HaemalStrandInfo, which drives the bar, and
 * RoleHaemalStrandCtrl, which creates it and keeps it above a target. The strings are the keys the
 * members are bound by, so renaming one breaks data stored under it.
 */
#include "engine/ComponentTypes.h"
#include "targets/HaemalStrandInfo.h"
#include "targets/RoleHaemalStrandCtrl.h"

ENGINE_COMPONENT_TYPES(HaemalStrand) {
    using engine::ComponentTypes;
    ComponentTypes::Define<HaemalStrandInfo>("HaemalStrandInfo")
        .Base<engine::Component>()
        .Field("mContentBG", &HaemalStrandInfo::mContentBG)
        .Field("itemRect", &HaemalStrandInfo::itemRect)
        .Field("mTrans", &HaemalStrandInfo::mTrans)
        .Field("spacing", &HaemalStrandInfo::spacing)
        .Field("goFX", &HaemalStrandInfo::goFX)
        .Field("shield", &HaemalStrandInfo::shield)
        .Field("ani", &HaemalStrandInfo::ani);
    ComponentTypes::Define<RoleHaemalStrandCtrl>("RoleHaemalStrandCtrl")
        .Base<engine::Component>()
        .Field("haemalStrandPos", &RoleHaemalStrandCtrl::haemalStrandPos)
        .Field("bonePoint", &RoleHaemalStrandCtrl::bonePoint);
}
