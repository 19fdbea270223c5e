// Sharing names: the report as a PDF and a picture (the renderer the window and lumivo-cli share), 导出
// in the detail window, and 对比 on 起名记录 with the comparison window.
#include <QAbstractItemModelTester>
#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>

#include "analysis/compare_window.h"
#include "analysis/name_detail_window.h"
#include "analysis/name_report.h"
#include "analysis/page_window_parts.h"
#include "app_test_support.h"
#include "gbk_text.h"
#include "pages/record_ticks.h"
#include "refdata/reference_load.h"
#include "render/page_export.h"
#include "render/page_paging.h"

namespace lumivo::app::testing {
namespace {

// The separator the records list puts between family and given name in its name cell; the compare
// test builds the ticked names it expects with it as well.
const QString kLineBreak = QStringLiteral("\r\n");

class ShareTest : public AppTest {
  protected:
    // The report of a name on the fixture data, as 导出 writes it.
    std::string sharedReport(const char* family, const char* given, std::optional<BirthMoment> birth = {},
                             int* score = nullptr) {
        // Each call writes the fixture and loads it into a store of its own, so a test may build
        // two reports, as the picture test does.
        lumivo::testing::writeFixtureDb(dir() / "share.db");
        ReferenceStore store;
        EXPECT_TRUE(loadReferenceData(store, (dir() / "share.db").string(), nullptr));
        const NameReport report = buildNameReport(store, gbk(family), gbk(given), birth);
        // The score comes back only when asked for, so the PDF test can look for the very number
        // this report carries.
        if (score) *score = report.score.score;
        // The text to share is built from the report's page, the same one 导出 writes.
        return reportForSharing(report.page, gbk(family), gbk(given));
    }
    MainWindow& openLoaded() {
        writeDataFile();
        MainWindow& w = openWindow();
        // Not through the shared test loop, which an earlier window's test may have left ended.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.referenceLoader()->running(); }, 20000));
        return w;
    }
    // A row for the records list: the name cell joins family and given name with kLineBreak, the
    // score is the text of the last cell, and the other cells are the same for every record.
    static NameListModel::Row record(const QString& family, const QString& given, int score) {
        return {QStringLiteral("1"),      family + kLineBreak + given, QStringLiteral("13"),
                QStringLiteral("22"),     QStringLiteral("火土"),      QStringLiteral("12,22,12,22,2"),
                QStringLiteral("木木木"), QString::number(score)};
    }
};

TEST_F(ShareTest, ThePdfHoldsTheNameItsScoreAndSourceAsText) {
    // pdftotext writes the PDF's text to standard output when "-" is given as its output file;
    // where it is not installed the test is skipped, not failed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::filesystem::path pdf = dir() / "张伟明.pdf";
    int score = 0;
    ASSERT_TRUE(exportPage(sharedReport("张", "伟明", std::nullopt, &score), pdf, PageFormat::Pdf).ok());
    QProcess reader;
    reader.start(pdftotext, {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    // The reader gets up to 30 seconds; a hang fails the test here instead of stalling it.
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0);
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("张伟明"))) << text.left(200).toStdString();
    // The score stands in a larger type of its own: the reader may put it before its label.
    EXPECT_TRUE(text.contains(QStringLiteral("姓名五格评分：")));
    // With a score of 77 the pattern is "(^|\s)77\s*分": the number must stand at a line's start or
    // after white space, so the 77 inside 177 does not match.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\s*分").arg(score))));
    EXPECT_TRUE(text.contains(QStringLiteral("出处：")));
    // Every character reads as the page writes it: no Kangxi radical stands for its ideograph (木, 子).
    for (const QChar c : text)
        EXPECT_FALSE(c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) << static_cast<int>(c.unicode());
    // The section on the characters' elements must come through as text too.
    EXPECT_TRUE(text.contains(QStringLiteral("字意五行")));
}

TEST_F(ShareTest, ThePictureIsAsTallAsTheReport) {
    // Both pictures go to the same path; each is loaded into a QImage before the next export
    // writes over the file.
    auto picture = [&](std::optional<BirthMoment> birth) {
        const std::filesystem::path png = dir() / "张伟.png";
        EXPECT_TRUE(exportPage(sharedReport("张", "伟", birth), png, PageFormat::Png).ok());
        return QImage(QString::fromStdString(png.string()));
    };
    const QImage shorter = picture(std::nullopt);
    const QImage longer = picture(BirthMoment{1990, 5, 6, 7});  // with the chart's sections
    ASSERT_FALSE(shorter.isNull());
    EXPECT_EQ(shorter.width(), longer.width());
    EXPECT_GT(longer.height(), shorter.height());
    for (const QImage& image : {shorter, longer}) {
        // For a width of 600 the height must pass 1800.
        EXPECT_GT(image.height(), 3 * image.width()) << "one tall picture, not a screen's worth";
        // The report fills the picture to its end: only the page's last spacer is left below it.
        const QRgb paper = image.pixel(0, 0);
        int lastDrawn = image.height() - 1;
        auto blankRow = [&](int y) {
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != paper) return false;
            return true;
        };
        while (lastDrawn > 0 && blankRow(lastDrawn)) --lastDrawn;
        // At most 79 blank rows may stand below the last drawn row.
        EXPECT_GT(lastDrawn, image.height() - 80);
    }
}

