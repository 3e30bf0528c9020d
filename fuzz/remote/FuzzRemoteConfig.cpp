// Arbitrary bytes as a remote configuration value or as the bundled property
// list: the decoders must answer (a value or a described fault), never crash
// or hang, and an accepted value must decode again from its own JSON form.

#include "FuzzCheck.h"
#include "remote/PropertyList.h"
#include "remote/RemoteConfigDecoding.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

QJsonObject appObject(const AppMetaData &app)
{
    QJsonObject names;
    for (auto it = app.appName.begin(); it != app.appName.end(); ++it)
        names.insert(it.key(), it.value());
    QJsonObject object{{QStringLiteral("appIdentifiers"), QJsonArray::fromStringList(app.appIdentifiers)},
                       {QStringLiteral("appName"), names},
                       {QStringLiteral("appURL"), app.appURL},
                       {QStringLiteral("appURLPro"), app.appURLPro},
                       {QStringLiteral("ratingURL"), app.ratingURL},
                       {QStringLiteral("ratingURLPro"), app.ratingURLPro},
                       {QStringLiteral("storeURL"), app.storeURL},
                       {QStringLiteral("storeURLPro"), app.storeURLPro},
                       {QStringLiteral("shouldShow"), app.shouldShow},
                       {QStringLiteral("calculationsUntilInterstitial"), app.calculationsUntilInterstitial}};
    if (app.isMultiApp)
        object.insert(QStringLiteral("isMultiApp"), *app.isMultiApp);
    return object;
}

// A decoded catalogue written back as JSON decodes to the same catalogue.
void checkRoundTrip(const AllAppMetaData &catalogue)
{
    QJsonArray apps;
    for (const AppMetaData &app : catalogue.apps)
        apps.append(appObject(app));
    QString error;
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("apps"), apps}}).toJson(QJsonDocument::Compact);
    const std::optional<AllAppMetaData> again = RemoteConfigDecoding::apps(json, &error);
    check(again && *again == catalogue);
}

template <typename Value>
void checkAnswer(const std::optional<Value> &value, const QString &error)
{
    // Every refusal says why.
    check(value.has_value() || !error.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QString error;
    switch (data[0] % 5) {
    case 0: {
        const std::optional<AllAppMetaData> apps = RemoteConfigDecoding::apps(input, &error);
        checkAnswer(apps, error);
        if (apps)
            checkRoundTrip(*apps);
        break;
    }
    case 1:
        checkAnswer(RemoteConfigDecoding::ads(input, &error), error);
        break;
    case 2:
        checkAnswer(RemoteConfigDecoding::offers(input, &error), error);
        break;
    case 3:
        checkAnswer(RemoteConfigDecoding::videoTutorials(input, &error), error);
        break;
    case 4:
        checkAnswer(PropertyList::read(input, &error), error);
        break;
    }
    return 0;
}
