#pragma once

#include "app/Label.h"

class Browser;

// The web address of the program's site, fixed when the program is built.
QString ProductSiteUrl();

// A label that shows the site's address and opens it in the default browser
// when the left or the right button is released over it.
class LinkLabel : public Label {
    Q_OBJECT
public:
    enum class CursorFrom { Creation, FirstMove };

    LinkLabel(QWidget* parent, Browser& browser, CursorFrom cursorFrom);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Browser& browser_;
};
