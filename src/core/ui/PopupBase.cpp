#include "core/ui/PopupBase.h"

#include "engine/core/GameObject.h"

namespace Orvane {

void PopupBase::Show() {
  isShow = true;
  gameObject()->SetActive(true);
}

void PopupBase::Hide() {
  isShow = false;
  gameObject()->SetActive(false);
}

}  // namespace Orvane
