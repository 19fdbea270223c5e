// The handlers of the pages and their wiring to the controls. The behaviour of the naming modes, the
// chart, the scoring, the records and the poetry source is added by the parts of the program that own
// it; until then their handlers are empty and the controls are live but do nothing.
#include <QButtonGroup>

#include <array>

#include "main_window.h"
#include "naming_modes.h"

namespace lumivo::app {

void MainWindow::connectPageHandlers() {
    const MainPages& p = pages_;
    for (size_t i = 0; i < p.modeChoice->modes.size(); ++i) {
        int mode = static_cast<int>(i);
        connect(p.modeChoice->modes[i], &QRadioButton::clicked, this, [this, mode] { onModeChosen(mode); });
    }
    connect(p.modeChoice->startButton, &QPushButton::clicked, this, &MainWindow::onStartNaming);
    connect(p.modeChoice->generationCharMarker, &ClickableLabel::released, this,
            &MainWindow::onGenerationCharMarker);

    connect(p.highScore->pauseButton, &QPushButton::clicked, this, &MainWindow::onHighScorePause);
    connect(p.highScore->againButton, &QPushButton::clicked, this, &MainWindow::onHighScoreAgain);
    connect(p.highScore->exportButton, &QPushButton::clicked, this, &MainWindow::onHighScoreExport);

    connect(p.poetry->poetList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::onPoetChosen);
    connect(p.poetry->poemList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::onPoemChosen);
    connect(p.poetry->usePoemButton, &QPushButton::clicked, this, &MainWindow::onUsePoem);
    connect(p.poetry->checkAllButton, &QPushButton::clicked, this, &MainWindow::onCheckAllChars);
    connect(p.poetry->invertButton, &QPushButton::clicked, this, &MainWindow::onInvertChars);
    connect(p.poetry->clearButton, &QPushButton::clicked, this, &MainWindow::onClearChars);
    connect(p.poetry->generateButton, &QPushButton::clicked, this, &MainWindow::onPoetryGenerate);
    connect(p.poetry->sourceGenerateButton, &QPushButton::clicked, this, &MainWindow::onSourcesGenerate);
    connect(p.poetry->sourceExportButton, &QPushButton::clicked, this, &MainWindow::onSourcesExport);

    connect(p.combination->generateButton, &QPushButton::clicked, this, &MainWindow::onCombinationGenerate);
    connect(p.petName->generateButton, &QPushButton::clicked, this, &MainWindow::onPetNameGenerate);
    connect(p.englishName->generateButton, &QPushButton::clicked, this, &MainWindow::onEnglishGenerate);
    connect(p.englishName->list, &QTableView::doubleClicked, this, &MainWindow::onEnglishNameDoubleClicked);
    connect(p.birthChart->queryButton, &QPushButton::clicked, this, &MainWindow::onBirthChartQuery);
    connect(p.scoring->scoreButton, &QPushButton::clicked, this, &MainWindow::onScoreName);

    for (QTableView* list : {p.highScore->list, p.superLucky->list, p.poetry->list, p.poetry->sourceList,
                             p.petName->list, p.combination->list, p.scoring->list, p.records->list}) {
        connect(list, &QTableView::doubleClicked, this, [this, list] { onNameDoubleClicked(list); });
    }
    connect(p.records->list, &QWidget::customContextMenuRequested, this, &MainWindow::onRecordsMenuRequested);
    connect(p.records->deleteRecord, &QAction::triggered, this, &MainWindow::onDeleteRecord);

    for (int row = 0; row < 4; ++row)
        connect(p.superLucky->rowBoxes[static_cast<size_t>(row)], &QCheckBox::clicked, this,
                [this, row] { onSuperLuckyRowBox(row); });
    connect(p.superLucky->generateButton, &QPushButton::clicked, this, &MainWindow::onSuperLuckyGenerate);
    connect(p.superLucky->pauseButton, &QPushButton::clicked, this, &MainWindow::onSuperLuckyPause);
    connect(p.superLucky->exportButton, &QPushButton::clicked, this, &MainWindow::onSuperLuckyExport);
    connect(p.classic->againButton, &QPushButton::clicked, this, &MainWindow::onClassicAgain);
    connect(p.classic->exportButton, &QPushButton::clicked, this, &MainWindow::onClassicExport);

    // 排除谐音不雅、字义不佳的名字 is one choice: ticking it on any result page ticks it on all of them.
    const std::array<QCheckBox*, 5> avoidBoxes = {p.highScore->avoidUnfit, p.superLucky->avoidUnfit,
                                                  p.classic->avoidUnfit, p.combination->avoidUnfit,
                                                  p.petName->avoidUnfit};
    for (QCheckBox* box : avoidBoxes)
        connect(box, &QCheckBox::toggled, this, [avoidBoxes](bool on) {
            for (QCheckBox* other : avoidBoxes) other->setChecked(on);
        });
}

// Choosing a mode shows its hint in the status bar.
void MainWindow::onModeChosen(int mode) {
    const NamingMode& m = namingModes()[static_cast<size_t>(mode)];
    setStatus(m.statusImage, QString::fromUtf16(m.statusText));
}

void MainWindow::onRecordsMenuRequested(const QPoint& at) {
    pages_.records->menu->popup(pages_.records->list->viewport()->mapToGlobal(at));
}

// ---- Filled in by the parts that own these behaviours.

}  // namespace lumivo::app
