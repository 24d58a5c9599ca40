#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Dresses the ride's bike at ride start: the current bike's paint and key chain and the player's
// glove.
class IngameCustomManager : public engine::ComponentOf<IngameCustomManager> {
 public:
  // The paint is the current bike's CurrentColorHex (the id is not used); a string that is not an
  // HTML colour paints opaque black.
  void SetColor(int id);
  // Hangs a copy of the key chain's model at the holder; nothing for id 1 (no key chain).
  void SetKeyChain(int id);
  void SetGlove(int id);

  void Refs(engine::RefVisitor& visit) override;

  engine::Ref<engine::GameObject> keyChainPos;
  // Parent of the glove objects; each draws through its first child.
  engine::Ref<engine::GameObject> glove;
  // Parts whose children carry the paintable materials.
  std::vector<engine::Ref<engine::GameObject>> bikePart;
  std::string matName = "ShinyColor";
  // The colour input of the ride bike's paint.
  static constexpr const char* kPaintProperty = "_DiffuseColor";
};
