#include "valeurs_p.h"
#include <searchcore/querytosql.h>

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
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QSet>
#include <QtCore/QTime>
#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

// How a search becomes SQL (docs/sql.md says what it means):
//
//   SELECT <displayed fields>
//   FROM <subject>
//   LEFT JOIN <tables of the displayed and sort fields> ON <their where>
//   LEFT JOIN (<one row per member: a 0/1 column per criterion on linked
//              tables>) AS CRITERES_1 ON CRITERES_1.CLE = <subject key>
//   WHERE <the criteria tree: conditions on the subject's own columns, and
//          the 0/1 columns above>
//   GROUP BY <subject key, displayed fields> ORDER BY ...
//
// A criterion on a linked table is worked out member by member (did any of
// the member's rows of that table match?), so that an inverted criterion
// keeps exactly the members the criterion would not, even when a member has
// many rows there (visits). The conditions on linked tables are grouped by
// the join they need: one pass over each join, whatever the number of
// criteria.
//
// The tree is written with its negations pushed down to the criteria (De
// Morgan) and its nested groups of the same operator flattened, which keeps
// the statement shallow: SQLite's parser gives up after a few dozen nested
// parentheses.

namespace {

using Dialecte = QueryToSql::Dialecte;

/// Items of a flat list of conditions written without parentheses; longer
/// lists are split in halves, as SQLite limits an expression's depth to 1000.
constexpr qsizetype TailleListe = 64;
/// A derived table holds at most this many criteria columns (SQLite allows
/// 2000 columns, PostgreSQL 1664).
constexpr int ColonnesParTable = 1000;
/// The deepest nesting of groups (after flattening) written for SQLite,
/// whose parser overflows at about 75 (checked on SQLite 3.40).
constexpr int ProfondeurMaxSQLite = 50;

/// What a criterion keeps, as SQL over its field's value.
struct Condition
{
    enum Sorte { Expression, Vrai, Faux };
    Sorte sorte = Expression;
    QString sql;
    QVariantList valeurs;
    /// True when sql is TRUE or FALSE for every row, never NULL.
    bool jamaisNul = false;
};

Condition constante(bool vrai)
{
    Condition c;
    c.sorte = vrai ? Condition::Vrai : Condition::Faux;
    return c;
}

Condition expression(const QString &sql, const QVariantList &valeurs = QVariantList(),
                     bool jamaisNul = false)
{
    Condition c;
    c.sql = sql;
    c.valeurs = valeurs;
    c.jamaisNul = jamaisNul;
    return c;
}

/// Both sides of a range.
Condition et(const Condition &a, const Condition &b)
{
    if (a.sorte == Condition::Faux || b.sorte == Condition::Faux)
        return constante(false);
    if (a.sorte == Condition::Vrai)
        return b;
    if (b.sorte == Condition::Vrai)
        return a;
    // The editors write an equality as the same bound on both sides.
    if (a.sql == b.sql && a.valeurs == b.valeurs)
        return a;
    return expression(a.sql + QLatin1String(" AND ") + b.sql, a.valeurs + b.valeurs,
                      a.jamaisNul && b.jamaisNul);
}

bool debutIdentifiant(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool suiteIdentifiant(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

/// "NOM", "ADHERENT.NOM": needs no parentheses inside a larger expression.
bool identifiantSimple(const QString &texte)
{
    if (texte.isEmpty())
        return false;
    bool debut = true;
    for (const QChar c : texte) {
        if (debut) {
            if (!debutIdentifiant(c))
                return false;
            debut = false;
        } else if (c == u'.') {
            debut = true;
        } else if (!suiteIdentifiant(c)) {
            return false;
        }
    }
    return !debut;
}

QString entreParentheses(const QString &sql)
{
    if (identifiantSimple(sql))
        return sql;
    return QLatin1Char('(') + sql + QLatin1Char(')');
}

QString jourIso(const QDate &jour)
{
    return QStringLiteral("%1-%2-%3")
        .arg(jour.year(), 4, 10, QLatin1Char('0'))
        .arg(jour.month(), 2, 10, QLatin1Char('0'))
        .arg(jour.day(), 2, 10, QLatin1Char('0'));
}

QString heureIso(const QTime &heure)
{
    if (heure.msec() != 0)
        return heure.toString(QStringLiteral("HH:mm:ss.zzz"));
    return heure.toString(QStringLiteral("HH:mm:ss"));
}

using Valeurs::estFlottant;
using Valeurs::renseignee;

/// The name of a field in a message.
QString nomChamp(const FieldDescriptor &champ)
{
    QString nom = champ.presentation().trimmed();
    if (nom.isEmpty())
        nom = champ.fieldName().trimmed();
    if (nom.isEmpty())
        nom = champ.identifiant();
    return nom;
}

// --- Comparing without case and accents --------------------------------------

/// The letters compared without case and accents by "est similaire à": each
/// base letter with its accented forms, capitals included.
struct Variantes
{
    QHash<char32_t, char32_t> base; ///< any form -> its base letter, lower case
    QHash<char32_t, QString> classe; ///< base letter -> every form, as text

    Variantes()
    {
        const struct
        {
            char16_t base;
            const char16_t *accents;
        } lettres[] = {{u'a', u"àáâãäå"}, {u'c', u"ç"},      {u'e', u"èéêë"}, {u'i', u"ìíîï"},
                       {u'n', u"ñ"},      {u'o', u"òóôõöø"}, {u'u', u"ùúûü"}, {u'y', u"ýÿ"}};
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            QString formes;
            formes += QChar(c);
            formes += QChar(c).toUpper();
            for (const auto &l : lettres) {
                if (l.base != c)
                    continue;
                for (const char16_t *a = l.accents; *a; ++a) {
                    formes += QChar(*a);
                    formes += QChar(*a).toUpper();
                }
            }
            for (const QChar forme : std::as_const(formes))
                base.insert(forme.unicode(), c);
            classe.insert(c, formes);
        }
    }
};

const Variantes &variantes()
{
    static const Variantes v;
    return v;
}

/// The characters that @p u stands for: its case and accent variants.
QString classeDe(char32_t u)
{
    const Variantes &v = variantes();
    const auto b = v.base.constFind(u);
    if (b != v.base.cend())
        return v.classe.value(b.value());
    QString formes;
    for (const char32_t forme : {u, QChar::toLower(u), QChar::toUpper(u)}) {
        const QString texte = QString::fromUcs4(&forme, 1);
        if (!formes.contains(texte))
            formes += texte;
    }
    return formes;
}

/**
 * A pattern that matches exactly the texts equal to @p texte but for case
 * and accents: each letter becomes the class of its variants, anything else
 * stands for itself (wildcards included). GLOB for SQLite, an anchored
 * regular expression for PostgreSQL.
 */
QString motifSimilaire(const QString &texte, Dialecte dialecte)
{
    QString motif;
    if (dialecte == QueryToSql::PostgreSQL)
        motif += QLatin1Char('^');
    const QList<uint> points = texte.toUcs4();
    for (const uint point : points) {
        const char32_t u = point;
        const QString classe = classeDe(u);
        if (classe != QString::fromUcs4(&u, 1)) {
            motif += QLatin1Char('[') + classe + QLatin1Char(']');
            continue;
        }
        if (dialecte == QueryToSql::SQLite) {
            if (point == '*' || point == '?' || point == '[')
                motif += QLatin1Char('[') + QChar(point) + QLatin1Char(']');
            else
                motif += classe;
        } else {
            // In a PostgreSQL regular expression, a backslash makes any
            // ASCII character that is not a letter or a digit literal.
            if (point < 0x80 && !QChar(point).isLetterOrNumber())
                motif += QLatin1Char('\\');
            motif += classe;
        }
    }
    if (dialecte == QueryToSql::PostgreSQL)
        motif += QLatin1Char('$');
    return motif;
}

// --- The fields' SQL ----------------------------------------------------------

/**
 * Writes out the portable functions of a field's SQL for one engine, and
 * checks what would break the statement around it: an unclosed quote or
 * comment, a "?" that would be taken for a bound value. Comments are dropped,
 * since a "--" comment would swallow what follows the field in the statement.
 */
class Developpeur
{
public:
    Developpeur(Dialecte dialecte, const QDate &aujourdhui)
        : mDialecte(dialecte)
    {
        if (dialecte == QueryToSql::PostgreSQL)
            mAujourdhui = QStringLiteral("DATE '%1'").arg(jourIso(aujourdhui));
        else
            mAujourdhui = QStringLiteral("'%1'").arg(jourIso(aujourdhui));
    }

    /// @p sql written out into @p sortie; false with @p raison on a fault.
    bool developper(const QString &sql, QString &sortie, QString &raison) const
    {
        Lecture l {sql, 0, QString()};
        sortie.clear();
        sortie.reserve(sql.size());
        if (!lire(l, sortie, false)) {
            raison = l.raison;
            return false;
        }
        return true;
    }

private:
    struct Lecture
    {
        const QString &sql;
        qsizetype i;
        QString raison;
    };

    /// Copies a quoted text (' " `) from l.i, its closing quote included.
    static bool copierCitation(Lecture &l, QString &sortie)
    {
        const QChar guillemet = l.sql.at(l.i);
        const qsizetype debut = l.i;
        ++l.i;
        for (;;) {
            const qsizetype fin = l.sql.indexOf(guillemet, l.i);
            if (fin < 0) {
                if (guillemet == u'\'')
                    //: Why a field's SQL is refused; completes
                    //: "Le SQL du champ « X » est incorrect : …".
                    l.raison = QueryToSql::tr("une chaîne de caractères n'est pas refermée");
                else
                    //: Why a field's SQL is refused: a name between double quotes
                    //: lacks its closing quote.
                    l.raison = QueryToSql::tr("un nom entre guillemets n'est pas refermé");
                return false;
            }
            l.i = fin + 1;
            // A doubled quote stands for the quote itself.
            if (l.i < l.sql.size() && l.sql.at(l.i) == guillemet) {
                ++l.i;
                continue;
            }
            break;
        }
        sortie += QStringView(l.sql).mid(debut, l.i - debut);
        return true;
    }

    /**
     * Reads from l.i to the end, or, inside a function's arguments, to the
     * "," or ")" that ends the current argument (left unread).
     */
    bool lire(Lecture &l, QString &sortie, bool argument) const
    {
        const QString &sql = l.sql;
        int niveau = 0;
        while (l.i < sql.size()) {
            const QChar c = sql.at(l.i);
            const QChar suivant = l.i + 1 < sql.size() ? sql.at(l.i + 1) : QChar();
            if (c == u'\'' || c == u'"' || c == u'`') {
                if (!copierCitation(l, sortie))
                    return false;
            } else if (c == u'-' && suivant == u'-') {
                const qsizetype fin = sql.indexOf(QLatin1Char('\n'), l.i);
                l.i = fin < 0 ? sql.size() : fin;
                sortie += QLatin1Char(' ');
            } else if (c == u'/' && suivant == u'*') {
                const qsizetype fin = sql.indexOf(QLatin1String("*/"), l.i + 2);
                if (fin < 0) {
                    //: Why a field's SQL is refused: a /* comment lacks its */.
                    l.raison = QueryToSql::tr("un commentaire n'est pas refermé");
                    return false;
                }
                l.i = fin + 2;
                sortie += QLatin1Char(' ');
            } else if (c == u'?') {
                //: Why a field's SQL is refused: the statement's placeholders are "?".
                l.raison = QueryToSql::tr("il contient un «\u00A0?\u00A0», qui serait pris pour "
                                          "une valeur de la recherche");
                return false;
            } else if (debutIdentifiant(c)) {
                if (!lireIdentifiant(l, sortie))
                    return false;
            } else {
                if (argument) {
                    if (niveau == 0 && (c == u',' || c == u')'))
                        return true;
                    if (c == u'(')
                        ++niveau;
                    else if (c == u')')
                        --niveau;
                }
                sortie += c;
                ++l.i;
            }
        }
        return true;
    }

    bool lireIdentifiant(Lecture &l, QString &sortie) const
    {
        const QString &sql = l.sql;
        const qsizetype debut = l.i;
        while (l.i < sql.size() && suiteIdentifiant(sql.at(l.i)))
            ++l.i;
        const QStringView mot = QStringView(sql).mid(debut, l.i - debut);
        // A column of that name ("ADHERENT.MOIS") is not a function.
        qsizetype avant = debut - 1;
        while (avant >= 0 && sql.at(avant).isSpace())
            --avant;
        const bool qualifie = avant >= 0 && sql.at(avant) == u'.';
        if (!qualifie && mot.compare(QLatin1String("CURRENT_DATE"), Qt::CaseInsensitive) == 0) {
            sortie += mAujourdhui;
            return true;
        }
        int attendus = 0;
        if (mot.compare(QLatin1String("ANNEES_ENTRE"), Qt::CaseInsensitive) == 0)
            attendus = 2;
        else if (mot.compare(QLatin1String("MOIS"), Qt::CaseInsensitive) == 0
                 || mot.compare(QLatin1String("JOUR_SEMAINE"), Qt::CaseInsensitive) == 0)
            attendus = 1;
        qsizetype ouvrante = l.i;
        while (ouvrante < sql.size() && sql.at(ouvrante).isSpace())
            ++ouvrante;
        if (qualifie || attendus == 0 || ouvrante >= sql.size() || sql.at(ouvrante) != u'(') {
            sortie += mot;
            return true;
        }
        const QString nom = mot.toString().toUpper();
        l.i = ouvrante + 1;
        QStringList arguments;
        for (;;) {
            QString argument;
            if (!lire(l, argument, true))
                return false;
            arguments.append(argument.trimmed());
            if (l.i >= sql.size()) {
                //: %1 is a function of the fields' SQL (MOIS, ANNEES_ENTRE), never translated.
                l.raison = QueryToSql::tr("la parenthèse de %1 n'est pas refermée").arg(nom);
                return false;
            }
            const QChar fin = sql.at(l.i++);
            if (fin == u')')
                break;
        }
        if (arguments.size() != attendus || arguments.contains(QString())) {
            if (attendus == 2)
                //: %1 is a function of the fields' SQL (ANNEES_ENTRE), never translated.
                l.raison = QueryToSql::tr("%1 attend deux arguments").arg(nom);
            else
                //: %1 is a function of the fields' SQL (MOIS, JOUR_SEMAINE), never translated.
                l.raison = QueryToSql::tr("%1 attend un argument").arg(nom);
            return false;
        }
        if (nom == QLatin1String("ANNEES_ENTRE"))
            sortie += anneesEntre(arguments.at(0), arguments.at(1));
        else if (nom == QLatin1String("MOIS"))
            sortie += mois(arguments.at(0));
        else
            sortie += jourSemaine(arguments.at(0));
        return true;
    }

    QString anneesEntre(const QString &a, const QString &b) const
    {
        if (mDialecte == QueryToSql::PostgreSQL) {
            const QString pa = entreParentheses(a);
            const QString pb = entreParentheses(b);
            return QStringLiteral("CAST(EXTRACT(YEAR FROM %2) - EXTRACT(YEAR FROM %1) - CASE WHEN "
                                  "EXTRACT(MONTH FROM %2) * 100 + EXTRACT(DAY FROM %2) < "
                                  "EXTRACT(MONTH FROM %1) * 100 + EXTRACT(DAY FROM %1) "
                                  "THEN 1 ELSE 0 END AS INTEGER)")
                .arg(pa, pb);
        }
        return QStringLiteral("(CAST(strftime('%Y', %2) AS INTEGER) - CAST(strftime('%Y', %1) AS "
                              "INTEGER) - (strftime('%m%d', %2) < strftime('%m%d', %1)))")
            .arg(a, b);
    }

    QString mois(const QString &d) const
    {
        if (mDialecte == QueryToSql::PostgreSQL)
            return QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)")
                .arg(entreParentheses(d));
        return QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(d);
    }

    QString jourSemaine(const QString &d) const
    {
        if (mDialecte == QueryToSql::PostgreSQL)
            return QStringLiteral("CAST(EXTRACT(ISODOW FROM %1) AS INTEGER)")
                .arg(entreParentheses(d));
        // strftime's %w counts from Sunday, 0.
        return QStringLiteral("((CAST(strftime('%w', %1) AS INTEGER) + 6) % 7 + 1)").arg(d);
    }

    Dialecte mDialecte;
    QString mAujourdhui;
};

/// A field as the statements use it.
struct Champ
{
    QString nom; ///< for messages
    QString valeur; ///< its value, ready to stand inside an expression
    QStringList tables; ///< its linked tables other than the subject's
    QString jointure; ///< "LEFT JOIN ... ON ...", empty for the subject's own columns
    bool texte = false; ///< compared and sorted as text
    QString tableTemp;
    QString selectTemp;
};

/// A derived table of criteria columns, for one join.
struct Derivee
{
    QString nom;
    QString jointure;
    QString colonnes;
    QVariantList valeurs;
    int nombre = 0;
};

/// A criterion or a group as the tree is written: negations pushed down.
struct Element
{
    const CritereRecherche *critere;
    bool nie;
};

struct InfoGroupe
{
    int significatifs = 0; ///< children that set a condition
    int profondeur = 0; ///< levels of groups below, this one included
};

const CritereOperateur *commeGroupe(const CritereRecherche *critere)
{
    return dynamic_cast<const CritereOperateur *>(critere);
}

} // namespace

