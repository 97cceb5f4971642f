// TMentionsPage: page P23 of the register editor, the chapter-16 mentions.
#include "records/mentions/MentionsPage.h"

#include "core/startup/Unit1.h"
#include "core/log/LogTexts.h"
#include "core/mentions/MentionStore.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/logic/PageHost.h"
#include "editor/mentions/MentiuniFrameU.h"
#include "editor/mentions/ObsEditU.h"
#include "editor/positions/ProgramStore.h"
#include "editor/save/ChapterLogText.h"
#include "platform/sql/Database.h"
#include "platform/rtf/RichBox.h"
#include "records/mentions/MentionList.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString PageTitle = QStringLiteral("Cap. 16 - Mentiuni speciale");
// DelFrameTimeTimer reads the mention number from what follows this prefix in a frame's object
// name, so the names given to the frames must keep to it.
const QString FramePrefix = QStringLiteral("FrameMent");

} // namespace

TMentionsPage::TMentionsPage(TPageHost &host, QWidget *parent)
    : TRecordPage(parent), host_(host)
{
    setObjectName(QStringLiteral("MentionsPage"));
    // The mention editor is reached through the shared ObsEdit pointer, so one is made here only
    // when none exists yet.
    if (!ObsEdit)
        new TObsEdit(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(PageTitle, this));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    layout->addWidget(ScrollBox1);
    auto *holder = new QWidget(ScrollBox1);
    holder->setObjectName(QStringLiteral("MentionFrames"));
    auto *frames = new QVBoxLayout(holder);
    frames->setContentsMargins(0, 0, 0, 0);
    // The stretch stays last and pushes the frames to the top. It is a layout item without a
    // widget, which MentionFrames passes over.
    frames->addStretch(1);
    ScrollBox1->setWidget(holder);
    ScrollBox1->setWidgetResizable(true);

    Cap16But = new QPushButton(QStringLiteral("Adauga Mentiune"), this);
    Cap16But->setObjectName(QStringLiteral("Cap16But"));
    Cap16But->setToolTip(QStringLiteral("Adauga o mentiune noua."));
    layout->addWidget(Cap16But);
    connect(Cap16But, &QPushButton::clicked, this, &TMentionsPage::Cap16ButClick);
    ListCap16 = new QPushButton(QStringLiteral("Tipareste"), this);
    ListCap16->setObjectName(QStringLiteral("ListCap16"));
    ListCap16->setToolTip(QStringLiteral("Exporta in Word Cap.16."));
    layout->addWidget(ListCap16);
    connect(ListCap16, &QPushButton::clicked, this, &TMentionsPage::ListCap16Click);
    DelFrameTime = new QTimer(this);
    // The short single-shot delay lets the frame's own delete request return to the event loop
    // before the frame is destroyed.
    DelFrameTime->setInterval(10);
    DelFrameTime->setSingleShot(true);
    connect(DelFrameTime, &QTimer::timeout, this, &TMentionsPage::DelFrameTimeTimer);
}

TMentionsPage::~TMentionsPage() = default;

// Only adding is switched here. The printed list stays available to a read-only user, and the
// frames get their own flag in LoadPage.
void TMentionsPage::ApplyReadOnly(bool readOnly)
{
    Cap16But->setEnabled(!readOnly);
}

