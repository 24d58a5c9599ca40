#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips its descendants to its rectangle: outside it they are neither drawn nor hit (the
// viewport of a scroll view).
class RectMask : public ComponentOf<RectMask> {};

}  // namespace engine
