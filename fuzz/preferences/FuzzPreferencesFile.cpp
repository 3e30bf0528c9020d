// Arbitrary bytes as the INI preferences file: the check must keep only
// lines that QSettings then reads without trouble (no recursion or
// allocation driven by the file), and what it keeps must pass it again
// unchanged.

#include "FuzzCheck.h"
#include "preferences/PreferencesFileCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static qint64 run = 0;

    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto checked = PreferencesFileCheck::check(text);
    check(checked.readable.isEmpty() || checked.readable.endsWith('\n'));
    // Whole: every line kept, each with one line end.
    check(!checked.whole || checked.readable.size() == text.size());
    const auto again = PreferencesFileCheck::check(checked.readable);
    check(again.whole && again.readable == checked.readable);

    // A new name each time: QSettings caches files by name and time stamp.
    const QString path = folder.filePath(QString::number(++run) + QStringLiteral(".conf"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        file.write(checked.readable);
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            settings.value(key);
        check(settings.status() == QSettings::NoError);
    }
    QFile::remove(path);
    return 0;
}
