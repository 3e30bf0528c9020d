#pragma once

#include "preferences/PreferencesStore.h"

// As after a first start whose onboarding was completed and whose privacy
// prompt was accepted: for tests of what comes after, which the start-up
// screens would otherwise cover. After the store's folder and names are set.
inline void markFirstStartDone()
{
    PreferencesStore::standard().setValue(PreferenceKeys::isOnboardingFinished, true);
    PreferencesStore::standard().setValue(PreferenceKeys::isDsgvoAccepted, true);
}
