#include "core/fillers/xls/WorkbookAccess.h"

#include "platform/base/Error.h"

#include <QFileInfo>

namespace {

[[noreturn]] void notOpen()
{
    throw platform::Error(QStringLiteral("Niciun registru xls nu este deschis."));
}

} // namespace

void WorkbookAccess::open(const QString &path)
{
    auto book = xls::Workbook::open(path);
    if (book->sheetCount() == 0)
        throw platform::Error(QStringLiteral("Registrul \"%1\" nu are nicio foaie de calcul.").arg(QFileInfo(path).fileName()));
    book_ = std::move(book);
    active_ = 1;
}

void WorkbookAccess::close()
{
    book_.reset();
    active_ = 1;
}

void WorkbookAccess::save(const QString &path, bool flushed)
{
    if (!book_)
        notOpen();
    if (!adapter_.AllowOverwritingFiles && QFileInfo::exists(path))
        throw platform::Error(QStringLiteral("Fisierul \"%1\" exista deja si nu poate fi inlocuit.").arg(path));
    book_->save(path, flushed);
}

int WorkbookAccess::sheetCount() const
{
    if (!book_)
        notOpen();
    return book_->sheetCount();
}

int WorkbookAccess::activeSheet() const
{
    if (!book_)
        notOpen();
    return active_;
}

void WorkbookAccess::setActiveSheet(int number)
{
    if (!book_)
        notOpen();
    book_->sheet(number); // raises for a sheet that does not exist
    active_ = number;
}

xls::Sheet &WorkbookAccess::sheet()
{
    if (!book_)
        notOpen();
    return book_->sheet(active_);
}

int WorkbookAccess::lastRow() { return sheet().lastRow(); }
int WorkbookAccess::lastColumn() { return sheet().lastColumn(); }

QVariant WorkbookAccess::value(int row, int col)
{
    xls::Sheet &s = sheet();
    switch (s.valueType(row, col)) {
    case xls::ValueType::Empty:
    case xls::ValueType::Blank:
        return QVariant();
    case xls::ValueType::Number:
        return s.number(row, col);
    case xls::ValueType::Boolean:
        return s.number(row, col) != 0;
    default:
        return s.text(row, col);
    }
}

void WorkbookAccess::setValue(int row, int col, const QVariant &value)
{
    xls::Sheet &s = sheet();
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        s.setBlank(row, col);
        break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool:
        s.setNumber(row, col, value.toDouble());
        break;
    case QMetaType::QDate:
        s.setDate(row, col, value.toDate());
        break;
    default:
        if (value.isNull())
            s.setBlank(row, col);
        else
            s.setText(row, col, value.toString());
        break;
    }
}

void WorkbookAccess::insertRowCopies(int firstRow, int lastRow, int destRow, int count)
{
    sheet().insertRowCopies(firstRow, lastRow, destRow, count);
}

void WorkbookAccess::insertColumnCopies(int firstCol, int lastCol, int destCol, int count)
{
    sheet().insertColumnCopies(firstCol, lastCol, destCol, count);
}

void WorkbookAccess::deleteRows(int row, int count)
{
    sheet().deleteRows(row, count);
}
