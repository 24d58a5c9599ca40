/*
 * Binds the popup's close button and wires it to hide the popup; BindParts has to run before
 * SetupButtons, which uses that reference.
 */
#include "screens/ShowRewardUI.h"

#include "core/ui/ScreenParts.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

void ShowRewardUI::BindParts(const ScreenParts& parts) { btnClose = parts.Get<engine::Button>("btnClose"); }

void ShowRewardUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnClose.Get(), static_cast<PopupBase*>(this), &PopupBase::SetHide);
}

}  // namespace Orvane
