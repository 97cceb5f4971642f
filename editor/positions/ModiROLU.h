#pragma once

// The position dialog TModiROL "Detalii Pozitie": a position's role number, volume, number, page,
// annulment, year of entry and red mark.

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TNumericF;

namespace positions {
struct RegisterStore;
} // namespace positions

class TModiROL : public QDialog {
    Q_OBJECT

public:
    explicit TModiROL(QWidget *parent = nullptr);
    ~TModiROL() override;

    // LocalitC gets the editor's localities, VolumC every volume number of the register; the
    // number, role and page fields "0", not annulled.
    void FillPositionCombos(const positions::RegisterStore &store, const QStringList &localities);
    // Runs the dialog for a new position (IdId "-1") or the position IdId; FixedVolume keeps the
    // locality, type and volume lists closed. True when MemoBut accepted it.
    bool ExecutePositionDialog(const positions::RegisterStore &store, const QString &Caption, const QString &IdId,
                               qint64 NrFile, bool FixedVolume, const QString &IdVol);

    // True when the user changed "Pozitie noua" from what the dialog showed.
    bool EntryYearChanged() const;

    QString PositionId;
    QString TargetVolumeId;
    qint64 MaxPositions = 0;
    bool ShiftPositions = false;
    bool Accepted = false;
    bool Checking = false;

    QLineEdit *ROLE = nullptr;
    QLabel *NumeL = nullptr;
    QComboBox *LocalitC = nullptr;
    QComboBox *TipRAC = nullptr;
    QComboBox *VolumC = nullptr;
    TNumericF *PozitiaE = nullptr;
    TNumericF *PagE = nullptr;
    QComboBox *Anulat = nullptr;
    QCheckBox *PozNoua = nullptr;
    QCheckBox *Probleme = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;

public Q_SLOTS:
    void MemoButClick();

private:
    bool checks();

    const positions::RegisterStore *store_ = nullptr;
    bool entryShown_ = false;
};
