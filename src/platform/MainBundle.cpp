/*
 * Resolves the bundle identifier from a process-wide override, then the environment, then the
 * built-in default.
 */
#include "platform/MainBundle.h"

#include <QtGlobal>

#include <optional>

namespace {

std::optional<QString> &identifierOverride()
{
    static std::optional<QString> identifier;
    return identifier;
}

} // namespace

QString MainBundle::bundleIdentifier()
{
    // A set override wins even when empty: after setBundleIdentifier("") the result is empty
    // whatever the environment holds.
    if (identifierOverride())
        return *identifierOverride();
    if (qEnvironmentVariableIsSet("OVRA_BUNDLE_IDENTIFIER"))
        return qEnvironmentVariable("OVRA_BUNDLE_IDENTIFIER");
    return defaultBundleIdentifier;
}

void MainBundle::setBundleIdentifier(const QString &identifier)
{
    identifierOverride() = identifier;
}
