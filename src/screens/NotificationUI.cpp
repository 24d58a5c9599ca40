/*
 * Shows short messages as rows cloned from a template that BindParts takes out of the layout. Each
 * row gets its own expiry routine, so several messages can overlap and leave separately, and
 * showing or hiding the screen clears the rows.
 */
#include "screens/NotificationUI.h"

#include "core/ui/ScreenParts.h"
#include "screens/ContainerNotification.h"

namespace Orvane {

void NotificationUI::BindParts(const ScreenParts& parts) {
  engine::GameObject* row = parts.Object("Content");
  if (!row) return;
  // The template must live outside the screen, because DestroyAll destroys every direct child of
  // it.
  content = engine::GameObject::CloneDetached(*row);
  engine::GameObject::DestroyImmediate(row);
  auto* container = content->AddComponent<ContainerNotification>();
  if (engine::GameObject* text = content->FindChild("txtNoti")) container->txtNoti = text->GetComponent<engine::Text>();
}

void NotificationUI::ShowNotification(const std::string& message) {
  if (!content) return;
  engine::GameObject* row = engine::GameObject::Instantiate(*content, gameObject());
  row->SetActive(true);
  auto* container = row->GetComponent<ContainerNotification>();
  if (container && container->txtNoti) container->txtNoti->text = message;
  StartRoutine(Expire(engine::Ref<engine::GameObject>(row)));
}

engine::Routine NotificationUI::Expire(engine::Ref<engine::GameObject> row) {
  co_await engine::WaitForSecondsRealtime{kLifeSeconds};
  // The row may be gone before its wait ends, for instance through DestroyAll, so the handle is
  // tested first.
  if (row) engine::GameObject::Destroy(row.Get());
}

void NotificationUI::ShowStart() {
  PopupBase::ShowStart();
  DestroyAll();
}

void NotificationUI::HideStart() {
  PopupBase::HideStart();
  DestroyAll();
}

void NotificationUI::DestroyAll() {
  for (const auto& child : gameObject()->children()) engine::GameObject::Destroy(child.get());
}

}  // namespace Orvane
