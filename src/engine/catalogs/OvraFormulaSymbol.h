#pragma once

#include "engine/catalogs/Symbol.h"

#include <QList>
#include <QString>

#include <optional>

// The symbol catalog: the records of one topic at a time, read from the
// topic's JSON file in the catalog directory.
class OvraFormulaSymbol
{
public:
    static OvraFormulaSymbol &shared(); // reads from the application's resources

    // catalogDirectory holds the "<name>.json" files (":/catalogs" for the app).
    explicit OvraFormulaSymbol(QString catalogDirectory);

    const QList<Symbol> &symbols() const { return m_symbols; }
    const std::optional<QString> &currentTopic() const { return m_currentTopic; }

    // Replaces symbols with the topic's file. A failure is written to standard
    // output as one line and leaves symbols and currentTopic as they were.
    void loadSymbols(const QString &topic);

    // The records with this subcategory, topic and key, in file order.
    QList<Symbol> symbolsMatching(const QString &subcategory, const QString &topic,
                                  const QString &key) const;

    // The file name (without ".json") of a topic; empty for an unknown topic.
    static QString resourceName(const QString &topic);

private:
    QString m_catalogDirectory;
    QList<Symbol> m_symbols;
    std::optional<QString> m_currentTopic;
};
