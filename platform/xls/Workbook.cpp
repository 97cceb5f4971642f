/*
 * Turns the bytes of an xls file into a workbook in memory and back. load() sorts the global
 * records into tables for fonts, formats, cell formats and strings, and keeps items_ as a list of
 * raw records and placeholders in file order; then the sheets load their own parts. Cells hold
 * plain indexes into these tables, so new entries go at the end and existing ones keep their
 * place. toBytes() goes through items_, writes a table where its placeholder stands, numbers the
 * strings in use anew, and fills in the sheet positions as it writes the sheets behind the
 * globals.
 */
#include "platform/xls/Workbook.h"

#include "platform/base/Error.h"
#include "platform/xls/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace xls {

using namespace biff;

namespace {

constexpr int MaxXfs = 4050;

// SST data spread over its CONTINUE records: a string's characters may go on in the next
// record, which then starts with a fresh option byte.
class Segments {
public:
    Segments(std::vector<QByteArray> segs, const QString &what) : segs_(std::move(segs)), what_(what) {}

    bool atEnd() const { return seg_ >= segs_.size() || (seg_ + 1 == segs_.size() && pos_ >= segs_[seg_].size()); }
    quint8 u8()
    {
        nextIfDone();
        if (seg_ >= segs_.size())
            throw platform::Error(msgDamaged(what_));
        return quint8(segs_[seg_].at(pos_++));
    }
    // Reading byte by byte lets a number run over a record border. The low byte is read in its own
    // statement, because C++ does not fix the order in which the two sides of | are evaluated.
    quint16 u16() { const quint16 a = u8(); return quint16(a | (u8() << 8)); }
    quint32 u32() { const quint32 a = u16(); return a | (quint32(u16()) << 16); }
    // Joins data across records without looking for an option byte, unlike chars(). The result
    // grows with the data found, so a length that is too large ends in an error.
    QByteArray bytes(quint32 n)
    {
        QByteArray out;
        while (quint32(out.size()) < n) {
            nextIfDone();
            if (seg_ >= segs_.size())
                throw platform::Error(msgDamaged(what_));
            const qsizetype take = std::min<qsizetype>(n - out.size(), segs_[seg_].size() - pos_);
            out.append(segs_[seg_].constData() + pos_, take);
            pos_ += take;
        }
        return out;
    }
    // Reads count characters, and may switch between one and two bytes per character on the way.
    // With "ab" at the end of one record and 00 63 64 in the next, the 00 is the option byte and
    // the result is "abcd". An empty text takes no option byte.
    QString chars(int count, bool wide)
    {
        QString s;
        s.reserve(count);
        while (s.size() < count) {
            if (pos_ >= segs_[seg_].size()) {
                ++seg_;
                pos_ = 0;
                if (seg_ >= segs_.size() || segs_[seg_].isEmpty())
                    throw platform::Error(msgDamaged(what_));
                wide = segs_[seg_].at(pos_++) & 1;
            }
            const QByteArray &d = segs_[seg_];
            if (wide) {
                if (pos_ + 2 > d.size())
                    throw platform::Error(msgDamaged(what_));
                s.append(QChar(get16(d, pos_)));
                pos_ += 2;
            } else {
                s.append(QChar(quint8(d.at(pos_++))));
            }
        }
        return s;
    }

private:
    void nextIfDone()
    {
        // The loop also passes over empty records. At the end seg_ equals the number of segments,
        // which the callers check for.
        while (seg_ < segs_.size() && pos_ >= segs_[seg_].size()) {
            ++seg_;
            pos_ = 0;
        }
    }
    std::vector<QByteArray> segs_;
    QString what_;
    size_t seg_ = 0;
    qsizetype pos_ = 0;
};

// Writes the shared strings as SST and CONTINUE records, with the EXTSST index.
class SstWriter {
public:
    // streamPos is the place in the stream where the Sst record will start, as the index needs
    // positions counted from there. The first record is opened at once, so cur() has something to
    // return.
    explicit SstWriter(qint64 streamPos) : streamPos_(streamPos) { recs_.push_back(QByteArray()); }

