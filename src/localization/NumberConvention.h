#pragma once

#include <QString>
#include <QStringView>

// How a language writes numbers for people: its decimal separator, how it
// groups the digits of long whole parts, and its multiplication and division
// signs. The engine, the stored records and the JSON output keep the neutral
// form ("1234567.5", "\cdot", ":"); this is applied only where a person reads.
class NumberConvention
{
public:
    // Languages without a convention of their own write numbers as English does.
    static NumberConvention forLanguage(QStringView languageCode);
    // The convention of the language whose table is installed.
    static NumberConvention current();

    QChar decimalSeparator() const { return m_decimalSeparator; }

    // The engine's LaTeX as the language writes it: every number with the
    // language's decimal separator (a typeset comma in braces, so it is spaced
    // as a separator, not as punctuation), whole parts of five digits or more
    // grouped, and "\times" / "\div" for "\cdot" / ":" where the language's
    // schools read ":" as a ratio. Text in \text{} and colour names stay as they are.
    QString latex(QStringView engineLatex) const;
    // A plain number text (a field's text) with the language's decimal separator.
    QString text(QStringView neutral) const;

private:
    enum class Grouping { Thousands, Indian };

    QString groupedDigits(QStringView digits) const;

    QChar m_decimalSeparator = u'.';
    QString m_latexDecimalSeparator = QStringLiteral(".");
    QString m_latexGroupSeparator = QStringLiteral("{,}");
    Grouping m_grouping = Grouping::Thousands;
    bool m_schoolSigns = false;
};
