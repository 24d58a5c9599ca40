#pragma once

namespace engine {
class GameObject;
}

// Whatever the bike can touch: the bike's trigger finds this on the object it entered (or above
// it) and calls it with the bike's own object.
class IBikeCollidable {
 public:
  virtual ~IBikeCollidable() = default;
  virtual void OnCollide(engine::GameObject* bike) = 0;
};
