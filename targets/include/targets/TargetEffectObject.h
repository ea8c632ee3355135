#pragma once

#include <map>
#include <string>
#include <vector>

class TargetManager;

// A target's effect pool, filled from short lists of resource names for each status.

enum class TargetEffStatus { Active = 0, Hit = 1, HitBase = 2, Death = 3 };

template <class T>
class TargetEffectObject {
  public:
    using List = std::vector<T*>;
    virtual ~TargetEffectObject() = default;

    // The resources of each status in the order of its name list; a slot is null when its resource is not a
    // T.
    std::map<TargetEffStatus, List> m_FxSampe;

    // `targetMgr` is handed on to the forms of load; none of them needs it.
    virtual void load(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne);
    // Null for a status never loaded.
    virtual const List* getTargetEffect(TargetEffStatus status) const;
    virtual void clearAll() { m_FxSampe.clear(); }

    // Null, "" and "none" name nothing.
    static bool NamesNothing(const std::string& names) { return names.empty() || names == "none"; }

  protected:
    virtual std::string folder() const = 0;
};
