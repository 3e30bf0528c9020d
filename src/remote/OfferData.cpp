/*
 * Decodes one offer from a JSON object through JsonObjectReader, checking ok() once after both
 * reads; isWithinLimits then lets a record list drop an offer whose id is too long.
 */
#include "remote/OfferData.h"

#include "engine/catalogs/JsonObjectReader.h"
#include "remote/RemoteConfigLimits.h"

std::optional<OfferData> OfferData::fromJson(const QJsonObject &object, QString *error)
{
    JsonObjectReader reader(object);
    OfferData offer;
    offer.buttonTexts = RemoteConfigLimits::boundedTexts(reader.stringMap(QStringLiteral("buttonTexts")));
    offer.offerId = reader.string(QStringLiteral("offerId"));
    if (!reader.ok()) {
        *error = reader.error();
        return std::nullopt;
    }
    return offer;
}

bool OfferData::isWithinLimits() const
{
    return offerId.size() <= RemoteConfigLimits::maximumIdLength;
}
