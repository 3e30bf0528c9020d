/*
 * Decodes one cross-promotion ad from a JSON object through JsonObjectReader, reading all three
 * strings before checking ok() once. The discount text is cut rather than refused. isWithinLimits
 * lets a record list drop an ad whose image name or link is too long.
 */
#include "remote/OvraAdData.h"

#include "engine/catalogs/JsonObjectReader.h"
#include "remote/RemoteConfigLimits.h"

std::optional<OvraAdData> OvraAdData::fromJson(const QJsonObject &object, QString *error)
{
    JsonObjectReader reader(object);
    OvraAdData ad;
    ad.imageName = reader.string(QStringLiteral("imageName"));
    ad.linkingString = reader.string(QStringLiteral("linkingString"));
    ad.discountNumber = RemoteConfigLimits::cutText(reader.string(QStringLiteral("discountNumber")));
    if (!reader.ok()) {
        *error = reader.error();
        return std::nullopt;
    }
    return ad;
}

bool OvraAdData::isWithinLimits() const
{
    return imageName.size() <= RemoteConfigLimits::maximumIdLength
           && linkingString.size() <= RemoteConfigLimits::maximumLinkLength;
}
