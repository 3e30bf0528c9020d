#pragma once

#include <QList>
#include <QString>

// One page of an onboarding list: the picture and the key of its text.
// Title and second text stay empty on the app's own pages.
struct OnboardingPage
{
    QString title;
    QString imageName; // a picture in ":/onboarding/" (name.svg, name-dark.svg for the dark look)
    QString secondText;
    QString textKey;   // localized with itself as comment
};

using OnboardingPages = QList<OnboardingPage>;