    // Strings must come with index 0, 1, 2 and so on, after setBucket(). Record borders follow the
    // rules Segments reads by: an option byte where characters go on, none where formatting or
    // extra data does.
    void add(const SharedString &s, int index)
    {
        const bool wide = needsWide(s.text);
        const int runs = int(std::min<qsizetype>(s.runs.size() / 4, 0xFFFF));
        // Length and flags take 3 bytes, the run count 2 and the extra size 4, so a formatted
        // string without extra data has 3 + 2 = 5. If that and the first character do not fit, the
        // string starts in a new record.
        const int header = 3 + (runs ? 2 : 0) + (s.ext.isEmpty() ? 0 : 4);
        const int firstChar = s.text.isEmpty() ? 0 : (wide ? 2 : 1);
        if (room() < header + firstChar)
            newRecord();
        // One mark per bucket, taken after a possible new record so that it shows where the string
        // really starts.
        if (index % bucket_ == 0)
            marks_.push_back({int(recs_.size()) - 1, int(cur().size())});
        Out o;
        o.u16(quint16(std::min<qsizetype>(s.text.size(), 0xFFFF)));
        o.u8(quint8((wide ? 0x01 : 0) | (runs ? 0x08 : 0) | (s.ext.isEmpty() ? 0 : 0x04)));
        if (runs)
            o.u16(quint16(runs));
        if (!s.ext.isEmpty())
            o.u32(quint32(s.ext.size()));
        cur().append(o.b);
        const int unit = wide ? 2 : 1;
        qsizetype i = 0;
        const qsizetype n = std::min<qsizetype>(s.text.size(), 0xFFFF);
        while (i < n) {
            // With one byte left a wide character does not fit, so the byte stays unused. The new
            // record repeats the width as its option byte.
            if (room() < unit) {
                newRecord();
                cur().append(char(wide ? 1 : 0));
            }
            const qsizetype take = std::min<qsizetype>(n - i, room() / unit);
            Out c;
            c.chars(s.text.mid(i, take), wide);
            cur().append(c.b);
            i += take;
        }
        for (int r = 0; r < runs; ++r) {
            if (room() < 4)
                newRecord();
            cur().append(s.runs.mid(4 * r, 4));
        }
        qsizetype e = 0;
        while (e < s.ext.size()) {
            if (room() < 1)
                newRecord();
            const qsizetype take = std::min<qsizetype>(s.ext.size() - e, room());
            cur().append(s.ext.mid(e, take));
            e += take;
        }
    }

    // Rounds total / 128 up, with 8 as the least, which keeps the index to 128 marks or fewer:
    // 2000 strings give (2000 + 127) / 128 = 16 and 125 marks, 100 strings give 8 and 13 marks.
    void setBucket(int total) { bucket_ = std::max(8, (total + 127) / 128); }

    // Works out where the records will start before writing them, because ExtSst stores stream
    // positions. The stream must still have the length given to the constructor.
    void write(QByteArray &stream, quint32 totalRefs, quint32 unique)
    {
        Out head;
        head.u32(totalRefs).u32(unique);
        std::vector<qint64> starts;
        qint64 pos = streamPos_;
        for (size_t i = 0; i < recs_.size(); ++i) {
            starts.push_back(pos);
            const qsizetype size = recs_[i].size() + (i == 0 ? 8 : 0);
            pos += 4 + size;
        }
        for (size_t i = 0; i < recs_.size(); ++i) {
            const QByteArray data = i == 0 ? head.b + recs_[i] : recs_[i];
            char h[4];
            qToLittleEndian<quint16>(i == 0 ? Sst : Continue, h);
            qToLittleEndian<quint16>(quint16(data.size()), h + 2);
            stream.append(h, 4);
            stream.append(data);
        }
        Out ext;
        ext.u16(quint16(bucket_));
        for (const auto &m : marks_) {
            const int inRecord = m.second + (m.first == 0 ? 8 : 0);
            // Each mark gives the position in the stream and the one counted from the record's
            // header. With streamPos_ at 1000 the first string has 1000 + 4 + 8 = 1012 and 4 + 8 =
            // 12.
            ext.u32(quint32(starts[size_t(m.first)] + 4 + inRecord)).u16(quint16(4 + inRecord)).u16(0);
        }
        writeRecord(stream, ExtSst, ext.b);
    }

private:
    QByteArray &cur() { return recs_.back(); }
    // While there is one record it is the Sst itself, which loses 8 bytes to the two counts that
    // write() puts in front.
    int room() const { return MaxRecordData - int(recs_.back().size()) - (recs_.size() == 1 ? 8 : 0); }
    void newRecord() { recs_.push_back(QByteArray()); }

