#pragma once

#include "editor/grids/HeaderLayout.h"

#include <QHeaderView>

// The column header of a TNiceGrid: titles split at "|" into lines, equal neighbours merged.
class TNiceHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit TNiceHeader(QWidget *parent = nullptr);

    void setTitles(const QStringList &titles);
    const grids::HeaderLayout &layout() const { return layout_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int lineHeight() const;

    grids::HeaderLayout layout_;
};
