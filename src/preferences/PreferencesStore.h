#pragma once

#include "preferences/PreferenceKeys.h"

#include <QMutex>
#include <QSettings>
#include <QVariant>

#include <optional>
#include <type_traits>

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

// A stored value as T, or none when it is absent or of another type. Only
// the property-list types of the keys are supported.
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
template <>
std::optional<QVariantList> read<QVariantList>(const QVariant &stored);
template <>
std::optional<QVariantMap> read<QVariantMap>(const QVariant &stored);

} // namespace PreferenceValue

// The app's key-value store for everything kept between launches, on the
// user-scope QSettings of the application (organization and application
// name, in the folder QSettings::setPath gives format(); every process that
// uses the same names and folder shares the store). Every write and removal
// is synced to disk at once; QSettings writes the file through QSaveFile, so
// a process killed mid-write leaves the previous file in place. Safe to use
// from any thread.
class PreferencesStore
{
public:
    static PreferencesStore &standard();

    // The file format (see PreferencesFile): booleans, integers and dates
    // read back as what was written, and a long history is written quickly.
    static QSettings::Format format();

    template <typename T>
    T value(const PreferenceKey<T> &key) const
    {
        if (auto stored
            = PreferenceValue::read<PreferenceValue::StoredType<T>>(storedValue(key.name)))
            return *stored;
        return key.defaultValue;
    }

    template <typename T>
    void setValue(const PreferenceKey<T> &key, const PreferenceValue::StoredType<T> &value)
    {
        store(key.name, QVariant::fromValue(value));
    }

    template <typename T>
    bool contains(const PreferenceKey<T> &key) const
    {
        return containsName(key.name);
    }

    template <typename T>
    void remove(const PreferenceKey<T> &key)
    {
        removeName(key.name);
    }

    PreferencesStore(const PreferencesStore &) = delete;
    PreferencesStore &operator=(const PreferencesStore &) = delete;

private:
    PreferencesStore();

    QVariant storedValue(const QString &name) const;
    bool containsName(const QString &name) const;
    void store(const QString &name, const QVariant &value);
    void removeName(const QString &name);
    void syncToDisk();

    mutable QMutex m_mutex;
    QSettings m_settings;
};
