#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One cross-promotion ad. Decoded and kept; nothing shows ads yet.
struct OvraAdData {
    QString imageName;      // base name of the ad's image
    QString linkingString;  // the ad's link
    QString discountNumber; // a discount in per cent

    // Strict decoding: all three keys are required strings; unknown keys are
    // ignored. On failure returns nothing and describes the fault in *error.
    // The discount text is cut to the limits of RemoteConfigLimits.
    static std::optional<OvraAdData> fromJson(const QJsonObject &object, QString *error);

    // Image name and link within RemoteConfigLimits; a list leaves out an ad
    // that is not.
    bool isWithinLimits() const;

    friend bool operator==(const OvraAdData &, const OvraAdData &) = default;
};
