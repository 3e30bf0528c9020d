#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// One offer. Decoded and kept; nothing shows offers yet.
struct OfferData {
    QMap<QString, QString> buttonTexts;
    QString offerId;

    // Strict decoding: "buttonTexts" (an object of strings) and "offerId" are
    // required; unknown keys are ignored. On failure returns nothing and
    // describes the fault in *error.
    static std::optional<OfferData> fromJson(const QJsonObject &object, QString *error);

    friend bool operator==(const OfferData &, const OfferData &) = default;
};
