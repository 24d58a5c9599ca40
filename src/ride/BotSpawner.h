#pragma once
#include "core/pool/Spawner.h"
#include "ride/BotController.h"

// The pool of one car model.
class BotSpawner : public engine::ComponentOf<BotSpawner, Orvane::Spawner<BotController>> {};
