#pragma once

#include <QString>

#include <functional>

// The two privacy prompts, and the answers kept in the preferences. Both
// operations may be called from any thread: the prompt is built and shown
// later from the main loop, over whatever the window shows by then, and the
// answer is stored before the follow-up runs.
class DsgvoManager
{
public:
    DsgvoManager() = delete;

    // The general prompt, with one button ("dsgvoAccept"): it closes only by
    // accepting, which stores "isDsgvoAccepted" = true and runs completion.
    static void showDsgvoAlert(std::function<void()> completion = {});

    // The prompt for video content: "dsgvoAccept" stores
    // "isYoutubeDsgvoAccepted" = true and runs onAccept, "dsgvoDecline"
    // stores false and runs onDecline.
    static void showYoutubeDsgvoAlert(std::function<void()> onAccept = {}, std::function<void()> onDecline = {});

    // The pro texts go with the pro edition and with the family's main app
    // (a bundle identifier containing "main").
    static bool usesProTexts();
};
