#include "core/log/LogTextReader.h"

#include <array>

namespace logbook {
namespace {

enum class Field { Locality, Type, Volume, Position };

// One value: the text after `from` up to `to` (empty `to`: to the end); `skip` characters more
// are passed after `from`.
struct Span {
    Field field;
    const char *from;
    const char *to;
    int skip = 0;
};

enum class Use { Begins, Contains };

struct Form {
    Use use;
    const char *marker;
    std::array<Span, 4> spans; // in the order they stand in the text
    bool digitsAtEnd = false;                 // the position loses the non-digits at its end
    const char *localityFallback = nullptr;   // start marker of the locality when "loc." is absent
};

// The markers of the writers in LogTexts, tried in this order.
const Form kForms[] = {
    {Use::Begins, "Adaugare Pozitie",
     {Span{Field::Position, "Adaugare Pozitie", "Tip"}, Span{Field::Type, "Tip", "Vol"},
      Span{Field::Volume, "Vol", "loc.", 1}, Span{Field::Locality, "loc.", nullptr}}},
    {Use::Begins, "Modificare Pozitie",
     {Span{Field::Position, "Modificare Pozitie", "Tip"}, Span{Field::Type, "Tip", "Vol."},
      Span{Field::Volume, "Vol.", "loc."}, Span{Field::Locality, "loc.", nullptr}}},
    {Use::Contains, "Cap.1:",
     {Span{Field::Locality, "loc.", "TIP"}, Span{Field::Type, "TIP", "vol."}, Span{Field::Volume, "vol.", "poz."},
      Span{Field::Position, "poz.", nullptr}}},
    {Use::Contains, "CAP.2A",
     {Span{Field::Locality, "loc.", "TIP"}, Span{Field::Type, "TIP", "Vol."}, Span{Field::Volume, "Vol.", "Poz."},
      Span{Field::Position, "Poz.", "ROL "}}},
    {Use::Begins, "Recalculare Cap.2a)",
     {Span{Field::Locality, "loc.", "TIP"}, Span{Field::Type, "TIP", "Vol."}, Span{Field::Volume, "Vol.", "Pozitia"},
      Span{Field::Position, "Pozitia", nullptr}},
     true},
    {Use::Contains, "Cap.11",
     {Span{Field::Locality, "loc.", "TIP"}, Span{Field::Type, "TIP", "Vol."}, Span{Field::Volume, "Vol.", "Poz."},
      Span{Field::Position, "Poz.", "Cod rand"}},
     false, "Cap.11"},
    {Use::Contains, "CAP.16",
     {Span{Field::Locality, "loc.", "TIP"}, Span{Field::Type, "TIP", "Vol."}, Span{Field::Volume, "Vol.", "Poz."},
      Span{Field::Position, "Poz.", "ROL "}}},
};

bool uses(const Form &form, const QString &text)
{
    const QLatin1String marker(form.marker);
    return form.use == Use::Begins ? text.startsWith(marker) : text.contains(marker);
}

qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : 0;
}

QString withoutTrailingNonDigits(QString text)
{
    while (!text.isEmpty() && !text.back().isDigit())
        text.chop(1);
    return text;
}

} // namespace

ReadPosition ReadLogPosition(const QString &action)
{
    ReadPosition read;
    for (const Form &form : kForms) {
        if (!uses(form, action))
            continue;
        read.kind = ReadPosition::Kind::Read;
        qsizetype cursor = 0;
        bool anyMarker = false;
        for (const Span &span : form.spans) {
            const char *from = span.from;
            if (span.field == Field::Locality && form.localityFallback && action.indexOf(QLatin1String("loc."), cursor) < 0)
                from = form.localityFallback;
            const qsizetype at = action.indexOf(QLatin1String(from), cursor);
            if (at < 0)
                continue;
            const qsizetype start = at + qsizetype(qstrlen(from)) + span.skip;
            QString value;
            if (!span.to) {
                value = action.mid(start);
                cursor = action.size();
            } else {
                const qsizetype end = action.indexOf(QLatin1String(span.to), start);
                if (end < 0)
                    continue;
                value = action.mid(start, end - start);
                cursor = end;
            }
            value = value.trimmed();
            if (qstrcmp(from, form.marker) != 0)
                anyMarker = true;
            switch (span.field) {
            case Field::Locality: read.locality = value; break;
            case Field::Type: read.type = wholeNumber(value); break;
            case Field::Volume: read.volume = wholeNumber(value); break;
            case Field::Position:
                read.position = wholeNumber(form.digitsAtEnd ? withoutTrailingNonDigits(value).trimmed() : value);
                break;
            }
        }
        if (!anyMarker)
            read.kind = ReadPosition::Kind::Unreadable;
        return read;
    }
    return read;
}

} // namespace logbook
