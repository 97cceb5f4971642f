#include "platform/dbf/Journal.h"

#include "platform/base/Error.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Locks.h"
#include "platform/dbf/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstring>

namespace dbf::journal {

namespace {

constexpr char kMagic[4] = {'H', 'X', 'J', '1'};
// Put in the place of a journal that a transaction's master names and that is missing or
// damaged: the table keeps what the killed transaction wrote, and is not to be used until it is
// another file (restored). Then: the table file's identity, the master, the reason.
constexpr char kLostMagic[4] = {'H', 'X', 'J', '!'};
// A master line of a journal played back (and about to be removed): its absence is no loss.
constexpr char kDoneMark = '-';
const QLatin1String kJournalSuffix(".hxj");
const QLatin1String kMasterSuffix(".hxm");

void putU32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void putI64(QByteArray &out, qint64 v)
{
    for (int i = 0; i < 8; ++i)
        out.append(char((quint64(v) >> (8 * i)) & 0xFF));
}

quint64 getU(const char *at, int bytes)
{
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= quint64(static_cast<unsigned char>(at[i])) << (8 * i);
    return v;
}

// FNV-1a over the record number and the bytes: the same in every process (a journal is read
// by another program than the one that wrote it).
quint64 checksum(qint64 recno, const char *bytes, qsizetype length)
{
    quint64 h = 0xcbf29ce484222325ull ^ quint64(recno);
    for (qsizetype i = 0; i < length; ++i) {
        h ^= static_cast<unsigned char>(bytes[i]);
        h *= 0x100000001b3ull;
    }
    return h;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// What a journal holds, as far as it was written whole.
struct Parsed {
    bool valid = false;
    QString master;
    QByteArray header;
    qint64 fileSize = 0;
    int recordLength = 0;
    quint64 fileId = 0; // the table file journaled: a file put in its place is not played onto
    qint64 tailAt = 0;
    QByteArray tail; // the bytes after the records (the end marker), which an append overwrites
    QList<QPair<qint64, QByteArray>> records;
    bool recordsDamaged = false; // a record that is not whole, with more after it
    bool lost = false;           // a mark of a journal that was missing or damaged
    QByteArray identity;         // of the table marked
    QString why;
};

Parsed parse(const QByteArray &bytes)
{
    Parsed p;
    qsizetype at = 0;
    auto has = [&](qsizetype n) { return bytes.size() - at >= n; };
    if (has(8) && std::memcmp(bytes.constData(), kLostMagic, 4) == 0) {
        p.lost = true;
        at = 4;
        const auto idLength = qsizetype(getU(bytes.constData() + at, 4));
        at += 4;
        if (!has(idLength + 4))
            return p;
        p.identity = bytes.mid(at, idLength);
        at += idLength;
        const auto masterLength = qsizetype(getU(bytes.constData() + at, 4));
        at += 4;
        if (!has(masterLength))
            return p;
        p.master = QString::fromUtf8(bytes.constData() + at, masterLength);
        p.why = QString::fromUtf8(bytes.constData() + at + masterLength, bytes.size() - at - masterLength);
        return p;
    }
    if (!has(8) || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        return p;
    at = 4;
    const auto masterLength = qsizetype(getU(bytes.constData() + at, 4));
    at += 4;
    if (!has(masterLength + 4))
        return p;
    p.master = QString::fromUtf8(bytes.constData() + at, masterLength);
    at += masterLength;
    const auto headerLength = qsizetype(getU(bytes.constData() + at, 4));
    at += 4;
    if (!has(headerLength + 8 + 4 + 8))
        return p;
    p.header = bytes.mid(at, headerLength);
    at += headerLength;
    p.fileSize = qint64(getU(bytes.constData() + at, 8));
    at += 8;
    p.recordLength = int(getU(bytes.constData() + at, 4));
    at += 4;
    if (!has(8 + 8 + 4))
        return p;
    p.fileId = getU(bytes.constData() + at, 8);
    at += 8;
    p.tailAt = qint64(getU(bytes.constData() + at, 8));
    at += 8;
    const auto tailLength = qsizetype(getU(bytes.constData() + at, 4));
    at += 4;
    if (!has(tailLength + 8))
        return p;
    p.tail = bytes.mid(at, tailLength);
    at += tailLength;
    const quint64 headSum = getU(bytes.constData() + at, 8);
    if (headSum != checksum(-1, bytes.constData(), at) || p.recordLength <= 0)
        return p;
    at += 8;
    p.valid = true;
    // Records: number, checksum, bytes. A torn last one was never followed by a write.
    while (has(16 + p.recordLength)) {
        const auto recno = qint64(getU(bytes.constData() + at, 8));
        const quint64 sum = getU(bytes.constData() + at + 8, 8);
        const char *record = bytes.constData() + at + 16;
        if (sum != checksum(recno, record, p.recordLength)) {
            // The last one torn by a kill was never followed by a write; one with more after it is damage.
            p.recordsDamaged = bytes.size() - at > 16 + p.recordLength;
            break;
        }
        p.records.append({recno, QByteArray(record, p.recordLength)});
        at += 16 + p.recordLength;
    }
    return p;
}

// The journals a master names that were not played back yet.
QStringList journalsLeftIn(const QString &master)
{
    QStringList named, done;
    for (const QByteArray &line : readAll(master).split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(kDoneMark))
            done.append(QString::fromUtf8(line.mid(1)));
        else
            named.append(QString::fromUtf8(line));
    }
    named.removeIf([&](const QString &j) { return done.contains(j); });
    return named;
}

void removeMasterWhenDone(const QString &master)
{
    if (master.isEmpty())
        return;
    for (const QString &journal : journalsLeftIn(master))
        if (QFileInfo::exists(journal))
            return;
    io::removeFile(master);
}

// Said of a table whose transaction could not be undone in it.
QString lostText(const QString &tablePath, const QString &why)
{
    return msg::damaged(tablePath, why + QStringLiteral("; tabela nu se foloseste pana nu este incarcata dintr-o salvare "
                                                        "(Salvare / Incarcare baza de date)"));
}

// What the mark knows a table by: its header's first bytes and its size, kept by a copy of
// the folder, changed by a restore.
QByteArray identityOf(const io::File &table)
{
    QByteArray id(header::kPrefixSize, '\0');
    if (table.readAt(0, id.data(), id.size()) != id.size())
        return {};
    const qint64 size = table.size();
    for (int i = 0; i < 8; ++i)
        id.append(char((quint64(size) >> (8 * i)) & 0xFF));
    return id;
}

// Puts the mark in the journal's place (see kLostMagic) and returns what is said of the table.
QString markLost(const io::File &table, const QString &tablePath, const QString &master, const QString &why)
{
    QByteArray mark(kLostMagic, 4);
    const QByteArray id = identityOf(table);
    putU32(mark, quint32(id.size()));
    mark.append(id);
    const QByteArray masterBytes = master.toUtf8();
    putU32(mark, quint32(masterBytes.size()));
    mark.append(masterBytes);
    mark.append(why.toUtf8());
    const QString path = journalOf(tablePath);
    const QString temp = path + QStringLiteral(".tmp");
    QString error;
    io::removeFile(temp);
    bool written = false;
    {
        io::File f = io::File::createNew(temp, &error);
        written = f.isOpen() && f.writeAt(0, mark.constData(), mark.size()) && f.sync();
    }
    // When it cannot be written, the master keeps naming the journal: the next settle tries again.
    if (!written || !io::replaceFile(temp, path, &error))
        io::removeFile(temp);
    return lostText(tablePath, why);
}

// Notes in the master that a journal was played back, before it is removed, so that its
// absence is not taken for a loss (flushed: a rollback killed half way leaves the rest hot).
void noteDone(const QString &master, const QString &journalPath)
{
    if (master.isEmpty() || !QFileInfo::exists(master))
        return;
    QFile f(master);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(kDoneMark + journalPath.toUtf8() + '\n') > 0
        && f.flush()) {
        io::File synced = io::File::open(master, false, nullptr);
        if (synced.isOpen())
            synced.sync();
    }
}

} // namespace

bool isLayerFile(const QString &path)
{
    return path.endsWith(kJournalSuffix, Qt::CaseInsensitive) || path.endsWith(kMasterSuffix, Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".hxc"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".hxr"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".hxi"), Qt::CaseInsensitive);
}

