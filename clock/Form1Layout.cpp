// The main window's layout: every control in its place, font and colour.
#include "clock/Form1.h"

#include "app/Control.h"
#include "app/DesignColors.h"
#include "app/DesignWindow.h"
#include "app/InstantButton.h"
#include "app/Label.h"
#include "app/Program.h"
#include "app/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// The client area below the menu bar; it paints the tiles. It keeps a copy of
// the tile: the window's own holder is destroyed before the window's children.
class TiledSurface : public QWidget {
public:
    TiledSurface(QMainWindow* window, const PictureHolder& tile)
        : QWidget(window), window_(window), tile_(tile) {}

protected:
    // The size handed to TileBackground is the window's outer one, with title bar, frame and menu
    // bar, and not that of this surface. The painter clips to the surface, so whatever is drawn
    // beyond its edges is lost without harm.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect outer = window_->frameGeometry();
        TileBackground(painter, QSizeF(pixelsToTwips(outer.width()), pixelsToTwips(outer.height())),
                       tile_);
    }

private:
    QMainWindow* window_;
    const PictureHolder tile_;
};

// The six digit labels: large, opaque and framed.
Label* makeDigits(QWidget* parent, int left, int width, DesignColor color) {
    // All six share one top and one height, so only the left edge and the width tell them apart.
    // The text starts empty; showDigits fills it in.
    return makeLabel(parent, QString(),
                     {.place = twipsRect(left, 2220, width, 1455),
                      .font = designFont(QStringLiteral("Arial Narrow"), 72, true),
                      .foreColor = bgr(color),
                      .backColor = bgr(DesignColor::LightGrey),
                      .opaque = true,
                      .border = true,
                      .alignment = Qt::AlignHCenter});
}

// The four colons, which lie over the digits and let them show through.
Label* makeColon(QWidget* parent, int left, DesignColor color) {
    // Each colon's box reaches 75 twips into the digits on its left: the first one starts at 780,
    // while the left hours run from 120 to 855. An opaque colon would cut off that strip.
    return makeLabel(parent, QStringLiteral(":"),
                     {.place = twipsRect(left, 2460, 195, 1215),
                      .font = designFont(QStringLiteral("Arial"), 48),
                      .foreColor = bgr(color),
                      .backColor = bgr(DesignColor::LightGrey)});
}

} // namespace

// The steps lean on each other. The tile is loaded before the surface that copies it, the surface
// exists before the labels and buttons that are its children, and the handlers are connected last,
// when every pointer they use has been set.
Form1::Form1(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral(" Tempovar"));
    setUpDesignWindow(this, Qt::Window);

    PictBckgr.picture = QPixmap(QStringLiteral(":/pictures/tile.jpg"));

    auto* surface = new TiledSurface(this, PictBckgr);
    surface->setFixedSize(twipsSize(8505, 4245));
    // Qt fills the widget with its palette's Window colour before paintEvent runs, so the Dark
    // shade set below shows wherever the tiles do not paint.
    surface->setAutoFillBackground(true);
    QPalette workspace = surface->palette();
    workspace.setColor(QPalette::Window, palette().color(QPalette::Dark));
    surface->setPalette(workspace);
    setCentralWidget(surface);

    buildFaces(surface);
    buildButtons(surface);
    buildMenus();

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    for (QTimer* timer : {Timer1, Timer2}) {
        // This interval holds only until a timer is started with another one: countdownTick
        // restarts a running timer with the time left to the next whole tenth. After 1234 ms of
        // running that is 100 - 34 = 66 ms.
        timer->setInterval(100);
        // Qt's default coarse timers may be off by about 5 percent of their interval; the precise
        // type aims at the millisecond, which the short waits to the next tenth need.
        timer->setTimerType(Qt::PreciseTimer);
        timer->start();
    }
    // The pairing must agree with Timer1_Timer and Timer2_Timer, which tick the left and the right
    // side. If it were swapped, a timer's event would redraw the face of the other side.
    side(Side::Left).timer = Timer1;
    side(Side::Right).timer = Timer2;

    connectHandlers();
    // Ties the window to its layout's size hint, so the user cannot resize it. The surface's own
    // fixed size decides that hint together with the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Sibling widgets stack in the order of their creation, so moving a call here changes what covers
