/*
 * Applies the limits declared with them: cutText shortens a display text, and boundedTexts builds
 * a new map of language codes to cut texts.
 */
#include "remote/RemoteConfigLimits.h"

namespace RemoteConfigLimits {

QString cutText(const QString &text)
{
    if (text.size() <= maximumTextLength)
        return text;
    qsizetype length = maximumTextLength;
    // A high surrogate kept as the last unit would be split from its low half, so a 150-unit text
    // whose unit 100 starts a pair keeps 99 units.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QMap<QString, QString> boundedTexts(const QMap<QString, QString> &texts)
{
    QMap<QString, QString> bounded;
    // Keys that are too long are skipped without counting, so the map can still fill to
    // maximumEntries from later keys.
    for (auto it = texts.begin(); it != texts.end() && bounded.size() < maximumEntries; ++it) {
        if (it.key().size() <= maximumIdLength)
            bounded.insert(it.key(), cutText(it.value()));
    }
    return bounded;
}

} // namespace RemoteConfigLimits
