/*
 * Swaps a renderer's shared material between variants whose names have the form kind_feature, such
 * as Bow_PBR. init reads both parts from the current material's name, one ApplyMaterial overload
 * loads another variant asynchronously and assigns it, and the other passes sun colour and
 * direction to a MOBILESPEC material. cur_mat_type changes when a variant is requested, before its
 * load has delivered.
 */
#include "frame/render/RendererGather.h"

#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Object.h"
#include "frame/render/RenderHooks.h"
#include "frame/scene/SceneHooks.h"

namespace {
// The parts are views into the text, which must outlive them. "Bow_PBR" gives two parts, "Bow_"
// gives "Bow" and an empty one, and an empty text gives one empty part.
std::vector<std::string_view> SplitAtUnderscore(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('_', start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}
}  // namespace

void RendererGather::init() {
    if (!Fit_Renderer) return;
    engine::Material* material = Fit_Renderer->sharedMaterial();
    default_mat_name = material ? material->name() : std::string();
    auto parts = SplitAtUnderscore(default_mat_name);
    if (parts.size() == 2) {
        auto kind = ParseEquipType(parts[0]);
        auto feature = ParseMaterialFeature(parts[1]);
        if (kind && feature) {
            default_equip_type = *kind;
            default_mat_type = *feature;
            cur_mat_type = *feature;
            return;
        }
    }
    // The defaults keep their previous values here; only the current type is reset before the
    // throw.
    cur_mat_type = default_mat_type;
    throw engine::Exception("The formular of the name of material is not supported.");
}

void RendererGather::ApplyMaterial(Material_Feature feature) {
    // Reads the material now in place, so the comparison below is against that one. A name that
    // init cannot parse throws before anything is loaded.
    init();
    if (!Fit_Renderer || feature == default_mat_type) return;
    cur_mat_type = feature;
    std::string assetName = ToString(default_equip_type) + "_" + ToString(feature);
    std::string path = RenderHooks::EquipAssetPath(default_equip_type, assetName);
    engine::Ref<RendererGather> self(this);
    SceneHooks::LoadAsync(path, [self, feature](engine::Object* loaded) {
        auto* material = dynamic_cast<engine::Material*>(loaded);
        // The component or its renderer may be gone by the time the load finishes, and the loaded
        // object may be missing or not a material.
        if (!self || !self->Fit_Renderer || !material) return;
        self->Fit_Renderer->setSharedMaterial(material);
        if (feature == Material_Feature::MOBILESPEC) {
            // Each keyword pair is switched as a whole, so that GRAY_ON and GRAY_OFF, or the two
            // METALLIC ones, are not enabled together.
            material->DisableKeyword("GRAY_ON");
            material->EnableKeyword("GRAY_OFF");
            material->DisableKeyword("METALLIC_OFF");
            material->EnableKeyword("METALLIC_ON");
        }
    });
}

void RendererGather::ApplyMaterial(const IBaseField* field) {
    if (!Fit_Renderer || cur_mat_type != Material_Feature::MOBILESPEC || !field) return;
    engine::Material* material = Fit_Renderer->sharedMaterial();
    if (!material) return;
    engine::Vector3 dir = field->sunDirection();
    material->SetColor("_LightColor", field->sunColor());
    // Only y changes sign: a sun direction of (1, -2, 3) is stored as (1, 2, 3, 0).
    material->SetVector("_LightDir", engine::Vector4(dir.x, -dir.y, dir.z, 0.0f));
}

ENGINE_COMPONENT_TYPES(RendererGather) {
    engine::ComponentTypes::Define<RendererGather>("RendererGather")
        .Base<engine::Component>()
        .Field("Fit_Renderer", &RendererGather::Fit_Renderer);
}
