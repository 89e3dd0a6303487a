#include "setup/WrongInput.h"

#include <QMessageBox>

void reportWrongInput(QWidget* field, const QString& message, const QString& title) {
    QWidget* window = field->window();
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, window);
    box.exec();
    // Typing goes on in the field's window, whatever the window system
    // activates once the box has gone.
    window->activateWindow();
}