struct QueryToSql::Prive
{
    Prive(Dialecte dialecte_, const Sujet &sujet_, const QDate &aujourdhui_)
        : dialecte(dialecte_)
        , sujet(sujet_)
        , aujourdhui(aujourdhui_)
        , developpeur(dialecte_, aujourdhui_)
    {
    }

    Dialecte dialecte;
    Sujet sujet;
    QDate aujourdhui;
    Developpeur developpeur;

    // Results.
    QString erreur;
    QStringList preparations;
    QString requete;
    QString compte;
    QVariantList valeurs;
    QStringList entetes;

    // While writing.
    bool enCours = false;
    // Node-based: the pointers handed out stay valid as fields are added.
    std::unordered_map<const FieldDescriptor *, Champ> champs;
    QHash<QString, QString> tempParNom; ///< temporary table -> its select
    QHash<QString, QString> tempChamp; ///< temporary table -> the field that fills it
    QHash<QString, QString> jointureParTable; ///< table (lower case) -> the join that brings it
    QHash<QString, QString> champParTable; ///< table (lower case) -> the field that joined it
    QStringList jointuresAffichage;
    QList<Derivee> derivees;
    QHash<QString, int> deriveeParJointure;
    QHash<const CritereOperateur *, InfoGroupe> groupes;
    QString where;
    QVariantList valeursWhere;
    int profondeur = 0;
    int profondeurMax = 0;
    // What the visit of a criterion answers.
    Condition condition;
    const Champ *champCourant = nullptr;

