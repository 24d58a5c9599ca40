/*
 * A plain two-component vector with value semantics: the binary operators return new vectors,
 * while the compound ones change the left side and return it for chaining.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, so results that differ by rounding are unequal.
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }

  float Length() const { return std::sqrt(x * x + y * y); }
  // t is not clamped: from 0 to 10, a t of 1.2 gives 12.
  static Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
  static float Distance(const Vec2& a, const Vec2& b) { return (a - b).Length(); }
  // Multiplies component by component; this is not a dot product.
  static constexpr Vec2 Scale(const Vec2& a, const Vec2& b) { return {a.x * b.x, a.y * b.y}; }
};

}  // namespace engine
