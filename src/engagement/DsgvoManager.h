#pragma once

#include "platform/AlertAction.h"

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

    // The general prompt, with one button ("dsgvoAccept"), which stores
    // "isDsgvoAccepted" = true and runs completion. At start-up it closes only
    // by accepting; shown again on request, it may also close unanswered.
    static void showDsgvoAlert(std::function<void()> completion = {},
                               AlertClosing closing = AlertClosing::ByButtonOnly);

    // The prompt for video content: "dsgvoAccept" stores
    // "isYoutubeDsgvoAccepted" = true and runs onAccept, "dsgvoDecline"
    // stores false and runs onDecline.
    static void showYoutubeDsgvoAlert(std::function<void()> onAccept = {}, std::function<void()> onDecline = {});

    // The pro texts go with the pro edition and with the family's main app
    // (a bundle identifier containing "main").
    static bool usesProTexts();
};
