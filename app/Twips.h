#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// The window design's unit of places and sizes: twips (1/1440 inch), at the
// screen's logical DPI; and its fonts.
double logicalDpi();
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QRect twipsRect(int left, int top, int width, int height);
// A window's or client area's size.
QSize twipsSize(int width, int height);

QFont designFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);
