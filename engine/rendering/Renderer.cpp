/*
 * Manages a renderer's material slots and computes its world bounds. A slot holds a shared
 * material and, once material() or materials() has been called, a private instance that takes
 * precedence over it. The sharedMaterial getters never create instances, so use them for plain
 * reads.
 */
#include "engine/rendering/Renderer.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"

namespace engine {

Renderer::Renderer(const Renderer& o)
    : Component(o),
      bounds_(o.bounds_),
      hasBounds_(o.hasBounds_),
      isVisible_(o.isVisible_),
      sortingOrder_(o.sortingOrder_),
      shadowCasting_(o.shadowCasting_),
      receiveShadows_(o.receiveShadows_) {
    // A copied renderer shares the source's materials, instances included.
    for (const auto& s : o.slots_)
        slots_.push_back({s.instance ? Ref<Material>(s.instance.get()) : s.shared, s.instance});
}

Material* Renderer::sharedMaterial() const {
    if (slots_.empty()) return nullptr;
    const Slot& s = slots_[0];
    return s.instance ? s.instance.get() : s.shared.get();
}

void Renderer::setSharedMaterial(Material* m) {
    if (slots_.empty()) slots_.emplace_back();
    // Replacing the whole slot also drops this renderer's hold on an earlier instance.
    slots_[0] = Slot{m, nullptr};
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (const auto& s : slots_) out.push_back(s.instance ? s.instance.get() : s.shared.get());
    return out;
}

void Renderer::setSharedMaterials(const std::vector<Material*>& ms) {
    slots_.clear();
    for (Material* m : ms) slots_.push_back(Slot{m, nullptr});
}

// Clones the shared material on first access and returns that same clone afterwards, so edits do
// not reach other users of the source. An empty slot gives null.
Material* Renderer::Instance(Slot& s) {
    if (s.instance) return s.instance.get();
    Material* src = s.shared.get();
    if (!src) return nullptr;
    s.instance = std::make_shared<Material>(*src);
    s.instance->setName(src->name() + " (Instance)");
    // From here on the slot's shared reference names the instance, not the source material.
    s.shared = s.instance.get();
    return s.instance.get();
}

Material* Renderer::material() {
    if (slots_.empty()) return nullptr;
    return Instance(slots_[0]);
}

// Instantiates every slot that has a material, even if the caller only wants to look.
std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (auto& s : slots_) out.push_back(Instance(s));
    return out;
}

void Renderer::AddMaterial(Material* m) {
    slots_.push_back(Slot{m, nullptr});
}

bool Renderer::RemoveMaterialAt(int index) {
    if (index < 0 || index >= materialCount()) {
        Debug::LogWarning("Renderer: no material at index " + std::to_string(index) + ".");
        return false;
    }
    // Later materials move down one index, so remove from the highest index when removing several.
    slots_.erase(slots_.begin() + index);
    return true;
}

Bounds Renderer::bounds() const {
    // Explicit bounds are returned as they are, without applying the transform.
    if (hasBounds_) return bounds_;
    Bounds local = LocalMeshBounds();
    const Transform& t = transform();
    Vector3 c = local.center, e = local.extents;
    Bounds out(t.TransformPoint(c), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner's signs: i = 5 gives +x, -y, +z. All eight are transformed
        // because rotation can make any of them the outermost.
        Vector3 corner{c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y),
                       c.z + ((i & 4) ? e.z : -e.z)};
        out.Encapsulate(t.TransformPoint(corner));
    }
    return out;
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Renderer) {
    using namespace engine;
    ComponentTypes::DefineEnum<ShadowCastingMode>({{"Off", ShadowCastingMode::Off},
                                                   {"On", ShadowCastingMode::On},
                                                   {"TwoSided", ShadowCastingMode::TwoSided},
                                                   {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
    ComponentTypes::Define<Renderer>("Renderer")
        .Base<Component>()
        .Abstract()
        .Prop("sharedMaterials", &Renderer::sharedMaterials, &Renderer::setSharedMaterials)
        .Prop("sortingOrder", &Renderer::sortingOrder, &Renderer::setSortingOrder)
        .Prop("shadowCastingMode", &Renderer::shadowCastingMode, &Renderer::setShadowCastingMode)
        .Prop("receiveShadows", &Renderer::receiveShadows, &Renderer::setReceiveShadows);
}
