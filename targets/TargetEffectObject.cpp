/*
 * Loads the comma-separated asset names of a status into a list of slots and hands that list out
 * by status. A status that was not loaded yields null.
 */
#include "targets/TargetEffectObject.h"

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "frame/util/TextParts.h"

template <class T>
void TargetEffectObject<T>::load(TargetManager* /*targetMgr*/, TargetEffStatus status,
                                 const std::string& SpecOne) {
    if (NamesNothing(SpecOne)) return;
    const auto names = Zt::Util::Split(SpecOne, ',');
    List slots(names.size(), nullptr);
    // An empty name leaves its slot null, so later names keep their positions.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty()) slots[i] = engine::Resources::Load<T>(folder() + names[i]);
    m_FxSampe[status] = std::move(slots);
}

template <class T>
const typename TargetEffectObject<T>::List* TargetEffectObject<T>::getTargetEffect(
    TargetEffStatus status) const {
    auto it = m_FxSampe.find(status);
    return it == m_FxSampe.end() ? nullptr : &it->second;
}

// The template bodies live in this source file, so other sources can link only against the types
// instantiated here.
template class TargetEffectObject<engine::Blueprint>;
template class TargetEffectObject<engine::AudioClip>;
