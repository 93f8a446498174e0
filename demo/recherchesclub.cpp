/*
 * Builds the club's sample searches in code, looking each field up by name in the given manager.
 * Each factory uses its own ChampsClub to fill displayed fields, sort order and a criteria tree.
 * It then hands the finished search to siComplete, which keeps it only when every name looked up
 * was found. exemples() runs the factories in the fixed order of its table, and installer() writes
 * their results to files it does not find already there. rechercheParDefaut() and
 * rechercheEnCours() give the starting search and the search in progress.
 */
#include "recherchesclub.h"

#include <vudidurodozur/strategieenregistrementfichier.h>

#include <searchcore/criterebooleen.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTime>

#include <initializer_list>
#include <iterator>

namespace {

// Finds the club's fields by name and remembers whether one was missing,
// so that a sample over another fields file is dropped rather than made
// with holes.
class ChampsClub
{
public:
    // Holds a reference only, so the manager must outlive this object; mComplet starts true and
    // only ever turns false.
    explicit ChampsClub(const GestionnaireChampsRecherches &champs)
        : mChamps(champs)
    {
    }

    const FieldDescriptor *operator()(const char *nom)
    {
        // A missing name yields null and marks the whole lookup incomplete, even when the caller
        // goes on with the null.
        const FieldDescriptor *champ = mChamps.getLesDescripteursChamps().value(QLatin1String(nom));
        if (!champ)
            mComplet = false;
        return champ;
    }

    bool complet() const { return mComplet; }

    // Skips names not found, so the list may be shorter than noms, while complet() still records
    // the gap.
    QList<ActivableField> affiches(std::initializer_list<const char *> noms)
    {
        QList<ActivableField> liste;
        for (const char *nom : noms) {
            if (const FieldDescriptor *champ = (*this)(nom))
                liste.append(mChamps.activableField(champ->identifiant(), true));
        }
        return liste;
    }

    // An unknown name still gives an entry, with an empty identifier, so the list the caller
    // builds keeps its length.
    OrderedField tri(const char *nom, bool croissant)
    {
        const FieldDescriptor *champ = (*this)(nom);
        return mChamps.orderedField(champ ? champ->identifiant() : QString(), true, croissant);
    }