    qint64 streamPos_;
    std::vector<QByteArray> recs_;
    std::vector<std::pair<int, int>> marks_;
    int bucket_ = 8;
};

QByteArray rec16(quint16 v) { return Out().u16(v).b; }

Workbook::Item raw(quint16 type, const QByteArray &data)
{
    Workbook::Item it;
    it.rec.type = type;
    it.rec.data = data;
    return it;
}

// Builds a style entry of 20 bytes. Bit 0x0004 in 0xFFF5 tells it from a cell format; the cell
// entry made in makeDefaultGlobals() has 0x0001 there, and withNumberFormat() clears the bit.
QByteArray styleXf(int font, bool first)
{
    Out o;
    o.u16(quint16(font)).u16(0).u16(0xFFF5).u8(0x20).u8(0).u8(0).u8(first ? 0x00 : 0xF4);
    o.u32(0).u32(0).u16(0x20C0);
    return o.b;
}

} // namespace

Workbook::Workbook()
{
    makeDefaultGlobals();
}

Workbook::~Workbook() = default;

// Sets up the global records of a new workbook without sheets. toBytes() writes items_ in this
// order, and the items with a kind of their own mark the places of the tables.
void Workbook::makeDefaultGlobals()
{
    items_.clear();
    Out bof;
    bof.u16(0x0600).u16(0x0005).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06);
    items_.push_back(raw(Bof, bof.b));
    items_.push_back(raw(InterfaceHdr, rec16(0x04B0)));
    items_.push_back(raw(Mms, rec16(0)));
    items_.push_back(raw(InterfaceEnd, {}));
    Out wa;
    wa.string16(QStringLiteral("Halmex"));
    wa.b.append(QByteArray(112 - wa.b.size(), ' '));
    items_.push_back(raw(WriteAccess, wa.b));
    items_.push_back(raw(CodePage, rec16(0x04B0)));
    items_.push_back(raw(Dsf, rec16(0)));
    items_.push_back(raw(FnGroupCount, rec16(0x000E)));
    items_.push_back(raw(WindowProtect, rec16(0)));
    items_.push_back(raw(Protect, rec16(0)));
    items_.push_back(raw(Password, rec16(0)));
    items_.push_back(raw(Prot4Rev, rec16(0)));
    items_.push_back(raw(Prot4RevPass, rec16(0)));
    items_.push_back(raw(Backup, rec16(0)));
    items_.push_back(raw(HideObj, rec16(0)));
    Out w1;
    w1.u16(0).u16(0).u16(0x3A5C).u16(0x23BE).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258);
    items_.push_back(raw(Window1, w1.b));
    items_.push_back(raw(DateMode, rec16(0)));
    items_.push_back(raw(Precision, rec16(1)));
    items_.push_back(raw(RefreshAll, rec16(0)));
    items_.push_back(raw(BookBool, rec16(0)));
    Item fonts;
    fonts.kind = Item::Fonts;
    items_.push_back(fonts);
    Item formats;
    formats.kind = Item::Formats;
    items_.push_back(formats);
    Item xfs;
    xfs.kind = Item::Xfs;
    items_.push_back(xfs);
    items_.push_back(raw(Style, Out().u16(0x8000).u8(0).u8(0xFF).b));
    Item sheets;
    sheets.kind = Item::Sheets;
    items_.push_back(sheets);
    items_.push_back(raw(Country, Out().u16(40).u16(40).b));
    Item strings;
    strings.kind = Item::Strings;
    items_.push_back(strings);
    items_.push_back(raw(Eof, {}));

    fonts_.clear();
    // Four equal fonts, because the numbering leaves out 4: with 0 to 3 taken, the first font
    // added later gets number 5.
    for (int i = 0; i < 4; ++i)
        fonts_.push_back(record::encodeFont(xls::Font()));
    xfs_.clear();
    xfIndex_.clear();
    for (int i = 0; i < 15; ++i)
        xfs_.push_back(styleXf(i == 0 ? 0 : (i < 3 ? 1 : (i < 5 ? 2 : 0)), i == 0));
    // Entry 15 is the plain cell format that other code falls back on: Sheet::write() for rows
    // without a record and withNumberFormat() for an index out of range.
    xfs_.push_back(Out().u16(0).u16(0).u16(0x0001).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(0).u16(0x20C0).b);
    xfIndex_.insert(xfs_.back(), 15);
}

std::unique_ptr<Workbook> Workbook::open(const QString &path)
{
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        throw platform::Error(msgCannotOpen(path));
    return fromBytes(f.readAll(), QFileInfo(path).fileName());
}

// Needs a compound file with a Workbook stream. The whole file stays in file_, so that toBytes()
// can write its other streams back.
std::unique_ptr<Workbook> Workbook::fromBytes(const QByteArray &bytes, const QString &what)
{
    auto book = std::make_unique<Workbook>();
    book->file_ = CompoundFile::parse(bytes, what);
    const CompoundEntry *s = book->file_.stream(QStringLiteral("Workbook"));
    if (!s) {
        if (book->file_.stream(QStringLiteral("Book")))
            throw platform::Error(msgUnsupported(what, QStringLiteral("are formatul vechi Excel 5/95")));
        throw platform::Error(msgNotWorkbook(what));
    }
    book->load(s->data, what);
    return book;
}

