/*
 * Defines enumerations with fixed numbers and, beside each, a table pairing every enumerator with
 * its text. EnumName and EnumFromName search that table in either direction, and NamedEnum lets
 * templates accept only enums that have one. An enumerator missing from its table still compiles
 * but has no name and cannot be found by name, so the two lists must be changed together. As files
 * may hold the number or the name, changing either alters how existing data reads.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// The enumerations shared by the player record, the catalogues and the game that reads them.
// Each has a table of its enumerator names: catalogue files may name a value instead of giving
// its number, and screens show some of the names.

template <class E>
struct EnumNames;  // specialised below: static constexpr std::array<std::pair<E, std::string_view>, N> table

// Variadic because the commas between the braced pairs would otherwise split them into separate
// macro arguments. std::to_array counts the entries, so adding a pair needs no size change. The
// specialisation must sit in the same namespace as EnumNames, here the global one.
#define ORVANE_ENUM_NAMES(E, ...)                                                      \
  template <>                                                                          \
  struct EnumNames<E> {                                                                \
    static constexpr auto table = std::to_array<std::pair<E, std::string_view>>({__VA_ARGS__}); \
  }

enum class CURRENCY_TYPE : int32_t { FREE = 0, CASH = 1, GOLD = 2, ADS_SKIP = 3, ADS = 4, LEVEL = 5, USER_LEVEL = 6 };
ORVANE_ENUM_NAMES(CURRENCY_TYPE, {CURRENCY_TYPE::FREE, "FREE"}, {CURRENCY_TYPE::CASH, "CASH"},
                  {CURRENCY_TYPE::GOLD, "GOLD"}, {CURRENCY_TYPE::ADS_SKIP, "ADS_SKIP"}, {CURRENCY_TYPE::ADS, "ADS"},
                  {CURRENCY_TYPE::LEVEL, "LEVEL"}, {CURRENCY_TYPE::USER_LEVEL, "USER_LEVEL"});

// The numbers do not line up with CUSTOM_TYPE, although the two share names: DECAL is 6 here and 2
// there, and a plain cast of 6 would give AVATAR. Convert case by case.
enum class REWARD_TYPE : int32_t { NONE = 0, CASH = 1, GOLD = 2, BIKE = 3, GLOVE = 4, COLOR = 5, DECAL = 6, KEYCHAIN = 7 };
ORVANE_ENUM_NAMES(REWARD_TYPE, {REWARD_TYPE::NONE, "NONE"}, {REWARD_TYPE::CASH, "CASH"}, {REWARD_TYPE::GOLD, "GOLD"},
                  {REWARD_TYPE::BIKE, "BIKE"}, {REWARD_TYPE::GLOVE, "GLOVE"}, {REWARD_TYPE::COLOR, "COLOR"},
                  {REWARD_TYPE::DECAL, "DECAL"}, {REWARD_TYPE::KEYCHAIN, "KEYCHAIN"});

// S has the highest number, so sorting by value gives A, B, C, D, S.
enum class BIKE_CLASS : int32_t { A = 0, B = 1, C = 2, D = 3, S = 4 };
ORVANE_ENUM_NAMES(BIKE_CLASS, {BIKE_CLASS::A, "A"}, {BIKE_CLASS::B, "B"}, {BIKE_CLASS::C, "C"}, {BIKE_CLASS::D, "D"},
                  {BIKE_CLASS::S, "S"});

enum class CUSTOM_TYPE : int32_t { NONE = 0, COLOR = 1, DECAL = 2, GLOVE = 3, KEYCHAIN = 4, WHEEL = 5, AVATAR = 6 };
ORVANE_ENUM_NAMES(CUSTOM_TYPE, {CUSTOM_TYPE::NONE, "NONE"}, {CUSTOM_TYPE::COLOR, "COLOR"},
                  {CUSTOM_TYPE::DECAL, "DECAL"}, {CUSTOM_TYPE::GLOVE, "GLOVE"}, {CUSTOM_TYPE::KEYCHAIN, "KEYCHAIN"},
                  {CUSTOM_TYPE::WHEEL, "WHEEL"}, {CUSTOM_TYPE::AVATAR, "AVATAR"});

// Numbering starts at 1, so a zero-initialised value matches no enumerator and EnumName gives ""
// for it.
enum class THEME_NAME : int32_t { AUTUMN = 1, BEACH = 2, FOREST = 3, GEM = 4, WINTER = 5, CANDY = 6, SHEEP = 7 };
ORVANE_ENUM_NAMES(THEME_NAME, {THEME_NAME::AUTUMN, "AUTUMN"}, {THEME_NAME::BEACH, "BEACH"},
                  {THEME_NAME::FOREST, "FOREST"}, {THEME_NAME::GEM, "GEM"}, {THEME_NAME::WINTER, "WINTER"},
                  {THEME_NAME::CANDY, "CANDY"}, {THEME_NAME::SHEEP, "SHEEP"});

// The numbers jump from 4 to 101, so a value cannot serve as an array index or be checked with a
// simple range. LevelData finds a mode by comparing this value, apart from the mode's own ID.
enum class MODE_TYPE : int32_t { NONE = 0, CAREER = 1, TIME_TRIAL = 2, ENDLESS = 3, RELAX = 4, FREE_RIDE = 101 };
ORVANE_ENUM_NAMES(MODE_TYPE, {MODE_TYPE::NONE, "NONE"}, {MODE_TYPE::CAREER, "CAREER"},
                  {MODE_TYPE::TIME_TRIAL, "TIME_TRIAL"}, {MODE_TYPE::ENDLESS, "ENDLESS"}, {MODE_TYPE::RELAX, "RELAX"},
                  {MODE_TYPE::FREE_RIDE, "FREE_RIDE"});

// TIME_TRIAL is 5 here but 2 in MODE_TYPE, so the two cannot be cast into each other.
enum class CAMPAIGN_MODE_TYPE : int32_t { NONE = 0, LIBERTY = 1, DUST = 2, MIDNIGHT = 3, ASPEN = 4, TIME_TRIAL = 5 };
ORVANE_ENUM_NAMES(CAMPAIGN_MODE_TYPE, {CAMPAIGN_MODE_TYPE::NONE, "NONE"}, {CAMPAIGN_MODE_TYPE::LIBERTY, "LIBERTY"},
                  {CAMPAIGN_MODE_TYPE::DUST, "DUST"}, {CAMPAIGN_MODE_TYPE::MIDNIGHT, "MIDNIGHT"},
                  {CAMPAIGN_MODE_TYPE::ASPEN, "ASPEN"}, {CAMPAIGN_MODE_TYPE::TIME_TRIAL, "TIME_TRIAL"});

// Zero is a real objective, REACH_FINISH; there is no value for "none", so a zero-initialised
// field already means a finish level.
enum class LEVEL_TYPE : int32_t {
  REACH_FINISH = 0,
  REACH_NEARMISS = 1,
  REACH_DISTANCE = 2,
  REACH_COMBO = 3,
  REACH_SPEED = 4,
  REACH_WHEELIES = 5,
  RIDE_IN_TIME = 6
};
ORVANE_ENUM_NAMES(LEVEL_TYPE, {LEVEL_TYPE::REACH_FINISH, "REACH_FINISH"},
                  {LEVEL_TYPE::REACH_NEARMISS, "REACH_NEARMISS"}, {LEVEL_TYPE::REACH_DISTANCE, "REACH_DISTANCE"},
                  {LEVEL_TYPE::REACH_COMBO, "REACH_COMBO"}, {LEVEL_TYPE::REACH_SPEED, "REACH_SPEED"},
                  {LEVEL_TYPE::REACH_WHEELIES, "REACH_WHEELIES"}, {LEVEL_TYPE::RIDE_IN_TIME, "RIDE_IN_TIME"});

// The value is one less than the lane count in the name: TWO_LANE is 1.
enum class ROAD_TYPE : int32_t { ONE_LANE = 0, TWO_LANE = 1 };
ORVANE_ENUM_NAMES(ROAD_TYPE, {ROAD_TYPE::ONE_LANE, "ONE_LANE"}, {ROAD_TYPE::TWO_LANE, "TWO_LANE"});

// WINTER is 3 here and 5 in THEME_NAME; the two sets are numbered independently.
enum class MAP_TYPE : int32_t { HIGHWAY = 0, DESERT = 1, CITY = 2, WINTER = 3 };
ORVANE_ENUM_NAMES(MAP_TYPE, {MAP_TYPE::HIGHWAY, "HIGHWAY"}, {MAP_TYPE::DESERT, "DESERT"}, {MAP_TYPE::CITY, "CITY"},
                  {MAP_TYPE::WINTER, "WINTER"});

enum class MAP_TIME : int32_t { NOON = 0, EVENING = 1, NIGHT = 2 };
ORVANE_ENUM_NAMES(MAP_TIME, {MAP_TIME::NOON, "NOON"}, {MAP_TIME::EVENING, "EVENING"}, {MAP_TIME::NIGHT, "NIGHT"});

// Shares words with MODE_TYPE but not numbers: FreeRide is 4 here and 101 there, Endless 2 and 3.
// The names also differ in case, and lookup by name is case-sensitive.
enum class DailyQuestType : int32_t {
  Nearmiss = 0,
  RideRange = 1,
  Endless = 2,
  TimeTrial = 3,
  FreeRide = 4,
  One_Way = 5,
  Two_Way = 6,
  Text = 7
};
ORVANE_ENUM_NAMES(DailyQuestType, {DailyQuestType::Nearmiss, "Nearmiss"}, {DailyQuestType::RideRange, "RideRange"},
                  {DailyQuestType::Endless, "Endless"}, {DailyQuestType::TimeTrial, "TimeTrial"},
                  {DailyQuestType::FreeRide, "FreeRide"}, {DailyQuestType::One_Way, "One_Way"},
                  {DailyQuestType::Two_Way, "Two_Way"}, {DailyQuestType::Text, "Text"});

enum class ControllMode : int32_t { Button = 0, Tilt = 1 };
ORVANE_ENUM_NAMES(ControllMode, {ControllMode::Button, "Button"}, {ControllMode::Tilt, "Tilt"});

enum class ControllUIDirect : int32_t { Left = 0, Right = 1 };
ORVANE_ENUM_NAMES(ControllUIDirect, {ControllUIDirect::Left, "Left"}, {ControllUIDirect::Right, "Right"});

enum class UPGRADE_TYPE : int32_t { MaxSpeed = 0, Power = 1, Handling = 2, Brake = 3 };
ORVANE_ENUM_NAMES(UPGRADE_TYPE, {UPGRADE_TYPE::MaxSpeed, "MaxSpeed"}, {UPGRADE_TYPE::Power, "Power"},
                  {UPGRADE_TYPE::Handling, "Handling"}, {UPGRADE_TYPE::Brake, "Brake"});

// What a shop item is paid with: the free items are paid for by watching a rewarded ad.
enum class ProductEvent : int32_t { none = 0, ads_reward_cash = 1, ads_reward_gold = 2 };
ORVANE_ENUM_NAMES(ProductEvent, {ProductEvent::none, "none"}, {ProductEvent::ads_reward_cash, "ads_reward_cash"},
                  {ProductEvent::ads_reward_gold, "ads_reward_gold"});

enum class ShopType : int32_t { ADS = 0 };
ORVANE_ENUM_NAMES(ShopType, {ShopType::ADS, "ADS"});

// The kinds of endless pick-up; the value is also the position of the kind's pool and template.
enum class ELItemType : int32_t { None = 0, Cash = 1, Gold = 2, Shield = 3, Magnet = 4, Text = 5 };
ORVANE_ENUM_NAMES(ELItemType, {ELItemType::None, "None"}, {ELItemType::Cash, "Cash"}, {ELItemType::Gold, "Gold"},
                  {ELItemType::Shield, "Shield"}, {ELItemType::Magnet, "Magnet"}, {ELItemType::Text, "Text"});

#undef ORVANE_ENUM_NAMES

// The enumerator's name ("" for a value without one).
template <class E>
constexpr std::string_view EnumName(E value) {
  // A linear search in table order, which works for numbering with gaps. A value outside the
  // table, such as 5 cast to MODE_TYPE, falls through to the empty name.
  for (const auto& [v, name] : EnumNames<E>::table) {
    if (v == value) return name;
  }
  return {};
}

// Needs an exact match, case included: for CURRENCY_TYPE "CASH" gives 1 while "cash" gives
// nullopt. E cannot be deduced from the text, so callers must name it.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [v, n] : EnumNames<E>::table) {
    if (n == name) return v;
  }
  return std::nullopt;
}

// An enum without a table makes the requires expression false rather than a compile error, because
// EnumNames has no general definition. The table must be declared before the concept is first
// tested for that enum.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::table; };
