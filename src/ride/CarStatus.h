/*
 * The bike's condition; CollisionDetection goes on to a hit or crash only in NORMAL.
 */
#pragma once

enum class CarStatus { BLINKING = 0, CRASHED = 1, SMALL_HIT = 2, NORMAL = 3 };