// Reads the globals up to their Eof, then the sheets they list. It expects a book fresh from the
// constructor: the default tables are cleared, but sheets_, entries_ and xtis_ are added to.
void Workbook::load(const QByteArray &stream, const QString &what)
{
    items_.clear();
    fonts_.clear();
    formats_.clear();
    formatText_.clear();
    xfs_.clear();
    xfIndex_.clear();
    const std::vector<Record> recs = readRecords(stream, what);
    if (recs.empty() || recs[0].type != Bof || recs[0].data.size() < 4)
        throw platform::Error(msgNotWorkbook(what));
    if (get16(recs[0].data, 0) != 0x0600)
        throw platform::Error(msgUnsupported(what, QStringLiteral("are un format xls mai vechi decat Excel 97")));
    auto haveItem = [&](Item::Kind k) {
        return std::any_of(items_.begin(), items_.end(), [k](const Item &i) { return i.kind == k; });
    };
    // Puts a placeholder where the first record of a kind stood. Later records of that kind join
    // its table, so they are written back in one group.
    auto addItem = [&](Item::Kind k) {
        if (!haveItem(k)) {
            Item it;
            it.kind = k;
            items_.push_back(it);
        }
    };
    struct Bound {
        quint32 pos;
        QByteArray rest;
    };
    std::vector<Bound> bounds;
    size_t i = 0;
    bool lastParsed = false;
    for (; i < recs.size(); ++i) {
        const Record &r = recs[i];
        bool parsed = true;
        Cursor c(r.data, what);
        switch (r.type) {
        case FilePass:
            throw platform::Error(msgUnsupported(what, QStringLiteral("este protejat cu parola")));
        case biff::Font:
            addItem(Item::Fonts);
            fonts_.push_back(r.data);
            break;
        case Format: {
            addItem(Item::Formats);
            const int index = c.u16();
            formatText_.insert(index, c.string16());
            formats_.push_back({index, r.data});
            break;
        }
        case Xf:
            addItem(Item::Xfs);
            // With two equal entries insert() keeps the later index. Both stay in xfs_, as cells
            // refer to them by number.
            xfIndex_.insert(r.data, int(xfs_.size()));
            xfs_.push_back(r.data);
            break;
        case BoundSheet: {
            addItem(Item::Sheets);
            Bound b;
            b.pos = c.u32();
            b.rest = r.data.mid(4);
            bounds.push_back(b);
            break;
        }
        case Sst:
            addItem(Item::Strings);
            // readStrings() moves i past the Continue records it uses, so this loop does not see
            // them.
            readStrings(recs, i, what);
            break;
        case ExtSst:
            break;
        case Continue:
            parsed = lastParsed;
            break;
        default:
            parsed = false;
            break;
        }
        if (r.type == DateMode && r.data.size() >= 2)
            date1904_ = get16(r.data, 0) == 1;
        if (!parsed) {
            Item it;
            it.rec = r;
            items_.push_back(it);
        }
        lastParsed = parsed;
        if (r.type == Eof)
            break;
    }
    if (i >= recs.size())
        throw platform::Error(msgDamaged(what));
    // Entry 15 is the fallback format, so there have to be at least 16.
    if (xfs_.size() < 16)
        throw platform::Error(msgDamaged(what));
    if (!haveItem(Item::Formats)) {
        auto xfIt = std::find_if(items_.begin(), items_.end(), [](const Item &it) { return it.kind == Item::Xfs; });
        Item it;
        it.kind = Item::Formats;
        items_.insert(xfIt, it);
    }
    if (!haveItem(Item::Strings)) {
        Item it;
        it.kind = Item::Strings;
        // The Eof that ended the loop above is the last item, and the strings have to come before
        // it.
        items_.insert(items_.end() - 1, it);
    }
    if (fonts_.empty())
        fonts_.push_back(record::encodeFont(xls::Font()));

    QHash<qint64, size_t> byOffset;
    for (size_t k = i + 1; k < recs.size(); ++k)
        byOffset.insert(recs[k].offset, k);
    // Sheets kept raw count as well, because ExternSheet refers to sheets by their place among all
    // entries.
    int index = 0;
    for (const Bound &b : bounds) {
        auto it = byOffset.find(b.pos);
        if (it == byOffset.end() || recs[*it].type != Bof)
            throw platform::Error(msgDamaged(what));
        const size_t first = *it;
        size_t end = first + 1;
        int depth = 1;
        for (; end < recs.size(); ++end) {
            if (recs[end].type == Bof)
                ++depth;
            else if (recs[end].type == Eof && --depth == 0)
                break;
        }
        if (end >= recs.size())
            throw platform::Error(msgDamaged(what));
        SheetEntry e;
        e.boundSheet = b.rest;
        Cursor bc(b.rest, what);
        bc.u8();
        const int kind = bc.u8();
        const QString name = bc.string8();
        // Both the kind in BoundSheet and the type in Bof must say worksheet. Others, such as
        // chart sheets, are kept as raw records from Bof to Eof.
        const bool worksheet = kind == 0 && recs[first].data.size() >= 4 && get16(recs[first].data, 2) == 0x0010;
        if (worksheet) {
            e.sheet = std::make_unique<Sheet>(*this, name);
            e.sheet->setIndex(index);
            e.sheet->load(recs, first, end, what);
            sheets_.push_back(e.sheet.get());
        } else {
            e.raw.assign(recs.begin() + qsizetype(first), recs.begin() + qsizetype(end) + 1);
        }
        entries_.push_back(std::move(e));
        ++index;
    }
    if (!sheets_.empty())
        sheets_.front()->firstSheet = true;
    parseExternSheets();
}

