// The base of everything that would draw. Materials are kept in slots: shared ones point at assets, and
// material() / materials() replace them with instances owned by the renderer.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/rendering/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
  public:
    Renderer() = default;
    Renderer(const Renderer& o);

    Material* sharedMaterial() const;
    void setSharedMaterial(Material* m);
    std::vector<Material*> sharedMaterials() const;
    void setSharedMaterials(const std::vector<Material*>& ms);
    // The first slot as an instance of its own (made on first use, named "<name> (Instance)"); null when the
    // slot is empty.
    Material* material();
    void setMaterial(Material* m) { setSharedMaterial(m); }
    // Every slot as an instance.
    std::vector<Material*> materials();
    // Replaces every slot with these materials.
    void setMaterials(const std::vector<Material*>& ms) { setSharedMaterials(ms); }
    // Appends a slot, or removes one by index (out of range: a log line, nothing changes).
    void AddMaterial(Material* m);
    bool RemoveMaterialAt(int index);
    int materialCount() const { return static_cast<int>(slots_.size()); }

    // World bounds: those set by the game, or else the mesh's bounds moved by the transform.
    virtual Bounds bounds() const;
    void setBounds(Bounds b) {
        bounds_ = b;
        hasBounds_ = true;
    }
    bool isVisible() const { return isVisible_; }
    void setIsVisible(bool v) { isVisible_ = v; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }
    ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
    void setShadowCastingMode(ShadowCastingMode m) { shadowCasting_ = m; }
    bool receiveShadows() const { return receiveShadows_; }
    void setReceiveShadows(bool on) { receiveShadows_ = on; }

  protected:
    virtual Bounds LocalMeshBounds() const { return Bounds(); }

  private:
    struct Slot {
        Ref<Material> shared;
        std::shared_ptr<Material> instance;
    };
    Material* Instance(Slot& s);
    std::vector<Slot> slots_;
    Bounds bounds_;
    bool hasBounds_ = false;
    bool isVisible_ = true;
    int sortingOrder_ = 0;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
};

}  // namespace engine
