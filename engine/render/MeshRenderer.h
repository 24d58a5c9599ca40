#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Model.h"

namespace engine {

// Draws a shared mesh at its object's transform, each material slot in its material's colour.
class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(const Model& model) : mesh(model.mesh), materials(model.materials) {}

  std::shared_ptr<const Mesh> mesh;
  std::vector<Material> materials;

  // The colour of a slot; white for a slot without a material.
  Color SlotColor(int slot) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
