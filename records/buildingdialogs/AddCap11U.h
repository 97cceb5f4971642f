#pragma once

// TAddCap11: the building dialog "Cap.11 - Constructii existente".

#include "core/controls/DialogKit.h"
#include "records/buildings/Buildings.h"

#include <QString>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TNumericF;

// One building's fields for the year in work, with the checks of "&Memoreaza". Year is the
// editor's year, the latest completion year accepted.
class TAddCap11 : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TAddCap11(QWidget *parent = nullptr);
    ~TAddCap11() override;

    int Year = 0;

    void ClearFields();
    // The header shows title; true when "&Memoreaza" accepted.
    bool Execute(const QString &title);
    // The chosen kind's first 4 characters and the destination's first 2.
    QString BuildingCode() const;
    // Chooses the kind and destination of the code; none of a part not in its list.
    void ShowBuildingCode(const QString &code);
    // The address suggestion list holds only this one text.
    void SuggestAddress(const QString &address);
    void FillFrom(const records::Building &building, int year);
    records::BuildingFields Fields() const;

    // The code texts that the certificates and reports read.
    static bool IsDwelling(const QString &code);
    static QString BuildingTypeText(const QString &code);
    static QString BuildingMaterialText(const QString &code);

    QLabel *TitluF = nullptr;
    QComboBox *Adresa = nullptr, *Zona = nullptr, *Tip1 = nullptr, *Tip2 = nullptr;
    QLabel *Tip1L = nullptr;
    TNumericF *Supraf = nullptr, *AnulT = nullptr;
    QPlainTextEdit *Det = nullptr;
    QPushButton *MemoBut = nullptr, *CloseBut = nullptr;
    bool Ok = false;

public Q_SLOTS:
    void MemoButClick();
    void Tip1Change();

private:
    bool checksPass();
};
