#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// A mesh with the materials of its slots: what a mesh renderer draws.
struct Model {
  std::shared_ptr<const Mesh> mesh;
  std::vector<Material> materials;
};

}  // namespace engine
