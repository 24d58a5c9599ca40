#pragma once
#include "engine/core/Event.h"

namespace Orvane {

struct LevelModel;

// The moves between the garage and the race scenes, as the screens and the ride ask for them. The
// navigation controller registers itself here while it lives; with none, Current() is null.
class Navigation {
 public:
  static Navigation* Current() { return current_; }

  // Raised whenever a navigation routine has loaded the garage scene, whatever the result.
  static inline engine::Event<> OnGaraLoaded;

  virtual void PrepareGarage() = 0;
  virtual void BackToSelectMode() = 0;
  virtual void StartLevel(LevelModel* level) = 0;
  // An endless or relax ride on map mapId (1..4) at time timeId (1..3).
  virtual void StartEndless(int mapId, int timeId, bool isOneWay) = 0;
  // A free-play ride of the level's mode on map mapId (1..4) at time timeId (1..3); nothing
  // without a level.
  virtual void StartEndless(int mapId, int timeId, bool isOneWay, LevelModel* level) = 0;
  virtual void GetUserInfo() = 0;
  virtual void ShowNativeDefault() = 0;
  // The start sequence has finished.
  virtual bool InitDone() const = 0;
  // The first-run screens show the splash medium rectangle.
  virtual bool UsesMrecLanguage() const = 0;
  // Whether the next garage load asks for the medium rectangle (a replay clears it).
  virtual void SetLoadMrec(bool load) = 0;

 protected:
  ~Navigation() = default;
  void Register() { current_ = this; }
  void Unregister() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline Navigation* current_ = nullptr;
};

}  // namespace Orvane
