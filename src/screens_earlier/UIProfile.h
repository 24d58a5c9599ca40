#pragma once
#include <string>
#include <vector>

#include "core/data/AvatarData.h"
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

class UIItemAvt;

// The earlier profile: name, level, avatar, rank and lifetime statistics, and an avatar chooser.
class UIProfile : public engine::ComponentOf<UIProfile, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIProfile";

  ::Orvane::AvatarData AvatarData;
  engine::Ref<engine::GameObject> Profile;
  engine::Ref<engine::GameObject> AvtChoose;
  // The avatar rows, row i (from 1) for avatar i.
  std::vector<engine::Ref<UIItemAvt>> AvtList;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnCloseAvt;
  engine::Ref<engine::Button> btnChooseAvt;
  engine::Ref<engine::Image> imgAvt;
  engine::Ref<engine::Image> imgExpFill;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtRank;
  engine::Ref<engine::Text> txtTotalBike;
  engine::Ref<engine::Text> txtTotalLevel;
  engine::Ref<engine::Text> txtTotalTime;
  engine::Ref<engine::Text> txtMaxSpeed;
  engine::Ref<engine::Text> txtTotalHighRisk;
  engine::Ref<engine::Text> txtTotalCashCollect;

  void BindParts(const ScreenParts& parts) override;

  void UpdateUI();
  void UpdateUIFrofile();
  void UpdateInfo();
  // The avatar with that id, or null.
  const AvatarModel* GetAvatar(int id) const;
  // The avatar with that id, else the first avatar; null without avatars.
  const AvatarModel* AvatarOrFirst(int id) const;
  static std::string GetRank(int id);
  void OnChooseAvt();
  void SetUpListAvt();
  // Frames the row, stores and saves the avatar; an id without an avatar changes nothing.
  void OnChangeAvt(int id);
  void OnCloseAvtChoose();
  void OnClose();

  void Awake() override;
  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;
};

}  // namespace Orvane
