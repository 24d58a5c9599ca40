/*
 * Connects the update button to StorePages, which supplies both store identifiers and opens the
 * listing, so this popup keeps no store details of its own.
 */
#include "screens/UIUpdate.h"

#include "core/ui/ScreenParts.h"
#include "screens/ScreenButtons.h"
#include "screens/StorePages.h"

namespace Orvane {

const std::string& UIUpdate::AppID_iOS() { return StorePages::AppID_iOS(); }

const std::string& UIUpdate::Bundle_Android() { return StorePages::Bundle_Android(); }

void UIUpdate::BindParts(const ScreenParts& parts) { btnUpdate = parts.Get<engine::Button>("btnUpdate"); }

void UIUpdate::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnUpdate.Get(), this, &UIUpdate::OnUpdate);
}

void UIUpdate::OnUpdate() { StorePages::OpenApp(); }

}  // namespace Orvane
