/*
 * Shows the thumbnail and name of a new bike, with an OK button that closes the popup. Announce is
 * the way in: it opens the popup and then fills it through SetUpBike. The end-of-level banner is
 * hidden when the popup starts to show.
 */
#include "screens/UnlockBikeUI.h"

#include "core/data/BikeModel.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "ride/MapGenController.h"
#include "screens/ScreenButtons.h"
#include "screens/WinUI.h"
#include "services/ads/AdsController.h"

namespace Orvane {

void UnlockBikeUI::SetupButtons() {
  PopupBase::SetupButtons();
  // The cast makes the object's type match the class of the member pointer, PopupBase.
  ScreenButtons::OnClick(btnOk.Get(), static_cast<PopupBase*>(this), &PopupBase::SetHide);
}

void UnlockBikeUI::ShowStart() {
  PopupBase::ShowStart();
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_End_Level);
}

void UnlockBikeUI::HideStart() {
  PopupBase::HideStart();
  UIManager* ui = UIManager::Instance();
  // Without a MapGenController there is no ride behind the popup, so the banner is not brought
  // back.
  if (!ui || !MapGenController::Instance()) return;
  if (WinUI* result = ui->GetUI<WinUI>()) result->ShowMrecBanner();
}

void UnlockBikeUI::SetUpBike(const BikeModel& bike) {
  if (bikeThumb) bikeThumb->sprite = bike.Thumb;
  if (bikeName) bikeName->text = bike.Name;
}

void UnlockBikeUI::Announce(const BikeModel& bike) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->ShowPopup<UnlockBikeUI>(false);
  if (UnlockBikeUI* popup = ui->GetUI<UnlockBikeUI>()) popup->SetUpBike(bike);
}

void UnlockBikeUI::BindParts(const ScreenParts& parts) {
  bikeThumb = parts.Get<engine::Image>("Panel/bikeThumb");
  bikeName = parts.Get<engine::Text>("Panel/bikeName");
  btnOk = parts.Get<engine::Button>("Panel/btnOk");
}

}  // namespace Orvane
