#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "core/data/DataManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ads/AdsController.h"
#include "services/ads/LoadingInter.h"

// A main scene with a data manager (a new record: every remote ad switch on), the interstitial
// gate and an ad controller whose slots are set by Build, over the local ad network. Frames are
// stepped: the network's answers come from its worker thread at the engine's real time.
class AdsWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  AdsWorld() { engine::Device::Current().SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork); }

  // Default slots: Inter_Open (one id), Inter_Default (two ids, preloaded), Reward_Default (one id,
  // preloaded), Mrec_Open and Mrec_Default (one id each); Mediation ADMOB. configure may change them.
  void Build(const std::function<void(Orvane::AdsController&)>& configure = {}) {
    {
      engine::BuildScope scope;
      if (withData) data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
      gate = engine::GameObject::Create("LoadingInter")->AddComponent<Orvane::LoadingInter>();
      ads = engine::GameObject::Create("AdsController")->AddComponent<Orvane::AdsController>();
      ads->logDebug = true;
      ads->Mediation = Orvane::AD_MEDIATION::ADMOB;
      Orvane::AdmobInter open;
      open.interName = Orvane::InterName::Inter_Open;
      open.inter_android = {"open-1"};
      Orvane::AdmobInter regular;
      regular.interName = Orvane::InterName::Inter_Default;
      regular.preload = true;
      regular.inter_android = {"inter-1", "inter-2"};
      ads->InterAds = {open, regular};
      Orvane::AdmobReward reward;
      reward.rewardName = Orvane::RewardName::Reward_Default;
      reward.preload = true;
      reward.rw_android = {"reward-1"};
      ads->RewardAds = {reward};
      for (auto name : {Orvane::MrecName::Mrec_Open, Orvane::MrecName::Mrec_Default}) {
        Orvane::MrecBanner mrec;
        mrec.mrecName = name;
        mrec.mrec_android = {std::string("mrec-") + Orvane::MrecNameText(name)};
        ads->mrec_banner.push_back(mrec);
      }
      if (configure) configure(*ads);
    }
    eng.Step(kFrame);
  }

  // Runs frames for seconds of real time.
  void Step(float seconds) { eng.RunFor(seconds, kFrame); }

  Orvane::AdmobInter& Inter(Orvane::InterName name) {
    for (auto& unit : ads->InterAds) {
      if (unit.interName == name) return unit;
    }
    throw std::runtime_error("no such interstitial unit");
  }
  Orvane::AdmobReward& Reward() { return ads->RewardAds.front(); }
  Orvane::MrecBanner& Mrec(Orvane::MrecName name) {
    for (auto& unit : ads->mrec_banner) {
      if (unit.mrecName == name) return unit;
    }
    throw std::runtime_error("no such medium rectangle");
  }
  Orvane::RemoteConfig& remote() { return data->playerModel().remoteConfig; }
  platform::LocalAdNetwork& network() { return platform::LocalAdNetwork::Current(); }
  float volume() { return engine::AudioSystem::Current().masterVolume(); }

  // The regular ads started, as after the splash step; runs until they have answered.
  void StartRegularAds() {
    ads->InitGoogleAds();
    Step(1);
  }

  engine::LogCapture logs;
  engine::Engine eng;
  bool withData = true;
  Orvane::DataManager* data = nullptr;
  Orvane::LoadingInter* gate = nullptr;
  Orvane::AdsController* ads = nullptr;
};

class AdsFixture : public ::testing::Test, public AdsWorld {};
