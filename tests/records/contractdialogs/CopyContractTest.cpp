/*
 * Drives the lease copy dialog through its buttons against a small register and checks both what
 * it shows and what ends up in the lease table. Copy prepares the data and gives the dialog a
 * fixed date, work table path and household search. The tests hand run a set of steps that act on
 * the dialog once it is on screen, while CopyLeaseContract is still waiting for it to close. The
 * stored rows are compared after that call has returned.
 */
#include "records/contractdialogs/Copy15AU.h"

#include "core/startup/Unit1.h"
#include "core/hints/BalloonHint.h"
#include "core/ui/ErrorUnit.h"
#include "tests/records/contracts/ContractFixture.h"
#include "tests/support/WindowSupport.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace records;
using testsupport::whenShown;

namespace {

// Lessor 1 leases three parcels to household 2 under "12/A".
struct Copy : contractstest::Register {
    TForm1 form;
    TErori box;
    TCopy15A dialog;
    QString work;

    Copy()
    {
        form.Context.DataFolder = dataFolder();
        form.Context.ProgramFolder = root.path();
        // db belongs to the base struct, which is destroyed after form, so the pointer stays valid
        // as long as form lives.
        form.Context.Db = &db;
        for (qint64 idid = 1; idid <= 3; ++idid)
            addHousehold(idid, idid);
        // Contract ids run from 1 in this order, so contract 2 is the one for parcel 8.
        for (const char *parcel : {"7", "8", "9"})
            AddContract(store, ContractKind::Lease, contractstest::PageOf(1),
                        contract(1, 2, QStringLiteral("1"), QLatin1String(parcel)));
        work = root.filePath(QStringLiteral("CopyTmp3.dbf"));
        dialog.Store.emplace(store);
        dialog.Today = [] { return QDate(2026, 12, 1); };
        dialog.WorkTableName = [this] { return work; };
        // Takes the place of the household search and picks 3, the one household here that is no
        // party to the lease.
        dialog.FindHousehold = [](qint64 &idid, QString &name) {
            idid = 3;
            name = QStringLiteral("NUME 3");
            return true;
        };
    }
    QString hint() const { return form.Hint1 ? form.Hint1->Text() : QString(); }
    bool run(const std::function<void()> &act)
    {
        // The steps must be registered first, since CopyLeaseContract returns only once the dialog
        // closes. A dialog that the steps leave open is rejected here, so that the call can end;
        // it then gives false.
        whenShown(dialog, [&] {
            act();
            if (dialog.isVisible())
                dialog.reject();
        });
        return dialog.CopyLeaseContract(QStringLiteral("NUME 2"), QStringLiteral("12/A"), QDate(2021, 12, 20), 2);
    }
};

} // namespace

TEST(CopyContract, CancelChangesNothingAndLeavesNoWorkTable)
{
    Copy c;
    const QStringList before = c.rows();
    EXPECT_FALSE(c.run([&] {
        EXPECT_TRUE(QFileInfo::exists(c.work));
        EXPECT_EQ(c.dialog.Grid->model()->rowCount(), 3);
        EXPECT_EQ(c.dialog.NumeOld->text(), u"NUME 2");
        EXPECT_EQ(c.dialog.Per1Old->date(), QDate(2026, 12, 31));
        EXPECT_EQ(c.dialog.Per0->date(), QDate(2026, 12, 1));
        // Five years from the pinned today, on the same day of the year: 1.12.2026 gives
        // 1.12.2031.
        EXPECT_EQ(c.dialog.Per1->date(), QDate(2031, 12, 1));
        c.dialog.CloseBut->click();
    }));
    EXPECT_EQ(c.rows(), before);
    EXPECT_FALSE(QFileInfo::exists(c.work));
}

TEST(CopyContract, RefusedWithoutANumberOrWithAnInvertedPeriod)
{
    Copy c;
    const QStringList before = c.rows();
    EXPECT_FALSE(c.run([&] {
        c.dialog.MemoBut->click();
        EXPECT_EQ(c.hint(), u"Lipseste numarul de contract!");
        c.dialog.NrCon->setText(QStringLiteral("20"));
        // One day before the start, 30.11.2026 against 1.12.2026. The number is filled in by now,
        // so it is the period that gets refused.
        c.dialog.Per1->setDate(c.dialog.Per0->date().addDays(-1));
        c.dialog.MemoBut->click();
        EXPECT_EQ(c.hint(), u"Perioada contractului este incorecta!");
        EXPECT_TRUE(c.dialog.isVisible());
    }));
    EXPECT_EQ(c.rows(), before);
}

TEST(CopyContract, ToANewLesseeWithoutTheParcelLeftOut)
{
    Copy c;
    EXPECT_TRUE(c.run([&] {
        c.dialog.SelArendasB->click();
        EXPECT_EQ(c.dialog.NumeNew->text(), u"NUME 3");
        // Row 1 is the second parcel, contract 2, which is left out of the copy and so must keep
        // its end of 31.12.2026.
        c.dialog.Grid->selectRow(1);
        c.dialog.Button2->click();
        EXPECT_EQ(c.dialog.Grid->model()->rowCount(), 2);
        c.dialog.NrCon->setText(QStringLiteral("20"));
        c.dialog.Per1Old->setDate(QDate(2026, 11, 30));
        c.dialog.MemoBut->click();
    }));
    EXPECT_FALSE(QFileInfo::exists(c.work));
    // Contracts 1 and 3 are closed at 30.11.2026 and come back as 4 and 5 with household 3 as
    // lessee. The new end is the proposed 1.12.2031, which the steps did not touch.
    EXPECT_EQ(c.rows(), (QStringList{QStringLiteral("1 2 1 LUAT 2 1 0 30.11.2026"), QStringLiteral("2 1 1 DAT 1 0 1 30.11.2026"),
                                     QStringLiteral("1 2 2 LUAT 2 1 0 31.12.2026"), QStringLiteral("2 1 2 DAT 1 0 1 31.12.2026"),
                                     QStringLiteral("1 2 3 LUAT 2 1 0 30.11.2026"), QStringLiteral("2 1 3 DAT 1 0 1 30.11.2026"),
                                     QStringLiteral("1 3 4 NUME 3 1 0 01.12.2031"), QStringLiteral("3 1 4 DAT 1 0 1 01.12.2031"),
                                     QStringLiteral("1 3 5 NUME 3 1 0 01.12.2031"), QStringLiteral("3 1 5 DAT 1 0 1 01.12.2031")}));
}
