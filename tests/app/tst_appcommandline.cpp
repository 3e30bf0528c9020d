/*
 * Table-driven test of AppCommandLine::parse. Each row gives the arguments after the program name,
 * whether they are accepted and, for accepted rows, the expected screenshot file and appearance.
 * Rejected rows stop after the accept check, so their expected values are never compared.
 */
#include "AppCommandLine.h"

#include <QtTest>

using Appearance = std::optional<ColorManager::Appearance>;
// Registers the optional appearance as a meta type so that QTest can hold it in a data column.
Q_DECLARE_METATYPE(Appearance)

// The app's own options, as they are left after Qt has taken its own.
class tst_AppCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("screenshot");
        QTest::addColumn<Appearance>("appearance");

        // With no options the screenshot stays empty and the appearance unset.
        QTest::newRow("nothing") << QStringList{} << true << "" << Appearance();
        QTest::newRow("screenshot") << QStringList{"--screenshot", "a.png"} << true << "a.png" << Appearance();
        QTest::newRow("screenshot with equals") << QStringList{"--screenshot=a.png"} << true << "a.png"
                                                << Appearance();
        QTest::newRow("dark") << QStringList{"--appearance", "dark"} << true << ""
                              << Appearance(ColorManager::Appearance::Dark);
        QTest::newRow("light") << QStringList{"--appearance=light"} << true << ""
                               << Appearance(ColorManager::Appearance::Light);
        // An unknown value, an unknown option, a bare argument and --screenshot without a file are
        // each rejected.
        QTest::newRow("unknown look") << QStringList{"--appearance", "blue"} << false << "" << Appearance();
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << false << "" << Appearance();
        QTest::newRow("stray argument") << QStringList{"shot.png"} << false << "" << Appearance();
        QTest::newRow("screenshot without file") << QStringList{"--screenshot"} << false << "" << Appearance();
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QFETCH(QString, screenshot);
        QFETCH(Appearance, appearance);

        AppCommandLine commandLine;
        // parse takes the whole argument list with the program name first, so one is prepended.
        QCOMPARE(commandLine.parse(QStringList{"ovra-app"} + arguments), accepted);
        if (!accepted)
            return;
        QCOMPARE(commandLine.screenshotFile(), screenshot);
        QCOMPARE(commandLine.appearance(), appearance);
    }
};

QTEST_GUILESS_MAIN(tst_AppCommandLine)
#include "tst_appcommandline.moc"