QString journalOf(const QString &tablePath) { return tablePath + kJournalSuffix; }

bool exists(const QString &tablePath)
{
    io::FileInfo info;
    return io::infoOfPath(journalOf(tablePath), &info);
}

QString newMasterBeside(const QString &tablePath)
{
    const QFileInfo fi(tablePath);
    return fi.absolutePath() + QStringLiteral("/~tx") + QString::number(QCoreApplication::applicationPid())
           + QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate64(), 36) + kMasterSuffix;
}

Writer::Writer(const QString &tablePath, const QString &masterPath, const QByteArray &header, qint64 fileSize,
               int recordLength, quint64 fileId, qint64 tailAt, const QByteArray &tail)
    : table_(tablePath)
{
    const QString path = journalOf(tablePath);
    io::removeFile(path); // one left by a transaction that ended (the caller settled it)
    QString error;
    file_ = io::File::createNew(path, &error);
    if (!file_.isOpen())
        throw platform::Error(msg::cannotWrite(tablePath, QStringLiteral("jurnalul nu poate fi creat: ") + error));
    QByteArray head(kMagic, 4);
    const QByteArray master = masterPath.toUtf8();
    putU32(head, quint32(master.size()));
    head.append(master);
    putU32(head, quint32(header.size()));
    head.append(header);
    putI64(head, fileSize);
    putU32(head, quint32(recordLength));
    putI64(head, qint64(fileId));
    putI64(head, tailAt);
    putU32(head, quint32(tail.size()));
    head.append(tail);
    putI64(head, qint64(checksum(-1, head.constData(), head.size())));
    if (!file_.writeAt(0, head.constData(), head.size())) {
        const QString why = io::lastErrorText();
        file_.close();
        io::removeFile(path);
        throw platform::Error(msg::cannotWrite(tablePath, QStringLiteral("jurnalul nu poate fi scris: ") + why));
    }
    end_ = head.size();
}

