#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

// Whether the internet can be reached: one HEAD request to the check
// address. Any HTTP answer, whatever its status, counts as reachable; no
// answer within the timeout, a network error or an address that is not
// http(s) counts as unreachable.
class ConnectivityCheck
{
public:
    using Completion = std::function<void(bool reachable)>;

    ConnectivityCheck() = delete;

    // The address asked: the one given to setCheckURL (tests), else the
    // environment variable OVRA_CONNECTIVITY_CHECK_URL, else the preference
    // "connectivityCheckURL", else defaultCheckURL. Empty: nothing is asked
    // and the answer is "unreachable".
    static QUrl checkURL();
    static void setCheckURL(const QUrl &url);

    // A small page kept always up for exactly this question.
    static inline const QString defaultCheckURL = QStringLiteral("https://detectportal.firefox.com/success.txt");
    // From the request to the end of the answer's head.
    static constexpr std::chrono::milliseconds timeout{5000};
    static constexpr qint64 maximumHeadSize = 64 * 1024;

    // The completion runs later, from the event loop of the calling thread
    // (the main loop for the app), never before check() returns.
    static void check(Completion completion);
};
