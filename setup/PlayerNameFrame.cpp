/*
 * Doubles each ampersand, so "R&D" is set as "R&&D".
 */
#include "setup/PlayerNameFrame.h"

#include <QGroupBox>

void ShowPlayerName(QGroupBox* frame, const QString& name) {
    frame->setTitle(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
