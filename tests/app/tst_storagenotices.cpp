#include "AppDelegate.h"
#include "AppSetup.h"
#include "QmlPlugins.h"
#include "history/CalcManager.h"
#include "localization/LocalizedText.h"
#include "preferences/StorageProblems.h"
#include "preferences/StoreFiles.h"
#include "../preferences/FileSizeLimit.h"
#include "../preferences/StoreLocation.h"
#include "../engagement/FirstStartDone.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

// The app started on stored data that is damaged, then unable to save,
// driven through its window: the user hears of each once.
class tst_StorageNotices : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    // Visible items anywhere in the window whose `property` equals `value`.
    QList<QQuickItem *> itemsWith(const char *property, const QString &value) const
    {
        QList<QQuickItem *> found;
        QList<QQuickItem *> pending{m_window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->isVisible() && item->property(property).toString() == value)
                found.append(item);
            pending += item->childItems();
        }
        return found;
    }

    QList<QQuickItem *> toasts() const
    {
        return itemsWith("text", localizedText(QStringLiteral("storedDataNotSaved")));
    }

    // The animation that keeps a toast on screen: it starts over each time
    // the toast is shown again.
    static QObject *life(QQuickItem *toast)
    {
        for (QObject *child : toast->children()) {
            if (child->inherits("QQuickAbstractAnimation"))
                return child;
        }
        return nullptr;
    }

    Calculation problem(int n) const
    {
        return Calculation(QStringLiteral("\\frac{%1}{?}").arg(n), {}, {}, {});
    }

private slots:
    void initTestCase()
    {
        keepStoredDataIn(m_folder.path());
        AppSetup::prepareApplication();
        markFirstStartDone(); // the start-up screens have tests of their own
        // A history file that is not a database at all.
        const QString history = StoreFiles::historyDatabase();
        QVERIFY(QDir().mkpath(QFileInfo(history).absolutePath()));
        QFile file(history);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, '\x5a'));
        file.close();

        m_engine = std::make_unique<QQmlApplicationEngine>();
        AppSetup::prepareEngine(*m_engine);
        QVERIFY(AppDelegate::shared().didFinishLaunching(*m_engine));
        m_window = AppDelegate::shared().window();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void damagedFileIsToldOnceWithWhereItIsKept()
    {
        const QStringList kept = StorageProblems::shared().damagedFiles();
        QCOMPARE(kept.size(), 1);
        QVERIFY(QFile::exists(kept.first()));
        QTRY_COMPARE(itemsWith("objectName", QStringLiteral("alertMessage")).size(), 1);
        const QString message
            = itemsWith("objectName", QStringLiteral("alertMessage")).first()->property("text").toString();
        QVERIFY2(message.contains(kept.first()), qPrintable(message));
        QVERIFY(message.startsWith(u"Part of your saved history"_qs));
        // The app goes on with a fresh history holding the example.
        QCOMPARE(CalcManager::shared().calculations().size(), 1);

        QTest::mouseClick(m_window, Qt::LeftButton, {},
            [this] {
                QQuickItem *ok = itemsWith("objectName", QStringLiteral("alertAction0")).first();
                return ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint();
            }());
        QTRY_VERIFY(itemsWith("objectName", QStringLiteral("alertMessage")).isEmpty());
    }

    void failedSavesShowOneToastPerRunOfFailures()
    {
        CalcManager &history = CalcManager::shared();
        std::unique_ptr<QSignalSpy> shownAgain;
        QPointer<QQuickItem> toast;
        // The first toast, each time it starts over, and one that follows it
        // once it has faded.
        const auto timesShown = [&] {
            const bool another = !toasts().isEmpty() && toasts().first() != toast.data();
            return 1 + int(shownAgain->size()) + int(another);
        };
        {
            const FileSizeLimit fullDisk(1024);
            QVERIFY(fullDisk.isSet());
            QVERIFY(!history.addCalculation(problem(1), true));
            QTRY_COMPARE(toasts().size(), 1);
            toast = toasts().first();
            QVERIFY(life(toast));
            shownAgain = std::make_unique<QSignalSpy>(life(toast), SIGNAL(started()));
            QVERIFY(!history.addCalculation(problem(2), true));
            QTest::qWait(100);
            QCOMPARE(timesShown(), 1);
        }
        // Saved again (both records), and no word about it.
        QVERIFY(history.addCalculation(problem(3), true));
        QVERIFY(!StorageProblems::shared().isFailingToSave());
        QTest::qWait(100);
        QCOMPARE(timesShown(), 1);
        {
            const FileSizeLimit fullDisk(1024);
            QVERIFY(!history.addCalculation(problem(4), true));
        }
        // A new run of failures is told again, once.
        QTRY_COMPARE(timesShown(), 2);
        QTest::qWait(100);
        QCOMPARE(timesShown(), 2);
    }
};

QTEST_MAIN(tst_StorageNotices)
#include "tst_storagenotices.moc"
