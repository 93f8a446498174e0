#ifndef BENCH_BANC_H
#define BENCH_BANC_H

// What the benchmarks share: the leaves they build, the timed tasks over a
// search document or a fields file, the paired measure and the closing
// table. Internal to bench/.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

class CritereOperateur;
class CritereRecherche;
class FieldDescriptor;
class GestionnaireChampsRecherches;
class QuerySearch;

namespace banc {

// --- What the benchmarks build ----------------------------------------------

/// The filtering types of the fields the benchmarks make, all of the core's.
extern const char *const Types[];
extern const int NombreTypes;

/// Values of the enumeration fields the benchmarks make in code.
QStringList valeursEnumeration();

/**
 * A leaf on @p champ, of the kind its filtering type calls for, with values
 * of the shapes a user makes; the caller owns it. Fields taken in turn over
 * the types give every kind, and each kind in both of its forms (integer
 * range or list, absolute or relative date) as @p n runs.
 */
CritereRecherche *feuille(const FieldDescriptor *champ, int n);

/**
 * A stored search, number @p n, over @p g's fields: 5 to 20 leaves (banc::feuille(),
 * over the fields in turn from a place of its own), a third of them in an OR
 * group from 8 leaves up; every field listed for display, 2 to 6 of them
 * checked, the checked ones listed for sorting, 1 or 2 of them sorted on.
 */
std::unique_ptr<QuerySearch> rechercheEnregistree(const GestionnaireChampsRecherches &g,
                                                   const QList<FieldDescriptor *> &champs, int n);

/// Counts the leaves of each kind in a tree, to prove that a document holds them all.
struct Composition
{
    int booleens = 0, chaines = 0, enums = 0, jours = 0, mois = 0;
    int entiersBornes = 0, entiersListes = 0, datesAbsolues = 0, datesRelatives = 0, heures = 0;
    int groupes = 0;

    void compter(const CritereRecherche *critere);
    int feuilles() const;
    /// qFatal()s when a kind is missing: a document without it would not
    /// time the reading of that kind.
    void exigerToutes(const char *document) const;
    QString texte() const;
};

int compterFeuilles(const CritereOperateur *groupe);
/// Groups from the root (1) to the deepest one; 0 for null.
int profondeur(const CritereOperateur *groupe);

/// The ".qse" document of @p recherche, as the writer writes it with an indent of 1.
QByteArray ecrire(const QuerySearch &recherche);
/// Start elements of a well-formed document (qFatal()s otherwise).
int compterElements(const QByteArray &xml);

// --- Timed tasks --------------------------------------------------------------

/**
 * A piece of work to time. travail() alone is timed; verifier() runs after
 * the chrono stopped, checks what travail() gave, qFatal()s when it is wrong
 * (a benchmark must never time a failure) and frees it, so that freeing is
 * not timed either.
 */
struct Tache
{
    QString nom;
    std::function<void()> travail;
    std::function<void()> verifier;
};

/// What reading a search document must give.
struct Attendu
{
    int feuilles = 0;
    int affiches = 0; ///< entries of the displayed-field list
    int tries = 0; ///< entries of the sort list
    int profondeur = 0; ///< groups nested, the root being 1
};

/// A QXmlStreamReader pass over every token of @p xml, read from a QBuffer;
/// it must find @p elements start elements.
Tache passeNue(const QString &nom, const QByteArray &xml, int elements);
/// QueryStreamReader::readQuery() of @p xml, from a QBuffer.
Tache lecture(const QString &nom, const QByteArray &xml, GestionnaireChampsRecherches &g,
              const Attendu &attendu);
/**
 * The prose of @p recherche (accept() then toStr()). @p controle checks the
 * text and answers why it is wrong, or an empty string.
 */
Tache prose(const QString &nom, const QuerySearch &recherche,
            std::function<QString(const QString &)> controle);
/// QueryToXml of @p recherche on a QBuffer; it must write exactly @p attendu.
Tache ecriture(const QString &nom, const QuerySearch &recherche, const QByteArray &attendu);
/// GestionnaireChampsRecherches::loadFields() of @p fichier, from a QBuffer,
/// into a new manager; it must give @p champs fields.
Tache chargement(const QString &nom, const QByteArray &fichier, int champs);

// --- Paired measure -----------------------------------------------------------

/**
 * Runs tasks in rounds and keeps each one's duration per round. Within a
 * round every task runs once, in the given order on even rounds and in the
 * reverse order on odd ones: a baseline and the run compared with it sit
 * side by side in every round, and a slow drift of the machine (another
 * build, the CPU's clock) weighs on both sides alike. Ratios are taken
 * round by round, then their median: one disturbed round moves neither the
 * median nor its neighbours.
 */
class Series
{
public:
    explicit Series(std::vector<Tache> taches);

    /**
     * One round as a warm-up (allocator, caches, lazy initialisations),
     * not kept; then as many rounds as fit in @p budgetMs by the warm-up's
     * duration, between @p minimum and @p maximum, an odd number so that
     * the median is one round's figure.
     */
    void executer(double budgetMs, int minimum, int maximum);

    int tours() const;
    /// Index of the task named @p nom; qFatal()s when none is.
    int indice(const QString &nom) const;
    /// Median duration of task @p i, in milliseconds.
    double medianeMs(int i) const;
    /// Median over the rounds of duration(mesure) / duration(base).
    double rapport(int mesure, int base) const;
    double rapport(const QString &mesure, const QString &base) const;

private:
    std::vector<Tache> mTaches;
    std::vector<std::vector<double>> mDurees; ///< [task][round], in ms
};

// --- Closing table -------------------------------------------------------------

/// Figure of a growth when the work grows by @p facteur, brought back to a
/// work × 10 as a power law would: croissance ^ (1 / log10(facteur)).
double rameneeADix(double croissance, double facteur);

/**
 * The lines of the closing table: a measure, its figure and the target it
 * must not pass. Every line is printed when added, with both medians, then
 * once more in the table.
 */
class Bilan
{
public:
    /// A ratio measured by @p serie: @p mesure / @p base, target at most
    /// @p cible; a line without target (shown for information) when @p cible
    /// is 0; printed only, without a line in the table, when @p intitule is empty.
    void rapport(const QString &intitule, const Series &serie, const QString &mesure,
                 const QString &base, double cible = 0);
    /// A growth: @p grand / @p petit for a work × @p facteur, judged once
    /// brought back to a work × 10 (rameneeADix()) against @p cible (0: none).
    void croissance(const QString &intitule, const Series &serie, const QString &grand,
                    const QString &petit, double facteur, double cible);
    /// A growth judged as measured, not brought back to a work × 10:
    /// @p grand / @p petit at most @p cible (0: none).
    void limite(const QString &intitule, const Series &serie, const QString &grand,
                const QString &petit, double cible);
    /// A line of its own: a figure already written, against @p cible (empty: for information).
    void ligne(const QString &intitule, const QString &chiffre, const QString &cible, bool reussi);

    /// Prints the table; answers the number of failed lines.
    int imprimer() const;

private:
    struct Ligne
    {
        QString intitule;
        QString chiffre;
        QString cible;
        bool reussi;
    };
    std::vector<Ligne> mLignes;
};

/// A figure as the tables print it: two decimals under 10, one above.
QString chiffre(double x);

/// Says what the figures were measured with, and warns when the build is
/// not optimised: such figures would mislead.
void annoncer();

/// printf of a QString, in UTF-8, with a line break.
void afficher(const QString &texte);

} // namespace banc

#endif
