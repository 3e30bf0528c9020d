// Alerts as drawn in a real window, in the light and the dark look: every
// text at 4.5:1 on the alert, button titles as written, and no empty band
// where an alert has no message.
#include "../look/Contrast.h"
#include "OpenPopups.h"
#include "platform/Presenter.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Opens a fresh QML window in the Material style for each test, asks the shared Presenter for an
// alert on it, and inspects the alert's header, content item and footer, finding named items
// through OpenPopups. One test measures the contrast of the title, the message and each button
// label against the alert background in both Material themes. Another measures the gap between the
// title and the first button when there is no message. A third checks whether Escape or the close
// button dismisses an alert, depending on how it may close. Every test closes its alert and waits
// for the QPointer to clear, and cleanup drops the engine so the next test gets a new window.
Q_IMPORT_QML_PLUGIN(Ovra_PlatformPlugin)

class tst_AlertLooks : public QObject
{
    Q_OBJECT

private:
    // Owns the engine and therefore the window it loaded; openWindow replaces it and cleanup
    // resets it, so at most one test window exists at a time.
    std::unique_ptr<QQmlApplicationEngine> m_engine;

    // A window in the Material look asked for; the alerts take it over.
    QQuickWindow *openWindow(bool dark)
    {
        // Assigning a new engine destroys the previous one, together with its window and any
        // popups still parented to it.
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        // %1 becomes Material.Dark or Material.Light. The window is created visible, so it can be
        // waited on for exposure at once.
        m_engine->loadData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Controls.Material\n"
                                          "ApplicationWindow { width: 390; height: 700; visible: true\n"
                                          "  Material.theme: %1 }\n")
                               .arg(dark ? QStringLiteral("Material.Dark") : QStringLiteral("Material.Light"))
                               .toUtf8());
        // rootObjects() is empty when the QML fails to load; value(0) then gives null, which the
        // caller rejects with QVERIFY.
        auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
        if (window)
            QTest::qWaitForWindowExposed(window);
        return window;
    }

    // Labels and the background item are read through their QML color property.
    static QColor colorOf(QQuickItem *item)
    {
        return item->property("color").value<QColor>();
    }

