#pragma once

// Tells the user about trouble with the stored data, once the window is up:
// one alert for the files found damaged at start-up (and one for each found
// later), saying where each is kept now, one naming the copy of a history
// emptied for this version, and a toast each time saving starts to fail.
class StorageNotices
{
public:
    static void start();
};
