/*
 * Decodes one unit record with the read-all-then-check pattern of Symbol.
 */
#include "engine/catalogs/Unit.h"

#include "engine/catalogs/JsonObjectReader.h"

std::optional<Unit> Unit::fromJson(const QJsonObject &object, QString *error)
{
    JsonObjectReader reader(object);
    Unit unit;
    unit.key = reader.string(QStringLiteral("key"));
    unit.latex = reader.string(QStringLiteral("latex"));
    unit.name = reader.string(QStringLiteral("name"));
    unit.factor = reader.number(QStringLiteral("factor"));
    // A missing factor fails here rather than keeping the default 1.0.
    if (!reader.ok()) {
        *error = reader.error();
        return std::nullopt;
    }
    return unit;
}
