#include "info/frmAbout.h"

#include "app/Label.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "info/DotSurface.h"
#include "info/InvertLine.h"
#include "info/LinkLabel.h"
#include "info/RandomSource.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace {

// The drawing scale: twips per unit across and down, from the client area's corner.
constexpr double UnitTwipsX = 1.064904;
constexpr double UnitTwipsY = 1.448818;
// Pixels across one dot.
constexpr int DrawWidth = 5;
constexpr qint16 TicksPerRepaint = 10;

} // namespace

QString versionText(qint16 major, qint16 minor, qint16 revision) {
    return QStringLiteral("V. %1.%2.%3 May 2002").arg(major).arg(minor).arg(revision);
}

void frmAbout::connectHandlers() {
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(TimerAbout, &QTimer::timeout, this, &frmAbout::TimerAbout_Timer);
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About ") + QCoreApplication::applicationName());
    lblVersion->setText(
        versionText(TEMPOVAR_VERSION_MAJOR, TEMPOVAR_VERSION_MINOR, TEMPOVAR_VERSION_PATCH));
    RefreshCountdown = TicksPerRepaint;
}

void frmAbout::TimerAbout_Timer() {
    RandomSource& random = program_.random();
    const QColor color = randomColor(random);
    // The scale is read anew on every tick, as the window's size is.
    const float scaleWidth = float(pixelsToTwips(dotSurface->width()) / UnitTwipsX);
    const float scaleHeight = float(pixelsToTwips(dotSurface->height()) / UnitTwipsY);
    const float x = random.next() * scaleWidth;
    const float y = random.next() * scaleHeight;
    dotSurface->drawDot(QPoint(twipsToPixels(x * UnitTwipsX), twipsToPixels(y * UnitTwipsY)), color,
                        DrawWidth);

    --RefreshCountdown;
    if (RefreshCountdown == 0) {
        repaintControls();
        RefreshCountdown = TicksPerRepaint;
    }
}

void frmAbout::repaintControls() {
    const std::array<QWidget*, 8> inOrder{cmdOK,   Label1,     Label2,   Label8,
                                          picIcon, lblVersion, Line1[0], lblDescription};
    for (QWidget* control : inOrder)
        control->repaint();
}

// OK, Esc and the close box destroy the window, as with help: it holds
// nothing to keep, and its next use creates it afresh.
void frmAbout::cmdOK_Click() {
    TimerAbout->stop();
    hide();
    program_.aboutSlot().destroy();
}

void frmAbout::reject() {
    // Goes through the button, so its clicked signal runs the same handler.
    cmdOK->click();
}
