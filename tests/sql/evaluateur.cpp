/*
 * Evaluates search criteria in memory over the members of a ClubDonnees::Club and gives the ids of
 * the members a search keeps. The constructor gathers each member's subscriptions and visits into
 * a Fiche and declares the searchable fields. Each field has a kind, the SQL text it stands for
 * (readable through sqlLu) and a function giving a member's values. membres runs garde on every
 * Fiche: operator groups combine their children, and other criteria must fit their field's kind
 * and are tested value by value through retient and its helpers. The first failure is kept in
 * mErreur and empties the whole result.
 */
#include "evaluateur.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/querysearch.h>

#include <QtCore/QDateTime>

#include <algorithm>
#include <map>

namespace {

// The values a search holds for days and months, in the order of the
// numbers the fields give (1: Monday, January).
const QStringList sJours
    = {QStringLiteral("Lundi"),   QStringLiteral("Mardi"),    QStringLiteral("Mercredi"),
       QStringLiteral("Jeudi"),   QStringLiteral("Vendredi"), QStringLiteral("Samedi"),
       QStringLiteral("Dimanche")};
const QStringList sMois
    = {QStringLiteral("Janvier"), QStringLiteral("Février"),  QStringLiteral("Mars"),
       QStringLiteral("Avril"),   QStringLiteral("Mai"),      QStringLiteral("Juin"),
       QStringLiteral("Juillet"), QStringLiteral("Août"),     QStringLiteral("Septembre"),
       QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};

// A null string becomes a missing value; an empty but non-null string stays a present value.
QVariant texte(const QString &valeur)
{
    return valeur.isNull() ? QVariant() : QVariant(valeur);
}

// An invalid date, and in heure below an invalid time, becomes a missing value, so the rules treat
// it as absent instead of comparing it.
QVariant jour(const QDate &valeur)
{
    return valeur.isValid() ? QVariant(valeur) : QVariant();
}

QVariant heure(const QTime &valeur)
{
    return valeur.isValid() ? QVariant(valeur) : QVariant();
}

QVariant nombre(qlonglong valeur)
{
    return QVariant(valeur);
}

// Whole years from @p debut to @p fin: a year more once the day and month of
// @p debut are reached (born on 29 February: on 1 March of a common year).
int anneesEntre(const QDate &debut, const QDate &fin)
{
    // Month and day packed as month*100+day compare in calendar order: a debut on 15 March gives
    // 315 and a fin on 14 March gives 314, so 314 < 315 and the year not yet completed is taken
    // off.
    const int moisJourDebut = debut.month() * 100 + debut.day();
    const int moisJourFin = fin.month() * 100 + fin.day();
    return fin.year() - debut.year() - (moisJourFin < moisJourDebut ? 1 : 0);
}

// The forms a letter of a "similar to" expression matches: for a, c, e, i,
// n, o, u and y (accented or not, either case) every accented form in both
// cases; for any other letter its two cases; anything else itself.
QList<uint> formes(uint c)
{
    // The groups are built once, on the first call; toUcs4 turns each literal into code points, so
    // each accented letter is a single value.
    static const QList<QList<uint>> groupes = [] {
        QList<QList<uint>> liste;
        for (const char *lettres : {"aàáâãäåAÀÁÂÃÄÅ", "cçCÇ", "eèéêëEÈÉÊË", "iìíîïIÌÍÎÏ", "nñNÑ",
                                    "oòóôõöøOÒÓÔÕÖØ", "uùúûüUÙÚÛÜ", "yýÿYÝŸ"})
            liste.append(QString::fromUtf8(lettres).toUcs4());
        return liste;
    }();
    // A letter in a group matches every member of it: an expression "e" accepts "É", and an
    // expression "é" accepts a plain "e".
    for (const QList<uint> &groupe : groupes) {
        if (groupe.contains(c))
            return groupe;
    }
    // Other letters match their lower and upper case; for a letter without case, the list just
    // repeats it.
    if (QChar::isLetter(c))
        return {c, QChar::toLower(c), QChar::toUpper(c)};
    return {c};
}

// "Est similaire à": letter for letter, the whole value.
bool similaire(const QString &valeur, const QString &expression)
{
    // Positions are counted in code points, and each position of the value is checked against the
    // same position of the expression: "Été" matches "ete", but "Étés" fails on length.
    const QList<uint> v = valeur.toUcs4();
    const QList<uint> e = expression.toUcs4();
    if (v.size() != e.size())
        return false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (!formes(e.at(i)).contains(v.at(i)))
            return false;
    }
    return true;
}

