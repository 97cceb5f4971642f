// TParcele, the parcel search "Liste Parcele / Acte de proprietate".
#pragma once

#include "reports/ParcelSearch.h"
#include "platform/sql/Dataset.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TParcelRowsModel;

// "Liste Parcele / Acte de proprietate": the year's parcels in a work table made at each opening,
// narrowed by thirteen filters as soon as one changes, sorted by a click on a column title,
// exported into MPARC, and "Deschide pozitia", which opens the register editor on the row's
// position once the window has closed.
class TParcele : public QDialog {
    Q_OBJECT

public:
    explicit TParcele(const reg::RegisterContext &context, QWidget *parent = nullptr);
    ~TParcele() override;

    void Execute();
    void Filtru();
    void SMDBGrid3TitleClick(int column);
    void ListButClick();
    void GoOmBClick();

    // Called in the middle of each filtering run: the windows paint there (user input waits).
    std::function<void()> Paint;
    // Opens the editor on a position chosen (locality, type, volume, position as texts); unset:
    // the run's register editor.
    std::function<void(const QStringList &)> OpenPosition;

    QComboBox *Localit = nullptr;
    QComboBox *TipRA = nullptr;
    QComboBox *Nume1 = nullptr;
    QComboBox *ActData = nullptr;
    QComboBox *ActNr = nullptr;
    QComboBox *Categ = nullptr;
    QComboBox *Incadrare = nullptr;
    QComboBox *Tarla = nullptr;
    QComboBox *NrTarla = nullptr;
    QComboBox *Parc = nullptr;
    QComboBox *NrCad = nullptr;
    QComboBox *BlocF = nullptr;
    QLineEdit *Titulari = nullptr;
    QLabel *LiniiAfis = nullptr;
    QLabel *TotalSup = nullptr;
    QTableView *SMDBGrid3 = nullptr;
    QPushButton *ListBut = nullptr;
    QPushButton *GoOmB = nullptr;
    QPushButton *CloseBut = nullptr;

    // The report the last export wrote.
    QString LastReport() const { return lastReport_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void prepareData();
    parcele::Filters filters() const;
    void reopen();

    const reg::RegisterContext &context_;
    std::unique_ptr<parcele::ParcelTable> table_;
    sql::Dataset rows_;
    TParcelRowsModel *model_ = nullptr;
    parcele::Where where_;
    QString order_;
    int filterCount_ = 0;
    QStringList chosen_;
    QString lastReport_;
};
