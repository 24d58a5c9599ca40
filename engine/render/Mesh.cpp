/*
 * Collects vertices and triangles, keeping the bounds and the see-through flag in step with them.
 * Vertices all enter through AddVertex, also those of Append, so neither value needs a second
 * pass. Copies share the cells and far meshes by pointer but take an id of their own.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <utility>

#include "engine/render/Mat4.h"

namespace engine {
namespace {

// Ids start at 1 and are not reused, also when threads create meshes at once.
uint64_t NextMeshId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : id_(NextMeshId()),
      vertices_(other.vertices_),
      indices_(other.indices_),
      bounds_(other.bounds_),
      seeThrough_(other.seeThrough_),
      cells_(other.cells_),
      far_(other.far_),
      farFrom_(other.farFrom_) {}

// The contents change, so the old id must go: a GPU copy keyed by it would show the old triangles.
Mesh& Mesh::operator=(const Mesh& other) {
  id_ = NextMeshId();
  vertices_ = other.vertices_;
  indices_ = other.indices_;
  bounds_ = other.bounds_;
  seeThrough_ = other.seeThrough_;
  cells_ = other.cells_;
  far_ = other.far_;
  farFrom_ = other.farFrom_;
  return *this;
}

uint32_t Mesh::AddVertex(const Vertex& v) {
  vertices_.push_back(v);
  bounds_.Add(v.position);
  seeThrough_ = seeThrough_ || v.color.a < 1;
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  // Indices in other count from its own first vertex; with 10 vertices already here, its index 2
  // becomes 12.
  auto base = static_cast<uint32_t>(vertices_.size());
  for (Vertex v : other.vertices_) {
    v.position = transform.TransformPoint(v.position);
    v.normal = transform.TransformDirection(v.normal).Normalized();
    AddVertex(v);
  }
  // A mirroring transform turns the triangles inside out; swap their order back.
  bool mirrored = transform.Determinant3() < 0;
  for (size_t i = 0; i + 2 < other.indices_.size(); i += 3) {
    uint32_t a = other.indices_[i], b = other.indices_[i + 1], c = other.indices_[i + 2];
    if (mirrored) std::swap(b, c);
    AddTriangle(base + a, base + b, base + c);
  }
}

}  // namespace engine
