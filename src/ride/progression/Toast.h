#pragma once
#include <string>

// Shows a short message on the screens' toast, when the screens are there.
void ShowToast(const std::string& message, float seconds = 3);