bool estEntier(const QVariant &valeur)
{
    switch (valeur.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Used in error texts: the value followed by its type, such as "abc (QString)".
QString decrire(const QVariant &valeur)
{
    return QStringLiteral("%1 (%2)").arg(valeur.toString(),
                                         QString::fromLatin1(valeur.metaType().name()));
}

} // namespace

// Fiche keeps pointers into mClub's lists, so those lists must stay as they are while the
// evaluator is used. A subscription or visit naming an unknown member id makes std::map::at throw
// out of the constructor. With a duplicated member id, the rows go to the last Fiche holding that
// id.
Evaluateur::Evaluateur(const ClubDonnees::Club &club)
    : mClub(club)
    , mAujourdhui(club.aujourdhui)
{
    std::map<int, std::size_t> parId;
    for (const ClubDonnees::Adherent &adherent : mClub.adherents) {
        // An index rather than a pointer, because pushing into mFiches may move its elements.
        parId[adherent.id] = mFiches.size();
        Fiche fiche;
        fiche.adherent = &adherent;
        mFiches.push_back(fiche);
    }
    std::map<int, const ClubDonnees::Abonnement *> abonnements;
    for (const ClubDonnees::Abonnement &abonnement : mClub.abonnements) {
        // Indexed by subscription id so that the current one can be found below; a repeated id
        // keeps the last row.
        abonnements[abonnement.id] = &abonnement;
        mFiches[parId.at(abonnement.idAdherent)].abonnements.push_back(&abonnement);
    }
    for (const ClubDonnees::Visite &visite : mClub.visites)
        mFiches[parId.at(visite.idAdherent)].visites.push_back(&visite);
    // The current subscription: the ABONNEMENT row whose id the member holds.
    for (Fiche &fiche : mFiches) {
        const std::optional<int> &courant = fiche.adherent->idAbonnementCourant;
        // Only an id that names an existing subscription row is linked; any other id leaves
        // courant untouched.
        if (courant && abonnements.count(*courant))
            fiche.courant = abonnements.at(*courant);
    }
    // Needs mAujourdhui, which is set in the initializer list and copied into the value functions.
    declarerChamps();
}

void Evaluateur::declarer(const QString &nom, Sorte sorte, const QString &construction,
                          const QString &where, const QString &select,
                          std::function<QVariantList(const Fiche &)> valeurs)
{
    Champ champ;
    champ.sorte = sorte;
    // For a plain column with an empty where and select, "ADHERENT.NOM" becomes "ADHERENT.NOM |  |
    // ", the text sqlLu returns.
    champ.sql = QStringList {construction, where, select}.join(QStringLiteral(" | "));
    champ.valeurs = std::move(valeurs);
    // Declaring the same name again replaces the earlier field.
    mChamps.insert(nom, champ);
}

void Evaluateur::declarerChamps()
{
    // Today is captured by value, because the value functions are stored in mChamps and outlive
    // this call, so they may hold no reference to its locals.
    const QDate aujourdhui = mAujourdhui;
    // The null string passed where a field has no join condition or no temporary table.
    const QString rien;

    // The member's own columns: one value each.
    const auto colonne
        = [this, &rien](const char *nom, Sorte sorte, const char *construction,
                        std::function<QVariant(const ClubDonnees::Adherent &)> lire) {
              declarer(QString::fromUtf8(nom), sorte, QString::fromUtf8(construction), rien, rien,
                       [lire](const Fiche &fiche) { return QVariantList {lire(*fiche.adherent)}; });
          };
    colonne("NOM", Texte, "ADHERENT.NOM", [](const auto &a) { return texte(a.nom); });
    colonne("PRENOM", Texte, "ADHERENT.PRENOM", [](const auto &a) { return texte(a.prenom); });
    colonne("ADRESSE", Texte, "ADHERENT.ADRESSE", [](const auto &a) { return texte(a.adresse); });
    colonne("CODE_POSTAL", Texte, "ADHERENT.CODE_POSTAL",
            [](const auto &a) { return texte(a.codePostal); });
    colonne("VILLE", Texte, "ADHERENT.VILLE", [](const auto &a) { return texte(a.ville); });
    colonne("TELEPHONE", Texte, "ADHERENT.TELEPHONE",
            [](const auto &a) { return texte(a.telephone); });
    colonne("COURRIEL", Texte, "ADHERENT.COURRIEL",
            [](const auto &a) { return texte(a.courriel); });
    colonne("NUMERO_LICENCE", Texte, "ADHERENT.NUMERO_LICENCE",
            [](const auto &a) { return texte(a.numeroLicence); });
    // 'H' and 'F' named, anything else (NULL) missing.
    colonne("SEXE", Enumeration,
            "CASE ADHERENT.SEXE WHEN 'H' THEN 'Homme' WHEN 'F' THEN 'Femme' END",
            [](const auto &a) {
                if (a.sexe == QLatin1String("H"))
                    return QVariant(QStringLiteral("Homme"));
                if (a.sexe == QLatin1String("F"))
                    return QVariant(QStringLiteral("Femme"));
                return QVariant();
            });
    colonne("ACTIVITE_PRINCIPALE", Enumeration, "ADHERENT.ACTIVITE_PRINCIPALE",
            [](const auto &a) { return texte(a.activitePrincipale); });
    colonne("NIVEAU", Enumeration, "ADHERENT.NIVEAU",
            [](const auto &a) { return texte(a.niveau); });
    colonne("DATE_NAISSANCE", Date, "ADHERENT.DATE_NAISSANCE",
            [](const auto &a) { return jour(a.dateNaissance); });
    // Whole years multiplied by 100, like the counts below, so that they compare with integer
    // bounds, which borneEntier and retientEntier also multiply by 100: 23 years gives 2300.
    colonne("AGE", Entier, "ANNEES_ENTRE(ADHERENT.DATE_NAISSANCE, CURRENT_DATE)",
            [aujourdhui](const auto &a) {
                if (!a.dateNaissance.isValid())
                    return QVariant();
                return nombre(100LL * anneesEntre(a.dateNaissance, aujourdhui));
            });
    colonne("DATE_INSCRIPTION", Date, "ADHERENT.DATE_INSCRIPTION",
            [](const auto &a) { return jour(a.dateInscription); });
    // The month number, from 1 to 12, which retientEnum turns into a name from sMois.
    colonne("MOIS_INSCRIPTION", Mois, "MOIS(ADHERENT.DATE_INSCRIPTION)", [](const auto &a) {
        return a.dateInscription.isValid() ? nombre(a.dateInscription.month()) : QVariant();
    });
    // Never missing: always 0 or 1, which the Booleen rule compares with the criterion's state.
    colonne("CERTIFICAT_MEDICAL", Booleen, "ADHERENT.CERTIFICAT_MEDICAL",
            [](const auto &a) { return nombre(a.certificatMedical ? 1 : 0); });
    colonne("HANDICAP", Booleen, "ADHERENT.HANDICAP",
            [](const auto &a) { return nombre(a.handicap ? 1 : 0); });

    // The current subscription, joined on the member's ID_ABONNEMENT_COURANT:
    // without one, its columns are missing.
    const QString courant
        = QStringLiteral("ABONNEMENT.ID_ABONNEMENT = ADHERENT.ID_ABONNEMENT_COURANT");
    const auto abonnement
        = [this, &courant, &rien](const char *nom, Sorte sorte, const char *construction,
                                  std::function<QVariant(const Fiche &)> lire) {
              // The where part is the join on the current subscription; there is no temporary
              // table.
              declarer(QString::fromUtf8(nom), sorte, QString::fromUtf8(construction), courant,
                       rien, [lire](const Fiche &fiche) { return QVariantList {lire(fiche)}; });
          };
    abonnement("TYPE_ABONNEMENT", Enumeration, "ABONNEMENT.TYPE_ABONNEMENT",
               [](const Fiche &f) { return f.courant ? texte(f.courant->type) : QVariant(); });
    // A CASE with an ELSE: 0, not missing, for a member without a current
    // subscription (its dates are NULL, so the WHEN is not true).
    abonnement("ABONNEMENT_ACTIF", Booleen,
               "CASE WHEN ABONNEMENT.DATE_DEBUT <= CURRENT_DATE AND ABONNEMENT.DATE_FIN >= "
               "CURRENT_DATE THEN 1 ELSE 0 END",
               [aujourdhui](const Fiche &f) {
                   // Both ends are inclusive, so a subscription ending today is still active.
                   return nombre(f.courant && f.courant->debut <= aujourdhui
                                         && f.courant->fin >= aujourdhui
                                     ? 1
                                     : 0);
               });
    abonnement("DATE_FIN_ABONNEMENT", Date, "ABONNEMENT.DATE_FIN",
               [](const Fiche &f) { return f.courant ? jour(f.courant->fin) : QVariant(); });
    // Cents are passed as they are, not multiplied by 100: a bound of 25 reads as 2500 and so
    // matches an amount of 2500 cents.
    abonnement("MONTANT_COTISATION", Entier, "ABONNEMENT.MONTANT", [](const Fiche &f) {
        return f.courant ? nombre(f.courant->montantCentimes) : QVariant();
    });

    // Per-member aggregates of the temporary tables, COALESCEd where the
    // construction says so.
    declarer(QStringLiteral("SEANCES_RESTANTES"), Entier,
             QStringLiteral("COALESCE(TMP_SEANCES_RESTANTES.SEANCES, 0)"),
             QStringLiteral("TMP_SEANCES_RESTANTES.ID_ADHERENT = ADHERENT.ID_ADHERENT"),
             QStringLiteral("SELECT ID_ADHERENT, SUM(SEANCES_RESTANTES) AS SEANCES FROM ABONNEMENT "
                            "WHERE TYPE_ABONNEMENT = 'Séance' AND DATE_FIN >= CURRENT_DATE AND "
                            "SEANCES_RESTANTES > 0 GROUP BY ID_ADHERENT"),
             [aujourdhui](const Fiche &f) {
                 // Sums the remaining sessions of this member's Séance subscriptions that have not
                 // ended, ignoring absent or non-positive counts: 3 and 2 left give 500. With
                 // none, it gives 0 rather than a missing value, as the COALESCE does.
                 qlonglong seances = 0;
                 for (const ClubDonnees::Abonnement *a : f.abonnements) {
                     if (a->type == QStringLiteral("Séance") && a->fin >= aujourdhui
                         && a->seancesRestantes && *a->seancesRestantes > 0)
                         seances += *a->seancesRestantes;
                 }
                 return QVariantList {nombre(100 * seances)};
             });
    // A member without visits counts 0, and three visits give 300.
    declarer(
        QStringLiteral("NB_VISITES"), Entier,
        QStringLiteral("COALESCE(TMP_NB_VISITES.NB_VISITES, 0)"),
        QStringLiteral("TMP_NB_VISITES.ID_ADHERENT = ADHERENT.ID_ADHERENT"),
        QStringLiteral(
            "SELECT ID_ADHERENT, COUNT(*) AS NB_VISITES FROM VISITE GROUP BY ID_ADHERENT"),
        [](const Fiche &f) { return QVariantList {nombre(100LL * qlonglong(f.visites.size()))}; });
    declarer(QStringLiteral("DATE_DERNIERE_VISITE"), Date,
             QStringLiteral("TMP_DERNIERE_VISITE.DATE_DERNIERE_VISITE"),
             QStringLiteral("TMP_DERNIERE_VISITE.ID_ADHERENT = ADHERENT.ID_ADHERENT"),
             QStringLiteral("SELECT ID_ADHERENT, MAX(DATE_VISITE) AS DATE_DERNIERE_VISITE FROM "
                            "VISITE GROUP BY ID_ADHERENT"),
             [](const Fiche &f) {
                 // The latest valid visit date. With none, derniere stays invalid and jour makes
                 // it missing, which fits a construction without COALESCE.
                 QDate derniere;
                 for (const ClubDonnees::Visite *v : f.visites) {
                     if (v->date.isValid() && (!derniere.isValid() || v->date > derniere))
                         derniere = v->date;
                 }
                 return QVariantList {jour(derniere)};
             });

    // Visits: one value per visit; a member without any has one row of
    // missing values (the LEFT JOIN's).
    const QString parVisite = QStringLiteral("VISITE.ID_ADHERENT = ADHERENT.ID_ADHERENT");
    // The where part joins every visit, so each member may give several values.
    const auto visite
        = [this, &parVisite, &rien](const char *nom, Sorte sorte, const char *construction,
                                    std::function<QVariant(const ClubDonnees::Visite &)> lire) {
              declarer(QString::fromUtf8(nom), sorte, QString::fromUtf8(construction), parVisite,
                       rien, [lire](const Fiche &fiche) {
                           // A single missing value rather than an empty list: garde then still
                           // tests one value, so a criterion that matches missing values, or an
                           // inverted one, can keep a member without visits.
                           if (fiche.visites.empty())
                               return QVariantList {QVariant()};
                           QVariantList valeurs;
                           for (const ClubDonnees::Visite *v : fiche.visites)
                               valeurs.append(lire(*v));
                           return valeurs;
                       });
          };
    // dayOfWeek gives 1 for Monday through 7 for Sunday, the order of sJours.
    visite("JOUR_VISITE", Jour, "JOUR_SEMAINE(VISITE.DATE_VISITE)", [](const auto &v) {
        return v.date.isValid() ? nombre(v.date.dayOfWeek()) : QVariant();
    });
    visite("HEURE_ARRIVEE", Heure, "VISITE.HEURE_ARRIVEE",
           [](const auto &v) { return heure(v.arrivee); });
    visite("HEURE_DEPART", Heure, "VISITE.HEURE_DEPART",
           [](const auto &v) { return heure(v.depart); });
}

// A search without any criterion keeps every member.
QSet<int> Evaluateur::membres(const QuerySearch &recherche)
{
    mErreur.clear();
    if (!recherche.critere())
        return tous();
    return membres(*recherche.critere());
}

// A member is kept when its criterion holds or sets no condition (garde gives no value). The loop
// does not stop at a failure; once any failure is recorded, the set returned is empty and erreur
// tells why.
QSet<int> Evaluateur::membres(const CritereRecherche &critere)
{
    mErreur.clear();
    QSet<int> gardes;
    for (const Fiche &fiche : mFiches) {
        const std::optional<bool> garde = this->garde(critere, fiche);
        if (!garde || *garde)
            gardes.insert(fiche.adherent->id);
    }
    if (!mErreur.isEmpty())
        return {};
    return gardes;
}

QString Evaluateur::erreur() const
{
    return mErreur;
}

// Ids of all members; a duplicated id appears once in the set.
QSet<int> Evaluateur::tous() const
{
    QSet<int> ids;
    for (const Fiche &fiche : mFiches)
        ids.insert(fiche.adherent->id);
    return ids;
}

// Sorted, so the list does not depend on the container's order.
QStringList Evaluateur::champs() const
{
    QStringList noms = mChamps.keys();
    noms.sort();
    return noms;
}

std::optional<Evaluateur::Sorte> Evaluateur::sorte(const QString &champ) const
{
    const auto trouve = mChamps.constFind(champ);
    if (trouve == mChamps.constEnd())
        return std::nullopt;
    return trouve->sorte;
}

// An unknown field gives an empty string.
QString Evaluateur::sqlLu(const QString &champ) const
{
    return mChamps.value(champ).sql;
}

// Searches the Fiche list for the member id. Gives no value for an unknown field or member;
// integer fields come back multiplied by 100, as their functions build them.
std::optional<QVariantList> Evaluateur::valeurs(const QString &champ, int id) const
{
    const auto trouve = mChamps.constFind(champ);
    if (trouve == mChamps.constEnd())
        return std::nullopt;
    for (const Fiche &fiche : mFiches) {
        if (fiche.adherent->id == id)
            return trouve->valeurs(fiche);
    }
    return std::nullopt;
}

// Only the first failure is kept, so the message names the cause rather than its consequences.
void Evaluateur::echec(const QString &pourquoi)
{
    if (mErreur.isEmpty())
        mErreur = pourquoi;
}

// Gives the truth of critere for one member, or no value for a group that sets no condition. A
// failure is recorded and gives false, and membres then discards the whole result.
std::optional<bool> Evaluateur::garde(const CritereRecherche &critere, const Fiche &fiche)
{
    // Operator groups go to gardeGroupe before any field is looked up.
    if (auto *groupe = dynamic_cast<const CritereOperateur *>(&critere))
        return gardeGroupe(*groupe, fiche);

    if (!critere.hasFieldDescriptor()) {
        echec(QStringLiteral("a criterion has no field"));
        return false;
    }
    const FieldDescriptor &descripteur = critere.fieldDescriptor();
    const QString nom = descripteur.fieldName();
    const auto champ = mChamps.constFind(nom);
    // A substitute descriptor is refused in the same way as an unknown name.
    if (descripteur.estSubstitut() || champ == mChamps.constEnd()) {
        echec(QStringLiteral("the evaluator does not know field %1").arg(nom));
        return false;
    }

    // Which criterion fits which kind of field.
    std::optional<Sorte> attendue;
    // Order matters: CritereEnumDOW and CritereEnumMonth are tested before CritereEnum, to which
    // retient casts them, so they are not taken for a plain enumeration.
    if (dynamic_cast<const CritereBooleen *>(&critere))
        attendue = Booleen;
    else if (dynamic_cast<const CritereChaine *>(&critere))
        attendue = Texte;
    else if (dynamic_cast<const CritereEnumDOW *>(&critere))
        attendue = Jour;
    else if (dynamic_cast<const CritereEnumMonth *>(&critere))
        attendue = Mois;
    else if (dynamic_cast<const CritereEnum *>(&critere))
        attendue = Enumeration;
    else if (dynamic_cast<const CritereEntier *>(&critere))
        attendue = Entier;
    else if (dynamic_cast<const CritereDate *>(&critere))
        attendue = Date;
    else if (dynamic_cast<const CritereTime *>(&critere))
        attendue = Heure;
    if (!attendue) {
        echec(QStringLiteral("the evaluator does not know the kind of a criterion on %1").arg(nom));
        return false;
    }
    // A criterion must fit its field's kind exactly: a text criterion on AGE fails the whole
    // search.
    if (*attendue != champ->sorte) {
        echec(QStringLiteral("a criterion of kind %1 on field %2, of kind %3")
                  .arg(*attendue)
                  .arg(nom)
                  .arg(champ->sorte));
        return false;
    }

    // At least one of the member's values matches; inverted, none does.
    bool retenu = false;
    // Every value is tested, with no stop at the first match. For JOUR_VISITE with visits on
    // Monday and Friday, a criterion choosing Vendredi keeps the member, and its inversion drops
    // it.
    for (const QVariant &valeur : champ->valeurs(fiche)) {
        if (retient(critere, champ->sorte, valeur))
            retenu = true;
    }
    return critere.getInversion() ? !retenu : retenu;
}

std::optional<bool> Evaluateur::gardeGroupe(const CritereOperateur &groupe, const Fiche &fiche)
{
    // Groups that set no condition (empty, or holding only such groups) are left out.
    QList<bool> conditions;
    // Children that give no value are skipped, so an empty subgroup neither passes nor fails its
    // group.
    for (const CritereRecherche *critere : groupe.getCriteres()) {
        if (const std::optional<bool> garde = this->garde(*critere, fiche))
            conditions.append(*garde);
    }
    if (conditions.isEmpty())
        return std::nullopt;
    // Et needs no false among the conditions, and any other operator needs one true: {true, false}
    // gives false under Et and true otherwise.
    const bool et = groupe.getOperateur() == CritereOperateur::Et;
    const bool tenu = et ? !conditions.contains(false) : conditions.contains(true);
    return groupe.getInversion() ? !tenu : tenu;
}

bool Evaluateur::retient(const CritereRecherche &critere, Sorte sorte, const QVariant &v)
{
    switch (sorte) {
    case Booleen: {
        // A missing value never matches, whatever the state; present values are 0 or 1.
        const bool etat = static_cast<const CritereBooleen &>(critere).getState();
        return v.isValid() && v.toLongLong() == (etat ? 1 : 0);
    }
    case Texte:
        return retientChaine(static_cast<const CritereChaine &>(critere), v);
    case Enumeration:
    case Jour:
    case Mois:
        return retientEnum(static_cast<const CritereEnum &>(critere), sorte, v);
    case Entier:
        return retientEntier(static_cast<const CritereEntier &>(critere), v);
    case Date:
        return retientMoment(static_cast<const CritereDateTime &>(critere), true, v);
    case Heure:
        return retientMoment(static_cast<const CritereDateTime &>(critere), false, v);
    }
    // Reached only for a kind outside the enumeration.
    echec(QStringLiteral("unknown kind of field"));
    return false;
}

bool Evaluateur::retientChaine(const CritereChaine &critere, const QVariant &v)
{
    // Missing and empty are told apart. EstDefini needs a non-empty present value, while an empty
    // expression with EstEgal or EstSimilaire keeps both missing and empty values.
    const bool manque = !v.isValid();
    const QString valeur = v.toString();
    const QString expression = critere.getExpression();
    switch (critere.getCheckRule()) {
    case CritereChaine::EstDefini:
        return !manque && !valeur.isEmpty();
    case CritereChaine::EstEgal:
        if (expression.isEmpty())
            return manque || valeur.isEmpty();
        return !manque && valeur == expression;
    case CritereChaine::EstSimilaire:
        if (expression.isEmpty())
            return manque || valeur.isEmpty();
        return !manque && similaire(valeur, expression);
    case CritereChaine::CommencePar:
        // These checks are case-sensitive, and an empty expression keeps any present value, since
        // every string starts with, ends with and contains the empty one.
        return !manque && valeur.startsWith(expression, Qt::CaseSensitive);
    case CritereChaine::FiniPar:
        return !manque && valeur.endsWith(expression, Qt::CaseSensitive);
    case CritereChaine::Contient:
        return !manque && valeur.contains(expression, Qt::CaseSensitive);
    }
    echec(QStringLiteral("unknown text rule %1 on %2")
              .arg(int(critere.getCheckRule()))
              .arg(critere.fieldDescriptor().fieldName()));
    return false;
}

bool Evaluateur::retientEnum(const CritereEnum &critere, Sorte sorte, const QVariant &v)
{
    const QStringList choisies = critere.activatedValues();
    // The empty value stands for a missing (or empty) value.
    if (!v.isValid())
        return choisies.contains(QString());
    if (sorte == Enumeration)
        return choisies.contains(v.toString());
    // Days and months arrive as numbers and are compared by name: JOUR_VISITE 3 reads as Mercredi,
    // and MOIS_INSCRIPTION 3 reads as Mars.
    const QStringList &noms = sorte == Jour ? sJours : sMois;
    const qlonglong numero = v.toLongLong();
    // A number outside 1..7 for days or 1..12 for months cannot be named, and it fails the search.
    if (numero < 1 || numero > noms.size()) {
        echec(QStringLiteral("%1 gives %2, neither a day nor a month")
                  .arg(critere.fieldDescriptor().fieldName())
                  .arg(numero));
        return false;
    }
    return choisies.contains(noms.at(numero - 1));
}

// Checks one side of a range for values of type T. AucuneBorne sets no condition and EstDefini
// only asks for a value. Each comparison needs both a bound and a value, so a missing bound,
// whether absent or unreadable, matches nothing.
template<class T>
bool Evaluateur::cote(int regle, const std::optional<T> &borne, const std::optional<T> &v,
                      const QString &champ)
{
    switch (regle) {
    case CritereRange::AucuneBorne:
        return true;
    case CritereRange::EstDefini:
        return v.has_value();
    case CritereRange::Egal:
        return borne && v && *v == *borne;
    case CritereRange::InferieurOuEgal:
        return borne && v && *v <= *borne;
    case CritereRange::Inferieur:
        return borne && v && *v < *borne;
    case CritereRange::SuperieurOuEgal:
        return borne && v && *v >= *borne;
    case CritereRange::Superieur:
        return borne && v && *v > *borne;
    }
    echec(QStringLiteral("unknown comparison rule %1 on %2").arg(regle).arg(champ));
    return false;
}

// Reads an integer bound multiplied by 100 to match the fields' scaled values, or gives no value.
std::optional<long double> Evaluateur::borneEntier(const QVariant &borne, const QString &champ)
{
    if (!borne.isValid() || borne.isNull())
        return std::nullopt; // no value: matches nothing
    bool lu = false;
    const int type = borne.metaType().id();
    if (type == QMetaType::ULongLong || type == QMetaType::UInt) {
        const qulonglong entier = borne.toULongLong(&lu);
        if (lu)
            return 100.0L * entier;
    } else if (estEntier(borne)) {
        const qlonglong entier = borne.toLongLong(&lu);
        if (lu)
            return 100.0L * entier;
    }
    const double decimal = borne.toDouble(&lu);
    if (lu)
        return 100.0L * decimal;
    echec(QStringLiteral("unreadable bound %1 on %2").arg(decrire(borne), champ));
    return std::nullopt;
}

bool Evaluateur::retientEntier(const CritereEntier &critere, const QVariant &v)
{
    const QString champ = critere.fieldDescriptor().fieldName();
    const std::optional<long double> valeur
        = v.isValid() ? std::optional<long double>(v.toLongLong()) : std::nullopt;
    const int regleG = critere.operateurG();
    const int regleD = critere.operateurD();
    // With no rule on either side, the criterion holds a list of accepted values instead.
    if (regleG == CritereRange::AucuneBorne && regleD == CritereRange::AucuneBorne) {
        // The list form; an empty list sets no bound at all.
        const QList<int> liste = critere.getValues();
        if (liste.isEmpty())
            return true;
        // A member matches when its scaled value equals an element times 100: the list {18, 21}
        // keeps AGE 2100 and drops 2000. A missing value never matches a list.
        return valeur && std::any_of(liste.begin(), liste.end(), [&valeur](int element) {
                   return *valeur == 100.0L * element;
               });
    }
    // Only the rules ordered after EstDefini compare with a bound. For AucuneBorne and EstDefini
    // the raw bound is never read, so an unreadable one there raises no failure.
    const auto borne = [this, &champ](int regle, const QVariant &brute) {
        return regle > CritereRange::EstDefini ? borneEntier(brute, champ) : std::nullopt;
    };
    // Both sides must hold. SuperieurOuEgal 18 on the left and Inferieur 30 on the right keep
    // 2500, since 2500 >= 1800 and 2500 < 3000, and they drop 3000.
    const bool gauche = cote(regleG, borne(regleG, critere.valeurG()), valeur, champ);
    const bool droite = cote(regleD, borne(regleD, critere.valeurD()), valeur, champ);
    return gauche && droite;
}

// Turns a raw bound into the day it stands for, according to unite: either a count of periods from
// today, or the date the value holds.
std::optional<QDate> Evaluateur::borneDate(const QVariant &borne, int unite, const QString &champ)
{
    if (!borne.isValid() || borne.isNull())
        return std::nullopt; // no value: matches nothing
    const int type = borne.metaType().id();
    if (CritereDateTime::isPeriode(unite)) {
        // The count must be one of the integer meta types; a double or a string fails the search.
        if (!estEntier(borne)) {
            echec(
                QStringLiteral("unreadable count of periods %1 on %2").arg(decrire(borne), champ));
            return std::nullopt;
        }
        // Today moved by the count of periods, as the prose reads it.
        const int n = borne.toInt();
        switch (unite) {
        case CritereDateTime::Jours:
            return mAujourdhui.addDays(n);
        case CritereDateTime::Semaines:
            return mAujourdhui.addDays(7LL * n);
        case CritereDateTime::Mois:
            return mAujourdhui.addMonths(n);
        case CritereDateTime::Trimestres:
            return mAujourdhui.addMonths(3 * n);
        case CritereDateTime::Annees:
            return mAujourdhui.addMonths(12 * n);
        }
    }
    // A time of day cannot bound a date field.
    if (unite == CritereDateTime::Heure) {
        echec(QStringLiteral("a time of day bounds date field %1").arg(champ));
        return std::nullopt;
    }
    // Date, DateHeure, none or unknown: the day the value holds.
    if (type == QMetaType::QDate && borne.toDate().isValid())
        return borne.toDate();
    if (type == QMetaType::QDateTime && borne.toDateTime().isValid())
        return borne.toDateTime().date();
    // An invalid date or datetime gives no bound and raises no failure, so that side matches
    // nothing; any other type fails the search.
    if (type == QMetaType::QDate || type == QMetaType::QDateTime)
        return std::nullopt;
    echec(QStringLiteral("unreadable date bound %1 (unit %2) on %3")
              .arg(decrire(borne))
              .arg(unite)
              .arg(champ));
    return std::nullopt;
}

std::optional<QTime> Evaluateur::borneHeure(const QVariant &borne, int unite, const QString &champ)
{
    if (!borne.isValid() || borne.isNull())
        return std::nullopt; // no value: matches nothing
    // A count of periods or a bare day cannot bound a time field.
    if (CritereDateTime::isPeriode(unite) || unite == CritereDateTime::Date) {
        echec(QStringLiteral("a day or a period bounds time field %1").arg(champ));
        return std::nullopt;
    }
    // Heure, DateHeure, none or unknown: the time of day the value holds.
    const int type = borne.metaType().id();
    if (type == QMetaType::QTime && borne.toTime().isValid())
        return borne.toTime();
    if (type == QMetaType::QDateTime && borne.toDateTime().isValid())
        return borne.toDateTime().time();
    // As with dates, an invalid time or datetime matches nothing without raising a failure.
    if (type == QMetaType::QTime || type == QMetaType::QDateTime)
        return std::nullopt;
    echec(QStringLiteral("unreadable time bound %1 (unit %2) on %3")
              .arg(decrire(borne))
              .arg(unite)
              .arg(champ));
    return std::nullopt;
}

// Tests a date value (date true) or a time value against both sides of the criterion through cote,
// reading the bounds with borneDate or borneHeure.
bool Evaluateur::retientMoment(const CritereDateTime &critere, bool date, const QVariant &v)
{
    const QString champ = critere.fieldDescriptor().fieldName();
    const int regleG = critere.operateurG();
    const int regleD = critere.operateurD();
    // No rule on either side: anything, a missing value too.
    if (regleG == CritereRange::AucuneBorne && regleD == CritereRange::AucuneBorne)
        return true;
    if (date) {
        const std::optional<QDate> valeur
            = v.isValid() ? std::optional<QDate>(v.toDate()) : std::nullopt;
        const auto borne = [this, &champ](int regle, const QVariant &brute, int unite) {
            return regle > CritereRange::EstDefini ? borneDate(brute, unite, champ) : std::nullopt;
        };
        const bool gauche
            = cote(regleG, borne(regleG, critere.valeurG(), critere.uniteG()), valeur, champ);
        const bool droite
            = cote(regleD, borne(regleD, critere.valeurD(), critere.uniteD()), valeur, champ);
        return gauche && droite;
    }
    // The same checks as the date branch, with the value read as a time and the bounds read by
    // borneHeure.
    const std::optional<QTime> valeur
        = v.isValid() ? std::optional<QTime>(v.toTime()) : std::nullopt;
    const auto borne = [this, &champ](int regle, const QVariant &brute, int unite) {
        return regle > CritereRange::EstDefini ? borneHeure(brute, unite, champ) : std::nullopt;
    };
    const bool gauche
        = cote(regleG, borne(regleG, critere.valeurG(), critere.uniteG()), valeur, champ);
    const bool droite
        = cote(regleD, borne(regleD, critere.valeurD(), critere.uniteD()), valeur, champ);
    return gauche && droite;
}
