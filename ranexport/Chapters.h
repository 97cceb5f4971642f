// The chapters of the national register's documents: element, code, title, folder and file.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace ranexport {

struct RanChapter {
    QString element;   // capitol_2a
    QString code;      // codCapitol, "CAP2a"
    QString title;     // denumire
    bool yearWrapped;  // inside anRaportare with the register year
    bool semester;     // chapters 7 and 8 carry semestru before codCapitol

    // The export folder's subfolder: the code, CAP0 for both identification chapters.
    QString Folder() const;
    // <exportFolder>/<folder>/<prefix><idid>.xml, the prefix CAP0_12-, CAP0_34- or <folder>-.
    QString FileName(const QString &exportFolder, qint64 idid) const;
};

// The 28 chapters in the order of the export's stages.
const QList<RanChapter> &Chapters();
// The chapter of that code; an unknown code is a programming fault (the first chapter).
const RanChapter &Chapter(const QString &code);

// <chosen>/RAN_<ddMMyyyy>
QString ExportFolderName(const QString &chosenFolder, const QDate &today);

} // namespace ranexport