// Reads the Sst record at i and its Continue records, and leaves i on the last of them. The number
// of references is skipped, because toBytes() counts them again. If the data ends between two
// strings, those read so far are kept.
void Workbook::readStrings(const std::vector<Record> &recs, size_t &i, const QString &what)
{
    std::vector<QByteArray> segs{recs[i].data};
    qsizetype total = recs[i].data.size();
    while (i + 1 < recs.size() && recs[i + 1].type == Continue) {
        segs.push_back(recs[++i].data);
        total += segs.back().size();
    }
    Segments s(std::move(segs), what);
    s.u32();
    const quint32 unique = s.u32();
    strings_.clear();
    plainStrings_.clear();
    strings_.reserve(size_t(std::min<qint64>(unique, total / 3))); // each string takes 3 bytes or more
    for (quint32 k = 0; k < unique && !s.atEnd(); ++k) {
        SharedString str;
        const int cch = s.u16();
        const quint8 flags = s.u8();
        const int runs = flags & 0x08 ? s.u16() : 0;
        const quint32 ext = flags & 0x04 ? s.u32() : 0;
        str.text = s.chars(cch, flags & 0x01);
        if (runs)
            str.runs = s.bytes(quint32(runs) * 4);
        if (ext)
            str.ext = s.bytes(ext);
        // Formatted strings stay out of plainStrings_, so addString() does not give a plain text
        // the formatting of another. Of equal plain texts the first is found, but all keep their
        // entry, as cells refer to them by index.
        if (str.runs.isEmpty() && str.ext.isEmpty() && !plainStrings_.contains(str.text))
            plainStrings_.insert(str.text, int(strings_.size()));
        strings_.push_back(std::move(str));
    }
}

// Numbers the SupBook records in file order and notes which one stands for this workbook itself.
// xtis_ keeps the order of ExternSheet, because formulas name its entries by position.
void Workbook::parseExternSheets()
{
    int supBooks = 0;
    for (const Item &it : items_) {
        if (it.kind != Item::Raw)
            continue;
        if (it.rec.type == SupBook) {
            if (it.rec.data.size() == 4 && get16(it.rec.data, 2) == 0x0401)
                selfSupBook_ = supBooks;
            ++supBooks;
        } else if (it.rec.type == ExternSheet && it.rec.data.size() >= 2) {
            const int n = get16(it.rec.data, 0);
            // The second test guards against a count larger than the data: entry k ends at byte 2
            // + 6 * (k + 1), so two entries need 14 bytes. qint16 turns 0xFFFF into -1, which is
            // no sheet's index.
            for (int k = 0; k < n && 2 + 6 * (k + 1) <= it.rec.data.size(); ++k)
                xtis_.push_back({get16(it.rec.data, 2 + 6 * k), qint16(get16(it.rec.data, 4 + 6 * k)),
                                 qint16(get16(it.rec.data, 6 + 6 * k))});
        }
    }
}

// True also when the entry spans several sheets and this one lies among them, as index 2 does in 1
// to 3.
bool Workbook::externSheetIs(int ixti, int sheetIndex) const
{
    if (ixti < 0 || size_t(ixti) >= xtis_.size())
        return false;
    const Xti &x = xtis_[size_t(ixti)];
    return x.supBook == selfSupBook_ && x.first <= sheetIndex && sheetIndex <= x.last;
}

