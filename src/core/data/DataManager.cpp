/*
 * Moves the player on to the next level or mode, and takes in two outside answers: the attribution
 * status, passed on as an event, and the country, stored in the player record. Progress changes go
 * into the catalogue copies and the record held by the base class, and SetLevelData saves them at
 * its end.
 */
#include "core/data/DataManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "core/data/RecordJson.h"
#include "engine/core/Log.h"
#include "platform/net/HttpRequest.h"

namespace Orvane {

namespace {

// The country service's answer.
struct Country {
  std::string ip;
  std::string country;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ip", self.ip);
    field("country", self.country);
  }
};

std::optional<Country> ReadCountry(const std::string& body, std::string& error) {
  // With exceptions off, a malformed body gives a discarded value, which is not an object and so
  // ends in the error below.
  const Json answer = Json::parse(body, nullptr, false);
  if (!answer.is_object() || !answer.contains("country")) {
    error = "the answer names no country";
    return std::nullopt;
  }
  Country country;
  try {
    RecordJson::Read(answer, country);
  } catch (const JsonFieldError& wrong) {
    error = wrong.what();
    return std::nullopt;
  }
  return country;
}

std::string LowerCase(std::string text) {
  // The character is taken as unsigned because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

void DataManager::SetLevelData() {
  isUnlockMode = false;
  // Runs before currentLevel moves on, since a mode's Price is compared with the level just
  // played.
  CheckModeUnlock();

  LevelModel* current = CurrentLevel();
  LevelModel* next = nullptr;
  if (current && levels) {
    for (LevelModel* level : levels->AllLevels()) {
      // Keeps the smallest ID above the current one with the same LevelType: from level 3,
      // candidates 7 and 5 give 5.
      if (level->ID > player_.currentLevel && level->LevelType == current->LevelType && (!next || level->ID < next->ID)) {
        next = level;
      }
    }
  }
  if (next && next->ID != 0) {
    player_.currentLevel = next->ID;
    next->Unlock = true;
    Save();
    return;
  }

  // Reached when no later level of this type exists. With 4 modes, mode 3 leads to 4, while mode 4
  // stays where it is.
  if (AutoUnlockMode && TotalMode() >= player_.currentMode + 1) {
    isUnlockMode = true;
    player_.currentMode += 1;
    modeToUnlock = player_.currentMode;
    OnUnlockMode.Raise(modeToUnlock);
    levels->UnlockMode(modeToUnlock, false);
    if (LevelModel* first = levels->FirstLevel(static_cast<MODE_TYPE>(modeToUnlock))) player_.currentLevel = first->ID;
  }
  Save();
}

void DataManager::CheckModeUnlock() {
  if (!levels) return;
  for (ModeModel& mode : levels->Modes) {
    if (mode.Unlock || mode.UnlockType != CURRENCY_TYPE::LEVEL || mode.Price != player_.currentLevel) continue;
    isUnlockMode = true;
    // If several modes unlock in one pass, the last one stays here, though the event is raised for
    // each.
    modeToUnlock = mode.ID;
    levels->UnlockMode(mode.ID, false);
    OnUnlockMode.Raise(mode.ID);
  }
}

void DataManager::UserConversion(const nlohmann::json& conversionData) {
  if (!AF_Conversion || !events || !conversionData.is_object()) return;
  auto status = conversionData.find("af_status");
  if (status == conversionData.end() || !status->is_string()) return;
  // Case is ignored, so "Organic" counts as organic; any other text is reported as acquired.
  events->RegularEvent(LowerCase(status->get<std::string>()) == "organic" ? "User_Organic" : "User_Acquire");
}

engine::Routine DataManager::DetectCountry() {
  if (countryService.empty()) co_return;
  auto request = std::make_unique<platform::HttpRequest>(countryService);
  // The lambda refers to the local request, which lives in the coroutine's frame and so outlasts
  // the wait.
  co_await engine::WaitUntil{[&request] { return request->Done(); }};
  const platform::HttpResult& result = request->Result();
  std::string error = result.error;
  if (result.ok) {
    if (std::optional<Country> answer = ReadCountry(result.body, error)) {
      player_.country = answer->country;
      co_return;
    }
  }
  engine::Log::Error("Get country error: " + error);
}

}  // namespace Orvane
