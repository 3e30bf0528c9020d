/*
 * Tests ColorManager against a QML engine prepared the same way as the application's: hex
 * formatting, dark-mode darkening, colours chosen by integer theme tags, and applyTheme or
 * applyThemeToSubviews setting colour, opacity and shadows on items built from inline QML. The
 * appearance is process-wide, so cleanup resets it to Dark after each test. Tag colours depend on
 * which look was active when each palette colour was first read, which makes the order of the
 * slots matter. initTestCase must run first: it prepares the app and the engine and reads the
 * primary colour while the look is dark.
 */
#include "AppSetup.h"
#include "look/ColorManager.h"
#include "QmlPlugins.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

// The palette is fixed at first use, so this process starts in dark mode.
class tst_ColorManager : public QObject
{
    Q_OBJECT

private:
    // One engine, prepared in initTestCase and used by every createItem call.
    QQmlEngine m_engine;

    // Prepends the QtQuick and Controls imports. On a QML error, create() gives null, the error is
    // logged and the returned pointer is empty, which callers check with QVERIFY. The unique_ptr
    // owns the root item and deletes it when the test ends.
    std::unique_ptr<QQuickItem> createItem(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\n" + qml, QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qWarning() << component.errorString();
        return std::unique_ptr<QQuickItem>(item);
    }

    static QQuickItem *child(QQuickItem *root, const QString &name)
    {
        // findChild searches all QObject descendants by default, so nested items are found by
        // objectName.
        return root->findChild<QQuickItem *>(name);
    }

    // The expected colours are worked out by hand from the palette's fractions
    // (dark look: every channel times 0.7); Qt's HSV steps may round a channel
    // the other way.
    static bool near(const QColor &actual, const QColor &expected)
    {
        // A tolerance of one per channel lets the hand-worked 127, 87, 178 for 0.71, 0.49, 1.00 ×
        // 0.7 match #7e57b2, which is 126, 87, 178. Alpha must match exactly.
        return qAbs(actual.red() - expected.red()) <= 1 && qAbs(actual.green() - expected.green()) <= 1
            && qAbs(actual.blue() - expected.blue()) <= 1 && actual.alpha() == expected.alpha();
    }

    static QByteArray described(const QColor &actual, const QColor &expected)
    {
        // HexArgb puts alpha first (#AARRGGBB), so a wrong alpha also shows in the message.
        return (actual.name(QColor::HexArgb) + u" instead of "_qs + expected.name(QColor::HexArgb)).toUtf8();
    }

private slots:
    void initTestCase()
    {
        AppSetup::prepareApplication();
        AppSetup::prepareEngine(m_engine);
        ColorManager::setAppearance(ColorManager::Appearance::Dark);
        // Reading the primary colour here fixes it in the dark look: 0.71, 0.49, 1.00 darkened to
        // 0.7 gives #7e57b2.
        QCOMPARE(ColorManager::hexString(ColorManager::primaryColor()), QStringLiteral("#7e57b2"));
    }

    // Resets the look, so a test that switches to Light does not change the one after it.
    void cleanup() { ColorManager::setAppearance(ColorManager::Appearance::Dark); }

    void paletteStaysAsFirstUsed()
    {
        // Switching to Light after first use does not rebuild colours that were already built.
        ColorManager::setAppearance(ColorManager::Appearance::Light);
        // Brand colours were darkened at first use and stay so.
        QCOMPARE(ColorManager::hexString(ColorManager::primaryColor()), QStringLiteral("#7e57b2"));
        // A colour first used now is built in the light look.
        QCOMPARE(ColorManager::hexString(ColorManager::accentColor()), QStringLiteral("#ff5151"));
        QCOMPARE(ColorManager::hexString(ColorManager::fieldBorderColor()), QStringLiteral("#7a7a80"));
    }

