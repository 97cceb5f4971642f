#pragma once

// TParcelsPage: page P5 of the register editor, the parcels of chapter 2b.

#include "editor/logic/PageHost.h"
#include "editor/logic/RecordPage.h"
#include "records/parcels/ParcelActions.h"

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TMutaParc;
class TParcelTableModel;
class TParcelaAdd;
class TSelParcela;

// "Cap. 2 b) - Identificarea pe parcele a terenurilor aflate in proprietate": the current
// household's parcels of the editor's year with the current parcel's remarks, holders, neighbours
// and photo, and the buttons that add, modify, delete, renumber, move, filter and print them,
// choose, remove and show their photos, and rebuild chapters 2a and 3 from them. The host gives
// the household, the year, the busy panel and the read-only refusal; every change asks that
// refusal first, whatever controls show.
class TParcelsPage : public TRecordPage {
    Q_OBJECT

public:
    explicit TParcelsPage(TPageHost &host, QWidget *parent = nullptr);
    ~TParcelsPage() override;

    bool LoadPage() override;
    void ClosePage() override;

    // The parcels shown (with the filter in force) and the current one.
    const QList<records::Parcel> &Parcels() const;
    std::optional<records::Parcel> CurrentParcel() const;
    // The parcel number filter in force; empty when off.
    QString Filter() const { return filter_; }

    // The photo buttons' file picker: the chosen file, empty when cancelled.
    std::function<QString(const QString &title, const QString &startFile)> PickFile;

    QTableView *SMDBGrid2 = nullptr;
    QPlainTextEdit *Mentiuni = nullptr;  // the current parcel's remarks, read-only
    QPlainTextEdit *TitulariM = nullptr; // its holders, one per line
    QLabel *VecN = nullptr, *VecS = nullptr, *VecE = nullptr, *VecV = nullptr;
    QLabel *FisD = nullptr; // the photo's file
    QFrame *Panel11 = nullptr; // the parcel buttons, hidden for a read-only user
    QPushButton *Addparc = nullptr, *EditParc = nullptr, *DelParc = nullptr, *MoveParc = nullptr, *RecalcBut = nullptr;
    QPushButton *Renum = nullptr, *Button2 = nullptr;
    QToolButton *Search2b = nullptr;
    QPushButton *AddPoza = nullptr, *DelPoza = nullptr, *ViewPoza = nullptr;
    TParcelaAdd *ParcelaAdd = nullptr;
    TMutaParc *MutaParc = nullptr;
    TSelParcela *SelParcela = nullptr;

public Q_SLOTS:
    void AddparcClick();
    void EditParcClick();
    void DelParcClick();
    void RenumClick();
    void Button2Click();
    void Search2bClick();
    void MoveParcClick();
    void RecalcButClick();
    void AddPozaClick();
    void DelPozaClick();
    void ViewPozaClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildButtons();
    records::Household household() const;
    int year() const;
    // Reads the parcels again and makes the parcel coded code current; 0 none, -1 the last.
    void reload(qint64 code);
    void afterOpen();
    void afterScroll();
    // Runs a change unless the user may not write; a failure shows in the error box.
    void change(const QString &title, const std::function<void()> &action);
    // The parcel dialog opened on the current parcel by the grid, when its button would be.
    void editFromGrid();
    void repointPhoto(const records::Parcel &parcel, const QString &stored);

    TPageHost &host_;
    TParcelTableModel *model_ = nullptr;
    QList<records::Parcel> all_; // every parcel of the household and year
    QString filter_;
    std::optional<QString> photo_; // the current parcel's photo
    bool loaded_ = false;
    int scrolling_ = 0;
};