    QString cleSujet() const { return sujet.table + QLatin1Char('.') + sujet.cle; }

    void echouer(const QString &raison)
    {
        if (erreur.isEmpty())
            erreur = raison;
    }

    void commencer()
    {
        erreur.clear();
        preparations.clear();
        requete.clear();
        compte.clear();
        valeurs.clear();
        entetes.clear();
        champs.clear();
        tempParNom.clear();
        tempChamp.clear();
        jointureParTable.clear();
        champParTable.clear();
        jointuresAffichage.clear();
        derivees.clear();
        deriveeParJointure.clear();
        groupes.clear();
        where.clear();
        valeursWhere.clear();
        profondeur = 0;
        profondeurMax = 0;
        enCours = true;
        if (sujet.table.trimmed().isEmpty() || sujet.cle.trimmed().isEmpty()) {
            echouer(
                //: The host gave no table or key for what the search picks (ADHERENT, ID_ADHERENT).
                QueryToSql::tr("La table des fiches recherchées ou sa clé n'est pas indiquée."));
        }
    }

    // --- Fields ---------------------------------------------------------------

    /// The field of @p descripteur, or null (with the reason) when it cannot be used.
    const Champ *champ(const FieldDescriptor *descripteur)
    {
        if (!descripteur) {
            echouer(QueryToSql::tr("Un critère ne porte sur aucun champ."));
            return nullptr;
        }
        const auto trouve = champs.find(descripteur);
        if (trouve != champs.end())
            return &trouve->second;
        const QString nom = nomChamp(*descripteur);
        if (descripteur->estSubstitut()) {
            // A placeholder's field name is the name the search last knew.
            const QString ancien = descripteur->fieldName().trimmed();
            echouer(QueryToSql::tr("Le champ «\u00A0%1\u00A0» n'existe plus dans le fichier des "
                                   "champs.")
                        .arg(ancien.isEmpty() ? nom : ancien));
            return nullptr;
        }
        if (descripteur->construction().trimmed().isEmpty()) {
            echouer(
                QueryToSql::tr("Le champ «\u00A0%1\u00A0» n'a pas de construction SQL.").arg(nom));
            return nullptr;
        }
        Champ c;
        c.nom = nom;
        QString raison;
        QString construction;
        QString lien;
        if (!developpeur.developper(descripteur->construction().trimmed(), construction, raison)
            || !developpeur.developper(descripteur->where().trimmed(), lien, raison)) {
            //: %1 is the field, %2 the reason ("une chaîne de caractères n'est pas refermée").
            echouer(QueryToSql::tr("Le SQL du champ «\u00A0%1\u00A0» est incorrect\u00A0: %2.")
                        .arg(nom, raison));
            return nullptr;
        }
        construction = construction.trimmed();
        lien = lien.trimmed();
        const QStringList tables = descripteur->tablesLiees();
        for (const QString &table : tables) {
            const QString t = table.trimmed();
            if (!t.isEmpty() && t.compare(sujet.table, Qt::CaseInsensitive) != 0
                && !c.tables.contains(t, Qt::CaseInsensitive))
                c.tables.append(t);
        }
        if (c.tables.isEmpty()) {
            // A condition on the subject's own row says when the field has a value.
            if (!lien.isEmpty())
                construction = QStringLiteral("CASE WHEN %1 THEN %2 END").arg(lien, construction);
        } else {
            QString joint = c.tables.size() == 1 ? c.tables.first()
                                                 : QLatin1Char('(')
                    + c.tables.join(QLatin1String(" CROSS JOIN ")) + QLatin1Char(')');
            c.jointure
                = QStringLiteral("LEFT JOIN %1 ON %2")
                      .arg(joint,
                           lien.isEmpty() ? QStringLiteral("1 = 1") : entreParentheses(lien));
        }
        c.valeur = entreParentheses(construction);

        const QString type = descripteur->typeFiltrage().trimmed();
        c.texte = type == QLatin1String("FILTRAGE_CHAINE")
            || (type.startsWith(QLatin1String("FILTRAGE_ENUM"))
                && type != QLatin1String("FILTRAGE_ENUM(DOW)")
                && type != QLatin1String("FILTRAGE_ENUM(Month)"));

        const QString tableTemp = descripteur->nomTableTemp().trimmed();
        const QString select = descripteur->selectPourCreation().trimmed();
        if (!tableTemp.isEmpty() && !select.isEmpty()) {
            if (!developpeur.developper(select, c.selectTemp, raison)) {
                echouer(QueryToSql::tr("Le SQL du champ «\u00A0%1\u00A0» est incorrect\u00A0: %2.")
                            .arg(nom, raison));
                return nullptr;
            }
            c.tableTemp = tableTemp;
            c.selectTemp = c.selectTemp.trimmed();
        }
        return &champs.emplace(descripteur, c).first->second;
    }

