/*
 * Builds benchmark fixtures, times tasks over them and reports the results. feuille() and
 * rechercheEnregistree() build criterion trees of every leaf kind, and Composition,
 * compterFeuilles() and profondeur() count what a tree holds. Each Tache pairs a timed travail()
 * with an untimed verifier(); the two closures share their result through shared_ptr captures, so
 * verifier() must follow its own travail() in each round. Series runs the tasks in rounds of
 * alternating order and keeps per-round durations. Bilan turns paired median ratios into printed
 * lines and a closing pass/fail table.
 */
#include "banc.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytolanguage.h>
#include <searchcore/querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QDate>
#include <QtCore/QElapsedTimer>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtCore/QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>

namespace banc {

// The order sets which type a field takes when fields are made in turn over this list; NombreTypes
// counts it (8 here), and feuille() uses that count to alternate forms.
const char *const Types[] = {"FILTRAGE_BOOLEEN",   "FILTRAGE_CHAINE",     "FILTRAGE_ENUM",
                             "FILTRAGE_ENUM(DOW)", "FILTRAGE_ENUM(Month)", "FILTRAGE_ENTIER",
                             "FILTRAGE_DATE",      "FILTRAGE_TIME"};
const int NombreTypes = int(sizeof(Types) / sizeof(Types[0]));

QStringList valeursEnumeration()
{
    // Three values, so a CritereEnum leaf from feuille() ticks the upper half: size 3 / 2 = 1,
    // giving "Argent" and "Or".
    return {QStringLiteral("Bronze"), QStringLiteral("Argent"), QStringLiteral("Or")};
}

CritereRecherche *feuille(const FieldDescriptor *champ, int n)
{
    // The descriptor's filtering type picks the concrete criterion; a type without one aborts
    // rather than building a tree with a hole.
    CritereRecherche *critere = champ->critereRecherche();
    if (!critere)
        qFatal("no criterion for the type %s", qPrintable(champ->typeFiltrage()));
    // The form follows n / NombreTypes rather than n: a caller that takes
    // its fields by turns over the types meets one kind every NombreTypes
    // leaves, always at the same parity of n, and would never build the
    // other form of that kind.
    const bool variante = (n / NombreTypes) % 2;
    // The first branch whose dynamic_cast succeeds wins, so a class derived from another must be
    // tested before its base.
    if (auto *b = dynamic_cast<CritereBooleen *>(critere)) {
        // Odd n sets state 1 and even n sets state 0, so both states appear as n runs.
        b->setState(n % 2);
    } else if (auto *c = dynamic_cast<CritereChaine *>(critere)) {
        // Cycles the check rule through 1 to 5; the expression carries non-ASCII text and n, so
        // every written string differs.
        c->setCheckRule(1 + n % 5);
        c->setExpression(QStringLiteral("Dupont-%1 « école »").arg(n));
    } else if (auto *d = dynamic_cast<CritereEnumDOW *>(critere)) {
        d->setActivatedValues({QStringLiteral("Samedi"), QStringLiteral("Dimanche")});
    } else if (auto *m = dynamic_cast<CritereEnumMonth *>(critere)) {
        m->setActivatedValues({QStringLiteral("Juillet"), QStringLiteral("Août")});
    } else if (auto *e = dynamic_cast<CritereEnum *>(critere)) {
        // The upper half of the field's own values, as a user ticks them.
        const QStringList valeurs = champ->valeursEnum();
        e->setActivatedValues(valeurs.mid(valeurs.size() / 2));
    } else if (auto *i = dynamic_cast<CritereEntier *>(critere)) {
        // Example: n = 11 gives variante 1, the range 11 ≤ x < 110; n = 3 gives variante 0, the
        // list {1, 2, 3, 3}.
        if (variante) {
            i->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(n));
            i->setOperateurD(CritereRange::Inferieur, QVariant(n * 10));
        } else {
            i->setValues({1, 2, 3, n});
        }
    } else if (auto *t = dynamic_cast<CritereTime *>(critere)) {
        // From 08:mm:00.250, with mm = n % 60, up to 18:30; the milliseconds make the written time
        // carry more than hours and minutes.
        t->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(QTime(8, n % 60, 0, 250)),
                         CritereDateTime::Heure);
        t->setOperateurD(CritereRange::InferieurOuEgal, QVariant(QTime(18, 30)),
                         CritereDateTime::Heure);
    } else if (auto *dt = dynamic_cast<CritereDate *>(critere)) {
        // The absolute form is strictly after 2011-01-01 plus n % 5000 days; the relative form is
        // equal to -(n % 12) in the Mois unit. Composition tells them apart by the Date unit.
        if (variante)
            dt->setOperateurG(CritereRange::Superieur, QVariant(QDate(2011, 1, 1).addDays(n % 5000)),
                              CritereDateTime::Date);
        else
            dt->setOperateurD(CritereRange::Egal, QVariant(-(n % 12)), CritereDateTime::Mois);
    }
    // Every seventh n (0, 7, 14, …) inverts the leaf, so documents hold inverted leaves of several
    // kinds.
    critere->setInversion(n % 7 == 0);
    return critere;
}

