#ifndef VUDIDURODOZUR_TESTS_FIXTURES_H
#define VUDIDURODOZUR_TESTS_FIXTURES_H

#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

class CritereChaine;
class CritereOperateur;

class CritereRecherche;
class QVariant;

// Fields and searches shared by the test suites. Every field is built in code,
// so that a suite does not depend on the fields-file reader unless it tests it.
namespace Fixtures {

// Field names (FieldDescriptor::fieldName()) of the test fields.
inline const QString Nom = QStringLiteral("NOM");
inline const QString Prenom = QStringLiteral("PRENOM");
inline const QString Adresse = QStringLiteral("ADRESSE");
inline const QString Sexe = QStringLiteral("SEXE");
inline const QString DateNaissance = QStringLiteral("DATE_NAISSANCE");
inline const QString DerniereVisite = QStringLiteral("DATE_DERNIERE_VISITE");
inline const QString Visites = QStringLiteral("NB_VISITES");
inline const QString TypeAbonnement = QStringLiteral("TYPE_ABONNEMENT");
inline const QString JourVisite = QStringLiteral("JOUR_VISITE");
inline const QString MoisInscription = QStringLiteral("MOIS_INSCRIPTION");
inline const QString HeureArrivee = QStringLiteral("HEURE_ARRIVEE");
inline const QString AbonnementActif = QStringLiteral("ABONNEMENT_ACTIF");

/**
 * A manager holding the twelve fields above, one or more of each filtering
 * type, with their genders and prose nouns; the searches select "adhérents"
 * (masculine).
 *   Nom, Prénom (FILTRAGE_CHAINE, m); Adresse (FILTRAGE_CHAINE, f, elided);
 *   Sexe (FILTRAGE_ENUM: Homme, Femme; m); Date de naissance (FILTRAGE_DATE, f);
 *   Date derniére visite (FILTRAGE_DATE, f, prose "date de dernière visite");
 *   Visites (FILTRAGE_ENTIER, m, prose "nombre de visites");
 *   Type d'abonnement (FILTRAGE_ENUM: Mensuel, Trimestriel, Annuel; m);
 *   Jour de visite (FILTRAGE_ENUM(DOW), m); Mois d'inscription (FILTRAGE_ENUM(Month), m);
 *   Heure d'arrivée (FILTRAGE_TIME, f, elided); Abonnement actif (FILTRAGE_BOOLEEN, m, elided).
 */
std::unique_ptr<GestionnaireChampsRecherches> gestionnaire();

/// The descriptor of a test field of @p g by field name (fails the test when absent).
const FieldDescriptor &champ(const GestionnaireChampsRecherches &g, const QString &nom);

/**
 * A search that holds every criterion kind and every bound type: text
 * (with a rule and inversion), boolean, field-defined, day and month
 * enumerations, integers (range and list), dates (absolute, periods past and
 * future, empty bounds), times with milliseconds, nested AND/OR groups with
 * an inverted group; both field lists with mixed flags; group-by on;
 * read-only; a name and a description with accents, quotes, markup
 * characters and a line break. The caller owns it.
 */
QuerySearch *rechercheComplete(const GestionnaireChampsRecherches &g);

/**
 * A small criteria tree, the caller owning it:
 *   Toutes les conditions suivantes
 *     le nom commence par « Du »            (@p nom when given, else a new CritereChaine)
 *     La condition suivante (an OR group)
 *       l'abonnement actif vaut oui
 * @p nom, a criterion of the caller's class, is taken and filled in.
 */
CritereOperateur *arbreEssai(const GestionnaireChampsRecherches &g, CritereChaine *nom = nullptr);

/// Fails the current test (QVERIFY/QCOMPARE style) unless @p a and @p b hold the same search.
/// Answers false on a difference, after recording it.
bool memeRecherche(const QuerySearch &a, const QuerySearch &b);

/**
 * The exact kind of @p c: "booleen", "chaine", "entier", "date", "heure",
 * "enum", "jours" (CritereEnumDOW) or "mois" (CritereEnumMonth); "autre" for
 * any other class, "nul" for null. A subclass does not pass for its base.
 */
QString sorte(const CritereRecherche *c);

/// @p v's type name and text, as "int(3)", for a failure message.
QString decrire(const QVariant &v);

/**
 * @p recherche as a QueryToXml writes it. @p indentation 0 leaves
 * auto-formatting off; otherwise it is the indentation (-1: tabs).
 */
QByteArray ecrire(const QuerySearch &recherche, int indentation = 0);

/**
 * The search a QueryStreamReader reads from @p xml against @p g, or null;
 * @p erreur, when given, receives the reader's errorString().
 */
std::unique_ptr<QuerySearch> lireRecherche(const QByteArray &xml, GestionnaireChampsRecherches &g,
                                           QString *erreur = nullptr);

/**
 * Sets the process's time zone (the TZ variable) for as long as it lives,
 * then puts back what was there. Qt reads TZ again at each conversion of a
 * local time, so a test can read and write under several zones in turn.
 */
class FuseauHoraire
{
public:
    explicit FuseauHoraire(const QByteArray &zone);
    ~FuseauHoraire();
    FuseauHoraire(const FuseauHoraire &) = delete;
    FuseauHoraire &operator=(const FuseauHoraire &) = delete;

private:
    bool mDefini;
    QByteArray mAncien;
};

} // namespace Fixtures

#endif
