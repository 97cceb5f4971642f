// The chapter-16 page: one frame per mention, the new mention, its save (the page's save
// without a sender), its deletion and the printed list.

#include "editor/window/EvidenteU.h"

#include "core/Unit1.h"
#include "core/log/LogTexts.h"
#include "core/mentions/MentionStore.h"
#include "core/admin/NotAvailable.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/mentions/MentiuniFrameU.h"
#include "editor/mentions/ObsEditU.h"
#include "editor/save/ChapterLogText.h"
#include "editor/window/EvidenteRun.h"
#include "platform/base/Error.h"
#include "platform/rtf/RichBox.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString PageTitle = QStringLiteral("Cap. 16 - Mentiuni speciale");
// A frame's object name is this prefix and then the number of its mention; DelFrameTimeTimer
// depends on that to get the number back.
const QString FramePrefix = QStringLiteral("FrameMent");

QString mentionTable()
{
    return mentions::TableFile(evidente::DataFolder());
}

} // namespace

void TEvidente::wireMentionsPage()
{
    // One editor serves the new mention and all the frames, so it is created only if there is none
    // yet. The code below reaches it through ObsEdit.
    if (!ObsEdit)
        new TObsEdit(this);
    auto *holder = new QWidget(ScrollBox1);
    holder->setObjectName(QStringLiteral("MentionFrames"));
    auto *frames = new QVBoxLayout(holder);
    frames->setContentsMargins(0, 0, 0, 0);
    // The stretch stays last and takes the spare height, which keeps the frames together at the
    // top. New frames are inserted above it.
    frames->addStretch(1);
    ScrollBox1->setWidget(holder);
    // The holder follows the width of the scroll area, and the frames follow the holder.
    ScrollBox1->setWidgetResizable(true);

    Cap16But->setText(QStringLiteral("Adauga Mentiune"));
    Cap16But->setToolTip(QStringLiteral("Adauga o mentiune noua."));
    connect(Cap16But, &QPushButton::clicked, this, &TEvidente::Cap12ButClick);
    ListCap16 = new QPushButton(QStringLiteral("Tipareste"), P[23]);
    ListCap16->setObjectName(QStringLiteral("ListCap16"));
    ListCap16->setToolTip(QStringLiteral("Exporta in Word Cap.16."));
    P[23]->layout()->addWidget(ListCap16);
    connect(ListCap16, &QPushButton::clicked, this, &TEvidente::ListCap16Click);
    connect(DelFrameTime, &QTimer::timeout, this, &TEvidente::DelFrameTimeTimer);
}

TMentiuniFrame *TEvidente::addMentionFrame(qint64 number, const QDate &date)
{
    TMentiuniFrame::Host host;
    host.editor = ObsEdit;
    // SalvareGrila takes number, date, attached file and text from ObsEdit, not from the frame, so
    // these must be set there before a frame calls save.
    host.save = [this] { return SalvareGrila(); };
    // The request comes from the frame itself, which must not be destroyed while its own code is
    // running. Only its name is noted here; the timer does the deletion once the frame has
    // returned.
    host.requestDelete = [this](const QString &frameName) {
        MentionFrameToDelete = frameName;
        DelFrameTime->start();
    };
    host.chooseFile = [this] {
        // ChooseAttachment, when set, takes the place of the file dialog.
        return ChooseAttachment ? ChooseAttachment() : QFileDialog::getOpenFileName(this, QStringLiteral("Indicati fisierul"));
    };
    auto *frame = new TMentiuniFrame(number, host, ScrollBox1->widget());
    frame->SetDate(date);
    // The newest on top.
    qobject_cast<QVBoxLayout *>(ScrollBox1->widget()->layout())->insertWidget(0, frame);
    frame->show();
    return frame;
}

QList<TMentiuniFrame *> TEvidente::MentionFrames() const
{
    QList<TMentiuniFrame *> frames;
    // The scroll area has no widget until wireMentionsPage has run; the result is then an empty
    // list.
    if (QWidget *holder = ScrollBox1->widget()) {
        QLayout *layout = holder->layout();
        // The frames come in layout order, top to bottom. The stretch has no widget, so the cast
        // gives null and it is left out.
        for (int i = 0; i < layout->count(); ++i)
            if (auto *frame = qobject_cast<TMentiuniFrame *>(layout->itemAt(i)->widget()))
                frames << frame;
    }
    return frames;
}

void TEvidente::showMentionFrames()
{
    const bool readOnly = Form1 && Form1->ReadOnlyUser != 0;
    // Each frame goes in at the top, so the last mention loaded ends up first: 3, 5, 8 is shown as
    // 8, 5, 3. For the newest to be on top, LoadedMentions must run from oldest to newest.
    for (const editor::Mention &mention : std::as_const(LoadedMentions)) {
        TMentiuniFrame *frame = addMentionFrame(mention.number, mention.date);
        frame->SetButtons(mention.fileName(), readOnly);
        frame->LoadRichText(mention.text());
    }
}

void TEvidente::freeMentionFrames()
{
    // MentionFrames returns a separate list, so deleting a frame, which also takes it out of the
    // layout, does not disturb the loop.
    for (TMentiuniFrame *frame : MentionFrames())
        delete frame;
}

