/*
 * Turns the effect blueprints loaded for a target status into inactive instances and hands them
 * out by status or by ring. Hit effects first pass through a parser that ties names to rings, then
 * join the common loading path. The ring table refers to the same objects as the per-status lists,
 * so the two are emptied together.
 */
#include "targets/TargetFx.h"

#include <algorithm>

#include "engine/Transform.h"
#include "frame/scene/HostUtils.h"
#include "frame/util/TextParts.h"

void TargetFx::load(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) {
    if (status == TargetEffStatus::Hit)
        onlyLoadHit(targetMgr, SpecOne);
    else
        generallyLoad(targetMgr, status, SpecOne);
}

void TargetFx::generallyLoad(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) {
    TargetEffectObject::load(targetMgr, status, SpecOne);
    auto it = m_FxSampe.find(status);
    if (it == m_FxSampe.end()) return;
    // Same length as the blueprint list, so slot i of both lists belongs to the same effect even
    // when some slots stay empty.
    Objects made(it->second.size());
    for (std::size_t i = 0; i < it->second.size(); ++i) {
        // A slot whose blueprint did not load stays empty.
        if (!it->second[i]) continue;
        engine::GameObject* fx = engine::Instantiate(it->second[i]);
        fx->SetActive(false);
        if (parent_) HostUtils::AddChild(&fx->transform(), parent_.get());
        made[i] = fx;
    }
    m_FxGameObj[status] = std::move(made);
}

void TargetFx::onlyLoadHit(TargetManager* targetMgr, const std::string& SpecOne) {
    if (NamesNothing(SpecOne)) return;
    // Without "&" the whole text names the effects, the first of them for ring 0.
    const std::size_t amp = SpecOne.find('&');
    const std::string indexText = amp == std::string::npos ? "0" : SpecOne.substr(0, amp);
    const std::string nameText = amp == std::string::npos ? SpecOne : SpecOne.substr(amp + 1);
    if (nameText.empty()) return;
    const auto indices = Zt::Util::Split(indexText, ',');
    const auto names = Zt::Util::Split(nameText, ',');
    // Each name is loaded once however many rings use it. "0,2&a,a" loads one "a", and rings 0 and
    // 2 then share that object.
    std::vector<std::string> distinct;
    std::map<int, std::string> ringName;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(distinct.begin(), distinct.end(), names[i]) == distinct.end())
            distinct.push_back(names[i]);
        // Names past the last index are loaded but shown by no ring.
        if (i >= indices.size()) continue;
        int ring = 0;
        // An index that is no whole number counts as ring 0, and a later name for the same ring
        // replaces the earlier one.
        if (!Zt::Util::ParseWholeInt(indices[i], ring)) ring = 0;
        ringName[ring] = names[i];
    }
    std::string joined;
    for (std::size_t i = 0; i < distinct.size(); ++i) joined += (i ? "," : "") + distinct[i];
    generallyLoad(targetMgr, TargetEffStatus::Hit, joined);
    auto it = m_FxGameObj.find(TargetEffStatus::Hit);
    if (it == m_FxGameObj.end()) return;
    // Objects are matched by how their name begins, so an instance whose name carries a suffix is
    // still found. The first match in slot order wins.
    for (const auto& [ring, name] : ringName)
        for (const auto& fx : it->second)
            if (fx && !name.empty() && fx->name().rfind(name, 0) == 0) {
                mHitFx[ring] = fx;
                break;
            }
}

const TargetFx::Objects* TargetFx::getFxList(TargetEffStatus status) const {
    auto it = m_FxGameObj.find(status);
    return it == m_FxGameObj.end() ? nullptr : &it->second;
}

// Only Hit has rings. A ring without its own effect falls back to that of ring 0, and null comes
// back if that is missing too.
engine::GameObject* TargetFx::getFxList(TargetEffStatus status, int scoreIdx) const {
    if (status != TargetEffStatus::Hit) return nullptr;
    auto it = mHitFx.find(scoreIdx);
    if (it == mHitFx.end()) it = mHitFx.find(0);
    return it == mHitFx.end() ? nullptr : it->second.get();
}

void TargetFx::clearAll() {
    TargetEffectObject::clearAll();
    for (auto& [status, list] : m_FxGameObj)
        for (auto& fx : list) {
            if (fx) engine::Destroy(fx.get());
            fx = nullptr;
        }
    m_FxGameObj.clear();
    mHitFx.clear();
}
