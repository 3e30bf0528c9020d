/*
 * Tests UrlOpener's filtering of links. canOpen and open must agree, and only absolute http or
 * https links with a host reach the handler, passed on with a lower-case scheme and no surrounding
 * spaces. init installs a recording handler before each test, and the value that handler returns
 * becomes the result of open.
 */
#include "platform/UrlOpener.h"

#include <QtTest>

// Links from outside leave the app only as absolute http(s) links, and only
// through the handler; tests record them instead of opening a browser.
class tst_UrlOpener : public QObject
{
    Q_OBJECT

private:
    QList<QUrl> m_opened;
    bool m_handlerAnswer = true;

private slots:
    void init()
    {
        m_opened.clear();
        m_handlerAnswer = true;
        // The handler is global and captures this, so cleanupTestCase clears it before the test
        // object goes away.
        UrlOpener::setHandler([this](const QUrl &url) {
            m_opened.append(url);
            return m_handlerAnswer;
        });
    }

    void cleanupTestCase()
    {
        UrlOpener::setHandler({});
    }

    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened"); // empty: refused

        QTest::newRow("https") << "https://ovra.app/percent" << "https://ovra.app/percent";
        QTest::newRow("http with query") << "http://ovra.app/rate?id=7&x=%20" << "http://ovra.app/rate?id=7&x=%20";
        // Accepted links are passed on normalised: the scheme is lowered and surrounding
        // whitespace is trimmed.
        QTest::newRow("upper-case scheme") << "HTTPS://ovra.app/" << "https://ovra.app/";
        QTest::newRow("surrounding spaces") << "  https://ovra.app/ " << "https://ovra.app/";
        QTest::newRow("javascript") << "javascript:alert(document.cookie)" << "";
        QTest::newRow("javascript, mixed case") << "JavaScript:alert(1)" << "";
        QTest::newRow("file") << "file:///etc/passwd" << "";
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << "";
        QTest::newRow("mailto") << "mailto:someone@ovra.app" << "";
        QTest::newRow("custom app scheme") << "ovra-percent://" << "";
        QTest::newRow("relative") << "percent/rate" << "";
        QTest::newRow("scheme-relative") << "//ovra.app/percent" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no host") << "https:///percent" << "";
        QTest::newRow("space in host") << "https://ovra app/" << "";
    }

    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QCOMPARE(UrlOpener::canOpen(link), !opened.isEmpty());
        if (opened.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused to open the link ")));
        QCOMPARE(UrlOpener::open(link), !opened.isEmpty());
        // A refused link never reaches the handler, and an accepted one reaches it exactly once,
        // in its normalised form.
        QCOMPARE(m_opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    }

    void failingHandlerIsReported()
    {
        m_handlerAnswer = false;
        // A handler that returns false makes open report failure, even though the link was still
        // passed to it once.
        QVERIFY(!UrlOpener::open(QUrl(QStringLiteral("https://ovra.app/"))));
        QCOMPARE(m_opened.size(), 1);
    }
};

QTEST_MAIN(tst_UrlOpener)
#include "tst_urlopener.moc"