    /// The statements that fill @p c's temporary table, once per table.
    void preparer(const Champ &c)
    {
        if (c.tableTemp.isEmpty())
            return;
        const QString cle = c.tableTemp.toLower();
        const auto trouve = tempParNom.constFind(cle);
        if (trouve != tempParNom.cend()) {
            if (trouve.value() != c.selectTemp) {
                echouer(
                    QueryToSql::tr("Les champs «\u00A0%1\u00A0» et «\u00A0%2\u00A0» remplissent "
                                   "la table temporaire %3 de deux façons différentes.")
                        .arg(tempChamp.value(cle), c.nom, c.tableTemp));
            }
            return;
        }
        tempParNom.insert(cle, c.selectTemp);
        tempChamp.insert(cle, c.nom);
        // The same search run again on the same connection finds the table of
        // the previous run: it is made anew, as the data may have changed.
        if (dialecte == QueryToSql::PostgreSQL)
            preparations.append(QStringLiteral("DROP TABLE IF EXISTS pg_temp.%1").arg(c.tableTemp));
        else
            preparations.append(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(c.tableTemp));
        preparations.append(
            QStringLiteral("CREATE TEMPORARY TABLE %1 AS %2").arg(c.tableTemp, c.selectTemp));
    }

    /// Brings a displayed or sort field's tables into the main statement.
    void joindre(const Champ &c)
    {
        preparer(c);
        if (c.jointure.isEmpty())
            return;
        bool nouvelle = false;
        for (const QString &table : c.tables) {
            const QString cle = table.toLower();
            const auto trouve = jointureParTable.constFind(cle);
            if (trouve == jointureParTable.cend()) {
                jointureParTable.insert(cle, c.jointure);
                champParTable.insert(cle, c.nom);
                nouvelle = true;
            } else if (trouve.value() != c.jointure) {
                // Each table appears once under its own name: two ways of
                // joining it cannot stand in one statement.
                echouer(
                    QueryToSql::tr("Les champs «\u00A0%1\u00A0» et «\u00A0%2\u00A0» joignent la "
                                   "table %3 de deux façons différentes.")
                        .arg(champParTable.value(cle), c.nom, table));
                return;
            }
        }
        if (nouvelle)
            jointuresAffichage.append(c.jointure);
    }

    QString texteExact(const Champ &c) const
    {
        if (!c.texte)
            return c.valeur;
        if (dialecte == QueryToSql::PostgreSQL)
            return c.valeur + QLatin1String(" COLLATE \"C\"");
        return c.valeur + QLatin1String(" COLLATE BINARY");
    }

    // --- Values -----------------------------------------------------------------

    QVariant jour(const QDate &j) const
    {
        if (dialecte == QueryToSql::PostgreSQL)
            return j;
        return jourIso(j);
    }

    QVariant heure(const QTime &h) const
    {
        if (dialecte == QueryToSql::PostgreSQL)
            return h;
        return heureIso(h);
    }

    /// A text value where PostgreSQL cannot tell its type from the context.
    QString texteLibre() const
    {
        return dialecte == QueryToSql::PostgreSQL ? QStringLiteral("CAST(? AS TEXT)")
                                                  : QStringLiteral("?");
    }

    // --- Criteria ---------------------------------------------------------------

    /// Starts the visit of a leaf: its field, or null when it cannot be used.
    const Champ *feuille(const CritereRecherche &critere)
    {
        condition = Condition();
        champCourant = nullptr;
        if (!erreur.isEmpty())
            return nullptr;
        champCourant = champ(critere.hasFieldDescriptor() ? &critere.fieldDescriptor() : nullptr);
        return champCourant;
    }

