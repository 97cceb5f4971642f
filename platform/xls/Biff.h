#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <vector>

// Records of the BIFF8 workbook stream and the little-endian reading and writing they need.
namespace xls::biff {

enum RecordType : quint16 {
    Formula = 0x0006, Eof = 0x000A, CalcCount = 0x000C, CalcMode = 0x000D, Precision = 0x000E,
    RefMode = 0x000F, Delta = 0x0010, Iteration = 0x0011, Protect = 0x0012, Password = 0x0013,
    Header = 0x0014, Footer = 0x0015, ExternSheet = 0x0017, Name = 0x0018, WindowProtect = 0x0019,
    DateMode = 0x0022, Continue = 0x003C, Window1 = 0x003D, Backup = 0x0040, Pane = 0x0041,
    CodePage = 0x0042, DefColWidth = 0x0055, Uncalced = 0x005E, SaveRecalc = 0x005F,
    ObjProtect = 0x0063, ColInfo = 0x007D, Guts = 0x0080, WsBool = 0x0081, GridSet = 0x0082,
    HCenter = 0x0083, VCenter = 0x0084, BoundSheet = 0x0085, Country = 0x008C, HideObj = 0x008D,
    Palette = 0x0092, FnGroupCount = 0x009C, MulRk = 0x00BD, MulBlank = 0x00BE, Mms = 0x00C1,
    RString = 0x00D6, DbCell = 0x00D7, BookBool = 0x00DA, Xf = 0x00E0, InterfaceHdr = 0x00E1,
    InterfaceEnd = 0x00E2, MergedCells = 0x00E5, LabelSst = 0x00FD, Sst = 0x00FC, ExtSst = 0x00FF,
    Dimensions = 0x0200, Blank = 0x0201, Number = 0x0203, Label = 0x0204, BoolErr = 0x0205,
    StringRec = 0x0207, Row = 0x0208, Index = 0x020B, Array = 0x0221, DefaultRowHeight = 0x0225,
    Font = 0x0031, Table = 0x0236, Window2 = 0x023E, Rk = 0x027E, Style = 0x0293, Format = 0x041E,
    ShrFmla = 0x04BC, Bof = 0x0809, FilePass = 0x002F, PrintHeaders = 0x002A, PrintGridlines = 0x002B,
    Setup = 0x00A1, Selection = 0x001D, WriteAccess = 0x005C, Dsf = 0x0161, TabId = 0x013D,
    Prot4Rev = 0x01AF, Prot4RevPass = 0x01BC, RefreshAll = 0x01B7, UseSelfs = 0x0160,
    SupBook = 0x01AE,
};

constexpr int MaxRecordData = 8224;

struct Record {
    quint16 type = 0;
    QByteArray data;
    qint64 offset = 0; // where the record starts in the stream
};

// All records of a stream; raises platform::Error when one runs past the end.
std::vector<Record> readRecords(const QByteArray &stream, const QString &what);

// A bounds-checked reader over record data; reading past the end raises platform::Error.
class Cursor {
public:
    Cursor(const QByteArray &data, const QString &what) : data_(data), what_(what) {}
    quint8 u8();
    quint16 u16();
    quint32 u32();
    double f64();
    QByteArray bytes(qsizetype n);
    void skip(qsizetype n);
    qsizetype pos() const { return pos_; }
    qsizetype left() const { return data_.size() - pos_; }
    // A string with a 1- or 2-byte length, an option byte and 8- or 16-bit characters.
    QString string8();
    QString string16();
    QString chars(int count, bool wide);

private:
    void need(qsizetype n) const;
    const QByteArray &data_;
    QString what_;
    qsizetype pos_ = 0;
};

class Out {
public:
    Out &u8(quint8 v) { b.append(char(v)); return *this; }
    Out &u16(quint16 v) { char t[2]; qToLittleEndian(v, t); b.append(t, 2); return *this; }
    Out &u32(quint32 v) { char t[4]; qToLittleEndian(v, t); b.append(t, 4); return *this; }
    Out &f64(double v) { char t[8]; qToLittleEndian(v, t); b.append(t, 8); return *this; }
    Out &raw(const QByteArray &d) { b.append(d); return *this; }
    // Unicode strings with a 1- or 2-byte length; characters 8-bit when they all fit.
    Out &string8(const QString &s);
    Out &string16(const QString &s);
    Out &chars(const QString &s, bool wide);
    QByteArray b;
};

bool needsWide(const QString &s);

// Appends a record (type, length, data) to a stream; data longer than a record can hold goes
// on in CONTINUE records.
void writeRecord(QByteArray &stream, quint16 type, const QByteArray &data);

inline quint16 get16(const QByteArray &d, qsizetype at) { return qFromLittleEndian<quint16>(d.constData() + at); }
inline quint32 get32(const QByteArray &d, qsizetype at) { return qFromLittleEndian<quint32>(d.constData() + at); }
inline void put16(QByteArray &d, qsizetype at, quint16 v) { qToLittleEndian(v, d.data() + at); }
inline void put32(QByteArray &d, qsizetype at, quint32 v) { qToLittleEndian(v, d.data() + at); }

} // namespace xls::biff
