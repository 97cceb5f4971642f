#pragma once

// The volume dialog TVolAdd "Volume": a volume's locality, type, SIRUTA code, number and size.

#include "editor/positions/Volumes.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TNumericF;

namespace positions {
struct RegisterStore;
}

class TVolAdd : public QDialog {
    Q_OBJECT

public:
    explicit TVolAdd(QWidget *parent = nullptr);
    ~TVolAdd() override;

    // The localities of Volume into LocalitC and their codes into SirutaC at the same index;
    // the first of each selected.
    void FillVolumeLocalities(const positions::RegisterStore &store);
    // Shows the dialog with the header Caption, for a new volume (IdVol empty) or for the volume
    // IdVol (with the renumbering box). True when MemoBut accepted it.
    bool ExecuteVolumeDialog(const positions::RegisterStore &store, const QString &Caption, const QString &IdVol);

    // The volume as typed, with the texts in their SQL-safe form once accepted.
    positions::VolumeFields Fields() const;
    // Puts a stored volume in the fields (the locality selected with its code).
    void ShowVolume(const positions::VolumeFields &volume);

    QString VolumeId;
    bool Accepted = false;
    bool Checking = false;

    QLabel *Label2 = nullptr;
    QComboBox *LocalitC = nullptr;
    QComboBox *TipRAC = nullptr;
    QComboBox *SirutaC = nullptr;
    TNumericF *VolumE = nullptr;
    TNumericF *NrFileE = nullptr;
    QWidget *Panel1 = nullptr;
    QCheckBox *RenumC = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;

public Q_SLOTS:
    void MemoButClick();
    void LocalitCChange();

private:
    const positions::RegisterStore *store_ = nullptr;
};
