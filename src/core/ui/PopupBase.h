#pragma once
#include "engine/core/Component.h"

namespace Orvane {

// A screen: shown and hidden by the screen controller.
class PopupBase : public engine::Component {
 public:
  bool isShow = false;
  // Anchored screens stay up when another screen is shown with hide-all.
  bool IsAnchor = false;

  virtual void Show();
  virtual void Hide();
};

}  // namespace Orvane
