/*
 * Drives Presenter and ShareSheet against a single QQuickView that starts hidden and is shown by a
 * test, relying on QtTest running the slots in the order they are declared. nothingWithoutAWindow
 * must therefore run before showWindow: it checks that alerts and sharing produce nothing while
 * there is no key window. Later tests open an alert, a presented item or the share sheet, find its
 * parts by object name in the window's item tree, click them at their centres, and wait for the
 * popup's QPointer to clear once it closes. ShareSheet is also used directly to test saving PNG
 * files.
 */
#include "platform/Presenter.h"
#include "platform/ShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Ovra_PlatformPlugin)

// Alerts, presentations and the share sheet on a real window.
class tst_Presenter : public QObject
{
    Q_OBJECT

private:
    // One view serves the whole run. The presentation test changes its size and puts it back
    // through a scope guard.
    std::unique_ptr<QQuickView> m_view;

    // Collects alertAction0, alertAction1 and so on, stopping at the first missing index. It
    // searches the whole window rather than one alert, so tests keep only one alert open at a
    // time.
    QList<QQuickItem *> alertButtons() const
    {
        QList<QQuickItem *> buttons;
        for (int i = 0;; ++i) {
            auto *button = findInWindow(QStringLiteral("alertAction%1").arg(i));
            if (!button)
                break;
            buttons.append(button);
        }
        return buttons;
    }

    // Popups live in the window's overlay: search the visual tree.
    static QQuickItem *findItem(QQuickItem *root, const QString &name)
    {
        // Depth-first, checking a parent before its children, and the first match wins. root must
        // not be null.
        if (root->objectName() == name)
            return root;
        const auto children = root->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    QQuickItem *findInWindow(const QString &name) const { return findItem(m_view->contentItem(), name); }

    QObject *shareSheet() const
    {
        // Only direct children of the content item are checked, since that is where the share
        // sheet popup is parented.
        return m_view->contentItem()->findChild<QObject *>(QStringLiteral("shareSheet"), Qt::FindDirectChildrenOnly);
    }
    QObject *shareSheetDialog() const
    {
        QObject *sheet = shareSheet();
        // The file dialog is a QObject child of the sheet and may be found at any depth.
        return sheet ? sheet->findChild<QObject *>(QStringLiteral("saveFileDialog")) : nullptr;
    }

    void click(QQuickItem *item)
    {
        // Clicks at the item's centre, mapped to scene coordinates.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

private slots:
    void initTestCase()
    {
        // The style has to be set before the first engine loads a control.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_view = std::make_unique<QQuickView>();
        // The view is created but not shown, which nothingWithoutAWindow relies on.
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
    }

    void nothingWithoutAWindow()
    {
        // With no shown window there is no key window, so showAlert gives null and share gives a
        // false result instead of opening a popup.
        QVERIFY(!Presenter::keyWindow());
        QVERIFY(!Presenter::shared().showAlert(QStringLiteral("t"), {}, {}));
        QVERIFY(!ShareSheet::share(QImage(4, 4, QImage::Format_ARGB32)));
    }

    void showWindow()
    {
        m_view->resize(400, 700);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        // Once shown and exposed, the view becomes the key window that every later test presents
        // on.
        QCOMPARE(Presenter::keyWindow(), m_view.get());
    }

    void alertRunsTheChosenHandler()
    {
        QStringList chosen;
        QPointer<QObject> alert = Presenter::shared().showAlert(
            QStringLiteral("Clear History"), QStringLiteral("Really?"),
            {{QStringLiteral("Clear"), AlertAction::Style::Default, [&] { chosen << QStringLiteral("clear"); }},
             {QStringLiteral("Cancel"), AlertAction::Style::Cancel, [&] { chosen << QStringLiteral("cancel"); }}});
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("opened").toBool());
        QCOMPARE(alert->property("title").toString(), QStringLiteral("Clear History"));

        QList<QQuickItem *> buttons = alertButtons();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->property("text").toString(), QStringLiteral("Clear"));
        QCOMPARE(buttons[1]->property("text").toString(), QStringLiteral("Cancel"));

        // Clicking Cancel runs only its own handler, and the clear handler never runs.
        click(buttons[1]);
        QCOMPARE(chosen, QStringList{QStringLiteral("cancel")});
        QTRY_VERIFY(!alert); // closed alerts are deleted
    }

