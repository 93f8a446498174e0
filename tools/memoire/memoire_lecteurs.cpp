// Peak memory of the two readers on the most expensive inputs a hostile or
// absurd file can hold within their limits. Each case runs in a process of
// its own (the peak resident size is per process):
//
//   memoire-lecteurs             runs every case, one child process each
//   memoire-lecteurs <cas>       runs one case and prints its peak
//
// The inputs are produced as they are read, by a sequential device, so that
// the figure is the reader's, not the input's.

#include "fichierchamps_p.h"
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QIODevice>
#include <QtCore/QProcess>
#include <QtCore/QUuid>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

/// Hands out a beginning, a middle repeated a number of times, then an end;
/// the middle may also be made anew for each repetition.
class Generateur : public QIODevice
{
public:
    // Opens itself read-only at construction, so a reader can consume it right away.
    Generateur(QByteArray debut, std::function<QByteArray(qint64)> milieu, qint64 repetitions,
               QByteArray fin)
        : mDebut(std::move(debut))
        , mMilieu(std::move(milieu))
        , mRepetitions(repetitions)
        , mFin(std::move(fin))
    {
        open(QIODevice::ReadOnly);
    }
    // Being sequential means no size and no seeking, so a reader has to take the input as a stream
    // and cannot learn its total length beforehand.
    bool isSequential() const override { return true; }

protected:
    // Copies from the current piece and moves to the next one when it is used up, until maxSize
    // bytes are written or the end piece is exhausted. After that every call returns 0, meaning no
    // more data.
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 ecrits = 0;
        while (ecrits < maxSize) {
            // This also catches the first call, when mCourant is empty; empty pieces, such as an
            // empty end, are skipped the same way.
            if (mPos == mCourant.size()) {
                if (!suivant())
                    break;
                continue;
            }
            // Copies whichever is smaller, the room left or the unread part of the piece: with 100
            // bytes of room and 30 unread, 30 are copied and the loop moves on.
            const qint64 n = qMin(maxSize - ecrits, qint64(mCourant.size() - mPos));
            std::memcpy(data + ecrits, mCourant.constData() + mPos, size_t(n));
            mPos += n;
            ecrits += n;
        }
        return ecrits;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Three steps: 0 hands out the beginning, 1 hands out middle pieces while mFaites <
    // mRepetitions, then the end is handed out and the step becomes 2. It returns false only after
    // the end. With zero or negative repetitions it goes straight from beginning to end.
    bool suivant()
    {
        if (mEtape == 2)
            return false;
        mPos = 0;
        if (mEtape == 0) {
            mCourant = mDebut;
            mEtape = 1;
        } else if (mEtape == 1 && mFaites < mRepetitions) {
            // The middle receives indices 0 to mRepetitions − 1, so each repetition can differ.
            mCourant = mMilieu(mFaites++);
        } else {
            mCourant = mFin;
            mEtape = 2;
        }
        return true;
    }

    QByteArray mDebut;
    std::function<QByteArray(qint64)> mMilieu;
    qint64 mRepetitions;
    QByteArray mFin;
    // Only the piece being read is held, so the device's memory stays at one piece whatever the
    // total length.
    QByteArray mCourant;
    qint64 mPos = 0;
    int mEtape = 0;
    qint64 mFaites = 0;
};

// Middle piece that ignores its index and returns the same bytes each time.
std::function<QByteArray(qint64)> fixe(const QByteArray &morceau)
{
    return [morceau](qint64) { return morceau; };
}

const QByteArray EnteteRecherche
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<recherche version=\"1\" lectureSeule=\"false\" grouper=\"false\">";
const QByteArray EnteteChamps
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<champs version=\"1\">";
// One mebibyte, the size of the repeated pieces in most cases.
constexpr qint64 Mio = 1024 * 1024;

// The index in hexadecimal, zero-padded to 12 digits, closes the literal prefix: n = 255 gives the
// last group 0000000000ff.
QByteArray uuid(qint64 n)
{
    return QByteArray("{0badf00d-0000-4000-8000-")
        + QByteArray::number(n, 16).rightJustified(12, '0') + '}';
}

