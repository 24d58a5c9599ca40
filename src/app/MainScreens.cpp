/*
 * Builds the whole UI tree of the main scene in one pass: a canvas, a stretched root, a stretched
 * container below it and the screens inside that container. Screens are added in drawing order, so
 * a later one covers an earlier one where both are visible, and moving a line changes what covers
 * what. The older screen set goes in after most of the current one, and a few of its screens are
 * handed to managers found by object name, which must therefore exist before the build. The
 * components that run the UI go on the root last, once its children are complete.
 */
#include "app/MainScreens.h"

#include "app/ScreenOpener.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/ScreenBuilder.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObject.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "screens/DailyRewardsUI.h"
#include "screens/DebugManager.h"
#include "screens/GameplayUI.h"
#include "screens/GarageUI.h"
#include "screens/InputNameUI.h"
#include "screens/LevelUpUI.h"
#include "screens/MenuMainUI.h"
#include "screens/MenuShortcuts.h"
#include "screens/NotificationUI.h"
#include "screens/PausedUI.h"
#include "screens/RateUI.h"
#include "screens/ReceiveUI.h"
#include "screens/SecondChangeUI.h"
#include "screens/SelectCampaignUI.h"
#include "screens/SelectLevelCampaignUI.h"
#include "screens/SelectModeUI.h"
#include "screens/SelectThemeUI.h"
#include "screens/SettingsUI.h"
#include "screens/ShopUI.h"
#include "screens/ShowRewardUI.h"
#include "screens/SpinUI.h"
#include "screens/UIInit.h"
#include "screens/UILanguage.h"
#include "screens/UILoading.h"
#include "screens/UILoadingAds.h"
#include "screens/UIMoreGame.h"
#include "screens/UIRate.h"
#include "screens/UISelectAge.h"
#include "screens/UITop.h"
#include "screens/UIUpdate.h"
#include "screens/UnlockBikeUI.h"
#include "screens/UpgradeUI.h"
#include "screens/WinMissionUI.h"
#include "screens/WinUI.h"
#include "screens_earlier/UIBroke.h"
#include "screens_earlier/UIComplete.h"
#include "screens_earlier/UIConfirmBuyTheme.h"
#include "screens_earlier/UIDaillyQuestLogic.h"
#include "screens_earlier/UIDailyQuest.h"
#include "screens_earlier/UIDailyReward.h"
#include "screens_earlier/UIGarage.h"
#include "screens_earlier/UIIngame.h"
#include "screens_earlier/UILevelUp.h"
#include "screens_earlier/UIMoneyLack.h"
#include "screens_earlier/UIPassiveIncome.h"
#include "screens_earlier/UIPause.h"
#include "screens_earlier/UIProfile.h"
#include "screens_earlier/UIReward.h"
#include "screens_earlier/UISelectCareer.h"
#include "screens_earlier/UISelectEndless.h"
#include "screens_earlier/UISelectMode.h"
#include "screens_earlier/UISetting.h"
#include "screens_earlier/UIShop.h"
#include "screens_earlier/UISpin.h"
#include "screens_earlier/UITimeUp.h"
#include "screens_earlier/UITutorial.h"

