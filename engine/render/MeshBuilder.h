#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/render/Mat4.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class Axis { X, Y, Z };

// Builds a flat-shaded mesh from simple solids. Each solid takes the builder's current colour,
// material slot, emission and transform; faces get outward normals whatever the corner order.
class MeshBuilder {
 public:
  MeshBuilder& SetColor(const Color& color) { color_ = color; return *this; }
  MeshBuilder& SetSlot(int slot);
  MeshBuilder& SetEmission(float emission) { emission_ = emission; return *this; }
  MeshBuilder& SetTransform(const Mat4& transform) { transform_ = transform; return *this; }
  // Above zero, every four-cornered face made from now on is also cut into cells at most this many
  // units across (after the transform) in the mesh's cells() copy, drawn where lights worked out per
  // vertex reach it, so that their pools of light keep their shape.
  MeshBuilder& SetCellSize(float size) {
    cellSize_ = size;
    return *this;
  }
  // While set, a four-cornered face is cut into cells only if its front faces, or lies side on to, the line
  // through point along direction (before the transform) where the lights the cells are for stand; the others go
  // into cells() whole.
  MeshBuilder& SetCellLine(const Vec3& point, const Vec3& direction) {
    cellLine_ = {point, direction};
    return *this;
  }
  MeshBuilder& ClearCellLine() {
    cellLine_.reset();
    return *this;
  }
  // Above zero, the faces made from now on are small details, left out of the mesh's far() copy that
  // is drawn where the whole mesh lies farther than this from the camera (the nearest reach given).
  MeshBuilder& SetDetailReach(float reach);
  // While on, the faces made go into the far() copy only, standing in there for the details made before (with no
  // details yet there is no far copy, and they go nowhere).
  MeshBuilder& SetFarOnly(bool farOnly) {
    farOnly_ = farOnly;
    return *this;
  }
  const Mat4& transform() const { return transform_; }

  // A flat polygon of 3 or 4 corners facing outward (the side normal points to).
  void Face(const Vec3* corners, int count, const Vec3& outward);
  // A box around center.
  void Box(const Vec3& center, const Vec3& size);
  // A block with a rectangular bottom and a smaller or shifted rectangular top: car cabins,
  // ramps and roofs.
  struct BlockShape {
    Vec3 bottomCenter;
    Vec2 bottomSize;  // x, z
    Vec2 topSize;     // x, z
    float height = 1;
    float topShiftZ = 0;
  };
  void Block(const BlockShape& shape);
  // A cylinder with its axis through center along axis.
  void Cylinder(const Vec3& center, float radius, float length, Axis axis, int segments = 10);
  // A cone standing on its base at baseCenter, pointing up.
  void Cone(const Vec3& baseCenter, float radius, float height, int segments = 8);
  // A low-polygon sphere.
  void Sphere(const Vec3& center, float radius, int segments = 8);
  // An upward-facing rectangle at height y (road surfaces, markings, shadows).
  void FlatQuad(const Vec3& center, float sizeX, float sizeZ);
  // An upward-facing ellipse at height y in the current colour at its centre, fading to clear at its
  // rim (pools of light on the ground).
  void FlatGlow(const Vec3& center, float radiusX, float radiusZ, int segments = 16);
  // Adds another mesh through the current transform.
  void Add(const Mesh& mesh);

  std::shared_ptr<const Mesh> Build() const;
  const Mesh& mesh() const { return mesh_; }

 private:
  void Hexahedron(const std::array<Vec3, 8>& corners);
  // Whether a face of these world corners facing normal turns its front to the cell line (or there is none).
  bool FacesCellLine(const Vec3* corners, int count, const Vec3& normal) const;
  // The polygon of world corners into target as one face.
  void Polygon(Mesh& target, const Vec3* corners, int count, const Vec3& normal, bool flip) const;
  void Glow(Mesh& target, const Vec3& center, const Vec3* rim, int segments, const Vec3& up) const;
  // From the first face cut into cells on, cells_ follows mesh_ with the cut faces in their cells.
  void StartCells();
  // The quad of world corners into cells_, cut into cells of at most cellSize_ sharing their corners.
  void Cells(const Vec3* corners, const Vec3& normal, bool flip);
  // From the first detail on, far_ follows mesh_ without the details; it is drawn from the nearest reach on.
  void StartFar(float from);
  // Where the faces made now go besides mesh_ and cells_: far_, once there are details, unless they are some.
  bool ToFar() const { return thinned_ && detailReach_ <= 0; }
  Vertex MakeVertex(const Vec3& worldPosition, const Vec3& normal) const;

  Mesh mesh_;
  Mesh cells_;
  bool cut_ = false;
  Mesh far_;
  bool thinned_ = false;  // some details were made: far_ follows mesh_ without them
  float detailReach_ = 0;
  float farFrom_ = 0;
  bool farOnly_ = false;
  Color color_ = Color::White();
  float slot_ = 0;
  float emission_ = 0;
  float cellSize_ = 0;
  struct Line {
    Vec3 point;
    Vec3 direction;
  };
  std::optional<Line> cellLine_;
  Mat4 transform_;
};

}  // namespace engine
