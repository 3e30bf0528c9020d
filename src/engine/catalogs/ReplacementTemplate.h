#pragma once

#include <QRegularExpression>
#include <QString>

// A regular-expression replacement template: "\x" stands for the character
// x, "$n" (one digit) for capture group n of the match ($0 the whole match);
// a group the expression does not have, or that did not take part, inserts
// nothing. Everything else, a trailing lone backslash too, is literal.
class ReplacementTemplate
{
public:
    explicit ReplacementTemplate(QString pattern) : m_pattern(std::move(pattern)) {}

    // text with every match of expression replaced by the expanded template.
    QString replaceAll(const QRegularExpression &expression, const QString &text) const;

private:
    QString expand(const QRegularExpressionMatch &match) const;

    QString m_pattern;
};
