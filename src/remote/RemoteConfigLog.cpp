#include "remote/RemoteConfigLog.h"

Q_LOGGING_CATEGORY(lcRemoteConfig, "ovra.remote")
