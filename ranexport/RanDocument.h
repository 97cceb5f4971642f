// One document of the national register: one household and one chapter.
#pragma once

#include "ranexport/Chapters.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QXmlStreamWriter>

namespace ranexport {

// What every document's header holds.
struct DocumentHeader {
    QString codXml;       // the document's identifier (XmlNumbering::Next)
    QDateTime exportTime; // dataExport
    QString sirutaUat;    // the unit's SIRUTA code
    int year = 0;         // anRaportare, for the chapters it wraps
};

// The skeleton DOCUMENT_RAN / HEADER / BODY / gospodarie [/ anRaportare] / chapter element, made
// open at the chapter element; the writer adds its content, then Save closes every element and
// writes the file.
class RanDocument {
public:
    // semester: the chapter 7 and 8 attribute semestru, written before codCapitol.
    RanDocument(const RanChapter &chapter, const DocumentHeader &header, qint64 idid, const QString &semester = {});

    void Begin(const QString &name);                           // an element left open
    void End();                                                // closes the last one begun
    void Text(const QString &name, const QString &text);       // <name>text</name>
    void Value(const QString &name, const QString &value);     // <name value="..."/>
    void Attribute(const QString &name, const QString &value); // of the element last begun

    // The whole document in UTF-8, every element closed.
    QByteArray Finish();
    // SalveazaXmlRAN: Finish, the byte correction, and the file written (replaced when it
    // exists). A file that cannot be written is a platform::Error.
    void Save(const QString &fileName);

private:
    QString text_;
    QByteArray bytes_;
    QXmlStreamWriter writer_;
    bool finished_ = false;
};

// The six UTF-8 pairs of Windows-1252 readings of Romanian letters replaced in place by the
// letters (C2 BA becomes C5 9F, ş); every other byte kept.
QByteArray CorrectRomanianLetters(QByteArray bytes);

} // namespace ranexport
