/*
 * Opens a screen chosen by its name, once, after start-up. A fixed table pairs each name with a
 * function that shows that screen, and the name list, the name check and the opening all read this
 * one table, so they cannot disagree. The component polls every frame until navigation is ready
 * and the loading screen is no longer active, then makes a single attempt. The static calls need
 * no component and can be used on their own.
 */
#include "app/ScreenOpener.h"

#include <utility>

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "core/ui/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "screens/UILoading.h"
#include "screens_earlier/UIComplete.h"
#include "screens_earlier/UIDailyQuest.h"
#include "screens_earlier/UIDailyReward.h"
#include "screens_earlier/UIGarage.h"
#include "screens_earlier/UIIngame.h"
#include "screens_earlier/UILevelUp.h"
#include "screens_earlier/UIMoneyLack.h"
#include "screens_earlier/UIPassiveIncome.h"
#include "screens_earlier/UIPause.h"
#include "screens_earlier/UIProfile.h"
#include "screens_earlier/UISelectCareer.h"
#include "screens_earlier/UISelectEndless.h"
#include "screens_earlier/UISelectMode.h"
#include "screens_earlier/UISetting.h"
#include "screens_earlier/UIShop.h"
#include "screens_earlier/UISpin.h"
#include "screens_earlier/UITimeUp.h"

namespace Orvane {

namespace {

using Opener = void (*)(UIManager&);

// Gives every popup type a plain function of the same signature, so that its address fits in the
// table.
template <class T>
void Show(UIManager& ui) {
  ui.ShowPopup<T>();
}

// The free-play screen opens for the endless mode.
void ShowFreePlay(UIManager& ui) {
  DataManager* data = DataManager::Instance();
  // Without a data manager or an endless mode entry the screen is opened with id 0.
  const ModeModel* endless = data ? data->GetMode(MODE_TYPE::ENDLESS) : nullptr;
  ui.ShowSelectEndless(endless ? endless->ID : 0);
}

const std::vector<std::pair<std::string, Opener>>& Table() {
  // Built on the first call and kept. The screens with their own show method use lambdas, which
  // must capture nothing to convert to a function pointer.
  static const std::vector<std::pair<std::string, Opener>> table = {
      {"UIGarage", &Show<UIGarage>},
      {"UIDailyQuest", &Show<UIDailyQuest>},
      {"UIDailyReward", &Show<UIDailyReward>},
      {"UIIngame", &Show<UIIngame>},
      {"UIComplete", &Show<UIComplete>},
      {"UILevelUp", &Show<UILevelUp>},
      {"UITimeUp", &Show<UITimeUp>},
      {"UIMoneyLack", &Show<UIMoneyLack>},
      {"UIShop", [](UIManager& ui) { ui.ShowShop(); }},
      {"UISpin", &Show<UISpin>},
      {"UIPassiveIncome", &Show<UIPassiveIncome>},
      {"UIProfile", [](UIManager& ui) { ui.ShowProfile(); }},
      {"UISetting", &Show<UISetting>},
      {"UIPause", &Show<UIPause>},
      {"UISelectMode", [](UIManager& ui) { ui.ShowSelectMode(); }},
      {"UISelectCareer", [](UIManager& ui) { ui.ShowSelectCareer(); }},
      {"UISelectEndless", &ShowFreePlay},
  };
  return table;
}

}  // namespace

std::vector<std::string> ScreenOpener::Names() {
  std::vector<std::string> names;
  for (const auto& entry : Table()) names.push_back(entry.first);
  return names;
}

bool ScreenOpener::Known(const std::string& name) {
  for (const auto& entry : Table()) {
    if (entry.first == name) return true;
  }
  return false;
}

bool ScreenOpener::Open(const std::string& name) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return false;
  for (const auto& [screenName, open] : Table()) {
    // Names must match exactly, including case.
    if (screenName != name) continue;
    engine::Log::Info("[ScreenOpener] Opening " + name + " at " + std::to_string(engine::Time::unscaledTime()) + " s");
    open(*ui);
    return true;
  }
  return false;
}

void ScreenOpener::Update() {
  if (opened_) return;
  const Navigation* navigation = Navigation::Current();
  if (!navigation || !navigation->InitDone()) return;
  // After the loading screen has handed over, so that the first screen it shows does not hide it.
  UIManager* ui = UIManager::Instance();
  // A loading screen that does not exist counts as one that has handed over; a missing UI manager
  // means trying again next frame.
  const UILoading* loading = ui ? ui->GetUI<UILoading>() : nullptr;
  if (!ui || (loading && loading->gameObject()->activeInHierarchy())) return;
  // Set before the attempt, so a name that cannot be opened is logged once and not on every frame.
  opened_ = true;
  if (!Open(screen)) engine::Log::Error("[ScreenOpener] Cannot open " + screen);
}

}  // namespace Orvane
