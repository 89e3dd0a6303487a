#pragma once

#include <QValidator>

// Keeps a box's text on one line: a line break or other control character
// that a paste or a drop brings in becomes a blank, so that a name never
// splits a log line in two.
class OneLineText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