    void hexString_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("hex");
        QTest::newRow("white") << QColor(Qt::white) << "#ffffff";
        QTest::newRow("black") << QColor(Qt::black) << "#000000";
        QTest::newRow("primary dark") << QColor::fromRgbF(0.25, 0.11, 0.80) << "#3f1ccc";
        QTest::newRow("primary") << QColor::fromRgbF(0.71, 0.49, 1.00) << "#b57cff";
        QTest::newRow("primary medium") << QColor::fromRgbF(0.49, 0.30, 1.00) << "#7c4cff";
        QTest::newRow("accent") << QColor::fromRgbF(1.00, 0.32, 0.32) << "#ff5151";
        QTest::newRow("exact fifth") << QColor::fromRgbF(0.2, 0.2, 0.2) << "#333333";
        // 0.9 × 255 = 229.5 comes out as e5 (229).
        QTest::newRow("bar text") << QColor::fromRgbF(0.9, 0.9, 0.9) << "#e5e5e5";
        // Alpha is dropped, because hexString writes only #RRGGBB.
        QTest::newRow("alpha ignored") << QColor(0x12, 0x34, 0x56, 0x10) << "#123456";
        QTest::newRow("from hsv") << QColor::fromHsv(0, 255, 255) << "#ff0000";
        // An invalid QColor gives an empty string.
        QTest::newRow("no rgb form") << QColor() << "";
    }

    void hexString()
    {
        QFETCH(QColor, color);
        QFETCH(QString, hex);
        QCOMPARE(ColorManager::hexString(color), hex);
    }

    void adjustedForDarkMode_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<qreal>("alpha");
        QTest::newRow("light: unchanged") << false << QColor::fromRgbF(0.71, 0.49, 1.0) << 0.7 << "#b57cff" << 1.0;
        QTest::newRow("dark: 70 % brightness") << true << QColor::fromRgbF(0.71, 0.49, 1.0) << 0.7 << "#7e57b2" << 1.0;
        // Alpha 0.4 survives, and red 1.0 × 0.5 = 127.5 shows as 7f.
        QTest::newRow("dark: keeps alpha") << true << QColor::fromRgbF(1.0, 0.0, 0.0, 0.4) << 0.5 << "#7f0000" << 0.4;
        QTest::newRow("dark: factor 0 is black") << true << QColor(Qt::white) << 0.0 << "#000000" << 1.0;
        // A factor of 0 or below gives black, keeping the alpha.
        QTest::newRow("dark: negative factor is black") << true << QColor(Qt::white) << -2.0 << "#000000" << 1.0;
    }

    void adjustedForDarkMode()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, color);
        QFETCH(qreal, factor);
        QFETCH(QString, hex);
        QFETCH(qreal, alpha);
        ColorManager::setAppearance(dark ? ColorManager::Appearance::Dark : ColorManager::Appearance::Light);
        const QColor adjusted = ColorManager::adjustedForDarkMode(color, factor);
        QCOMPARE(ColorManager::hexString(adjusted), hex);
        // Alpha is compared in hundredths, because after QColor's integer storage alphaF is not
        // exactly 0.4.
        QCOMPARE(qRound(adjusted.alphaF() * 100), qRound(alpha * 100));
    }

    void themeTags_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QColor>("color");
        // First used in the dark look, but for the accent (light, see above).
        QTest::newRow("101: 0.25, 0.11, 0.80 dark") << 101 << QColor(45, 20, 143);
        QTest::newRow("102: 0.71, 0.49, 1.00 dark") << 102 << QColor(127, 87, 178);
        QTest::newRow("103: 0.49, 0.30, 1.00 dark") << 103 << QColor(87, 54, 179);
        // The accent stays at full strength because its first read was in paletteStaysAsFirstUsed,
        // under Light, and QtTest runs the slots in declaration order.
        QTest::newRow("104: 1.00, 0.32, 0.32 light") << 104 << QColor(255, 82, 82);
        QTest::newRow("105: transparent") << 105 << QColor(0, 0, 0, 0);
    }

    void themeTags()
    {
        QFETCH(int, tag);
        QFETCH(QColor, color);
        const QColor shown = ColorManager::themeColor(tag);
        QVERIFY2(near(shown, color), described(shown, color).constData());
    }

    void otherTagsHaveNoColour()
    {
        // Tags 7 and 200 give an invalid QColor.
        QVERIFY(!ColorManager::themeColor(7).isValid());
        QVERIFY(!ColorManager::themeColor(200).isValid());
    }

    void applyThemeColoursByTagAndType()
    {
        ColorManager::setAppearance(ColorManager::Appearance::Light);
        // Light look: tag 104 colours the rectangle and sets its shadow, tag 200 fades its item,
        // tag 102 on a Button colours its background and content, and the untagged rectangle keeps
        // red.
        auto root = createItem(
            "Item {\n"
            "  Rectangle { objectName: 'tagged'; property int themeTag: 104; property var shadow: null }\n"
            "  Item { objectName: 'faded'; property int themeTag: 200 }\n"
            "  Button { objectName: 'button'; text: 'Clear'; property int themeTag: 102 }\n"
            "  Rectangle { objectName: 'plain'; color: 'red' }\n"
            "}\n");
        QVERIFY(root);
        // Applied to each direct child only; applyTheme is not given the root.
        for (QQuickItem *item : root->childItems())
            ColorManager::applyTheme(item);

        auto *tagged = child(root.get(), QStringLiteral("tagged"));
        const QColor accent = tagged->property("color").value<QColor>();
        QVERIFY2(near(accent, QColor(255, 82, 82)), described(accent, QColor(255, 82, 82)).constData());
        const QVariantMap shadow = tagged->property("shadow").toMap();
        // The tagged shadow has opacity 0.7 and offset 1, unlike the card shadow's 0.5 and 1.5 in
        // the light look.
        QCOMPARE(shadow.value(QStringLiteral("opacity")).toReal(), 0.7);
        QCOMPARE(shadow.value(QStringLiteral("offsetY")).toReal(), 1.0);
        QCOMPARE(child(root.get(), QStringLiteral("faded"))->opacity(), 0.5);
        auto *button = child(root.get(), QStringLiteral("button"));
        // The Button's background and contentItem are reached as QQuickItem properties, and each
        // has its own color set.
        const QColor primary = button->property("background").value<QQuickItem *>()->property("color").value<QColor>();
        QVERIFY2(near(primary, QColor(127, 87, 178)), described(primary, QColor(127, 87, 178)).constData());
        // White 0.9.
        const QColor barText = button->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>();
        QVERIFY2(near(barText, QColor(230, 230, 230)), described(barText, QColor(230, 230, 230)).constData());
        QCOMPARE(child(root.get(), QStringLiteral("plain"))->property("color").value<QColor>(), QColor(Qt::red));

        // Dark mode: weaker fade, no shadow.
        ColorManager::setAppearance(ColorManager::Appearance::Dark);
        for (QQuickItem *item : root->childItems())
            ColorManager::applyTheme(item);
        // The dark fade is 0.3, against 0.5 in the light look.
        QCOMPARE(child(root.get(), QStringLiteral("faded"))->opacity(), 0.3);
        // Passes whether the shadow was cleared to null or left without a value.
        QVERIFY(!tagged->property("shadow").isValid() || tagged->property("shadow").isNull());
    }

    void applyThemeToSubviewsWalksPlainViewsAndStacks()
    {
        auto root = createItem(
            "Item {\n"
            "  Item { Rectangle { objectName: 'nested'; property int themeTag: 101 } }\n"
            "  Column { Rectangle { objectName: 'inColumn'; property int themeTag: 103 } }\n"
            "  Label { objectName: 'label'; property int themeTag: 200 }\n"
            "  Image { objectName: 'image'; property int themeTag: 200 }\n"
            "  Pane { Rectangle { objectName: 'insidePane'; property int themeTag: 101; color: 'red' } }\n"
            "}\n");
        QVERIFY(root);
        // The look is Dark here, left so by cleanup. The walk goes into plain Items and Columns,
        // fades the Image, and stops at the Label and the Pane.
        ColorManager::applyThemeToSubviews(root.get());

        const QColor nested = child(root.get(), QStringLiteral("nested"))->property("color").value<QColor>();
        QVERIFY2(near(nested, QColor(45, 20, 143)), described(nested, QColor(45, 20, 143)).constData());
        const QColor inColumn = child(root.get(), QStringLiteral("inColumn"))->property("color").value<QColor>();
        QVERIFY2(near(inColumn, QColor(87, 54, 179)), described(inColumn, QColor(87, 54, 179)).constData());
        QCOMPARE(child(root.get(), QStringLiteral("image"))->opacity(), 0.3);
        // Labels and other controls are left alone, and so is what they contain.
        QCOMPARE(child(root.get(), QStringLiteral("label"))->opacity(), 1.0);
        // Tag 101 would have recoloured this rectangle, so red shows that the Pane's contents were
        // not visited.
        QCOMPARE(child(root.get(), QStringLiteral("insidePane"))->property("color").value<QColor>(), QColor(Qt::red));
    }

    void cardShadowFollowsTheLook()
    {
        ColorManager::setAppearance(ColorManager::Appearance::Light);
        // cardShadow returns a map of opacity, offsetY and radius: 0.5, 1.5 and 2 in the light
        // look, and in the dark look an offset of 0 and a radius of 1.
        QVariantMap shadow = ColorManager::cardShadow();
        QCOMPARE(shadow.value(QStringLiteral("opacity")).toReal(), 0.5);
        QCOMPARE(shadow.value(QStringLiteral("offsetY")).toReal(), 1.5);
        QCOMPARE(shadow.value(QStringLiteral("radius")).toReal(), 2.0);
        ColorManager::setAppearance(ColorManager::Appearance::Dark);
        shadow = ColorManager::cardShadow();
        QCOMPARE(shadow.value(QStringLiteral("offsetY")).toReal(), 0.0);
        QCOMPARE(shadow.value(QStringLiteral("radius")).toReal(), 1.0);
    }
};

QTEST_MAIN(tst_ColorManager)
#include "tst_colormanager.moc"
