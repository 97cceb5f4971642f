// The SIRUTA code list as the export reads it: every row of the data folder's Siruta table.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace reg {
class RegisterContext;
}

namespace ranexport {

struct CodeRow {
    QString judet, tiploc, sjud, uat, suat, loc, sloc;
};

class CodeList {
public:
    // Reads <DataFolder>/Siruta.dbf, built from the program's list first when missing.
    // Errors are platform::Error.
    static CodeList Open(const reg::RegisterContext &context);
    explicit CodeList(QList<CodeRow> rows);

    // The row whose SLOC is the text (trimmed); null when none.
    const CodeRow *Locality(const QString &code) const;
    // The row whose SLOC, read as a whole number, is the code's number; null when none.
    const CodeRow *LocalityNumber(const QString &code) const;
    // The first row whose SUAT is the text; null when none.
    const CodeRow *Uat(const QString &suat) const;
    // The unit's localities ordered by name.
    QList<CodeRow> LocalitiesOf(const QString &suat) const;

private:
    QList<CodeRow> rows_;
    QHash<QString, qsizetype> bySloc_;
    QHash<qint32, qsizetype> byNumber_;
    QHash<QString, qsizetype> bySuat_;
};

} // namespace ranexport
