// Arbitrary bytes as the preferences file of an earlier version: reading
// them, and turning the history found into records, must answer in bounded
// time and memory, never crash, and keep only values that were read whole.

#include "FuzzCheck.h"
#include "history/Calculation.h"
#include "preferences/LegacyPreferencesFile.h"

#include <QByteArray>
#include <QVariantList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto contents = LegacyPreferencesFile::read(bytes);
    // Every key takes at least its length; nothing is made up.
    check(contents.values.size() <= qsizetype(size) / 4);
    for (const QVariant &item : contents.values.value(QStringLiteral("Calculations")).toList()) {
        if (item.typeId() == QMetaType::QVariantMap)
            Calculation::fromDictionary(item.toMap()).dictionaryRepresentation();
    }
    return 0;
}