    const GestionnaireChampsRecherches &gestionnaire() const { return mChamps; }

private:
    const GestionnaireChampsRecherches &mChamps;
    bool mComplet = true;
};

// Takes @p recherche when every field was found; destroys it otherwise.
std::unique_ptr<QuerySearch> siComplete(const ChampsClub &champs, QuerySearch *recherche)
{
    std::unique_ptr<QuerySearch> garde(recherche);
    if (!champs.complet())
        garde.reset();
    return garde;
}

CritereBooleen *booleen(const FieldDescriptor *champ, bool etat)
{
    auto *critere = new CritereBooleen(champ);
    critere->setState(etat);
    return critere;
}

template<typename T> T *enumeration(const FieldDescriptor *champ, const QStringList &valeurs)
{
    auto *critere = new T(champ);
    critere->setActivatedValues(valeurs);
    return critere;
}

CritereEntier *entier(const FieldDescriptor *champ, int regleG, const QVariant &g, int regleD,
                      const QVariant &d)
{
    auto *critere = new CritereEntier(champ);
    critere->setOperateurG(regleG, g);
    critere->setOperateurD(regleD, d);
    return critere;
}

// The members on a yearly or quarterly subscription who have stopped
// coming: no visit for three weeks, or three visits at most; adults only.
std::unique_ptr<QuerySearch> relance(ChampsClub &champ)
{
    QuerySearch *q = champ.gestionnaire().instancierQuery(
        RecherchesClub::tr("Relance des abonnés absents"),
        RecherchesClub::tr("Abonnés majeurs à l'année ou au trimestre qui ne viennent plus : "
                           "à appeler avant la fin de leur abonnement."),
        QString());
    q->setRequestedFields(champ.affiches(
        {"NOM", "PRENOM", "TELEPHONE", "TYPE_ABONNEMENT", "DATE_DERNIERE_VISITE", "NB_VISITES"}));
    q->setOrderedField({champ.tri("NOM", true), champ.tri("DATE_DERNIERE_VISITE", false)});

    auto *racine = new CritereOperateur;
    racine->appendCritere(booleen(champ("ABONNEMENT_ACTIF"), true));
    racine->appendCritere(enumeration<CritereEnum>(
        champ("TYPE_ABONNEMENT"), {QStringLiteral("Trimestriel"), QStringLiteral("Annuel")}));
    auto *absents = new CritereOperateur;
    // Only this subgroup is set to Ou, so either an old last visit or a low visit count qualifies;
    // its siblings under racine keep the root's own operator.
    absents->setOperateur(CritereOperateur::Ou);
    auto *visite = new CritereDate(champ("DATE_DERNIERE_VISITE"));
    visite->setOperateurG(CritereRange::AucuneBorne, QVariant(), CritereDateTime::AucuneUnite);
    // Upper bound only, strict, counted back from the day the search runs: on the 30th of a month,
    // last visits up to the 8th match and one on the 9th does not.
    visite->setOperateurD(CritereRange::Inferieur, -21, CritereDateTime::Jours);
    absents->appendCritere(visite);
    // Inclusive bound: a member with exactly 3 visits matches, one with 4 does not.
    absents->appendCritere(entier(champ("NB_VISITES"), CritereRange::AucuneBorne, QVariant(),
                                  CritereRange::InferieurOuEgal, 3));
    racine->appendCritere(absents);
    // Lower bound only and inclusive, so a member who is exactly 18 is kept.
    racine->appendCritere(entier(champ("AGE"), CritereRange::SuperieurOuEgal, 18,
                                 CritereRange::AucuneBorne, QVariant()));
    q->setSearch(racine);
    // Checked last, after every lookup above, so a field missing from the criteria drops the
    // sample as surely as one missing from the columns.
    return siComplete(champ, q);
}

// Active members who have not handed in their medical certificate, with
// what the desk needs to remind them.
std::unique_ptr<QuerySearch> certificatMedical(ChampsClub &champ)
{
    QuerySearch *q = champ.gestionnaire().instancierQuery(
        RecherchesClub::tr("Adhérents à relancer pour le certificat médical"),
        RecherchesClub::tr("Adhérents dont l'abonnement court et qui n'ont pas remis de certificat "
                           "médical de moins d'un an."),
        QString());
    q->setRequestedFields(
        champ.affiches({"NOM", "PRENOM", "TELEPHONE", "COURRIEL", "ACTIVITE_PRINCIPALE"}));
    q->setOrderedField({champ.tri("NOM", true), champ.tri("PRENOM", true)});
    auto *racine = new CritereOperateur;
    racine->appendCritere(booleen(champ("ABONNEMENT_ACTIF"), true));
    // The state false picks members whose certificate flag is off, alongside the
    // active-subscription flag being on.
    racine->appendCritere(booleen(champ("CERTIFICAT_MEDICAL"), false));
    q->setSearch(racine);
    return siComplete(champ, q);
}

// Everyone who joined since the first day of the current month, newest first.
std::unique_ptr<QuerySearch> nouveauxInscrits(ChampsClub &champ)
{
    QuerySearch *q = champ.gestionnaire().instancierQuery(
        RecherchesClub::tr("Nouveaux inscrits du mois"),
        RecherchesClub::tr("Les adhérents inscrits depuis le début du mois, pour le mot d'accueil "
                           "et le premier rendez-vous avec un coach."),
        QString());
    q->setRequestedFields(champ.affiches({"NOM", "PRENOM", "COURRIEL", "TYPE_ABONNEMENT",
                                          "ACTIVITE_PRINCIPALE", "DATE_INSCRIPTION"}));
    q->setOrderedField({champ.tri("DATE_INSCRIPTION", false), champ.tri("NOM", true)});
    auto *racine = new CritereOperateur;
    auto *inscription = new CritereDate(champ("DATE_INSCRIPTION"));
    // Offset 0 in months, inclusive, with no upper bound, so a joining date of today or later also
    // matches.
    inscription->setOperateurG(CritereRange::SuperieurOuEgal, 0, CritereDateTime::Mois);
    inscription->setOperateurD(CritereRange::AucuneBorne, QVariant(), CritereDateTime::AucuneUnite);
    racine->appendCritere(inscription);
    q->setSearch(racine);
    return siComplete(champ, q);
}

// The seniors who come on weekday mornings, for planning the gentle
// classes; read-only: the planning team keeps it as it is.
std::unique_ptr<QuerySearch> seniorsDuMatin(ChampsClub &champ)
{
    QuerySearch *q = champ.gestionnaire().instancierQuery(
        RecherchesClub::tr("Seniors du matin en semaine"),
        RecherchesClub::tr(
            "Adhérents de 65 ans et plus venus en semaine avant 10 heures. Recherche "
            "de l'équipe de planning : à copier avec « Enregistrer Sous »."),
        QString());
    q->setReadOnly(true);
    q->setRequestedFields(
        champ.affiches({"NOM", "PRENOM", "AGE", "ACTIVITE_PRINCIPALE", "NIVEAU", "HEURE_ARRIVEE"}));
    q->setOrderedField({champ.tri("NOM", true)});
    // Grouping adds a count column after the displayed ones, which ModeleResultats shows as a
    // number.
    q->setGroupBy(true);
    auto *racine = new CritereOperateur;
    racine->appendCritere(entier(champ("AGE"), CritereRange::SuperieurOuEgal, 65,
                                 CritereRange::AucuneBorne, QVariant()));
    // Only the five weekday names are activated, so visits on the other days drop out.
    racine->appendCritere(enumeration<CritereEnumDOW>(
        champ("JOUR_VISITE"),
        {QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi"),
         QStringLiteral("Jeudi"), QStringLiteral("Vendredi")}));
    auto *arrivee = new CritereTime(champ("HEURE_ARRIVEE"));
    arrivee->setOperateurG(CritereRange::AucuneBorne, QVariant(), CritereDateTime::AucuneUnite);
    // Strict bound: an arrival at 10:00 exactly is left out, one at 9:59 is kept.
    arrivee->setOperateurD(CritereRange::Inferieur, QTime(10, 0), CritereDateTime::Heure);
    racine->appendCritere(arrivee);
    q->setSearch(racine);
    return siComplete(champ, q);
}

} // namespace

