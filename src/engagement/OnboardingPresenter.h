#pragma once

#include "platform/Presenter.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// The onboarding page presenter's controller: the pages as shown, the look
// given to them, and what completing them does. OnboardingPagePresenter.qml
// draws it: swipeable pages with page dots, picture, text and an advance
// button.
class OnboardingPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OnboardingManager")
    // Each page: title, imageSource, secondText, text, advanceTitle.
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(QColor tintColor READ tintColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor advanceTitleColor READ advanceTitleColor CONSTANT)
    // The advance button's shadow (a ColorManager view shadow), null in the dark look.
    Q_PROPERTY(QVariant advanceShadow READ advanceShadow CONSTANT)
    // The title of the button that leaves the pages early.
    Q_PROPERTY(QString skipTitle READ skipTitle CONSTANT)
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)

public:
    struct Page
    {
        QString title;
        QString imageName;
        QString secondText;
        QString text;
        QString advanceTitle;
    };

    OnboardingPresenter(QList<Page> pages, Presenter::PresentationStyle style, std::function<void()> completion);

    const QList<Page> &pageList() const { return m_pages; }
    QVariantList pages() const;
    Presenter::PresentationStyle presentationStyle() const { return m_style; }
    void setPresentationStyle(Presenter::PresentationStyle style) { m_style = style; }

    QColor tintColor() const;
    QColor textColor() const;
    QColor backgroundColor() const;
    QColor advanceTitleColor() const;
    QVariant advanceShadow() const;
    QString skipTitle() const;
    bool isFinished() const { return m_finished; }

    // Shows the pages over the key window; the popup owns them and goes away
    // when closed. Returns the popup, or null without a window.
    static QObject *present(std::unique_ptr<OnboardingPresenter> onboarding, bool animated);

    // The picture of a page for the current look: "name-dark.svg" in the dark
    // look where there is one, else "name.svg"; empty when there is none.
    static QUrl imageSource(const QString &imageName);

    // The last page's advance button, and Skip on any other page: runs the
    // completion (once). Skipping counts as having seen the pages.
    Q_INVOKABLE void finish();

signals:
    void finishedChanged();

private:
    QList<Page> m_pages;
    Presenter::PresentationStyle m_style;
    std::function<void()> m_completion;
    bool m_finished = false;
};
