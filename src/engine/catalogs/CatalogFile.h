#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One "<name>.json" file of a catalog directory.
class CatalogFile
{
public:
    CatalogFile(const QString &directory, const QString &name);

    // The decoded records, or nothing with *error set: a missing or unreadable
    // file is FormulaError::configurationFailed; a malformed document, an
    // element that is not an object or a faulty record rejects the whole file.
    template<typename Record>
    std::optional<QList<Record>> read(QString *error) const;

private:
    std::optional<QList<QJsonObject>> readObjects(QString *error) const;

    QString m_path; // empty when the name is empty: no file has that name
};

// Writes a failed load to standard output, one line.
void reportCatalogFailure(const QString &catalog, const QString &error);

template<typename Record>
std::optional<QList<Record>> CatalogFile::read(QString *error) const
{
    const std::optional<QList<QJsonObject>> objects = readObjects(error);
    if (!objects)
        return std::nullopt;
    QList<Record> records;
    records.reserve(objects->size());
    for (qsizetype i = 0; i < objects->size(); ++i) {
        QString recordError;
        std::optional<Record> record = Record::fromJson(objects->at(i), &recordError);
        if (!record) {
            *error = QStringLiteral("%1: element %2: %3").arg(m_path).arg(i).arg(recordError);
            return std::nullopt;
        }
        records.append(std::move(*record));
    }
    return records;
}