bool Writer::sync() { return file_.sync(); }

void Writer::add(const QList<QPair<qint64, QByteArray>> &records, bool flushNow)
{
    if (records.isEmpty())
        return;
    QByteArray out;
    for (const auto &[recno, bytes] : records) {
        putI64(out, recno);
        putI64(out, qint64(checksum(recno, bytes.constData(), bytes.size())));
        out.append(bytes);
    }
    if (!file_.writeAt(end_, out.constData(), out.size()) || (flushNow && !file_.sync()))
        throw platform::Error(msg::cannotWrite(table_, QStringLiteral("jurnalul nu poate fi scris: ") + io::lastErrorText()));
    end_ += out.size();
}

void addToMaster(const QString &masterPath, const QString &journalPath, const QString &tablePath)
{
    QFile f(masterPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(journalPath.toUtf8() + '\n') < 0 || !f.flush())
        throw platform::Error(msg::cannotWrite(tablePath, QStringLiteral("jurnalul tranzactiei nu poate fi scris")));
}

namespace {

// Plays back one table's journal when it is hot and removes it; the caller holds the table's
// writer lock. Returns the master it names. A journal that is marked lost, or that is damaged
// while its master names it, is an error naming the table (and stays).
QString playBack(io::File &table, const QString &tablePath, bool *hot)
{
    const QString path = journalOf(tablePath);
    const QByteArray bytes = readAll(path);
    const Parsed p = parse(bytes);
    io::FileInfo own;
    const bool ownKnown = table.info(&own);
    *hot = false;
    if (p.lost) {
        if (identityOf(table) != p.identity) {
            // Another table now: restored (or written by another program).
            io::removeFile(path);
            removeMasterWhenDone(p.master);
            return {};
        }
        throw platform::Error(lostText(tablePath, p.why));
    }
    const QString damagedWhy = QStringLiteral("o tranzactie intrerupta nu a putut fi anulata in ea, pentru ca jurnalul "
                                              "ei \"%1\" este deteriorat")
                                   .arg(QFileInfo(path).fileName());
    if (!p.valid && !bytes.isEmpty()) {
        // Its master is unknown: one of the folder's that names it.
        const QDir folder = QFileInfo(tablePath).absoluteDir();
        for (const QString &name : folder.entryList({QStringLiteral("*") + kMasterSuffix}, QDir::Files)) {
            const QString master = folder.filePath(name);
            if (journalsLeftIn(master).contains(path))
                throw platform::Error(markLost(table, tablePath, master, damagedWhy));
        }
    }
    const bool masterLives = p.valid && !p.master.isEmpty() && QFileInfo::exists(p.master);
    *hot = masterLives && ownKnown && own.id == p.fileId;
    if (*hot && p.recordsDamaged && journalsLeftIn(p.master).contains(path)) {
        *hot = false;
        throw platform::Error(markLost(table, tablePath, p.master, damagedWhy));
    }
    if (*hot) {
        const int headerLength = header::readPrefix(p.header.constData()).headerLength;
        auto fail = [&]() {
            throw platform::Error(
                msg::cannotWrite(tablePath, QStringLiteral("tranzactia intrerupta nu poate fi anulata: ") + io::lastErrorText()));
        };
        for (const auto &[recno, bytes] : p.records)
            if (!table.writeAt(headerLength + recno * p.recordLength, bytes.constData(), bytes.size()))
                fail();
        if (!p.tail.isEmpty() && !table.writeAt(p.tailAt, p.tail.constData(), p.tail.size()))
            fail();
        if (!table.writeAt(0, p.header.constData(), p.header.size()) || !table.truncate(p.fileSize) || !table.sync())
            fail();
        noteDone(p.master, path);
    }
    io::removeFile(path);
    return p.master;
}

} // namespace

