// The first screen draws only with the text styles that the start-up loads
// while the QML types load: any other font it asks for is a font load on the
// way to the first frame.
#include "AppSetup.h"
#include "QmlPlugins.h"
#include "look/TextStyles.h"
#include "preferences/PreferencesStore.h"
#include "../preferences/StoreLocation.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList requestedFonts;
QtMessageHandler defaultHandler = nullptr;

// Qt's font matching logs each font it looks up as "family: F [...] ...
// weight: W ... pixelSize: P".
void recordFontRequest(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "qt.text.font.match") != 0) {
        defaultHandler(type, context, message);
        return;
    }
    static const QRegularExpression request(
        QStringLiteral("family: (.*?) \\[.*?weight: (\\d+).*?pixelSize: (\\d+)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = request.match(message);
    if (match.hasMatch())
        requestedFonts << match.captured(1) + u' ' + match.captured(2) + u'/' + match.captured(3);
}

} // namespace

class TestFirstScreenFonts : public QObject
{
    Q_OBJECT

private slots:
    void firstScreenNeedsNoFontBeyondTheTextStyles();

private:
    QTemporaryDir m_settings;
};

void TestFirstScreenFonts::firstScreenNeedsNoFontBeyondTheTextStyles()
{
    keepStoredDataIn(m_settings.path());
    AppSetup::prepareApplication(QStringLiteral("en"));
    PreferencesStore::standard().setValue(PreferenceKeys::isOnboardingFinished, true);
    PreferencesStore::standard().setValue(PreferenceKeys::isDsgvoAccepted, true);
    PreferencesStore::standard().setValue(PreferenceKeys::isRatingAlreadyDone, true);

    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    const QUrl window(QStringLiteral("qrc:/Ovra/Main.qml"));
    // The types first: loading the style plugin looks up a font of its own.
    const QQmlComponent types(&engine, window);
    QVERIFY2(types.isReady(), qPrintable(types.errorString()));
    TextStyles::preload();

    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
    defaultHandler = qInstallMessageHandler(recordFontRequest);
    engine.load(window);
    qInstallMessageHandler(defaultHandler);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(engine.rootObjects().size(), 1);
    QVERIFY2(requestedFonts.isEmpty(), qPrintable(u"Loaded while building: "_qs + requestedFonts.join(u", ")));
}

QTEST_MAIN(TestFirstScreenFonts)
#include "tst_firstscreenfonts.moc"
