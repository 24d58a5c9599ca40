/*
 * Holds the values for lanes, distance units, spawning and despawning, and the magnet and shield
 * times.
 */
#include "ride/Const.h"

const float Const::xLane1 = 1.9f;
const float Const::xLane2 = 5.4f;
const float Const::zKm = 1785.0f;
const float Const::disDespawnBehind = 20.0f;
const float Const::disDespawnAhead = 300.0f;
const float Const::disSpawn = 300.0f;
const float Const::MagnetTime = 10.0f;
const float Const::ShieldTime = 10.0f;
