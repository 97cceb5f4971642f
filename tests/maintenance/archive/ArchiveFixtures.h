#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Hand-made archive bytes, for the cases our writer never produces.
namespace archivefixtures {

QByteArray le32(std::uint32_t v);
QByteArray zlibStream(const QByteArray &data, int level = 9);
// One entry: name length, name, size and the stream given.
QByteArray entry(const QByteArray &name, std::uint32_t size, const QByteArray &stream);
QByteArray entry(const QByteArray &name, const QByteArray &content);
QByteArray archive(std::int32_t count, const QByteArray &entries);

// The independent reader's Python script (for testsupport::runPython with the archive and an
// output folder); it prints the number of entries.
extern const char *const PythonReader;

// Bytes of a table-like file: a header, then records with repeating text and numbers.
QByteArray tableLike(int records, int recordLength, unsigned seed);

} // namespace archivefixtures
