/*
 * Implements strict, sticky field reading over one JSON object. Each required accessor goes
 * through required(), which looks nothing up once a fault exists and records a missing key; the
 * accessor then checks the JSON type and calls fail() on a mismatch. Because fail() keeps only the
 * first message, every read after a fault returns its default (empty, 0, false or nothing), and a
 * caller can read all fields and check ok() once. The optional accessors skip required() and take
 * absent or null as no value.
 */
#include "engine/catalogs/JsonObjectReader.h"

#include <QJsonArray>

#include <cmath>

QString JsonObjectReader::string(const QString &key)
{
    const QJsonValue value = required(key);
    // Covers both a fault left by an earlier field and the missing key required() has just
    // recorded.
    if (!ok())
        return {};
    if (!value.isString()) {
        fail(QStringLiteral("\"%1\" is not a string").arg(key));
        return {};
    }
    return value.toString();
}

double JsonObjectReader::number(const QString &key)
{
    const QJsonValue value = required(key);
    if (!ok())
        return 0.0;
    if (!value.isDouble()) {
        fail(QStringLiteral("\"%1\" is not a number").arg(key));
        return 0.0;
    }
    return value.toDouble();
}

bool JsonObjectReader::boolean(const QString &key)
{
    const QJsonValue value = required(key);
    if (!ok())
        return false;
    if (!value.isBool()) {
        fail(QStringLiteral("\"%1\" is not a boolean").arg(key));
        return false;
    }
    return value.toBool();
}

qint64 JsonObjectReader::integer(const QString &key)
{
    // Reading through number() means a missing or non-numeric value reports the number error, not
    // an integer one.
    const double value = number(key);
    if (!ok())
        return 0;
    // Beyond 2^53 a double no longer tells neighbouring integers apart.
    constexpr double exactLimit = 9007199254740992.0;
    // Example: 3.0 passes as 3; 2.5 fails on trunc; 1e16 is whole but beyond 2^53, so it fails the
    // limit.
    if (std::trunc(value) != value || std::fabs(value) > exactLimit) {
        fail(QStringLiteral("\"%1\" is not an integer").arg(key));
        return 0;
    }
    return qint64(value);
}

QStringList JsonObjectReader::stringList(const QString &key)
{
    const QJsonValue value = required(key);
    if (!ok())
        return {};
    if (!value.isArray()) {
        fail(QStringLiteral("\"%1\" is not an array").arg(key));
        return {};
    }
    QStringList list;
    const QJsonArray array = value.toArray();
    // Any non-string element rejects the whole array; ["a", 1] reports index [1].
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isString()) {
            fail(QStringLiteral("\"%1\"[%2] is not a string").arg(key).arg(i));
            return {};
        }
        list.append(array.at(i).toString());
    }
    return list;
}

QMap<QString, QString> JsonObjectReader::stringMap(const QString &key)
{
    const QJsonValue value = required(key);
    if (!ok())
        return {};
    if (!value.isObject()) {
        fail(QStringLiteral("\"%1\" is not an object").arg(key));
        return {};
    }
    QMap<QString, QString> map;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            fail(QStringLiteral("\"%1\".\"%2\" is not a string").arg(key, it.key()));
            return {};
        }
        map.insert(it.key(), it.value().toString());
    }
    return map;
}

std::optional<bool> JsonObjectReader::optionalBoolean(const QString &key)
{
    // Reads m_object directly, so an absent key is no fault; ok() is still checked so nothing is
    // read after an earlier fault.
    const QJsonValue value = m_object.value(key);
    if (!ok() || value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isBool()) {
        fail(QStringLiteral("\"%1\" is not a boolean").arg(key));
        return std::nullopt;
    }
    return value.toBool();
}

std::optional<QMap<QString, double>> JsonObjectReader::optionalNumberMap(const QString &key)
{
    const QJsonValue value = m_object.value(key);
    if (!ok() || value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isObject()) {
        fail(QStringLiteral("\"%1\" is not an object").arg(key));
        return std::nullopt;
    }
    QMap<QString, double> map;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isDouble()) {
            fail(QStringLiteral("\"%1\".\"%2\" is not a number").arg(key, it.key()));
            return std::nullopt;
        }
        map.insert(it.key(), it.value().toDouble());
    }
    return map;
}

QJsonValue JsonObjectReader::required(const QString &key)
{
    // Returning early keeps the first message and lets callers chain reads without checking in
    // between.
    if (!ok())
        return {};
    const QJsonValue value = m_object.value(key);
    // Only an absent key counts as missing; a present null passes on and fails the caller's type
    // check instead.
    if (value.isUndefined())
        fail(QStringLiteral("missing key \"%1\"").arg(key));
    return value;
}

void JsonObjectReader::fail(const QString &message)
{
    if (ok())
        m_error = message;
}