// Unlike the samples, the completeness of the lookup is never checked here: missing fields only
// shorten the displayed list, so the result is never null.
QuerySearch *RecherchesClub::rechercheParDefaut(const GestionnaireChampsRecherches &champs)
{
    ChampsClub champ(champs);
    QuerySearch *q = champs.instancierQuery(QString(), QString(), QString());
    q->setRequestedFields(champ.affiches({"NOM", "PRENOM", "TELEPHONE", "COURRIEL"}));
    // An entry without a field is dropped by the search itself.
    q->setOrderedField({champ.tri("NOM", true)});
    return q;
}

std::vector<RecherchesClub::Exemple> RecherchesClub::exemples(
    const GestionnaireChampsRecherches &champs, bool *complet)
{
    using Fabrique = std::unique_ptr<QuerySearch> (*)(ChampsClub &);
    // The table fixes both the order of the returned list and the file name each sample is
    // installed under.
    const std::pair<const char *, Fabrique> fabriques[] = {
        {"relance-abonnes-absents.qse", relance},
        {"certificat-medical.qse", certificatMedical},
        {"nouveaux-inscrits-du-mois.qse", nouveauxInscrits},
        {"seniors-du-matin.qse", seniorsDuMatin},
    };
    std::vector<Exemple> liste;
    for (const auto &[fichier, fabrique] : fabriques) {
        // A fresh ChampsClub per factory keeps one sample's missing field from dropping the
        // others. For example, a fields file lacking only NIVEAU yields three entries, and complet
        // is set false because 3 differs from the table's 4.
        ChampsClub champ(champs);
        if (std::unique_ptr<QuerySearch> recherche = fabrique(champ))
            liste.push_back({QString::fromLatin1(fichier), std::move(recherche)});
    }
    if (complet)
        *complet = liste.size() == std::size(fabriques);
    return liste;
}

QuerySearch *RecherchesClub::relanceAbsents(const GestionnaireChampsRecherches &champs)
{
    ChampsClub champ(champs);
    // release() hands the caller a raw pointer it must delete; it is null when relance dropped the
    // search.
    return relance(champ).release();
}

// The displayed fields and sort come from rechercheParDefaut, which does its own lookup. So only
// ACTIVITE_PRINCIPALE, NIVEAU and AGE decide whether this returns null.
QuerySearch *RecherchesClub::rechercheEnCours(const GestionnaireChampsRecherches &champs)
{
    // Beginners in swimming under twelve, for the children's lessons.
    ChampsClub champ(champs);
    std::unique_ptr<QuerySearch> q(rechercheParDefaut(champs));
    auto *racine = new CritereOperateur;
    racine->appendCritere(
        enumeration<CritereEnum>(champ("ACTIVITE_PRINCIPALE"), {QStringLiteral("Natation")}));
    racine->appendCritere(enumeration<CritereEnum>(champ("NIVEAU"), {QStringLiteral("Débutant")}));
    // No lower bound and a strict upper one: ages up to 11 match, 12 does not.
    racine->appendCritere(
        entier(champ("AGE"), CritereRange::AucuneBorne, QVariant(), CritereRange::Inferieur, 12));
    q->setSearch(racine);
    return siComplete(champ, q.release()).release();
}

QStringList RecherchesClub::installer(const QString &repertoire,
                                      const GestionnaireChampsRecherches &champs,
                                      QStringList *erreurs)
{
    QStringList ecrits;
    const QDir dossier(repertoire);
    // exemples() is called without complet, so a sample the fields cannot make is simply absent
    // here and never reaches erreurs.
    for (const Exemple &exemple : exemples(champs)) {
        const QString chemin = dossier.filePath(exemple.fichier);
        // An existing file of that name is neither read nor compared; it counts neither as written
        // nor as an error.
        if (QFileInfo::exists(chemin))
            continue;
        QString erreur;
        if (StrategieEnregistrementFichier::ecrire(*exemple.recherche, chemin, &erreur))
            ecrits.append(chemin);
        else if (erreurs)
            erreurs->append(tr("%1 : %2").arg(QDir::toNativeSeparators(chemin), erreur));
    }
    return ecrits;
}
