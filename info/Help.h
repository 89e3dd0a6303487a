#pragma once

#include <QWidget>

class Label;
class LinkLabel;
class Program;
class QPushButton;
class QWindow;

// The help window: short hints in coloured labels and the site's link, on a
// background that takes a new random colour at each activation.
class Help : public QWidget {
    Q_OBJECT
public:
    explicit Help(Program& program);

    // Handlers, named after their control and event.
    void Form_Activate();
    void Command1_Click();

    // The controls, by their fixed names: the title, the hints from top to
    // bottom, OK, and the site's link with its caption.
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label10 = nullptr;
    QPushButton* Command1 = nullptr;
    Label* Label9 = nullptr;     // "Official site and download:"
    LinkLabel* Label8 = nullptr; // the site's link

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void focusWindowChanged(QWindow* now);

    Program& program_;
    // Whether one of the program's windows had the focus before the last change.
    bool programWasActive_ = false;
};
