/*
 * Paints each icon from a signed distance: Paint maps every pixel centre to a square running from
 * -1 to 1, Shape returns the distance to the outline and a tint, and the distance becomes alpha.
 * Box, Segment and Star supply distances that Shape combines, with min joining two parts and max
 * keeping only their overlap.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vec2.h"

namespace engine {
namespace {

struct Painted {
  float distance;  // in half-sizes of the square, negative inside
  Color tint = Color::White();
};

// Distance to a rounded box centred on the origin. The extent includes the rounding: with extent
// 0.75 by 0.6 and r 0.15, the point (1, 0) gives q.x = 0.4 and a result of 0.4 - 0.15 = 0.25.
float Box(Vec2 p, Vec2 extent, float r) {
  Vec2 q{std::fabs(p.x) - extent.x + r, std::fabs(p.y) - extent.y + r};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Distance to the nearest point of the segment; h is how far along it that point lies. The ends
// must differ, or the division is by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
  return (pa - ba * h).Length();
}

// A five-pointed star of outer radius r, point up.
float Star(Vec2 p, float r) {
  const Vec2 k1{0.809016994f, -0.587785252f}, k2{-k1.x, k1.y};
  auto dot = [](Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; };
  // The mirrorings fold the plane onto one wedge of the star, so that a single edge is left to
  // measure.
  p.x = std::fabs(p.x);
  p -= k1 * (2.0f * std::max(dot(k1, p), 0.0f));
  p -= k2 * (2.0f * std::max(dot(k2, p), 0.0f));
  p.x = std::fabs(p.x);
  p.y -= r;
  Vec2 ba = Vec2{-k1.y, k1.x} * 0.45f - Vec2{0, 1};
  float h = std::clamp(dot(p, ba) / dot(ba, ba), 0.0f, r);
  // Tells which side of that edge the point is on; the centre comes out negative, that is, inside.
  float side = p.y * ba.x - p.x * ba.y;
  return (p - ba * h).Length() * (side > 0 ? 1.0f : -1.0f);
}

Painted Shape(SpriteShape shape, Vec2 n) {
  switch (shape) {
    case SpriteShape::Coin: {
      float r = n.Length();
      Color tint = r > 0.78f ? Color{0.86f, 0.56f, 0.08f} : Color{1.0f, 0.80f, 0.18f};
      float shine = std::clamp(1 - (n - Vec2{-0.3f, 0.3f}).Length() / 0.35f, 0.0f, 1.0f) * 0.6f;
      return {r - 1, Color::Lerp(tint, {1.0f, 0.95f, 0.6f}, shine)};
    }
    case SpriteShape::Gem: {
      Color tint = n.y > 0.25f ? Color{0.75f, 1, 1} : (n.x < 0 ? Color{0.25f, 0.85f, 0.95f} : Color{0.1f, 0.6f, 0.85f});
      // The slanted formula grows by about 1.28 per unit, and 0.7 brings that near 1 so the edge
      // stays about a pixel wide.
      return {(std::fabs(n.x) * 0.8f + std::fabs(n.y) - 0.95f) * 0.7f, tint};
    }
    case SpriteShape::Star:
      return {Star(n, 0.95f), {1.0f, 0.85f, 0.2f}};
    case SpriteShape::Lock: {
      float body = Box(n - Vec2{0, -0.3f}, {0.75f, 0.6f}, 0.15f);
      // A ring of radius 0.42 and half-thickness 0.12, cut so that only its upper half remains.
      float shackle = std::max(std::fabs((n - Vec2{0, 0.3f}).Length() - 0.42f) - 0.12f, -(n.y - 0.3f));
      return {std::min(body, shackle), body < 0 ? Color{0.95f, 0.75f, 0.2f} : Color{0.75f, 0.75f, 0.8f}};
    }
    case SpriteShape::Arrow: {
      float head = std::max(std::fabs(n.y) + n.x * 0.9f - 0.55f, -n.x - 0.15f);
      float shaft = Box(n - Vec2{-0.45f, 0}, {0.45f, 0.2f}, 0.05f);
      return {std::min(head, shaft)};
    }
    case SpriteShape::Check:
      return {std::min(Segment(n, {-0.7f, 0}, {-0.2f, -0.5f}), Segment(n, {-0.2f, -0.5f}, {0.75f, 0.55f})) - 0.16f};
    case SpriteShape::Spinner: {
      // A ring fading out round three quarters of a turn, so that turning it shows.
      float ring = std::fabs(n.Length() - 0.75f) - 0.15f;
      // Runs from 0 to 1 counter-clockwise, starting at the left; alpha is full from about 0.77
      // on.
      float along = (std::atan2(n.y, n.x) + 3.14159265f) / (2 * 3.14159265f);
      return {ring, Color::White().WithAlpha(std::clamp(along * 1.3f, 0.0f, 1.0f))};
    }
    default:
      return {-1};
  }
}

}  // namespace

Bitmap SpritePainter::Paint(SpriteShape shape, int size) {
  Bitmap picture(size, size);
  float half = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Vec2 n{(x + 0.5f - half) / half, (y + 0.5f - half) / half};
      auto painted = Shape(shape, n);
      // Half coverage on the outline, fading over one pixel. At size 64 (half 32), a distance of
      // 1/64 gives 0 and -1/64 gives 1.
      float coverage = std::clamp(0.5f - painted.distance * half, 0.0f, 1.0f);
      picture.Set(x, y, painted.tint.WithAlpha(coverage * painted.tint.a));
    }
  }
  return picture;
}

}  // namespace engine