    void regleInconnue(const Champ &c, int regle)
    {
        echouer(
            //: %2 is the rule's number, as stored in the search.
            QueryToSql::tr("Le critère sur le champ «\u00A0%1\u00A0» a une règle inconnue (%2).")
                .arg(c.nom, QString::number(regle)));
    }

    void borneIllisible(const Champ &c, const QVariant &valeur)
    {
        //: %2 is the bound as stored in the search: "abc", "-2", "08:30:00.000".
        echouer(QueryToSql::tr("Le critère sur le champ «\u00A0%1\u00A0» a une borne que la "
                               "recherche ne sait pas lire (%2).")
                    .arg(c.nom, valeur.toString()));
    }

    enum class Genre { Nombre, Jour, Heure };

    /// A bound resolved: a value to bind, or where it lies when it cannot be bound.
    struct Borne
    {
        enum Etat { Valeur, Manquante, AvantTout, ApresTout, Illisible };
        Etat etat = Illisible;
        QVariant valeur;
        QString marque = QStringLiteral("?");
    };

    static Borne borne(Borne::Etat etat)
    {
        Borne b;
        b.etat = etat;
        return b;
    }

    Borne borneNombre(const QVariant &v) const
    {
        if (!renseignee(v))
            return borne(Borne::Manquante);
        Borne b = borne(Borne::Valeur);
        if (estFlottant(v)) {
            const double x = v.toDouble();
            if (!std::isfinite(x))
                return borne(Borne::Illisible);
            b.valeur = x;
            if (dialecte == QueryToSql::PostgreSQL)
                b.marque = QStringLiteral("CAST(? AS NUMERIC)");
            return b;
        }
        bool ok = false;
        const int type = v.metaType().id();
        if (type == QMetaType::ULongLong || type == QMetaType::ULong) {
            const qulonglong n = v.toULongLong(&ok);
            if (!ok)
                return borne(Borne::Illisible);
            if (n > qulonglong(std::numeric_limits<qlonglong>::max()))
                return borne(Borne::ApresTout);
            b.valeur = qlonglong(n);
        } else {
            const qlonglong n = v.toLongLong(&ok);
            if (!ok)
                return borne(Borne::Illisible);
            b.valeur = n;
        }
        const qlonglong n = b.valeur.toLongLong();
        if (dialecte == QueryToSql::PostgreSQL
            && (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()))
            b.marque = QStringLiteral("CAST(? AS BIGINT)");
        return b;
    }

    /// A day as a bound; out of years 1 to 9999, before or after every stored day.
    Borne borneJourDe(const QDate &j) const
    {
        if (!j.isValid())
            return borne(Borne::Illisible);
        if (j.year() < 1)
            return borne(Borne::AvantTout);
        if (j.year() > 9999)
            return borne(Borne::ApresTout);
        Borne b = borne(Borne::Valeur);
        b.valeur = jour(j);
        return b;
    }

    /// Today moved by @p n periods of @p unite, as the prose reads it.
    Borne bornePeriode(qlonglong n, int unite) const
    {
        // Far enough to leave years 1 to 9999 whatever today is.
        constexpr qlonglong loin = 10000LL * 366;
        qlonglong jours = 0;
        qlonglong mois = 0;
        switch (unite) {
        case CritereDateTime::Annees:
            mois = n > loin || n < -loin ? n : n * 12;
            break;
        case CritereDateTime::Trimestres:
            mois = n > loin || n < -loin ? n : n * 3;
            break;
        case CritereDateTime::Mois:
            mois = n;
            break;
        case CritereDateTime::Semaines:
            jours = n > loin || n < -loin ? n : n * 7;
            break;
        default:
            jours = n;
            break;
        }
        if (jours > loin || mois > loin)
            return borne(Borne::ApresTout);
        if (jours < -loin || mois < -loin)
            return borne(Borne::AvantTout);
        QDate j = aujourdhui;
        if (mois != 0)
            j = j.addMonths(int(mois));
        if (jours != 0)
            j = j.addDays(jours);
        return borneJourDe(j);
    }

    Borne borneTemporelle(const QVariant &v, int unite, Genre genre) const
    {
        if (!renseignee(v))
            return borne(Borne::Manquante);
        const int type = v.metaType().id();
        const bool jourDemande = genre == Genre::Jour;
        if (CritereDateTime::isPeriode(unite)) {
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            if (!jourDemande || !ok || estFlottant(v))
                return borne(Borne::Illisible);
            return bornePeriode(n, unite);
        }
        // A date and time bounds a day by its day and a time of day by its time.
        if (unite == CritereDateTime::Date
            || (unite != CritereDateTime::DateHeure && unite != CritereDateTime::Heure
                && type == QMetaType::QDate)) {
            return jourDemande ? borneJourDe(v.toDate()) : borne(Borne::Illisible);
        }
        if (unite == CritereDateTime::DateHeure
            || (unite != CritereDateTime::Heure && type == QMetaType::QDateTime)) {
            const QDateTime moment = v.toDateTime();
            if (jourDemande)
                return borneJourDe(moment.date());
            if (!moment.time().isValid())
                return borne(Borne::Illisible);
            Borne b = borne(Borne::Valeur);
            b.valeur = heure(moment.time());
            return b;
        }
        if (unite == CritereDateTime::Heure || type == QMetaType::QTime) {
            const QTime t = v.toTime();
            if (jourDemande || !t.isValid())
                return borne(Borne::Illisible);
            Borne b = borne(Borne::Valeur);
            b.valeur = heure(t);
            return b;
        }
        return borne(Borne::Illisible);
    }

    /// One side of a range on @p c's value.
    Condition cote(const CritereRange &critere, bool gauche, Genre genre, const Champ &c)
    {
        const int regle = gauche ? critere.operateurG() : critere.operateurD();
        const QVariant valeur = gauche ? critere.valeurG() : critere.valeurD();
        const QString &e = c.valeur;
        const QString defini = e + QLatin1String(" IS NOT NULL");
        QString operateur;
        switch (regle) {
        case CritereRange::AucuneBorne:
            return constante(true);
        case CritereRange::EstDefini:
            return expression(defini, {}, true);
        case CritereRange::Egal:
            operateur = QStringLiteral(" = ");
            break;
        case CritereRange::InferieurOuEgal:
            operateur = QStringLiteral(" <= ");
            break;
        case CritereRange::Inferieur:
            operateur = QStringLiteral(" < ");
            break;
        case CritereRange::SuperieurOuEgal:
            operateur = QStringLiteral(" >= ");
            break;
        case CritereRange::Superieur:
            operateur = QStringLiteral(" > ");
            break;
        default:
            regleInconnue(c, regle);
            return constante(false);
        }
        Borne b;
        if (genre == Genre::Nombre) {
            b = borneNombre(valeur);
        } else {
            const auto &temporel = static_cast<const CritereDateTime &>(critere);
            b = borneTemporelle(valeur, gauche ? temporel.uniteG() : temporel.uniteD(), genre);
        }
        const bool versLeHaut
            = regle == CritereRange::Superieur || regle == CritereRange::SuperieurOuEgal;
        switch (b.etat) {
        case Borne::Valeur:
            return expression(e + operateur + b.marque, {b.valeur});
        case Borne::Manquante:
            // Nothing compares with a bound that has no value.
            return constante(false);
        case Borne::AvantTout:
            return versLeHaut ? expression(defini, {}, true) : constante(false);
        case Borne::ApresTout:
            return versLeHaut || regle == CritereRange::Egal ? constante(false)
                                                             : expression(defini, {}, true);
        case Borne::Illisible:
            break;
        }
        borneIllisible(c, valeur);
        return constante(false);
    }

