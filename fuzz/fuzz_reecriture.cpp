// Fuzzes the search writer through its round trip: an input that reads as a
// search is written (QueryToXml), the bytes read back and written again. The
// reader must accept what the writer wrote, and the two writings must be the
// same bytes; so must the writing of a copy (clone()), that of the search
// read back from the auto-formatted writing, and the writings made under each
// of three time zones, since local date-times are read against the system's
// clock. A search the writer refuses (beyond the reader's limits) ends the
// round, having written nothing.

#include "commun.h"

#include <searchcore/querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtCore/QTimeZone>

#include <ctime>
#include <iterator>

namespace {

using Fuzz::trouvaille;

struct Fuseau
{
    const char *tz;
    /// Offset from UTC of local time on 15 January 2011 at noon in this zone:
    /// proof that Qt sees the change of TZ.
    int decalageJanvier;
};

// Paris for its summer-time gaps and overlaps; St John's for a half-hour
// offset; Lord Howe for its half-hour summer shift, in the southern summer.
const Fuseau fuseaux[] = {
    {"Europe/Paris", 3600},
    {"America/St_Johns", -(3 * 3600 + 30 * 60)},
    {"Australia/Lord_Howe", 11 * 3600},
};

void changerFuseau(const Fuseau &fuseau)
{
    qputenv("TZ", fuseau.tz);
    tzset();
    const int decalage
        = QDateTime(QDate(2011, 1, 15), QTime(12, 0), Qt::LocalTime).offsetFromUtc();
    if (decalage != fuseau.decalageJanvier)
        trouvaille("Qt ne suit pas le changement de TZ",
                   QString::fromLatin1(fuseau.tz) + QStringLiteral(" : ")
                       + QString::number(decalage) + QStringLiteral(" s au lieu de ")
                       + QString::number(fuseau.decalageJanvier));
}

struct Ecriture
{
    bool refusee = false;
    QByteArray octets;
};

Ecriture ecrire(const QuerySearch &recherche, bool miseEnForme)
{
    Ecriture ecriture;
    QBuffer tampon(&ecriture.octets);
    if (!tampon.open(QIODevice::WriteOnly))
        trouvaille("un QBuffer ne s'ouvre pas en écriture");
    QueryToXml ecrivain(&tampon);
    if (miseEnForme) {
        ecrivain.setAutoFormatting(true);
        ecrivain.setAutoFormattingIndent(1);
    }
    recherche.accept(ecrivain);
    if (ecrivain.hasError()) {
        // A search beyond the reader's limits: refused, and nothing written,
        // so that a storage never keeps half a file.
        if (!ecriture.octets.isEmpty())
            trouvaille("l'écrivain refuse la recherche mais a écrit", ecrivain.errorString());
        if (ecrivain.errorString().isEmpty())
            trouvaille("l'écrivain refuse la recherche sans raison");
        ecriture.refusee = true;
    } else if (ecriture.octets.isEmpty() || !ecrivain.errorString().isEmpty()) {
        trouvaille("l'écrivain n'a rien écrit, ou donne une raison sans refuser",
                   ecrivain.errorString());
    }
    return ecriture;
}

QString deuxEcritures(const QByteArray &premiere, const QByteArray &seconde)
{
    return QStringLiteral("--- première écriture (%1 octets)\n").arg(premiere.size())
        + QString::fromUtf8(premiere)
        + QStringLiteral("\n--- seconde écriture (%1 octets)\n").arg(seconde.size())
        + QString::fromUtf8(seconde);
}

// Reads what the writer wrote, with a manager of its own, as another session
// would reopen the file.
std::unique_ptr<QuerySearch> relire(const QByteArray &ecrit,
                                    std::unique_ptr<GestionnaireChampsRecherches> &gestionnaire,
                                    const char *quoi)
{
    gestionnaire = Fuzz::nouveauGestionnaire();
    QString raison;
    std::unique_ptr<QuerySearch> relue = Fuzz::lireRecherche(ecrit, *gestionnaire, raison);
    if (!relue)
        trouvaille(quoi, raison + QStringLiteral("\n--- écrit :\n") + QString::fromUtf8(ecrit));
    return relue;
}

// What one time zone made of the input.
struct Tour
{
    bool lue = false;
    Ecriture premiere;
};

Tour allerRetour(const QByteArray &donnees, const Fuseau &fuseau)
{
    changerFuseau(fuseau);
    Tour tour;
    const std::unique_ptr<GestionnaireChampsRecherches> gestionnaire = Fuzz::nouveauGestionnaire();
    QString raison;
    const std::unique_ptr<QuerySearch> lue = Fuzz::lireRecherche(donnees, *gestionnaire, raison);
    if (!lue)
        return tour;
    tour.lue = true;
    Fuzz::verifierValeurs(*lue);

    const Ecriture premiere = ecrire(*lue, false);
    tour.premiere = premiere;
    if (premiere.refusee)
        return tour; // beyond what the reader would take: refused, as it must be

    // A copy writes as its original does.
    {
        const std::unique_ptr<QuerySearch> copie(lue->clone());
        const Ecriture ecriture = ecrire(*copie, false);
        if (ecriture.refusee || ecriture.octets != premiere.octets)
            trouvaille("la copie (clone) ne s'écrit pas comme l'originale",
                       deuxEcritures(premiere.octets, ecriture.octets));
    }

    std::unique_ptr<GestionnaireChampsRecherches> autre;
    {
        const std::unique_ptr<QuerySearch> relue
            = relire(premiere.octets, autre, "le lecteur refuse ce que l'écrivain a écrit");
        const Ecriture seconde = ecrire(*relue, false);
        if (seconde.refusee || seconde.octets != premiere.octets)
            trouvaille("l'aller-retour change les octets",
                       QString::fromLatin1(fuseau.tz) + QLatin1Char('\n')
                           + deuxEcritures(premiere.octets, seconde.octets));
    }

    // Auto-formatting only adds white space between elements: read back, the
    // formatted file gives the same search.
    {
        const Ecriture formatee = ecrire(*lue, true);
        // The white space may carry it past the limit on bytes: refused.
        if (formatee.refusee)
            return tour;
        const std::unique_ptr<QuerySearch> relue = relire(
            formatee.octets, autre, "le lecteur refuse ce que l'écrivain a écrit mis en forme");
        const Ecriture seconde = ecrire(*relue, false);
        if (seconde.refusee || seconde.octets != premiere.octets)
            trouvaille("la mise en forme change la recherche",
                       QString::fromLatin1(fuseau.tz) + QLatin1Char('\n')
                           + deuxEcritures(premiere.octets, seconde.octets)
                           + QStringLiteral("\n--- mis en forme :\n")
                           + QString::fromUtf8(formatee.octets));
    }
    return tour;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::installerMessages();
    Fuzz::champsClub();
    for (const Fuseau &fuseau : fuseaux)
        changerFuseau(fuseau);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray donnees = Fuzz::octets(data, size);
    const Tour premier = allerRetour(donnees, fuseaux[0]);
    for (qsizetype i = 1; i < qsizetype(std::size(fuseaux)); ++i) {
        const Tour tour = allerRetour(donnees, fuseaux[i]);
        // A local time is written back as it was read, in any zone, and the
        // other moments carry their own clock: the system's zone changes
        // neither what is accepted nor what is written.
        if (tour.lue != premier.lue)
            trouvaille("le fuseau du système décide si la recherche se lit",
                       QString::fromLatin1(fuseaux[i].tz));
        if (tour.lue
            && (tour.premiere.refusee != premier.premiere.refusee
                || tour.premiere.octets != premier.premiere.octets))
            trouvaille("l'écriture dépend du fuseau du système",
                       QString::fromLatin1(fuseaux[0].tz) + QStringLiteral(" puis ")
                           + QString::fromLatin1(fuseaux[i].tz) + QLatin1Char('\n')
                           + deuxEcritures(premier.premiere.octets, tour.premiere.octets));
    }
    return 0;
}
