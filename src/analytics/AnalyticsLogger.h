#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>

class AnalyticsSink;

// The analytics event logger. Events are logged synchronously at the place of
// the action: a literal name (see AnalyticsManager.h) and optional parameters
// whose values are strings, numbers, booleans, lists or maps.
// Every event is echoed to the debug log (category "ovra.analytics") and
// handed to the current sink; before configure() or setSink() only the echo happens.
class AnalyticsLogger
{
public:
    AnalyticsLogger() = delete;

    static void logEvent(const QString &name, const QVariantMap &parameters = {});

    // Once at launch: events are appended as JSON lines to defaultFilePath().
    static void configure();
    // Replaces the sink (tests install a MemoryAnalyticsSink); null removes it.
    static void setSink(std::shared_ptr<AnalyticsSink> sink);

    // "analytics.jsonl" in the application data folder.
    static QString defaultFilePath();
};
