#pragma once
// The five strengths of a birth chart as a small bar picture: one row per element (木 火 土 金 水), a
// bar on a common scale and the number.
#include <QWidget>
#include <array>

namespace lumivo::app {

class StrengthBars : public QWidget {
    Q_OBJECT
  public:
    explicit StrengthBars(QWidget* parent = nullptr);

    // Strengths in tenths, 木 火 土 金 水; all zero draws empty rows (no chart).
    void setTenths(const std::array<int, 5>& tenths);
    const std::array<int, 5>& tenths() const { return tenths_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<int, 5> tenths_{};
};

}  // namespace lumivo::app
