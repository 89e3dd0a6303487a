/*
 * A label showing the site's address, which it opens in the browser when a left or right click on
 * it is released.
 */
#include "info/LinkLabel.h"

#include "app/Platform.h"

#include <QMouseEvent>

QString ProductSiteUrl() {
    return QStringLiteral(TEMPOVAR_SITE_URL);
}

namespace {

QCursor linkCursor() {
    // The fingertip of the hand picture.
    return QCursor(QPixmap(QStringLiteral(":/cursors/link.png")), 12, 1);
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent, Browser& browser, CursorFrom cursorFrom)
    : Label(parent, ProductSiteUrl()), browser_(browser) {
    // Without mouse tracking, Qt sends moves only while a button is held, so the later hand cursor
    // would not appear on hovering.
    if (cursorFrom == CursorFrom::Creation)
        setCursor(linkCursor());
    else
        setMouseTracking(true);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    // setCursor sets this attribute, so only the first move loads the picture.
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(linkCursor());
    Label::mouseMoveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        browser_.open(QUrl(ProductSiteUrl()));
    Label::mouseReleaseEvent(event);
}
