/*
 * Each event goes first to the debug category and then to one process-wide sink. configure()
 * installs a file sink at the default path, setSink() replaces or clears the sink, and logEvent
 * forwards an event only while a sink is set.
 */
#include "analytics/AnalyticsLogger.h"

#include "analytics/AnalyticsSink.h"
#include "analytics/FileAnalyticsSink.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcAnalytics, "ovra.analytics")

namespace {

// The sink is a function-local static, so it is built on first use and does not depend on the
// order of static initialisation.
std::shared_ptr<AnalyticsSink> &currentSink()
{
    static std::shared_ptr<AnalyticsSink> sink;
    return sink;
}

} // namespace

void AnalyticsLogger::logEvent(const QString &name, const QVariantMap &parameters)
{
    qCDebug(lcAnalytics).noquote()
        << name
        << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(parameters)).toJson(QJsonDocument::Compact));
    if (const auto &sink = currentSink())
        sink->write(name, parameters);
}

void AnalyticsLogger::configure()
{
    setSink(std::make_shared<FileAnalyticsSink>(defaultFilePath()));
}

void AnalyticsLogger::setSink(std::shared_ptr<AnalyticsSink> sink)
{
    currentSink() = std::move(sink);
}

QString AnalyticsLogger::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/analytics.jsonl");
}