// what. At the end the labels are entered in the two SideControls, through which the countdown
// code reaches them without knowing their names.
void Form1::buildFaces(QWidget* surface) {
    using enum DesignColor;
    // Created back to front: digits, then the colons over them, then the rest.
    lblHoursLeft = makeDigits(surface, 120, 735, LightBlue);
    lblMinLeft = makeDigits(surface, 1020, 1455, Blue);
    lblSecLeft = makeDigits(surface, 2640, 1515, Blue);
    lblHoursRight = makeDigits(surface, 4440, 735, LightMagenta);
    lblMinRight = makeDigits(surface, 5340, 1395, Purple);
    lblSecRight = makeDigits(surface, 6900, 1515, Purple);

    lblDot1 = makeColon(surface, 780, LightBlue);
    lblDot2 = makeColon(surface, 2400, Blue);
    lblDot3 = makeColon(surface, 5100, Magenta);
    lblDot4 = makeColon(surface, 6660, Purple);

    // Each look below serves both faces, and only its place is set anew before each makeLabel
    // call. A call moved ahead of its place line would put the label where the previous one lies.
    LabelLook countdown{.font = designFont(QStringLiteral("Times New Roman"), 9),
                        .foreColor = bgr(LightGrey),
                        .toolTip = QStringLiteral("Second Tenth's Count Down")};
    LabelLook tenths{.font = designFont(QStringLiteral("Arial"), 14.25),
                     .foreColor = bgr(LightGrey),
                     .alignment = Qt::AlignHCenter,
                     .toolTip = QStringLiteral("To hide this use Options Menu")};
    countdown.place = twipsRect(2760, 3960, 855, 255);
    lblCountdown1 = makeLabel(surface, QStringLiteral("Countdown"), countdown);
    tenths.place = twipsRect(3720, 3840, 255, 375);
    lblDecSecLeft = makeLabel(surface, QString(), tenths);
    countdown.place = twipsRect(7080, 3960, 855, 255);
    lblCountdown2 = makeLabel(surface, QStringLiteral("Countdown"), countdown);
    tenths.place = twipsRect(8040, 3840, 255, 375);
    lblDecSecRight = makeLabel(surface, QString(), tenths);

    LabelLook caption{.font = designFont(QStringLiteral("Arial"), 15.75, true),
                      .foreColor = palette().color(QPalette::HighlightedText),
                      .alignment = Qt::AlignHCenter};
    LabelLook count{.font = caption.font,
                    .foreColor = bgr(White),
                    .backColor = bgr(PaleBlue),
                    .opaque = true,
                    .alignment = Qt::AlignRight};
    caption.place = twipsRect(120, 3840, 975, 375);
    Label5 = makeLabel(surface, QStringLiteral("Moves"), caption);
    count.place = twipsRect(1200, 3840, 855, 345);
    MovesLeft = makeLabel(surface, QString(), count);
    caption.place = twipsRect(4440, 3840, 975, 375);
    Label6 = makeLabel(surface, QStringLiteral("Moves"), caption);
    count.place = twipsRect(5520, 3840, 855, 345);
    MovesRight = makeLabel(surface, QString(), count);

    LabelLook name{.font = designFont(QStringLiteral("Times New Roman"), 15.75, true, true),
                   .foreColor = bgr(Cyan),
                   .alignment = Qt::AlignHCenter};
    name.place = twipsRect(720, 1080, 2415, 375);
    LabelLeftName = makeLabel(surface, QStringLiteral("Left Player"), name);
    name.place = twipsRect(5280, 1080, 2655, 375);
    LabelNameRight = makeLabel(surface, QStringLiteral("Right Player"), name);

    // The "Over" panels lie over every label of the faces. Each draws its
    // frame while transparent; its own back colour never shows, as the flag
    // fall makes it black.
    LabelLook over{.font = designFont(QStringLiteral("Courier New"), 48, true),
                   .foreColor = bgr(Green),
                   .border = true,
                   .alignment = Qt::AlignHCenter};
    // In twips, this panel spans 75 to 4215 across and 2115 to 3780 down, while the left digits
    // span 120 to 4155 and 2220 to 3675. Once GameOver makes it opaque it hides all of them, but
    // the tenths digit, which starts at 3840, stays in sight. Digits that are moved or widened
    // need a panel to match.
    over.place = twipsRect(75, 2115, 4140, 1665);
    over.backColor = palette().color(QPalette::Button);
    Label3 = makeLabel(surface, QString(), over);
    over.place = twipsRect(4380, 2115, 4065, 1665);
    over.backColor = bgr(White);
    Label4 = makeLabel(surface, QString(), over);

    // Labels take no clicks: only the ones with a tool tip need the pointer.
    for (Label* label : surface->findChildren<Label*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents, label->toolTip().isEmpty());

    // Filled by position: hours, first colon, minutes, second colon, seconds, tenths, overlay,
    // then a colour. The first seven are all Label pointers, so two that change places still
    // compile and show only as digits in the wrong box. The colour repeats the one that this
    // side's minutes and seconds were made with.
    side(Side::Left).face = {lblHoursLeft, lblDot1,       lblMinLeft, lblDot2,
                             lblSecLeft,   lblDecSecLeft, Label3,     bgr(Blue)};
    side(Side::Right).face = {lblHoursRight, lblDot3,        lblMinRight, lblDot4,
                              lblSecRight,   lblDecSecRight, Label4,      bgr(Purple)};
    side(Side::Left).moves = MovesLeft;
    side(Side::Right).moves = MovesRight;
}

