#pragma once

#include <QList>
#include <QString>

// The editor's 28 chapter buttons in the order they stand on screen, each with the page it loads.
namespace editor {

inline constexpr int PageCount = 28;

enum class PageKind {
    List,           // P1: the household list
    Identification, // P2
    Members,        // P3
    FixedChapter,   // the seventeen chapter grids
    Parcels,        // P5
    Attestations,   // P6
    Buildings,      // P21
    Successions,    // P22
    Mentions,       // P23
    Leases,         // P24
    Concessions,    // P25
    Preemptions,    // P26
};

struct ChapterButton {
    int number; // But<number> loads P<number>
    QString caption;
    PageKind kind;
};

const QList<ChapterButton> &ChapterButtons();
PageKind KindOfPage(int page);

} // namespace editor
