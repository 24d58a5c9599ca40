/*
 * Answers consent requests on this machine from a chosen mode, and asks the player with an
 * accept-or-decline form on an overlay canvas. Update works out an answer from the mode and the
 * last choice, and the worker publishes it after a delay. The two form calls read that published
 * state to decide whether a form is needed, so they depend on an earlier Update. A button press
 * reaches AnswerForm, which records the choice at once and lets the worker publish the new state
 * before the dismissal callback runs.
 */
#include "platform/consent/LocalConsent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

namespace platform {

namespace {

constexpr int kSortingOrder = 1100;

engine::RectTransform* RectOf(engine::GameObject* object) { return object->GetComponent<engine::RectTransform>(); }

void Place(engine::GameObject* object, engine::Vec2 anchor, engine::Vec2 size) {
  RectOf(object)->SetAnchors(anchor, anchor);
  RectOf(object)->SetSizeDelta(size);
}

engine::Text* AddText(engine::GameObject* parent, const std::string& text, int fontSize) {
  engine::GameObject* object = engine::UiObject::Create("Text", parent);
  RectOf(object)->SetAnchors({0, 0}, {1, 1});
  RectOf(object)->SetSizeDelta({0, 0});
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->richText = false;
  // The label is stretched over its whole parent, so it stays out of raycasts and leaves presses
  // to the button's image.
  label->raycastTarget = false;
  return label;
}

// The name is both the object's name and the text the player reads, so changing it changes both.
engine::Button* AddButton(engine::GameObject* panel, const std::string& name, float x, engine::Color colour) {
  engine::GameObject* object = engine::UiObject::Create(name, panel);
  Place(object, {x, 0.3f}, {360, 120});
  auto* image = object->AddComponent<engine::Image>();
  image->color = colour;
  AddText(object, name, 56);
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  return button;
}

}  // namespace

// Unknown leaves the switch and shares the last return with values outside the enum, so the result
// is never null.
const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    case ConsentStatus::Unknown: break;
  }
  return "Unknown";
}

// The match is exact and case-sensitive: "required" gives a mode, "Required" gives nullopt.
std::optional<ConsentMode> ParseConsentMode(const std::string& text) {
  if (text == "notrequired") return ConsentMode::NotRequired;
  if (text == "required") return ConsentMode::Required;
  if (text == "silent") return ConsentMode::Silent;
  return std::nullopt;
}

LocalConsent::LocalConsent(engine::Engine& engine) { worker_.FollowFrames(engine); }

LocalConsent::~LocalConsent() = default;

LocalConsent& LocalConsent::Current() { return engine::Engine::Current().Get<LocalConsent>(); }

void LocalConsent::Update(const ConsentRequest&, Done onDone) {
  // The callback is dropped here without being run, so a caller must not wait for it without a
  // limit of its own.
  if (mode_ == ConsentMode::Silent) return;
  ConsentStatus status = ConsentStatus::NotRequired;
  bool canRequest = true;
  PrivacyOptionsRequirement privacy = PrivacyOptionsRequirement::NotRequired;
  if (mode_ == ConsentMode::Required) {
    // After an earlier Decline this gives Obtained with canRequest false: Obtained means the
    // question was answered, not that ads are allowed.
    status = answered_ ? ConsentStatus::Obtained : ConsentStatus::Required;
    canRequest = answered_ && accepted_;
    privacy = PrivacyOptionsRequirement::Required;
  }
  // The answer is fixed when Update is called; the getters keep their old values until the delay
  // is over. State is stored before onDone, so the callback can already read it.
  worker_.After(kAnswerSeconds, [this, status, canRequest, privacy, onDone = std::move(onDone)] {
    status_ = status;
    canRequestAds_ = canRequest;
    privacy_ = privacy;
    if (onDone) onDone(std::nullopt);
  });
}

void LocalConsent::LoadAndShowFormIfRequired(Done onDismissed) {
  // Before the first answer of Update the status is still Unknown, so no form appears and
  // onDismissed reports no error.
  if (status_ == ConsentStatus::Required && !formDone_) {
    ShowForm(std::move(onDismissed));
    return;
  }
  worker_.After(0, [onDismissed = std::move(onDismissed)] {
    if (onDismissed) onDismissed(std::nullopt);
  });
}

void LocalConsent::ShowPrivacyOptionsForm(Done onDismissed) {
  // In Required mode this requirement stays set after an answer, which lets the player reopen the
  // form and change the choice. While a form is open a second one is refused with an error.
  if (privacy_ != PrivacyOptionsRequirement::Required || formDone_) {
    worker_.After(0, [onDismissed = std::move(onDismissed)] {
      if (onDismissed) onDismissed(ConsentError{1, "Privacy options are not required."});
    });
    return;
  }
  ShowForm(std::move(onDismissed));
}

// The mode is kept, so after a reset the next Update in Required mode reports Required again.
void LocalConsent::Reset() {
  answered_ = false;
  accepted_ = false;
  status_ = ConsentStatus::Unknown;
  canRequestAds_ = false;
  privacy_ = PrivacyOptionsRequirement::Unknown;
}

void LocalConsent::ShowForm(Done onDismissed) {
  // The pending callback doubles as the mark that a form is open; formShown and both form calls
  // test it.
  formDone_ = std::move(onDismissed);
  engine::Canvas* canvas = engine::Canvas::Create("ConsentOverlay");
  canvas->sortingOrder = kSortingOrder;
  engine::Engine::Current().scenes().DontDestroyOnLoad(canvas->gameObject());
  form_ = canvas->gameObject();
  engine::GameObject* panel = engine::UiObject::Create("ConsentForm", canvas->gameObject());
  Place(panel, {0.5f, 0.5f}, {1400, 800});
  panel->AddComponent<engine::Image>()->color = {0.95f, 0.95f, 0.97f, 1};
  engine::GameObject* question = engine::UiObject::Create("Question", panel);
  Place(question, {0.5f, 0.7f}, {1300, 300});
  AddText(question, "This game shows ads. May our partners use your data to choose them?", 48)->color =
      engine::Color::Black();
  auto answer = [this](bool accepted) { return [this, accepted] { AnswerForm(accepted); }; };
  AddButton(panel, "Accept", 0.3f, {0.2f, 0.6f, 0.3f, 1})->onClick.Subscribe(answer(true));
  AddButton(panel, "Decline", 0.7f, {0.6f, 0.25f, 0.2f, 1})->onClick.Subscribe(answer(false));
}

void LocalConsent::AnswerForm(bool accepted) {
  // A second press finds the callback already taken and changes nothing, so each form is answered
  // once.
  if (!formDone_) return;
  answered_ = true;
  accepted_ = accepted;
  if (form_) engine::GameObject::Destroy(form_.Get());
  worker_.After(0, [this, accepted, done = std::move(formDone_)] {
    status_ = ConsentStatus::Obtained;
    canRequestAds_ = accepted;
    privacy_ = PrivacyOptionsRequirement::Required;
    if (done) done(std::nullopt);
  });
  // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
  // the form could still count as open.
  formDone_ = nullptr;
}

}  // namespace platform