    void alertWithoutActionsHasOneOkButton()
    {
        // With an empty list of actions, the alert is expected to offer a single OK button.
        QPointer<QObject> alert = Presenter::shared().showAlert(QStringLiteral("noInternet"), {}, {});
        QTRY_VERIFY(alert->property("opened").toBool());
        const QList<QQuickItem *> buttons = alertButtons();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->property("text").toString(), QStringLiteral("OK"));
        click(buttons[0]);
        QTRY_VERIFY(!alert);
    }

    void actionSheetSitsAtTheBottom()
    {
        QPointer<QObject> sheet = Presenter::shared().showAlert(QStringLiteral("Share"), {}, {}, AlertStyle::ActionSheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        // The sheet's bottom edge must lie within 40 px of the window's bottom.
        const qreal bottom = sheet->property("y").toReal() + sheet->property("height").toReal();
        QVERIFY2(bottom > m_view->height() - 40, qPrintable(QString::number(bottom)));
        QMetaObject::invokeMethod(sheet, "close");
        QTRY_VERIFY(!sheet);
    }

    void presentationStylesSizeThePopup_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<Presenter::PresentationStyle>("style");
        QTest::addColumn<QSizeF>("size");
        // On a phone, upright or sideways, a form sheet is a full page.
        QTest::newRow("form sheet, phone") << QSize(400, 700) << Presenter::PresentationStyle::FormSheet << QSizeF(400, 700);
        QTest::newRow("form sheet, phone sideways") << QSize(740, 360) << Presenter::PresentationStyle::FormSheet << QSizeF(740, 360);
        // In a 1024 by 768 window the form sheet is 540 by 620 instead of a full page.
        QTest::newRow("form sheet, tablet") << QSize(1024, 768) << Presenter::PresentationStyle::FormSheet << QSizeF(540, 620);
        // A page sheet keeps the full 400 px width but is 35 px shorter than the 700 px window,
        // giving 665.
        QTest::newRow("page sheet") << QSize(400, 700) << Presenter::PresentationStyle::PageSheet << QSizeF(400, 665);
        QTest::newRow("over full screen") << QSize(400, 700) << Presenter::PresentationStyle::OverFullScreen << QSizeF(400, 700);
    }

    void presentationStylesSizeThePopup()
    {
        QFETCH(QSize, window);
        QFETCH(Presenter::PresentationStyle, style);
        QFETCH(QSizeF, size);
        m_view->resize(window);
        // Puts the 400 by 700 size back even when a comparison fails and the slot returns early.
        const auto restore = qScopeGuard([this] { m_view->resize(400, 700); });
        // The resize takes effect asynchronously; waiting for the content item to reach the new
        // size keeps the popup from being sized against the old one.
        QTRY_COMPARE(m_view->contentItem()->size(), QSizeF(window));
        // The module and type are given by name, and the map sets initial properties, here the
        // object name searched for below.
        QPointer<QObject> popup = Presenter::shared().present(QStringLiteral("QtQuick"), QStringLiteral("Rectangle"),
                                                              {{QStringLiteral("objectName"), QStringLiteral("presented")}},
                                                              style, false);
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(QSizeF(popup->property("width").toReal(), popup->property("height").toReal()), size);
        QVERIFY(findInWindow(QStringLiteral("presented")));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup);
    }

    // A sheet that rises from the bottom edge with a preview of the picture;
    // Escape and a tap beside it cancel.
    void shareSheetIsABottomSheetWithAPreview()
    {
        QImage picture(300, 900, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        // The checks run twice, closing once with Escape and once with a tap 4 px below the top
        // edge, which is outside the sheet because the sheet starts below y 0.
        for (const bool byEscape : {true, false}) {
            QVERIFY(ShareSheet::share(picture));
            QPointer<QObject> sheet;
            QTRY_VERIFY((sheet = shareSheet()) && sheet->property("opened").toBool());
            const qreal bottom = sheet->property("y").toReal() + sheet->property("height").toReal();
            // The bottom edge equals the window height and the top is below 0, so the sheet sits
            // on the bottom edge.
            QCOMPARE(bottom, qreal(m_view->height()));
            QVERIFY(sheet->property("width").toReal() <= m_view->width());
            QVERIFY(sheet->property("y").toReal() > 0);

            QQuickItem *preview = findInWindow(QStringLiteral("sharePreviewImage"));
            QVERIFY(preview);
            QTRY_COMPARE(preview->property("status").toInt(), 1); // Image.Ready
            // The preview loads the picture at its full 300 by 900 size.
            QCOMPARE(preview->property("sourceSize").toSize(), picture.size());
            QVERIFY(preview->width() > 0 && preview->width() <= m_view->width());
            for (const char *name : {"saveButton", "copyButton"}) {
                QQuickItem *button = findInWindow(QString::fromLatin1(name));
                // Each action button must be at least 48 px high and have a border at least 1 px
                // wide.
                QVERIFY(button->height() >= 48);
                auto *shape = button->property("background").value<QQuickItem *>();
                QVERIFY2(shape && shape->property("border").value<QObject *>()->property("width").toReal() >= 1, name);
            }

            if (byEscape)
                QTest::keyClick(m_view.get(), Qt::Key_Escape);
            else
                QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(m_view->width() / 2, 4));
            QTRY_VERIFY(!sheet);
        }
    }

    void shareSheetCopiesAndSaves()
    {
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(ShareSheet::share(picture));
        QQuickItem *copyButton = nullptr;
        QTRY_VERIFY((copyButton = findInWindow(QStringLiteral("copyButton"))) && copyButton->isVisible());
        click(copyButton);
        // Copying puts the picture on the clipboard, after which the sheet closes.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), picture.size());
        QTRY_VERIFY(!findInWindow(QStringLiteral("copyButton")));

        QTemporaryDir dir;
        // saveTo is called on a ShareSheet built directly, without showing it.
        ShareSheet sheet(picture);
        // The name has no extension, and the file is then read back as solution.png.
        QVERIFY(sheet.saveTo(QUrl::fromLocalFile(dir.filePath(QStringLiteral("solution")))));
        const QImage saved(dir.filePath(QStringLiteral("solution.png")));
        QCOMPARE(saved.size(), picture.size());
        QCOMPARE(saved.pixelColor(3, 3), QColor(Qt::red));
        // The warning is declared as expected before the call. The folder does not exist, so
        // savePng returns false.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not save the picture")));
        QVERIFY(!ShareSheet::savePng(picture, dir.filePath(QStringLiteral("missing/folder/x.png"))));
    }

    // A place that cannot be written is reported and the choices stay open;
    // a good one then saves and closes them.
    void shareSheetReportsFailedSave()
    {
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QVERIFY(ShareSheet::share(picture));
        QQuickItem *saveButton = nullptr;
        QTRY_VERIFY((saveButton = findInWindow(QStringLiteral("saveButton"))) && saveButton->isVisible());
        QObject *dialog = shareSheetDialog();
        QVERIFY(dialog);
        QQuickItem *error = findInWindow(QStringLiteral("saveErrorLabel"));
        QVERIFY(error && !error->isVisible());

        QTemporaryDir dir;
        // Setting selectedFile and invoking accepted simulates the dialog's answer without opening
        // the dialog.
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing/x.png"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not save the picture")));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
        // Straight after the failed save, the error label is shown and the save button is still
        // present.
        QVERIFY(error->isVisible());
        QVERIFY(findInWindow(QStringLiteral("saveButton")));

        dialog->setProperty("selectedFile", QUrl::fromLocalFile(dir.filePath(QStringLiteral("ok.png"))));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
        // A writable path saves the picture and then closes the sheet.
        QTRY_VERIFY(!findInWindow(QStringLiteral("saveButton")));
        QCOMPARE(QImage(dir.filePath(QStringLiteral("ok.png"))).pixelColor(2, 2), QColor(Qt::blue));
    }

    // Without a native file dialog Qt draws its own, from QML modules that
    // must be installed too.
    void saveButtonOpensTheFileDialog()
    {
        QVERIFY(ShareSheet::share(QImage(8, 8, QImage::Format_ARGB32)));
        QQuickItem *saveButton = nullptr;
        QTRY_VERIFY((saveButton = findInWindow(QStringLiteral("saveButton"))) && saveButton->isVisible());
        QObject *dialog = shareSheetDialog();
        QVERIFY(dialog);
        click(saveButton);
        // The save button only opens the dialog. Rejecting the dialog leaves the sheet open, and
        // the sheet's close button then dismisses it.
        QTRY_VERIFY(dialog->property("visible").toBool());

        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        click(findInWindow(QStringLiteral("closeButton")));
        QTRY_VERIFY(!findInWindow(QStringLiteral("saveButton")));
    }
};

QTEST_MAIN(tst_Presenter)
#include "tst_presenter.moc"