// Reads the mentions into a local list first and touches the page only once the result is known to
// be wanted. It adds frames without removing earlier ones, so ClosePage must run between two loads
// or the mentions would show twice.
bool TMentionsPage::LoadPage()
{
    const quint64 serial = host_.PageSerial();
    TPageBusy busy(host_, 2);
    const positions::RegisterStore store = positions::ProgramStore(host_.Context());
    const editor::PageQuery q = editor::MentionsQuery(store.dataFolder(), host_.Household().idid);
    sql::Dataset slices = store.db().select(q.statement, q.params);
    QList<editor::Mention> mentions = editor::JoinMentionSlices(slices);
    host_.StepBusy();
    // A serial that changed since the start means the host has moved on during the load. The rows
    // then belong to an outdated request and are dropped before any frame is made.
    if (host_.PageSerial() != serial)
        return false;
    LoadedMentions = std::move(mentions);
    const bool readOnly = host_.ReadOnlyUser();
    // Each frame is inserted at the top, so the list has to run from oldest to newest for the
    // newest to end up first.
    for (const editor::Mention &mention : std::as_const(LoadedMentions)) {
        TMentiuniFrame *frame = addMentionFrame(mention.number, mention.date);
        frame->SetButtons(mention.fileName(), readOnly);
        frame->LoadRichText(mention.text());
    }
    // Set last, because SaveMention refuses to store anything while the page is not loaded.
    loaded_ = true;
    return true;
}

void TMentionsPage::ClosePage()
{
    loaded_ = false;
    freeMentionFrames();
    LoadedMentions.clear();
}

// Makes a frame and wires it to the page through callbacks: saving goes to SaveMention, deleting
// to the timer, and the choice of a file to ChooseAttachment or the file dialog. The text and the
// buttons are left to the caller.
TMentiuniFrame *TMentionsPage::addMentionFrame(qint64 number, const QDate &date)
{
    TMentiuniFrame::Host host;
    host.editor = ObsEdit;
    host.save = [this] { return SaveMention(); };
    // The frame is still running its own code when it calls this, so deleting it here would
    // destroy an object in use. Only its name is noted, and the timer handler looks the frame up
    // again.
    host.requestDelete = [this](const QString &frameName) {
        MentionFrameToDelete = frameName;
        DelFrameTime->start();
    };
    host.chooseFile = [this] {
        return ChooseAttachment ? ChooseAttachment() : QFileDialog::getOpenFileName(this, QStringLiteral("Indicati fisierul"));
    };
    auto *frame = new TMentiuniFrame(number, host, ScrollBox1->widget());
    frame->SetDate(date);
    // The newest on top.
    qobject_cast<QVBoxLayout *>(ScrollBox1->widget()->layout())->insertWidget(0, frame);
    frame->show();
    return frame;
}

QList<TMentiuniFrame *> TMentionsPage::MentionFrames() const
{
    // The frames are gathered into a separate list because callers delete them while looping.
    // Deleting a widget also removes its layout item, so a loop over the layout itself would skip
    // entries.
    QList<TMentiuniFrame *> frames;
    if (QWidget *holder = ScrollBox1->widget()) {
        QLayout *layout = holder->layout();
        for (int i = 0; i < layout->count(); ++i)
            if (auto *frame = qobject_cast<TMentiuniFrame *>(layout->itemAt(i)->widget()))
                frames << frame;
    }
    return frames;
}

void TMentionsPage::freeMentionFrames()
{
    for (TMentiuniFrame *frame : MentionFrames())
        delete frame;
}

// Runs the editor first, then draws a number, adds the frame and saves. A cancelled editor
// therefore uses up no number and leaves the page as it was.
void TMentionsPage::Cap16ButClick()
{
    if (host_.RefuseReadOnly(QStringLiteral("Mentiuni speciale")) || host_.Household().idid == 0)
        return;
    ObsEdit->TitluL->setText(PageTitle);
    ObsEdit->ObsMemo->clear();
    ObsEdit->ResetFont();
    if (!ObsEdit->ExecuteRemarkEditor())
        return;
    QString number;
    // If drawing the number throws, the error is shown and the method ends before a frame exists.
    if (!ui::RunShowingError([&] { number = host_.Context().NextIdText(QStringLiteral("NRMENT")); }))
        return;
    // SaveMention takes the number and the attachment from ObsEdit and not from the frame, so both
    // must be set before it is called. Without the clear, a file left from an earlier mention
    // would be stored with this one.
    ObsEdit->NrMent = number;
    ObsEdit->FisierAtasat.clear();
    TMentiuniFrame *frame = addMentionFrame(number.toLongLong(), ObsEdit->DataM->date());
    frame->SetButtons(QString(), false);
    richtext::LoadInto(*frame->Cap16R->document(), richtext::FromBox(*ObsEdit->ObsMemo->document()));
    if (!SaveMention())
        delete frame; // not stored: the page shows no mention that is not there
}

