#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTest>

// Runs the history helper on the store in `folder` as a fresh process (a
// restart of the app, as far as the store can tell) and answers what it
// printed as JSON. Fails the calling test if the process does not finish well.
inline QJsonObject runHistoryProcess(const QString &folder, const QStringList &commands)
{
    QProcess process;
    process.start(QStringLiteral(HISTORY_STORE_HELPER), QStringList{folder} + commands);
    const bool finished = process.waitForFinished(30000);
    [&] {
        QVERIFY2(finished, "history helper hung");
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            process.readAllStandardError().constData());
    }();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}
