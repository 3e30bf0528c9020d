/*
 * Keeps the app's preferences in an INI file through one QSettings object guarded by a mutex. The
 * constructor first screens the file with PreferencesFileCheck. When lines had to be dropped, it
 * copies the file aside and rewrites it with its readable lines, or works on a scratch copy when
 * the copy fails, and then carries over an earlier version's values. Every later change goes
 * through write, which applies, syncs and reports the outcome to StorageProblems.
 */
#include "preferences/PreferencesStore.h"

#include "preferences/LegacyPreferences.h"
#include "preferences/PreferencesFileCheck.h"
#include "preferences/SetAside.h"
#include "preferences/StorageProblems.h"
#include "preferences/StoreFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTemporaryDir>

namespace PreferenceValue {

// Takes a native bool, as set during this run, or exactly "true" or "false" as text; "1" or "TRUE"
// give none, so the key's default applies.
template <>
std::optional<bool> read<bool>(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString) {
        if (stored.toString() == u"true")
            return true;
        if (stored.toString() == u"false")
            return false;
    }
    return std::nullopt;
}

// Base 10 only: "0x10", "12abc" or a number beyond 64 bits fail toLongLong and give none.
template <>
std::optional<qint64> read<qint64>(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int)
        return stored.toLongLong();
    if (stored.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = stored.toString().toLongLong(&ok, 10);
        if (ok)
            return n;
    }
    return std::nullopt;
}

