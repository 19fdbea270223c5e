#pragma once
// The strip that tells the user a job is generating names: a turning ring of dots beside the text
// "正在生成,请稍等一下......". It floats over the main window without blocking it.
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace lumivo::app {

// The turning ring of dots; it turns only while shown.
class BusyDots : public QWidget {
    Q_OBJECT
  public:
    explicit BusyDots(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {28, 28}; }
    int step() const { return step_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTimer timer_;
    int step_ = 0;
};

class WaitWindow : public QWidget {
    Q_OBJECT
  public:
    // `owner` is the main window: the strip stays above it and is placed over its centre.
    explicit WaitWindow(QWidget* owner);

    // Shows the strip over the owner's centre without taking the keyboard from it.
    void showOverOwner();

    QLabel* text;
    BusyDots* dots;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lumivo::app
