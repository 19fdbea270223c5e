/*
 * Creates an OK-only box under `parent`, opens it without blocking and returns it; closing it
 * deletes it.
 */
#include "message_box.h"

namespace lumivo::app {

QMessageBox* showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

}  // namespace lumivo::app
