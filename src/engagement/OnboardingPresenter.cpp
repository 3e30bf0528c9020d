/*
 * Exposes onboarding pages and colours to a declarative page view and reports when the user
 * finishes. pages turns each page into a map whose image URL is resolved for the current look.
 * present hands the object to the view as its controller and, when a popup appears, makes the
 * popup its parent. finish runs completion at most once.
 */
#include "OnboardingPresenter.h"

#include "localization/LocalizedText.h"
#include "look/ColorManager.h"

#include <QFile>
#include <QJSEngine>
#include <QVariantMap>

OnboardingPresenter::OnboardingPresenter(QList<Page> pages, Presenter::PresentationStyle style,
                                         std::function<void()> completion)
    : m_pages(std::move(pages)), m_style(style), m_completion(std::move(completion))
{
}

QVariantList OnboardingPresenter::pages() const
{
    QVariantList list;
    for (const Page &page : m_pages) {
        list.append(QVariantMap{{QStringLiteral("title"), page.title},
                                {QStringLiteral("imageSource"), imageSource(page.imageName)},
                                {QStringLiteral("secondText"), page.secondText},
                                {QStringLiteral("text"), page.text},
                                {QStringLiteral("advanceTitle"), page.advanceTitle}});
    }
    return list;
}

QColor OnboardingPresenter::tintColor() const
{
    return ColorManager::primaryColor();
}

QColor OnboardingPresenter::textColor() const
{
    return ColorManager::contrastColor();
}

QColor OnboardingPresenter::backgroundColor() const
{
    return ColorManager::screenBackgroundColor();
}

QColor OnboardingPresenter::advanceTitleColor() const
{
    // The brand colour in the shade that reads on the page in either look.
    return ColorManager::accentTextColor();
}

QVariant OnboardingPresenter::advanceShadow() const
{
    return ColorManager::viewShadow();
}

QString OnboardingPresenter::skipTitle() const
{
    return localizedText(QStringLiteral("Skip"), QStringLiteral("Onboarding: leave the introduction pages before the last one"));
}

QUrl OnboardingPresenter::imageSource(const QString &imageName)
{
    QStringList names{imageName};
    // In dark mode the dark variant is tried first, so a page without one falls back to the plain
    // picture; when neither exists the URL is empty.
    if (ColorManager::isDarkMode())
        names.prepend(imageName + QStringLiteral("-dark"));
    for (const QString &name : std::as_const(names)) {
        const QString path = QStringLiteral(":/onboarding/%1.svg").arg(name);
        if (QFile::exists(path))
            return QUrl(QStringLiteral("qrc") + path);
    }
    return {};
}

QObject *OnboardingPresenter::present(std::unique_ptr<OnboardingPresenter> onboarding, bool animated)
{
    // C++ ownership keeps the script engine from deleting the object it receives as controller.
    QJSEngine::setObjectOwnership(onboarding.get(), QJSEngine::CppOwnership);
    QObject *popup = Presenter::shared().present(
        QStringLiteral("Ovra"), QStringLiteral("OnboardingPagePresenter"),
        {{QStringLiteral("controller"), QVariant::fromValue(onboarding.get())}}, onboarding->presentationStyle(),
        animated);
    // Ownership passes to the popup only when one was made; otherwise the unique_ptr deletes the
    // presenter on return.
    if (popup)
        onboarding.release()->setParent(popup);
    return popup;
}

void OnboardingPresenter::finish()
{
    // Repeated calls are ignored, so the signal and completion fire only once.
    if (m_finished)
        return;
    m_finished = true;
    emit finishedChanged();
    if (m_completion)
        m_completion();
}
