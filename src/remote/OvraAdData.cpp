#include "remote/OvraAdData.h"

#include "engine/catalogs/JsonObjectReader.h"

std::optional<OvraAdData> OvraAdData::fromJson(const QJsonObject &object, QString *error)
{
    JsonObjectReader reader(object);
    OvraAdData ad;
    ad.imageName = reader.string(QStringLiteral("imageName"));
    ad.linkingString = reader.string(QStringLiteral("linkingString"));
    ad.discountNumber = reader.string(QStringLiteral("discountNumber"));
    if (!reader.ok()) {
        *error = reader.error();
        return std::nullopt;
    }
    return ad;
}
