#pragma once

#include "remote/AppMetaData.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The maker's app catalogue: an object whose only read key is "apps".
struct AllAppMetaData {
    QList<AppMetaData> apps;

    // Strict decoding: "apps" must be an array of valid AppMetaData; one faulty
    // app rejects the catalogue. On failure returns nothing and describes the
    // fault in *error.
    static std::optional<AllAppMetaData> fromJson(const QJsonObject &object, QString *error);

    friend bool operator==(const AllAppMetaData &, const AllAppMetaData &) = default;
};
