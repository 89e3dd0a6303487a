// The main window's design: every control in its place, font and colour.
#include "clock/Form1.h"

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

constexpr unsigned LightGrey = 0xE0E0E0;

// The client area below the menu bar; it paints the tiles.
class TiledSurface : public QWidget {
public:
    TiledSurface(QMainWindow* window, const PictureHolder& tile)
        : QWidget(window), window_(window), tile_(tile) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect outer = window_->frameGeometry();
        TileBackground(painter, QSizeF(pixelsToTwips(outer.width()), pixelsToTwips(outer.height())),
                       tile_);
    }

private:
    QMainWindow* window_;
    const PictureHolder& tile_;
};

Label* makeLabel(QWidget* parent, QRect place, const QFont& font, Qt::Alignment align,
                 unsigned foreColor, const QString& tooltip = QString()) {
    auto* label = new Label(parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    label->setForeColor(bgr(foreColor));
    label->setToolTip(tooltip);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, tooltip.isEmpty());
    return label;
}

Label* makeDigits(QWidget* parent, int left, int width, unsigned foreColor) {
    Label* label = makeLabel(parent, twipsRect(left, 2220, width, 1455),
                             designFont(QStringLiteral("Arial Narrow"), 72, true), Qt::AlignHCenter,
                             foreColor);
    label->setBackColor(bgr(LightGrey));
    label->setOpaque(true);
    label->setBorder(true);
    return label;
}

Label* makeColon(QWidget* parent, int left, unsigned foreColor) {
    Label* label = makeLabel(parent, twipsRect(left, 2460, 195, 1215),
                             designFont(QStringLiteral("Arial"), 48), Qt::AlignLeft, foreColor);
    label->setText(QStringLiteral(":"));
    label->setBackColor(bgr(LightGrey));
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, const QFont& font, int left,
                        int width, const QString& tooltip) {
    auto* button = new CommandButton(caption, parent);
    button->setGeometry(twipsRect(left, 1560, width, 495));
    button->setFont(font);
    button->setToolTip(tooltip);
    // Enter clicks the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace

Form1::Form1(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral(" Tempovar"));
    setUpDesignWindow(this, Qt::Window);

    PictBckgr.picture = QPixmap(QStringLiteral(":/pictures/tile.jpg"));

    auto* surface = new TiledSurface(this, PictBckgr);
    surface->setFixedSize(twipsToPixels(8505), twipsToPixels(4245));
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
        timer->setInterval(100);
        timer->setTimerType(Qt::PreciseTimer);
        timer->start();
    }
    side(Side::Left).timer = Timer1;
    side(Side::Right).timer = Timer2;

    connectHandlers();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form1::buildFaces(QWidget* surface) {
    // Created back to front: digits, then the colons over them, then the rest.
    lblHoursLeft = makeDigits(surface, 120, 735, 0xFF8080);
    lblMinLeft = makeDigits(surface, 1020, 1455, 0xFF0000);
    lblSecLeft = makeDigits(surface, 2640, 1515, 0xFF0000);
    lblHoursRight = makeDigits(surface, 4440, 735, 0xFF80FF);
    lblMinRight = makeDigits(surface, 5340, 1395, 0xC000C0);
    lblSecRight = makeDigits(surface, 6900, 1515, 0xC000C0);

    lblDot1 = makeColon(surface, 780, 0xFF8080);
    lblDot2 = makeColon(surface, 2400, 0xFF0000);
    lblDot3 = makeColon(surface, 5100, 0xFF00FF);
    lblDot4 = makeColon(surface, 6660, 0xC000C0);

    const QFont countdownFont = designFont(QStringLiteral("Times New Roman"), 9);
    const QFont tenthsFont = designFont(QStringLiteral("Arial"), 14.25);
    const QString countdownTip = QStringLiteral("Second Tenth's Count Down");
    const QString tenthsTip = QStringLiteral("To hide this use Options Menu");
    lblCountdown1 = makeLabel(surface, twipsRect(2760, 3960, 855, 255), countdownFont,
                              Qt::AlignLeft, LightGrey, countdownTip);
    lblCountdown1->setText(QStringLiteral("Countdown"));
    lblDecSecLeft = makeLabel(surface, twipsRect(3720, 3840, 255, 375), tenthsFont,
                              Qt::AlignHCenter, LightGrey, tenthsTip);
    lblCountdown2 = makeLabel(surface, twipsRect(7080, 3960, 855, 255), countdownFont,
                              Qt::AlignLeft, LightGrey, countdownTip);
    lblCountdown2->setText(QStringLiteral("Countdown"));
    lblDecSecRight = makeLabel(surface, twipsRect(8040, 3840, 255, 375), tenthsFont,
                               Qt::AlignHCenter, LightGrey, tenthsTip);

    const QFont movesFont = designFont(QStringLiteral("Arial"), 15.75, true);
    const QColor highlightedText = palette().color(QPalette::HighlightedText);
    Label5 = makeLabel(surface, twipsRect(120, 3840, 975, 375), movesFont, Qt::AlignHCenter, 0);
    Label5->setForeColor(highlightedText);
    Label5->setText(QStringLiteral("Moves"));
    MovesLeft =
        makeLabel(surface, twipsRect(1200, 3840, 855, 345), movesFont, Qt::AlignRight, 0xFFFFFF);
    Label6 = makeLabel(surface, twipsRect(4440, 3840, 975, 375), movesFont, Qt::AlignHCenter, 0);
    Label6->setForeColor(highlightedText);
    Label6->setText(QStringLiteral("Moves"));
    MovesRight =
        makeLabel(surface, twipsRect(5520, 3840, 855, 345), movesFont, Qt::AlignRight, 0xFFFFFF);
    for (Label* moves : {MovesLeft, MovesRight}) {
        moves->setBackColor(bgr(0xFFC0C0));
        moves->setOpaque(true);
    }

    const QFont nameFont = designFont(QStringLiteral("Times New Roman"), 15.75, true, true);
    LabelLeftName =
        makeLabel(surface, twipsRect(720, 1080, 2415, 375), nameFont, Qt::AlignHCenter, 0xFFFF00);
    LabelLeftName->setText(QStringLiteral("Left Player"));
    LabelNameRight =
        makeLabel(surface, twipsRect(5280, 1080, 2655, 375), nameFont, Qt::AlignHCenter, 0xFFFF00);
    LabelNameRight->setText(QStringLiteral("Right Player"));

    // The overlays lie over every label of the faces.
    const QFont overFont = designFont(QStringLiteral("Courier New"), 48, true);
    Label3 =
        makeLabel(surface, twipsRect(75, 2115, 4140, 1665), overFont, Qt::AlignHCenter, 0x00FF00);
    Label3->setBackColor(palette().color(QPalette::Button));
    Label4 =
        makeLabel(surface, twipsRect(4380, 2115, 4065, 1665), overFont, Qt::AlignHCenter, 0x00FF00);
    Label4->setBackColor(bgr(0xFFFFFF));
    for (Label* overlay : {Label3, Label4})
        overlay->setBorder(true);

    side(Side::Left).face = {lblHoursLeft,  lblDot1,       lblMinLeft, lblDot2,      lblSecLeft,
                             lblDecSecLeft, lblCountdown1, Label3,     bgr(0xFF0000)};
    side(Side::Right).face = {lblHoursRight,  lblDot3,       lblMinRight, lblDot4,      lblSecRight,
                              lblDecSecRight, lblCountdown2, Label4,      bgr(0xC000C0)};
    side(Side::Left).moves = MovesLeft;
    side(Side::Right).moves = MovesRight;
    side(Side::Left).name = LabelLeftName;
    side(Side::Right).name = LabelNameRight;
}

