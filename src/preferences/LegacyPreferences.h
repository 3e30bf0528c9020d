#pragma once

#include <QString>
#include <QVariantMap>

// The preferences file that earlier versions wrote, found at start-up. Its
// values move once into the preferences store and the history database; when
// both hold them, the file is renamed aside (never deleted). Main thread.
class LegacyPreferences
{
public:
    enum class Part { Preferences = 1, History = 2 };

    // Reads the file on first use, when there is one.
    static LegacyPreferences &shared();

    bool exists() const { return m_exists; }
    // The history's keys ("Calculations", "CurrentCalculation",
    // "CurrentSelectedCalculation") with their values, as far as they read.
    QVariantMap historyValues() const;
    // Every other key.
    QVariantMap preferenceValues() const;

    // That part is safely in its new store. Once both are, the file is
    // renamed aside; if it was damaged, the renamed file is reported as such.
    void markMoved(Part part);

    LegacyPreferences(const LegacyPreferences &) = delete;
    LegacyPreferences &operator=(const LegacyPreferences &) = delete;

private:
    LegacyPreferences();
    QVariantMap valuesOf(bool history) const;

    QString m_fileName;
    bool m_exists = false;
    bool m_whole = false;
    QVariantMap m_values;
    int m_movedParts = 0;
};
