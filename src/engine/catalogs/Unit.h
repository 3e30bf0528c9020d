#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One unit of length of the unit catalog.
struct Unit {
    QString key;   // e.g. "m"
    QString latex;
    QString name;
    double factor = 1.0;

    // Strict decoding, as for Symbol: all four keys are required.
    static std::optional<Unit> fromJson(const QJsonObject &object, QString *error);

    friend bool operator==(const Unit &, const Unit &) = default;
};
