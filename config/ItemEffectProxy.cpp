/*
 * Loads the item effects and sorts them into one list per effect type, from which first picks by
 * index. Within a list the records keep the order of the table.
 */
#include "config/ItemEffectProxy.h"

namespace Zt::Data {

bool ItemEffectProxy::loadFromConfig() {
    bool ok = ArrayProtoBase::loadFromConfig();
    engine::Debug::Log(std::string("loadFromConfig: ") + (ok ? "True" : "False") + " & " +
                       (instance ? "Zt.Protobuf.ProItemEffect[]" : ""));
    // A missing table gives empty groups rather than stopping the tables after this one.
    for (int t = 0; t < TypeCount; ++t) {
        List list;
        if (instance)
            for (const auto& rec : *instance)
                if (static_cast<int>(rec->EffectType) == t) list.push_back(rec);
        // Replacing the whole list keeps a second load from adding records twice. A record whose
        // type lies outside 0 to TypeCount - 1 lands in no group.
        group[static_cast<std::size_t>(t)] = std::move(list);
    }
    return ok;
}

std::shared_ptr<Protobuf::ProItemEffect> ItemEffectProxy::first(Protobuf::Enum_EffectType effectType) const {
    int t = static_cast<int>(effectType);
    if (t < 0 || t >= TypeCount) return nullptr;
    const List& list = group[static_cast<std::size_t>(t)];
    return list.empty() ? nullptr : list.front();
}

}  // namespace Zt::Data
