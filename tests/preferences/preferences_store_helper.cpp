// Second process for the preferences tests: opens the store in the folder
// given as the first argument (a fresh start of the app, as far as the store
// can tell) and prints every key's typed value as JSON, with the damaged
// files the start-up found ("damagedFiles").

#include "preferences/PreferencesStore.h"
#include "preferences/StorageProblems.h"
#include "StoreLocation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

namespace {

template <typename T>
QJsonValue json(const T &value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_same_v<T, qint64>)
        return double(value);
    else if constexpr (std::is_same_v<T, QDateTime>)
        return value.toString(Qt::ISODateWithMs);
    else
        return QJsonValue::fromVariant(value);
}

template <typename T>
QJsonValue json(const std::optional<T> &value)
{
    return value ? json(*value) : QJsonValue(QJsonValue::Null);
}

template <typename T>
void add(QJsonObject &out, const PreferenceKey<T> &key)
{
    const PreferencesStore &store = PreferencesStore::standard();
    out.insert(key.name,
        QJsonObject{{QStringLiteral("present"), store.contains(key)},
            {QStringLiteral("value"), json(store.value(key))}});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    useStoreIn(QString::fromLocal8Bit(argv[1]));

    using namespace PreferenceKeys;
    QJsonObject out;
    add(out, firstAppStartAt);
    add(out, isOnboardingFinished);
    add(out, isDsgvoAccepted);
    add(out, isYoutubeDsgvoAccepted);
    add(out, counterForRating);
    add(out, isRatingAlreadyDone);
    add(out, lastHistoryDataBaseVersion);
    out.insert(QStringLiteral("damagedFiles"),
        QJsonArray::fromStringList(StorageProblems::shared().damagedFiles()));
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
