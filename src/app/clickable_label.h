#pragma once
// A label that answers the mouse, for the generation-character marker and the web address.
#include <QLabel>
#include <QMouseEvent>

namespace lumivo::app {

class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  Q_SIGNALS:
    void pressed();   // left button pressed on the label
    void released();  // left button released on the label

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Q_EMIT pressed();
        QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT released();
        QLabel::mouseReleaseEvent(event);
    }
};

}  // namespace lumivo::app
