#pragma once
#include <cstdint>
#include <vector>

namespace Orvane {

// Authoring: the n-th entry of a list (from 1) gets n in the given field.
template <class T, class Owner>
void NumberFromOne(std::vector<T>& list, int32_t Owner::*id) {
  for (size_t i = 0; i < list.size(); ++i) list[i].*id = static_cast<int32_t>(i + 1);
}

}  // namespace Orvane
