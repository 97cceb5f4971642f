#pragma once

#include <QTableWidget>

// A fixed chapter's grid: text cells by column and row, column 0 the row captions, column 1 the
// row codes, the values from column 2; cells written from code raise no event. Until the chapter
// save exists its cells take no input.
class TChapterGrid : public QTableWidget {
    Q_OBJECT

public:
    TChapterGrid(const QString &name, int rows, int valueColumns, QWidget *parent = nullptr);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);
    void BeginUpdate();
    void EndUpdate();
    void SetReadOnly(bool on) { readOnly_ = on; }
    bool ReadOnly() const { return readOnly_; }

private:
    bool readOnly_ = false;
};
