#pragma once

#include <functional>

// Runs onSuccess on the main loop when the internet can be reached
// (ConnectivityCheck). Otherwise shows the "noInternet" alert with one "OK"
// button, which runs onFailure when there is one.
void checkInternetConnection(std::function<void()> onSuccess, std::function<void()> onFailure = {});
