/*
 * Looks up both factors in one table indexed by level; SetLevel(5) stores 2, which keeps the index
 * inside the three entries.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kScales[] = {0.5f, 0.75f, 1.0f};

}  // namespace

void RenderQuality::SetLevel(int level) { level_ = std::clamp(level, kLowest, kHighest); }

float RenderQuality::RenderScale() const { return kScales[level_]; }

float RenderQuality::DrawDistance() const { return kScales[level_]; }

}  // namespace engine
