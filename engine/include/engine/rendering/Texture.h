// Textures: size and sampling settings only; no pixels are kept unless a Texture2D is given some.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture : public Object {
  public:
    Texture() : Object("") {}
    Texture(std::string name, int width, int height)
        : Object(std::move(name)), width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode f) { filterMode_ = f; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TextureWrapMode w) { wrapMode_ = w; }

  private:
    int width_ = 0, height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

class Texture2D : public Texture {
  public:
    // The width is widened to size_t before the product is taken, so a large image does not
    // overflow int: 65,536 x 65,536 would not fit in 32 bits. Neither size may be negative, as it
    // would convert to an enormous count.
    Texture2D(int width, int height)
        : Texture("", width, height), pixels_(static_cast<std::size_t>(width) * height) {}
    Texture2D(std::string name, int width, int height)
        : Texture(std::move(name), width, height), pixels_(static_cast<std::size_t>(width) * height) {}
    // Out-of-range pixels read as clear and ignore writes.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Only counts the call; no pixels move. Comparing applyCount() before and after shows whether
    // some code applied its changes.
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

  private:
    std::vector<Color> pixels_;
    int applyCount_ = 0;
};

enum class RenderTextureFormat { ARGB32, ARGBHalf, Depth, RFloat, Default };

// Adds a depth, a format and a created flag to the plain texture, and holds no pixels.
// Constructing one does not create it: IsCreated() is false until Create is called.
class RenderTexture : public Texture {
  public:
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::Default)
        : Texture("", width, height), depth_(depth), format_(format) {}
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    // Always succeeds, and a repeated call changes nothing.
    bool Create() {
        created_ = true;
        return true;
    }
    // Clears only the flag. Size, depth and format stay, so the same object can be created again.
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }

  private:
    // Depth and format have no initialiser here, so any further constructor must set both.
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
};

class Cubemap : public Texture {
  public:
    // The faces of a cube map are square, so one size serves as both width and height.
    explicit Cubemap(int size) : Texture("", size, size) {}
};

}  // namespace engine
