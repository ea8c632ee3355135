/*
 * Sorts the clips of each status into a plain list, used for random picks, and a map of clips that
 * carry a number. A lookup by index tries the map first and falls back to a random plain clip.
 */
#include "targets/TargetAudioPool.h"

#include <algorithm>

#include "engine/Resources.h"
#include "frame/util/TextParts.h"
#include "game/GameRandom.h"

void TargetAudioPool::load(TargetManager* /*targetMgr*/, TargetEffStatus status, const std::string& SpecOne) {
    if (NamesNothing(SpecOne)) return;
    List plain;
    std::map<int, engine::AudioClip*> keyed;
    // With "boom@3,pop", boom is stored under key 3 and pop goes to the plain list. Key 0 means no
    // key, so "boom@0" is plain too, and a repeated key keeps the last clip.
    for (const std::string& entry : Zt::Util::Split(SpecOne, ',')) {
        if (NamesNothing(entry)) continue;
        std::string name = entry;
        int key = 0;
        const auto parts = Zt::Util::Split(entry, '@');
        if (parts.size() == 2) {
            name = parts[0];
            // A key that is no whole number leaves the clip unkeyed.
            if (!Zt::Util::ParseWholeInt(parts[1], key)) key = 0;
        }
        engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(folder() + name);
        if (key != 0)
            keyed[key] = clip;
        else
            plain.push_back(clip);
    }
    m_FxSampe[status] = std::move(plain);
    m_Audios[status] = std::move(keyed);
}

engine::AudioClip* TargetAudioPool::getTargetEffect(TargetEffStatus status, int index) const {
    if (auto it = m_Audios.find(status); it != m_Audios.end())
        if (auto k = it->second.find(index); k != it->second.end()) return k->second;
    return getRandomTargetEffect(status);
}

engine::AudioClip* TargetAudioPool::getRandomTargetEffect(TargetEffStatus status) const {
    const List* list = TargetEffectObject::getTargetEffect(status);
    if (!list || list->empty()) return nullptr;
    const int n = static_cast<int>(list->size());
    int at = GameRandom::Get().Range(0, n);
    // The clamp keeps the index inside the list even if the draw returns n itself.
    return (*list)[static_cast<std::size_t>(std::clamp(at, 0, n - 1))];
}

void TargetAudioPool::clearAll() {
    TargetEffectObject::clearAll();
    m_Audios.clear();
}