// Walks the tree depth first: a CritereOperateur counts as a group and recurses into its children;
// anything else is counted as one leaf of its kind.
void Composition::compter(const CritereRecherche *critere)
{
    if (const auto *g = dynamic_cast<const CritereOperateur *>(critere)) {
        ++groupes;
        for (const CritereRecherche *enfant : g->getCriteres())
            compter(enfant);
    } else if (dynamic_cast<const CritereBooleen *>(critere)) {
        ++booleens;
    } else if (dynamic_cast<const CritereChaine *>(critere)) {
        ++chaines;
    } else if (dynamic_cast<const CritereEnumDOW *>(critere)) {
        ++jours;
    } else if (dynamic_cast<const CritereEnumMonth *>(critere)) {
        ++mois;
    } else if (dynamic_cast<const CritereEnum *>(critere)) {
        ++enums;
    } else if (const auto *i = dynamic_cast<const CritereEntier *>(critere)) {
        // A criterion with no listed values was built as a range (setOperateurG/D), one with
        // values as a list.
        ++(i->getValues().isEmpty() ? entiersBornes : entiersListes);
    } else if (dynamic_cast<const CritereTime *>(critere)) {
        ++heures;
    } else if (const auto *d = dynamic_cast<const CritereDate *>(critere)) {
        // A date counts as absolute when either side uses the Date unit; a relative one from
        // feuille() sets only the right side, in months.
        const bool absolue = d->uniteG() == CritereDateTime::Date
                             || d->uniteD() == CritereDateTime::Date;
        ++(absolue ? datesAbsolues : datesRelatives);
    } else {
        // A leaf class added without a branch here aborts instead of going uncounted.
        qFatal("a leaf of an unknown kind");
    }
}

int Composition::feuilles() const
{
    // Groups are left out: only leaves are summed.
    return booleens + chaines + enums + jours + mois + entiersBornes + entiersListes
           + datesAbsolues + datesRelatives + heures;
}

void Composition::exigerToutes(const char *document) const
{
    // Group count is not required; a flat tree without any CritereOperateur beyond the one counted
    // still passes when every leaf kind is there.
    const int comptes[] = {booleens,      chaines,       enums,          jours, mois,
                           entiersBornes, entiersListes, datesAbsolues, datesRelatives, heures};
    for (int compte : comptes) {
        if (compte == 0)
            qFatal("%s lacks a kind of leaf: %s", document, qPrintable(texte()));
    }
}

QString Composition::texte() const
{
    return QStringLiteral("%1 groups; leaves: %2 boolean, %3 text, %4 enum, %5 day, %6 month, "
                          "%7 integer range, %8 integer list, %9 absolute date, ")
               .arg(groupes)
               .arg(booleens)
               .arg(chaines)
               .arg(enums)
               .arg(jours)
               .arg(mois)
               .arg(entiersBornes)
               .arg(entiersListes)
               .arg(datesAbsolues)
           + QStringLiteral("%1 relative date, %2 time").arg(datesRelatives).arg(heures);
}

