#pragma once
#include <cstdint>
#include <memory>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

// Groups draw requests by mesh and the lights that reach them, so that the copies of a mesh under
// the same lights go out in one instanced draw. Batches keep the order in which they first came.
class InstanceBatcher {
 public:
  void Add(const std::shared_ptr<const Mesh>& mesh, const InstanceData& instance, uint32_t lights = 0);
  std::vector<DrawBatch> Take();

 private:
  std::vector<DrawBatch> batches_;
  std::map<std::pair<uint64_t, uint32_t>, size_t> indexByMeshAndLights_;
};

}  // namespace engine