TEST_F(ShareTest, PagesBreakBetweenSectionsAndNeverThroughALine) {
    // Twelve sections, each a bordered table of three rows of two lines with a spacer after it; a
    // section is far shorter than a page, so a break is always possible between two of them.
    QString html = QStringLiteral("<html><body>");
    for (int section = 0; section < 12; ++section) {
        html +=
            QStringLiteral("<table width=\"96%\" cellspacing=\"1\" cellpadding=\"4\" bgcolor=\"#BBAC85\">");
        for (int row = 0; row < 3; ++row)
            html += QStringLiteral("<tr><td bgcolor=\"#FDFBF2\">第%1节第%2行<br>又一行</td></tr>")
                        .arg(section)
                        .arg(row);
        html += QStringLiteral("</table><div>&nbsp;</div>");
    }
    html += QStringLiteral("</body></html>");
    const PageLayout layout(html, 600);
    const QTextDocument& document = layout.document();
    // With pages 1/4.3 of the height, each span at most a page long and the spans covering the
    // whole height, there must be at least five spans.
    const qreal page = layout.height() / 4.3;
    const std::vector<PageSpan> spans = layout.spans(page);
    ASSERT_GE(spans.size(), 5u);
    EXPECT_EQ(spans.front().top, 0);
    // The first span starts at 0 and the last ends at the full height, and each span starts where
    // the one before ended, so the spans leave no gap.
    EXPECT_DOUBLE_EQ(spans.back().bottom, layout.height());
    for (size_t i = 0; i < spans.size(); ++i) {
        // The 0.01 allows for rounding in the page arithmetic.
        EXPECT_LE(spans[i].bottom - spans[i].top, page + 0.01);
        if (i > 0) {
            EXPECT_EQ(spans[i].top, spans[i - 1].bottom);
        }
    }
    // No line of text lies across a break, and no break falls inside a section (each fits a page).
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A line's y is measured from its block, so the block's top is added to place the line in
        // the document.
        const qreal top = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            for (const PageSpan& s : spans)
                EXPECT_FALSE(top + line.y() < s.bottom && top + line.y() + line.height() > s.bottom)
                    << "a line across the break at " << s.bottom;
        }
    }
    // Each table is a child frame of the root frame; the last span's bottom is the document's end
    // and is left out of the check.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        const QRectF box = document.documentLayout()->frameBoundingRect(frame);
        for (size_t i = 0; i + 1 < spans.size(); ++i)
            EXPECT_FALSE(box.top() < spans[i].bottom && spans[i].bottom < box.bottom())
                << "a break through a section at " << spans[i].bottom;
    }
}

