#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace reg {
class RegisterContext;
}

// The certificates issued to a household (table AdevElib) and their files, named by IDADEVEL in
// the certificates folder.
namespace documents::cert {

struct IssuedCertificate {
    qint64 id = 0;     // IDADEVEL
    qint64 kindId = 0; // IDADEV
    qint64 idid = 0;
    QDate date;
    qint64 number = 0;
    QString holder, kind, author, serves;
};

QString IssuedFile(const QString &certificatesFolder, qint64 id);

// The household's certificates by date and number.
QList<IssuedCertificate> ListIssued(const reg::RegisterContext &context, qint64 idid);

// The row of an issued certificate (texts cleaned as stored, the author the context's user).
void RecordIssued(const reg::RegisterContext &context, IssuedCertificate row);

// Logs "Stergere Adeverinta <caption> - <number>", deletes the row and then its file.
void DeleteIssued(const reg::RegisterContext &context, const QString &caption, const IssuedCertificate &row,
                  const QString &certificatesFolder);

} // namespace documents::cert
