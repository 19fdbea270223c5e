#pragma once
// The poetry source on the 诗词起名 page: the poet list, the poems of the chosen poet, the poem shown
// in 网页浏览框1, the two filter boxes, and the grid of character boxes of the poem in use.
#include <QCheckBox>
#include <QList>
#include <QObject>
#include <QStringList>
#include <string>
#include <vector>

#include "app_paths.h"
#include "generation/generation_request.h"
#include "poetry/poetry.h"

namespace lumivo::app {

class PoetryPage;

class PoetryBrowser : public QObject {
    Q_OBJECT
  public:
    PoetryBrowser(PoetryPage& page, ReferenceStore& store, const AppPaths& paths, QObject* parent = nullptr);

    // Every poet in display order (the filters emptied), the first one current with its poems.
    void fillPoetList();
    // The current poet's poems, the first one current; nothing when that poet is already listed.
    void showPoemsOfPoet();
    // The current poem as a page: written to temp.html in the data folder and shown.
    void showPoem();
    // One check box per character of the current poem, on the page 诗词取名. False when no poem is
    // current (the boxes are gone then, and the caller tells the user).
    bool usePoem();
    void checkAllChars();
    void invertChars();
    void clearChars();

    // Keep only the poets or titles that contain `text`; an empty text shows them all.
    void filterPoets(const QString& text);
    void filterPoems(const QString& text);

    const QList<QCheckBox*>& charBoxes() const { return boxes_; }
    // The boxes' captions (GBK) and checks, in creation order, for the poetry job.
    std::vector<PoemCharBox> chosenChars() const;
    // The poem whose characters the boxes hold, 0 before one is used.
    int32_t usedPoemId() const { return usedPoemId_; }
    QString listedPoet() const { return listedPoet_; }

    // Where the character grid starts inside its scrolling area.
    static constexpr int kGridLeft = 10;
    static constexpr int kGridTop = 8;

  private:
    void fillPoets();
    void fillPoems();
    static QList<int> matching(const QStringList& all, const QString& text);

    PoetryPage& page_;
    ReferenceStore& store_;
    const AppPaths& paths_;
    QStringList poets_;      // every poet, in display order
    QList<int> shownPoets_;  // the rows of the poet list, as indexes into poets_
    QString listedPoet_;     // the poet whose poems are listed
    std::vector<PoemTitle> poems_;
    QStringList titles_;
    QStringList findableTitles_;  // each poem's title and the other titles it is found by, for the filter
    QList<int> shownPoems_;       // the rows of the poem list, as indexes into poems_
    int shownPoem_ = -1;          // the poem on the page, as an index into poems_
    QList<QCheckBox*> boxes_;
    int32_t usedPoemId_ = 0;
};

}  // namespace lumivo::app