// Counts leaves only, however deep: groups add their own leaves and nothing for themselves.
int compterFeuilles(const CritereOperateur *groupe)
{
    int n = 0;
    for (const CritereRecherche *c : groupe->getCriteres()) {
        if (const auto *g = dynamic_cast<const CritereOperateur *>(c))
            n += compterFeuilles(g);
        else
            ++n;
    }
    return n;
}

// A leaf's dynamic_cast gives null and so adds 0. Example: a root holding leaves and one OR group
// of leaves gives 1 + max(0, 1 + 0) = 2.
int profondeur(const CritereOperateur *groupe)
{
    if (!groupe)
        return 0;
    int sous = 0;
    for (const CritereRecherche *c : groupe->getCriteres())
        sous = std::max(sous, profondeur(dynamic_cast<const CritereOperateur *>(c)));
    return 1 + sous;
}

namespace {

// QueryToXml may come to say why it failed; QXmlStreamWriter of Qt 6.4 only
// says that it did.
template<class T, class = void>
struct ADitPourquoi : std::false_type
{};
// Chosen when errorString() can be called on a const T; otherwise the primary template answers
// false.
template<class T>
struct ADitPourquoi<T, std::void_t<decltype(std::declval<const T &>().errorString())>>
    : std::true_type
{};

template<class Ecrivain>
QString raisonEchec(const Ecrivain &ecrivain)
{
    // Decided at compile time, so the errorString() call is only compiled for writer types that
    // have it.
    if constexpr (ADitPourquoi<Ecrivain>::value)
        return ecrivain.errorString();
    else
        return QStringLiteral("no reason given");
}

/// Writes @p recherche into @p sortie; answers why it failed, or an empty string.
QString ecrireDans(const QuerySearch &recherche, QBuffer &sortie)
{
    // Opens the caller's buffer; ecriture() reuses one buffer, so its verifier must close it
    // before the next call opens it again.
    sortie.open(QIODevice::WriteOnly);
    QueryToXml ecrivain(&sortie);
    ecrivain.setAutoFormatting(true);
    // Indent 1 fixes the byte layout, which ecriture() compares byte for byte with what ecrire()
    // produced.
    ecrivain.setAutoFormattingIndent(1);
    recherche.accept(ecrivain);
    // Only hasError() is trusted for failure; the reason string is for the message.
    if (ecrivain.hasError())
        return raisonEchec(ecrivain);
    return QString();
}

} // namespace

QByteArray ecrire(const QuerySearch &recherche)
{
    QBuffer sortie;
    const QString erreur = ecrireDans(recherche, sortie);
    if (!erreur.isEmpty())
        qFatal("writing failed: %s", qPrintable(erreur));
    return sortie.data();
}

int compterElements(const QByteArray &xml)
{
    // Counts StartElement tokens while reading to the end; errors are checked once after the loop,
    // since atEnd() also turns true on an error.
    QXmlStreamReader lecteur(xml);
    int n = 0;
    while (!lecteur.atEnd()) {
        if (lecteur.readNext() == QXmlStreamReader::StartElement)
            ++n;
    }
    if (lecteur.hasError())
        qFatal("not well-formed: %s", qPrintable(lecteur.errorString()));
    return n;
}

// --- Timed tasks --------------------------------------------------------------

Tache passeNue(const QString &nom, const QByteArray &xml, int elements)
{
    // Starts at -1 so a verifier that somehow ran before its travail reports a count no document
    // can have.
    auto trouves = std::make_shared<int>(-1);
    auto erreur = std::make_shared<QString>();
    return {nom,
            [xml, trouves, erreur] {
                QBuffer tampon;
                tampon.setData(xml);
                tampon.open(QIODevice::ReadOnly);
                QXmlStreamReader lecteur(&tampon);
                int n = 0;
                while (!lecteur.atEnd()) {
                    if (lecteur.readNext() == QXmlStreamReader::StartElement)
                        ++n;
                }
                *trouves = n;
                if (lecteur.hasError())
                    *erreur = lecteur.errorString();
            },
            [nom, elements, trouves, erreur] {
                if (!erreur->isEmpty())
                    qFatal("%s: %s", qPrintable(nom), qPrintable(*erreur));
                if (*trouves != elements)
                    qFatal("%s: %d elements instead of %d", qPrintable(nom), *trouves, elements);
            }};
}

