// What the main window's first screen loads while it is built: only what the
// start-up has loaded ahead, beside the QML type loading. Any other font or
// QML plugin is work on the way to the first frame.
#include "AppSetup.h"
#include "QmlPlugins.h"
#include "look/TextStyles.h"
#include "preferences/PreferencesStore.h"
#include "../preferences/StoreLocation.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <link.h>
#include <memory>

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

// The shared libraries linked into the process from under the folder.
QStringList linkedLibrariesUnder(const QString &folder)
{
    QStringList libraries;
    dl_iterate_phdr([](dl_phdr_info *info, size_t, void *data) {
        static_cast<QStringList *>(data)->append(QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).canonicalFilePath());
        return 0;
    }, &libraries);
    const QString prefix = QFileInfo(folder).canonicalFilePath() + u'/';
    return libraries.filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix)));
}

} // namespace

class TestFirstScreenLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noFontBeyondTheTextStyles();
    void noQmlPluginBeyondTheLinkedOnes();

private:
    QTemporaryDir m_settings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

void TestFirstScreenLoad::initTestCase()
{
    keepStoredDataIn(m_settings.path());
    AppSetup::prepareApplication(QStringLiteral("en"));
    PreferencesStore::standard().setValue(PreferenceKeys::isOnboardingFinished, true);
    PreferencesStore::standard().setValue(PreferenceKeys::isDsgvoAccepted, true);
    PreferencesStore::standard().setValue(PreferenceKeys::isRatingAlreadyDone, true);

    m_engine = std::make_unique<QQmlApplicationEngine>();
    AppSetup::prepareEngine(*m_engine);
    const QUrl window(QStringLiteral("qrc:/Ovra/Main.qml"));
    // The types first: loading the style plugin looks up a font of its own.
    const QQmlComponent types(m_engine.get(), window);
    QVERIFY2(types.isReady(), qPrintable(types.errorString()));
    TextStyles::preload();

    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
    defaultHandler = qInstallMessageHandler(recordFontRequest);
    m_engine->load(window);
    qInstallMessageHandler(defaultHandler);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(m_engine->rootObjects().size(), 1);
}

void TestFirstScreenLoad::noFontBeyondTheTextStyles()
{
    QVERIFY2(requestedFonts.isEmpty(), qPrintable(u"Loaded while building: "_qs + requestedFonts.join(u", ")));
}

void TestFirstScreenLoad::noQmlPluginBeyondTheLinkedOnes()
{
    QStringList linkedAhead;
    for (const QString &library : AppSetup::firstScreenPlugins())
        linkedAhead << QFileInfo(library).canonicalFilePath();
    QStringList others;
    for (const QString &library : linkedLibrariesUnder(QLibraryInfo::path(QLibraryInfo::QmlImportsPath))) {
        if (!linkedAhead.contains(library))
            others << library;
    }
    QVERIFY2(others.isEmpty(), qPrintable(u"Linked while loading: "_qs + others.join(u", ")));
    QVERIFY(!linkedAhead.isEmpty());
}

QTEST_MAIN(TestFirstScreenLoad)
#include "tst_firstscreenload.moc"
