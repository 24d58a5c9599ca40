#pragma once
#include "core/pool/Spawner.h"
#include "ride/endless/ItemEndless.h"

// The pool of one kind of endless pick-up.
class ItemEndlessSpawner : public engine::ComponentOf<ItemEndlessSpawner, Orvane::Spawner<ItemEndless>> {};
