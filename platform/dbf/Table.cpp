#include "platform/dbf/Table.h"
#include "platform/dbf/Files.h"

#include "platform/base/Error.h"

namespace dbf {

struct Table::Impl {
    Columns columns;
};

namespace {
[[noreturn]] void notYet(const QString &path)
{
    throw platform::Error(QStringLiteral("Tabela \"%1\" nu poate fi folosita inca.").arg(path));
}
} // namespace

Table::Table(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Table::Table(Table &&) noexcept = default;
Table &Table::operator=(Table &&) noexcept = default;
Table::~Table() = default;

Table Table::open(const QString &path, OpenMode) { notYet(path); }
Table Table::create(const QString &path, const Columns &) { notYet(path); }
void Table::close() { d.reset(); }
bool Table::isOpen() const { return d != nullptr; }
QString Table::path() const { return {}; }
OpenMode Table::mode() const { return OpenMode::ReadOnly; }
const Columns &Table::columns() const { return d->columns; }
int Table::columnIndex(const QString &) const { return -1; }
int Table::recordLength() const { return 0; }
int Table::headerLength() const { return 0; }
int Table::version() const { return 0; }
int Table::languageDriver() const { return 0; }
bool Table::productionIndexFlag() const { return false; }
QDate Table::lastUpdate() const { return {}; }
qint64 Table::recordCount() const { return 0; }
bool Table::refresh() { return false; }
ChangeStamp Table::stamp() const { return {}; }
ChangeStamp Table::currentStamp() const { return {}; }
Record Table::read(qint64) const { notYet({}); }
QByteArray Table::readRaw(qint64) const { notYet({}); }
void Table::scan(const std::function<bool(qint64, const char *)> &, qint64) const { notYet({}); }
QVariant Table::decode(const char *, int) const { return {}; }
QByteArray Table::encode(const QVariantList &, bool) const { return {}; }
qint64 Table::append(const QVariantList &) { notYet({}); }
qint64 Table::appendMany(const QList<QVariantList> &) { notYet({}); }
void Table::update(qint64, const QVariantList &) { notYet({}); }
void Table::updateFields(qint64, const QList<int> &, const QVariantList &) { notYet({}); }
void Table::setDeleted(qint64, bool) { notYet({}); }
void Table::pack() { notYet({}); }
void Table::restructure(const Columns &) { notYet({}); }

QString findFile(const QString &) { return {}; }
bool tableExists(const QString &) { return false; }
bool clearMdxFlag(const QString &) { return false; }
void packTable(const QString &path) { notYet(path); }
ChangeStamp readStamp(const QString &) { return {}; }

} // namespace dbf