// A named case; entree builds its input from the reader's byte limit and text limit.
struct Cas
{
    const char *nom;
    bool champs; ///< the fields file, else a search
    std::function<std::unique_ptr<QIODevice>(qint64 octets, qint64 texte)> entree;
};

// Every case fills the byte limit (or the text limit where a token is
// meant to hit it) with one kind of content.
const std::vector<Cas> &tousLesCas()
{
    static const std::vector<Cas> cas = {
        {"recherche/commentaire-non-fermé", false,
         [](qint64 octets, qint64) {
             // octets / Mio + 1 pieces, with no end: with an 8 MiB limit, 9 MiB of comment body
             // follow the header, so the input exceeds the byte limit without ever closing.
             return std::make_unique<Generateur>(EnteteRecherche + "<!--",
                                                 fixe(QByteArray(Mio, 'x')), octets / Mio + 1,
                                                 QByteArray());
         }},
        {"recherche/commentaire-fermé", false,
         [](qint64 octets, qint64) {
             // One piece fewer than the limit holds, so header, body and closing stay under the
             // byte limit and the comment is complete.
             return std::make_unique<Generateur>(EnteteRecherche + "<!--",
                                                 fixe(QByteArray(Mio, 'x')), octets / Mio - 1,
                                                 "--></recherche>");
         }},
        {"recherche/commentaires-au-maximum", false,
         [](qint64 octets, qint64 texte) {
             const QByteArray commentaire = "<!--" + QByteArray(texte, 'x') + "-->";
             // Each comment holds exactly texte bytes; the count fills the byte limit less one
             // comment, leaving room for the header and end.
             return std::make_unique<Generateur>(EnteteRecherche, fixe(commentaire),
                                                 octets / commentaire.size() - 1, "</recherche>");
         }},
        {"recherche/instruction-de-traitement", false,
         [](qint64 octets, qint64) {
             return std::make_unique<Generateur>(EnteteRecherche + "<?pi ",
                                                 fixe(QByteArray(Mio, 'x')), octets / Mio - 1,
                                                 "?></recherche>");
         }},
        {"recherche/blancs-entre-éléments", false,
         [](qint64 octets, qint64) {
             return std::make_unique<Generateur>(EnteteRecherche, fixe(QByteArray(Mio, ' ')),
                                                 octets / Mio - 1, "</recherche>");
         }},
        {"recherche/texte-trop-long", false,
         [](qint64 octets, qint64) {
             return std::make_unique<Generateur>(EnteteRecherche + "<description>",
                                                 fixe(QByteArray(Mio, 'a')), octets / Mio - 1,
                                                 "</description></recherche>");
         }},
        {"recherche/texte-cdata", false,
         [](qint64 octets, qint64) {
             return std::make_unique<Generateur>(EnteteRecherche + "<description><![CDATA[",
                                                 fixe(QByteArray(Mio, 'a')), octets / Mio - 1,
                                                 "]]></description></recherche>");
         }},
        {"recherche/attribut-trop-long", false,
         [](qint64 octets, qint64) {
             return std::make_unique<Generateur>(
                 EnteteRecherche + "<champsAffiches><champ libelle=\"", fixe(QByteArray(Mio, 'a')),
                 octets / Mio - 1, "\"/></champsAffiches></recherche>");
         }},
        {"recherche/textes-au-maximum", false,
         [](qint64 octets, qint64 texte) {
             const QByteArray valeur = "<valeur>" + QByteArray(texte, 'a') + "</valeur>";
             return std::make_unique<Generateur>(
                 EnteteRecherche
                     + "<criteres><groupe operateur=\"et\" inversion=\"false\">"
                       "<enum champ=\"{0badf00d-0000-4000-8000-000000000001}\" libelle=\"\" "
                       "inversion=\"false\" liste=\"\">",
                 fixe(valeur), octets / valeur.size() - 1,
                 "</enum></groupe></criteres></recherche>");
         }},
        {"recherche/substituts-aux-libellés-maximaux", false,
         [](qint64 octets, qint64 texte) {
             const QByteArray libelle(texte, 'a');
             // The label plus 120 bytes approximates one element, markup and identifier included,
             // to size the count.
             const qint64 taille = libelle.size() + 120;
             return std::make_unique<Generateur>(
                 EnteteRecherche + "<criteres><groupe operateur=\"et\" inversion=\"false\">",
                 [libelle](qint64 n) -> QByteArray {
                     // uuid(n) gives each criterion a different field identifier, so no two leaves
                     // name the same field.
                     return "<booleen champ=\"" + uuid(n) + "\" libelle=\"" + libelle
                         + "\" inversion=\"false\" etat=\"true\"/>";
                 },
                 octets / taille - 1, "</groupe></criteres></recherche>");
         }},
        {"recherche/éléments-au-maximum", false,
         [](qint64 octets, qint64) {
             // Tiny leaves, each a whole criterion: as many objects as the
             // element limit lets through.
             const QByteArray feuille = "<booleen champ=\"{0badf00d-0000-4000-8000-000000000001}\" "
                                        "libelle=\"\" inversion=\"false\" etat=\"true\"/>";
             // The count is the smaller of what fits in the bytes and the element limit, minus 8,
             // which keeps the total under the limit together with the enclosing elements.
             const qint64 n
                 = qMin<qint64>(octets / feuille.size(), QueryStreamReader::ElementsMax) - 8;
             return std::make_unique<Generateur>(
                 EnteteRecherche + "<criteres><groupe operateur=\"et\" inversion=\"false\">",
                 fixe(feuille), n, "</groupe></criteres></recherche>");
         }},
        {"recherche/groupes-vides-au-maximum", false,
         [](qint64 octets, qint64) {
             const QByteArray groupe = "<groupe operateur=\"et\" inversion=\"false\"/>";
             const qint64 n
                 = qMin<qint64>(octets / groupe.size(), QueryStreamReader::ElementsMax) - 8;
             return std::make_unique<Generateur>(
                 EnteteRecherche + "<criteres><groupe operateur=\"et\" inversion=\"false\">",
                 fixe(groupe), n, "</groupe></criteres></recherche>");
         }},
        {"champs/commentaire-non-fermé", true,
         [](qint64 octets, qint64) {
             return std::make_unique<Generateur>(EnteteChamps + "<!--", fixe(QByteArray(Mio, 'x')),
                                                 octets / Mio + 1, QByteArray());
         }},
        {"champs/commentaire-fermé", true,
         [](qint64 octets, qint64) {
             return std::make_unique<Generateur>(EnteteChamps + "<!--", fixe(QByteArray(Mio, 'x')),
                                                 octets / Mio - 1, "--></champs>");
         }},
        {"champs/commentaires-au-maximum", true,
         [](qint64 octets, qint64 texte) {
             const QByteArray commentaire = "<!--" + QByteArray(texte, 'x') + "-->";
             return std::make_unique<Generateur>(EnteteChamps, fixe(commentaire),
                                                 octets / commentaire.size() - 1, "</champs>");
         }},
        {"champs/texte-trop-long", true,
         [](qint64 octets, qint64) {
             return std::make_unique<Generateur>(
                 EnteteChamps + "<champ uuid=\"{0badf00d-0000-4000-8000-000000000001}\"><nom>",
                 fixe(QByteArray(Mio, 'a')), octets / Mio - 1, "</nom></champ></champs>");
         }},
        {"champs/valeurs-au-maximum", true,
         [](qint64 octets, qint64 texte) {
             const QByteArray valeur = "<valeur>" + QByteArray(texte, 'a') + "</valeur>";
             return std::make_unique<Generateur>(
                 EnteteChamps
                     + "<champ uuid=\"{0badf00d-0000-4000-8000-000000000001}\"><nom>N</nom>"
                       "<presentation>N</presentation><filtrage>FILTRAGE_ENUM</filtrage>"
                       "<valeurs>",
                 [valeur](qint64 n) -> QByteArray {
                     // Cuts the 9 bytes of "</valeur>" and the last 12 'a's, then puts the
                     // 12-digit index in their place: every value is distinct and stays exactly as
                     // long as valeur.
                     return valeur.left(valeur.size() - 9 - 12)
                         + QByteArray::number(n).rightJustified(12, '0') + "</valeur>";
                 },
                 octets / valeur.size() - 1, "</valeurs></champ></champs>");
         }},
        {"champs/champs-aux-textes-maximaux", true,
         [](qint64 octets, qint64 texte) {
             // Eight text elements per field, each texte / 8 long; 400 bytes approximate the rest
             // of one field's markup.
             const QByteArray t(texte / 8, 'a');
             const qint64 taille = 8 * t.size() + 400;
             return std::make_unique<Generateur>(
                 EnteteChamps,
                 [t](qint64 n) -> QByteArray {
                     return "<champ uuid=\"" + uuid(n) + "\"><nom>N" + QByteArray::number(n)
                         + "</nom><presentation>" + t + "</presentation><infobulle>" + t
                         + "</infobulle><construction>" + t
                         + "</construction><filtrage>"
                           "FILTRAGE_CHAINE</filtrage><where>"
                         + t + "</where><mailing>" + t + "</mailing><select>" + t
                         + "</select><tableTemporaire>" + t + "</tableTemporaire><prose>" + t
                         + "</prose></champ>";
                 },
                 octets / taille - 1, "</champs>");
         }},
    };
    return cas;
}

