/*
 * Turns solids into flat-shaded triangles in up to three meshes at once: the full one, one with
 * large quads cut into cells, and one without details. The solids pass corners and a rough outward
 * direction to Face, which transforms them, settles normal and winding, and picks the target
 * meshes; FlatGlow and Add do that choice themselves. The cell and far meshes start as copies of
 * the full mesh the first time they are needed, so each must be started before the face that calls
 * for it is added. Build hands out copies of the result.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// How far a face may lean away from the cell line (a cosine) and still be cut: faces side on to it are.
constexpr float kSideOn = 1e-3f;

Vec3 Centroid(const Vec3* points, int count) {
  Vec3 sum;
  for (int i = 0; i < count; ++i) sum += points[i];
  return sum / static_cast<float>(count);
}

Vec3 AxisPoint(Axis axis, float along, float u, float v) {
  switch (axis) {
    case Axis::X: return {along, u, v};
    case Axis::Y: return {u, along, v};
    case Axis::Z: return {u, v, along};
  }
  return {};
}

}  // namespace

MeshBuilder& MeshBuilder::SetSlot(int slot) {
  // A slot out of range lands on the nearest valid one: 7 becomes 3, and -1 becomes 0.
  slot_ = static_cast<float>(Mathf::Clamp(slot, 0, Mesh::kMaxSlots - 1));
  return *this;
}

MeshBuilder& MeshBuilder::SetDetailReach(float reach) {
  detailReach_ = reach;
  // Taken now, before any detail reaches mesh_, the far copy holds just what came earlier. Going
  // back to a reach of 0 leaves it in place, and later faces go into both.
  if (reach > 0) StartFar(reach);
  return *this;
}

void MeshBuilder::StartFar(float from) {
  if (!thinned_) far_ = mesh_;
  // The nearest reach wins: details with reaches of 40 and then 25 give a far mesh used from 25
  // on.
  farFrom_ = thinned_ ? std::min(farFrom_, from) : from;
  thinned_ = true;
}

Vertex MeshBuilder::MakeVertex(const Vec3& worldPosition, const Vec3& normal) const {
  return Vertex{worldPosition, normal, color_, slot_, emission_};
}

void MeshBuilder::Face(const Vec3* corners, int count, const Vec3& outward) {
  if (count < 3 || count > 4) return;
  // The size of this array is why more than four corners are refused above.
  Vec3 world[4];
  for (int i = 0; i < count; ++i) world[i] = transform_.TransformPoint(corners[i]);
  Vec3 wantedNormal = transform_.TransformDirection(outward);
  // The normal comes from the first three corners alone, so a quad should be flat, and one whose
  // first two corners coincide is dropped even if the rest has area.
  Vec3 normal = Vec3::Cross(world[1] - world[0], world[2] - world[0]).Normalized();
  if (normal.SqrLength() == 0) return;  // degenerate
  // The corners wind against the wanted side, through their order or a mirroring transform. The
  // normal is turned here, and flip tells the later steps to reverse the triangles to match.
  bool flip = Vec3::Dot(normal, wantedNormal) < 0;
  if (flip) normal = -normal;
  if (ToFar()) Polygon(far_, world, count, normal, flip);
  if (farOnly_) return;
  bool cutting = count == 4 && cellSize_ > 0 && FacesCellLine(world, count, normal);
  // Has to come before the face enters mesh_, or cells_ would hold it whole as well as cut.
  if (cutting && !cut_) StartCells();
  Polygon(mesh_, world, count, normal, flip);
  if (cutting) {
    Cells(world, normal, flip);
  } else if (cut_) {
    Polygon(cells_, world, count, normal, flip);
  }
}

bool MeshBuilder::FacesCellLine(const Vec3* corners, int count, const Vec3& normal) const {
  if (!cellLine_) return true;
  Vec3 center = Centroid(corners, count);
  Vec3 point = transform_.TransformPoint(cellLine_->point);
  Vec3 along = transform_.TransformDirection(cellLine_->direction).Normalized();
  // The shortest way from the face's centre to the line: the centre is projected onto the line,
  // which needs along to have length 1. Both the line and the corners are in transformed space
  // here.
  Vec3 toLine = point + along * Vec3::Dot(center - point, along) - center;
  // Dividing both sides by the length would give a cosine above -0.001; multiplying instead avoids
  // a division by zero.
  return Vec3::Dot(normal, toLine) > -kSideOn * toLine.Length();
}

void MeshBuilder::StartCells() {
  cells_ = mesh_;
  cut_ = true;
}

// Corners are not shared between faces, so each face keeps its own normal and looks flat. A quad
// becomes the fan 0-1-2 and 0-2-3.
void MeshBuilder::Polygon(Mesh& target, const Vec3* corners, int count, const Vec3& normal, bool flip) const {
  uint32_t first = target.AddVertex(MakeVertex(corners[0], normal));
  for (int i = 1; i < count; ++i) target.AddVertex(MakeVertex(corners[i], normal));
  for (int i = 1; i + 1 < count; ++i) {
    uint32_t b = first + i, c = first + i + 1;
    if (flip) std::swap(b, c);
    target.AddTriangle(first, b, c);
  }
}

void MeshBuilder::Cells(const Vec3* c, const Vec3& normal, bool flip) {
  // Rounds up so that no cell exceeds the limit: a longest edge of 5 with cells of 2 gives 3 cuts.
  // The longer of two opposite edges decides, which covers faces that taper.
  auto cuts = [&](float a, float b) { return std::max(1, static_cast<int>(std::ceil(std::max(a, b) / cellSize_))); };
  int across = cuts(Vec3::Distance(c[0], c[1]), Vec3::Distance(c[3], c[2]));
  int along = cuts(Vec3::Distance(c[0], c[3]), Vec3::Distance(c[1], c[2]));
  auto first = static_cast<uint32_t>(cells_.vertices().size());
  for (int j = 0; j <= along; ++j) {
    float v = static_cast<float>(j) / along;
    // Walks both side edges together, then fills the row between them, so a tapering quad gets
    // tapering cells.
    Vec3 from = Vec3::Lerp(c[0], c[3], v), to = Vec3::Lerp(c[1], c[2], v);
    for (int i = 0; i <= across; ++i)
      cells_.AddVertex(MakeVertex(Vec3::Lerp(from, to, static_cast<float>(i) / across), normal));
  }
  // Rows hold across + 1 vertices, one more than the cells. With across = 3, the vertex at i = 1,
  // j = 2 is first + 9.
  auto at = [&](int i, int j) { return first + static_cast<uint32_t>(j * (across + 1) + i); };
  for (int j = 0; j < along; ++j) {
    for (int i = 0; i < across; ++i) {
      uint32_t a = at(i, j), b = at(i + 1, j), d = at(i + 1, j + 1), e = at(i, j + 1);
      if (flip) {
        cells_.AddTriangle(a, d, b);
        cells_.AddTriangle(a, e, d);
      } else {
        cells_.AddTriangle(a, b, d);
        cells_.AddTriangle(a, d, e);
      }
    }
  }
}

void MeshBuilder::Hexahedron(const std::array<Vec3, 8>& c) {
  // Corners 0..3 are the bottom, 4..7 the top, both in the same turning order.
  Vec3 center = Centroid(c.data(), 8);
  // The way from the solid's centre to the face's centre serves as outward, so the corner order
  // given here need not be consistent between faces. It relies on the solid being convex.
  auto face = [&](int a, int b, int d, int e) {
    Vec3 quad[4] = {c[a], c[b], c[d], c[e]};
    Face(quad, 4, Centroid(quad, 4) - center);
  };
  face(0, 1, 2, 3);
  face(4, 5, 6, 7);
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    face(i, j, j + 4, i + 4);
  }
}

void MeshBuilder::Box(const Vec3& center, const Vec3& size) {
  Vec3 h = size * 0.5f;
  // A box is a block whose top equals its bottom; blocks stand on their bottom, hence the shift
  // down by half the height.
  Block({Vec3{center.x, center.y - h.y, center.z}, {size.x, size.z}, {size.x, size.z}, size.y, 0});
}

void MeshBuilder::Block(const BlockShape& s) {
  Vec3 b = s.bottomCenter;
  float bx = s.bottomSize.x * 0.5f, bz = s.bottomSize.y * 0.5f;
  float tx = s.topSize.x * 0.5f, tz = s.topSize.y * 0.5f;
  float ty = b.y + s.height, tcz = b.z + s.topShiftZ;
  Hexahedron({Vec3{b.x - bx, b.y, b.z - bz}, Vec3{b.x + bx, b.y, b.z - bz}, Vec3{b.x + bx, b.y, b.z + bz},
              Vec3{b.x - bx, b.y, b.z + bz}, Vec3{b.x - tx, ty, tcz - tz}, Vec3{b.x + tx, ty, tcz - tz},
              Vec3{b.x + tx, ty, tcz + tz}, Vec3{b.x - tx, ty, tcz + tz}});
}

void MeshBuilder::Cylinder(const Vec3& center, float radius, float length, Axis axis, int segments) {
  float half = length * 0.5f;
  float along = axis == Axis::X ? center.x : axis == Axis::Y ? center.y : center.z;
  // The centre without its part along the axis, which rim adds back together with the end's
  // offset.
  Vec3 offset = center - AxisPoint(axis, along, 0, 0);
  Vec3 axisDir = AxisPoint(axis, 1, 0, 0);
  auto rim = [&](float end, float r, int i) {
    float a = 2 * Mathf::kPi * i / segments;
    return offset + AxisPoint(axis, along + end, std::cos(a) * r, std::sin(a) * r);
  };
  // Cut into cells, the caps are rings of four-cornered faces around a small fan.
  int rings = cellSize_ > 0 ? std::max(1, static_cast<int>(std::ceil(radius / cellSize_))) : 1;
  for (int i = 0; i < segments; ++i) {
    int j = (i + 1) % segments;
    Vec3 side[4] = {rim(-half, radius, i), rim(-half, radius, j), rim(half, radius, j), rim(half, radius, i)};
    // Subtracting the nearest point on the axis leaves a purely radial direction.
    Face(side, 4, Centroid(side, 4) - (center + axisDir * (Vec3::Dot(Centroid(side, 4) - center, axisDir))));
    for (float end : {-half, half}) {
      Vec3 outward = end < 0 ? -axisDir : axisDir;
      float inner = radius / rings;
      Vec3 fan[3] = {center + axisDir * end, rim(end, inner, i), rim(end, inner, j)};
      Face(fan, 3, outward);
      for (int ring = 1; ring < rings; ++ring) {
        float from = radius * ring / rings, to = radius * (ring + 1) / rings;
        Vec3 band[4] = {rim(end, from, i), rim(end, from, j), rim(end, to, j), rim(end, to, i)};
        Face(band, 4, outward);
      }
    }
  }
}

void MeshBuilder::Cone(const Vec3& baseCenter, float radius, float height, int segments) {
  Vec3 tip = baseCenter + Vec3{0, height, 0};
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * Mathf::kPi * i / segments, a1 = 2 * Mathf::kPi * (i + 1) / segments;
    Vec3 p0 = baseCenter + Vec3{std::cos(a0) * radius, 0, std::sin(a0) * radius};
    Vec3 p1 = baseCenter + Vec3{std::cos(a1) * radius, 0, std::sin(a1) * radius};
    Vec3 side[3] = {p0, p1, tip};
    Vec3 out = (p0 + p1) * 0.5f - baseCenter;
    // The slanted side's normal leans upward by radius / height. With radius 1 and height 2, the
    // direction is about 1 outward and 0.5 up.
    Face(side, 3, out + Vec3{0, radius * radius / height, 0});
    Vec3 base[3] = {baseCenter, p0, p1};
    Face(base, 3, {0, -1, 0});
  }
}

void MeshBuilder::Sphere(const Vec3& center, float radius, int segments) {
  // At least three rings, so that there is a band of quads between the two polar caps.
  int rings = std::max(3, segments / 2);
  auto point = [&](int ring, int seg) {
    float polar = Mathf::kPi * ring / rings;
    float azimuth = 2 * Mathf::kPi * seg / segments;
    return center + Vec3{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)} *
                        radius;
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      Vec3 quad[4] = {point(r, s), point(r, s + 1), point(r + 1, s + 1), point(r + 1, s)};
      Vec3 out = Centroid(quad, 4) - center;
      if (r == 0) {
        // At the top pole corners 0 and 1 are the same point. Passing the quad would give a zero
        // normal and Face would drop it, so corner 1 is left out.
        Vec3 tri[3] = {quad[0], quad[2], quad[3]};
        Face(tri, 3, out);
      } else if (r == rings - 1) {
        // At the bottom pole corners 2 and 3 meet, so the first three already make the triangle.
        Face(quad, 3, out);
      } else {
        Face(quad, 4, out);
      }
    }
  }
}

void MeshBuilder::FlatQuad(const Vec3& center, float sizeX, float sizeZ) {
  float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  Vec3 quad[4] = {center + Vec3{-hx, 0, -hz}, center + Vec3{hx, 0, -hz}, center + Vec3{hx, 0, hz},
                  center + Vec3{-hx, 0, hz}};
  Face(quad, 4, {0, 1, 0});
}

// Bypasses Face because the alpha differs between the vertices of one triangle. The glow is never
// cut into cells; it goes into cells_ as it is.
void MeshBuilder::FlatGlow(const Vec3& center, float radiusX, float radiusZ, int segments) {
  segments = std::max(segments, 3);
  std::vector<Vec3> rim;
  for (int i = 0; i < segments; ++i) {
    float a = 2 * Mathf::kPi * i / segments;
    rim.push_back(transform_.TransformPoint(center + Vec3{std::cos(a) * radiusX, 0, std::sin(a) * radiusZ}));
  }
  Vec3 middle = transform_.TransformPoint(center);
  Vec3 up = transform_.TransformDirection({0, 1, 0}).Normalized();
  if (ToFar()) Glow(far_, middle, rim.data(), segments, up);
  if (farOnly_) return;
  Glow(mesh_, middle, rim.data(), segments, up);
  if (cut_) Glow(cells_, middle, rim.data(), segments, up);
}

void MeshBuilder::Glow(Mesh& target, const Vec3& center, const Vec3* rim, int segments, const Vec3& up) const {
  uint32_t first = target.AddVertex(MakeVertex(center, up));
  for (int i = 0; i < segments; ++i) {
    Vertex edge = MakeVertex(rim[i], up);
    // Only alpha falls to 0 while the colour stays, so blending fades without darkening. It also
    // marks the target mesh as see-through.
    edge.color.a = 0;
    target.AddVertex(edge);
  }
  for (int i = 0; i < segments; ++i) {
    int j = (i + 1) % segments;
    uint32_t b = first + 1 + i, c = first + 1 + j;
    // Checked per triangle, so the winding follows up even when the transform mirrors.
    if (Vec3::Dot(Vec3::Cross(rim[i] - center, rim[j] - center), up) < 0) std::swap(b, c);
    target.AddTriangle(first, b, c);
  }
}

void MeshBuilder::Add(const Mesh& mesh) {
  // Must precede the append to mesh_, since the far copy starts from what mesh_ holds now. It also
  // carries the added mesh's own reach over.
  if (mesh.far()) StartFar(mesh.farFrom());
  if (ToFar()) far_.Append(mesh.far() ? *mesh.far() : mesh, transform_);
  if (farOnly_) return;
  if (mesh.cells() && !cut_) StartCells();
  mesh_.Append(mesh, transform_);
  // A mesh without cells is added whole, so that cells_ still shows every surface mesh_ has.
  if (cut_) cells_.Append(mesh.cells() ? *mesh.cells() : mesh, transform_);
}

std::shared_ptr<const Mesh> MeshBuilder::Build() const {
  // Copies are made, so the builder can go on adding without touching meshes already handed out.
  auto mesh = std::make_shared<Mesh>(mesh_);
  if (cut_) mesh->SetCells(std::make_shared<const Mesh>(cells_));
  if (thinned_) mesh->SetFar(std::make_shared<const Mesh>(far_), farFrom_);
  return mesh;
}

}  // namespace engine
