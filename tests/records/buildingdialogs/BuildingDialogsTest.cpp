#include "records/buildingdialogs/AddCap11U.h"
#include "records/buildingdialogs/BuildingButtons.h"
#include "records/buildingdialogs/MutaConU.h"

#include "core/startup/Unit1.h"
#include "core/controls/NumarF.h"
#include "core/hints/BalloonHint.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "tests/editor/logic/TestPageHost.h"
#include "tests/records/buildings/BuildingFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct Dialogs : buildingstest::Register {
    TForm1 form;
    TErori box;
    TAddCap11 addCap11;
    TMutaCon mutaCon;
    // Added while the members are being built, so the constructor can already copy it into the
    // host.
    records::Household h = addHousehold(1, 4);
    TestPageHost host;

    Dialogs()
    {
        // The page and the dialog must work in the same year: 2022 here and in addCap11.Year
        // below.
        host.household = {h.idid, 1, h.rol, h.locality, h.volume, h.position, {}, h.name, 2022};
        form.Context.DataFolder = dataFolder();
        form.Context.ProgramFolder = root.path();
        form.Context.Db = &db;
        addCap11.Year = 2022;
    }
    // Hint1 is null until there is a hint to show, which reads as empty text here.
    QString hint() const { return form.Hint1 ? form.Hint1->Text() : QString(); }

    // Shows the dialog, runs act and presses "&Memoreaza"; true when it accepted.
    bool memorise(const std::function<void()> &act)
    {
        // Registered before Execute, which does not return while the dialog is open.
        testsupport::whenShown(addCap11, [&] {
            act();
            addCap11.MemoBut->click();
            // A refused dialog stays open; rejecting it lets Execute return false.
            if (addCap11.isVisible())
                addCap11.reject();
        });
        return addCap11.Execute(QStringLiteral("Adaugare Constructie"));
    }

    std::optional<qint64> run(records::BuildingButton button, qint64 displayRow, const records::BuildingPageDialogs &dialogs)
    {
        return records::RunBuildingButton(button, host, displayRow, nullptr, store, dialogs);
    }
};

} // namespace

TEST(AddCap11, TheChecksInTheirOrder)
{
    struct Case {
        const char *name;
        std::function<void(TAddCap11 &)> act;
        const char *hint; // empty: accepted
    };
    // The cases after the first set an area, so that its check does not hide the one under test.
    // The completion year may equal 2022 but not pass it, and 0 is accepted.
    const Case cases[] = {
        {"no area", [](TAddCap11 &) {}, "Suprafata incorecta!"},
        {"no kind", [](TAddCap11 &d) { d.Supraf->setText(QStringLiteral("1")); d.Tip1->setCurrentIndex(-1); },
         "Nu ati ales Codul cladirii!"},
        {"no destination", [](TAddCap11 &d) { d.Supraf->setText(QStringLiteral("1")); d.Tip2->setCurrentIndex(-1); },
         "Nu ati ales Destinatia cladirii!"},
        {"finished after the year in work",
         [](TAddCap11 &d) { d.Supraf->setText(QStringLiteral("1")); d.AnulT->setText(QStringLiteral("2023")); },
         "Anul terminarii este incorect!"},
        {"finished in the year in work",
         [](TAddCap11 &d) { d.Supraf->setText(QStringLiteral("1")); d.AnulT->setText(QStringLiteral("2022")); }, ""},
        {"no completion year", [](TAddCap11 &d) { d.Supraf->setText(QStringLiteral("1")); d.AnulT->setText(QStringLiteral("0")); },
         ""},
    };
    for (const Case &c : cases) {
        // A new fixture for each case, so that a hint left by the one before cannot satisfy this
        // one.
        Dialogs d;
        d.addCap11.ClearFields();
        const bool accepted = d.memorise([&] { c.act(d.addCap11); });
        // A case passes exactly when it names no hint.
        EXPECT_EQ(accepted, !*c.hint) << c.name;
        if (*c.hint) {
            EXPECT_EQ(d.hint(), QLatin1String(c.hint)) << c.name;
        }
    }
}

