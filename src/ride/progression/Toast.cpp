#include "ride/progression/Toast.h"

#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"

void ShowToast(const std::string& message, float seconds) {
  Orvane::UIManager* ui = Orvane::UIManager::Instance();
  if (Orvane::UIToast* toast = ui ? ui->GetUI<Orvane::UIToast>() : nullptr) toast->Toast(message, seconds);
}