    Condition intervalle(const CritereRange &critere, Genre genre, const Champ &c)
    {
        const Condition g = cote(critere, true, genre, c);
        const Condition d = cote(critere, false, genre, c);
        return et(g, d);
    }

    /// "est vide": no value, or the empty text.
    Condition vide(const Champ &c) const
    {
        return expression(QStringLiteral("(%1 IS NULL OR %1 = '')").arg(c.valeur), {}, true);
    }

    /// @p valeurs as "= ?" or "IN (?, ?...)", after @p gauche.
    static QString parmi(const QString &gauche, qsizetype nombre, const QString &marque)
    {
        if (nombre == 1)
            return gauche + QLatin1String(" = ") + marque;
        QString sql = gauche;
        sql.reserve(gauche.size() + 6 + nombre * (marque.size() + 2));
        sql += QLatin1String(" IN (");
        for (qsizetype i = 0; i < nombre; ++i) {
            if (i > 0)
                sql += QLatin1String(", ");
            sql += marque;
        }
        sql += QLatin1Char(')');
        return sql;
    }

    void enumeration(const CritereEnum &critere, const QStringList &noms)
    {
        const Champ *c = feuille(critere);
        if (!c)
            return;
        bool avecVide = false;
        QVariantList acceptees;
        QSet<QString> vues;
        const QStringList activees = critere.activatedValues();
        for (const QString &v : activees) {
            if (v.isEmpty()) {
                avecVide = true;
                continue;
            }
            if (vues.contains(v))
                continue;
            vues.insert(v);
            if (noms.isEmpty()) {
                acceptees.append(v);
            } else {
                // Days and months are numbers in SQL; a name that is none of
                // them matches no value.
                const qsizetype rang = noms.indexOf(v);
                if (rang >= 0)
                    acceptees.append(int(rang + 1));
            }
        }
        if (acceptees.isEmpty() && !avecVide) {
            condition = constante(false);
            return;
        }
        const QString &e = c->valeur;
        QString sql;
        if (avecVide) {
            sql = e + QLatin1String(" IS NULL");
            if (noms.isEmpty())
                sql += QLatin1String(" OR ") + e + QLatin1String(" = ''");
        }
        if (!acceptees.isEmpty()) {
            if (!sql.isEmpty())
                sql += QLatin1String(" OR ");
            sql += parmi(noms.isEmpty() ? texteExact(*c) : e, acceptees.size(),
                         QStringLiteral("?"));
        }
        if (avecVide)
            condition = expression(QLatin1Char('(') + sql + QLatin1Char(')'), acceptees, true);
        else
            condition = expression(sql, acceptees);
    }

    // --- Writing the tree ---------------------------------------------------------

    /// Which groups set a condition, and how deep they go; one pass.
    InfoGroupe analyser(const CritereOperateur &g)
    {
        const auto trouve = groupes.constFind(&g);
        if (trouve != groupes.cend())
            return trouve.value();
        InfoGroupe info;
        const QList<CritereRecherche *> enfants = g.getCriteres();
        for (const CritereRecherche *enfant : enfants) {
            if (const CritereOperateur *sg = commeGroupe(enfant)) {
                const InfoGroupe sous = analyser(*sg);
                if (sous.significatifs > 0) {
                    ++info.significatifs;
                    info.profondeur = std::max(info.profondeur, sous.profondeur);
                }
            } else {
                ++info.significatifs;
            }
        }
        ++info.profondeur;
        groupes.insert(&g, info);
        return info;
    }

    /**
     * The items of @p g as they are written under an operator @p et: @p g's
     * children, with the children of those that say the same as their parent
     * (same operator once negations are pushed down, or a single condition)
     * in their place, and without the groups that set no condition.
     */
    void rassembler(const CritereOperateur &g, bool nie, bool et, QList<Element> &sortie)
    {
        const QList<CritereRecherche *> enfants = g.getCriteres();
        for (const CritereRecherche *enfant : enfants) {
            const bool nieEnfant = nie != enfant->getInversion();
            const CritereOperateur *sg = commeGroupe(enfant);
            if (!sg) {
                sortie.append({enfant, nieEnfant});
                continue;
            }
            const InfoGroupe info = groupes.value(sg);
            if (info.significatifs == 0)
                continue;
            const bool etEnfant = sg->getOperateur() != nieEnfant;
            if (info.significatifs == 1 || etEnfant == et)
                rassembler(*sg, nieEnfant, et, sortie);
            else
                sortie.append({sg, nieEnfant});
        }
    }

    void ecrireGroupe(const CritereOperateur &g, bool nie)
    {
        const bool et = g.getOperateur() != nie;
        QList<Element> elements;
        rassembler(g, nie, et, elements);
        // The deepest group first: SQLite's parser holds less for a group
        // that opens a list than for one that follows "... AND".
        qsizetype plusProfond = -1;
        int plusGrande = 0;
        for (qsizetype i = 0; i < elements.size(); ++i) {
            if (const CritereOperateur *sg = commeGroupe(elements.at(i).critere)) {
                const int p = groupes.value(sg).profondeur;
                if (p > plusGrande) {
                    plusGrande = p;
                    plusProfond = i;
                }
            }
        }
        if (plusProfond > 0)
            elements.move(plusProfond, 0);
        // Only the root may come down to one group: it says what that group says.
        if (elements.size() == 1 && plusProfond == 0) {
            ecrireGroupe(*commeGroupe(elements.first().critere), elements.first().nie);
            return;
        }
        ecrireListe(elements, 0, elements.size(), et);
    }

    void ecrireListe(const QList<Element> &elements, qsizetype debut, qsizetype fin, bool et)
    {
        const QLatin1String liaison = et ? QLatin1String(" AND ") : QLatin1String(" OR ");
        if (fin - debut > TailleListe) {
            const qsizetype milieu = debut + (fin - debut) / 2;
            where += QLatin1Char('(');
            ecrireListe(elements, debut, milieu, et);
            where += QLatin1Char(')') + liaison + QLatin1Char('(');
            ecrireListe(elements, milieu, fin, et);
            where += QLatin1Char(')');
            return;
        }
        for (qsizetype i = debut; i < fin && erreur.isEmpty(); ++i) {
            if (i > debut)
                where += liaison;
            ecrireElement(elements.at(i));
        }
    }