private slots:
    void initTestCase()
    {
        // The style has to be chosen before any engine loads a control, so it is set once for the
        // whole run.
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    void cleanup()
    {
        // Destroying the engine closes the window, so nothing from one row or test is left over
        // for the next.
        m_engine.reset();
    }

    void textsReadInBothLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void textsReadInBothLooks()
    {
        QFETCH(bool, dark);
        QQuickWindow *window = openWindow(dark);
        QVERIFY(window);
        // The three actions cover the destructive, cancel and default styles, so the label colour
        // of each style is measured. Their handlers are empty.
        QPointer<QObject> alert = Presenter::shared().showAlert(
            QStringLiteral("Clear History"), QStringLiteral("All entries go."),
            {{QStringLiteral("Clear"), AlertAction::Style::Destructive, {}},
             {QStringLiteral("Cancel"), AlertAction::Style::Cancel, {}},
             {QStringLiteral("Keep"), AlertAction::Style::Default, {}}});
        // The QPointer becomes null if the alert is deleted, so this waits for the alert to finish
        // opening and also guards against it disappearing.
        QTRY_VERIFY(alert && alert->property("opened").toBool());

        const QColor background = colorOf(alert->property("background").value<QQuickItem *>());
        // A lightness below 128 out of 255 counts as dark. The light look must give a light
        // background, and the dark look a dark one.
        QCOMPARE(background.lightness() < 128, dark);
        auto *header = alert->property("header").value<QQuickItem *>();
        auto *content = alert->property("contentItem").value<QQuickItem *>();
        // The title and message are found by object name under the header and the content item.
        // The three button labels are appended below, so five texts are measured in all.
        QList<QPair<QString, QColor>> texts{
            {QStringLiteral("title"), colorOf(OpenPopups::find(header, QStringLiteral("alertTitle")))},
            {QStringLiteral("message"), colorOf(OpenPopups::find(content, QStringLiteral("alertMessage")))}};
        const QStringList titles{QStringLiteral("Clear"), QStringLiteral("Cancel"), QStringLiteral("Keep")};
        const QList<QQuickItem *> buttons = OpenPopups::buttons(alert);
        QCOMPARE(buttons.size(), 3);
        for (int i = 0; i < buttons.size(); ++i) {
            // Titles as the tables write them, not in capitals.
            QCOMPARE(buttons[i]->property("text").toString(), titles[i]);
            // Material buttons are drawn in capitals by default. MixedCase confirms that the
            // titles are shown as written.
            QCOMPARE(buttons[i]->property("font").value<QFont>().capitalization(), QFont::MixedCase);
            // The button's contentItem is the label whose colour is measured.
            texts.append({titles[i], colorOf(buttons[i]->property("contentItem").value<QQuickItem *>())});
        }
        for (const auto &[name, color] : std::as_const(texts)) {
            // The text colour is first combined with the background through Contrast::over, and
            // that result must reach 4.5:1 against the background. The failure message prints the
            // colour as ARGB, so its alpha is visible.
            const qreal ratio = Contrast::ratio(Contrast::over(color, background), background);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1").arg(name, color.name(QColor::HexArgb),
                                                                                       background.name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
        // close() starts the closing transition. Closed alerts are deleted, which is what clears
        // the QPointer below.
        QMetaObject::invokeMethod(alert, "close");
        QTRY_VERIFY(!alert);
    }

    // Without a message the buttons follow the title closely; with one, the
    // message stands between them.
    void noEmptyBandWithoutAMessage()
    {
        QVERIFY(openWindow(false));
        QPointer<QObject> alert = Presenter::shared().showAlert(QStringLiteral("noInternet"), {}, {});
        QTRY_VERIFY(alert && alert->property("opened").toBool());
        // A short pause lets the layout settle after the opening transition, before any positions
        // are read.
        QTest::qWait(50);
        auto *header = alert->property("header").value<QQuickItem *>();
        QQuickItem *title = OpenPopups::find(header, QStringLiteral("alertTitle"));
        QQuickItem *button = OpenPopups::buttons(alert).value(0);
        QVERIFY(title && button);
        // Both edges are mapped to scene coordinates because the title sits in the header and the
        // button in the footer, which have different parents.
        const qreal titleBottom = title->mapToScene(QPointF(0, title->height())).y();
        const qreal buttonTop = button->mapToScene(QPointF(0, 0)).y();
        // The gap must be at most 24 px and never negative, so both an empty message area and
        // overlapping items fail.
        QVERIFY2(buttonTop - titleBottom <= 24, qPrintable(QStringLiteral("%1 px between title and button").arg(buttonTop - titleBottom)));
        QVERIFY(buttonTop >= titleBottom);
        QMetaObject::invokeMethod(alert, "close");
        QTRY_VERIFY(!alert);
    }

    // A closable alert goes by Escape or its close button, running no handler;
    // the others keep their buttons as the only way out.
    void closableAlertClosesWithoutAnswer_data()
    {
        // Only three rows: a non-closable alert is tried only with Escape, because it has no
        // visible close button to click.
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("closable, Escape") << true << true;
        QTest::newRow("closable, close button") << true << false;
        QTest::newRow("not closable, Escape") << false << true;
    }

    void closableAlertClosesWithoutAnswer()
    {
        QFETCH(bool, closable);
        QFETCH(bool, byEscape);
        QQuickWindow *window = openWindow(false);
        int answers = 0;
        QPointer<QObject> alert = Presenter::shared().showAlert(
            QStringLiteral("Privacy"), QStringLiteral("Text"),
            {{QStringLiteral("Accept"), AlertAction::Style::Default, [&] { ++answers; }}}, AlertStyle::Alert,
            closable ? AlertClosing::AlsoWithoutAnswer : AlertClosing::ByButtonOnly);
        QTRY_VERIFY(alert && alert->property("opened").toBool());
        QQuickItem *close = OpenPopups::find(alert->property("header").value<QQuickItem *>(), QStringLiteral("alertCloseButton"));
        // The close button exists and is visible exactly when the alert is closable.
        QCOMPARE(close && close->isVisible(), closable);
        if (byEscape) {
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
            // This branch is reached only by a closable row, where close was just verified to be
            // non-null and visible.
            const QPointF centre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
            QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        }
        if (closable) {
            QTRY_VERIFY(!alert);
        } else {
            // For a non-closable alert, 300 ms without closing shows that Escape was ignored. The
            // alert is then closed through close(), which also runs no handler.
            QTest::qWait(300);
            QVERIFY(alert && alert->property("opened").toBool());
            QMetaObject::invokeMethod(alert, "close");
            QTRY_VERIFY(!alert);
        }
        // Escape, the close button and close() all leave the Accept handler uncalled.
        QCOMPARE(answers, 0);
    }
};

QTEST_MAIN(tst_AlertLooks)
#include "tst_alertlooks.moc"
