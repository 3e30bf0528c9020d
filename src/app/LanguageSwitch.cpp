/*
 * Switches the language at run time and offers the choice as a popup list. switchTo keeps a fixed
 * order: store the setting, install the table, look up shared texts, retranslate the key window's
 * engine, then notify the screens.
 */
#include "LanguageSwitch.h"

#include "AppDelegate.h"
#include "calculate/SelectionPopupTableViewController.h"
#include "localization/AppLanguage.h"
#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "platform/Presenter.h"
#include "preferences/PreferencesStore.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

bool LanguageSwitch::switchTo(const QString &languageCode)
{
    if (!AppLanguage::isSupported(languageCode))
        return false;
    PreferencesStore::standard().setValue(PreferenceKeys::appLanguage, languageCode);
    installTranslation(languageCode);
    // This runs after the table is installed, so the shared texts come from the new language.
    LocalizedString::lookUpAgain();
    if (QQmlEngine *engine = Presenter::engineOf(Presenter::keyWindow()))
        engine->retranslate();
    NotificationCenter::shared().post(QStringLiteral("AppLanguageDidChangeNotification"));
    return true;
}

void LanguageSwitch::presentChoice()
{
    QQuickWindow *window = Presenter::keyWindow();
    if (!window)
        return;
    const QStringList &codes = AppLanguage::supported();
    QStringList names;
    for (const QString &code : codes)
        names.append(AppLanguage::nativeName(code));

    auto *controller = new SelectionPopupTableViewController;
    controller->setData(names);
    controller->setRowWidth(240);
    // indexOf gives -1 when the installed language is not supported; then no row is selected.
    const qsizetype current = codes.indexOf(installedLanguage());
    if (current >= 0)
        controller->setSelectedIndex(int(current));
    // The codes are captured by copy, in the same order as the names, so a row maps to its own
    // code.
    controller->setCompletion([codes](int row) {
        switchTo(codes.at(row));
        AppDelegate::shared().closeMenu();
    });

    QObject *popup = Presenter::createObject(QStringLiteral("Ovra"),
                                             QStringLiteral("SelectionPopupTableViewController"),
                                             window->contentItem(),
                                             {{QStringLiteral("controller"), QVariant::fromValue(controller)}});
    // Owned by the popup, which deletes itself when closed.
    controller->setParent(popup);
    QObject::connect(popup, SIGNAL(closed()), popup, SLOT(deleteLater()));
}
