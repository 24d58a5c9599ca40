#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

// Groups draw requests by mesh so that every copy of a mesh goes out in one instanced draw.
// Batches keep the order in which their meshes first came.
class InstanceBatcher {
 public:
  void Add(const std::shared_ptr<const Mesh>& mesh, const InstanceData& instance);
  std::vector<DrawBatch> Take();

 private:
  std::vector<DrawBatch> batches_;
  std::unordered_map<uint64_t, size_t> indexByMesh_;
};

}  // namespace engine
