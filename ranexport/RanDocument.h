// One document of the national register: one household and one chapter.
#pragma once

#include "ranexport/Chapters.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <string>
#include <vector>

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
// writes the file. The bytes are those QXmlStreamWriter writes with an indent of two, made straight
// into UTF-8: its per-piece conversions were most of the export's time. Names are plain ASCII.
class RanDocument {
public:
    // semester: the chapter 7 and 8 attribute semestru, written before codCapitol.
    RanDocument(const RanChapter &chapter, const DocumentHeader &header, qint64 idid, const QString &semester = {});

    void Begin(QAnyStringView name);                           // an element left open
    void End();                                                // closes the last one begun
    void Text(QAnyStringView name, const QString &text);       // <name>text</name>
    void Value(QAnyStringView name, const QString &value);     // <name value="..."/>
    void Attribute(QAnyStringView name, const QString &value); // of the element last begun

    // The whole document in UTF-8, every element closed (before the save's correction).
    QByteArray Finish();
    // SalveazaXmlRAN: Finish, the byte correction, and the file written (replaced when it
    // exists). A file that cannot be written is a platform::Error.
    void Save(const QString &fileName);

private:
    void Close();
    void Start(QAnyStringView name, bool empty);
    bool FinishStart(bool contents);
    void Indent(std::size_t level);
    void AppendName(QAnyStringView name);
    void AppendEscaped(const QString &text, bool escapeWhitespace);

    std::string bytes_;                   // UTF-8
    std::string openNames_;               // the names of the open elements, one after the other
    std::vector<std::size_t> nameStarts_; // where each begins in openNames_
    bool inStart_ = false;             // a start tag waits for its '>'
    bool inEmpty_ = false;             // ... and it is an empty element's
    bool lastWasStart_ = false;
    bool wroteSomething_ = false;      // text was written since the last tag
    bool finished_ = false;
};

// The six UTF-8 pairs of Windows-1252 readings of Romanian letters replaced in place by the
// letters (C2 BA becomes C5 9F, ş); every other byte kept.
QByteArray CorrectRomanianLetters(QByteArray bytes);
void CorrectRomanianLetters(char *data, qsizetype size);

} // namespace ranexport