Tache lecture(const QString &nom, const QByteArray &xml, GestionnaireChampsRecherches &g,
              const Attendu &attendu)
{
    // Shared with the verifier, which checks the parsed search and then frees it, keeping
    // destruction out of the timed part.
    auto lue = std::make_shared<std::unique_ptr<QuerySearch>>();
    auto erreur = std::make_shared<QString>();
    return {nom,
            [xml, &g, lue, erreur] {
                QBuffer tampon;
                tampon.setData(xml);
                tampon.open(QIODevice::ReadOnly);
                QueryStreamReader lecteur(&tampon);
                lue->reset(lecteur.readQuery(g));
                if (!*lue)
                    *erreur = lecteur.errorString();
            },
            [nom, attendu, lue, erreur] {
                // A null result means readQuery() failed; the reason was saved during the timed
                // run because the reader is gone by now.
                if (!*lue)
                    qFatal("%s: readQuery failed: %s", qPrintable(nom), qPrintable(*erreur));
                const QuerySearch &r = **lue;
                const int feuilles = r.critere() ? compterFeuilles(r.critere()) : 0;
                if (feuilles != attendu.feuilles)
                    qFatal("%s: %d leaves instead of %d", qPrintable(nom), feuilles,
                           attendu.feuilles);
                if (r.requestedFields().size() != attendu.affiches
                    || r.orderedFields().size() != attendu.tries)
                    qFatal("%s: %lld displayed and %lld sort fields instead of %d and %d",
                           qPrintable(nom), static_cast<long long>(r.requestedFields().size()),
                           static_cast<long long>(r.orderedFields().size()), attendu.affiches,
                           attendu.tries);
                // A profondeur of 0 in Attendu skips the depth check; the other three counts are
                // always checked.
                if (attendu.profondeur && profondeur(r.critere()) != attendu.profondeur)
                    qFatal("%s: %d nested groups instead of %d", qPrintable(nom),
                           profondeur(r.critere()), attendu.profondeur);
                lue->reset();
            }};
}

Tache prose(const QString &nom, const QuerySearch &recherche,
            std::function<QString(const QString &)> controle)
{
    auto texte = std::make_shared<QString>();
    return {nom,
            [&recherche, texte] {
                QueryToLanguage visiteur;
                recherche.accept(visiteur);
                *texte = visiteur.toStr();
            },
            [nom, controle, texte] {
                const QString faute = controle(*texte);
                if (!faute.isEmpty())
                    qFatal("%s: %s", qPrintable(nom), qPrintable(faute));
                // Clearing the text frees it here, outside the timed part.
                texte->clear();
            }};
}

Tache ecriture(const QString &nom, const QuerySearch &recherche, const QByteArray &attendu)
{
    // One buffer serves every round: travail opens and fills it, verifier checks, closes and
    // empties it.
    auto sortie = std::make_shared<QBuffer>();
    auto erreur = std::make_shared<QString>();
    return {nom,
            [&recherche, sortie, erreur] { *erreur = ecrireDans(recherche, *sortie); },
            [nom, attendu, sortie, erreur] {
                if (!erreur->isEmpty())
                    qFatal("%s: writing failed: %s", qPrintable(nom), qPrintable(*erreur));
                // The search was read from these very bytes: anything else
                // is a lost or changed criterion.
                if (sortie->data() != attendu)
                    qFatal("%s: %lld bytes written, not the %lld bytes read", qPrintable(nom),
                           static_cast<long long>(sortie->data().size()),
                           static_cast<long long>(attendu.size()));
                // Without close(), the next round's open() would find the device already open.
                sortie->close();
                sortie->setData(QByteArray());
            }};
}

