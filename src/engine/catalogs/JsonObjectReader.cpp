#include "engine/catalogs/JsonObjectReader.h"

QString JsonObjectReader::string(const QString &key)
{
    const QJsonValue value = required(key);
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
    if (!ok())
        return {};
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined())
        fail(QStringLiteral("missing key \"%1\"").arg(key));
    return value;
}

void JsonObjectReader::fail(const QString &message)
{
    if (ok())
        m_error = message;
}
