#include "core/helpers/Vocab.h"

const QStringList &TableNames()
{
    static const QStringList names{
        QStringLiteral("VOLUME"), QStringLiteral("IDENTIFICARE"), QStringLiteral("CAP1"),
        QStringLiteral("CAP2A"), QStringLiteral("CAP2B"), QStringLiteral("CAP3"),
        QStringLiteral("CAP4A"), QStringLiteral("CAP4A1"), QStringLiteral("CAP4B1"),
        QStringLiteral("CAP4B2"), QStringLiteral("CAP4C"), QStringLiteral("CAP5A"),
        QStringLiteral("CAP5B"), QStringLiteral("CAP5C"), QStringLiteral("CAP5D"),
        QStringLiteral("CAP6"), QStringLiteral("CAP7"), QStringLiteral("CAP8"),
        QStringLiteral("CAP9"), QStringLiteral("CAP10A"), QStringLiteral("CAP10B"),
        QStringLiteral("CAP11"), QStringLiteral("CAP12"), QStringLiteral("CAP13"),
        QStringLiteral("CAP14"), QStringLiteral("CAP15A"), QStringLiteral("CAP15B"),
        QStringLiteral("CAP16"), QStringLiteral("FISIERE"), QStringLiteral("ADEVELIB"),
        QStringLiteral("DECLARATII"), QStringLiteral("LOG"), QStringLiteral("ADEVERINTE"),
    };
    return names;
}

const QStringList &TableTitles()
{
    static const QStringList titles{
        QStringLiteral("VOLUME"),
        QStringLiteral("Identificare - adresa"),
        QStringLiteral("Componenta gospodariei/exploatatiei agricole fara pesonalitate juridica"),
        QStringLiteral("Terenuri aflate in proprietate"),
        QStringLiteral("Identificarea pe parcele a terenurilor aflate in proprietate"),
        QStringLiteral("Modul de utilizare a suprafetelor agricole situate pe raza localitatii"),
        QStringLiteral("Suprafata arabila situata pe raza localitatii"),
        QStringLiteral("Culturi succesive in camp, culturi intercalate, culturi modificate genetic pe raza localitatii"),
        QStringLiteral("Suprafata cultivata in sere pe raza localitatii"),
        QStringLiteral("Suprafata cultivata in solarii si alte spatii protejate pe raza localitatii"),
        QStringLiteral("Suprafata cultivata cu legume in gradinile familiale pe raza localitatii"),
        QStringLiteral("Numarul pomilor razleti pe raza localitatii"),
        QStringLiteral("Suprafata plantatiilor pomicole si numarul pomilor pe raza localitatii"),
        QStringLiteral("Alte plantatii pomicole aflate in teren agricol pe raza localitatii"),
        QStringLiteral("Vii, pepiniere viticole si hameisti situate pe raza localitatii"),
        QStringLiteral("Suprafete efectiv irigate in camp situate pe raza localitatii"),
        QStringLiteral("Animale domestice si/sau salbatice crescute in captivitate in conditiile legii."),
        QStringLiteral("Evolutia efectivelor de animale, in cursul anului, aflate in proprietate"),
        QStringLiteral("Utilaje, instalatii pentru agricultura si silvicultura, mijloace de transport cu tract.animala si mecanica"),
        QStringLiteral("Aplicarea ingrasamintelor, amendamentelor si pesticidelor pe suprafete situate pe raza loc."),
        QStringLiteral("Utilizarea ingrasamintelor chimice (in echivalent substanta activa) la principalele culturi"),
        QStringLiteral("Constructii existente la inceputul anului pe raza localitatii"),
        QStringLiteral("Atestate de producator si carnete de comercializare eliberate / vizate"),
        QStringLiteral("Mentiuni cu privire la sesizarile/cererile pentru deschiderea procedurilor succesorale inaintate notarilor publici"),
        QStringLiteral("Inregistrari privind exercitarea dreptului de preemptiune"),
        QStringLiteral("Inregistrari privind contractele de arenda"),
        QStringLiteral("Inregistrari privind contractele de concesiune"),
        QStringLiteral("Mentiuni speciale"),
        QStringLiteral("FISIERE"),
        QStringLiteral("AdevElib"),
        QStringLiteral("Declaratii"),
        QStringLiteral("LOG"),
        QStringLiteral("ADEVERINTE"),
    };
    return titles;
}

const QStringList &KinshipNames()
{
    static const QStringList names{
        QStringLiteral("cap de gospodarie"), QStringLiteral("sot/sotie"), QStringLiteral("fiu/fiica"),
        QStringLiteral("alte rude"), QStringLiteral("neinrudit"),
    };
    return names;
}

const QStringList &LandCategories()
{
    static const QStringList names{
        QStringLiteral("Teren arabil"),
        QStringLiteral("Pasuni naturale"),
        QStringLiteral("Fanete naturale"),
        QStringLiteral("Vii, pepiniere viticole si hameisti"),
        QStringLiteral("Livezi de pomi, pepiniere pomicole, arbusti fructiferi"),
        QStringLiteral("Gradini familiale"),
        QStringLiteral("Paduri si alte terenuri cu vegetatie forestiera"),
        QStringLiteral("Drumuri si cai ferate"),
        QStringLiteral("Constructii"),
        QStringLiteral("Terenuri degradate si neproductive"),
        QStringLiteral("Ape si balti"),
    };
    return names;
}

const QStringList &LandCategoryShort()
{
    static const QStringList names{
        QStringLiteral("arabil"), QStringLiteral("pasuni"), QStringLiteral("fanete"),
        QStringLiteral("vii"), QStringLiteral("livezi"), QStringLiteral("gradini"),
        QStringLiteral("paduri"), QStringLiteral("drumuri"), QStringLiteral("constructii"),
        QStringLiteral("neproductiv"), QStringLiteral("ape"),
    };
    return names;
}

const QStringList &HoldingTypes()
{
    // Entry 2 holds the capital I with circumflex twice, entry 11 the small a with circumflex.
    static const QStringList names{
        QStringLiteral("Gospodarie/Exploatatie agricola individuala"),
        QStringLiteral("Persoana fizica autorizata/\u00CEntreprindere individuala/\u00CEntreprindere familiala"),
        QStringLiteral("Regie autonoma"),
        QStringLiteral("Societate/asociatie agricola (Legea nr. 36/1991)"),
        QStringLiteral("Societate comerciala cu capital majoritar privat (Legea nr. 31/1990)"),
        QStringLiteral("Societate comerciala cu capital majoritar de stat (Legea nr. 31/1990)"),
        QStringLiteral("Institut / statiune de cercetare"),
        QStringLiteral("Unitate/ subdiviziune administrativ teritoriala"),
        QStringLiteral("Alte institutii publice centrale sau locale"),
        QStringLiteral("Unitate cooperatista"),
        QStringLiteral("Alte tipuri (asociatie, fundatie, asezam\u00E2nt religios, scoala etc.)"),
    };
    return names;
}

QString Cap15AColumns()
{
    return QStringLiteral(
        "IDID, IDID2, ID15A, NUME,NRCON,DATACON,PER0,PER1,SUPDATA,SUPPRIM,CATEG,BLOCF,TARLA,NRTARLA,NRPARC,REDEVENTA,MENTIUNI");
}
