#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
}

// Paints the materials of a bike model whose names contain a paint material's name.
namespace BikePaint {

// On the renderers of the object's children, in order, up to the first child without one: every
// matching material gets the colour as its surface colour.
void PaintChildren(engine::GameObject& bike, const std::string& matName, const engine::Color& color);
// On the renderer of every child of part: every matching material gets the colour as the named
// colour input.
void PaintChildrenInput(engine::GameObject& part, const std::string& matName, const std::string& property,
                        const engine::Color& color);

// On the first child of every hand under gloves: the glove's material.
void DressGloves(engine::GameObject& gloves, const engine::Material& material);

}  // namespace BikePaint