// The row ends at 1560 + 495 = 2055 twips, above the "Over" panels that begin at 2115, so the
// buttons stay visible after a flag fall.
void Form1::buildButtons(QWidget* surface) {
    const QFont captionFont = designFont(QStringLiteral("Arial"), 9.75, true);
    const QFont arrowFont = designFont(QStringLiteral("DejaVu Sans"), 24);
    CommSet = makeControl<CommandButton>(surface, QStringLiteral("&Set"),
                                         {.place = twipsRect(240, 1560, 615, 495),
                                          .font = captionFont,
                                          .toolTip = QStringLiteral("Set Time")});
    // U+21E8 is an arrow to the right: the button stands on the left half and points at the face
    // whose countdown it starts. Command1 below mirrors it with U+21E6.
    Command2 = makeControl<CommandButton>(
        surface, QString(QChar(0x21E8)),
        {.place = twipsRect(2220, 1560, 855, 495),
         .font = arrowFont,
         .toolTip = QStringLiteral("Clock Push Left Button. Press it also to start.")});
    CommPause = makeControl<CommandButton>(
        surface, QStringLiteral("&Pause"),
        {.place = twipsRect(3600, 1560, 1335, 495),
         .font = captionFont,
         .toolTip = QStringLiteral("Click on any button with arrow to resume")});
    Command1 = makeControl<CommandButton>(
        surface, QString(QChar(0x21E6)),
        {.place = twipsRect(5460, 1560, 855, 495),
         .font = arrowFont,
         .toolTip = QStringLiteral("Clock Push Right Button. Press it also to start.")});
    CommReset = makeControl<CommandButton>(surface, QStringLiteral("&Reset"),
                                           {.place = twipsRect(7680, 1560, 735, 495),
                                            .font = captionFont,
                                            .toolTip = QStringLiteral("Reset to defaults")});
    // Enter clicks the focused button, as Space does.
    for (QPushButton* button : {CommSet, Command2, CommPause, Command1, CommReset})
        button->setAutoDefault(true);
    // Each call puts its second button right after its first, so the chain has to be built from
    // front to back. Tab goes from one arrow button straight to the other, although Pause stands
    // between them on the screen.
    setTabOrder(CommSet, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, CommPause);
    setTabOrder(CommPause, CommReset);

    // Crosswise on purpose: a side's startButton is the one that starts its countdown, and that
    // button stands on the opponent's half.
    side(Side::Left).startButton = Command1;
    side(Side::Right).startButton = Command2;
}

void Form1::buildMenus() {
    // Every shortcut must stay unique within the window. With two items on the same key Qt finds
    // the key ambiguous and triggers neither.
    auto addItem = [this](QMenu* menu, const QString& caption, const QKeySequence& shortcut) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        // The keys act only while the main window is the active one, so Ctrl+R typed in the help
        // window does not reset the game.
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    // Menus keep the desktop's menu font, as their drop-downs do; the window's
    // own font is for its controls.
    menuBar()->setFont(QApplication::font(menuBar()));
    mnuFileMain = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileSet =
        addItem(mnuFileMain, QStringLiteral("&Set time"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileReset =
        addItem(mnuFileMain, QStringLiteral("&Reset game"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuPref = addItem(mnuFileMain, QStringLiteral("&Options"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileExit = addItem(mnuFileMain, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuGameMain = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuGameRight = addItem(mnuGameMain, QStringLiteral("R&ight Player's countdown"),
                           QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuGameLeft = addItem(mnuGameMain, QStringLiteral("&Left Player's countdown"),
                          QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuGamePause =
        addItem(mnuGameMain, QStringLiteral("&Pause"), QKeySequence(Qt::CTRL | Qt::Key_P));

    mnuHelpMain = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpGeneral = addItem(mnuHelpMain, QStringLiteral("General help"), QKeySequence(Qt::Key_F1));
    mnuHelpAbout =
        addItem(mnuHelpMain, QStringLiteral("About"), QKeySequence(Qt::CTRL | Qt::Key_A));

    // The menu items are named after the countdown they start, so nothing crosses here, unlike the
    // buttons: mnuGameLeft is the twin of Command1, which stands on the right. GameOver leaves
    // both items as they are.
    side(Side::Left).startItem = mnuGameLeft;
    side(Side::Right).startItem = mnuGameRight;
}
