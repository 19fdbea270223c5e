// The birth-chart page (生辰八字): the chart of the naming date of page 0, or of the page's own date.
#include <array>
#include <optional>

#include "chart/birth_chart.h"
#include "gbk_text.h"
#include "main_window.h"
#include "message_box.h"

namespace lumivo::app {
namespace {

// The selected item of a date box as a number; nothing when the box holds no number.
std::optional<int> selectedNumber(const QComboBox* box) {
    bool ok = false;
    int value = box->currentText().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

void MainWindow::onBirthChartQuery() {
    queryBirthChart();
}

void MainWindow::queryBirthChart() {
    BirthChartPage& chart = *pages_.birthChart;
    const ModeChoicePage& naming = *pages_.modeChoice;
    // The page's own date when 自定义日期 is chosen, otherwise the naming date (its minutes unused).
    const bool custom = chart.customDate->isChecked();
    const std::array<const QComboBox*, 4> boxes =
        custom ? std::array<const QComboBox*, 4>{chart.year, chart.month, chart.day, chart.hour}
               : std::array<const QComboBox*, 4>{naming.year, naming.month, naming.day, naming.hour};
    std::array<std::optional<int>, 4> numbers;
    for (size_t i = 0; i < boxes.size(); ++i) numbers[i] = selectedNumber(boxes[i]);
    if (!numbers[0] || !numbers[1] || !numbers[2] || !numbers[3]) {
        showMessage(this, QMessageBox::Warning, QStringLiteral("提示"), QStringLiteral("请先选择出生日期。"));
        return;
    }
    const BirthMoment moment{*numbers[0], *numbers[1], *numbers[2], *numbers[3]};
    // The day lists offer 31 days in every month: a day the month does not have leaves the chart as
    // it was.
    if (!birthMomentExists(moment)) {
        showMessage(this, QMessageBox::Warning, QStringLiteral("提示"),
                    QStringLiteral("%1年%2月没有%3日，请重新选择出生日期。")
                        .arg(moment.year)
                        .arg(moment.month)
                        .arg(moment.day));
        return;
    }

    lumivo::queryBirthChart(chartState_, moment);
    chart.chartText->setPlainText(fromGbk(chartState_.chartText));
    chart.elementsHolder->setText(fromGbk(chartState_.elementList));
    chart.missingHolder->setText(fromGbk(chartState_.missingElements));
}

}  // namespace lumivo::app
