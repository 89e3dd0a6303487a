/*
 * Decides from the two values passed in, reading no environment itself; empty counts as unset.
 */
#include "app/PlatformChoice.h"

std::optional<QByteArray> preferredPlatforms(const QByteArray& chosenPlatform,
                                             const QByteArray& display) {
    if (!chosenPlatform.isEmpty() || display.isEmpty())
        return std::nullopt;
    return QByteArrayLiteral("xcb;wayland");
}
