/*
 * Reads a JSON catalog file in a directory as an array of objects. On failure it writes into the
 * caller's string the first reason it could not, and answers nothing. reportCatalogFailure prints
 * such a failure to stdout as one line.
 */
#include "engine/catalogs/CatalogFile.h"

#include "engine/catalogs/FormulaError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTextStream>

CatalogFile::CatalogFile(const QString &directory, const QString &name)
    : m_path(name.isEmpty() ? QString() : directory + QLatin1Char('/') + name + QStringLiteral(".json"))
{
}

// error is written through without a null check on every failure path, so callers must pass a
// string. On success it is left untouched.
std::optional<QList<QJsonObject>> CatalogFile::readObjects(QString *error) const
{
    const QString configurationFailed = formulaErrorDescription(FormulaError::configurationFailed);
    if (m_path.isEmpty()) {
        *error = configurationFailed + QStringLiteral(": no catalog file for this name");
        return std::nullopt;
    }
    QFile file(m_path);
    // Checked before opening, so a missing file gets its own message apart from the open error
    // text.
    if (!file.exists()) {
        *error = QStringLiteral("%1: %2 not found").arg(configurationFailed, m_path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2: %3").arg(configurationFailed, m_path, file.errorString());
        return std::nullopt;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // The offset counts bytes into the file as read.
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: malformed JSON at offset %2: %3")
                     .arg(m_path).arg(parseError.offset).arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isArray()) {
        *error = QStringLiteral("%1: the document is not an array").arg(m_path);
        return std::nullopt;
    }

    QList<QJsonObject> objects;
    const QJsonArray array = document.array();
    objects.reserve(array.size());
    // The first element that is not an object fails the whole read; no partial list is returned.
    // An empty array gives an empty list.
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject()) {
            *error = QStringLiteral("%1: element %2 is not an object").arg(m_path).arg(i);
            return std::nullopt;
        }
        objects.append(array.at(i).toObject());
    }
    return objects;
}

void reportCatalogFailure(const QString &catalog, const QString &error)
{
    // A single line: embedded line breaks from file names or parser texts
    // would split it.
    QString line = catalog + QStringLiteral(": ") + error;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Qt::endl also flushes the stream, so the line appears immediately.
    QTextStream(stdout) << line << Qt::endl;
}
