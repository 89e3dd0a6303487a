#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// Places and sizes are kept in twips (1/1440 inch) and shown at the screen's
// logical DPI; fonts are given by family and point size.
double logicalDpi();
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QRect twipsRect(int left, int top, int width, int height);
// A window's or client area's size.
QSize twipsSize(int width, int height);

QFont designFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);
