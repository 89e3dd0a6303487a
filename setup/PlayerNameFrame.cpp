/*
 * Doubles each "&" on a copy of the name, so "A&B" is set as "A&&B".
 */
#include "setup/PlayerNameFrame.h"

#include <QGroupBox>

void showPlayerName(QGroupBox* frame, const QString& name) {
    frame->setTitle(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
