#pragma once

// TParcelTableModel: the model of the parcel grid of TParcelsPage.

#include "records/parcels/ParcelActions.h"

#include <QAbstractTableModel>

// The parcel grid of the editor's page P5: one row per parcel with its calculated texts (document
// date, hectares, category), read-only.
class TParcelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void reset(QList<records::Parcel> parcels);
    const QList<records::Parcel> &parcels() const { return parcels_; }
    // The row of a parcel code; -1 when it is not shown.
    int rowOfCode(qint64 code) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<records::Parcel> parcels_;
    QList<records::ParcelTexts> texts_;
};