namespace Orvane {

namespace {

// Gives null both when no object has that name and when the object lacks a T, so callers wire a
// manager only if it is there. The lookup goes by object name: renaming a manager's object drops
// the wiring without an error.
template <class T>
T* EconomyManager(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The earlier screen set, and the live parts that drive it while it stays hidden: the upgrade
// manager's feedback, the level-up panels and the daily quests.
void AddEarlierScreens(engine::GameObject* popups) {
  // Kept in a variable, like the level-up and quest screens below, because a manager receives it
  // further down.
  UIGarage* garage = ScreenBuilder::Add<UIGarage>(popups);
  ScreenBuilder::Add<UIIngame>(popups);
  ScreenBuilder::Add<UIComplete>(popups);
  UILevelUp* levelUp = ScreenBuilder::Add<UILevelUp>(popups);
  ScreenBuilder::Add<UITimeUp>(popups);
  ScreenBuilder::Add<UIBroke>(popups);
  UIDailyQuest* quests = ScreenBuilder::Add<UIDailyQuest>(popups);
  ScreenBuilder::Add<UIDailyReward>(popups);
  ScreenBuilder::Add<UIMoneyLack>(popups);
  // The leading :: takes the manager type from the global namespace, not from Orvane. The garage
  // screen has to be built before this line, since the manager gets a pointer to it.
  if (auto* upgrades = EconomyManager<::UpgradeBikeManager>("UpgradeBikeManager")) upgrades->SetFeedback(garage);
  if (auto* rideRewards = EconomyManager<::LevelRewardCalculator>("LevelRewardCalculator")) {
    rideRewards->SetLevelUpAnnouncer(levelUp);
    // The pointer is read out once, so questLogic has to be set by the time Add returns; a logic
    // object assigned later would not reach the calculator.
    rideRewards->SetDailyQuest(quests->questLogic.Get());
  }
}

// The earlier shop, prize wheel, passive income, settings, pause, purchase confirmation and the
// tutorial overlay, which hides its own parts and so stays active.
void AddEarlierScreensPartTwo(engine::GameObject* popups) {
  ScreenBuilder::Add<UISpin>(popups);
  ScreenBuilder::Add<UIReward>(popups);
  ScreenBuilder::Add<UIPassiveIncome>(popups);
  ScreenBuilder::Add<UISetting>(popups);
  ScreenBuilder::Add<UIPause>(popups);
  ScreenBuilder::Add<UIConfirmBuyTheme>(popups);
  // Assembled by hand because the screens that go through ScreenBuilder::Add start hidden, while
  // this overlay has to stay active. The layout comes first, then the component, then BindParts,
  // which needs the finished layout to look its parts up.
  engine::GameObject* tutorial = ScreenBuilder::BuildLayout(UITutorial::kLayout, popups);
  tutorial->AddComponent<UITutorial>()->BindParts(ScreenParts(tutorial));
  // The opener object exists only when a request was set before this build; a request made
  // afterwards is not picked up here.
  if (!ScreenOpener::requested.empty()) {
    engine::GameObject::Create("ScreenOpener")->AddComponent<ScreenOpener>()->screen = ScreenOpener::requested;
  }
}

}  // namespace

void MainScreens::Build() {
  engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
  engine::Canvas* canvas = engine::Canvas::Create("Canvas");
  // The root carries the controlling components and the container below it carries the screens, so
  // hiding or reordering screens does not touch the controllers.
  engine::GameObject* root = engine::UiObject::Create("UIManager", canvas->gameObject());
  ScreenBuilder::Stretch(root);
  engine::GameObject* popups = engine::UiObject::Create("Popups", root);
  ScreenBuilder::Stretch(popups);

  // In the order the screen controller lists them; the toast stays on top.
  ScreenBuilder::Add<UILoading>(popups);
  ScreenBuilder::Add<UILanguage>(popups);
  ScreenBuilder::Add<UISelectAge>(popups);
  ScreenBuilder::Add<MenuMainUI>(popups);
  // Added before the garage's screens, so those would draw over the bar if their areas overlapped.
  ScreenBuilder::Add<UITop>(popups);
  ScreenBuilder::Add<SelectModeUI>(popups);
  ScreenBuilder::Add<SelectLevelCampaignUI>(popups);
  // The garage's screens and popups (the top bar's strip stays clear of them).
  ScreenBuilder::Add<SelectCampaignUI>(popups);
  ScreenBuilder::Add<SelectThemeUI>(popups);
  ScreenBuilder::Add<GarageUI>(popups);
  ScreenBuilder::Add<UpgradeUI>(popups);
  ScreenBuilder::Add<UnlockBikeUI>(popups);
  ScreenBuilder::Add<InputNameUI>(popups);
  ScreenBuilder::Add<LevelUpUI>(popups);
  // The ride's screens: the HUD, then what is shown over it and after it.
  ScreenBuilder::Add<GameplayUI>(popups);
  ScreenBuilder::Add<PausedUI>(popups);
  ScreenBuilder::Add<SecondChangeUI>(popups);
  ScreenBuilder::Add<WinMissionUI>(popups);
  ScreenBuilder::Add<WinUI>(popups);
  // The daily loop and the small screens; the receive and notification screens draw over the
  // screens that pay and tell through them.
  ScreenBuilder::Add<DailyRewardsUI>(popups);
  ScreenBuilder::Add<SpinUI>(popups);
  ScreenBuilder::Add<ShowRewardUI>(popups);
  ScreenBuilder::Add<ShopUI>(popups);
  ScreenBuilder::Add<SettingsUI>(popups);
  ScreenBuilder::Add<RateUI>(popups);
  ScreenBuilder::Add<UIRate>(popups);
  ScreenBuilder::Add<UIUpdate>(popups);
  ScreenBuilder::Add<UIMoreGame>(popups);
  ScreenBuilder::Add<ReceiveUI>(popups);
  ScreenBuilder::Add<NotificationUI>(popups);
  // The branch is dropped at compile time when the flag is false. This is not a template, so the
  // compiler still checks the dropped code, and DebugManager must keep kLayout and BindParts in
  // every build.
  if constexpr (DebugManager::kDeveloperBuild) {
    engine::GameObject* panel = ScreenBuilder::BuildLayout(DebugManager::kLayout, popups);
    panel->AddComponent<DebugManager>()->BindParts(ScreenParts(panel));
  }
  // These five belong to the same older set as the screens in the two helpers called next.
  ScreenBuilder::Add<UISelectMode>(popups);
  ScreenBuilder::Add<UISelectCareer>(popups);
  ScreenBuilder::Add<UISelectEndless>(popups);
  ScreenBuilder::Add<UIShop>(popups);
  ScreenBuilder::Add<UIProfile>(popups);
  AddEarlierScreens(popups);
  AddEarlierScreensPartTwo(popups);
  // Comes after both screen sets so that it covers them while an ad loads; only the toast is drawn
  // above it.
  ScreenBuilder::Add<UILoadingAds>(popups);
  ScreenBuilder::Add<UIToast>(popups);

  // Added after the last screen, so whatever these components look up when they are added or
  // started finds the full set under the root.
  root->AddComponent<MenuShortcuts>();
  root->AddComponent<UIManager>();
  root->AddComponent<UIInit>();
}

}  // namespace Orvane
