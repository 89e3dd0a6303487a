#pragma once

#include <QDialog>
#include <array>

class DotSurface;
class InvertLine;
class Label;
class LinkLabel;
class Program;
class QLabel;
class QPushButton;
class QTimer;

// "V. major.minor.revision May 2002": the date stays fixed.
QString versionText(qint16 major, qint16 minor, qint16 revision);

// The About window: title, version, acknowledgements and the site's link,
// with a dot of a random colour added every half second.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Program& program);

    // Handlers, named after their control and event.
    void TimerAbout_Timer();
    void cmdOK_Click();

    // Esc and the close box do what OK does.
    void reject() override;

    // The controls, by their fixed names.
    Label* Label1 = nullptr; // the title
    QLabel* picIcon = nullptr;
    Label* lblVersion = nullptr;
    Label* lblDescription = nullptr;
    std::array<InvertLine*, 1> Line1{}; // a line drawn inverting what lies under it
    QPushButton* cmdOK = nullptr;
    Label* Label2 = nullptr;     // "Official site and download:"
    LinkLabel* Label8 = nullptr; // the site's link
    QTimer* TimerAbout = nullptr;
    // The layer the dots are drawn on; it keeps none of them.
    DotSurface* dotSurface = nullptr;

    // Ticks left before the controls are drawn afresh over the dots.
    qint16 RefreshCountdown = 0;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void repaintControls();

    Program& program_;
};
