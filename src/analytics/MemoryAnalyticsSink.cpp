/*
 * Events are kept in call order, and names() gives their names in that same order.
 */
#include "analytics/MemoryAnalyticsSink.h"

void MemoryAnalyticsSink::write(const QString &name, const QVariantMap &parameters)
{
    m_events.append({name, parameters});
}

QStringList MemoryAnalyticsSink::names() const
{
    QStringList result;
    for (const Event &event : m_events)
        result.append(event.name);
    return result;
}