    void ecrireElement(const Element &element)
    {
        if (const CritereOperateur *g = commeGroupe(element.critere)) {
            profondeurMax = std::max(profondeurMax, ++profondeur);
            where += QLatin1Char('(');
            ecrireGroupe(*g, element.nie);
            where += QLatin1Char(')');
            --profondeur;
            return;
        }
        condition = Condition();
        champCourant = nullptr;
        element.critere->accept(*enCoursDeVisite);
        if (!erreur.isEmpty())
            return;
        if (!champCourant) {
            echouer(
                QueryToSql::tr("Un critère est d'une sorte que la recherche ne sait pas écrire."));
            return;
        }
        const Condition &c = condition;
        if (c.sorte != Condition::Expression) {
            where += (c.sorte == Condition::Vrai) != element.nie ? QLatin1String("TRUE")
                                                                 : QLatin1String("FALSE");
            return;
        }
        const Champ &champ = *champCourant;
        preparer(champ);
        if (champ.jointure.isEmpty()) {
            // A row where the value is missing makes the comparison NULL:
            // negated, it must keep that row.
            if (!element.nie)
                where += c.sql;
            else if (c.jamaisNul)
                where += QLatin1String("NOT (") + c.sql + QLatin1Char(')');
            else
                where += QLatin1String("NOT COALESCE(") + c.sql + QLatin1String(", FALSE)");
            valeursWhere += c.valeurs;
            return;
        }
        Derivee &d = derivee(champ.jointure);
        ++d.nombre;
        const QString colonne = QLatin1Char('C') + QString::number(d.nombre);
        d.colonnes += QLatin1String(", MAX(CASE WHEN ") + c.sql
            + QLatin1String(" THEN 1 ELSE 0 END) AS ") + colonne;
        d.valeurs += c.valeurs;
        where += d.nom + QLatin1Char('.') + colonne
            + (element.nie ? QLatin1String(" = 0") : QLatin1String(" = 1"));
    }

    Derivee &derivee(const QString &jointure)
    {
        const auto trouve = deriveeParJointure.constFind(jointure);
        if (trouve != deriveeParJointure.cend()
            && derivees.at(trouve.value()).nombre < ColonnesParTable)
            return derivees[trouve.value()];
        Derivee d;
        d.nom = QStringLiteral("CRITERES_%1").arg(derivees.size() + 1);
        d.jointure = jointure;
        derivees.append(d);
        deriveeParJointure.insert(jointure, int(derivees.size() - 1));
        return derivees.last();
    }

    /// Writes the WHERE condition of the criteria under @p racine.
    void ecrireCriteres(const CritereRecherche &racine)
    {
        if (const CritereOperateur *g = commeGroupe(&racine)) {
            if (analyser(*g).significatifs == 0)
                return;
            ecrireGroupe(*g, g->getInversion());
        } else {
            ecrireElement({&racine, racine.getInversion()});
        }
        if (dialecte == QueryToSql::SQLite && profondeurMax > ProfondeurMaxSQLite) {
            //: %1 is how deep the groups go, %2 the most that SQLite takes.
            echouer(QueryToSql::tr("La recherche imbrique trop de groupes de conditions\u00A0: %1 "
                                   "niveaux, pour %2 au plus.")
                        .arg(QString::number(profondeurMax), QString::number(ProfondeurMaxSQLite)));
        }
    }

    // --- The statements -----------------------------------------------------------

    struct Colonne
    {
        const Champ *champ;
        bool asc;
    };

    void finir(const QList<const Champ *> &affiches, const QList<Colonne> &tris, bool grouper)
    {
        enCours = false;
        if (!erreur.isEmpty()) {
            preparations.clear();
            entetes.clear();
            return;
        }
        const QString cle = cleSujet();
        const QLatin1String sep("\n");

        QString criteres;
        for (const Derivee &d : std::as_const(derivees)) {
            criteres += sep;
            criteres
                += QStringLiteral(
                       "LEFT JOIN (SELECT %1 AS CLE%2 FROM %3 %4 GROUP BY %1) AS %5 ON %5.CLE = %1")
                       .arg(cle, d.colonnes, sujet.table, d.jointure, d.nom);
            valeurs += d.valeurs;
        }
        valeurs += valeursWhere;
        const QString clauseWhere
            = where.isEmpty() ? QString() : sep + QLatin1String("WHERE ") + where;

        compte = QLatin1String("SELECT COUNT(*)") + sep + QLatin1String("FROM ") + sujet.table
            + criteres + clauseWhere;

        QStringList colonnes;
        for (const Champ *c : affiches)
            colonnes.append(c->valeur);
        QString from = QLatin1String("FROM ") + sujet.table;
        for (const QString &j : std::as_const(jointuresAffichage))
            from += sep + j;
        from += criteres;

        QStringList ordre;
        const QLatin1String dernier(" NULLS LAST");
        for (const Colonne &t : tris) {
            // A member (or a group) may have several values of the field:
            // it sorts by its first one in the order asked for.
            ordre.append((t.asc ? QLatin1String("MIN(") : QLatin1String("MAX("))
                         + texteExact(*t.champ)
                         + (t.asc ? QLatin1String(") ASC") : QLatin1String(") DESC")) + dernier);
        }
        QStringList groupement;
        QString select;
        if (grouper) {
            select = colonnes.join(QLatin1String(", "));
            if (!select.isEmpty())
                select += QLatin1String(", ");
            select += QStringLiteral("COUNT(DISTINCT %1) AS \"Nombre\"").arg(cle);
            groupement = colonnes;
        } else {
            select = colonnes.isEmpty() ? cle : colonnes.join(QLatin1String(", "));
            groupement.append(cle);
            groupement += colonnes;
            ordre.append(cle + QLatin1String(" ASC"));
        }
        // Ties are broken by the displayed values, so that both engines give
        // the rows in the same order.
        for (const Champ *c : affiches)
            ordre.append(texteExact(*c) + QLatin1String(" ASC") + dernier);

        requete = QLatin1String("SELECT ") + select + sep + from + clauseWhere;
        if (!groupement.isEmpty())
            requete += sep + QLatin1String("GROUP BY ") + groupement.join(QLatin1String(", "));
        if (!ordre.isEmpty())
            requete += sep + QLatin1String("ORDER BY ") + ordre.join(QLatin1String(", "));

        for (const Champ *c : affiches)
            entetes.append(c->nom);
        if (grouper)
            entetes.append(QStringLiteral("Nombre"));
        else if (affiches.isEmpty())
            entetes.append(sujet.cle);
    }

    /// Writes a search made of @p racine alone (a criterion visited outside a search).
    void seul(const CritereRecherche &racine)
    {
        commencer();
        if (erreur.isEmpty())
            ecrireCriteres(racine);
        finir({}, {}, false);
    }

