// Switches a weapon model's material between its features and lights the mobile material by the field's
// sun. The switchable materials are named by equipment kind and feature ("Bow_MOBILESPEC").
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/rendering/Renderer.h"
#include "frame/render/IBaseField.h"
#include "frame/render/MaterialFeature.h"

class RendererGather : public engine::Component {
  public:
    engine::Ref<engine::Renderer> Fit_Renderer;
    std::string default_mat_name;
    Material_Feature default_mat_type{};
    Material_Feature cur_mat_type{};
    EquipType default_equip_type{};

    // Reads kind and feature from the present material's name. Throws engine::Exception for a name of any
    // other form.
    void init();
    // Loads and applies the kind's material of that feature, unless it is the present one.
    void ApplyMaterial(Material_Feature feature);
    // The mobile material takes the field's sun colour and direction.
    void ApplyMaterial(const IBaseField* field);
};
