#pragma once

// The one-shot sound effects; each id is also the index of its pool and template.
enum class Sound {
  CLick = 0,
  Tick = 1,
  Tack = 2,
  Purchase = 3,
  BikeHorn = 4,
  HornCrash1 = 5,
  HornCrash2 = 6,
  Crash = 7,
  NearMiss = 8,
  Finish_Task = 9,
  Victory = 10,
  CompleteUI = 11,
  CountDown3to1 = 12,
  CountDownGo = 13,
  LevelUp = 14,
  Mode_Select = 15,
  Mode_Appear = 16,
  Receive = 17,
  Spin_Spin = 18,
  Spin_Flash = 19,
  Upgrade_Bike = 20,
  Buy_Success = 21,
  UI_Revive = 22,
  End_Wheelie = 23,
  HornBOT = 24,
};

constexpr int kSoundCount = 25;
