/*
 * Holds the table that ties each editor button to a page number, a caption and a page kind, and
 * looks the kind up by number. ChapterButtons gives the whole table in screen order; KindOfPage
 * scans that same table, so a page is described in one place. The position in the table is not the
 * page number: index 5 holds page 7, and page 6 comes only after page 21.
 */
#include "editor/logic/ChapterButtons.h"

namespace editor {

const QList<ChapterButton> &ChapterButtons()
{
    using K = PageKind;
    // Built once, on the first call, and shared by all callers through the const reference. Each
    // number appears once, since KindOfPage stops at the first match. The leading blanks and
    // dashes in some captions are part of the text and set sub-chapters off under their chapter.
    static const QList<ChapterButton> buttons = {
        {1, QStringLiteral("Gospodarii"), K::List},
        {2, QStringLiteral("Date de identificare"), K::Identification},
        {3, QStringLiteral("Cap.1 - Componenta gospodariei "), K::Members},
        {4, QStringLiteral("Cap.2a - Terenuri in proprietate"), K::FixedChapter},
        {5, QStringLiteral("   -  Cap.2b - Identificarea pe parcele"), K::Parcels},
        {7, QStringLiteral("Cap.3 - Modul de utilizare a suprafetelor"), K::FixedChapter},
        {8, QStringLiteral("Cap.4a - Suprafata arabila pe raza loc."), K::FixedChapter},
        {27, QStringLiteral("   -  Cap.4a1 - Culturi succesive in camp"), K::FixedChapter},
        {9, QStringLiteral("   -  Cap.4b1 - Suprafata cultivata in sere"), K::FixedChapter},
        {28, QStringLiteral("   -  Cap.4b2 - Suprafata cultivata in solarii"), K::FixedChapter},
        {10, QStringLiteral("   -  Cap.4c - Supraf.cultivata cu legume"), K::FixedChapter},
        {11, QStringLiteral("Cap.5a - Numarul pomilor razleti"), K::FixedChapter},
        {12, QStringLiteral("   -  Cap.5b - Supraf.plantatiilor pomicole"), K::FixedChapter},
        {13, QStringLiteral("   -  Cap.5c - Alte plantatii pomicole"), K::FixedChapter},
        {14, QStringLiteral("   -  Cap.5d - Vii, pepiniere viticole si hameisti"), K::FixedChapter},
        {15, QStringLiteral("Cap.6 - Suprafete efectiv irigate in camp"), K::FixedChapter},
        {16, QStringLiteral("Cap.7 - Animale domestice si/sau salbatice"), K::FixedChapter},
        {17, QStringLiteral("Cap.8 - Evolutia efectivelor de animale"), K::FixedChapter},
        {18, QStringLiteral("Cap.9 - Utilaje, instal.pt.agric.si silvicultura"), K::FixedChapter},
        {19, QStringLiteral("Cap.10a - Aplicarea ingrasamintelor"), K::FixedChapter},
        {20, QStringLiteral("   -  Cap.10b - Utilizarea ingrasamintelor chim."), K::FixedChapter},
        {21, QStringLiteral("Cap.11 - Constructii existente"), K::Buildings},
        {6, QStringLiteral("Cap.12 - Atestate de producator"), K::Attestations},
        {22, QStringLiteral("Cap.13 - Mentiuni proceduri succesorale"), K::Successions},
        {26, QStringLiteral("Cap.14 - Inregistrari privind preemptiunile"), K::Preemptions},
        {24, QStringLiteral("Cap.15a - Inreg.privind contr.de arenda"), K::Leases},
        {25, QStringLiteral("   -  Cap.15b - Inreg.privind contr.de concesiune"), K::Concessions},
        {23, QStringLiteral("Cap.16 - Mentiuni speciale"), K::Mentions},
    };
    return buttons;
}

PageKind KindOfPage(int page)
{
    // Compares the number field rather than indexing by page, because the rows follow the screen
    // order.
    for (const ChapterButton &b : ChapterButtons())
        if (b.number == page)
            return b.kind;
    // A number outside the table, such as 0 or 29, gets the same kind as page 1.
    return PageKind::List;
}

} // namespace editor
