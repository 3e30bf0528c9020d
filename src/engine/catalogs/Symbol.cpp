/*
 * Decodes one symbol record, reading every field before checking, so the first fault in field
 * order is the one reported.
 */
#include "engine/catalogs/Symbol.h"

#include "engine/catalogs/JsonObjectReader.h"

std::optional<Symbol> Symbol::fromJson(const QJsonObject &object, QString *error)
{
    JsonObjectReader reader(object);
    Symbol symbol;
    symbol.category = reader.string(QStringLiteral("category"));
    symbol.subcategory = reader.string(QStringLiteral("subcategory"));
    symbol.topic = reader.string(QStringLiteral("topic"));
    symbol.key = reader.string(QStringLiteral("key"));
    symbol.latex = reader.string(QStringLiteral("latex"));
    symbol.name = reader.string(QStringLiteral("name"));
    symbol.unit = reader.string(QStringLiteral("unit"));
    symbol.rules = reader.optionalNumberMap(QStringLiteral("rules"));
    // One check covers all eight reads, because the reader keeps the first fault and returns
    // defaults after it.
    if (!reader.ok()) {
        *error = reader.error();
        return std::nullopt;
    }
    return symbol;
}
