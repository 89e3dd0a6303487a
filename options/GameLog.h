#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

class WallClock;

// "vemk" + month + day + ".txt", no leading zeros: 25 January and 5 December
// share vemk125.txt.
QString logFileName(const QDate& date);

// The general date text: the short date, a blank and the time of day with
// seconds; the date alone at exactly midnight.
QString generalDateText(const QDateTime& when, const QLocale& locale,
                        const QString& shortDateFormat, const QString& longTimeFormat);
QString generalDateText(const QDateTime& when, const QLocale& locale);
// A time format without its time-zone name and the brackets or separator
// that set the name off; the locale's long time format taken that way. A
// stamp is the last eight characters of the general date text; a zone would take them.
QString timeFormatWithoutZone(const QString& format);
QString longTimeFormatWithoutZone(const QLocale& locale);

// The day's game log: a plain text file in the given folder, opened, appended
// to and closed for every entry. An entry goes in whole or not at all; a
// failed write is reported on standard error and the game goes on.
class GameLog {
public:
    GameLog(const WallClock& clock, QString directory, QLocale locale = QLocale());

    // Appends the two header lines that start a game's record.
    void WriteLogHeader();
    // Appends one entry: an event line when bEventLine is not 0, else a
    // duration line "M:S elapsed".
    void WriteLogLine(const QDateTime& dWhen, qint16 iMoveNo, const QString& sText, qint32 vMinutes,
                      qint32 vSeconds, qint16 bEventLine);

    // Where today's entries go.
    QString currentFilePath() const;

private:
    void append(const QString& lines);

    const WallClock& clock_;
    QString directory_;
    QLocale locale_;
};
