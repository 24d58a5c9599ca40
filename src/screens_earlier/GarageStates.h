/*
 * Names the panels of the garage and its customise states, and pairs each customise state with its
 * text. The numeric values are written out, so reordering the lines changes no value.
 */
#pragma once
#include <cstdint>

#include "core/data/GameEnums.h"

namespace Orvane {

// The earlier garage's two panels.
enum class GARA_STATE : int32_t { Home = 0, Custom = 1 };

// The customise states, with the part each shows; the names are shown on screen.
enum class CUSTOM_STATE : int32_t { None = 0, Bike = 1, Upgrade = 2, Color = 3, Decal = 4, Glove = 5, Keychain = 6 };

}  // namespace Orvane

// Stands outside the Orvane namespace because a specialisation must be declared in a namespace
// that encloses its template.
template <>
struct EnumNames<Orvane::CUSTOM_STATE> {
  // The array size is deduced from the rows, but nothing ties them to the enum: a new state needs
  // its own row here.
  static constexpr auto table =
      std::to_array<std::pair<Orvane::CUSTOM_STATE, std::string_view>>({{Orvane::CUSTOM_STATE::None, "None"},
                                                                        {Orvane::CUSTOM_STATE::Bike, "Bike"},
                                                                        {Orvane::CUSTOM_STATE::Upgrade, "Upgrade"},
                                                                        {Orvane::CUSTOM_STATE::Color, "Color"},
                                                                        {Orvane::CUSTOM_STATE::Decal, "Decal"},
                                                                        {Orvane::CUSTOM_STATE::Glove, "Glove"},
                                                                        {Orvane::CUSTOM_STATE::Keychain, "Keychain"}});
};
