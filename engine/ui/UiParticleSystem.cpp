/*
 * Steps a particle emitter once per update and turns its live particles into draw items, each a
 * copy of the image's own item with new corners and colour.
 */
#include "engine/ui/UiParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void UiParticleSystem::Play() {
  emitter.Clear();
  emitter.Play();
}

void UiParticleSystem::Update() { emitter.Step(Time::unscaledDeltaTime(), nullptr); }

void UiParticleSystem::OnDisable() {
  emitter.Stop();
  emitter.Clear();
}

void UiParticleSystem::AppendDrawItems(const UiDrawItem& whole, std::vector<UiDrawItem>& out) const {
  if (whole.color.a <= 0) return;
  // The corners run bottom-left, top-left, top-right, bottom-right, as the right and up edges
  // below show.
  const std::array<Vec2, 4>& c = whole.corners;
  const Vec2 right = c[3] - c[0], up = c[1] - c[0];
  const float width = right.Length(), height = up.Length();
  // Also guards the divisions by width and height that follow.
  if (width <= 0 || height <= 0) return;
  // Screen pixels per unit of the rectangle, along its own axes.
  const Vec2 ex = right / width * whole.scale, ey = up / height * whole.scale;
  const Vec2 centre = (c[0] + c[2]) * 0.5f;
  for (const Particle& p : emitter.particles()) {
    const float size = emitter.SizeOf(p);
    if (size <= 0) continue;
    // Along the particle's path on the screen (up when it stands still), then across it.
    Vec2 along{p.velocity.x, p.velocity.z};
    float speed = along.Length();
    along = speed > 0 ? along / speed : Vec2{0, 1};
    // The path turned a quarter clockwise: up (0, 1) gives right (1, 0).
    const Vec2 across{along.y, -along.x};
    // With size 10 and aspect 2 a piece reaches 10 units each way along its path and 5 across it.
    const Vec2 halfAlong = (ex * along.x + ey * along.y) * (size * aspect * 0.5f);
    const Vec2 halfAcross = (ex * across.x + ey * across.y) * (size * 0.5f);
    const Vec2 at = centre + ex * p.position.x + ey * p.position.z;
    UiDrawItem piece = whole;
    // Same corner order as the whole image.
    piece.corners = {at - halfAcross - halfAlong, at - halfAcross + halfAlong, at + halfAcross + halfAlong,
                     at + halfAcross - halfAlong};
    piece.color = whole.color * emitter.ColorOf(p);
    if (piece.color.a > 0) out.push_back(piece);
  }
}

}  // namespace engine
