// The About window's layout: its controls in their places, fonts and colours.
#include "info/frmAbout.h"

#include "app/Control.h"
#include "app/DesignColors.h"
#include "app/DesignWindow.h"
#include "app/InstantButton.h"
#include "app/Label.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "app/WindowPlace.h"
#include "info/DotSurface.h"
#include "info/InvertLine.h"
#include "info/LinkLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

// The order matters: buildControls() reads the colours set in the palette here, Form_Load() writes
// into lblVersion, and connectHandlers() needs cmdOK and TimerAbout to exist. The timer is already
// running by then, but no tick arrives before the event loop runs, so RefreshCountdown is set and
// the handler connected in time for the first one.
frmAbout::frmAbout(Program& program) : program_(program) {
    setUpDesignWindow(this, Qt::Dialog);
    QPalette face = palette();
    // The window's ground takes the button colour, so the opaque labels, which are filled with the
    // same colour, blend into it.
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setFixedSize(twipsSize(5820, 3780));
    // Not centred: the window opens at its own place on the screen.
    placeWindow(*this, WindowPlace::clientAt(2340, 1935));
    buildControls();
    Form_Load();
    connectHandlers();
}

void frmAbout::buildControls() {
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QColor buttonFace = palette().color(QPalette::Button);
    using enum DesignColor;
    Label1 = makeLabel(this, QStringLiteral("Tempovar"),
                       {.place = twipsRect(840, 120, 3015, 855),
                        .font = designFont(QStringLiteral("Times New Roman"), 12, true),
                        .foreColor = buttonText,
                        .backColor = buttonFace,
                        .opaque = true});
    // Left empty here; Form_Load() fills in the version.
    lblVersion = makeLabel(this, QString(),
                           {.place = twipsRect(4200, 240, 1125, 585),
                            .font = designFont(QStringLiteral("Courier New"), 9, true),
                            .foreColor = buttonText,
                            .border = true,
                            .alignment = Qt::AlignHCenter});
    lblDescription =
        makeLabel(this,
                  QStringLiteral("Thanks to the players who tried this clock at the board and "
                                 "helped it along with their ideas and bug reports."),
                  {.place = twipsRect(720, 1080, 4725, 1275),
                   .font = designFont(QStringLiteral("Times New Roman"), 9.75, true, true),
                   .foreColor = bgr(LightRed),
                   .backColor = buttonFace,
                   .opaque = true});
    // Runs from x = 105 to x = 5654, so 5549 twips wide; the height is 0 because only the corner
    // and the width are used.
    const QRect line = twipsRect(105, 2400, 5654 - 105, 0);
    Line1[0] = new InvertLine(this, line.topLeft(), line.width(), 2);
    Label2 = makeLabel(this, QStringLiteral("Official site and download:  "),
                       {.place = twipsRect(240, 3360, 2175, 255),
                        .font = designFont(QStringLiteral("Times New Roman"), 9, true),
                        .foreColor = bgr(Grey),
                        .backColor = buttonFace,
                        .opaque = true});
    Label8 = new LinkLabel(this, program_.platform().browser, LinkLabel::CursorFrom::FirstMove);
    // An address is one word: never broken at its slashes.
    Label8->setLook({.place = twipsRect(2520, 3360, 2535, 255),
                     .font = designFont(QStringLiteral("Arial"), 8.25, true, false, true),
                     .foreColor = bgr(Blue),
                     .alignment = Qt::AlignHCenter,
                     .wordWrap = false});

    // Over the labels and the line, under the controls with windows of their own.
    dotSurface = new DotSurface(this);

    // Qt stacks a later sibling above an earlier one, so picIcon and cmdOK have to be created
    // after dotSurface to stay above the dots.
    const QPixmap icon = windowIcon().pixmap(32, 32);
    picIcon = new QLabel(this);
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setPixmap(icon);
    // A plain QLabel takes no focus; this lets Tab and a click reach it, which the tab order below
    // relies on.
    picIcon->setFocusPolicy(Qt::StrongFocus);
    picIcon->move(twipsRect(120, 240, 540, 540).topLeft());
    // Only the corner comes from the design: the size follows the content, so a 32 pixel icon with
    // a 2 pixel frame on each side takes 36 pixels.
    picIcon->resize(picIcon->sizeHint());

    cmdOK = makeControl<CommandButton>(this, QStringLiteral("&OK"),
                                       {.place = twipsRect(5040, 2640, 660, 825),
                                        .font = designFont(QStringLiteral("Arial"), 9.75, true)});
    cmdOK->setDefault(true);
    setTabOrder(cmdOK, picIcon);
    cmdOK->setFocus();

    TimerAbout = new QTimer(this);
    // Half a second a tick; with the controls repainted every ten ticks, that comes to once in
    // five seconds.
    TimerAbout->setInterval(500);
    TimerAbout->start();
}
