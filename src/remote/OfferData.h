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
    // Button texts are cut to the limits of RemoteConfigLimits.
    static std::optional<OfferData> fromJson(const QJsonObject &object, QString *error);

    // The id within RemoteConfigLimits; a list leaves out an offer that is not.
    bool isWithinLimits() const;

    friend bool operator==(const OfferData &, const OfferData &) = default;
};
