#include "preferences/PreferencesStore.h"

#include "preferences/PreferencesFile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QDebug>
#include <QMutexLocker>

namespace PreferenceValue {

template <>
std::optional<bool> read<bool>(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::Bool)
        return std::nullopt;
    return stored.toBool();
}

template <>
std::optional<qint64> read<qint64>(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::LongLong && stored.typeId() != QMetaType::Int)
        return std::nullopt;
    return stored.toLongLong();
}

template <>
std::optional<QDateTime> read<QDateTime>(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    return stored.toDateTime();
}

template <>
std::optional<QString> read<QString>(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

template <>
std::optional<QVariantList> read<QVariantList>(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return stored.toList();
}

template <>
std::optional<QVariantMap> read<QVariantMap>(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return stored.toMap();
}

} // namespace PreferenceValue

namespace {

bool readFile(QIODevice &device, QSettings::SettingsMap &map)
{
    const auto values = PreferencesFile::decode(device.readAll());
    if (!values)
        return false;
    map = *values;
    return true;
}

bool writeFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray bytes = PreferencesFile::encode(map);
    return device.write(bytes) == bytes.size();
}

} // namespace

QSettings::Format PreferencesStore::format()
{
    static const QSettings::Format format
        = QSettings::registerFormat(QStringLiteral("prefs"), readFile, writeFile);
    return format;
}

PreferencesStore &PreferencesStore::standard()
{
    static PreferencesStore store;
    return store;
}

PreferencesStore::PreferencesStore()
    : m_settings(format(), QSettings::UserScope, QCoreApplication::organizationName(),
        QCoreApplication::applicationName())
{
    // Only the app's own file; system-wide or organization-wide files would
    // make keys appear present that this app never wrote.
    m_settings.setFallbacksEnabled(false);
}

QVariant PreferencesStore::storedValue(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings.value(name);
}

bool PreferencesStore::containsName(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings.contains(name);
}

void PreferencesStore::store(const QString &name, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    m_settings.setValue(name, value);
    syncToDisk();
}

void PreferencesStore::removeName(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    m_settings.remove(name);
    syncToDisk();
}

void PreferencesStore::syncToDisk()
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        qWarning() << "Preferences could not be saved to" << m_settings.fileName();
}
