// The scene's lighting settings: main (sun) light, skybox material, ambient light and fog.
#pragma once

#include "engine/Math.h"

namespace engine {

class Light;
class Material;

class RenderSettings {
  public:
    static Light* sun();
    static void setSun(Light* l);
    static Material* skybox();
    static void setSkybox(Material* m);
    static Color ambientLight();
    static void setAmbientLight(Color c);
    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(Color c);
};

}  // namespace engine
