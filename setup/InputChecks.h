#pragma once

class QComboBox;
class QLineEdit;

// The checks the time fields run as they are edited. A rejected input is
// reported in a modal box and the field reset to "0".

// Rejects a box that is empty or whose last character is not a digit; the
// reset "0" is then selected, with the focus in the box.
void CheckTypedDigit(QLineEdit* oBox);

// Rejects a combo whose text is empty or not one unbroken run of
// "1234567890" (so 12 and 789 pass, 21 and 10 do not). Focus stays put. A
// run that is no valid hour, such as 12, is left to the range test when the
// focus leaves the combo, which names the range.
void CheckComboDigits(QComboBox* oCombo);

// Gives a non-empty box the focus with its whole text selected; an empty box
// is left alone.
void SelectAllText(QLineEdit* oBox);
