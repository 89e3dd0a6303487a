#pragma once

class QString;
class QWidget;

// Answers a wrong input in a field: a modal box with the critical-stop icon,
// the message, the title and one OK button; returns when it has been closed.
void reportWrongInput(QWidget* field, const QString& message, const QString& title);
