#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

// How far the centre of the window's frame lies from the centre of its
// screen's available area, in half pixels: a frame of odd size can be
// centred to half a pixel only.
inline QPoint frameOffCentre(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect area = window.screen()->availableGeometry();
    return QPoint(2 * frame.x() + frame.width() - (2 * area.x() + area.width()),
                  2 * frame.y() + frame.height() - (2 * area.y() + area.height()));
}

inline bool frameCentred(const QWidget& window) {
    const QPoint off = frameOffCentre(window);
    return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
}
