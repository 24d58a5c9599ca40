/*
 * Forwards the message and its duration to the current ride services' screens.
 */
#include "ride/progression/Toast.h"

#include "ride/services/RideServices.h"

void ShowToast(const std::string& message, float seconds) { RideServices::Current().screens->Toast(message, seconds); }
