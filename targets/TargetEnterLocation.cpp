#include "targets/TargetEnterLocation.h"

#include "engine/GameObject.h"
#include "match/BaseShootView.h"
#include "match/ShootView.h"

void TargetEnterLocation::OnInit() {
    view = engine::Ref<ShootView>(engine::FindObjectOfType<ShootView>());
    if (view) transform().SetParent(&view->transform(), true);
}
