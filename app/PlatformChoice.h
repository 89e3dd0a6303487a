#pragma once

#include <QByteArray>
#include <optional>

// The Qt platform plugins to try, in order, for a user who has chosen none
// (QT_QPA_PLATFORM unset or empty) on a desktop that names an X server
// (DISPLAY): X11 first, so that a Wayland desktop runs the clock through
// XWayland, and Wayland where that X server cannot be reached. Under native
// Wayland a click on maximise ends a Qt 6.4 program whose windows have a fixed
// size, and no program may place its windows. Nothing when the user has chosen,
// or when no X server is named: then Qt's own choice stands.
std::optional<QByteArray> preferredPlatforms(const QByteArray& chosenPlatform,
                                             const QByteArray& display);