// Stores what ObsEdit holds at this moment under the current household. It serves both the new
// mention above and the frames' save callback, so the caller has to have the right number, date,
// text and attachment in the editor.
bool TMentionsPage::SaveMention()
{
    const household::CurrentHousehold h = host_.Household();
    if (!loaded_ || h.idid == 0 || !ObsEdit)
        return false;
    mentions::StoredMention mention;
    mention.idid = h.idid;
    mention.number = ObsEdit->NrMent.toLongLong();
    mention.date = ObsEdit->DataM->date();
    host_.BeginBusy(3);
    try {
        const positions::RegisterStore store = positions::ProgramStore(host_.Context());
        const QString prefix = logbook::ChapterCellLogPrefix(
            {host_.HeaderText(2), host_.HeaderText(3), host_.HeaderText(4), host_.HeaderText(5)}, h.rol);
        // The stored value is built before the transaction starts, so a failure here ends in the
        // catch with nothing written.
        mention.stored = mentions::StoredText(ObsEdit->FisierAtasat, ObsEdit->RichLinesToText());
        // The log row lands with the mention or not at all.
        sql::asWholeAction(store.db(), [&] {
            store.log(h.rol, save::ChapterLogText(prefix, host_.HeaderText(1), QStringLiteral(" CAP.16."), -1));
            host_.StepBusy();
            mentions::WriteMention(store.db(), mentions::TableFile(store.dataFolder()), mention, [this] { host_.StepBusy(); },
                                   ui::PaintWindows);
        });
        host_.StepBusy();
        host_.EndBusy();
        return true;
    } catch (const std::exception &) {
        // The busy state is ended by hand on both ways out, and here before the message, so that
        // the box doesn't wait on the user with the page still marked busy.
        host_.EndBusy();
        ui::Mesaj(QStringLiteral("Memorare modificari"), QStringLiteral("Eroare la memorarea datelor!\rNu s-a memorat modificarea."),
                  TErori::Error, TErori::OK);
        return false;
    }
}

// Deletes the mention noted by requestDelete, first in the database and then on the page.
void TMentionsPage::DelFrameTimeTimer()
{
    DelFrameTime->stop();
    // The name is copied and the member cleared at once, so no early return can leave a stale
    // request behind.
    const QString name = MentionFrameToDelete;
    MentionFrameToDelete.clear();
    const qint64 idid = host_.Household().idid;
    if (!name.startsWith(FramePrefix) || idid == 0)
        return;
    // For example "FrameMent27" loses its 9 prefix characters and gives the number 27.
    const qint64 number = name.mid(FramePrefix.size()).toLongLong();
    // When the deletion throws, the error is shown and the frame stays, so the page keeps showing
    // a mention that is still stored.
    if (!ui::RunShowingError([&] {
            const positions::RegisterStore store = positions::ProgramStore(host_.Context());
            mentions::DeleteMention(store.db(), mentions::TableFile(store.dataFolder()), idid, number);
        }))
        return;
    for (TMentiuniFrame *frame : MentionFrames())
        if (frame->objectName() == name)
            delete frame;
}

void TMentionsPage::ListCap16Click()
{
    const qint64 idid = host_.Household().idid;
    if (idid == 0)
        return;
    ui::RunShowingError([&] {
        // The header is filled by position, in the order locality, register type, volume,
        // position, name. That is why text 1 comes after texts 2 to 5, and reordering the struct's
        // fields would mix them up without a compile error.
        records::PrintMentionList(host_.Context(), {host_.HeaderText(2), host_.HeaderText(3), host_.HeaderText(4),
                                                    host_.HeaderText(5), host_.HeaderText(1), idid});
    });
}