void Form1::buildButtons(QWidget* surface) {
    const QFont captionFont = designFont(QStringLiteral("Arial"), 9.75, true);
    const QFont arrowFont = designFont(QStringLiteral("DejaVu Sans"), 24);
    CommSet = makeButton(surface, QStringLiteral("&Set"), captionFont, 240, 615,
                         QStringLiteral("Set Time"));
    Command2 = makeButton(surface, QString(QChar(0x21E8)), arrowFont, 2220, 855,
                          QStringLiteral("Clock Push Left Button. Press it also to start."));
    CommPause = makeButton(surface, QStringLiteral("&Pause"), captionFont, 3600, 1335,
                           QStringLiteral("Click on any button with arrow to resume"));
    Command1 = makeButton(surface, QString(QChar(0x21E6)), arrowFont, 5460, 855,
                          QStringLiteral("Clock Push Right Button. Press it also to start."));
    CommReset = makeButton(surface, QStringLiteral("&Reset"), captionFont, 7680, 735,
                           QStringLiteral("Reset to defaults"));
    setTabOrder(CommSet, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, CommPause);
    setTabOrder(CommPause, CommReset);

    side(Side::Left).startButton = Command1;
    side(Side::Right).startButton = Command2;
}

void Form1::buildMenus() {
    auto addItem = [this](QMenu* menu, const QString& caption, const QKeySequence& shortcut) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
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

    side(Side::Left).startItem = mnuGameLeft;
    side(Side::Right).startItem = mnuGameRight;
}
