#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTest>

// Runs the history helper on the stores in `folder` as a fresh process (a
// restart of the app, as far as the stores can tell) and answers what each
// of its "dump" commands printed. Fails the calling test if the process does
// not finish well.
inline QList<QJsonObject> runHistoryProcessDumps(const QString &folder, const QStringList &commands)
{
    QProcess process;
    process.start(QStringLiteral(HISTORY_STORE_HELPER), QStringList{folder} + commands);
    const bool finished = process.waitForFinished(60000);
    [&] {
        QVERIFY2(finished, "history helper hung");
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            process.readAllStandardError().constData());
    }();
    QList<QJsonObject> dumps;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            dumps.append(QJsonDocument::fromJson(line).object());
    }
    return dumps;
}

// The same, answering the last dump.
inline QJsonObject runHistoryProcess(const QString &folder, const QStringList &commands)
{
    const QList<QJsonObject> dumps = runHistoryProcessDumps(folder, commands);
    return dumps.isEmpty() ? QJsonObject() : dumps.last();
}
