#pragma once

#include "setup/OneLineText.h"

class QLineEdit;

// What a name box takes: one line (see OneLineText) of at most a number of
// characters as a person counts them, a letter with its accents or an emoji
// with its modifiers being one (a grapheme cluster, the step of the box's own
// caret). Of what comes in at the caret, typed, pasted or dropped, a text too
// long keeps only the characters that fit; when none of them fits, the input
// is refused as a maximum length refuses it and the box keeps its text.
class PlayerNameText : public OneLineText {
public:
    PlayerNameText(QLineEdit* box, int maxCharacters);
    State validate(QString& input, int& pos) const override;

private:
    int maxCharacters_;
    QString before_; // the box's text before the change in hand
};
