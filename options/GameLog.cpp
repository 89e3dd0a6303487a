/*
 * Builds the text of game log entries and appends them to a file named after the current day. Each
 * entry is formatted in full first, then handed over in one piece, and the file path is worked out
 * anew for it. So a game that runs past midnight goes on in the next day's file.
 */
#include "options/GameLog.h"

#include "app/Platform.h"
#include "options/LogFile.h"

#include <QDir>

QString logFileName(const QDate& date) {
    return QStringLiteral("vemk%1%2.txt").arg(date.month()).arg(date.day());
}

QString generalDateText(const QDateTime& when, const QLocale& locale,
                        const QString& shortDateFormat, const QString& longTimeFormat) {
    const QString date = locale.toString(when.date(), shortDateFormat);
    const QTime t = when.time();
    // Milliseconds don't count: 00:00:00.500 is still midnight here.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return date;
    return date + QLatin1Char(' ') + locale.toString(when.time(), longTimeFormat);
}

QString timeFormatWithoutZone(const QString& format) {
    // Drop every unquoted run of 't' (the zone name) with what only frames it:
    // the blanks and a comma before it, and brackets around it.
    const auto chopBlanks = [](QString& text) {
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
    };
    QString out;
    bool quoted = false;
    bool dropClosing = false;
    // For "HH:mm:ss (t)", the 't' takes the bracket and the blank off the end of out, leaving
    // "HH:mm:ss", and dropClosing then swallows the ")". In a longer run such as "tttt" the later
    // letters find nothing more to chop, and dropClosing stays set.
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) {
            chopBlanks(out);
            if (out.endsWith(QLatin1Char('(')) || out.endsWith(QLatin1Char('['))) {
                out.chop(1);
                dropClosing = true;
            }
            chopBlanks(out);
            if (out.endsWith(QLatin1Char(',')))
                out.chop(1);
            continue;
        }
        if (dropClosing && (c == QLatin1Char(')') || c == QLatin1Char(']'))) {
            dropClosing = false;
            continue;
        }
        // Any other character after the zone ends the wait, so a later, unrelated bracket is kept.
        dropClosing = false;
        out += c;
    }
    // A zone at the front leaves the blank that followed it: "t HH:mm" gives " HH:mm" before
    // trimming.
    return out.trimmed();
}

QString longTimeFormatWithoutZone(const QLocale& locale) {
    return timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString generalDateText(const QDateTime& when, const QLocale& locale) {
    return generalDateText(when, locale, locale.dateFormat(QLocale::ShortFormat),
                           longTimeFormatWithoutZone(locale));
}

GameLog::GameLog(const WallClock& clock, QString directory, QLocale locale)
    : clock_(clock), directory_(std::move(directory)), locale_(std::move(locale)) {}

QString GameLog::currentFilePath() const {
    const QString name = logFileName(clock_.now().date());
    // Without a folder the bare name is relative to the process's working directory.
    return directory_.isEmpty() ? name : QDir(directory_).filePath(name);
}

void GameLog::WriteLogHeader() {
    // Appended, never emptied: a day's earlier games (and another date's that
    // share the name) stay in the file.
    append(QStringLiteral("Welcome to Tempovar by Brenwick!\r\n") + QStringLiteral("It is ") +
           generalDateText(clock_.now(), locale_) + QStringLiteral(" now\r\n"));
}

void GameLog::WriteLogLine(const QDateTime& dWhen, qint16 iMoveNo, const QString& sText,
                           qint32 vMinutes, qint32 vSeconds, qint16 bEventLine) {
    // dWhen supplies only the stamp; the file is chosen by the clock at the time of writing.
    const QString stamp = generalDateText(dWhen, locale_).right(8);
    // The numbers are not padded: 3 minutes and 7 seconds give "3:7 elapsed".
    const QString tail = bEventLine != 0
                             ? QStringLiteral(" ")
                             : QStringLiteral("%1:%2 elapsed").arg(vMinutes).arg(vSeconds);
    // Nothing separates the move number from sText, nor sText from the duration, so any blank
    // there has to come with sText.
    append(stamp + QStringLiteral(" Move ") + QString::number(iMoveNo) + sText + tail +
           QStringLiteral("\r\n"));
}

void GameLog::append(const QString& lines) {
    if (const QString failure = appendWhole(currentFilePath(), lines.toUtf8()); !failure.isEmpty())
        qWarning("Game log: %s", qUtf8Printable(failure));
}
