#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// One quantity of one topic, as read from a symbol catalog.
struct Symbol {
    QString category;
    QString subcategory;
    QString topic;
    QString key;    // the plain input name used in an input format
    QString latex;  // replaces key in the typeset input
    QString name;
    QString unit;   // LaTeX text written after the value
    std::optional<QMap<QString, double>> rules; // carried, not interpreted

    // Strict decoding: every required key must be present with its JSON type;
    // "rules" may be absent or null. Unknown keys are ignored. On failure
    // returns nothing and describes the fault in *error.
    static std::optional<Symbol> fromJson(const QJsonObject &object, QString *error);

    friend bool operator==(const Symbol &, const Symbol &) = default;
};
