// TParcelsPage: page P5 of the register editor, its photo buttons.
#include "records/parcelpage/ParcelsPage.h"

#include "core/controls/DialogKit.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/positions/ProgramStore.h"
#include "platform/shell/Shell.h"
#include "records/parcels/ParcelPhotos.h"

#include <QDir>
#include <QFileInfo>

// ---- The photo buttons ----

void TParcelsPage::AddPozaClick()
{
    change(QStringLiteral("Alegere poza"), [this] {
        const std::optional<records::Parcel> current = CurrentParcel();
        // CurrentParcel() can come back empty, for instance with no row to work on, and then
        // nothing is asked and nothing is written.
        if (!current)
            return;
        const QString path = PickFile(QStringLiteral("Alegeti o poza"), QString());
        if (path.isEmpty())
            return;
        // Declared only after the picture is picked, so the busy object does not span the file
        // dialog; it lives until the reload is done.
        TPageBusy busy(host_, 3);
        records::ChoosePhoto(positions::ProgramStore(host_.Context()), household(), year(), current->rand, path);
        reload(current->rand);
    });
}

void TParcelsPage::DelPozaClick()
{
    change(QStringLiteral("Stergere poza"), [this] {
        const std::optional<records::Parcel> current = CurrentParcel();
        // The || stops at a missing parcel, so the question is put only when there is a row whose
        // photo could be removed.
        if (!current || !dialogkit::Confirmed(QStringLiteral("Stergere poza"), QStringLiteral("Doriti sa stergeti poza atasata?"),
                                                    TErori::Confirmation))
            return;
        TPageBusy busy(host_, 2);
        records::RemovePhoto(positions::ProgramStore(host_.Context()), household(), year(), current->rand);
        reload(current->rand);
    });
}

void TParcelsPage::ViewPozaClick()
{
    ui::RunShowingError([this] {
        const std::optional<records::Parcel> current = CurrentParcel();
        // photo_ is tested here because it is dereferenced just below.
        if (!current || !photo_)
            return;
        const QString stored = photo_->trimmed();
        const QString name = QFileInfo(stored).fileName();
        // A missing folder is kept apart from a missing file because only the folder case offers
        // to correct the stored path; the other two end with opening the picture or with a
        // message.
        switch (records::StateOfPhoto(stored)) {
        case records::PhotoState::Present:
            // Only a picture goes to the desktop, never a program or a script a row may name.
            if (!records::IsPictureFile(stored))
                ui::Mesaj(QStringLiteral("Afisare Poza"), QStringLiteral("Fisierul ") + name + QStringLiteral(" nu este o poza!"),
                          TErori::Error, TErori::OK);
            else if (!shell::desktop().open(stored))
                ui::Mesaj(QStringLiteral("Afisare Poza"), QStringLiteral("Nu pot deschide poza ") + name + u'!',
                          TErori::Error, TErori::OK);
            return;
        case records::PhotoState::FileMissing:
            ui::Mesaj(QStringLiteral("Afisare Poza"), QStringLiteral("Fisierul ") + name + QStringLiteral(" nu exista!"),
                      TErori::Error, TErori::OK);
            return;
        case records::PhotoState::FolderMissing:
            repointPhoto(*current, stored);
            return;
        }
    });
}

void TParcelsPage::repointPhoto(const records::Parcel &parcel, const QString &stored)
{
    // QFileInfo splits the path as text, so this works although the folder is gone: C:/Poze/a.jpg
    // gives the folder C:/Poze and the name a.jpg.
    const QFileInfo old(stored);
    const QString folder = QDir::toNativeSeparators(old.path());
    const QString missing = QStringLiteral("Nu exista directorul ") + folder + u'!';
    // A read-only user is told about the folder and leaves here, before any question that would
    // lead to a write.
    if (host_.ReadOnlyUser()) {
        ui::Mesaj(QStringLiteral("Arata Poza"), missing, TErori::Error, TErori::OK);
        return;
    }
    if (!dialogkit::Confirmed(QStringLiteral("Arata Poza"), missing + QStringLiteral("\rMi-l aratati dumneavoastra?"),
                              TErori::Error))
        return;
    const QString shown = PickFile(QStringLiteral("Alegeti o poza"), old.fileName());
    if (shown.isEmpty())
        return;
    // Only the file names are compared, without regard to case: for a stored Casa.JPG, casa.jpg
    // from any folder is accepted and casa2.jpg is refused.
    if (QFileInfo(shown).fileName().compare(old.fileName(), Qt::CaseInsensitive) != 0) {
        ui::Mesaj(QStringLiteral("Identificare Poza"), QStringLiteral("Mi-ati aratat alta poza!\rMa cam aburiti..."),
                  TErori::Error, TErori::OK);
        return;
    }
    // Answering no does not cancel: the photo of this one parcel is still redirected below.
    const bool everywhere = dialogkit::Confirmed(QStringLiteral("Modificare Director Poza"),
                                                 QStringLiteral("\rDoriti sa schimbam Directorul ") + folder
                                                     + QStringLiteral(" peste tot?"),
                                                 TErori::Confirmation);
    // The callback captures the page, so this store must not outlive it; as a local it ends with
    // the method.
    const positions::RegisterStore store = positions::ProgramStore(host_.Context(), [this] { host_.StepBusy(); });
    if (!everywhere) {
        TPageBusy busy(host_, 1);
        records::RepointPhoto(store, household().idid, year(), parcel.rand, shown);
        reload(parcel.rand);
        return;
    }
    int tooLong = 0;
    {
        // The inner block ends the busy object before the closing message waits for the user.
        TPageBusy busy(host_, 10);
        records::RepointFolder(store, folder, QFileInfo(shown).path(), &tooLong);
        reload(parcel.rand);
    }
    QString text = QStringLiteral("\rPozele cu pricina au fost redirectionate.");
    // Paths left unchanged for their length are counted by RepointFolder; with a count of 0 the
    // message stays at its first sentence.
    if (tooLong > 0)
        text += QStringLiteral("\r%1 poze au ramas la vechea cale: noua cale ar depasi %2 de caractere.")
                    .arg(tooLong)
                    .arg(records::PhotoPathWidth);
    ui::Mesaj(QStringLiteral("Modificare Director"), text, TErori::Information, TErori::OK);
}