// Gives the ExternSheet entry for exactly one sheet, adding it and the records it needs if there
// is none. xtis_ and the ExternSheet record must grow together, since the position in one is the
// number used for the other.
int Workbook::externSheetFor(int sheetIndex)
{
    for (size_t k = 0; k < xtis_.size(); ++k)
        if (xtis_[k].supBook == selfSupBook_ && xtis_[k].first == sheetIndex && xtis_[k].last == sheetIndex)
            return int(k);
    // The own SUPBOOK goes after the other books' (and their EXTERNNAME records), just before
    // EXTERNSHEET; without either, both go before the first NAME or the strings.
    const auto externSheet = [this] {
        return std::find_if(items_.begin(), items_.end(),
                            [](const Item &it) { return it.kind == Item::Raw && it.rec.type == ExternSheet; });
    };
    auto ext = externSheet();
    const auto beforeNames = [this] {
        return std::find_if(items_.begin(), items_.end(),
                            [](const Item &it) { return it.kind == Item::Strings || (it.kind == Item::Raw && it.rec.type == Name); });
    };
    if (selfSupBook_ < 0) {
        selfSupBook_ = int(std::count_if(items_.begin(), items_.end(),
                                         [](const Item &it) { return it.kind == Item::Raw && it.rec.type == SupBook; }));
        items_.insert(ext != items_.end() ? ext : beforeNames(),
                      raw(SupBook, Out().u16(quint16(entries_.size())).u16(0x0401).b));
        // insert() makes old iterators invalid, so the place is looked up again.
        ext = externSheet();
    }
    if (ext == items_.end()) {
        auto self = std::find_if(items_.begin(), items_.end(), [](const Item &it) {
            return it.kind == Item::Raw && it.rec.type == SupBook && it.rec.data.size() == 4 && get16(it.rec.data, 2) == 0x0401;
        });
        ext = items_.insert(self != items_.end() ? self + 1 : beforeNames(), raw(ExternSheet, rec16(0)));
    }
    xtis_.push_back({selfSupBook_, sheetIndex, sheetIndex});
    QByteArray &d = ext->rec.data;
    // The count at the front is raised and 6 bytes are added. A first entry, for sheet 2 in book
    // 0, makes the data 01 00 00 00 02 00 02 00 and returns 0.
    put16(d, 0, quint16(xtis_.size()));
    d.append(Out().u16(quint16(selfSupBook_)).u16(quint16(sheetIndex)).u16(quint16(sheetIndex)).b);
    return int(xtis_.size()) - 1;
}

// The place among all entries, chart sheets included, counted from 0; sheet() counts worksheets
// from 1. Gives -1 for a sheet that is not in this workbook.
int Workbook::sheetIndexOf(const Sheet &sheet) const
{
    for (size_t k = 0; k < entries_.size(); ++k)
        if (entries_[k].sheet.get() == &sheet)
            return int(k);
    return -1;
}

Sheet &Workbook::sheet(int number)
{
    if (number < 1 || number > sheetCount())
        throw platform::Error(QStringLiteral("Registrul nu are foaia %1.").arg(number));
    return *sheets_[size_t(number - 1)];
}

const Sheet &Workbook::sheet(int number) const
{
    return const_cast<Workbook *>(this)->sheet(number);
}

// The name is cut to 31 characters in both places. Index and first-sheet flag are worked out
// before the lists grow, as they depend on the old sizes.
Sheet &Workbook::addSheet(const QString &name)
{
    SheetEntry e;
    e.boundSheet = Out().u8(0).u8(0).string8(name.left(31)).b;
    e.sheet = std::make_unique<Sheet>(*this, name.left(31));
    e.sheet->setIndex(int(entries_.size()));
    e.sheet->makeDefault(sheets_.empty());
    e.sheet->firstSheet = sheets_.empty();
    sheets_.push_back(e.sheet.get());
    entries_.push_back(std::move(e));
    return *sheets_.back();
}

// Equal plain texts share one entry. Texts that no cell uses any more are left out by toBytes().
int Workbook::addString(const QString &text)
{
    auto it = plainStrings_.find(text);
    if (it != plainStrings_.end())
        return *it;
    const int index = int(strings_.size());
    strings_.push_back(SharedString{text, {}, {}});
    plainStrings_.insert(text, index);
    return index;
}

