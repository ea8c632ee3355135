/*
 * Holds mesh geometry, derives normals and bounds from it, and raises version_ when the data
 * changes. Vertices must be set before triangles, because indices are checked against the vertex
 * count.
 */
#include "engine/rendering/Mesh.h"

#include "engine/Debug.h"

namespace engine {

void Mesh::setVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    ++version_;
}

void Mesh::assignVertices(std::span<const Vector3> v) {
    vertices_.assign(v.begin(), v.end());
    RecalculateBounds();
    ++version_;
}

// All or nothing: every index is checked before the move, so a rejected list leaves the old
// triangles and version untouched.
void Mesh::setTriangles(std::vector<int> t) {
    if (t.size() % 3 != 0) {
        Debug::LogError("Mesh.triangles: the index count must be a multiple of 3.");
        return;
    }
    for (int i : t) {
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh.triangles: some indices reference out of bounds vertices.");
            return;
        }
    }
    triangles_ = std::move(t);
    ++version_;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector3 a = vertices_[triangles_[i]], b = vertices_[triangles_[i + 1]],
                      c = vertices_[triangles_[i + 2]];
        // Clockwise winding seen from the front gives this cross product pointing at the viewer.
        Vector3 face = Vector3::Cross(b - a, c - a);
        // The cross product is not normalized, so larger triangles weigh more in the normals of
        // the vertices they share.
        for (int k = 0; k < 3; ++k) n[triangles_[i + k]] += face;
    }
    for (auto& v : n) v = v.normalized();
    normals_ = std::move(n);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from the first vertex, as a default box could wrongly pull the origin into the
    // bounds.
    Bounds b(vertices_[0], Vector3::zero());
    for (const auto& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    normals_.clear();
    colors_.clear();
    bounds_ = Bounds();
    ++version_;
}

}  // namespace engine
