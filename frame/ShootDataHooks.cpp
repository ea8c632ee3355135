#include "frame/ShootDataHooks.h"

namespace ShootDataHooks {

namespace {
FinalHitNormalReader& Reader() {
    static FinalHitNormalReader reader;
    return reader;
}
}  // namespace

void InstallFinalHitNormal(FinalHitNormalReader reader) {
    Reader() = std::move(reader);
}

bool FinalHitNormal(const ShootData* shot, engine::Vector3& hitNormal) {
    return shot && Reader() && Reader()(*shot, hitNormal);
}

}  // namespace ShootDataHooks
