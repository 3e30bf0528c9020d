#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Reads the fields of one JSON object strictly: a missing key or a value of
// the wrong type is a fault. The first fault is kept; later reads return
// defaults, so a record can be read field by field and checked once.
class JsonObjectReader
{
public:
    explicit JsonObjectReader(const QJsonObject &object) : m_object(object) {}

    QString string(const QString &key);
    double number(const QString &key);
    bool boolean(const QString &key);
    // A number without a fractional part that a 64-bit integer holds exactly.
    qint64 integer(const QString &key);
    QStringList stringList(const QString &key);
    QMap<QString, QString> stringMap(const QString &key);
    // Absent or null gives nothing; otherwise a boolean.
    std::optional<bool> optionalBoolean(const QString &key);
    // Absent or null gives nothing; otherwise an object of numbers.
    std::optional<QMap<QString, double>> optionalNumberMap(const QString &key);

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }

private:
    QJsonValue required(const QString &key);
    void fail(const QString &message);

    QJsonObject m_object;
    QString m_error;
};
