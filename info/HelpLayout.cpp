// The help window's layout: its hint labels, button and link.
#include "info/Help.h"

#include "app/Control.h"
#include "app/DesignColors.h"
#include "app/DesignWindow.h"
#include "app/InstantButton.h"
#include "app/Label.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "app/WindowPlace.h"
#include "info/LinkLabel.h"

#include <QPushButton>

// connectHandlers connects Command1's click, so buildControls must have created the button first.
// It also records whether the program already has a focused window, which decides whether the
// first focus this window gets counts as an activation.
Help::Help(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral(" General Help"));
    setUpDesignWindow(this, Qt::Window);
    // Only the starting colour: Form_Activate later puts a random one in the same Window role. The
    // palette is copied, changed and set back, so the other roles, ButtonText among them, keep
    // their values.
    QPalette blue = palette();
    blue.setColor(QPalette::Window, bgr(DesignColor::Blue));
    setPalette(blue);
    setFixedSize(twipsSize(4530, 4995));
    placeWindow(*this, WindowPlace::centred());
    buildControls();
    connectHandlers();
}

// Places are left, top, width and height in twips. The labels down to Label6 form one column from
// 120 to 4455, each starting 15 twips above the end of the one before: Label1 ends at 120 + 615 =
// 735 and Label2 starts at 720. Qt stacks later children above earlier ones, so the order of
// creation decides which label shows in the shared strip.
void Help::buildControls() {
    using enum DesignColor;
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QFont arial = designFont(QStringLiteral("Arial"), 8.25);
    // Every label is opaque in its own colour over the window's random one.
    Label1 = makeLabel(this, QStringLiteral("Short Help for Tempovar Program"),
                       {.place = twipsRect(120, 120, 4335, 615),
                        .font = designFont(QStringLiteral("Courier New"), 12, false, false, true),
                        .foreColor = bgr(Red),
                        .backColor = bgr(LightGreen),
                        .opaque = true});
    Label2 = makeLabel(this,
                       QStringLiteral("Well, the program is very easy to use. But if you need "
                                      "some help - here it is."),
                       {.place = twipsRect(120, 720, 4335, 495),
                        .font = designFont(QStringLiteral("Times New Roman"), 9.75, true, true),
                        .foreColor = buttonText,
                        .backColor = bgr(LightYellow),
                        .opaque = true,
                        .alignment = Qt::AlignHCenter});
    Label3 = makeLabel(this,
                       QStringLiteral("To set the time for the left and the right player, use "
                                      "SET button."),
                       {.place = twipsRect(120, 1200, 4335, 495),
                        .font = arial,
                        .foreColor = buttonText,
                        .backColor = bgr(PaleYellow),
                        .opaque = true});
    // The longest hint has the tallest box, ending at 1680 + 855 = 2535. The size is fixed, so a
    // longer text needs more height here and lower tops for everything below.
    Label4 = makeLabel(this,
                       QStringLiteral("To start the game, push the button with the ARROW. It "
                                      "works just like a mechanical game clock over the board. "
                                      "Remember, that the player who is NOT moving first must "
                                      "push the button on his side."),
                       {.place = twipsRect(120, 1680, 4335, 855),
                        .font = arial,
                        .foreColor = buttonText,
                        .backColor = bgr(LightYellow),
                        .opaque = true});
    Label5 = makeLabel(this,
                       QStringLiteral("To reset the last settings and start the game anew, push "
                                      "the RESET button."),
                       {.place = twipsRect(120, 2520, 4335, 495),
                        .font = arial,
                        .foreColor = buttonText,
                        .backColor = bgr(PaleYellow),
                        .opaque = true});
    Label6 = makeLabel(this,
                       QStringLiteral("Hint: one player can use SPACE as a starting/push down "
                                      "button while the other can use mouse or ENTER button for "
                                      "this purpose."),
                       {.place = twipsRect(120, 3000, 4335, 615),
                        .font = designFont(QStringLiteral("Arial"), 8.25, true),
                        .foreColor = bgr(DarkRed),
                        .backColor = bgr(LightYellow),
                        .opaque = true});
    // Narrower than the hints above: it ends at 120 + 3615 = 3735, which leaves 105 twips before
    // the OK button at 3840. It takes the window's own font.
    Label10 = makeLabel(this,
                        QStringLiteral("To hide the tenth's coundown, check the appropriate line "
                                       "in the Options Dialog"),
                        {.place = twipsRect(120, 3600, 3615, 375),
                         .font = font(),
                         .foreColor = buttonText,
                         .backColor = bgr(PaleYellow),
                         .opaque = true});

    // The button ends at 3840 + 615 = 4455, the right edge of the hints, and its top at 3720
    // clears Label6, which ends at 3615.
    Command1 =
        makeControl<CommandButton>(this, QStringLiteral("&OK"),
                                   {.place = twipsRect(3840, 3720, 615, 855),
                                    .font = designFont(QStringLiteral("Times New Roman"), 14.25)});
    // Neither default nor cancel button: Enter presses it only while it has the focus.
    Command1->setAutoDefault(true);

    Label9 = makeLabel(this, QStringLiteral("Official site and download:  "),
                       {.place = twipsRect(120, 4680, 2175, 255),
                        .font = designFont(QStringLiteral("Arial"), 8.25, true),
                        .foreColor = buttonText,
                        .backColor = bgr(LightYellow),
                        .opaque = true,
                        .alignment = Qt::AlignHCenter});
    // Built directly because it needs the browser that a click opens. Its constructor supplies the
    // address as the text, so only the look is set here. It starts at 2280, 15 twips before Label9
    // ends, and the two read as one strip.
    Label8 = new LinkLabel(this, program_.platform().browser, LinkLabel::CursorFrom::Creation);
    // An address is one word: never broken at its slashes.
    Label8->setLook({.place = twipsRect(2280, 4680, 2175, 255),
                     .font = designFont(QStringLiteral("Arial"), 8.25, false, false, true),
                     .foreColor = bgr(Blue),
                     .backColor = bgr(LightYellow),
                     .opaque = true,
                     .alignment = Qt::AlignHCenter,
                     .wordWrap = false});

    // Set before the window is shown; Qt keeps the request and gives the button the focus once the
    // window is active, so Space or Enter closes the help at once.
    Command1->setFocus();
}
