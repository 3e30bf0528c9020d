// Second process for the history tests. Opens the store in the folder given
// as the first argument and runs the commands that follow, in order:
//   launch                 the launch preparation
//   add LATEX PARTTEXT     a calculated problem (replacing an equal one)
//   remove I | swap I J | clear
//   select I | unselect    the record picked in the history
//   current TEXT | nocurrent   the calculate screen's snapshot
//   dump                   prints the loaded and stored state as JSON
//   loop                   prints "ready", then changes the history forever

#include "history/CalcManager.h"
#include "localization/LocalizedText.h"
#include "preferences/PreferencesStore.h"
#include "../preferences/StoreLocation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <cstdio>

namespace {

Calculation::InputParameters partInput(const QString &text)
{
    return {{localizedText(QStringLiteral("UIKZpart")), text}};
}

Calculation problem(const QString &latex, const QString &partText)
{
    return Calculation(
        latex, partInput(partText), {}, {{QStringLiteral("appKey"), QStringLiteral("KZ")}});
}

QJsonValue json(const std::optional<Calculation> &calculation)
{
    if (!calculation)
        return QJsonValue::Null;
    return QJsonObject::fromVariantMap(calculation->dictionaryRepresentation());
}

void dump()
{
    CalcManager &manager = CalcManager::shared();
    QJsonArray calculations;
    for (const Calculation &calculation : manager.calculations())
        calculations.append(QJsonObject::fromVariantMap(calculation.dictionaryRepresentation()));

    const PreferencesStore &store = PreferencesStore::standard();
    const QSettings settings(PreferencesStore::format(), QSettings::UserScope,
        QCoreApplication::organizationName(), QCoreApplication::applicationName());
    QJsonObject out{
        {QStringLiteral("calculations"), calculations},
        {QStringLiteral("current"), json(manager.currentCalculation())},
        {QStringLiteral("selected"), json(manager.currentSelectedCalculation())},
        {QStringLiteral("storedKeys"), QJsonArray::fromStringList(settings.allKeys())},
        {QStringLiteral("storedVersion"),
            store.contains(PreferenceKeys::lastHistoryDataBaseVersion)
                ? QJsonValue(double(store.value(PreferenceKeys::lastHistoryDataBaseVersion)))
                : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("status"), int(settings.status())},
    };
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
}

[[noreturn]] void changeForever()
{
    CalcManager &manager = CalcManager::shared();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (qint64 i = 0;; ++i) {
        const QString text = QString::number(i);
        // New problems only: earlier writers' records stay as they are.
        manager.addCalculation(
            problem(QStringLiteral("\\frac{%1}{?}").arg(manager.calculations().size()), text),
            true);
        if (i % 3 == 0)
            manager.swapCalculations(0, manager.calculations().size() - 1);
        manager.setCurrentCalculation(Calculation({}, partInput(text), {}, {}));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    useStoreIn(args.takeFirst());

    const auto next = [&args]() { return args.isEmpty() ? QString() : args.takeFirst(); };
    while (!args.isEmpty()) {
        const QString command = next();
        CalcManager &manager = CalcManager::shared();
        if (command == u"launch") {
            CalcManager::prepareAtLaunch();
        } else if (command == u"add") {
            const QString latex = next();
            manager.addCalculation(problem(latex, next()), true);
        } else if (command == u"remove") {
            manager.removeCalculation(next().toLongLong());
        } else if (command == u"swap") {
            const qsizetype i = next().toLongLong();
            manager.swapCalculations(i, next().toLongLong());
        } else if (command == u"clear") {
            manager.removeAllCalculations();
        } else if (command == u"select") {
            manager.setCurrentCalculation(std::nullopt);
            manager.setCurrentSelectedCalculation(manager.calculations().at(next().toLongLong()));
        } else if (command == u"unselect") {
            manager.setCurrentSelectedCalculation(std::nullopt);
        } else if (command == u"current") {
            manager.setCurrentCalculation(Calculation({}, partInput(next()), {}, {}));
        } else if (command == u"nocurrent") {
            manager.setCurrentCalculation(std::nullopt);
        } else if (command == u"dump") {
            dump();
        } else if (command == u"loop") {
            changeForever();
        } else {
            std::fprintf(stderr, "unknown command %s\n", qPrintable(command));
            return 2;
        }
    }
    return 0;
}
