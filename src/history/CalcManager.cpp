#include "history/CalcManager.h"

#include "localization/LocalizedText.h"
#include "preferences/PreferencesStore.h"

namespace {

std::optional<Calculation> storedCalculation(
    const PreferencesStore &store, const PreferenceKey<std::optional<QVariantMap>> &key)
{
    if (const auto dictionary = store.value(key))
        return Calculation::fromDictionary(*dictionary);
    return std::nullopt;
}

void storeCalculation(PreferencesStore &store, const PreferenceKey<std::optional<QVariantMap>> &key,
    const std::optional<Calculation> &calculation)
{
    if (calculation)
        store.setValue(key, calculation->dictionaryRepresentation());
    else
        store.remove(key);
}

} // namespace

CalcManager &CalcManager::shared()
{
    static CalcManager *manager = new CalcManager;
    return *manager;
}

void CalcManager::prepareAtLaunch()
{
    CalcManager &manager = shared();
    manager.checkHistoryDataBaseVersion();
    manager.seedExampleCalculation();
}

CalcManager::CalcManager()
    : m_userDefaults(PreferencesStore::standard())
{
    m_calculations = loadCalculations();
    m_currentCalculation = storedCalculation(m_userDefaults, PreferenceKeys::currentCalculation);
    m_currentSelectedCalculation
        = storedCalculation(m_userDefaults, PreferenceKeys::currentSelectedCalculation);
}

QList<Calculation> CalcManager::loadCalculations()
{
    QList<Calculation> loaded;
    for (const QVariant &item : m_userDefaults.value(PreferenceKeys::calculations)) {
        // A damaged item costs that item only, not the whole history.
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        loaded.append(Calculation::fromDictionary(item.toMap()));
        m_storedCalculations.append(loaded.last().dictionaryRepresentation());
    }
    if (loaded.isEmpty()) {
        m_userDefaults.remove(PreferenceKeys::calculations);
        clearCalculations();
    }
    return loaded;
}

void CalcManager::clearCalculations()
{
    m_calculations.clear();
    m_storedCalculations.clear();
    calculationsEdited();
}

void CalcManager::calculationsEdited()
{
    saveCalculations();
    emit calculationsChanged();
}

void CalcManager::saveCalculations()
{
    m_userDefaults.setValue(PreferenceKeys::calculations, m_storedCalculations);
}

void CalcManager::setCurrentCalculation(const std::optional<Calculation> &calculation)
{
    m_currentCalculation = calculation;
    saveCurrentCalculation();
}

void CalcManager::saveCurrentCalculation()
{
    storeCalculation(m_userDefaults, PreferenceKeys::currentCalculation, m_currentCalculation);
}

void CalcManager::setCurrentSelectedCalculation(const std::optional<Calculation> &calculation)
{
    m_currentSelectedCalculation = calculation;
    saveCurrentSelectedCalculation();
}

void CalcManager::saveCurrentSelectedCalculation()
{
    storeCalculation(
        m_userDefaults, PreferenceKeys::currentSelectedCalculation, m_currentSelectedCalculation);
}

void CalcManager::addCalculation(const Calculation &calculation, bool replaceExisting)
{
    const auto existing = std::find_if(m_calculations.cbegin(), m_calculations.cend(),
        [&](const Calculation &c) { return c.latexString() == calculation.latexString(); });
    if (existing != m_calculations.cend()) {
        if (!replaceExisting)
            return;
        const qsizetype index = existing - m_calculations.cbegin();
        m_calculations.removeAt(index);
        m_storedCalculations.removeAt(index);
    }
    // Removal and insertion are saved together: a save between them would
    // leave a history without the problem if the process died right there.
    m_calculations.prepend(calculation);
    m_storedCalculations.prepend(calculation.dictionaryRepresentation());
    calculationsEdited();
}

void CalcManager::removeCalculation(qsizetype index)
{
    m_calculations.removeAt(index);
    m_storedCalculations.removeAt(index);
    calculationsEdited();
}

void CalcManager::swapCalculations(qsizetype i, qsizetype j)
{
    // One save for the exchange: after a half-done swap one record would be
    // stored twice and the other lost.
    m_calculations.swapItemsAt(i, j);
    m_storedCalculations.swapItemsAt(i, j);
    calculationsEdited();
}

void CalcManager::removeAllCalculations()
{
    m_userDefaults.remove(PreferenceKeys::calculations);
    clearCalculations();
}

void CalcManager::checkHistoryDataBaseVersion()
{
    if (m_userDefaults.value(PreferenceKeys::lastHistoryDataBaseVersion)
        >= currentHistoryDataBaseVersion)
        return;
    m_userDefaults.remove(PreferenceKeys::calculations);
    clearCalculations();
    m_userDefaults.setValue(
        PreferenceKeys::lastHistoryDataBaseVersion, currentHistoryDataBaseVersion);
}

void CalcManager::seedExampleCalculation()
{
    const Calculation example(QStringLiteral("\\frac{1}{?} = \\frac{44}{100\\%}"),
        {{localizedText(QStringLiteral("UIKZpart")), QStringLiteral("1")},
            {localizedText(QStringLiteral("UIKZpercent")), QStringLiteral("44")}},
        {}, {{QStringLiteral("appKey"), QStringLiteral("KZ")}});
    addCalculation(example, false);
}