bool settle(io::File &table, const QString &tablePath, bool wholeTransaction, int othersWaitMs)
{
    if (!exists(tablePath))
        return false;
    bool hot = false;
    const QString master = playBack(table, tablePath, &hot);
    // The other tables of a transaction that is gone go back with this one, so that no table of
    // it stays changed on disk for plain readers. One that another process is settling is left to
    // it. One whose journal is gone or damaged cannot go back: it is marked and said.
    QString lost;
    if (hot && wholeTransaction) {
        for (const QString &journalPath : journalsLeftIn(master)) {
            if (journalPath == journalOf(tablePath))
                continue;
            const QString other = journalPath.chopped(kJournalSuffix.size());
            if (parse(readAll(journalPath)).lost)
                continue; // said when it was marked, and at each use of its table
            io::File file = io::File::open(other, true, nullptr);
            if (!file.isOpen() || !file.lock(locks::kWriter, 1, true, othersWaitMs))
                continue;
            if (!exists(other)) {
                const QString said = markLost(file, other, master,
                                              QStringLiteral("o tranzactie intrerupta nu a putut fi anulata in ea, "
                                                             "pentru ca jurnalul ei \"%1\" lipseste")
                                                  .arg(QFileInfo(journalPath).fileName()));
                if (lost.isEmpty())
                    lost = said;
                continue;
            }
            try {
                bool otherHot = false;
                playBack(file, other, &otherHot);
            } catch (const platform::Error &e) {
                if (lost.isEmpty())
                    lost = e.message();
            }
        }
    }
    removeMasterWhenDone(master);
    if (!lost.isEmpty())
        throw platform::Error(lost);
    return hot;
}


void markTablesOfLostJournals(const QString &folder)
{
    QString lost;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("~tx*") + kMasterSuffix}, QDir::Files)) {
        const QString master = dir.filePath(name);
        for (const QString &journalPath : journalsLeftIn(master)) {
            const QString tablePath = journalPath.chopped(kJournalSuffix.size());
            if (QFileInfo::exists(journalPath) || !QFileInfo::exists(tablePath))
                continue;
            // Its writer alive holds the table; one that is gone left it free.
            io::File table = io::File::open(tablePath, true, nullptr);
            if (!table.isOpen() || !table.tryLock(locks::kWriter, 1, true) || exists(tablePath)
                || !QFileInfo::exists(master))
                continue;
            const QString said = markLost(table, tablePath, master,
                                          QStringLiteral("o tranzactie intrerupta nu a putut fi anulata in ea, pentru "
                                                         "ca jurnalul ei \"%1\" lipseste")
                                              .arg(QFileInfo(journalPath).fileName()));
            if (lost.isEmpty())
                lost = said;
        }
    }
    if (!lost.isEmpty())
        throw platform::Error(lost);
}

void recoverIfLeft(const QString &tablePath, int waitMs)
{
    if (!exists(tablePath))
        return;
    io::File table = io::File::open(tablePath, true, nullptr);
    if (!table.isOpen())
        return;
    if (!(waitMs > 0 ? table.lock(locks::kWriter, 1, true, waitMs) : table.tryLock(locks::kWriter, 1, true)))
        return;
    settle(table, tablePath, true, waitMs);
}

} // namespace dbf::journal