TEST(AddCap11, AStoredBuildingFillsTheDialogAndAnUnknownCodeChoosesNothing)
{
    Dialogs d;
    records::Building b;
    b.address = QStringLiteral("STR. MARE 1");
    b.zone = QStringLiteral("C");
    b.remarks = QStringLiteral("obs");
    // The years start at 2020, so index 2 is 2022, the year passed to FillFrom.
    b.years[2] = {120.5, QStringLiteral("C.2.n."), 1999};
    d.addCap11.FillFrom(b, 2022);
    EXPECT_EQ(d.addCap11.Supraf->text(), u"120.5");
    EXPECT_EQ(d.addCap11.BuildingCode(), u"C.2.n.");
    EXPECT_TRUE(d.addCap11.Tip1L->text().startsWith(u"C.2. - Cladire-anexa"));
    EXPECT_EQ(d.addCap11.AnulT->text(), u"1999");
    // Accepted without a change, the dialog must give back the values it was filled with.
    EXPECT_TRUE(d.memorise([] {}));
    const records::BuildingFields f = d.addCap11.Fields();
    EXPECT_EQ(f.address, u"STR. MARE 1");
    EXPECT_EQ(f.zone, u"C");
    EXPECT_DOUBLE_EQ(f.year.area, 120.5);
    EXPECT_EQ(f.year.code, u"C.2.n.");
    EXPECT_EQ(f.year.finished, 1999);

    // An unknown code clears both lists instead of leaving the previous choice, so the dialog
    // refuses to store the building under the old code.
    d.addCap11.ShowBuildingCode(QStringLiteral("X.9.z."));
    EXPECT_EQ(d.addCap11.Tip1->currentIndex(), -1);
    EXPECT_EQ(d.addCap11.Tip2->currentIndex(), -1);
    EXPECT_TRUE(d.addCap11.Tip1L->text().isEmpty());
    EXPECT_FALSE(d.memorise([] {}));
    EXPECT_EQ(d.hint(), u"Nu ati ales Codul cladirii!");
    EXPECT_TRUE(TAddCap11::IsDwelling(QStringLiteral("A.1.a.")));
}

TEST(MutaCon, AMoveDateOutsideTheRegisterYearsIsRefused)
{
    // The last day of 2024 is still accepted; the last day of 2019 and a day in January 2025 fall
    // outside.
    for (const auto &[date, accepted] : {std::pair{QDate(2025, 1, 2), false}, {QDate(2019, 12, 31), false},
                                         {QDate(2024, 12, 31), true}}) {
        Dialogs d;
        // Replaces the clock, so the proposed date is known.
        d.mutaCon.Today = [] { return QDate(2022, 5, 1); };
        testsupport::whenShown(d.mutaCon, [&] {
            EXPECT_EQ(d.mutaCon.DataOut->date(), QDate(2022, 5, 1));
            EXPECT_EQ(d.mutaCon.Motiv->text(), u"Mutat la");
            d.mutaCon.DataOut->setDate(date);
            d.mutaCon.MemoBut->click();
            if (d.mutaCon.isVisible())
                d.mutaCon.reject();
        });
        EXPECT_EQ(d.mutaCon.Execute(QStringLiteral("Mutat la")), accepted) << date.toString().toStdString();
        if (!accepted) {
            EXPECT_EQ(d.hint(), u"Data mutarii trebuie sa fie in anii registrului, 2020 - 2024!");
        }
    }
}

TEST(MutaCon, AProposedReasonCutToTheFieldSaysSo)
{
    // The longest reason that fits and the first that does not.
    for (const int length : {120, 121}) {
        Dialogs d;
        // The fixed part has 27 characters, so 93 or 94 letters bring the total to 120 or 121. The
        // longer one loses its last letter and the hint says so; the other is shown whole without
        // a hint.
        const QString reason = QStringLiteral("Mutat la Tip 1 Vol.1 Poz.4-") + QString(length - 27, u'N');
        testsupport::whenShown(d.mutaCon, [&] {
            EXPECT_EQ(d.mutaCon.Motiv->text(), reason.left(120));
            EXPECT_EQ(d.hint(), length > 120 ? QStringLiteral("Observatiile propuse depasesc 120 de caractere si au fost scurtate!")
                                             : QString())
                << length;
            d.mutaCon.reject();
        });
        EXPECT_FALSE(d.mutaCon.Execute(reason));
    }
}

