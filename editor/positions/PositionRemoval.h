#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace positions {

struct RegisterStore;

// Removing positions with everything they own, shared by the position and the volume delete.

// The files of the certificates issued to the positions: <certificates folder>/<IDADEVEL>.rtf.
QStringList CertificateFiles(const RegisterStore &store, const QList<qint64> &idIds);

// The tables of the register from Cap1 to Declaratii (from Identificare when withIdentification),
// by name: every table that holds rows of a position.
QStringList PositionTables(bool withIdentification);

// Deletes the rows of the positions from every table of the register from Cap1 to Declaratii
// (from Identificare too when withIdentification), then the counterpart rows of their lease and
// concession contracts. One busy step per table.
void DeletePositionRows(const RegisterStore &store, const QList<qint64> &idIds, bool withIdentification);

// Deletes the files once the rows are gone; a file in use stays where it is.
void RemoveFiles(const QStringList &files);

// "(?,?,?)" for n bound values.
QString Placeholders(int n);
QVariantList Values(const QList<qint64> &numbers);

} // namespace positions
