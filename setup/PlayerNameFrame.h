#pragma once

class QGroupBox;
class QString;

// Shows a player's name as a side frame's caption, exactly as typed: an "&"
// in a name is a character, not an access key.
void showPlayerName(QGroupBox* frame, const QString& name);
