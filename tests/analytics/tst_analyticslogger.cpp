/*
 * Checks the analytics path. FileAnalyticsSink writes each event as one JSON object per line of a
 * file it appends to, AnalyticsLogger hands logEvent calls to the sink last given to setSink, and
 * configure points the logger at a file in the app data folder. The sink is shared static state,
 * so cleanup clears it after each test. readLines parses the written lines back into objects for
 * the checks.
 */
#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FileAnalyticsSink.h"
#include "analytics/MemoryAnalyticsSink.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class tst_AnalyticsLogger : public QObject
{
    Q_OBJECT

private:
    // Returns an empty list when the file cannot be opened or any non-empty line is not a JSON
    // object, so the size check fails rather than a bad line being skipped. The empty piece after
    // the last newline is ignored.
    static QList<QJsonObject> readLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QJsonObject> lines;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(line, &error);
            if (error.error != QJsonParseError::NoError || !document.isObject())
                return {};
            lines.append(document.object());
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        // Moves the standard locations to test folders, so the analytics file removed and written
        // below is only a test copy.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_analyticslogger"));
    }

    void cleanup() { AnalyticsLogger::setSink(nullptr); }

    void fileSinkAppendsOneJsonLinePerEvent()
    {
        QTemporaryDir dir;
        // Neither parent folder exists, so the first write must create both.
        const QString path = dir.filePath(QStringLiteral("missing/folder/analytics.jsonl"));
        FileAnalyticsSink sink(path);

        sink.write(QString::fromLatin1(AnalyticsManager::tappedMenuButton), {});
        const QVariantList steps{QVariantMap{{QStringLiteral("title"), QStringLiteral("Result")},
                                             {QStringLiteral("latexStr"), QStringLiteral("x = \\frac{1}{2}")}}};
        sink.write(QString::fromLatin1(AnalyticsManager::ovraCalculate),
                   {{QStringLiteral("solutionSteps"), steps}, {QStringLiteral("solutionStepsCount"), 1}});
        // A second sink on the same file appends instead of replacing.
        FileAnalyticsSink(path).write(QStringLiteral("Tapped App Link"),
                                      {{QStringLiteral("has_app"), true}, {QStringLiteral("ovraApp"), QString()}});

        const QList<QJsonObject> lines = readLines(path);
        // Three lines, two from the first sink and one from the second, show that the second sink
        // did not truncate the file.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0][QStringLiteral("name")].toString(), QStringLiteral("tapped_menu_button"));
        QVERIFY(lines[0][QStringLiteral("parameters")].toObject().isEmpty());
        QVERIFY(QDateTime::fromString(lines[0][QStringLiteral("time")].toString(), Qt::ISODateWithMs).isValid());

        const QJsonObject calculate = lines[1][QStringLiteral("parameters")].toObject();
        QCOMPARE(lines[1][QStringLiteral("name")].toString(), QStringLiteral("ovra_calculate"));
        QCOMPARE(calculate[QStringLiteral("solutionStepsCount")].toInt(), 1);
        // The nested list of maps comes back as an array of objects, with the LaTeX backslashes
        // kept.
        QCOMPARE(calculate[QStringLiteral("solutionSteps")].toArray()[0].toObject()[QStringLiteral("latexStr")].toString(),
                 QStringLiteral("x = \\frac{1}{2}"));

        const QJsonObject link = lines[2][QStringLiteral("parameters")].toObject();
        QCOMPARE(link[QStringLiteral("has_app")].toBool(), true);
        // An empty QString parameter is read back as an empty string.
        QCOMPARE(link[QStringLiteral("ovraApp")].toString(), QString());
    }

    void fileSinkIgnoresAnUnwritablePath()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A folder cannot be made below a plain file: the event is dropped with a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write analytics event")));
        // The test passes only if this warning is logged, since QTest fails on an announced
        // ignoreMessage that never comes.
        FileAnalyticsSink(dir.filePath(QStringLiteral("file/analytics.jsonl"))).write(QStringLiteral("tapped_clear"), {});
    }

    void loggerHandsEventsToTheCurrentSink()
    {
        // Logged with no sink set; this must simply not fail, and the sink created below never
        // sees it.
        AnalyticsLogger::logEvent(QStringLiteral("before_any_sink"));

        auto sink = std::make_shared<MemoryAnalyticsSink>();
        AnalyticsLogger::setSink(sink);
        AnalyticsLogger::logEvent(QString::fromLatin1(AnalyticsManager::tappedClear));
        AnalyticsLogger::logEvent(QString::fromLatin1(AnalyticsManager::ovraGotError),
                                  {{QString::fromLatin1(AnalyticsManager::errorCaseKey), QStringLiteral("notEnoughInputValues")}});

        QCOMPARE(sink->names(), QStringList({QStringLiteral("tapped_clear"), QStringLiteral("ovra_got_error")}));
        QCOMPARE(sink->events()[1].parameters.value(QStringLiteral("error_case")).toString(),
                 QStringLiteral("notEnoughInputValues"));

        AnalyticsLogger::setSink(nullptr);
        AnalyticsLogger::logEvent(QStringLiteral("after_removal"));
        // Once removed, the sink keeps its two events and receives no more.
        QCOMPARE(sink->events().size(), 2);
    }

    void configureWritesToTheAppDataFolder()
    {
        const QString path = AnalyticsLogger::defaultFilePath();
        QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        // Removed first so that the file holds only the event logged below.
        QFile::remove(path);

        AnalyticsLogger::configure();
        AnalyticsLogger::logEvent(QStringLiteral("tapped_menu_history"));

        const QList<QJsonObject> lines = readLines(path);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0][QStringLiteral("name")].toString(), QStringLiteral("tapped_menu_history"));
        QFile::remove(path);
    }
};

QTEST_GUILESS_MAIN(tst_AnalyticsLogger)
#include "tst_analyticslogger.moc"
