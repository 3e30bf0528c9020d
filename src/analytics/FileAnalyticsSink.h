#pragma once

#include "analytics/AnalyticsSink.h"

// Appends each event as one line of JSON:
// {"time":"<ISO 8601 UTC>","name":"...","parameters":{...}}
class FileAnalyticsSink : public AnalyticsSink
{
public:
    explicit FileAnalyticsSink(const QString &filePath);

    void write(const QString &name, const QVariantMap &parameters) override;

    const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};
