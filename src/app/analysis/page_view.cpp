#include "analysis/page_view.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

#include "files/file_writer.h"
#include "gbk_text.h"
#include "render/page_look.h"
#include "skins/looks.h"

namespace lumivo::app {
namespace {

// The pages are written with light colours of their own. Under a dark look they are shown dark, the
// files themselves unchanged: a background keeps its hue and turns as dark as the look's lists (white
// the darkest, a shaded band a little lighter, as on paper the other way round), and a text colour is
// lightened until it reads on that background.
QColor darkBackground(const QColor& light, const QColor& base) {
    const float lightness = static_cast<float>(base.lightnessF() + (1.0 - light.lightnessF()) * 0.45);
    return QColor::fromHslF(std::max(light.hslHueF(), 0.0f), light.hslSaturationF() * 0.5f,
                            std::min(lightness, 1.0f));
}

QColor readableText(const QColor& colour, const QColor& base) {
    QColor c = colour;
    for (int step = 0; step < 40 && contrastRatio(c, base) < 4.5; ++step)
        c = QColor::fromHslF(std::max(c.hslHueF(), 0.0f), c.hslSaturationF(),
                             std::min(c.lightnessF() + 0.025f, 1.0f));
    return c;
}

QString inLook(const QString& html, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    if (base.lightnessF() >= 0.5) return html;
    static const QRegularExpression colourAttribute(
        QStringLiteral(R"(([A-Za-z-]+)(\s*[:=]\s*"?\s*)#([0-9A-Fa-f]{6})\b)"));
    QString out;
    out.reserve(html.size());
    qsizetype last = 0;
    for (auto it = colourAttribute.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString property = m.captured(1).toLower();
        const QColor colour(QLatin1Char('#') + m.captured(3));
        const QColor shown =
            property == QLatin1String("color") ? readableText(colour, base) : darkBackground(colour, base);
        out += QStringView(html).mid(last, m.capturedStart(3) - last);
        out += shown.name(QColor::HexRgb).mid(1);
        last = m.capturedEnd(3);
    }
    out += QStringView(html).mid(last);
    return out;
}

// Shows a page's text in the look in force, and again in the next look when the look changes.
class LookFollower : public QObject {
  public:
    explicit LookFollower(QTextBrowser* view) : QObject(view), view_(view) {}
    void show(const QString& html) {
        html_ = html;
        render();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool lookChanged =
            event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
        // A view emptied since (a name with fewer characters) stays empty.
        if (watched == view_ && lookChanged && !rendering_ && !view_->document()->isEmpty()) render();
        return false;
    }

  private:
    void render() {
        rendering_ = true;
        view_->setHtml(inLook(html_, view_->palette()));
        rendering_ = false;
    }

    QTextBrowser* view_;
    QString html_;
    bool rendering_ = false;
};

LookFollower* followerOf(QTextBrowser* view) {
    // A class of its own without a meta-object: found by its type, not by the object tree's casts.
    LookFollower* follower = nullptr;
    for (QObject* child : view->children())
        if ((follower = dynamic_cast<LookFollower*>(child)) != nullptr) break;
    if (follower == nullptr) {
        follower = new LookFollower(view);
        view->installEventFilter(follower);
    }
    return follower;
}

void showNotice(QTextBrowser* view, const QString& what, const QString& why) {
    followerOf(view)->show(
        QStringLiteral("<html><body bgcolor=\"#FFFFEC\"><table width=\"100%\" cellpadding=\"24\"><tr><td>"
                       "<p><font size=\"4\" color=\"#B00000\"><b>%1</b></font></p><p>%2</p>"
                       "</td></tr></table></body></html>")
            .arg(what.toHtmlEscaped(), why.toHtmlEscaped()));
}

}  // namespace

WrittenPage writePageFile(const AppPaths& paths, const QString& fileName, const std::string& gbkBytes) {
    WrittenPage page;
    const QString folder = writableDataDirectory(paths);
    if (folder.isEmpty()) {
        page.path = fileName;
        page.error = QStringLiteral("没有可以写入的数据文件夹。");
        return page;
    }
    page.path = QDir(folder).filePath(fileName);
    // A scratch page needs no trip to the disk's platter (no sync): it is read back at once. A write
    // that fails is reported and leaves the page before it whole.
    const WriteResult written =
        replaceFile(QFile::encodeName(page.path).toStdString(), gbkBytes, Durability::Unsynced);
    if (!written.ok()) page.error = QStringLiteral("写入失败：%1").arg(QString::fromStdString(written.error));
    return page;
}

QTextBrowser* createPageView(const QString& objectName, QWidget* parent) {
    auto* view = new QTextBrowser(parent);
    view->setObjectName(objectName);
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    view->document()->setDefaultStyleSheet(pageStyleSheet());
    view->document()->setDocumentMargin(0);
    return view;
}

void showPageFile(QTextBrowser* view, const WrittenPage& page) {
    if (!page.written()) {
        showNotice(view, QStringLiteral("这一页无法显示：页面文件写不进去。"),
                   page.path + QStringLiteral("：") + page.error);
        return;
    }
    QFile file(page.path);
    if (!file.open(QIODevice::ReadOnly)) {
        showNotice(view, QStringLiteral("这一页无法显示：页面文件读不出来。"),
                   page.path + QStringLiteral("：") + file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    followerOf(view)->show(fromGbk(std::string(bytes.constData(), static_cast<size_t>(bytes.size()))));
}

void printPage(QTextBrowser* view) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer, view->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, view, [view, printer](int result) {
        if (result == QDialog::Accepted) view->print(printer);
    });
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    dialog->open();
}

}  // namespace lumivo::app