void TEvidente::Cap12ButClick()
{
    if (RefuseReadOnly(QStringLiteral("Mentiuni speciale")) || currentRow_ < 0)
        return;
    ObsEdit->TitluL->setText(PageTitle);
    ObsEdit->ObsMemo->clear();
    QCoreApplication::processEvents();
    ObsEdit->ResetFont();
    // A cancelled editor ends here, before a number is drawn, so cancelling uses none up.
    if (!ObsEdit->ExecuteRemarkEditor())
        return;
    QString number;
    if (!ui::RunShowingError([&] { number = Form1->NextIdText(QStringLiteral("NRMENT")); }))
        return;
    // SalvareGrila reads these two fields. The attached file is cleared so that the one from a
    // mention edited earlier is not stored with this one.
    ObsEdit->NrMent = number;
    ObsEdit->FisierAtasat.clear();
    // The frame is put up before the save and taken away again if the save fails.
    TMentiuniFrame *frame = addMentionFrame(number.toLongLong(), ObsEdit->DataM->date());
    frame->SetButtons(QString(), false);
    richtext::LoadInto(*frame->Cap16R->document(), richtext::FromBox(*ObsEdit->ObsMemo->document()));
    if (!SalvareGrila())
        delete frame; // not stored: the page shows no mention that is not there
}

bool TEvidente::SalvareGrila()
{
    // Saving needs the mentions page to be the current one, because the mention is stored for the
    // household of the current row. False tells the caller that nothing was stored.
    if (CurrentPage != 23 || currentRow_ < 0 || !ObsEdit)
        return false;
    const editor::HouseholdRows &rows = list_->rows();
    mentions::StoredMention mention;
    mention.idid = rows.idid(currentRow_);
    mention.number = ObsEdit->NrMent.toLongLong();
    mention.date = ObsEdit->DataM->date();
    const QString rol = rows.text(currentRow_, QStringLiteral("ROL"));
    BeginBusy(3);
    try {
        // The log prefix is built from the header labels: locality, type, volume and position, in
        // that order. Label 1, the name, goes into the text of the entry.
        const QString prefix = logbook::ChapterCellLogPrefix({DBText[2]->text(), DBText[3]->text(), DBText[4]->text(), DBText[5]->text()}, rol);
        // The log entry comes first; if writing it throws, the mention is not written either.
        Form1->WriteLog(rol, save::ChapterLogText(prefix, DBText[1]->text(), QStringLiteral(" CAP.16."), -1));
        StepBusy();
        // The attached file and the formatted text are joined into the one value that is stored.
        mention.stored = mentions::StoredText(ObsEdit->FisierAtasat, ObsEdit->RichLinesToText());
        mentions::WriteMention(evidente::Database(), mentionTable(), mention, [this] {
            QCoreApplication::processEvents();
            StepBusy();
        }, [] { QCoreApplication::processEvents(); });
        StepBusy();
        EndBusy();
        return true;
    } catch (const std::exception &) {
        // The exception ends here as a message and a false result, so Cap12ButClick can remove the
        // frame. The busy state is ended on this path too, before the message waits for the user.
        EndBusy();
        ui::Mesaj(QStringLiteral("Memorare modificari"), QStringLiteral("Eroare la memorarea datelor!\rNu s-a memorat modificarea."),
                  TErori::Error, TErori::OK);
        return false;
    }
}

void TEvidente::DelFrameTimeTimer()
{
    // Stopping it makes the timer fire once per request.
    DelFrameTime->stop();
    // The name is taken out and cleared before anything else, so a further tick finds an empty
    // name and does nothing.
    const QString name = MentionFrameToDelete;
    MentionFrameToDelete.clear();
    if (!name.startsWith(FramePrefix) || currentRow_ < 0)
        return;
    // What follows the prefix is the number: "FrameMent12" gives 12.
    const qint64 number = name.mid(FramePrefix.size()).toLongLong();
    const qint64 idid = list_->rows().idid(currentRow_);
    // The database goes first. If the deletion fails, the error is shown and the frame stays,
    // because its mention is still stored.
    if (!ui::RunShowingError([&] { mentions::DeleteMention(evidente::Database(), mentionTable(), idid, number); }))
        return;
    for (TMentiuniFrame *frame : MentionFrames())
        if (frame->objectName() == name)
            delete frame;
}

void TEvidente::ListCap16Click()
{
    if (currentRow_ < 0)
        return;
    // Printing is reached through Calls; when no function is set there, the user gets a notice
    // instead.
    if (!Calls.printMentions) {
        ShowNotAvailable(QStringLiteral("Listarea mentiunilor speciale"), NameGender::Feminine);
        return;
    }
    ui::RunShowingError([this] {
        // The order is locality, type, volume, position, then the name from label 1 and the
        // household's id.
        Calls.printMentions({DBText[2]->text(), DBText[3]->text(), DBText[4]->text(), DBText[5]->text(), DBText[1]->text(),
                             list_->rows().idid(currentRow_)});
    });
}