    QueryToSql *enCoursDeVisite = nullptr;
};

QueryToSql::QueryToSql(Dialecte dialecte, const Sujet &sujet, const QDate &aujourdhui)
    : d(std::make_unique<Prive>(dialecte, sujet,
                                aujourdhui.isValid() ? aujourdhui : QDate::currentDate()))
{
    d->enCoursDeVisite = this;
}

QueryToSql::~QueryToSql() = default;

bool QueryToSql::hasError() const
{
    return !d->erreur.isEmpty();
}

QString QueryToSql::errorString() const
{
    return d->erreur;
}

QStringList QueryToSql::preparations() const
{
    return d->preparations;
}

QString QueryToSql::requete() const
{
    return d->erreur.isEmpty() ? d->requete : QString();
}

QVariantList QueryToSql::valeurs() const
{
    return d->erreur.isEmpty() ? d->valeurs : QVariantList();
}

QString QueryToSql::requeteCompte() const
{
    return d->erreur.isEmpty() ? d->compte : QString();
}

QStringList QueryToSql::entetes() const
{
    return d->entetes;
}

void QueryToSql::visit(const QuerySearch &search)
{
    d->commencer();
    QList<const Champ *> affiches;
    QList<Prive::Colonne> tris;
    const QList<ActivableField> requested = search.requestedFields();
    for (const ActivableField &f : requested) {
        if (!f.isSelected() || !f.fieldDescriptor() || !d->erreur.isEmpty())
            continue;
        if (const Champ *c = d->champ(f.fieldDescriptor())) {
            d->joindre(*c);
            affiches.append(c);
        }
    }
    const QList<OrderedField> ordered = search.orderedFields();
    for (const OrderedField &f : ordered) {
        if (!f.isSelected() || !f.fieldDescriptor() || !d->erreur.isEmpty())
            continue;
        if (const Champ *c = d->champ(f.fieldDescriptor())) {
            d->joindre(*c);
            tris.append({c, f.asc()});
        }
    }
    if (d->erreur.isEmpty() && search.critere())
        d->ecrireCriteres(*search.critere());
    d->finir(affiches, tris, search.groupBy());
}

void QueryToSql::visit(const CritereOperateur &groupe)
{
    if (!d->enCours)
        d->seul(groupe);
}

void QueryToSql::visit(const CritereBooleen &critere)
{
    if (!d->enCours) {
        d->seul(critere);
        return;
    }
    if (!d->feuille(critere))
        return;
    d->condition = expression(d->champCourant->valeur + QLatin1String(" = ?"),
                              {QVariant(critere.getState() ? 1 : 0)});
}

void QueryToSql::visit(const CritereChaine &critere)
{
    if (!d->enCours) {
        d->seul(critere);
        return;
    }
    const Champ *c = d->feuille(critere);
    if (!c)
        return;
    const QString &e = c->valeur;
    QString texte = critere.getExpression();
    // A null QString would be bound as NULL.
    if (texte.isNull())
        texte = QStringLiteral("");
    const bool postgres = d->dialecte == PostgreSQL;
    switch (critere.getCheckRule()) {
    case CritereChaine::EstDefini:
        d->condition = expression(QStringLiteral("%1 IS NOT NULL AND %1 <> ''").arg(e), {}, true);
        return;
    case CritereChaine::EstEgal:
        if (texte.isEmpty())
            d->condition = d->vide(*c);
        else
            d->condition = expression(d->texteExact(*c) + QLatin1String(" = ?"), {texte});
        return;
    case CritereChaine::EstSimilaire:
        if (texte.isEmpty())
            d->condition = d->vide(*c);
        else if (postgres)
            d->condition = expression(d->texteExact(*c) + QLatin1String(" ~ ?"),
                                      {motifSimilaire(texte, d->dialecte)});
        else
            d->condition
                = expression(e + QLatin1String(" GLOB ?"), {motifSimilaire(texte, d->dialecte)});
        return;
    case CritereChaine::CommencePar:
        d->condition = expression((postgres ? QLatin1String("strpos(") : QLatin1String("instr("))
                                      + e + QLatin1String(", ?) = 1"),
                                  {texte});
        return;
    case CritereChaine::FiniPar:
        // The last characters, as many as the expression has; substr() from
        // a position before the first character answers the whole text,
        // shorter than the expression.
        d->condition = expression(
            QStringLiteral("substr(%1, length(%1) - length(%2) + 1) = ?").arg(e, d->texteLibre()),
            {texte, texte});
        return;
    case CritereChaine::Contient:
        d->condition = expression((postgres ? QLatin1String("strpos(") : QLatin1String("instr("))
                                      + e + QLatin1String(", ?) > 0"),
                                  {texte});
        return;
    }
    d->regleInconnue(*c, critere.getCheckRule());
}

void QueryToSql::visit(const CritereEnum &critere)
{
    if (!d->enCours) {
        d->seul(critere);
        return;
    }
    d->enumeration(critere, QStringList());
}

void QueryToSql::visit(const CritereEnumDOW &critere)
{
    if (!d->enCours) {
        d->seul(critere);
        return;
    }
    d->enumeration(critere, CritereEnumDOW::jours());
}

void QueryToSql::visit(const CritereEnumMonth &critere)
{
    if (!d->enCours) {
        d->seul(critere);
        return;
    }
    d->enumeration(critere, CritereEnumMonth::mois());
}

void QueryToSql::visit(const CritereEntier &critere)
{
    if (!d->enCours) {
        d->seul(critere);
        return;
    }
    const Champ *c = d->feuille(critere);
    if (!c)
        return;
    if (critere.operateurG() != CritereRange::AucuneBorne
        || critere.operateurD() != CritereRange::AucuneBorne) {
        d->condition = d->intervalle(critere, Prive::Genre::Nombre, *c);
        return;
    }
    // The list form; no value sets no condition.
    QVariantList valeurs;
    QSet<int> vues;
    const QList<int> liste = critere.getValues();
    for (const int v : liste) {
        if (!vues.contains(v)) {
            vues.insert(v);
            valeurs.append(v);
        }
    }
    if (valeurs.isEmpty())
        d->condition = constante(true);
    else
        d->condition
            = expression(Prive::parmi(c->valeur, valeurs.size(), QStringLiteral("?")), valeurs);
}

void QueryToSql::visit(const CritereDate &critere)
{
    if (!d->enCours) {
        d->seul(critere);
        return;
    }
    if (const Champ *c = d->feuille(critere))
        d->condition = d->intervalle(critere, Prive::Genre::Jour, *c);
}

void QueryToSql::visit(const CritereTime &critere)
{
    if (!d->enCours) {
        d->seul(critere);
        return;
    }
    if (const Champ *c = d->feuille(critere))
        d->condition = d->intervalle(critere, Prive::Genre::Heure, *c);
}
