#include "ranexport/RanDocument.h"

#include "platform/base/Error.h"
#include "ranexport/ValueRules.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace ranexport {

RanDocument::RanDocument(const RanChapter &chapter, const DocumentHeader &header, qint64 idid, const QString &semester)
    : text_(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")), writer_(&text_)
{
    writer_.setAutoFormatting(true);
    writer_.setAutoFormattingIndent(2);
    // The declaration is in the text already: a writer on a string would name no encoding.
    writer_.writeStartElement(QStringLiteral("DOCUMENT_RAN"));
    writer_.writeStartElement(QStringLiteral("HEADER"));
    Value(QStringLiteral("codXml"), header.codXml);
    Text(QStringLiteral("dataExport"), DataOraXml(header.exportTime.date(), header.exportTime.time()));
    Text(QStringLiteral("indicativ"), QStringLiteral("ADAUGA_SI_INLOCUIESTE"));
    Text(QStringLiteral("sirutaUAT"), header.sirutaUat);
    writer_.writeEndElement();
    writer_.writeStartElement(QStringLiteral("BODY"));
    writer_.writeStartElement(QStringLiteral("gospodarie"));
    writer_.writeAttribute(QStringLiteral("identificator"), QString::number(idid));
    if (chapter.yearWrapped) {
        writer_.writeStartElement(QStringLiteral("anRaportare"));
        writer_.writeAttribute(QStringLiteral("an"), QString::number(header.year));
    }
    writer_.writeStartElement(chapter.element);
    if (chapter.semester)
        writer_.writeAttribute(QStringLiteral("semestru"), semester);
    writer_.writeAttribute(QStringLiteral("codCapitol"), chapter.code);
    writer_.writeAttribute(QStringLiteral("denumire"), chapter.title);
}

void RanDocument::Begin(const QString &name)
{
    writer_.writeStartElement(name);
}

void RanDocument::End()
{
    writer_.writeEndElement();
}

void RanDocument::Text(const QString &name, const QString &text)
{
    writer_.writeTextElement(name, text);
}

void RanDocument::Value(const QString &name, const QString &value)
{
    writer_.writeEmptyElement(name);
    writer_.writeAttribute(QStringLiteral("value"), value);
}

void RanDocument::Attribute(const QString &name, const QString &value)
{
    writer_.writeAttribute(name, value);
}

QByteArray RanDocument::Finish()
{
    if (!finished_) {
        writer_.writeEndDocument();
        finished_ = true;
        // Built as text and turned into UTF-8 once: the writer's own encoding goes a few bytes at a time.
        bytes_ = text_.toUtf8();
        text_.clear();
    }
    return bytes_;
}

void RanDocument::Save(const QString &fileName)
{
    const QByteArray bytes = CorrectRomanianLetters(Finish());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw platform::Error(QStringLiteral("Nu pot scrie fisierul %1!\r%2")
                                  .arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

QByteArray CorrectRomanianLetters(QByteArray bytes)
{
    struct Pair {
        char found[2];
        char written[2];
    };
    static const Pair pairs[] = {
        {{'\xC2', '\xAA'}, {'\xC5', '\x9E'}}, {{'\xC2', '\xBA'}, {'\xC5', '\x9F'}}, {{'\xC3', '\x9E'}, {'\xC5', '\xA2'}},
        {{'\xC3', '\xBE'}, {'\xC5', '\xA3'}}, {{'\xC3', '\x83'}, {'\xC4', '\x82'}}, {{'\xC3', '\xA3'}, {'\xC4', '\x83'}},
    };
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        // Every pair found begins with C2 or C3.
        if (bytes[i] != '\xC2' && bytes[i] != '\xC3')
            continue;
        for (const Pair &pair : pairs) {
            if (bytes[i] == pair.found[0] && bytes[i + 1] == pair.found[1]) {
                bytes[i] = pair.written[0];
                bytes[i + 1] = pair.written[1];
                break;
            }
        }
    }
    return bytes;
}

} // namespace ranexport
