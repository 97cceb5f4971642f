/*
 * Holds the fixed table of export chapters and derives from it the names used on disk. Chapters
 * builds the list from short suffixes, Chapter looks an entry up by its code, and the entry's
 * Folder and FileName turn that code into a path for one idid. ExportFolderName gives the dated
 * folder name that can serve as the root of those paths. The code only composes names: it creates
 * no folder and writes no file.
 */
#include "ranexport/Chapters.h"

#include <QDate>
#include <QDir>

namespace ranexport {

QString RanChapter::Folder() const
{
    // CAP0_12 and CAP0_34 share the folder CAP0; every other chapter has a folder named after its
    // own code.
    return code.startsWith(QLatin1String("CAP0_")) ? QStringLiteral("CAP0") : code;
}

QString RanChapter::FileName(const QString &exportFolder, qint64 idid) const
{
    // The file name carries the full code even in the shared folder, otherwise the two CAP0
    // chapters would claim the same file for one idid. With idid 57, CAP0_12 gives
    // CAP0/CAP0_12-57.xml and CAP2a gives CAP2a/CAP2a-57.xml.
    const QString prefix = code.startsWith(QLatin1String("CAP0_")) ? code : Folder();
    return QDir(exportFolder).filePath(Folder() + QLatin1Char('/') + prefix + QLatin1Char('-') + QString::number(idid)
                                       + QStringLiteral(".xml"));
}

// The list is built once, on the first call, and lives until the program ends, so references to
// its entries stay valid.
const QList<RanChapter> &Chapters()
{
    // The titles are the portal's own, with its mix of letters with and without diacritics.
    static const QList<RanChapter> chapters = [] {
        struct Row {
            const char *suffix;
            const char *title;
            bool wrapped;
        };
        // The list keeps the order of these rows. Titles are decoded as UTF-8, so this source must
        // be saved in that encoding, while suffixes must stay plain ASCII.
        const Row rows[] = {
            {"0_12", "Date de identificare a gospodariei detinute de persoana fizica", false},
            {"0_34", "Date de identificare a gospodariei detinute de persoana juridica", false},
            {"1", "Componenta gospodariei/exploatatiei agricole fara personalitate juridica", false},
            {"2a", "Terenuri aflate în proprietate", true},
            {"2b", "Identificarea pe parcele a terenurilor aflate în proprietate", true},
            {"3", "Modul de utilizare a suprafetelor agricole situate pe raza localitatii", true},
            {"4a", "Suprafata arabila situata pe raza localitatii - culturi în camp", true},
            {"4a1", "Culturi succesive in camp, culturi intercalate, culturi modificate genetic pe raza localitatii", true},
            {"4b1", "Suprafata cultivata în sere pe raza localitatii", true},
            {"4b2", "Suprafata cultivata în solarii si alte spatii protejate pe raza localitatii", true},
            {"4c", "Suprafata cultivata cu legume si cartofi în gradinile familiale pe raza localitatii", true},
            {"5a", "Numarul pomilor razleti pe raza localitatii", true},
            {"5b", "Suprafata plantatiilor pomicole si numarul pomilor pe raza localitatii", true},
            {"5c", "Alte plantatii pomicole aflate în teren agricol, pe raza localitatii", true},
            {"5d", "Vii, pepiniere viticole si hameisti situate pe raza localitatii", true},
            {"6", "Suprafetele efectiv irigate în câmp, situate pe raza localitatii", true},
            {"7", "Animale domestice si/sau animale salbatice crescute în captivitate, în conditiile legii - Situatia la "
                  "începutul semestrului", true},
            {"8", "Evolutia efectivelor de animale, în cursul anului, aflate în proprietate", true},
            {"9", "Utilaje, instalatii pentru agricultura, mijloace de transport cu tractiune animala si mecanica existente "
                  "la începutul anului", true},
            {"10a", "Aplicarea îngrasamintelor, amendamentelor si a pesticidelor pe suprafete situate pe raza localitatii", true},
            {"10b", "Utilizarea îngrasamintelor chimice (în echivalent substanta activa) la principalele culturi", true},
            {"11", "Cladiri existente la începutul anului pe raza localitatii", true},
            {"12", "Atestatele de producator si carnetele de comercializare eliberate/vizate", false},
            {"13", "Mentiuni cu privire la sesizarile/cererile pentru deschiderea procedurilor succesorale inaintate "
                   "notarilor publici", false},
            {"14", "Inregistrari privind exercitarea dreptului de preemtiune", false},
            {"15a", "Inregistrari privind contractele de arendare", false},
            {"15b", "Inregistrari privind contractele de concesiune", false},
            {"16", "Mentiuni speciale", false},
        };
        QList<RanChapter> list;
        for (const Row &row : rows) {
            const QString suffix = QString::fromLatin1(row.suffix);
            // The values fill RanChapter by position, so their order must follow its fields.
            // Suffix "2a" becomes "capitol_2a" and "CAP2a"; "0_12" becomes "CAP0_12", the form
            // that Folder tests for. The last flag is true just for chapters 7 and 8.
            list.append({QStringLiteral("capitol_") + suffix, QStringLiteral("CAP") + suffix, QString::fromUtf8(row.title),
                         row.wrapped, suffix == QLatin1String("7") || suffix == QLatin1String("8")});
        }
        return list;
    }();
    return chapters;
}

// The comparison is exact, letter case included: "CAP2a" is found, "CAP2A" is not.
const RanChapter &Chapter(const QString &code)
{
    for (const RanChapter &chapter : Chapters())
        if (chapter.code == code)
            return chapter;
    // An unknown code stops a debug build here. Where asserts are compiled out, the caller gets
    // the first entry, CAP0_12, since a reference has to name some chapter.
    Q_ASSERT_X(false, "ranexport::Chapter", "unknown chapter code");
    return Chapters().first();
}

QString ExportFolderName(const QString &chosenFolder, const QDate &today)
{
    // Day and month are padded to two digits, so 5 March 2030 gives RAN_05032030. Two exports on
    // one day into the same chosen folder get the same name. Capital MM is the month; small mm
    // would mean minutes.
    return QDir(chosenFolder).filePath(QStringLiteral("RAN_") + today.toString(QStringLiteral("ddMMyyyy")));
}

} // namespace ranexport