Tache chargement(const QString &nom, const QByteArray &fichier, int champs)
{
    // A new manager for every load: one manager keeps the descriptors of
    // every earlier load alive, and would grow with the repetitions.
    auto g = std::make_shared<std::unique_ptr<GestionnaireChampsRecherches>>();
    // False until a run succeeds, so a verifier after a failed load reports it.
    auto charge = std::make_shared<bool>(false);
    return {nom,
            [fichier, g, charge] {
                *g = std::make_unique<GestionnaireChampsRecherches>();
                QBuffer tampon;
                tampon.setData(fichier);
                tampon.open(QIODevice::ReadOnly);
                *charge = (*g)->loadFields(&tampon);
            },
            [nom, champs, g, charge] {
                // On failure the manager still exists, so its errorString() can be read.
                if (!*charge)
                    qFatal("%s: loadFields failed: %s", qPrintable(nom),
                           qPrintable((*g)->errorString()));
                if ((*g)->getLesDescripteursChamps().size() != champs)
                    qFatal("%s: %lld fields instead of %d", qPrintable(nom),
                           static_cast<long long>((*g)->getLesDescripteursChamps().size()),
                           champs);
                // Destroys the manager outside the timed part.
                g->reset();
            }};
}

// --- Paired measure -----------------------------------------------------------

Series::Series(std::vector<Tache> taches)
    : mTaches(std::move(taches))
    , mDurees(mTaches.size())
{
}

// The warm-up round is timed as a whole, verification included, to size the count of kept rounds.
void Series::executer(double budgetMs, int minimum, int maximum)
{
    QElapsedTimer chrono;
    auto tour = [&](int numero, bool garder) {
        const size_t n = mTaches.size();
        for (size_t k = 0; k < n; ++k) {
            // Even rounds run 0..n-1, odd rounds n-1..0; with two tasks, each one runs first in
            // half the rounds.
            const size_t i = numero % 2 ? n - 1 - k : k;
            // The chrono covers travail() alone; verifier() runs after the duration is read.
            chrono.start();
            mTaches[i].travail();
            const double ms = double(chrono.nsecsElapsed()) / 1e6;
            mTaches[i].verifier();
            if (garder)
                mDurees[i].push_back(ms);
        }
    };
    QElapsedTimer total;
    total.start();
    tour(0, false);
    // Floored at 1 ms so a very fast warm-up cannot divide the budget by almost nothing.
    const double essai = std::max(1.0, double(total.nsecsElapsed()) / 1e6);
    // Example: budget 2000 ms and a 25 ms warm-up give 80 rounds, within the bounds, then 81 to
    // make the count odd.
    int nombre = std::clamp(int(budgetMs / essai), minimum, maximum);
    if (nombre % 2 == 0)
        ++nombre;
    for (int t = 0; t < nombre; ++t)
        tour(t, true);
}

int Series::tours() const
{
    // Every task gets one duration per kept round, so the first task's count stands for all.
    return mDurees.empty() ? 0 : int(mDurees.front().size());
}

int Series::indice(const QString &nom) const
{
    for (size_t i = 0; i < mTaches.size(); ++i) {
        if (mTaches[i].nom == nom)
            return int(i);
    }
    // qFatal() does not return; the -1 only satisfies the return type.
    qFatal("no task named %s", qPrintable(nom));
    return -1;
}

namespace {

// Takes the values by copy, since nth_element reorders them.
double mediane(std::vector<double> valeurs)
{
    if (valeurs.empty())
        qFatal("a median of nothing");
    const auto milieu = valeurs.begin() + valeurs.size() / 2;
    std::nth_element(valeurs.begin(), milieu, valeurs.end());
    if (valeurs.size() % 2)
        return *milieu;
    // For an even size the lower middle is the largest value before milieu. Example: {4, 1, 3, 2}:
    // milieu holds 3, the largest before it is 2, median 2.5.
    return (*milieu + *std::max_element(valeurs.begin(), milieu)) / 2;
}

} // namespace

