/*
 * The two paint functions visit direct children only and share PaintMatching, which picks
 * materials by part of their name; DressGloves goes one level deeper and replaces a material
 * whatever its name. All of them change the renderers' own material lists, so pass the copy to be
 * repainted, not a prototype.
 */
#include "ride/progression/BikePaint.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace BikePaint {
namespace {

template <class Paint>
void PaintMatching(engine::MeshRenderer& renderer, const std::string& matName, Paint paint) {
  for (engine::Material& material : renderer.materials) {
    // The match respects case: "Shiny" finds "ShinyColor", "shiny" does not.
    if (material.name.find(matName) != std::string::npos) paint(material);
  }
}

}  // namespace

void PaintChildren(engine::GameObject& bike, const std::string& matName, const engine::Color& color) {
  for (const auto& child : bike.children()) {
    auto* renderer = child->GetComponent<engine::MeshRenderer>();
    // Ends the whole walk, so later children stay unpainted even if they have renderers;
    // PaintChildrenInput skips such a child instead.
    if (!renderer) return;
    PaintMatching(*renderer, matName, [&](engine::Material& material) { material.color = color; });
  }
}

void PaintChildrenInput(engine::GameObject& part, const std::string& matName, const std::string& property,
                        const engine::Color& color) {
  for (const auto& child : part.children()) {
    if (auto* renderer = child->GetComponent<engine::MeshRenderer>()) {
      PaintMatching(*renderer, matName, [&](engine::Material& material) { material.SetColor(property, color); });
    }
  }
}

void DressGloves(engine::GameObject& gloves, const engine::Material& material) {
  for (const auto& hand : gloves.children()) {
    engine::GameObject* drawn = hand->childCount() > 0 ? hand->GetChild(0) : nullptr;
    auto* renderer = drawn ? drawn->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) continue;
    if (renderer->materials.empty()) {
      renderer->materials.push_back(material);
    } else {
      // Only the first slot changes; further materials stay.
      renderer->materials.front() = material;
    }
  }
}

}  // namespace BikePaint
