#include "engine/render/InstanceBatcher.h"

namespace engine {

void InstanceBatcher::Add(const std::shared_ptr<const Mesh>& mesh, const InstanceData& instance) {
  if (!mesh || mesh->indices().empty()) return;
  auto [it, inserted] = indexByMesh_.try_emplace(mesh->id(), batches_.size());
  if (inserted) batches_.push_back(DrawBatch{mesh, {}});
  batches_[it->second].instances.push_back(instance);
}

std::vector<DrawBatch> InstanceBatcher::Take() {
  indexByMesh_.clear();
  return std::move(batches_);
}

}  // namespace engine