double Series::medianeMs(int i) const
{
    return mediane(mDurees[size_t(i)]);
}

double Series::rapport(int mesure, int base) const
{
    const std::vector<double> &m = mDurees[size_t(mesure)];
    const std::vector<double> &b = mDurees[size_t(base)];
    std::vector<double> rapports;
    for (size_t t = 0; t < m.size(); ++t)
        rapports.push_back(m[t] / std::max(b[t], 1e-6));
    return mediane(rapports);
}

double Series::rapport(const QString &mesure, const QString &base) const
{
    return rapport(indice(mesure), indice(base));
}

// --- Closing table -------------------------------------------------------------

double rameneeADix(double croissance, double facteur)
{
    // Example: × 4 for a work × 100 gives 4^(1/2) = 2 at work × 10; a facteur of 10 leaves the
    // growth unchanged, and a facteur of 1 makes log10 zero.
    return std::pow(croissance, 1.0 / std::log10(facteur));
}

void annoncer()
{
#ifndef NDEBUG
    // Compiled in only when NDEBUG is undefined, as in builds with assertions on.
    afficher(QStringLiteral("warning: built without NDEBUG (a Debug build?): configure with "
                            "-DCMAKE_BUILD_TYPE=Release for meaningful figures"));
#endif
    afficher(QStringLiteral("Qt %1").arg(QLatin1String(qVersion())));
}

void afficher(const QString &texte)
{
    std::printf("%s\n", texte.toUtf8().constData());
    // Flushed at once, so lines show up while long series are still running.
    std::fflush(stdout);
}

QString chiffre(double x)
{
    // Example: 3.14159 prints "3.14" and 12.345 prints "12.3"; negative values also get two
    // decimals.
    return QString::number(x, 'f', x < 10 ? 2 : 1);
}

namespace {

} // namespace

void Bilan::rapport(const QString &intitule, const Series &serie, const QString &mesure,
                    const QString &base, double cible)
{
    const int m = serie.indice(mesure);
    const int b = serie.indice(base);
    // Indices are found once and reused for both medians and the ratio.
    const double r = serie.rapport(m, b);
    afficher(QStringLiteral("  %1 / %2: %3 ms / %4 ms, median of %5 paired ratios %6")
                 .arg(mesure, base, chiffre(serie.medianeMs(m)), chiffre(serie.medianeMs(b)))
                 .arg(serie.tours())
                 .arg(chiffre(r)));
    // With an empty title the measure is only printed, not added to the table.
    if (intitule.isEmpty())
        return;
    // A line without target (cible ≤ 0) always passes; otherwise the ratio must not exceed cible.
    mLignes.push_back({intitule, chiffre(r) + QStringLiteral(" ×"),
                       cible > 0 ? QStringLiteral("≤ %1 ×").arg(chiffre(cible)) : QString(),
                       cible <= 0 || r <= cible});
}

void Bilan::croissance(const QString &intitule, const Series &serie, const QString &grand,
                       const QString &petit, double facteur, double cible)
{
    const int g = serie.indice(grand);
    const int p = serie.indice(petit);
    const double r = serie.rapport(g, p);
    // The judgement below uses this brought-back figure, not the raw ratio.
    const double dix = rameneeADix(r, facteur);
    QString texte = QStringLiteral("  %1 / %2 (work × %3): %4 ms / %5 ms, median of %6 "
                                   "paired ratios × %7")
                        .arg(grand, petit, QString::number(facteur),
                             chiffre(serie.medianeMs(g)), chiffre(serie.medianeMs(p)))
                        .arg(serie.tours())
                        .arg(chiffre(r));
    QString figure = QStringLiteral("× ") + chiffre(r);
    QString ligne = intitule;
    // At facteur 10, dix equals r, so the extra figure and the work note would repeat it.
    if (facteur != 10) {
        texte += QStringLiteral(", for a work × 10: × ") + chiffre(dix);
        figure += QStringLiteral(", × %1 at work × 10").arg(chiffre(dix));
        ligne += QStringLiteral(" (work × %1)").arg(facteur);
    }
    afficher(texte);
    mLignes.push_back({ligne, figure,
                       cible > 0 ? QStringLiteral("≤ × %1").arg(chiffre(cible)) : QString(),
                       cible <= 0 || dix <= cible});
}