// Number 4 is left out in this format, so positions from 4 on are numbered one higher: position 4
// is font 5.
int Workbook::fontIndex(const xls::Font &font)
{
    for (size_t k = 0; k < fonts_.size(); ++k)
        if (record::decodeFont(fonts_[k]) == font)
            return k < 4 ? int(k) : int(k) + 1;
    // Without four fonts in front, the size returned below would not be the new font's number.
    // With them, the fifth font gives size 5, which fits.
    while (fonts_.size() < 4)
        fonts_.push_back(fonts_.front());
    fonts_.push_back(record::encodeFont(font));
    return int(fonts_.size());
}

// Looks in the workbook's own formats, then in the built-in ones, and then adds a new one. New
// indexes start at 164 or one past the highest in use: with 170 taken the next is 171.
int Workbook::numberFormatIndex(const QString &format)
{
    for (auto it = formatText_.begin(); it != formatText_.end(); ++it)
        if (it.value() == format)
            return it.key();
    const int builtin = builtinNumberFormatIndex(format);
    if (builtin >= 0)
        return builtin;
    int index = 164;
    for (auto it = formatText_.begin(); it != formatText_.end(); ++it)
        index = std::max(index, it.key() + 1);
    formatText_.insert(index, format);
    formats_.push_back({index, Out().u16(quint16(index)).string16(format).b});
    return index;
}

QString Workbook::numberFormatText(int index) const
{
    auto it = formatText_.find(index);
    if (it != formatText_.end())
        return *it;
    const QString builtin = builtinNumberFormat(index);
    return builtin.isEmpty() ? QStringLiteral("General") : builtin;
}

// Formats are compared by their encoded bytes, so an equal one is reused. Its font and number
// format are added first if needed, as the bytes contain their numbers.
int Workbook::addFormat(const CellFormat &format)
{
    const QByteArray data = record::encodeXf(format, fontIndex(format.font), numberFormatIndex(format.numberFormat));
    auto it = xfIndex_.find(data);
    if (it != xfIndex_.end())
        return *it;
    if (xfs_.size() >= MaxXfs)
        throw platform::Error(QStringLiteral("Registrul are prea multe formate de celula."));
    xfIndex_.insert(data, int(xfs_.size()));
    xfs_.push_back(data);
    return int(xfs_.size()) - 1;
}

CellFormat Workbook::format(int xf) const
{
    CellFormat f;
    if (xf < 0 || size_t(xf) >= xfs_.size())
        return f;
    int font = 0, fmt = 0;
    record::decodeXf(xfs_[size_t(xf)], f, font, fmt);
    // Undoes the gap from fontIndex(): font 5 is at position 4.
    const int pos = font < 4 ? font : font - 1;
    if (pos >= 0 && size_t(pos) < fonts_.size())
        f.font = record::decodeFont(fonts_[size_t(pos)]);
    f.numberFormat = numberFormatText(fmt);
    return f;
}

int Workbook::withNumberFormat(int xf, const QString &numberFormat)
{
    const int fmt = numberFormatIndex(numberFormat);
    // The key is made from xf as given, before 15 may replace it, so a repeated call with an index
    // out of range is found as well.
    const quint64 key = (quint64(quint32(xf)) << 32) | quint32(fmt);
    auto cached = numberFormatXf_.find(key);
    if (cached != numberFormatXf_.end())
        return *cached;
    if (xf < 0 || size_t(xf) >= xfs_.size())
        xf = 15;
    QByteArray data = xfs_[size_t(xf)];
    if (data.size() < 20)
        data.resize(20, '\0');
    put16(data, 2, quint16(fmt));
    put16(data, 4, quint16(get16(data, 4) & ~0x0004)); // a cell format
    data[9] = char(quint8(data.at(9)) | 0x04);
    int result;
    auto it = xfIndex_.find(data);
    if (it != xfIndex_.end()) {
        result = *it;
    } else {
        if (xfs_.size() >= MaxXfs)
            throw platform::Error(QStringLiteral("Registrul are prea multe formate de celula."));
        result = int(xfs_.size());
        xfIndex_.insert(data, result);
        xfs_.push_back(data);
    }
    numberFormatXf_.insert(key, result);
    return result;
}

