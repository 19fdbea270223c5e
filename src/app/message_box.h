#pragma once
// Message boxes as the program shows them: a text, an icon, a title and one OK button, opened over
// their window without blocking (no nested event loop); the box deletes itself when closed.
#include <QMessageBox>
#include <QString>

namespace lumivo::app {

QMessageBox* showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace lumivo::app