void Bilan::limite(const QString &intitule, const Series &serie, const QString &grand,
                   const QString &petit, double cible)
{
    const double r = serie.rapport(serie.indice(grand), serie.indice(petit));
    afficher(QStringLiteral("  %1 / %2: %3 ms / %4 ms, median of %5 paired ratios × %6")
                 .arg(grand, petit, chiffre(serie.medianeMs(serie.indice(grand))),
                      chiffre(serie.medianeMs(serie.indice(petit))))
                 .arg(serie.tours())
                 .arg(chiffre(r)));
    // Goes through ligne(), which also marks a line without target as passed.
    ligne(intitule, QStringLiteral("× ") + chiffre(r),
          cible > 0 ? QStringLiteral("≤ × %1").arg(chiffre(cible)) : QString(), cible <= 0 || r <= cible);
}

void Bilan::ligne(const QString &intitule, const QString &chiffre, const QString &cible, bool reussi)
{
    // A line without target is always recorded as passed, whatever reussi says.
    mLignes.push_back({intitule, chiffre, cible, cible.isEmpty() || reussi});
}

int Bilan::imprimer() const
{
    int largeur = 0;
    int largeurChiffre = 0;
    // At least 8 wide, so the header "target" and the "—" of untargeted lines fit.
    int largeurCible = 8;
    for (const Ligne &l : mLignes) {
        largeur = std::max(largeur, int(l.intitule.size()));
        largeurChiffre = std::max(largeurChiffre, int(l.chiffre.size()));
        largeurCible = std::max(largeurCible, int(l.cible.size()));
    }
    int echecs = 0;
    int jugees = 0;
    afficher(QString());
    // A negative width in QString::arg pads on the right, giving left-aligned columns.
    afficher(QStringLiteral("| %1 | %2 | %3 | result |")
                 .arg(QStringLiteral("measure"), -largeur)
                 .arg(QStringLiteral("figure"), -largeurChiffre)
                 .arg(QStringLiteral("target"), -largeurCible));
    afficher(QStringLiteral("|%1|%2|%3|--------|")
                 .arg(QString(largeur + 2, QLatin1Char('-')),
                      QString(largeurChiffre + 2, QLatin1Char('-')),
                      QString(largeurCible + 2, QLatin1Char('-'))));
    for (const Ligne &l : mLignes) {
        afficher(QStringLiteral("| %1 | %2 | %3 | %4 |")
                     .arg(l.intitule, -largeur)
                     .arg(l.chiffre, -largeurChiffre)
                     .arg(l.cible.isEmpty() ? QStringLiteral("—") : l.cible, -largeurCible)
                     .arg(l.cible.isEmpty() ? QStringLiteral("info")
                          : l.reussi        ? QStringLiteral("pass")
                                            : QStringLiteral("FAIL"),
                          -6));
        // Only lines with a target are judged; untargeted lines are never failures, since ligne(),
        // rapport(), croissance() and limite() all record them as passed.
        if (!l.cible.isEmpty())
            ++jugees;
        if (!l.reussi)
            ++echecs;
    }
    afficher(QString());
    // Failures are listed again below the table so they stand out.
    for (const Ligne &l : mLignes) {
        if (!l.reussi)
            afficher(QStringLiteral("FAIL: %1: %2, target %3").arg(l.intitule, l.chiffre, l.cible));
    }
    if (echecs == 0)
        afficher(QStringLiteral("All %1 targets met.").arg(jugees));
    else
        afficher(QStringLiteral("%1 of %2 targets failed.").arg(echecs).arg(jugees));
    // The count of failures can serve directly as the program's exit status.
    return echecs;
}

