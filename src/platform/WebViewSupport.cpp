/*
 * Decides, without loading the web view, whether it could start. First a back-end plug-in must be
 * present in Qt's plug-ins folder; then, on Linux, the process must not be root with the engine's
 * sandbox still on. Either refusal is logged at info level.
 */
#include "platform/WebViewSupport.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLoggingCategory>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcWebView, "ovra.platform.webview")

namespace {

bool hasBackendPlugin()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/webview"));
    const QString chosen = qEnvironmentVariable("QT_WEBVIEW_PLUGIN");
    // With QT_WEBVIEW_PLUGIN set to, say, "native", only files like "x_native.so" count; when it
    // is unset, any file in the folder does.
    const QStringList files = plugins.entryList(
        {chosen.isEmpty() ? QStringLiteral("*") : QStringLiteral("*_%1.*").arg(chosen)}, QDir::Files);
    return !files.isEmpty();
}

// The browser engine refuses to run as root with its sandbox and takes the
// whole process down with it.
bool sandboxBlocksStart()
{
#if defined(Q_OS_LINUX)
    return ::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
           && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
#else
    return false;
#endif
}

} // namespace

bool WebViewSupport::isAvailable()
{
    if (!hasBackendPlugin()) {
        qCInfo(lcWebView) << "No web view back-end installed: videos open in the browser";
        return false;
    }
    if (sandboxBlocksStart()) {
        qCInfo(lcWebView) << "The web view cannot start as root with its sandbox: videos open in the browser";
        return false;
    }
    return true;
}
