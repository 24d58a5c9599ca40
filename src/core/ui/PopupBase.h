#pragma once
#include "engine/core/Component.h"

namespace Orvane {

// A screen: shown and hidden by the screen controller.
class PopupBase : public engine::Component {
 public:
  bool isShow = false;

  virtual void Show();
  virtual void Hide();
};

}  // namespace Orvane
