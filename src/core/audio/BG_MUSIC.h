/*
 * Tells MusicManager::SetMusic whether to load the menu or ride clip.
 */
#pragma once

enum class BG_MUSIC { MAIN = 0, INGAME = 1 };
