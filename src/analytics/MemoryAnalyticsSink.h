#pragma once

#include "analytics/AnalyticsSink.h"

#include <QList>

// Keeps the events in memory, in logging order, so tests can check what was logged.
class MemoryAnalyticsSink : public AnalyticsSink
{
public:
    struct Event
    {
        QString name;
        QVariantMap parameters;
    };

    void write(const QString &name, const QVariantMap &parameters) override;

    const QList<Event> &events() const { return m_events; }
    QStringList names() const;
    void clear() { m_events.clear(); }

private:
    QList<Event> m_events;
};
