#pragma once

#include "remote/AllAppMetaData.h"
#include "remote/OfferData.h"
#include "remote/OvraAdData.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// key -> ads
using OvraAds = QMap<QString, QList<OvraAdData>>;
// key -> offers
using Offers = QMap<QString, QList<OfferData>>;
// topic code -> (language code -> links)
using VideoTutorials = QMap<QString, QMap<QString, QStringList>>;

// The values of the remote configuration keys, decoded from their JSON text.
// Each returns nothing and describes the first fault in *error when the text
// is not JSON of the value's shape; unknown keys inside records are ignored.
// What fits the shape is then held to RemoteConfigLimits: texts are cut, and
// records, entries and links beyond the limits are left out, keeping the rest.
// Keys from the text appear in *error quoted and cut (RemoteConfigLog::quoted).
namespace RemoteConfigDecoding {

// "apps": an AllAppMetaData object.
std::optional<AllAppMetaData> apps(const QByteArray &json, QString *error);
// "ads": an object of arrays of OvraAdData.
std::optional<OvraAds> ads(const QByteArray &json, QString *error);
// "offers": an object of arrays of OfferData.
std::optional<Offers> offers(const QByteArray &json, QString *error);
// "videoTutorials": an object of objects of arrays of strings.
std::optional<VideoTutorials> videoTutorials(const QByteArray &json, QString *error);

} // namespace RemoteConfigDecoding
