#include "setup/PlayerNameText.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace {

int characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

PlayerNameText::PlayerNameText(QLineEdit* box, int maxCharacters)
    : OneLineText(box), maxCharacters_(maxCharacters), before_(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State PlayerNameText::validate(QString& input, int& pos) const {
    OneLineText::validate(input, pos);
    int excess = characterCount(input) - maxCharacters_;
    if (excess <= 0)
        return Acceptable;

    // What came in ends at the caret: as many of its last characters go as
    // there are too many, and more should the rest join up otherwise.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
    finder.setPosition(pos);
    const qsizetype end = finder.isAtBoundary() ? pos : finder.toPreviousBoundary();
    QString kept;
    while (excess > 0) {
        for (; excess > 0; --excess)
            if (finder.toPreviousBoundary() < 0)
                return Invalid;
        kept = input.left(finder.position()) + input.mid(end);
        excess = characterCount(kept) - maxCharacters_;
    }
    if (kept == before_)
        return Invalid;
    pos = finder.position() + (pos - end);
    input = kept;
    return Acceptable;
}
