#pragma once

#include "LocalConfigServer.h"
#include "remote/RemoteConfigClient.h"
#include "remote/RemoteConfigManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

// Makes the remote configuration's tutorial links for this app's topic
// those given, in every tutorial language, as a fetch from a local server
// does; waits until they are applied.
inline bool serveVideoTutorials(LocalConfigServer &server, const QStringList &links)
{
    const QJsonObject topics{{QStringLiteral("KZ"), QJsonObject{{RemoteConfigManager::tutorialLanguage(),
                                                                   QJsonArray::fromStringList(links)}}}};
    server.setAnswer(LocalConfigServer::json(
        QJsonDocument(QJsonObject{{QStringLiteral("videoTutorials"), topics}}).toJson(QJsonDocument::Compact)));
    RemoteConfigClient::shared().setConfigURL(server.url());
    bool done = false;
    RemoteConfigClient::shared().fetch(0, [&done](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
        RemoteConfigManager::shared().handleFetchCompletion(status, error);
        done = true;
    });
    return QTest::qWaitFor([&] {
        return done && RemoteConfigManager::shared().videoTutorialURLs(QStringLiteral("KZ")) == links;
    });
}
