#pragma once
#include <cstdint>
#include <string>

namespace Orvane {

// A profile picture; the player's avatar holds its id.
struct AvatarModel {
  int32_t id = 0;
  std::string thumb;
  std::string thumbChoose;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("id", self.id);
    field("thumb", self.thumb);
    field("thumbChoose", self.thumbChoose);
  }
};

}  // namespace Orvane