template <>
std::optional<QDateTime> read<QDateTime>(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::QDateTime)
        return stored.toDateTime();
    if (stored.typeId() == QMetaType::QString) {
        const QDateTime date = QDateTime::fromString(stored.toString(), Qt::ISODateWithMs);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

template <>
std::optional<QString> read<QString>(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

// Converting to UTC first makes the same instant written from different time zones produce the
// same text.
template <>
QVariant write<QDateTime>(const QDateTime &value)
{
    return value.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace PreferenceValue

namespace {

// A few keys take a few hundred bytes; a larger file is read this far.
constexpr qint64 maxFileSize = 1024 * 1024;

// What the values carried over from an earlier version may take of the
// file, so that it stays within what the reader reads.
constexpr qint64 maxCarriedOverSize = maxFileSize / 4;

// An earlier version's value as this store keeps it; lists, dictionaries and
// other types have no plain text form and were never stored by these keys.
std::optional<QVariant> carriedOver(const QVariant &value)
{
    // A date becomes the same UTC text write<QDateTime> produces, so a carried-over date reads
    // back like one written now; a string longer than 262144 characters (a quarter of 1 MiB) is
    // dropped.
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value;
    case QMetaType::QString:
        if (value.toString().size() > maxCarriedOverSize)
            return std::nullopt;
        return value;
    case QMetaType::QDateTime:
        return PreferenceValue::write(value.toDateTime());
    default:
        return std::nullopt;
    }
}

} // namespace

PreferencesStore &PreferencesStore::standard()
{
    // Built on the first call, once, even when several threads call at the same time.
    static PreferencesStore store;
    return store;
}

PreferencesStore::PreferencesStore()
    : m_fileName(StoreFiles::preferencesFile())
{
    // setAsideDamage answers false only after pointing m_settings at a scratch copy, which must
    // not be replaced by the real file; moveLegacyValues comes last because write needs
    // m_settings.
    if (setAsideDamage())
        readFrom(m_fileName);
    moveLegacyValues();
}

PreferencesStore::~PreferencesStore() = default;

bool PreferencesStore::setAsideDamage()
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true; // absent: nothing to check
    // At most 1 MiB is read; a longer file leaves atEnd false, so check treats it as cut off and
    // the lines beyond are dropped like damage.
    const QByteArray text = file.read(maxFileSize);
    const auto checked = PreferencesFileCheck::check(text, file.atEnd());
    file.close();
    if (checked.whole)
        return true;

    qWarning() << "The preferences file" << m_fileName << "could not be read whole";
    m_salvaged = true;
    const QString copy = SetAside::copy(m_fileName, QStringLiteral("damaged"));
    QSaveFile repaired(m_fileName);
    // The copy is tested first, so the original is replaced only once a copy of it exists;
    // QSaveFile's commit replaces it in one step.
    if (!copy.isEmpty() && repaired.open(QIODevice::WriteOnly)
        && repaired.write(checked.readable) == checked.readable.size() && repaired.commit()) {
        qWarning() << "Kept its readable lines; the damaged file is copied to" << copy;
        StorageProblems::shared().reportDamagedFile(copy);
        return true;
    }

    qWarning() << "Could not set the damaged preferences file aside; it is left as it is";
    StorageProblems::shared().reportDamagedFile(m_fileName);
    // The scratch directory lives as long as the store; with m_scratch set, every later write
    // answers false, so the damaged original is never written.
    m_scratch = std::make_unique<QTemporaryDir>();
    const QString scratchFile = m_scratch->filePath(QStringLiteral("preferences.conf"));
    QFile scratch(scratchFile);
    if (scratch.open(QIODevice::WriteOnly))
        scratch.write(checked.readable);
    scratch.close();
    readFrom(scratchFile);
    return false;
}

void PreferencesStore::readFrom(const QString &fileName)
{
    m_settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

void PreferencesStore::moveLegacyValues()
{
    LegacyPreferences &legacy = LegacyPreferences::shared();
    if (!legacy.exists())
        return;
    const QVariantMap values = legacy.preferenceValues();
    const bool moved = write([&values](QSettings &settings) {
        qint64 carried = 0;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            // A value written since (this file is newer) stays.
            if (settings.contains(it.key()))
                continue;
            const auto value = carriedOver(it.value());
            // The budget counts key plus value text: key "theme" with "dark" uses 9 of 262144, and
            // a bool true counts 4. A value that does not fit is skipped, but later smaller ones
            // may still fit.
            const qint64 size = value ? it.key().size() + value->toString().size() : 0;
            if (value && carried + size <= maxCarriedOverSize) {
                settings.setValue(it.key(), *value);
                carried += size;
            } else {
                qWarning() << "The earlier preference" << it.key() << "has no place any more";
            }
        }
    });
    // Left unmarked when the write did not reach the file.
    if (moved)
        legacy.markMoved(LegacyPreferences::Part::Preferences);
}

QVariant PreferencesStore::storedValue(const QString &name) const
{
    // The one QSettings object is shared by every thread, so reads take the same lock as writes.
    QMutexLocker lock(&m_mutex);
    return m_settings->value(name);
}

bool PreferencesStore::containsName(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(name);
}

bool PreferencesStore::store(const QString &name, const QVariant &value)
{
    return write([&](QSettings &settings) { settings.setValue(name, value); });
}

bool PreferencesStore::removeName(const QString &name)
{
    return write([&](QSettings &settings) { settings.remove(name); });
}

bool PreferencesStore::write(const std::function<void(QSettings &)> &change)
{
    QMutexLocker lock(&m_mutex);
    // QSettings keeps its first error for good; a fresh object on the same
    // file shares the unsaved changes and tells whether this write works.
    if (m_lastWriteFailed)
        readFrom(m_settings->fileName());
    change(*m_settings);
    m_settings->sync();
    // A scratch store counts as failed even when sync worked, since the real file was not written.
    const bool written = m_settings->status() == QSettings::NoError && !m_scratch;
    if (written && m_lastWriteFailed)
        qInfo() << "Preferences saved again to" << m_fileName;
    else if (!written && !m_lastWriteFailed)
        qWarning() << "Preferences could not be saved to" << m_fileName
                   << "; they are kept in memory and saved with the next change";
    // The flag makes the next write rebuild QSettings; successes are reported too, so
    // StorageProblems can clear this store's failing bit.
    m_lastWriteFailed = !written;
    StorageProblems::shared().reportWrite(StorageProblems::Store::Preferences, written);
    return written;
}
