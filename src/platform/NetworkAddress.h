#pragma once

#include <QUrl>

// Where the app may fetch pages and data from: https anywhere, plain http
// only on this machine (tests serve their own there).
namespace NetworkAddress {

bool isSecureOrLocal(const QUrl &url);

} // namespace NetworkAddress