namespace {

/// A small deterministic generator: the same searches at every run.
class Hasard
{
public:
    // The same seed always gives the same sequence, so searches repeat from run to run.
    explicit Hasard(quint32 graine)
        : mEtat(graine)
    {
    }
    /// A number from @p min to @p max, both included.
    int entre(int min, int max)
    {
        // Unsigned arithmetic wraps modulo 2^32; the low 8 bits, the least varied in such a step,
        // are dropped before the modulo.
        mEtat = mEtat * 1664525u + 1013904223u;
        // Needs max ≥ min: the span max - min + 1 is the divisor.
        return min + int((mEtat >> 8) % quint32(max - min + 1));
    }

private:
    quint32 mEtat;
};

// Search names cycle through these eight themes by n.
const QStringList Themes = {
    QStringLiteral("Relance des abonnés"),      QStringLiteral("Adhérents assidus"),
    QStringLiteral("Certificats à renouveler"), QStringLiteral("Nouveaux inscrits"),
    QStringLiteral("Créneaux du soir"),         QStringLiteral("Compétiteurs"),
    QStringLiteral("Fins d'abonnement"),        QStringLiteral("Publipostage « rentrée »"),
};

} // namespace

std::unique_ptr<QuerySearch> rechercheEnregistree(const GestionnaireChampsRecherches &g,
                                                   const QList<FieldDescriptor *> &champs, int n)
{
    // Each n gets its own seed, so search n is the same at every run and differs from its
    // neighbours.
    Hasard hasard(quint32(n) * 2654435761u + 7u);
    const QString nom = QStringLiteral("%1 n° %2").arg(Themes.at(n % Themes.size())).arg(n + 1);
    const QString description
        = QStringLiteral("Recherche %1, préparée pour le secrétariat.\nÀ relancer chaque mois.")
              .arg(n + 1);
    std::unique_ptr<QuerySearch> r(g.instancierQuery(nom, description, QString()));

    QList<ActivableField> affiches;
    QList<OrderedField> tri;
    const int coches = hasard.entre(2, 6);
    // Example: 8 fields, premier 6, coches 3: fields 6, 7 and 0 are checked, wrapping past the
    // end; with fewer fields than coches, all are checked.
    const int premier = hasard.entre(0, int(champs.size()) - 1);
    // The first one or two checked fields, in index order, get true as OrderedField's second
    // argument; the rest get false.
    int tries = hasard.entre(1, 2);
    for (int i = 0; i < champs.size(); ++i) {
        const bool coche = (i - premier + int(champs.size())) % int(champs.size()) < coches;
        affiches.append(ActivableField(champs.at(i), coche));
        if (coche) {
            tri.append(OrderedField(champs.at(i), tries > 0, i % 2 == 0));
            --tries;
        }
    }
    r->setRequestedFields(affiches);
    r->setOrderedField(tri);

    const int feuilles = hasard.entre(5, 20);
    const int depart = hasard.entre(0, int(champs.size()) - 1);
    auto *racine = new CritereOperateur;
    CritereOperateur *groupe = nullptr;
    // Below 8 leaves the tree stays flat under the root.
    if (feuilles >= 8) {
        groupe = new CritereOperateur;
        groupe->setOperateur(CritereOperateur::Ou);
    }
    for (int f = 0; f < feuilles; ++f) {
        // Fields are taken consecutively from depart, wrapping, so fields made in turn over Types
        // give every kind; n + f * 3 varies the forms.
        const FieldDescriptor *champ = champs.at((depart + f) % champs.size());
        CritereRecherche *c = feuille(champ, n + f * 3);
        (groupe && f % 3 == 2 ? groupe : racine)->appendCritere(c);
    }
    // The group is appended after all leaves, as the root's last child, which gives a depth of 2.
    if (groupe)
        racine->appendCritere(groupe);
    r->setSearch(racine);
    return r;
}

} // namespace banc
