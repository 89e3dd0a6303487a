/*
 * Overwrites control characters and Unicode line or paragraph separators one for one, so the
 * length stays the same.
 */
#include "setup/OneLineText.h"

QValidator::State OneLineText::validate(QString& input, int& /*pos*/) const {
    for (QChar& ch : input) {
        const QChar::Category kind = ch.category();
        if (kind == QChar::Other_Control || kind == QChar::Separator_Line ||
            kind == QChar::Separator_Paragraph)
            ch = QLatin1Char(' ');
    }
    return Acceptable;
}
