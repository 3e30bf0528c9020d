#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the command line asks for.
struct CliOptions
{
    QStringList texts;               // part, whole, percent; "" is an empty field
    bool json = false;
    QString locale = QStringLiteral("en"); // "none": no table, keys show themselves
    bool help = false;
    bool version = false;
    QString pngFile;                 // the solution as one picture, when set
    QString svgFile;
    int width = 0;                   // the pictures as a column this many pixels wide; 0: unbroken
    bool noChart = false;            // pictures without the chart under the steps

    bool wantsPicture() const { return !pngFile.isEmpty() || !svgFile.isEmpty(); }

    static constexpr int minimumWidth = 120; // narrower than any phone
    static constexpr int maximumWidth = 10000;

    // Options may come anywhere; "--" ends them, and everything after it is a
    // field text, "-h" too. Arguments that start with a single "-" are field
    // texts, so negative numbers need no quoting. "--name=value" works as
    // "--name value". On a bad command line the answer is the message to show.
    static std::variant<CliOptions, QString> parse(const QStringList &arguments);
    static QString usage(); // the one "Usage:" line
    static QString helpText();
    static QString versionText();
};