// Adjusts references to this sheet when its rows or columns move: those in the other sheets and
// those in defined names. References within the sheet itself are not touched here.
void Workbook::shiftRefsToSheet(const Sheet &sheet, bool rows, int at, int count)
{
    const int index = sheetIndexOf(sheet);
    for (Sheet *other : sheets_)
        if (other != &sheet && other->hasRefsToOtherSheets())
            other->shiftForeignRefs(index, rows, at, count);
    for (Item &it : items_) {
        if (it.kind != Item::Raw || it.rec.type != Name || it.rec.data.size() < 15)
            continue;
        QByteArray &d = it.rec.data;
        // The name's length is at byte 3, the token length at 4 and the option byte at 14. A name
        // of 5 narrow characters puts the tokens at 15 + 5 = 20, a wide one at 25.
        const int cch = quint8(d.at(3));
        const int cce = get16(d, 4);
        const bool wide = d.at(14) & 1;
        const qsizetype start = 15 + qsizetype(cch) * (wide ? 2 : 1);
        if (start + cce > d.size())
            continue;
        QByteArray tokens = d.mid(start, cce);
        QByteArray extra = d.mid(start + cce);
        const bool ok = formula::visitRefs(tokens, extra, [&](formula::Ref &r) {
            if (r.sheetRef >= 0 && externSheetIs(r.sheetRef, index))
                formula::shiftRef(r, rows, at, count);
        });
        // The work is done on copies, so the record stays as it was if visitRefs() fails. The
        // stored token length is not rewritten, so the tokens must keep their size.
        if (ok)
            d = d.left(start) + tokens + extra;
    }
}

// Finds the strings in use, writes the globals, then the sheets. Strings are numbered by first
// use: cells with 7, 2 and 7 give map[7] = 0 and map[2] = 1, with 3 references and 2 strings
// written.
QByteArray Workbook::toBytes() const
{
    std::vector<int> map(strings_.size(), -1);
    std::vector<int> order;
    quint32 refs = 0;
    for (const Sheet *s : sheets_)
        s->forEachCell([&](const detail::Cell &c) {
            if (c.kind != detail::Kind::Text || c.str < 0 || size_t(c.str) >= strings_.size())
                return;
            ++refs;
            if (map[size_t(c.str)] < 0) {
                map[size_t(c.str)] = int(order.size());
                order.push_back(c.str);
            }
        });

    QByteArray stream;
    std::vector<qsizetype> boundPatch;
    for (const Item &it : items_) {
        switch (it.kind) {
        case Item::Raw:
            if (it.rec.type == SupBook && it.rec.data.size() == 4 && get16(it.rec.data, 2) == 0x0401)
                writeRecord(stream, SupBook, Out().u16(quint16(entries_.size())).u16(0x0401).b); // sheets added since
            else
                writeRecord(stream, it.rec.type, it.rec.data);
            break;
        case Item::Fonts:
            for (const QByteArray &f : fonts_)
                writeRecord(stream, biff::Font, f);
            break;
        case Item::Formats:
            for (const auto &f : formats_)
                writeRecord(stream, Format, f.second);
            break;
        case Item::Xfs:
            for (const QByteArray &x : xfs_)
                writeRecord(stream, Xf, x);
            break;
        case Item::Sheets:
            for (const SheetEntry &e : entries_) {
                // The position field starts after the 4 bytes of the record header; it stays 0
                // until the sheet is written.
                boundPatch.push_back(stream.size() + 4);
                writeRecord(stream, BoundSheet, Out().u32(0).raw(e.boundSheet).b);
            }
            break;
        case Item::Strings: {
            // The Sst record must start at this very length, so nothing may be added to the stream
            // before w.write().
            SstWriter w(stream.size());
            w.setBucket(int(order.size()));
            for (size_t k = 0; k < order.size(); ++k)
                w.add(strings_[size_t(order[k])], int(k));
            w.write(stream, refs, quint32(order.size()));
            break;
        }
        }
    }
    for (size_t k = 0; k < entries_.size(); ++k) {
        // The BoundSheet records were written in the order of entries_ too, so k fits both lists.
        put32(stream, boundPatch[k], quint32(stream.size()));
        const SheetEntry &e = entries_[k];
        if (e.sheet)
            e.sheet->write(stream, map);
        else
            for (const Record &r : e.raw)
                writeRecord(stream, r.type, r.data);
    }
    // Some readers expect the workbook stream outside the small-stream area.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    CompoundFile file = file_;
    file.setStream(QStringLiteral("Workbook"), stream);
    return file.serialize();
}

// The bytes are complete before the file is opened, so an error in toBytes() leaves the old file
// alone. With flushed, QSaveFile writes to a temporary file and commit() puts it in place, so a
// failed write keeps the old one.
void Workbook::save(const QString &path, bool flushed) const
{
    const QByteArray bytes = toBytes();
    if (!flushed) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            throw platform::Error(msgCannotWrite(path));
        return;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw platform::Error(msgCannotWrite(path));
}

} // namespace xls
