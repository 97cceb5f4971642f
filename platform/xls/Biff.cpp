/*
 * Splits a BIFF stream into records and writes records back, with Cursor reading fields from one
 * record's data and Out building such data. Cursor calls need() before it touches or passes over
 * bytes, so a failed read raises the damaged-file error with the position unmoved. CONTINUE
 * records are produced on writing but not joined on reading, so readRecords returns them as
 * separate records.
 */
#include "platform/xls/Biff.h"

#include "platform/base/Error.h"
#include "platform/xls/Messages.h"

namespace xls::biff {

std::vector<Record> readRecords(const QByteArray &stream, const QString &what)
{
    std::vector<Record> out;
    qsizetype pos = 0;
    // A header takes 4 bytes, so 1 to 3 stray bytes at the end are ignored.
    while (pos + 4 <= stream.size()) {
        Record r;
        r.offset = pos;
        r.type = get16(stream, pos);
        const quint16 len = get16(stream, pos + 2);
        // An empty record of type 0 ends the reading only if the rest is zero too; otherwise it is
        // kept as a record.
        if (r.type == 0 && len == 0) {
            // Zero padding after the last record.
            bool allZero = true;
            for (qsizetype i = pos; i < stream.size() && allZero; ++i)
                allZero = stream.at(i) == 0;
            if (allZero)
                break;
        }
        if (pos + 4 + len > stream.size())
            throw platform::Error(msgDamaged(what));
        r.data = stream.mid(pos + 4, len);
        pos += 4 + len;
        out.push_back(std::move(r));
    }
    return out;
}

void Cursor::need(qsizetype n) const
{
    if (n < 0 || pos_ + n > data_.size())
        throw platform::Error(msgDamaged(what_));
}

quint8 Cursor::u8() { need(1); return quint8(data_.at(pos_++)); }
quint16 Cursor::u16() { need(2); const quint16 v = get16(data_, pos_); pos_ += 2; return v; }
quint32 Cursor::u32() { need(4); const quint32 v = get32(data_, pos_); pos_ += 4; return v; }

double Cursor::f64()
{
    need(8);
    const double v = qFromLittleEndian<double>(data_.constData() + pos_);
    pos_ += 8;
    return v;
}

QByteArray Cursor::bytes(qsizetype n)
{
    need(n);
    const QByteArray v = data_.mid(pos_, n);
    pos_ += n;
    return v;
}

void Cursor::skip(qsizetype n) { need(n); pos_ += n; }

QString Cursor::chars(int count, bool wide)
{
    QString s;
    if (wide) {
        // The whole string is checked before s is filled. Here count is characters, so 5 wide ones
        // need 10 bytes.
        need(qsizetype(count) * 2);
        s.resize(count);
        for (int i = 0; i < count; ++i)
            s[i] = QChar(get16(data_, pos_ + 2 * i));
        pos_ += 2 * count;
    } else {
        need(count);
        s.resize(count);
        for (int i = 0; i < count; ++i)
            s[i] = QChar(quint8(data_.at(pos_ + i)));
        pos_ += count;
    }
    return s;
}

QString Cursor::string8()
{
    const int n = u8();
    const quint8 flags = u8();
    return chars(n, flags & 1);
}

QString Cursor::string16()
{
    const int n = u16();
    const quint8 flags = u8();
    return chars(n, flags & 1);
}

bool needsWide(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0xFF)
            return true;
    return false;
}

Out &Out::chars(const QString &s, bool wide)
{
    for (QChar c : s) {
        if (wide)
            u16(c.unicode());
        else
            u8(quint8(c.unicode()));
    }
    return *this;
}

Out &Out::string8(const QString &s)
{
    // The length byte holds at most 255. The cut comes before needsWide, so a wide character
    // beyond it does not force 16-bit storage.
    const QString t = s.left(255);
    const bool wide = needsWide(t);
    u8(quint8(t.size())).u8(wide ? 1 : 0);
    return chars(t, wide);
}

Out &Out::string16(const QString &s)
{
    const QString t = s.left(32767);
    const bool wide = needsWide(t);
    u16(quint16(t.size())).u8(wide ? 1 : 0);
    return chars(t, wide);
}

void writeRecord(QByteArray &stream, quint16 type, const QByteArray &data)
{
    qsizetype pos = 0;
    quint16 t = type;
    // The body runs at least once, so empty data still gets its 4-byte header. With 10000 bytes,
    // the first record holds 8224 and one Continue holds 1776.
    do {
        const qsizetype n = std::min<qsizetype>(MaxRecordData, data.size() - pos);
        char h[4];
        qToLittleEndian<quint16>(t, h);
        qToLittleEndian<quint16>(quint16(n), h + 2);
        stream.append(h, 4);
        stream.append(data.constData() + pos, n);
        pos += n;
        t = Continue;
    } while (pos < data.size());
}

} // namespace xls::biff