// ru_maxrss is the resident high-water mark since the process started, in kilobytes on Linux; it
// never goes down.
long picKio()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const auto &cas = tousLesCas();

    // Without a case name, the program acts as the parent, running each case in a child and
    // tabulating the results.
    if (arguments.size() == 1) {
        std::printf("%-45s %12s  %s\n", "case", "peak (MiB)", "outcome");
        int pire = 0;
        for (const Cas &c : cas) {
            QProcess enfant;
            // The child is this same executable, given the case name.
            enfant.start(app.applicationFilePath(), {QString::fromUtf8(c.nom)});
            // −1 means no timeout: a slow case is waited for to the end.
            enfant.waitForFinished(-1);
            const QByteArray sortie = enfant.readAllStandardOutput().trimmed();
            std::printf("%-45s %s\n", c.nom, sortie.constData());
            // The first field of the child's line is its peak in MiB; a child printing nothing
            // counts as 0.
            pire = qMax(pire, sortie.split(' ').value(0).toInt());
        }
        std::printf("worst peak: %d MiB\n", pire);
        // A refused input is an expected outcome, so the parent returns 0 whatever the children
        // reported.
        return 0;
    }

    // The peak before reading is printed next to the final one, so the reader's own share is their
    // difference.
    const long avant = picKio();
    for (const Cas &c : cas) {
        if (QString::fromUtf8(c.nom) != arguments.at(1))
            continue;
        QString resultat;
        if (c.champs) {
            // Fields cases are built against the fields-file limits.
            auto entree = c.entree(FichierChamps::TailleMaxFichier, FichierChamps::TailleMaxTexte);
            GestionnaireChampsRecherches g;
            const bool lu = g.loadFields(entree.get());
            resultat = lu
                ? QStringLiteral("read, %1 fields").arg(g.getLesDescripteursChamps().size())
                : QStringLiteral("refused: ") + g.errorString().left(90);
        } else {
            // Search cases are built against the search reader's limits.
            auto entree = c.entree(QueryStreamReader::OctetsMax, QueryStreamReader::TailleTexteMax);
            GestionnaireChampsRecherches g;
            QueryStreamReader lecteur(entree.get());
            // readQuery returns null when it refuses the input; the unique_ptr owns any search it
            // does return.
            std::unique_ptr<QuerySearch> recherche(lecteur.readQuery(g));
            resultat = recherche ? QStringLiteral("read")
                                 : QStringLiteral("refused: ") + lecteur.errorString().left(90);
        }
        // Prints the peak after reading, then the peak before, both in MiB truncated, then the
        // outcome; the parent reads the first number.
        std::printf("%6ld %6ld  %s\n", picKio() / 1024, avant / 1024, qPrintable(resultat));
        return 0;
    }
    // A name matching no case ends with code 1.
    std::fprintf(stderr, "unknown case\n");
    return 1;
}
