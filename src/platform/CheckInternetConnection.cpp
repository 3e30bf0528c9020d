#include "platform/CheckInternetConnection.h"

#include "localization/LocalizedText.h"
#include "platform/ConnectivityCheck.h"
#include "platform/Presenter.h"

// Runs onSuccess when ConnectivityCheck reports the network reachable, and shows a one-button
// alert otherwise.
void checkInternetConnection(std::function<void()> onSuccess, std::function<void()> onFailure)
{
    ConnectivityCheck::check([onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool reachable) {
        if (reachable) {
            if (onSuccess)
                onSuccess();
            return;
        }
        // The alert has an empty message. Pressing its OK button runs onFailure, or nothing when
        // onFailure is empty.
        Presenter::shared().showAlert(localizedText(QStringLiteral("noInternet"), QStringLiteral("No internet")), {},
                                      {{localizedText(QStringLiteral("OK")), AlertAction::Style::Default, onFailure}});
    });
}
