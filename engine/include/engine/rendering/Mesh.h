// Mesh data: vertices, triangles, UVs and normals. Kept for colliders and for tests; nothing draws.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Mesh : public Object {
  public:
    Mesh() : Object("") {}
    explicit Mesh(std::string name) : Object(std::move(name)) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void setVertices(std::vector<Vector3> v);
    // The same, copied into the storage the mesh has: a mesh changed every frame keeps its allocation.
    void assignVertices(std::span<const Vector3> v);
    const std::vector<int>& triangles() const { return triangles_; }
    // Indices outside the vertex list are refused with a log line; the old triangles stay.
    void setTriangles(std::vector<int> t);
    const std::vector<Vector2>& uv() const { return uv_; }
    void setUv(std::vector<Vector2> uv) {
        uv_ = std::move(uv);
        ++version_;
    }
    const std::vector<Vector3>& normals() const { return normals_; }
    void setNormals(std::vector<Vector3> n) {
        normals_ = std::move(n);
        ++version_;
    }
    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> c) {
        colors_ = std::move(c);
        ++version_;
    }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Area-weighted vertex normals from the triangles (clockwise front faces).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void Clear();
    // Marks the mesh as changed (colliders that use it rebuild their shape).
    void MarkModified() { ++version_; }
    std::uint64_t version() const { return version_; }

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
