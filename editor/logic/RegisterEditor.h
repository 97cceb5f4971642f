#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace sql {
class Dataset;
class Query;
}

// What the other subsystems use of the register editor: its opening, the current household, the
// chapter grids' row captions, its scratch datasets. Outside the editor the household reads empty.
class TRegisterEditor {
public:
    virtual ~TRegisterEditor() = default;

    // Opens the editor modally for the year in work; with a locality, on that type and volume
    // and on the position whose POZ equals position (the first row when there is none).
    virtual void ShowRegisterEditor(const QString &locality, const QString &registerType, const QString &volume,
                                    const QString &position) = 0;

    // A column or calculated field of the current household; null outside the editor or on an
    // empty list.
    virtual QVariant HouseholdValue(const QString &field) const = 0;
    // The header texts: 1 name, 2 locality, 3 register type, 4 volume, 5 position.
    virtual QString HeaderText(int n) const = 0;
    virtual QString RegisterTypeText() const = 0; // the type chosen in the editor's filter
    virtual QString YearText() const = 0;         // the register year the editor works on
    virtual QStringList MemberLines() const = 0;  // the header memo, one line per member

    // A chapter grid by its component name ("Cap" + chapter + "S"), without regard to case: its
    // row codes and captions in row order. Nothing for another name.
    struct GridRows {
        QStringList captions;
        QStringList codes;
    };
    virtual std::optional<GridRows> ChapterGridRows(const QString &name) const = 0;

    // Scratch datasets for statements of the caller's own (the previous generation's import):
    // a query and a table-mode dataset.
    virtual sql::Query &Sx() = 0;
    virtual sql::Dataset &Tx() = 0;
};

// The one editor of the run; null before it is made.
extern TRegisterEditor *RegisterEditor;
