#pragma once

#include <QLoggingCategory>
#include <QString>

// The debug log of the remote configuration: decoding faults, fetch results.
Q_DECLARE_LOGGING_CATEGORY(lcRemoteConfig)

// Text from outside, made safe for one log line: control and direction
// characters escaped, so nothing can start a line or restyle the terminal,
// and cut to a length a line can hold.
namespace RemoteConfigLog {

inline constexpr qsizetype maximumQuotedLength = 64;
inline constexpr qsizetype maximumLineLength = 1000;

// A value inside a message: in double quotes, backslashes escaped too, cut
// to maximumQuotedLength.
QString quoted(const QString &text);
// A whole message: escaped, cut to maximumLineLength.
QString printable(const QString &text);

} // namespace RemoteConfigLog
