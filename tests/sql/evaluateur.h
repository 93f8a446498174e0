#ifndef VUDIDURODOZUR_TESTS_EVALUATEUR_H
#define VUDIDURODOZUR_TESTS_EVALUATEUR_H

#include <club/clubdonnees.h>

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <optional>
#include <vector>

class CritereChaine;
class CritereDateTime;
class CritereEntier;
class CritereEnum;
class CritereOperateur;
class CritereRecherche;
class QuerySearch;

/**
 * Says which members of a generated club a search picks, straight from the
 * club's structs, without any SQL: what docs/sql.md says a search means, and
 * what the club's fields file (searchcore/data/champs-club.xml) says each
 * field's value is. The SQL the writer makes must pick the same members.
 *
 * Values. A field gives each member a list of values: one for the member's
 * own columns, the current subscription and the per-member aggregates, one
 * per visit for the visits' fields (a member without visits has one missing
 * value). A criterion keeps a member when at least one of its values
 * matches; inverted, when none does. A missing value is a null QVariant;
 * texts are QString, dates QDate, times QTime, and numbers qlonglong in
 * hundredths (so that amounts with cents compare exactly); booleans, days
 * (1 Monday to 7) and months (1 to 12) are plain qlonglong.
 *
 * Anything it does not know (a field, a criterion kind, a rule, a bound it
 * cannot read) is an error, never a silent "nobody": membres() then answers
 * an empty set and erreur() says what it was.
 */
class Evaluateur
{
public:
    /// The kind of value a field gives, which says which criterion fits it.
    enum Sorte { Texte, Enumeration, Jour, Mois, Entier, Date, Heure, Booleen };

    /// @p club: the data, and its day (Club::aujourdhui) as "today".
    explicit Evaluateur(const ClubDonnees::Club &club);
    Evaluateur(const Evaluateur &) = delete;
    Evaluateur &operator=(const Evaluateur &) = delete;

    /// The ids of the members @p recherche's criteria pick (every member when
    /// it has none). Empty, with erreur() set, when it cannot tell.
    QSet<int> membres(const QuerySearch &recherche);
    /// The same for one criterion or group, as the root of a search.
    QSet<int> membres(const CritereRecherche &critere);
    /// Why the last membres() could not tell; empty when it could.
    QString erreur() const;

    /// Every member's id.
    QSet<int> tous() const;

    /// The names of the fields it knows.
    QStringList champs() const;
    /// The field's kind; nothing for a field it does not know.
    std::optional<Sorte> sorte(const QString &champ) const;
    /// The field's SQL it was written from, construction, where and select
    /// joined by " | ", to tell when the fields file has moved on.
    QString sqlLu(const QString &champ) const;
    /// The values of field @p champ for member @p id; nothing for an
    /// unknown field or member.
    std::optional<QVariantList> valeurs(const QString &champ, int id) const;

private:
    // A member and the rows that belong to it.
    struct Fiche
    {
        const ClubDonnees::Adherent *adherent = nullptr;
        const ClubDonnees::Abonnement *courant = nullptr;
        std::vector<const ClubDonnees::Abonnement *> abonnements;
        std::vector<const ClubDonnees::Visite *> visites;
    };
    struct Champ
    {
        Sorte sorte = Texte;
        QString sql;
        std::function<QVariantList(const Fiche &)> valeurs;
    };

    void declarerChamps();
    /// Field @p nom, read from its @p construction, @p where and @p select.
    void declarer(const QString &nom, Sorte sorte, const QString &construction,
                  const QString &where, const QString &select,
                  std::function<QVariantList(const Fiche &)> valeurs);

    /// Whether @p critere keeps @p fiche; nothing for a group that sets no condition.
    std::optional<bool> garde(const CritereRecherche &critere, const Fiche &fiche);
    std::optional<bool> gardeGroupe(const CritereOperateur &groupe, const Fiche &fiche);
    /// Whether the criterion without its inversion keeps the value @p v.
    bool retient(const CritereRecherche &critere, Sorte sorte, const QVariant &v);
    bool retientChaine(const CritereChaine &critere, const QVariant &v);
    bool retientEnum(const CritereEnum &critere, Sorte sorte, const QVariant &v);
    bool retientEntier(const CritereEntier &critere, const QVariant &v);
    bool retientMoment(const CritereDateTime &critere, bool date, const QVariant &v);
    /// Side @p regle, @p borne of a range, on the value @p v; @p borne
    /// already read (nothing: the side's bound has no value).
    template<class T>
    bool cote(int regle, const std::optional<T> &borne, const std::optional<T> &v,
              const QString &champ);
    std::optional<long double> borneEntier(const QVariant &borne, const QString &champ);
    std::optional<QDate> borneDate(const QVariant &borne, int unite, const QString &champ);
    std::optional<QTime> borneHeure(const QVariant &borne, int unite, const QString &champ);
    void echec(const QString &pourquoi);

    const ClubDonnees::Club mClub; // the fiches point into it
    const QDate mAujourdhui;
    std::vector<Fiche> mFiches;
    QHash<QString, Champ> mChamps;
    QString mErreur;
};

#endif
