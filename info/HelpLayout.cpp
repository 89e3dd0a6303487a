// The help window's design: its hint labels, button and link.
#include "info/Help.h"

#include "app/DesignWindow.h"
#include "app/InstantButton.h"
#include "app/Label.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "app/WindowPlace.h"
#include "info/LinkLabel.h"
#include "info/PlaceLabel.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QWindow>

Help::Help(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral(" General Help"));
    setUpDesignWindow(this, Qt::Window);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, bgr(0xFF0000));
    setPalette(blue);
    setFixedSize(twipsRect(0, 0, 4530, 4995).size());
    placeWindow(*this, WindowPlace::centred());
    buildControls();

    programWasActive_ = QGuiApplication::focusWindow() != nullptr;
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Help::focusWindowChanged);
}

void Help::buildControls() {
    const QColor lightYellow = bgr(0x80FFFF);
    const QColor paleYellow = bgr(0xC0FFFF);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QFont arial = designFont(QStringLiteral("Arial"), 8.25);

    Label1 = new Label(this, QStringLiteral("Short Help for Tempovar Program"));
    placeLabel(*Label1, twipsRect(120, 120, 4335, 615),
               designFont(QStringLiteral("Courier New"), 12, false, false, true), bgr(0x0000FF),
               bgr(0x80FF80));
    Label2 = new Label(this, QStringLiteral("Well, the program is very easy to use. But if you "
                                            "need some help - here it is."));
    placeLabel(*Label2, twipsRect(120, 720, 4335, 495),
               designFont(QStringLiteral("Times New Roman"), 9.75, true, true), buttonText,
               lightYellow, Qt::AlignHCenter);
    Label3 = new Label(this, QStringLiteral("To set the time for the left and the right player, "
                                            "use SET button."));
    placeLabel(*Label3, twipsRect(120, 1200, 4335, 495), arial, buttonText, paleYellow);
    Label4 = new Label(this, QStringLiteral("To start the game, push the button with the ARROW. "
                                            "It works just like a mechanical game clock over the "
                                            "board. Remember, that the player who is NOT "
                                            "moving first must push the button on his side."));
    placeLabel(*Label4, twipsRect(120, 1680, 4335, 855), arial, buttonText, lightYellow);
    Label5 = new Label(this, QStringLiteral("To reset the last settings and start the game anew, "
                                            "push the RESET button."));
    placeLabel(*Label5, twipsRect(120, 2520, 4335, 495), arial, buttonText, paleYellow);
    Label6 = new Label(this, QStringLiteral("Hint: one player can use SPACE as a starting/push "
                                            "down button while the other can use mouse or ENTER "
                                            "button for this purpose."));
    placeLabel(*Label6, twipsRect(120, 3000, 4335, 615),
               designFont(QStringLiteral("Arial"), 8.25, true), bgr(0x0000C0), lightYellow);
    Label10 = new Label(this, QStringLiteral("To hide the tenth's coundown, check the appropriate "
                                             "line in the Options Dialog"));
    placeLabel(*Label10, twipsRect(120, 3600, 3615, 375), font(), buttonText, paleYellow);

    Command1 = new CommandButton(QStringLiteral("&OK"), this);
    Command1->setGeometry(twipsRect(3840, 3720, 615, 855));
    Command1->setFont(designFont(QStringLiteral("Times New Roman"), 14.25));
    // Neither default nor cancel button: Enter presses it only while it has the focus.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Help::Command1_Click);

    Label9 = new Label(this, QStringLiteral("Official site and download:  "));
    placeLabel(*Label9, twipsRect(120, 4680, 2175, 255),
               designFont(QStringLiteral("Arial"), 8.25, true), buttonText, lightYellow,
               Qt::AlignHCenter);
    Label8 = new LinkLabel(this, program_.platform().browser, LinkLabel::CursorFrom::Creation);
    placeLabel(*Label8, twipsRect(2280, 4680, 2175, 255),
               designFont(QStringLiteral("Arial"), 8.25, false, false, true), bgr(0xFF0000),
               lightYellow, Qt::AlignHCenter);
    // An address is one word: never broken at its slashes.
    Label8->setWordWrap(false);

    Command1->setFocus();
}
