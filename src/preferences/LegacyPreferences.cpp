/*
 * Reads the earlier preferences file once through the shared instance and splits its values into
 * history keys and the rest. The file is renamed aside only after markMoved() has been called for
 * both parts. A damaged file is reported to StorageProblems at that point.
 */
#include "preferences/LegacyPreferences.h"

#include "preferences/LegacyPreferencesFile.h"
#include "preferences/SetAside.h"
#include "preferences/StorageProblems.h"
#include "preferences/StoreFiles.h"

#include <QDebug>
#include <QFile>

namespace {

// Far beyond any history a person makes; a longer file is read this far.
constexpr qint64 maxFileSize = 256 * 1024 * 1024;

bool isHistoryKey(const QString &key)
{
    return key == u"Calculations" || key == u"CurrentCalculation"
        || key == u"CurrentSelectedCalculation";
}

} // namespace

LegacyPreferences &LegacyPreferences::shared()
{
    static LegacyPreferences legacy;
    return legacy;
}

LegacyPreferences::LegacyPreferences()
    : m_fileName(StoreFiles::legacyPreferencesFile())
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_exists = true;
    const auto contents = LegacyPreferencesFile::read(file.read(maxFileSize));
    m_values = contents.values;
    // A file longer than maxFileSize leaves bytes unread, so it counts as damaged even when the
    // part read was whole.
    m_whole = contents.whole && file.atEnd();
    if (!m_whole)
        qWarning() << "The earlier preferences file" << m_fileName << "is damaged;" << m_values.size()
                   << "values could be read";
}

QVariantMap LegacyPreferences::historyValues() const
{
    return valuesOf(true);
}

QVariantMap LegacyPreferences::preferenceValues() const
{
    return valuesOf(false);
}

QVariantMap LegacyPreferences::valuesOf(bool history) const
{
    QVariantMap values;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (isHistoryKey(it.key()) == history)
            values.insert(it.key(), it.value());
    }
    return values;
}

void LegacyPreferences::markMoved(Part part)
{
    if (!m_exists)
        return;
    // Parts are bits, Preferences 1 and History 2, so only the value 3 renames the file; repeating
    // a part changes nothing.
    m_movedParts |= int(part);
    if (m_movedParts != (int(Part::Preferences) | int(Part::History)))
        return;
    const QString retired = SetAside::rename(m_fileName, QStringLiteral("imported"));
    // A failed rename keeps the file counted as existing, so a later call tries again.
    m_exists = retired.isEmpty();
    if (!retired.isEmpty())
        qInfo() << "Moved the earlier preferences into the new stores; the old file is now" << retired;
    if (!m_whole)
        StorageProblems::shared().reportDamagedFile(retired.isEmpty() ? m_fileName : retired);
}
