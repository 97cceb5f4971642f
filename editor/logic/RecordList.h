#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVariantMap>

namespace sql {
class Dataset;
}

// The lists of pages P6 (chapter 12), P22 (chapter 13) and P26 (chapter 14): the columns each
// page shows under their captions, with the calculated dates (ATESTDATAS, CARDATAS empty
// without their number; DATAAVIZS, DATAADEVS "-" without theirs).
namespace editor {

class RecordListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RecordListModel(int chapter, QObject *parent = nullptr);

    void load(sql::Dataset &rows);
    void clear();
    qint64 idAt(int row) const; // 0 out of range
    int rowOfId(qint64 id) const; // -1 when not listed
    QString textAt(int row, const QString &field) const; // as the page shows it

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Column {
        const char *field;
        const char *caption;
    };
    QList<Column> columns_;
    QString idColumn_;
    QList<QVariantMap> rows_;
};

} // namespace editor
