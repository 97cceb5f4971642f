#pragma once

#include "core/controls/DialogKit.h"
#include "editor/positions/RegisterStore.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "Contract de arenda": a lease copied into a new contract, with a new number, date, period and
// optionally a new lessee, and the old contract closed at a date the clerk confirms. The
// parcels go through a work table, where "Sterge parcela" leaves one out of the copy.
class TCopy15A : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TCopy15A(QWidget *parent = nullptr);
    ~TCopy15A() override;

    std::optional<positions::RegisterStore> Store;
    // The person search (the program's TOmFind): true with the household chosen and its name.
    std::function<bool(qint64 &idid, QString &name)> FindHousehold;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    // The file of the work table (the program's next "CopyTmp" temp name by default).
    std::function<QString()> WorkTableName;

    // The whole copy of the contract of that number and date whose lessee is the household;
    // true when a copy was made. The work table is gone afterwards in every case.
    bool CopyLeaseContract(const QString &name, const QString &number, const QDate &date, qint64 household);

    QLabel *NumeOld = nullptr, *NrConOld = nullptr, *DataConOld = nullptr, *Per0Old = nullptr;
    QDateEdit *Per1Old = nullptr;
    QLabel *NumeNew = nullptr;
    QPushButton *SelArendasB = nullptr;
    QLineEdit *NrCon = nullptr;
    QDateEdit *DataCon = nullptr, *Per0 = nullptr, *Per1 = nullptr;
    QTableView *Grid = nullptr;
    QLabel *Observatii = nullptr;
    QPushButton *MemoBut = nullptr, *Button2 = nullptr, *CloseBut = nullptr;
    bool Ok = false;
    qint64 Lessee = 0; // the new lessee, the household itself unless another is chosen

public Q_SLOTS:
    void MemoButClick();
    void Button2Click();
    void SelArendasBClick();

private:
    void showPairs();
    qint64 currentPair() const;

    QString work_;
    qint64 household_ = 0;
    QStandardItemModel *model_ = nullptr;
};
