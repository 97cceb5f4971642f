#include "core/fillers/xls/RecordRow.h"

#include <QDate>

namespace xlsfill {

QString asciiUpper(const QString &text)
{
    QString key = text;
    for (QChar &c : key)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return key;
}

QString markerKey(const QString &text)
{
    return asciiUpper(text.trimmed());
}

int takeRecordRow(xls::Sheet &sheet, bool firstOnly)
{
    int found = 0;
    const int rows = sheet.lastRow();
    for (int r = 1; r <= rows; ++r) {
        const int cols = sheet.lastColumn();
        for (int c = 1; c <= cols; ++c) {
            if (sheet.valueType(r, c) != xls::ValueType::Text || markerKey(sheet.text(r, c)) != u"#DBF")
                continue;
            sheet.setBlank(r, c);
            found = r;
            if (firstOnly)
                return found;
            break;
        }
    }
    return found;
}

RecordFiller::RecordFiller(const sql::Dataset &data) : data_(data)
{
    for (int i = 0; i < data.fieldCount(); ++i) {
        const QString key = u'#' + markerKey(data.fieldName(i));
        if (!fields_.contains(key))
            fields_.insert(key, i);
    }
}

void RecordFiller::fill(xls::Sheet &sheet, int row, int number) const
{
    const int cols = sheet.lastColumn();
    for (int c = 1; c <= cols; ++c) {
        if (sheet.valueType(row, c) != xls::ValueType::Text)
            continue;
        const QString key = markerKey(sheet.text(row, c));
        if (key == u"%NRCRT") {
            sheet.setNumber(row, c, number);
            continue;
        }
        auto it = fields_.find(key);
        if (it == fields_.end())
            continue;
        const QVariant v = data_.value(*it);
        if (data_.fieldType(*it) == sql::FieldType::Text) {
            const QString t = v.toString();
            if (t.isEmpty())
                sheet.setBlank(row, c);
            else
                sheet.setText(row, c, t);
            continue;
        }
        double x = 0;
        if (data_.fieldType(*it) == sql::FieldType::Date) {
            const QDate d = v.toDate();
            x = d.isValid() ? double(QDate(1899, 12, 30).daysTo(d)) : 0;
        } else {
            bool ok = false;
            x = v.isNull() ? 0 : v.toDouble(&ok);
            if (!ok)
                x = 0;
        }
        if (x == 0)
            sheet.setBlank(row, c);
        else
            sheet.setNumber(row, c, x);
    }
}

} // namespace xlsfill
