#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/Bitmap.h"

// Reads back the 8-bit RGBA, unfiltered PNG files the game writes; an empty image otherwise.
engine::Bitmap DecodePng(const std::vector<uint8_t>& bytes);
engine::Bitmap ReadPng(const std::filesystem::path& path);
