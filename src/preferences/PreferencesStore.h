#pragma once

#include "preferences/PreferenceKeys.h"

#include <QMutex>
#include <QSettings>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QTemporaryDir;

namespace PreferenceValue {

template <typename T>
struct Stored
{
    using Type = T;
};
template <typename T>
struct Stored<std::optional<T>>
{
    using Type = T;
};

// The stored type behind a key's read type: std::optional<X> stores an X.
template <typename T>
using StoredType = typename Stored<T>::Type;

// A stored value as T, or none when it is absent or of another type. An INI
// file keeps every value as text: "true"/"false" read as booleans, decimal
// digits as integers, ISO 8601 dates as dates.
template <typename T>
std::optional<T> read(const QVariant &stored);

template <>
std::optional<bool> read<bool>(const QVariant &stored);
template <>
std::optional<qint64> read<qint64>(const QVariant &stored);
template <>
std::optional<QDateTime> read<QDateTime>(const QVariant &stored);
template <>
std::optional<QString> read<QString>(const QVariant &stored);

// The value as it is handed to QSettings: dates as ISO 8601 text in UTC, so
// the file holds no QDataStream values.
template <typename T>
QVariant write(const T &value)
{
    return QVariant::fromValue(value);
}
template <>
QVariant write<QDateTime>(const QDateTime &value);

} // namespace PreferenceValue

// The app's key-value store for what it keeps between launches besides the
// history: an INI file where QSettings keeps the application's settings
// (StoreFiles::preferencesFile()). Before QSettings first reads the file, a
// file it could not read whole or safely is copied aside under a dated name
// and cut down to its readable lines; the preferences file of earlier
// versions is carried over once. Every write and removal is synced at once
// (QSettings writes through QSaveFile, so a process killed mid-write leaves
// the previous file). A write that fails answers false, is reported to
// StorageProblems, stays in memory and is written again with the next write.
// Safe to use from any thread.
class PreferencesStore
{
public:
    static PreferencesStore &standard();

    const QString &fileName() const { return m_fileName; }
    // The file was found damaged at start-up: its values are what could be
    // read of it, and none of them is reason to throw data away.
    bool wasSalvaged() const { return m_salvaged; }

    template <typename T>
    T value(const PreferenceKey<T> &key) const
    {
        if (auto stored
            = PreferenceValue::read<PreferenceValue::StoredType<T>>(storedValue(key.name)))
            return *stored;
        return key.defaultValue;
    }

    // False when the file could not be written (the value is kept in memory).
    template <typename T>
    bool setValue(const PreferenceKey<T> &key, const PreferenceValue::StoredType<T> &value)
    {
        return store(key.name, PreferenceValue::write(value));
    }

    template <typename T>
    bool contains(const PreferenceKey<T> &key) const
    {
        return containsName(key.name);
    }

    template <typename T>
    bool remove(const PreferenceKey<T> &key)
    {
        return removeName(key.name);
    }

    PreferencesStore(const PreferencesStore &) = delete;
    PreferencesStore &operator=(const PreferencesStore &) = delete;
    ~PreferencesStore();

private:
    PreferencesStore();

    // Leaves the file as QSettings can read it whole; false when that would
    // have meant writing over a damaged file that could not be copied.
    bool setAsideDamage();
    void readFrom(const QString &fileName);
    void moveLegacyValues();

    QVariant storedValue(const QString &name) const;
    bool containsName(const QString &name) const;
    bool store(const QString &name, const QVariant &value);
    bool removeName(const QString &name);
    // Applies the change and syncs; answers whether the file holds it now.
    bool write(const std::function<void(QSettings &)> &change);

    mutable QMutex m_mutex;
    const QString m_fileName;
    // A damaged file that could not be copied aside is left alone: the
    // store then works on a scratch copy of its readable lines, and every
    // write counts as failed.
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<QSettings> m_settings;
    bool m_lastWriteFailed = false;
    bool m_salvaged = false;
};
