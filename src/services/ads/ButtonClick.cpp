/*
 * Hooks the object's button, if it has one, to the click sound, looking the audio controller up at
 * each click.
 */
#include "services/ads/ButtonClick.h"

#include "core/audio/AudioController.h"
#include "engine/ui/Button.h"

namespace Orvane {

void ButtonClick::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Subscribe([] {
      if (AudioController* audio = AudioController::Instance()) audio->Click();
    });
  }
}

}  // namespace Orvane
