/*
 * Runs `cmake --install` once into a temporary DESTDIR with prefix /usr, then checks the installed
 * tree as a user would meet it. The checks cover the installed files and their executable bits,
 * the icon sizes, the desktop entry and AppStream data naming each other, external validators,
 * help and version output with no display, a fake library in the working folder, the manual pages
 * and a screenshot from the installed app. Programs run through run() with the temporary home as
 * working folder, mostly with the environment from environment(), which drops paths into the
 * build. initTestCase has to succeed first, since every other test reads files it installed.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString appId = QStringLiteral(OVRA_APP_ID);

// exitCode stays -1 for a timeout or an abnormal exit; after a timeout out and err are empty too.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

// What `cmake --install` puts under /usr, installed into a temporary DESTDIR
// and run from a working folder outside the checkout, as a user would.
class tst_InstalledApp : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_destDir;
    QTemporaryDir m_home; // the working folder, and the programs' home
    QString m_prefix;

    // Maps a path relative to /usr to its place under the temporary DESTDIR.
    QString installed(const QString &path) const { return m_prefix + u'/' + path; }

    // The environment of a desktop session, minus anything that points
    // into the build or the source tree.
    QProcessEnvironment environment() const
    {
        // Removes the search paths that could point into the build tree, so only the installed
        // files and the system's are found.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QML2_IMPORT_PATH", "QML_IMPORT_PATH", "QT_PLUGIN_PATH", "LD_LIBRARY_PATH"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), m_home.path());
        // Each XDG folder sits under the temporary home and is named after its variable.
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.insert(QString::fromLatin1(name), m_home.filePath(QString::fromLatin1(name)));
        // Lets the GUI program start without a display; answersWithoutDisplay overrides this.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env) const
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_home.path());
        process.start(program, arguments);
        // After 120 s the process is killed and reaped, and an empty Run with exit code -1 is
        // returned.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        // A crash maps to -1, so only a normal exit with code 0 passes the checks.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The line after "Key=" in the desktop entry's main group.
    static QString desktopValue(const QString &file, const QString &key)
    {
        QFile entry(file);
        // A missing or unreadable file gives an empty value.
        if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // Multiline mode lets ^ and $ match at each line, and the first line that begins with the
        // key wins; no match gives an empty string.
        const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                      QRegularExpression::MultilineOption);
        return line.match(QString::fromUtf8(entry.readAll())).captured(1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_destDir.isValid() && m_home.isValid());
        // The working folder must lie outside the source and build trees, so nothing there can
        // stand in for an installed file.
        QVERIFY2(!m_home.path().startsWith(QStringLiteral(OVRA_SOURCE_DIR))
                     && !m_home.path().startsWith(QStringLiteral(OVRA_BUILD_DIR)),
                 "the working folder must lie outside the checkout");
        m_prefix = m_destDir.filePath(QStringLiteral("usr"));

        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // DESTDIR redirects the writes into the temporary folder while the installed paths still
        // refer to /usr.
        env.insert(QStringLiteral("DESTDIR"), m_destDir.path());
        install.setProcessEnvironment(env);
        install.start(QStringLiteral(OVRA_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(OVRA_BUILD_DIR),
                       QStringLiteral("--prefix"), QStringLiteral("/usr")});
        QVERIFY(install.waitForFinished(120000));
        // On failure, cmake's stderr becomes the message.
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAllStandardError().constData());
    }

    void installsFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");

        QTest::newRow("app") << "bin/ovra-app" << true;
        QTest::newRow("command line") << "bin/ovra-percent" << true;
        QTest::newRow("desktop entry") << "share/applications/" + appId + ".desktop" << false;
        QTest::newRow("AppStream data") << "share/metainfo/" + appId + ".metainfo.xml" << false;
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/" + appId + ".svg" << false;
        QTest::newRow("app manual") << "share/man/man1/ovra-app.1.gz" << false;
        QTest::newRow("command line manual") << "share/man/man1/ovra-percent.1.gz" << false;
    }

    void installsFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo file(installed(path));
        // The file must exist and be non-empty.
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
        // Compared both ways: data files must not be executable either.
        QCOMPARE(file.isExecutable(), executable);
    }

    void drawsIconsInTheirSizes_data()
    {
        QTest::addColumn<int>("size");
        // One row per size, named e.g. "48x48".
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::addRow("%dx%d", size, size) << size;
    }

    void drawsIconsInTheirSizes()
    {
        QFETCH(int, size);
        // Each size has its own PNG under the hicolor size folder, named after the app id.
        const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId)));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel()); // rounded corners
    }

    void desktopEntryNamesInstalledFiles()
    {
        // Exec is appended to bin/, so it must name an installed program by itself.
        const QString entry = installed(QStringLiteral("share/applications/%1.desktop").arg(appId));
        // Started through PATH, as the menu does it.
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + desktopValue(entry, QStringLiteral("Exec")))).isExecutable());
        // Icon must be the app id, the name the icon files carry.
        QCOMPARE(desktopValue(entry, QStringLiteral("Icon")), appId);
    }

    void metainfoNamesTheDesktopEntry()
    {
        QFile metainfo(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QByteArray xml = metainfo.readAll();
        // The metainfo id must be the app id, and its launchable must be the desktop entry's file
        // name.
        QVERIFY(xml.contains(QStringLiteral("<id>%1</id>").arg(appId).toUtf8()));
        QVERIFY(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(appId).toUtf8()));
    }

    void validatorsAccept_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");

        QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{}
                                       << "share/applications/" + appId + ".desktop";
        QTest::newRow("AppStream data") << "appstreamcli" << QStringList{"validate", "--no-net", "--pedantic"}
                                        << "share/metainfo/" + appId + ".metainfo.xml";
    }

    void validatorsAccept()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // Only searched for on PATH; without the tool the row is skipped.
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" is not installed (scripts/setup.sh installs it)")));
        // The installed file is appended after the tool's own options.
        const Run result = run(program, arguments << installed(file), QProcessEnvironment::systemEnvironment());
        // A zero exit is not enough: the output must also hold no line starting with "E: ", "W: ",
        // "I: " or "P: " and no "warning" or "hint".
        QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
        // Clean: no warnings, no hints.
        QVERIFY2(!result.out.contains(QRegularExpression(QStringLiteral("^[EWIP]: |warning|hint"),
                                                         QRegularExpression::MultilineOption)),
                 qPrintable(result.out + result.err));
    }

    void answersWithoutDisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("firstLine");

        // Matches e.g. "ovra-app (Ovra Percent)" followed by at least two dot-separated numbers.
        const QString version = QStringLiteral(R"(%1 \(Ovra Percent\) \d+(\.\d+)+)");
        // Each program gets --help, -h and --version rows.
        for (const QString program : {QStringLiteral("ovra-app"), QStringLiteral("ovra-percent")}) {
            QTest::addRow("%s --help", qPrintable(program))
                << program << "--help" << QStringLiteral(R"(Usage: %1 \[OPTION\]\.\.\..*)").arg(program);
            QTest::addRow("%s -h", qPrintable(program))
                << program << "-h" << QStringLiteral(R"(Usage: %1 \[OPTION\]\.\.\..*)").arg(program);
            QTest::addRow("%s --version", qPrintable(program)) << program << "--version" << version.arg(program);
        }
    }

    void answersWithoutDisplay()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(QString, firstLine);
        // A console without any display: a GUI program that looked for one would abort.
        QProcessEnvironment env = environment();
        // The xcb platform with both display variables removed, so any need for a display would
        // show.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));

        const Run result = run(installed(QStringLiteral("bin/") + program), {option}, env);
        QCOMPARE(result.exitCode, 0);
        // Any stderr output fails, as well as a non-zero exit.
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        // Only the first line is matched, and the pattern is anchored so it must fill the whole
        // line.
        const QString first = result.out.section(u'\n', 0, 0);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(firstLine)).match(first).hasMatch(),
                 qPrintable(first));
        // The output must end with a newline.
        QVERIFY(result.out.endsWith(u'\n'));
    }

    void loadsNoLibraryFromTheWorkingFolder_data()
    {
        QTest::addColumn<QString>("program");
        const QString build = QStringLiteral(OVRA_BUILD_DIR);
        // The programs as built are checked too, not only the installed ones.
        QTest::newRow("built ovra-app") << build + QStringLiteral("/src/app/ovra-app");
        QTest::newRow("built ovra-percent") << build + QStringLiteral("/src/cli/ovra-percent");
        QTest::newRow("installed ovra-app") << installed(QStringLiteral("bin/ovra-app"));
        QTest::newRow("installed ovra-percent") << installed(QStringLiteral("bin/ovra-percent"));
    }

    // A library of the same name in the folder a program is started from
    // must not be loaded in place of the system's.
    void loadsNoLibraryFromTheWorkingFolder()
    {
        QFETCH(QString, program);
        // A file named like Qt's core library in the working folder; if it were loaded in place of
        // the real one, the program could not start.
        QFile impostor(m_home.filePath(QStringLiteral("libQt6Core.so.6")));
        QVERIFY(impostor.open(QIODevice::WriteOnly));
        impostor.write("not a library");
        impostor.close();
        // The guard deletes the file even when a QVERIFY returns early.
        const auto removeImpostor = qScopeGuard([&impostor] { impostor.remove(); });

        const Run result = run(program, {QStringLiteral("--version")}, environment());
        // The working folder is the temporary home that holds the fake file.
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    }

    void manualPagesDescribeTheOptions_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        // The options are spelled with escaped hyphens, as they appear in the page's roff source.
        QTest::newRow("ovra-app") << "ovra-app" << "\\-\\-screenshot";
        QTest::newRow("ovra-percent") << "ovra-percent" << "\\-\\-json";
    }

    void manualPagesDescribeTheOptions()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        // gzip -dc writes the decompressed page to stdout, which run() collects.
        const Run page = run(QStringLiteral("gzip"),
                             {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/%1.1.gz").arg(program))},
                             environment());
        QCOMPARE(page.exitCode, 0);
        // The title line carries the program name in upper case and section 1.
        QVERIFY(page.out.contains(QStringLiteral(".TH %1 \"1\"").arg(program.toUpper())));
        QVERIFY(page.out.contains(QStringLiteral(".SH NAME\n%1 \\- ").arg(program)));
        QVERIFY2(page.out.contains(option), qPrintable(page.out));
        QVERIFY(page.out.contains(QStringLiteral(".SH \"SEE ALSO\"")));
    }

    void installedAppDrawsItsWindow()
    {
        const QString shot = m_home.filePath(QStringLiteral("window.png"));
        // The relative file name resolves against the working folder, which is where shot points.
        const Run result = run(installed(QStringLiteral("bin/ovra-app")),
                               {QStringLiteral("--screenshot"), QStringLiteral("window.png")}, environment());
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QImage image(shot);
        QVERIFY(!image.isNull());
        // Drawn, not blank: the top bar, the tabs and the fields take several colours.
        QSet<QRgb> colours;
        // Samples every fourth pixel in both directions.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        }
        // More than 8 distinct colours must appear; the count is printed on failure.
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
    }
};

QTEST_GUILESS_MAIN(tst_InstalledApp)
#include "tst_installedapp.moc"
