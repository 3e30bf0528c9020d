/*
 * Drives the static ViewManager functions on a real QQuickView and inspects the items they add to
 * its content item. The private slots run in declaration order and share the one view made in
 * initTestCase, so each slot depends on the state the one before left. nothingWithoutAWindow calls
 * ViewManager before the view is shown, then shows it at 400 × 600. The later slots assume that
 * size, and toastKeepsAReadableWidthOnWideWindows restores it after widening the window.
 */
#include "AppSetup.h"
#include "QmlPlugins.h"
#include "look/SizeClass.h"
#include "look/ViewManager.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

// The loading overlay and toasts on a real window.
class tst_ViewManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickView> m_view;

    // Toasts are found by the class name of their meta-object, which for QML-defined types carries
    // a generated suffix; that is why a prefix match is used rather than equality.
    QList<QQuickItem *> toasts() const
    {
        QList<QQuickItem *> result;
        for (QQuickItem *child : m_view->contentItem()->childItems()) {
            if (QByteArray(child->metaObject()->className()).startsWith("ToastLabel"))
                result.append(child);
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        AppSetup::prepareApplication();
        m_view = std::make_unique<QQuickView>();
        AppSetup::prepareEngine(*m_view->engine());
    }

    void nothingWithoutAWindow()
    {
        ViewManager::showLoadingOverlay();
        ViewManager::showToast(QStringLiteral("lost"));
        // Events are flushed so that anything queued by the two calls has run before the checks
        // below.
        QCoreApplication::processEvents();
        QVERIFY(!ViewManager::loadingOverlay());
        QCOMPARE(ViewManager::bottomSafeAreaInset(), 0.0);

        m_view->resize(400, 600);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        // Showing the window afterwards must not bring up the toast that was requested while no
        // window was shown.
        QVERIFY(toasts().isEmpty());
    }

    void overlayIsAddedOnceAndRemoved()
    {
        ViewManager::showLoadingOverlay();
        ViewManager::showLoadingOverlay();
        QVERIFY(!ViewManager::loadingOverlay()); // queued on the main thread
        QTRY_VERIFY(ViewManager::loadingOverlay());
        QCoreApplication::processEvents();
        int overlays = 0;
        for (QQuickItem *child : m_view->contentItem()->childItems())
            overlays += child->objectName() == QLatin1String("loadingOverlay");
        QCOMPARE(overlays, 1);
        QQuickItem *overlay = ViewManager::loadingOverlay();
        // The overlay covers the whole 400 × 600 window.
        QCOMPARE(overlay->size(), QSizeF(400, 600));

        ViewManager::hideLoadingOverlay();
        QTRY_VERIFY(!ViewManager::loadingOverlay());
    }

    void overlayMayBeRequestedFromAnotherThread()
    {
        QThread *thread = QThread::create([] { ViewManager::showLoadingOverlay(); });
        thread->start();
        // The worker is joined with a 5-second limit before the overlay is checked on the main
        // thread, where QTRY_VERIFY processes events while it polls.
        QVERIFY(thread->wait(5000));
        delete thread;
        QTRY_VERIFY(ViewManager::loadingOverlay());
        ViewManager::hideLoadingOverlay();
        QTRY_VERIFY(!ViewManager::loadingOverlay());
    }

    void toastSitsNearTheBottomAndANewMessageReplacesIt()
    {
        ViewManager::showToast(QStringLiteral("Copied"));
        QCOMPARE(toasts().size(), 1);
        QQuickItem *toast = toasts().first();
        QCOMPARE(toast->width(), 360.0);
        // 360 is 90 per cent of the 400-wide window, and an x of 20 leaves equal margins of 20 on
        // both sides.
        QCOMPARE(toast->x(), 20.0);
        // Without a place kept for it: 80 above the bottom edge (window 400 × 600).
        QCOMPARE(toast->y() + toast->height(), 520.0);
        const qreal oneLine = toast->height();

        // 3.5 seconds is past the 3-second mark at which the toast starts fading.
        QTest::qWait(3500);
        QVERIFY(toast->opacity() < 1.0); // fading after 3 seconds

        // A second message takes the place of the first and starts over.
        ViewManager::showToast(QStringLiteral("A much longer message that needs several lines to fit into ninety "
                                              "per cent of the window's width, so the toast grows upwards."));
        QCOMPARE(toasts(), QList<QQuickItem *>{toast});
        QVERIFY(toast->property("text").toString().startsWith(QStringLiteral("A much longer")));
        QCOMPARE(toast->opacity(), 1.0);
        // The bottom edge stays at 520 while the height grows, so the longer text extends the
        // toast upwards.
        QCOMPARE(toast->y() + toast->height(), 520.0);
        QVERIFY(toast->height() > oneLine);
        // The restarted toast must remove itself within seven seconds.
        QTRY_VERIFY_WITH_TIMEOUT(toasts().isEmpty(), 7000);
    }

    void toastKeepsAReadableWidthOnWideWindows()
    {
        m_view->resize(1366, 1024);
        QTRY_COMPARE(m_view->contentItem()->width(), 1366.0);
        ViewManager::showToast(QStringLiteral("Copied"));
        QQuickItem *toast = toasts().first();
        QCOMPARE(toast->width(), SizeClass::readableWidth());
        // 683 is half of 1366, so on the wide window the toast is centred at the readable width
        // instead of taking 90 per cent.
        QCOMPARE(toast->x() + toast->width() / 2, 683.0);
        // The view is put back to 400 × 600, the size the other slots assume.
        m_view->resize(400, 600);
        QTRY_COMPARE(m_view->contentItem()->width(), 400.0);
    }
};

QTEST_MAIN(tst_ViewManager)
#include "tst_viewmanager.moc"
