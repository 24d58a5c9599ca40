#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class InputField;
}

// A tuning widget: the number typed into its text field becomes the ride input's tilt gain.
class InputChange : public engine::ComponentOf<InputChange> {
 public:
  engine::Ref<engine::InputField> field;

  void Start() override;
  void OnDestroy() override;
  void Refs(engine::RefVisitor& visit) override { visit(field); }

 private:
  void OnEndEdit(const std::string& text);

  engine::Event<const std::string&>::Id subscription_ = 0;
};