TEST_F(ShareTest, ExportInTheDetailWindowWritesThePdfWhereTheDialogOpened) {
    // openLoaded has waited for the reference data, so the detail window can build its report.
    MainWindow& w = openLoaded();
    w.pages().records->records->appendRow(record(QStringLiteral("张"), QStringLiteral("伟"), 40), 40);
    w.openNameOfRow(*w.pages().records->records, 0, false);
    NameDetailWindow* detail = w.findChild<NameDetailWindow*>();
    ASSERT_NE(detail, nullptr);
    // The export button is found on the detail window's own toolbar.
    QAction* exportButton = pageToolbarButton(detail->toolbar(), kExportButton);
    ASSERT_TRUE(exportButton->isEnabled());
    exportButton->trigger();
    // The dialog is found after trigger returns, so the button shows it without waiting for an
    // answer.
    auto* dialog = detail->findChild<QFileDialog*>(QStringLiteral("导出对话框"));
    ASSERT_NE(dialog, nullptr);
    const QString folder = QString::fromStdString((dir() / "run" / "data").string());
    // Canonical paths are compared so that links or a trailing separator do not make equal folders
    // differ.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder).canonicalPath());
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().first()).fileName(), QStringLiteral("张伟.pdf"));
    EXPECT_EQ(dialog->nameFilters().size(), 2);  // PDF and PNG
    // Accepting the dialog stands for a click on Save; the file is read right after, so it is
    // written before accept returns.
    QMetaObject::invokeMethod(dialog, "accept");
    QFile written(QDir(folder).filePath(QStringLiteral("张伟.pdf")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF-"));
    // The detail window's status bar tells where the file went.
    const QString said = detail->findChild<QStatusBar*>(QStringLiteral("状态条1"))->currentMessage();
    EXPECT_TRUE(said.startsWith(QStringLiteral("已导出到 "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("张伟.pdf")));
}

TEST_F(ShareTest, TwoToFiveTickedRecordsCompareSideBySide) {
    MainWindow& w = openLoaded();
    RecordsPage* page = w.pages().records;
    const QStringList given = {QStringLiteral("伟"),   QStringLiteral("明"),   QStringLiteral("三"),
                               QStringLiteral("伟明"), QStringLiteral("明三"), QStringLiteral("三伟")};
    // Six records of 张, all scored 40; the given names share characters, so the ticks must follow
    // whole names.
    for (const QString& g : given) page->records->appendRow(record(QStringLiteral("张"), g, 40), 40);
    // The tester checks every change made to the ticks model during the test and stops the test at
    // the first that breaks the model's rules.
    QAbstractItemModelTester tester(page->ticks(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTableView* list = page->list();
    // Ticking sets the check state of column 0 through the view's model, as a click on the box
    // does.
    auto tick = [&](int row, bool on) {
        list->model()->setData(list->model()->index(row, 0), on ? Qt::Checked : Qt::Unchecked,
                               Qt::CheckStateRole);
    };
    QPushButton* compare = control<QPushButton>(QStringLiteral("按钮_对比"));
    EXPECT_FALSE(compare->isEnabled());
    tick(0, true);
    EXPECT_FALSE(compare->isEnabled()) << "one name is nothing to compare";
    for (int row = 1; row < 6; ++row) tick(row, true);
    EXPECT_FALSE(compare->isEnabled()) << "six names are more than a page holds";
    // Unticking rows 5, 4 and 2 leaves 张伟, 张明 and 张伟明: three names, within two to five.
    tick(5, false);
    tick(4, false);
    tick(2, false);
    ASSERT_TRUE(compare->isEnabled());
    // Deleting a record takes its tick with it; the ticks stay with their names, not their rows.
    list->setCurrentIndex(list->model()->index(0, 1));
    page->deleteRecordItem()->trigger();
    EXPECT_EQ(page->ticks()->tickedNames(),
              QStringList({QStringLiteral("张") + kLineBreak + QStringLiteral("明"),
                           QStringLiteral("张") + kLineBreak + QStringLiteral("伟明")}));
    QTest::mouseClick(compare, Qt::LeftButton);
    CompareWindow* window = page->compareWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The title joins the ticked names with 、 in the order of the list.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("张明、张伟明名字对比"));
    const QString shown = window->browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("张明")));
    EXPECT_TRUE(shown.contains(QStringLiteral("张伟明")));
    // "张伟" followed by a line break is the name standing alone; a plain search for 张伟 would also
    // find it inside 张伟明.
    EXPECT_FALSE(shown.contains(QStringLiteral("张伟\n"))) << "an unticked name stays out";
    EXPECT_TRUE(shown.contains(QStringLiteral("名字评价")));
    EXPECT_TRUE(pageToolbarButton(window->toolbar(), kExportButton)->isEnabled());
    EXPECT_TRUE(pageToolbarButton(window->toolbar(), kPrintButton)->isEnabled());
}

}  // namespace
}  // namespace lumivo::app::testing
