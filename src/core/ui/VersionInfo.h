#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The version label: "VERSION 1.0.0 [3]", the app's version and the data version.
class VersionInfo : public engine::ComponentOf<VersionInfo> {
 public:
  engine::Ref<engine::Text> txtVersion;
  int bundleVersion = 0;

  void Awake() override;
  void Start() override;
  void UpdateVersionInfo();

  void Refs(engine::RefVisitor& visit) override { visit(txtVersion); }
};

}  // namespace Orvane
