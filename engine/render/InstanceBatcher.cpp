/*
 * Collects instances into one batch per mesh id and light mask until Take hands the batches over.
 */
#include "engine/render/InstanceBatcher.h"

namespace engine {

void InstanceBatcher::Add(const std::shared_ptr<const Mesh>& mesh, const InstanceData& instance, uint32_t lights) {
  if (!mesh || mesh->indices().empty()) return;
  // The size before the push below is the index the new batch gets.
  auto [it, inserted] = indexByMeshAndLights_.try_emplace({mesh->id(), lights}, batches_.size());
  if (inserted) batches_.push_back(DrawBatch{.mesh = mesh, .instances = {}, .translucent = false, .lights = lights});
  batches_[it->second].instances.push_back(instance);
}

std::vector<DrawBatch> InstanceBatcher::Take() {
  // The old indices point into the batches being moved out.
  indexByMeshAndLights_.clear();
  return std::move(batches_);
}

}  // namespace engine
