#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

namespace engine {

struct Mat4;

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Color color = Color::White();  // multiplied by the colour of the vertex's material slot
  float slot = 0;                // material slot, 0..Mesh::kMaxSlots-1
  float emission = 0;            // 0 lit, 1 glows at full colour whatever the light
};

// Triangles with flat colours. Meshes are built once (MeshBuilder) and shared read-only; each
// has an id that renderers key their GPU copies by.
class Mesh {
 public:
  static constexpr int kMaxSlots = 4;

  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  uint64_t id() const { return id_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const Bounds& bounds() const { return bounds_; }
  // Some vertex colour has an alpha below 1: the mesh is blended over what lies behind it.
  bool seeThrough() const { return seeThrough_; }
  size_t triangleCount() const { return indices_.size() / 3; }
  // The same surfaces with the large faces cut into cells (MeshBuilder::SetCellSize), drawn in this
  // mesh's place where a light worked out per vertex reaches it; null when nothing was cut.
  const std::shared_ptr<const Mesh>& cells() const { return cells_; }
  void SetCells(std::shared_ptr<const Mesh> cells) { cells_ = std::move(cells); }
  // The same mesh without its small details (MeshBuilder::SetDetailReach), drawn in its place where it
  // lies wholly farther than farFrom() from the camera; null when it has none.
  const std::shared_ptr<const Mesh>& far() const { return far_; }
  float farFrom() const { return farFrom_; }
  void SetFar(std::shared_ptr<const Mesh> far, float from) {
    far_ = std::move(far);
    farFrom_ = from;
  }

  // Adds one vertex and returns its index.
  uint32_t AddVertex(const Vertex& v);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Adds every triangle of other, moved by transform.
  void Append(const Mesh& other, const Mat4& transform);

 private:
  uint64_t id_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  bool seeThrough_ = false;
  std::shared_ptr<const Mesh> cells_;
  std::shared_ptr<const Mesh> far_;
  float farFrom_ = 0;
};

}  // namespace engine
