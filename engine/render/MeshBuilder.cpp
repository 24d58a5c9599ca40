#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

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
  slot_ = static_cast<float>(Mathf::Clamp(slot, 0, Mesh::kMaxSlots - 1));
  return *this;
}

Vertex MeshBuilder::MakeVertex(const Vec3& worldPosition, const Vec3& normal) const {
  return Vertex{worldPosition, normal, color_, slot_, emission_};
}

void MeshBuilder::Face(const Vec3* corners, int count, const Vec3& outward) {
  if (count < 3 || count > 4) return;
  Vec3 world[4];
  for (int i = 0; i < count; ++i) world[i] = transform_.TransformPoint(corners[i]);
  Vec3 wantedNormal = transform_.TransformDirection(outward);
  Vec3 normal = Vec3::Cross(world[1] - world[0], world[2] - world[0]).Normalized();
  if (normal.SqrLength() == 0) return;  // degenerate
  bool flip = Vec3::Dot(normal, wantedNormal) < 0;
  if (flip) normal = -normal;
  uint32_t first = mesh_.AddVertex(MakeVertex(world[0], normal));
  for (int i = 1; i < count; ++i) mesh_.AddVertex(MakeVertex(world[i], normal));
  for (int i = 1; i + 1 < count; ++i) {
    uint32_t b = first + i, c = first + i + 1;
    if (flip) std::swap(b, c);
    mesh_.AddTriangle(first, b, c);
  }
}

void MeshBuilder::Hexahedron(const std::array<Vec3, 8>& c) {
  // Corners 0..3 are the bottom, 4..7 the top, both in the same turning order.
  Vec3 center = Centroid(c.data(), 8);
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
  Vec3 offset = center - AxisPoint(axis, along, 0, 0);
  Vec3 axisDir = AxisPoint(axis, 1, 0, 0);
  std::vector<Vec3> low(segments), high(segments);
  for (int i = 0; i < segments; ++i) {
    float a = 2 * Mathf::kPi * i / segments;
    low[i] = offset + AxisPoint(axis, along - half, std::cos(a) * radius, std::sin(a) * radius);
    high[i] = offset + AxisPoint(axis, along + half, std::cos(a) * radius, std::sin(a) * radius);
  }
  for (int i = 0; i < segments; ++i) {
    int j = (i + 1) % segments;
    Vec3 side[4] = {low[i], low[j], high[j], high[i]};
    Face(side, 4, Centroid(side, 4) - (center + axisDir * (Vec3::Dot(Centroid(side, 4) - center, axisDir))));
    Vec3 capLow[3] = {center - axisDir * half, low[i], low[j]};
    Face(capLow, 3, -axisDir);
    Vec3 capHigh[3] = {center + axisDir * half, high[i], high[j]};
    Face(capHigh, 3, axisDir);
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
    Face(side, 3, out + Vec3{0, radius * radius / height, 0});
    Vec3 base[3] = {baseCenter, p0, p1};
    Face(base, 3, {0, -1, 0});
  }
}

void MeshBuilder::Sphere(const Vec3& center, float radius, int segments) {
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
        Vec3 tri[3] = {quad[0], quad[2], quad[3]};
        Face(tri, 3, out);
      } else if (r == rings - 1) {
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

void MeshBuilder::Add(const Mesh& mesh) { mesh_.Append(mesh, transform_); }

}  // namespace engine
