#pragma once

#include "core/controls/DialogKit.h"
#include "records/attestations/RecordChapters.h"

#include <QDate>
#include <QList>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TNumericF;

// What the three record dialogs share: the title line, "&Memoreaza" that checks the fields
// (a failure is shown at its field and the dialog stays open), "&Renunt", Esc and Enter; the
// OK result and the mode (add or modify). Every text is limited to its column's width.
class TRecordDialog : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    QLabel *TitluF = nullptr;
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;
    bool Ok = false;
    bool AddMode = false;
    // Today's date; tests put a fixed day in its place.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    // The values the fields hold (texts as typed), and the fields filled from a stored row.
    records::RecordValues Values() const;
    void SetValues(const records::RecordValues &values);
    QWidget *FieldOf(const QString &column) const;

    void MemoButClick();

protected:
    TRecordDialog(records::RecordChapter chapter, const QString &name, const QString &caption, QWidget *parent);
    // The field of a column.
    void addField(const QString &column, QWidget *field);
    // Fixed geometry: a caption and its field on the next row, a section's caption on a row of
    // its own, and the buttons and the window's size under the last row.
    void placeRow(const QString &caption, QWidget *field);
    void placeSection(const QString &caption);
    void finishLayout();
    // Runs modally with the focus on the first field; the OK result.
    bool run(bool add, const QString &title);
    void clearFields(); // texts empty, numbers "0", dates today

    records::RecordChapter chapter_;

private:
    QList<QPair<QString, QWidget *>> fields_;
    int rows_ = 0;
};

// "Atestate de producator" (chapter 12).
class TAddAtestat : public TRecordDialog {
    Q_OBJECT

public:
    explicit TAddAtestat(QWidget *parent = nullptr);
    bool Execute(bool Add, const QString &Title);
    void ClearFields() { clearFields(); }

    QLineEdit *AvizNr = nullptr, *Prod1 = nullptr, *Prod2 = nullptr, *Prod3 = nullptr, *Prod4 = nullptr,
              *AtestNr = nullptr, *CARSeria = nullptr, *CARNr = nullptr;
    QDateEdit *AvizData = nullptr, *AtestData = nullptr, *CARData = nullptr;
};

// "Cap.13 - Mentiuni proceduri succesorale".
class TAddCap13 : public TRecordDialog {
    Q_OBJECT

public:
    explicit TAddCap13(QWidget *parent = nullptr);
    // In add mode the dialog shows only when the household has a deceased member.
    bool Execute(bool Add, const QString &Household, const QString &Title);
    // The three lists for the household, its fields reset; false (after its message) when no
    // member is marked deceased.
    bool LoadSuccessionLists(const QString &Household);

    // The lists' source; unset: the program's database for the year in work.
    std::function<records::SuccessionLists(qint64 idid)> ReadLists;

    QComboBox *NumeD = nullptr, *NumeS = nullptr, *SPN = nullptr;
    QDateEdit *DataD = nullptr, *DataInreg = nullptr;
    QLineEdit *LocS = nullptr, *StrNr = nullptr, *NrInreg = nullptr;
};

// "Cap.14 - Inregistrari privind preemptiunile".
class TAddCap14 : public TRecordDialog {
    Q_OBJECT

public:
    explicit TAddCap14(QWidget *parent = nullptr);
    bool Execute(bool Add, const QString &Title);
    void ClearFields() { clearFields(); }

    QLineEdit *NrO = nullptr, *Carte = nullptr, *NrAviz = nullptr, *NrAdev = nullptr, *NumeC = nullptr;
    QDateEdit *DataO = nullptr, *DataAviz = nullptr, *DataAdev = nullptr;
    TNumericF *Supraf = nullptr, *Pret = nullptr;
};
