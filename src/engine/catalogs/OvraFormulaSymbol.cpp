/*
 * Holds the symbol records of one topic at a time. loadSymbols maps the topic to a file name with
 * resourceName, reads that file through CatalogFile and only on success replaces both the records
 * and the current topic; symbolsMatching then filters the held records. shared() gives one
 * process-wide instance reading the application's resources.
 */
#include "engine/catalogs/OvraFormulaSymbol.h"

#include "engine/catalogs/CatalogFile.h"

#include <QHash>

OvraFormulaSymbol &OvraFormulaSymbol::shared()
{
    // Function-local static: built on the first call and kept for the rest of the process.
    static OvraFormulaSymbol instance(QStringLiteral(":/catalogs"));
    return instance;
}

OvraFormulaSymbol::OvraFormulaSymbol(QString catalogDirectory)
    : m_catalogDirectory(std::move(catalogDirectory))
{
}

void OvraFormulaSymbol::loadSymbols(const QString &topic)
{
    QString error;
    std::optional<QList<Symbol>> loaded =
        CatalogFile(m_catalogDirectory, resourceName(topic)).read<Symbol>(&error);
    // An unknown topic gives an empty name and so a failed read, which leaves the previous records
    // and topic in place.
    if (!loaded) {
        reportCatalogFailure(QStringLiteral("OvraFormulaSymbol \"%1\"").arg(topic), error);
        return;
    }
    m_symbols = std::move(*loaded);
    m_currentTopic = topic;
}

QList<Symbol> OvraFormulaSymbol::symbolsMatching(const QString &subcategory, const QString &topic,
                                                 const QString &key) const
{
    QList<Symbol> matches;
    for (const Symbol &symbol : m_symbols) {
        // All three fields must match exactly; the category is not compared.
        if (symbol.subcategory == subcategory && symbol.topic == topic && symbol.key == key)
            matches.append(symbol);
    }
    return matches;
}

QString OvraFormulaSymbol::resourceName(const QString &topic)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("Arbitrary Triangle"), QStringLiteral("s_arbitraryTriangle")},
        {QStringLiteral("Circular Cone"), QStringLiteral("s_circularCone")},
        {QStringLiteral("Frustum of a Cone"), QStringLiteral("s_frustumOfACone")},
        {QStringLiteral("Frustum of a Pyramid"), QStringLiteral("s_frustumOfAPyramid")},
        {QStringLiteral("Isosceles triangle"), QStringLiteral("s_isoscelesTriangle")},
        {QStringLiteral("Pyramid"), QStringLiteral("s_pyramid")},
        {QStringLiteral("Right Triangle"), QStringLiteral("s_rightTriangle")},
        {QStringLiteral("Sphere"), QStringLiteral("s_sphereCalculator")},
    };
    // value() gives an empty string for a topic not in the table.
    return names.value(topic);
}
