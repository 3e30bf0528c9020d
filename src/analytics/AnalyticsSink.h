#pragma once

#include <QString>
#include <QVariantMap>

// Where logged events end up. The logger hands every event to exactly one sink.
class AnalyticsSink
{
public:
    virtual ~AnalyticsSink() = default;
    virtual void write(const QString &name, const QVariantMap &parameters) = 0;
};