TEST(BuildingPage, APhotoChosenOnASecondRowIsStoredOnTheBuilding)
{
    Dialogs d;
    d.addBuilding(1, 1, {10, 10, 10, 0, 0});
    // Display row 5 belongs to this building, stored at row 4, and not to the one at row 1.
    d.addBuilding(1, 4, {10, 10, 10, 0, 0});
    const QString picture = d.root.filePath(QStringLiteral("casa.png"));
    ASSERT_TRUE(testsupport::writeFile(picture, QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")));
    QString picked;
    // The chooser returns picked as it is at the moment of the call, so one set of dialogs serves
    // both the cancelled and the successful run.
    const records::BuildingPageDialogs dialogs{d.addCap11, d.mutaCon,
                                               [&](QWidget *, const QString &, const QString &) { return picked; }};
    // An empty path means that the user cancelled: no row is returned and nothing is stored.
    EXPECT_FALSE(d.run(records::BuildingButton::ChoosePhoto, 5, dialogs)); // cancelled
    EXPECT_TRUE(d.building(1, 4).photo.isEmpty());

    picked = picture;
    // The display row that was clicked comes back, while the photo is stored on the building it
    // belongs to.
    EXPECT_EQ(d.run(records::BuildingButton::ChoosePhoto, 5, dialogs), 5);
    EXPECT_EQ(d.building(1, 4).photo, picture);
    EXPECT_TRUE(d.building(1, 1).photo.isEmpty());
}

TEST(BuildingPage, AMoveOfABuildingWithoutAreaInTheYearAsksNothing)
{
    Dialogs d;
    // The third area is that of 2022 and is 0, so the building no longer counts as part of this
    // household in the year in work.
    d.addBuilding(1, 1, {10, 10, 0, 0, 0});
    const records::BuildingPageDialogs dialogs{d.addCap11, d.mutaCon};
    TScriptedAnswers answers(d.box, {TErori::ResultOK});
    EXPECT_FALSE(d.run(records::BuildingButton::Move, 2, dialogs));
    // The message is the only thing shown; the move dialog is not given any input here.
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(answers.shown()[0].Title, u"Mutare Constructie");
    EXPECT_EQ(answers.shown()[0].Text, u"\rConstructia aleasa nu mai apartine acestei pozitii!");
}

TEST(BuildingPage, APhotoWhoseFolderMovedIsFoundAgain)
{
    for (const bool readOnly : {true, false}) {
        Dialogs d;
        const QString moved = d.root.filePath(QStringLiteral("nou/casa.png"));
        ASSERT_TRUE(testsupport::writeFile(moved, QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")));
        // This folder is not created, so both stored paths below point nowhere.
        const QString gone = d.root.filePath(QStringLiteral("vechi"));
        d.addBuilding(1, 1, {10, 10, 10, 0, 0}, {}, {}, gone + QStringLiteral("/casa.png"));
        // A second photo from the same lost folder, to show that "this photo only" leaves it
        // alone.
        d.addBuilding(1, 4, {10, 10, 10, 0, 0}, {}, {}, gone + QStringLiteral("/alta.png"));
        int picks = 0;
        const records::BuildingPageDialogs dialogs{d.addCap11, d.mutaCon, [&](QWidget *, const QString &, const QString &start) {
                                                       ++picks;
                                                       // The chooser is started with the bare file name,
                                                       // without the lost folder.
                                                       EXPECT_EQ(start, u"casa.png");
                                                       return moved;
                                                   }};
        // Yes, show it; No, this photo only.
        TScriptedAnswers answers(d.box, {readOnly ? TErori::ResultOK : TErori::ResultDa, TErori::ResultNu});
        d.host.readOnly = readOnly;
        // Display row 3 still belongs to the first building.
        d.run(records::BuildingButton::ShowPhoto, 3, dialogs);
        // At least one, because the number of questions depends on whether the user may write.
        ASSERT_GE(answers.shown().size(), 1);
        EXPECT_EQ(answers.shown()[0].Text.startsWith(u"\rNu exista directorul "), true);
        EXPECT_EQ(picks, readOnly ? 0 : 1);
        // A read-only user is not asked to pick a file and the old path stays; otherwise the path
        // picked is stored.
        EXPECT_EQ(d.building(1, 1).photo, readOnly ? gone + QStringLiteral("/casa.png") : moved);
        EXPECT_EQ(d.building(1, 4).photo, gone + QStringLiteral("/alta.png"));
    }
}
