#pragma once

#include "reports/ReportGround.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TExportXLSModel;
namespace reg {
class RegisterContext;
}

// The lists of persons made from the members of chapter 1: the persons list, the household
// composition slip and the number of persons per household born in a range. Each fills its
// template and saves the next free report, opened when asked; the report written.
namespace reports {

// The persons list's choices: a locality (empty for any), the sex code (0 any, 1, 2) and the
// birth dates, with the texts of the window for the heading.
struct PersonsChoice {
    QString locality;
    int sex = 0;
    QDate from;
    QDate to;
    QString localityText;
    QString sexText;
};
// Living members of register type 1, born up to `to`; from counts only after 9 January 1900.
QString PersonsList(const reg::RegisterContext &context, TExportXLSModel &filler, const PersonsChoice &choice, bool open);
// Its SELECT, in the template's column order, by locality and name.
Statement PersonsStatement(const reg::RegisterContext &context, const PersonsChoice &choice);

// The composition slip's choices as item indexes of its lists: dwelling (0 any, 1 with, 2
// without), members (0 any, 1 deceased, 2 living), register type (0 types 1 and 2, 1, 2).
struct MembersChoice {
    QString locality;
    int dwelling = 0;
    int deceased = 0;
    int type = 0;
    QString localityText;
    QString typeText;
};
QString MembersSlip(const reg::RegisterContext &context, TExportXLSModel &filler, const MembersChoice &choice, bool open);

// Households of type 1 with the count of their members born from `from` to `to` (both included).
QString PersonsByAge(const reg::RegisterContext &context, TExportXLSModel &filler, bool withDeceased, const QDate &from,
                     const QDate &to, bool open);

// A member's name on the slip from its three parts: "POP ION" without initials; empty when
// shorter than 3 characters.
QString SlipMemberName(const QString &name, const QString &initials, const QString &firstName);
// The relationship name of a chapter-1 code; "neinrudit" for an empty code or one outside 1 to 5.
QString KinshipName(const QString &code);
// "str.<street> nr.<number> bl.<block> sc.<staircase> et.<floor> ap.<apartment> " of the
// parts that are not blank.
QString SlipAddress(const QStringList &parts);

} // namespace reports
