#include <searchcore/querytolanguage.h>
#include "valeurs_p.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QMetaType>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>

// Every pattern is a whole clause or a whole phrase with %1, %2..., so that a
// translation may reorder it. Values go in with the one-pass
// QString::arg(a, b, c): a chained .arg() would take a "%1" typed by a user in
// an expression for a placeholder.
//
// lupdate only sees QueryToLanguage::tr() spelt out in full, and drops a
// translator comment placed after the ":" of a conditional expression; hence
// the if/else chains below.

namespace {

/// How a clause joins two clauses of its own, if it does: "… et il …" must
/// not sit in a list joined by "ou", where a listener could not tell which
/// words go together.
enum class Liaison { Aucune, Et, Ou };

struct Proposition
{
    QString texte;
    Liaison liaison = Liaison::Aucune;
    /// False when the clause holds a list or a connective of its own
    /// ("est « A » ou « B »", "est compris entre 2 et 8").
    bool simple = true;
};

/// A field as the subject of a clause.
struct Sujet
{
    QString groupe; ///< "le nom", "l'adresse"
    QString pronom; ///< "il", "elle": the subject of a second clause on the same field
    QString nom; ///< "nom", without article
    bool feminin = false;
};

/// Which verbs a range uses: numbers are "égal à", "supérieur à"...; days
/// "tombe le…"; times of day "est 8 h 30", "est avant…".
enum class Famille { Nombre, Jour, Heure };

/// One bound of a range, as words.
struct Borne
{
    QString texte;
    /// True for a noun phrase ("8 h 30", "une date non renseignée") that needs
    /// "à" after "tombe" ("tombe à 8 h 30"), unlike "le 1er mars 2011" or
    /// "aujourd'hui".
    bool nominale = false;
};

QString majuscule(QString texte)
{
    if (!texte.isEmpty())
        texte[0] = texte.at(0).toUpper();
    return texte;
}

QChar lettreDeBase(QChar c)
{
    const QString decomposee = QString(c).normalized(QString::NormalizationForm_D);
    return decomposee.isEmpty() ? c.toLower() : decomposee.at(0).toLower();
}

bool voyelle(QChar c)
{
    return QStringView(u"aeiouæœ").contains(lettreDeBase(c));
}

/// Whether "le"/"la" elides before @p nom when the fields file leaves it to us.
bool elisionAutomatique(const QString &nom)
{
    if (nom.isEmpty() || !nom.at(0).isLetter())
        return false;
    const QChar premiere = lettreDeBase(nom.at(0));
    // An acronym is read letter by letter and elides before a vowel only:
    // "l'IBAN", but "le HLM", "le CP".
    const bool sigle = nom.size() > 1 && nom.at(0).isUpper() && nom.at(1).isUpper();
    if (voyelle(premiere))
        return true;
    if (sigle)
        return false;
    if (premiere == u'h')
        return true;
    // "l'ypérite", but "le yaourt", "le yoga": y elides before a consonant only.
    if (premiere == u'y')
        return nom.size() > 1 && nom.at(1).isLetter() && !voyelle(nom.at(1));
    return false;
}

/// @p champ is null for a criterion without a field.
Sujet sujetDe(const FieldDescriptor *champ)
{
    Sujet sujet;
    FieldDescriptor::Elision elision = FieldDescriptor::SansElision;
    if (!champ) {
        //: Stands for the field of a criterion that has none: "le champ non précisé vaut oui".
        sujet.nom = QueryToLanguage::tr("champ non précisé");
    } else {
        sujet.nom = champ->libelleProse().trimmed();
        sujet.feminin = champ->genre() == FieldDescriptor::Feminin;
        elision = champ->elision();
    }
    if (champ && sujet.nom.isEmpty()) {
        sujet.feminin = false;
        elision = FieldDescriptor::SansElision;
        const QString nomTechnique = champ->fieldName().trimmed();
        if (nomTechnique.isEmpty()) {
            //: A field with neither a name for the prose nor a technical name.
            sujet.nom = QueryToLanguage::tr("champ sans nom");
        } else {
            //: A field known by its technical name only: "champ « CODE_POSTAL »".
            sujet.nom = QueryToLanguage::tr("champ «\u00A0%1\u00A0»").arg(nomTechnique);
        }
    }

    const bool elide = elision == FieldDescriptor::AvecElision
        || (elision == FieldDescriptor::ElisionAuto && elisionAutomatique(sujet.nom));
    if (elide) {
        //: Elided definite article before a field's noun: "l'adresse".
        sujet.groupe = QueryToLanguage::tr("l'%1").arg(sujet.nom);
    } else if (sujet.feminin) {
        //: Feminine definite article before a field's noun: "la date de naissance".
        sujet.groupe = QueryToLanguage::tr("la %1").arg(sujet.nom);
    } else {
        //: Masculine definite article before a field's noun: "le nom".
        sujet.groupe = QueryToLanguage::tr("le %1").arg(sujet.nom);
    }
    if (sujet.feminin) {
        //: A feminine field in a second clause: "… et elle tombe avant le 1er mars 2011".
        sujet.pronom = QueryToLanguage::tr("elle");
    } else {
        //: A masculine field in a second clause: "… et il est inférieur à 10".
        sujet.pronom = QueryToLanguage::tr("il");
    }
    return sujet;
}

Sujet sujetDe(const CritereRecherche &critere)
{
    return sujetDe(critere.hasFieldDescriptor() ? &critere.fieldDescriptor() : nullptr);
}

// --- Lists ------------------------------------------------------------------

/**
 * A translated pattern of two items ("%1, %2", "%1, puis %2") folded over a
 * list: plier() writes what repeating pattern.arg(liste, suivant) would
 * write, "A, B, C", but in one pass. Repeating arg() copies the growing
 * sentence at each item, which costs the square of the list's length (a
 * group of 50 000 conditions took seconds).
 *
 * The pattern is applied once to two markers, and what surrounds them is
 * then written around each item: the translator keeps the separators, their
 * spacing, and even the order ("%2 ← %1").
 */
class Jointure
{
public:
    explicit Jointure(const QString &motif)
    {
        // Characters of the private use area: no translation holds them.
        const QChar premier(0xE000);
        const QChar second(0xE001);
        const QString applique = motif.arg(QString(premier), QString(second));
        const qsizetype i = applique.indexOf(premier);
        const qsizetype j = applique.indexOf(second);
        if (i < 0 || j < 0 || applique.indexOf(premier, i + 1) >= 0
            || applique.indexOf(second, j + 1) >= 0) {
            // A pattern that lost one of its items cannot be folded; the
            // items then stand side by side, separated as in French.
            mMilieu = QStringLiteral(", ");
            return;
        }
        mInverse = j < i;
        const qsizetype gauche = std::min(i, j);
        const qsizetype droite = std::max(i, j);
        mAvant = applique.left(gauche);
        mMilieu = applique.mid(gauche + 1, droite - gauche - 1);
        mApres = applique.mid(droite + 1);
    }

    /// @p elements folded from the left; empty for an empty list.
    QString plier(const QStringList &elements) const
    {
        QString texte;
        if (elements.isEmpty())
            return texte;
        const qsizetype n = elements.size();
        qsizetype taille = (n - 1) * (mAvant.size() + mMilieu.size() + mApres.size());
        for (const QString &element : elements)
            taille += element.size();
        texte.reserve(taille);
        if (!mInverse) {
            // P(P(a, b), c) = avant avant a milieu b après milieu c après.
            for (qsizetype k = 1; k < n; ++k)
                texte += mAvant;
            texte += elements.first();
            for (qsizetype k = 1; k < n; ++k) {
                texte += mMilieu;
                texte += elements.at(k);
                texte += mApres;
            }
        } else {
            // P(a, b) = avant b milieu a après, so the last item comes first:
            // P(P(a, b), c) = avant c milieu avant b milieu a après après.
            for (qsizetype k = n - 1; k > 0; --k) {
                texte += mAvant;
                texte += elements.at(k);
                texte += mMilieu;
            }
            texte += elements.first();
            for (qsizetype k = 1; k < n; ++k)
                texte += mApres;
        }
        return texte;
    }

private:
    QString mAvant;
    QString mMilieu;
    QString mApres;
    bool mInverse = false;
};

/// "A", "A et B", "A, B et C" (or "ou"). @p elements is not empty.
QString joindre(const QStringList &elements, bool et)
{
    if (elements.size() < 2)
        return elements.first();
    //: Joins an item to the first items of a list: "A, B".
    const Jointure virgule(QueryToLanguage::tr("%1, %2"));
    const QString debut = virgule.plier(elements.first(elements.size() - 1));
    if (et) {
        //: Joins the last item of a list: "A, B et C".
        return QueryToLanguage::tr("%1 et %2", "list").arg(debut, elements.last());
    }
    //: Joins the last item of a list: "A, B ou C".
    return QueryToLanguage::tr("%1 ou %2", "list").arg(debut, elements.last());
}

/// What follows the first "ni" of a negative list of three items or more:
/// "« A », ni « B », ni « C »".
QString suiteNi(const QStringList &elements)
{
    //: Continues a negative list: "ni 1, ni 3, ni 7".
    return Jointure(QueryToLanguage::tr("%1, ni %2")).plier(elements);
}

/// @p valeurs in their order, each once.
QStringList sansDoublons(const QStringList &valeurs)
{
    QStringList uniques;
    QSet<QString> vues;
    vues.reserve(valeurs.size());
    for (const QString &valeur : valeurs) {
        if (!vues.contains(valeur)) {
            vues.insert(valeur);
            uniques.append(valeur);
        }
    }
    return uniques;
}

// --- Values -----------------------------------------------------------------

/// @p chiffres (digits only) grouped by three from the right.
QString grouperChiffres(const QString &chiffres)
{
    // French typography allows four-digit numbers ungrouped ("1500 visites"),
    // and they read better so.
    if (chiffres.size() <= 4)
        return chiffres;
    //: Thousands separator in numbers such as 65 536 (a no-break space in French).
    const QString separateur = QueryToLanguage::tr("\u00A0", "thousands separator");
    QString groupe;
    groupe.reserve(chiffres.size() + (chiffres.size() / 3) * separateur.size());
    const qsizetype tete = chiffres.size() % 3 == 0 ? 3 : chiffres.size() % 3;
    groupe += QStringView(chiffres).left(tete);
    for (qsizetype i = tete; i < chiffres.size(); i += 3) {
        groupe += separateur;
        groupe += QStringView(chiffres).mid(i, 3);
    }
    return groupe;
}

QString naturel(quint64 n)
{
    return grouperChiffres(QString::number(n));
}

quint64 grandeur(qint64 n)
{
    return n < 0 ? quint64(0) - quint64(n) : quint64(n);
}

QString negatif(const QString &grandeur)
{
    //: A negative number: "-8".
    return QueryToLanguage::tr("-%1").arg(grandeur);
}

QString nombre(qint64 n)
{
    return n >= 0 ? naturel(grandeur(n)) : negatif(naturel(grandeur(n)));
}

/// A decimal value (only found in damaged data): "2 147 483 647,5".
QString decimal(double d)
{
    // Fixed notation, as few digits as give the value back: "1e+20" would
    // not read aloud.
    const QString texte = QString::number(std::fabs(d), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = texte.indexOf(QLatin1Char('.'));
    QString lu = grouperChiffres(point < 0 ? texte : texte.left(point));
    if (point >= 0) {
        //: Decimal separator.
        lu += QueryToLanguage::tr(",") + QStringView(texte).mid(point + 1);
    }
    return d < 0 ? negatif(lu) : lu;
}

// --- Texts the user typed ---------------------------------------------------

/// What cannot be heard in a text the user typed.
enum class Invisible { Non, Espace, Tabulation, SautDeLigne };

Invisible invisible(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
        return Invisible::Tabulation;
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return Invisible::SautDeLigne;
    default:
        return c.isSpace() ? Invisible::Espace : Invisible::Non;
    }
}

/// A piece of a text as it is read aloud: a stretch quoted as typed, or a
/// run of one invisible character, named with its count.
struct Morceau
{
    Invisible sorte; ///< Non for a quoted stretch
    qsizetype nombre; ///< characters of the run; a "\r\n" is one line break
    QString texte; ///< the quoted stretch
};

/**
 * @p texte cut where a listener would miss something: at tabulations and
 * line breaks, and around the blanks at either end of each stretch between
 * them. Blanks inside a stretch stay in it: they are heard as the gaps
 * between words.
 */
QList<Morceau> morceaux(const QString &texte)
{
    QList<Morceau> liste;
    const qsizetype n = texte.size();
    const auto separe = [](QChar c) {
        const Invisible sorte = invisible(c);
        return sorte == Invisible::Tabulation || sorte == Invisible::SautDeLigne;
    };
    const auto blanc
        = [&texte](qsizetype i) { return invisible(texte.at(i)) == Invisible::Espace; };
    qsizetype i = 0;
    while (i < n) {
        const Invisible sorte = invisible(texte.at(i));
        if (separe(texte.at(i))) {
            qsizetype compte = 0;
            while (i < n && invisible(texte.at(i)) == sorte) {
                // A line ended the Windows way, "\r\n", is one line break.
                if (texte.at(i) == u'\r' && i + 1 < n && texte.at(i + 1) == u'\n')
                    ++i;
                ++i;
                ++compte;
            }
            liste.append({sorte, compte, QString()});
            continue;
        }
        qsizetype fin = i;
        while (fin < n && !separe(texte.at(fin)))
            ++fin;
        qsizetype debut = i;
        while (debut < fin && blanc(debut))
            ++debut;
        if (debut == fin) {
            liste.append({Invisible::Espace, fin - i, QString()});
            i = fin;
            continue;
        }
        qsizetype dernier = fin;
        while (blanc(dernier - 1))
            --dernier;
        if (debut > i)
            liste.append({Invisible::Espace, debut - i, QString()});
        liste.append({Invisible::Non, 1, texte.mid(debut, dernier - debut)});
        if (fin > dernier)
            liste.append({Invisible::Espace, fin - dernier, QString()});
        i = fin;
    }
    return liste;
}

/// "« Du »", "un espace", "3 espaces", "une tabulation", "2 sauts de ligne".
QString nommer(const Morceau &m)
{
    const QString c = naturel(quint64(m.nombre));
    const bool un = m.nombre == 1;
    switch (m.sorte) {
    case Invisible::Non:
        //: Quotes a user's text: « Dupont ».
        return QueryToLanguage::tr("«\u00A0%1\u00A0»").arg(m.texte);
    case Invisible::Espace:
        //: A run of blanks in a user's text: "un espace", "3 espaces".
        if (un)
            return QueryToLanguage::tr("un espace");
        return QueryToLanguage::tr("%1\u00A0"
                                   "espaces")
            .arg(c);
    case Invisible::Tabulation:
        return un ? QueryToLanguage::tr("une tabulation")
                  : QueryToLanguage::tr("%1\u00A0tabulations").arg(c);
    case Invisible::SautDeLigne:
        return un ? QueryToLanguage::tr("un saut de ligne")
                  : QueryToLanguage::tr("%1\u00A0sauts de ligne").arg(c);
    }
    return QString();
}

/// As nommer(), after "de", which elides: "de « Du »", "d'un espace", "de 3 espaces".
QString nommerApresDe(const Morceau &m)
{
    const QString c = naturel(quint64(m.nombre));
    const bool un = m.nombre == 1;
    switch (m.sorte) {
    case Invisible::Non:
        //: A quoted stretch of a user's text after "suivi": "suivi de « Pont »".
        return QueryToLanguage::tr("de «\u00A0%1\u00A0»").arg(m.texte);
    case Invisible::Espace:
        return un ? QueryToLanguage::tr("d'un espace")
                  : QueryToLanguage::tr("de %1\u00A0"
                                        "espaces")
                        .arg(c);
    case Invisible::Tabulation:
        return un ? QueryToLanguage::tr("d'une tabulation")
                  : QueryToLanguage::tr("de %1\u00A0tabulations").arg(c);
    case Invisible::SautDeLigne:
        return un ? QueryToLanguage::tr("d'un saut de ligne")
                  : QueryToLanguage::tr("de %1\u00A0sauts de ligne").arg(c);
    }
    return QString();
}

/// "%1 suivi %2", agreeing with the first piece: "une tabulation suivie de…".
QString motifSuivi(const Morceau &premier)
{
    const bool pluriel = premier.sorte != Invisible::Non && premier.nombre > 1;
    if (premier.sorte == Invisible::Tabulation) {
        //: %2 starts with "de": "2 tabulations suivies de « Du »".
        return pluriel ? QueryToLanguage::tr("%1 suivies %2") : QueryToLanguage::tr("%1 suivie %2");
    }
    //: %2 starts with "de": "« Du » suivi d'une tabulation", "2 espaces suivis de « Du »".
    return pluriel ? QueryToLanguage::tr("%1 suivis %2") : QueryToLanguage::tr("%1 suivi %2");
}

/// The pieces in order: "« Du » suivi d'une tabulation puis de « Pont »";
/// the first one after "de" when @p apresDe.
QString suite(const QList<Morceau> &liste, bool apresDe)
{
    const QString premier = apresDe ? nommerApresDe(liste.first()) : nommer(liste.first());
    if (liste.size() == 1)
        return premier;
    QStringList autres;
    autres.reserve(liste.size() - 1);
    for (qsizetype k = 1; k < liste.size(); ++k)
        autres.append(nommerApresDe(liste.at(k)));
    //: Continues the pieces of a user's text: "… d'une tabulation puis de « Pont »".
    const Jointure puis(QueryToLanguage::tr("%1 puis %2"));
    return motifSuivi(liste.first()).arg(premier, puis.plier(autres));
}

/**
 * A text typed by a user, between guillemets. What a listener would not
 * hear is named, in its place: blanks at either end, tabulations and line
 * breaks anywhere ("« Du » suivi d'une tabulation puis de « Pont »"). The
 * screen shows the same words, so that a line break never breaks the line
 * of a list.
 */
QString citation(const QString &texte, const QString &siVide)
{
    if (texte.isEmpty())
        return siVide;
    const QList<Morceau> liste = morceaux(texte);
    const bool visible = std::any_of(liste.cbegin(), liste.cend(),
                                     [](const Morceau &m) { return m.sorte == Invisible::Non; });
    if (!visible) {
        if (liste.size() == 1 && liste.first().nombre == 1) {
            switch (liste.first().sorte) {
            case Invisible::Tabulation:
                return QueryToLanguage::tr("un texte fait d'une seule tabulation");
            case Invisible::SautDeLigne:
                return QueryToLanguage::tr("un texte fait d'un seul saut de ligne");
            default:
                //: An expression of one blank: "le nom contient un texte fait d'un seul espace".
                return QueryToLanguage::tr("un texte fait d'un seul espace");
            }
        }
        //: An expression with nothing visible; %1 starts with "de":
        //: "un texte fait de 3 espaces", "un texte fait d'une tabulation suivie d'un espace".
        return QueryToLanguage::tr("un texte fait %1").arg(suite(liste, true));
    }
    return suite(liste, false);
}

QString brut(const QVariant &valeur)
{
    //: A stored value whose text is empty.
    return citation(valeur.toString(), QueryToLanguage::tr("vide"));
}

QString nonReconnue(const QVariant &valeur)
{
    //: A stored bound that cannot be read as what the criterion expects.
    return QueryToLanguage::tr("la valeur non reconnue %1").arg(brut(valeur));
}

using Valeurs::estFlottant;
using Valeurs::renseignee;

QString valeurEntiere(const QVariant &valeur)
{
    if (!renseignee(valeur)) {
        //: An integer bound left empty: "est égal à une valeur non renseignée".
        return QueryToLanguage::tr("une valeur non renseignée");
    }
    if (estFlottant(valeur)) {
        const double d = valeur.toDouble();
        if (!std::isfinite(d))
            return nonReconnue(valeur);
        if (d == std::trunc(d) && std::fabs(d) < 9e15)
            return nombre(static_cast<qint64>(d));
        return decimal(d);
    }
    const int type = valeur.metaType().id();
    bool ok = false;
    if (type == QMetaType::ULongLong || type == QMetaType::ULong) {
        // toLongLong() would answer -1 for the largest ones, and say it is fine.
        const qulonglong n = valeur.toULongLong(&ok);
        return ok ? naturel(n) : nonReconnue(valeur);
    }
    const qlonglong n = valeur.toLongLong(&ok);
    return ok ? nombre(n) : nonReconnue(valeur);
}

QString mois(int numero)
{
    switch (numero) {
    case 1:
        //: Month name in a date such as "1er janvier 2011".
        return QueryToLanguage::tr("janvier");
    case 2:
        return QueryToLanguage::tr("février");
    case 3:
        return QueryToLanguage::tr("mars");
    case 4:
        return QueryToLanguage::tr("avril");
    case 5:
        return QueryToLanguage::tr("mai");
    case 6:
        return QueryToLanguage::tr("juin");
    case 7:
        return QueryToLanguage::tr("juillet");
    case 8:
        return QueryToLanguage::tr("août");
    case 9:
        return QueryToLanguage::tr("septembre");
    case 10:
        return QueryToLanguage::tr("octobre");
    case 11:
        return QueryToLanguage::tr("novembre");
    case 12:
        return QueryToLanguage::tr("décembre");
    default:
        return QString::number(numero);
    }
}

/// "1er mars 2011", "2 mars 2011".
QString date(const QDate &jour)
{
    QString numero = QString::number(jour.day());
    if (jour.day() == 1) {
        //: The first day of a month, in a date: "1er mars 2011".
        numero = QueryToLanguage::tr("1er");
    }
    //: A date: day, month name, year ("1er mars 2011").
    return QueryToLanguage::tr("%1\u00A0%2 %3")
        .arg(numero, mois(jour.month()), QString::number(jour.year()));
}

/// "8 h", "8 h 05", "8 h 5 min 15 s", "8 h 0 min 0 s 5 ms".
QString heure(const QTime &moment)
{
    const QString h = QString::number(moment.hour());
    if (moment.second() == 0 && moment.msec() == 0) {
        if (moment.minute() == 0) {
            //: A time of day on the hour: "8 h".
            return QueryToLanguage::tr("%1\u00A0h").arg(h);
        }
        const QString minutes = QStringLiteral("%1").arg(moment.minute(), 2, 10, QLatin1Char('0'));
        //: A time of day with minutes: "8 h 30", "8 h 05".
        return QueryToLanguage::tr("%1\u00A0h\u00A0%2").arg(h, minutes);
    }
    const QString m = QString::number(moment.minute());
    const QString s = QString::number(moment.second());
    if (moment.msec() == 0) {
        //: A time of day with seconds: "8 h 30 min 15 s".
        return QueryToLanguage::tr("%1\u00A0h\u00A0%2\u00A0min\u00A0%3\u00A0s").arg(h, m, s);
    }
    //: A time of day with milliseconds: "8 h 0 min 0 s 5 ms".
    return QueryToLanguage::tr("%1\u00A0h\u00A0%2\u00A0min\u00A0%3\u00A0s\u00A0%4\u00A0ms")
        .arg(h, m, s, QString::number(moment.msec()));
}

Borne jourAbsolu(const QDate &jour)
{
    //: A day as a bound: "tombe le 1er mars 2011".
    return {QueryToLanguage::tr("le %1", "date").arg(date(jour)), false};
}

/// Whether @p moment names a day and a time. Not QDateTime::isValid(): a
/// local time that a change to summer time skips is invalid for Qt, but
/// date() and time() still answer what was set, and that is what to read.
bool lisible(const QDateTime &moment)
{
    return moment.date().isValid() && moment.time().isValid();
}

Borne momentAbsolu(const QDateTime &moment)
{
    //: A date and time as a bound: "tombe le 1er mars 2011 à 8 h 30".
    return {QueryToLanguage::tr("le %1 à %2").arg(date(moment.date()), heure(moment.time())),
            false};
}

/// "3 mois", "1 an".
QString duree(quint64 n, int unite)
{
    const QString c = naturel(n);
    const bool un = n == 1;
    switch (unite) {
    case CritereDateTime::Annees:
        // The literal is split after the no-break space, or lupdate would
        // read the "a" as a digit of the \u escape.
        return un ? QueryToLanguage::tr("%1\u00A0"
                                        "an")
                        .arg(c)
                  : QueryToLanguage::tr("%1\u00A0"
                                        "ans")
                        .arg(c);
    case CritereDateTime::Trimestres:
        return un ? QueryToLanguage::tr("%1\u00A0trimestre").arg(c)
                  : QueryToLanguage::tr("%1\u00A0trimestres").arg(c);
    case CritereDateTime::Mois:
        if (un) {
            //: One month: "1 mois".
            return QueryToLanguage::tr("%1\u00A0mois", "singular").arg(c);
        }
        //: Several months: "3 mois".
        return QueryToLanguage::tr("%1\u00A0mois", "plural").arg(c);
    case CritereDateTime::Semaines:
        return un ? QueryToLanguage::tr("%1\u00A0semaine").arg(c)
                  : QueryToLanguage::tr("%1\u00A0semaines").arg(c);
    default:
        return un ? QueryToLanguage::tr("%1\u00A0jour").arg(c)
                  : QueryToLanguage::tr("%1\u00A0jours").arg(c);
    }
}

/// A period bound names one day: today moved by a count of periods; 0 is
/// today, whatever the unit.
Borne periode(qint64 compte, int unite)
{
    if (compte == 0) {
        //: A bound of 0 periods from today: today itself, whatever the unit.
        return {QueryToLanguage::tr("aujourd'hui"), false};
    }
    const QString temps = duree(grandeur(compte), unite);
    if (compte < 0) {
        //: A day in the past: "aujourd'hui moins 3 mois" (the day three months ago).
        return {QueryToLanguage::tr("aujourd'hui moins %1").arg(temps), false};
    }
    //: A day in the future: "aujourd'hui plus 2 semaines" (the day two weeks from now).
    return {QueryToLanguage::tr("aujourd'hui plus %1").arg(temps), false};
}

Borne nonRenseignee(Famille famille)
{
    if (famille == Famille::Heure) {
        //: A time bound left empty: "est avant une heure non renseignée".
        return {QueryToLanguage::tr("une heure non renseignée"), true};
    }
    //: A date bound left empty: "tombe avant une date non renseignée".
    return {QueryToLanguage::tr("une date non renseignée"), true};
}

/// A bound of a date or time criterion, read by its unit; a value of no
/// known unit is read by its type.
Borne borneTemporelle(const QVariant &valeur, int unite, Famille famille)
{
    if (!renseignee(valeur))
        return nonRenseignee(famille);
    switch (unite) {
    case CritereDateTime::Date: {
        const QDate jour = valeur.toDate();
        return jour.isValid() ? jourAbsolu(jour) : Borne {nonReconnue(valeur), true};
    }
    case CritereDateTime::DateHeure: {
        const QDateTime moment = valeur.toDateTime();
        return lisible(moment) ? momentAbsolu(moment) : Borne {nonReconnue(valeur), true};
    }
    case CritereDateTime::Heure: {
        const QTime moment = valeur.toTime();
        return moment.isValid() ? Borne {heure(moment), true} : Borne {nonReconnue(valeur), true};
    }
    default:
        break;
    }
    if (CritereDateTime::isPeriode(unite)) {
        bool ok = false;
        const qlonglong compte = valeur.toLongLong(&ok);
        if (ok && !estFlottant(valeur))
            return periode(compte, unite);
        return {nonReconnue(valeur), true};
    }
    const int type = valeur.metaType().id();
    if (type == QMetaType::QDate && valeur.toDate().isValid())
        return jourAbsolu(valeur.toDate());
    if (type == QMetaType::QDateTime && lisible(valeur.toDateTime()))
        return momentAbsolu(valeur.toDateTime());
    if (type == QMetaType::QTime && valeur.toTime().isValid())
        return {heure(valeur.toTime()), true};
    //: A bound in a unit this version does not know: "la valeur « 3 » d'unité inconnue".
    return {QueryToLanguage::tr("la valeur %1 d'unité inconnue").arg(brut(valeur)), true};
}

// --- Range clauses ----------------------------------------------------------

QString motifDefini(bool feminin, bool inverse)
{
    if (inverse) {
        return feminin ? QueryToLanguage::tr("%1 n'est pas définie")
                       : QueryToLanguage::tr("%1 n'est pas défini");
    }
    return feminin ? QueryToLanguage::tr("%1 est définie") : QueryToLanguage::tr("%1 est défini");
}

QString motifNombre(int regle, bool f, bool inverse)
{
    switch (regle) {
    case CritereRange::Egal:
        if (inverse) {
            return f ? QueryToLanguage::tr("%1 n'est pas égale à %2")
                     : QueryToLanguage::tr("%1 n'est pas égal à %2");
        }
        return f ? QueryToLanguage::tr("%1 est égale à %2")
                 : QueryToLanguage::tr("%1 est égal à %2");
    case CritereRange::InferieurOuEgal:
        if (inverse) {
            return f ? QueryToLanguage::tr("%1 n'est pas inférieure ou égale à %2")
                     : QueryToLanguage::tr("%1 n'est pas inférieur ou égal à %2");
        }
        return f ? QueryToLanguage::tr("%1 est inférieure ou égale à %2")
                 : QueryToLanguage::tr("%1 est inférieur ou égal à %2");
    case CritereRange::Inferieur:
        if (inverse) {
            return f ? QueryToLanguage::tr("%1 n'est pas inférieure à %2")
                     : QueryToLanguage::tr("%1 n'est pas inférieur à %2");
        }
        return f ? QueryToLanguage::tr("%1 est inférieure à %2")
                 : QueryToLanguage::tr("%1 est inférieur à %2");
    case CritereRange::SuperieurOuEgal:
        if (inverse) {
            return f ? QueryToLanguage::tr("%1 n'est pas supérieure ou égale à %2")
                     : QueryToLanguage::tr("%1 n'est pas supérieur ou égal à %2");
        }
        return f ? QueryToLanguage::tr("%1 est supérieure ou égale à %2")
                 : QueryToLanguage::tr("%1 est supérieur ou égal à %2");
    default:
        if (inverse) {
            return f ? QueryToLanguage::tr("%1 n'est pas supérieure à %2")
                     : QueryToLanguage::tr("%1 n'est pas supérieur à %2");
        }
        return f ? QueryToLanguage::tr("%1 est supérieure à %2")
                 : QueryToLanguage::tr("%1 est supérieur à %2");
    }
}

QString motifJour(int regle, bool inverse)
{
    switch (regle) {
    case CritereRange::Egal:
        if (inverse)
            return QueryToLanguage::tr("%1 ne tombe pas %2");
        //: A date criterion: "la date de naissance tombe le 1er mars 2011".
        return QueryToLanguage::tr("%1 tombe %2");
    case CritereRange::InferieurOuEgal:
        if (inverse)
            return QueryToLanguage::tr("%1 ne tombe pas au plus tard %2");
        return QueryToLanguage::tr("%1 tombe au plus tard %2");
    case CritereRange::Inferieur:
        return inverse ? QueryToLanguage::tr("%1 ne tombe pas avant %2")
                       : QueryToLanguage::tr("%1 tombe avant %2");
    case CritereRange::SuperieurOuEgal:
        if (inverse)
            return QueryToLanguage::tr("%1 ne tombe pas au plus tôt %2");
        return QueryToLanguage::tr("%1 tombe au plus tôt %2");
    default:
        return inverse ? QueryToLanguage::tr("%1 ne tombe pas après %2")
                       : QueryToLanguage::tr("%1 tombe après %2");
    }
}

QString motifHeure(int regle, bool inverse)
{
    switch (regle) {
    case CritereRange::Egal:
        if (inverse)
            return QueryToLanguage::tr("%1 n'est pas %2", "time");
        //: A time-of-day criterion: "l'heure d'arrivée est 8 h 30".
        return QueryToLanguage::tr("%1 est %2", "time");
    case CritereRange::InferieurOuEgal:
        if (inverse)
            return QueryToLanguage::tr("%1 n'est pas au plus tard %2");
        return QueryToLanguage::tr("%1 est au plus tard %2");
    case CritereRange::Inferieur:
        return inverse ? QueryToLanguage::tr("%1 n'est pas avant %2")
                       : QueryToLanguage::tr("%1 est avant %2");
    case CritereRange::SuperieurOuEgal:
        if (inverse)
            return QueryToLanguage::tr("%1 n'est pas au plus tôt %2");
        return QueryToLanguage::tr("%1 est au plus tôt %2");
    default:
        return inverse ? QueryToLanguage::tr("%1 n'est pas après %2")
                       : QueryToLanguage::tr("%1 est après %2");
    }
}

/// A clause with one comparison: %1 the field, %2 the value.
QString motifComparaison(Famille famille, int regle, bool feminin, bool inverse)
{
    switch (famille) {
    case Famille::Nombre:
        return motifNombre(regle, feminin, inverse);
    case Famille::Jour:
        return motifJour(regle, inverse);
    case Famille::Heure:
        return motifHeure(regle, inverse);
    }
    return QString();
}

/// Both bounds included: "est compris entre %2 et %3".
QString motifEntre(Famille famille, bool f, bool inverse)
{
    if (famille == Famille::Jour) {
        if (inverse)
            return QueryToLanguage::tr("%1 ne tombe pas entre %2 et %3");
        //: Both days included.
        return QueryToLanguage::tr("%1 tombe entre %2 et %3");
    }
    if (inverse) {
        return f ? QueryToLanguage::tr("%1 n'est pas comprise entre %2 et %3")
                 : QueryToLanguage::tr("%1 n'est pas compris entre %2 et %3");
    }
    //: Both bounds included.
    return f ? QueryToLanguage::tr("%1 est comprise entre %2 et %3")
             : QueryToLanguage::tr("%1 est compris entre %2 et %3");
}

/// Both bounds excluded.
QString motifStrictementEntre(Famille famille, bool f, bool inverse)
{
    if (famille == Famille::Jour) {
        if (inverse)
            return QueryToLanguage::tr("%1 ne tombe pas strictement entre %2 et %3");
        return QueryToLanguage::tr("%1 tombe strictement entre %2 et %3");
    }
    if (inverse) {
        return f ? QueryToLanguage::tr("%1 n'est pas strictement comprise entre %2 et %3")
                 : QueryToLanguage::tr("%1 n'est pas strictement compris entre %2 et %3");
    }
    return f ? QueryToLanguage::tr("%1 est strictement comprise entre %2 et %3")
             : QueryToLanguage::tr("%1 est strictement compris entre %2 et %3");
}

/// Lower bound %2 included, upper bound %3 excluded.
QString motifInclusExclu(Famille famille, bool f, bool inverse)
{
    switch (famille) {
    case Famille::Nombre:
        if (inverse && f) {
            return QueryToLanguage::tr(
                "%1 n'est pas à la fois supérieure ou égale à %2 et inférieure à %3");
        }
        if (inverse) {
            return QueryToLanguage::tr(
                "%1 n'est pas à la fois supérieur ou égal à %2 et inférieur à %3");
        }
        return f ? QueryToLanguage::tr("%1 est supérieure ou égale à %2 et inférieure à %3")
                 : QueryToLanguage::tr("%1 est supérieur ou égal à %2 et inférieur à %3");
    case Famille::Jour:
        if (inverse)
            return QueryToLanguage::tr("%1 ne tombe pas à la fois au plus tôt %2 et avant %3");
        return QueryToLanguage::tr("%1 tombe au plus tôt %2 et avant %3");
    case Famille::Heure:
        if (inverse)
            return QueryToLanguage::tr("%1 n'est pas à la fois au plus tôt %2 et avant %3");
        return QueryToLanguage::tr("%1 est au plus tôt %2 et avant %3");
    }
    return QString();
}

/// Lower bound %2 excluded, upper bound %3 included.
QString motifExcluInclus(Famille famille, bool f, bool inverse)
{
    switch (famille) {
    case Famille::Nombre:
        if (inverse && f) {
            return QueryToLanguage::tr(
                "%1 n'est pas à la fois supérieure à %2 et inférieure ou égale à %3");
        }
        if (inverse) {
            return QueryToLanguage::tr(
                "%1 n'est pas à la fois supérieur à %2 et inférieur ou égal à %3");
        }
        return f ? QueryToLanguage::tr("%1 est supérieure à %2 et inférieure ou égale à %3")
                 : QueryToLanguage::tr("%1 est supérieur à %2 et inférieur ou égal à %3");
    case Famille::Jour:
        if (inverse)
            return QueryToLanguage::tr("%1 ne tombe pas à la fois après %2 et au plus tard %3");
        return QueryToLanguage::tr("%1 tombe après %2 et au plus tard %3");
    case Famille::Heure:
        if (inverse)
            return QueryToLanguage::tr("%1 n'est pas à la fois après %2 et au plus tard %3");
        return QueryToLanguage::tr("%1 est après %2 et au plus tard %3");
    }
    return QString();
}

QString toutesValeurs(const Sujet &sujet, bool aucune)
{
    if (aucune) {
        //: A criterion that keeps no value at all.
        return QueryToLanguage::tr("aucune valeur n'est retenue pour %1").arg(sujet.groupe);
    }
    //: A criterion that sets no condition.
    return QueryToLanguage::tr("%1 peut prendre n'importe quelle valeur").arg(sujet.groupe);
}

/// Reads the two sides of a range, with the words of one family.
class LecteurIntervalle
{
public:
    LecteurIntervalle(const CritereRange &critere, Famille famille)
        : mCritere(critere)
        , mFamille(famille)
        , mSujet(sujetDe(critere))
        , mInverse(critere.getInversion())
    {
    }

    Proposition lire() const
    {
        using R = CritereRange;
        const int g = mCritere.operateurG();
        const int d = mCritere.operateurD();
        if (g == R::AucuneBorne && d == R::AucuneBorne)
            return {toutesValeurs(mSujet, mInverse)};
        if (g == R::AucuneBorne || d == R::AucuneBorne || (g == R::EstDefini && d == R::EstDefini))
            return {clause(g != R::AucuneBorne, mSujet.groupe, mInverse)};

        // The same comparison on both sides says it once: the time editor
        // writes "= 8 h" on both sides for an equality, and "est 8 h et elle
        // est 8 h" would sound like two conditions. Equal words name equal
        // bounds, whatever their units ("aujourd'hui" in days or in months).
        if (g == d && borne(true, g).texte == borne(false, d).texte)
            return {clause(true, mSujet.groupe, mInverse)};

        const bool minorant = g == R::SuperieurOuEgal || g == R::Superieur;
        const bool majorant = d == R::InferieurOuEgal || d == R::Inferieur;
        if (minorant && majorant) {
            const bool inclusG = g == R::SuperieurOuEgal;
            const bool inclusD = d == R::InferieurOuEgal;
            // "Between 8 h and 8 h", both included, is 8 h.
            if (inclusG && inclusD
                && borne(true, R::AucuneBorne).texte == borne(false, R::AucuneBorne).texte) {
                const QString motif = motifComparaison(mFamille, R::Egal, mSujet.feminin, mInverse);
                return {motif.arg(mSujet.groupe, borne(true, R::Egal).texte)};
            }
            QString motif;
            if (inclusG && inclusD)
                motif = motifEntre(mFamille, mSujet.feminin, mInverse);
            else if (!inclusG && !inclusD)
                motif = motifStrictementEntre(mFamille, mSujet.feminin, mInverse);
            else if (inclusG)
                motif = motifInclusExclu(mFamille, mSujet.feminin, mInverse);
            else
                motif = motifExcluInclus(mFamille, mSujet.feminin, mInverse);
            // "tombe entre 8 h et 9 h", but "tombe au plus tôt à 8 h et avant 9 h".
            const bool entre = inclusG && inclusD;
            const QString bas = borne(true, entre ? int(R::AucuneBorne) : g).texte;
            const QString haut = borne(false, entre ? int(R::AucuneBorne) : d).texte;
            return {motif.arg(mSujet.groupe, bas, haut), Liaison::Aucune, false};
        }

        // Any other pair of sides: one clause each, the second about "il"/"elle".
        // Inverted, "A et B" reads "non A ou non B".
        const QString premiere = clause(true, mSujet.groupe, mInverse);
        const QString seconde = clause(false, mSujet.pronom, mInverse);
        if (mInverse) {
            //: Two negated clauses on one field:
            //: "le nombre de visites n'est pas défini ou il n'est pas inférieur à 10".
            return {QueryToLanguage::tr("%1 ou %2", "clauses").arg(premiere, seconde), Liaison::Ou,
                    false};
        }
        //: Two clauses on one field: "le nombre de visites est défini et il est inférieur à 10".
        return {QueryToLanguage::tr("%1 et %2", "clauses").arg(premiere, seconde), Liaison::Et,
                false};
    }

private:
    /// @p regle says which preposition the bound follows; AucuneBorne for none.
    Borne borne(bool gauche, int regle) const
    {
        const QVariant valeur = gauche ? mCritere.valeurG() : mCritere.valeurD();
        if (mFamille == Famille::Nombre)
            return {valeurEntiere(valeur), false};
        const auto &temporel = static_cast<const CritereDateTime &>(mCritere);
        const int unite = gauche ? temporel.uniteG() : temporel.uniteD();
        Borne b = borneTemporelle(valeur, unite, mFamille);
        // "tombe à 8 h 30", "tombe au plus tard à 8 h 30", but "tombe avant 8 h 30".
        if (mFamille == Famille::Jour && b.nominale
            && (regle == CritereRange::Egal || regle == CritereRange::InferieurOuEgal
                || regle == CritereRange::SuperieurOuEgal)) {
            //: A time or an unreadable value after "tombe": "tombe à 8 h 30".
            b.texte = QueryToLanguage::tr("à %1").arg(b.texte);
        }
        return b;
    }

    QString clause(bool gauche, const QString &sujet, bool inverse) const
    {
        const int regle = gauche ? mCritere.operateurG() : mCritere.operateurD();
        if (regle == CritereRange::EstDefini)
            return motifDefini(mSujet.feminin, inverse).arg(sujet);
        return motifComparaison(mFamille, regle, mSujet.feminin, inverse)
            .arg(sujet, borne(gauche, regle).texte);
    }

    const CritereRange &mCritere;
    Famille mFamille;
    Sujet mSujet;
    bool mInverse;
};

// --- Leaves -----------------------------------------------------------------

Proposition decrire(const CritereBooleen &critere)
{
    const Sujet sujet = sujetDe(critere);
    QString motif;
    if (critere.getInversion()) {
        motif = critere.getState() ? QueryToLanguage::tr("%1 ne vaut pas oui")
                                   : QueryToLanguage::tr("%1 ne vaut pas non");
    } else {
        motif = critere.getState() ? QueryToLanguage::tr("%1 vaut oui")
                                   : QueryToLanguage::tr("%1 vaut non");
    }
    return {motif.arg(sujet.groupe)};
}

/// "le nom est vide": a text equal to the empty text, or an enumeration
/// whose only accepted value is empty. "Vide" agrees with no gender.
QString estVide(const Sujet &sujet, bool inverse)
{
    if (inverse)
        return QueryToLanguage::tr("%1 n'est pas vide").arg(sujet.groupe);
    //: A text or an enumeration value that is empty: "le nom est vide".
    return QueryToLanguage::tr("%1 est vide").arg(sujet.groupe);
}

QString motifChaine(int regle, bool f, bool inverse)
{
    switch (regle) {
    case CritereChaine::EstEgal:
        if (inverse) {
            return f ? QueryToLanguage::tr("%1 n'est pas égale à %2", "text")
                     : QueryToLanguage::tr("%1 n'est pas égal à %2", "text");
        }
        return f ? QueryToLanguage::tr("%1 est égale à %2", "text")
                 : QueryToLanguage::tr("%1 est égal à %2", "text");
    case CritereChaine::EstSimilaire:
        if (inverse)
            return QueryToLanguage::tr("%1 n'est pas similaire à %2");
        return QueryToLanguage::tr("%1 est similaire à %2");
    case CritereChaine::CommencePar:
        if (inverse)
            return QueryToLanguage::tr("%1 ne commence pas par %2");
        return QueryToLanguage::tr("%1 commence par %2");
    case CritereChaine::FiniPar:
        // "se termine par" rather than "finit par", which can be heard as
        // the verb "finir" ending a sentence.
        return inverse ? QueryToLanguage::tr("%1 ne se termine pas par %2")
                       : QueryToLanguage::tr("%1 se termine par %2");
    default:
        return inverse ? QueryToLanguage::tr("%1 ne contient pas %2")
                       : QueryToLanguage::tr("%1 contient %2");
    }
}

Proposition decrire(const CritereChaine &critere)
{
    const Sujet sujet = sujetDe(critere);
    const bool inverse = critere.getInversion();
    if (critere.getCheckRule() == CritereChaine::EstDefini)
        return {motifDefini(sujet.feminin, inverse).arg(sujet.groupe)};
    if (critere.getCheckRule() == CritereChaine::EstEgal && critere.getExpression().isEmpty())
        return {estVide(sujet, inverse)};
    //: An empty text expression: "le nom est égal à un texte vide".
    const QString vide = QueryToLanguage::tr("un texte vide");
    const QString expression = citation(critere.getExpression(), vide);
    const QString motif = motifChaine(critere.getCheckRule(), sujet.feminin, inverse);
    return {motif.arg(sujet.groupe, expression)};
}

Proposition decrire(const CritereEnum &critere)
{
    const Sujet sujet = sujetDe(critere);
    const bool inverse = critere.getInversion();
    QStringList valeurs;
    bool vide = false;
    const QStringList activees = sansDoublons(critere.activatedValues());
    for (const QString &valeur : activees) {
        // The stored value decides; the user reads its label (a day's or a
        // month's name in the current language).
        if (valeur.isEmpty())
            vide = true;
        else
            valeurs.append(citation(critere.libelle(valeur), QString()));
    }
    if (vide && valeurs.isEmpty())
        return {estVide(sujet, inverse)};
    if (vide) {
        // The empty value, an adjective among nouns, goes last, where it
        // reads as French: "est « Mensuel » ou vide", "n'est ni « Mensuel »
        // ni vide". The order of the values changes nothing.
        //: The empty value of an enumeration, last of a list: "est « Mensuel » ou vide".
        valeurs.append(QueryToLanguage::tr("vide", "enumeration value"));
    }
    if (valeurs.isEmpty())
        return {toutesValeurs(sujet, !inverse)};
    const bool simple = valeurs.size() == 1;
    if (!inverse) {
        //: An enumeration: "le sexe est « Femme »", "le jour est « Samedi » ou « Dimanche »".
        const QString motif = QueryToLanguage::tr("%1 est %2", "enumeration");
        return {motif.arg(sujet.groupe, joindre(valeurs, false)), Liaison::Aucune, simple};
    }
    if (simple) {
        const QString motif = QueryToLanguage::tr("%1 n'est pas %2", "enumeration");
        return {motif.arg(sujet.groupe, valeurs.first())};
    }
    if (valeurs.size() == 2) {
        const QString motif = QueryToLanguage::tr("%1 n'est ni %2 ni %3");
        return {motif.arg(sujet.groupe, valeurs.at(0), valeurs.at(1)), Liaison::Aucune, false};
    }
    //: Three values or more: %2 is "« A », ni « B », ni « C »".
    const QString motif = QueryToLanguage::tr("%1 n'est ni %2");
    return {motif.arg(sujet.groupe, suiteNi(valeurs)), Liaison::Aucune, false};
}

Proposition decrire(const CritereEntier &critere)
{
    if (critere.operateurG() != CritereRange::AucuneBorne
        || critere.operateurD() != CritereRange::AucuneBorne)
        return LecteurIntervalle(critere, Famille::Nombre).lire();

    const Sujet sujet = sujetDe(critere);
    const bool inverse = critere.getInversion();
    QStringList valeurs;
    const QList<int> liste = critere.getValues();
    for (int valeur : liste)
        valeurs.append(nombre(valeur));
    valeurs = sansDoublons(valeurs);
    if (valeurs.isEmpty())
        return {toutesValeurs(sujet, inverse)};
    const bool simple = valeurs.size() == 1;
    if (!inverse) {
        //: A list of accepted numbers: "le nombre de visites vaut 1, 3 ou 7".
        const QString motif = QueryToLanguage::tr("%1 vaut %2");
        return {motif.arg(sujet.groupe, joindre(valeurs, false)), Liaison::Aucune, simple};
    }
    if (simple)
        return {QueryToLanguage::tr("%1 ne vaut pas %2").arg(sujet.groupe, valeurs.first())};
    if (valeurs.size() == 2) {
        const QString motif = QueryToLanguage::tr("%1 ne vaut ni %2 ni %3");
        return {motif.arg(sujet.groupe, valeurs.at(0), valeurs.at(1)), Liaison::Aucune, false};
    }
    //: Three values or more: %2 is "1, ni 3, ni 7".
    const QString motif = QueryToLanguage::tr("%1 ne vaut ni %2");
    return {motif.arg(sujet.groupe, suiteNi(valeurs)), Liaison::Aucune, false};
}

Proposition decrire(const CritereDate &critere)
{
    return LecteurIntervalle(critere, Famille::Jour).lire();
}

Proposition decrire(const CritereTime &critere)
{
    return LecteurIntervalle(critere, Famille::Heure).lire();
}

/// Reaches the decrire() of a criterion of any kind.
class Aiguilleur : public QueryVisitor
{
public:
    using QueryVisitor::visit;
    void visit(const QuerySearch &) override { }
    void visit(const CritereOperateur &) override { }
    void visit(const CritereBooleen &critere) override { resultat = decrire(critere); }
    void visit(const CritereChaine &critere) override { resultat = decrire(critere); }
    void visit(const CritereEnum &critere) override { resultat = decrire(critere); }
    void visit(const CritereEntier &critere) override { resultat = decrire(critere); }
    void visit(const CritereDate &critere) override { resultat = decrire(critere); }
    void visit(const CritereTime &critere) override { resultat = decrire(critere); }

    Proposition resultat;
};

Proposition proposition(const CritereRecherche &critere)
{
    Aiguilleur aiguilleur;
    critere.accept(aiguilleur);
    return aiguilleur.resultat;
}

// --- Groups -----------------------------------------------------------------

const CritereOperateur *commeGroupe(const CritereRecherche *critere)
{
    return dynamic_cast<const CritereOperateur *>(critere);
}

/// A group as it reads: the group a chain of wrappers leads to, and whether
/// the inversions along the chain, taken together, turn it over.
struct Vue
{
    const CritereOperateur *groupe;
    bool inverse;

    bool et() const { return groupe->getOperateur() == CritereOperateur::Et; }
};

/**
 * A group that only wraps another group says what the inner one says, at
 * any depth. An inverted wrapper turns the inner group over ("non (A ou B)"
 * reads "aucune des conditions suivantes n'est remplie"), and two
 * inversions cancel. Each wrapper is passed once.
 */
Vue effectif(const CritereOperateur &g)
{
    Vue vue {&g, g.getInversion()};
    for (;;) {
        const QList<CritereRecherche *> enfants = vue.groupe->getCriteres();
        const CritereOperateur *seul = enfants.size() == 1 ? commeGroupe(enfants.first()) : nullptr;
        if (!seul)
            return vue;
        vue.groupe = seul;
        vue.inverse = vue.inverse != seul->getInversion();
    }
}

/// The heading of a group of @p nombre conditions.
QString entete(bool et, bool inverse, qsizetype nombre)
{
    if (nombre == 1) {
        // "And" and "or" are the same over one condition; a plural heading
        // would have the listener wait for a second one.
        if (inverse) {
            //: Heading of an inverted group of one condition.
            return QueryToLanguage::tr("la condition suivante n'est pas remplie");
        }
        //: Heading of a group of one condition.
        return QueryToLanguage::tr("la condition suivante est remplie");
    }
    if (et) {
        if (inverse) {
            //: Heading of an inverted AND group.
            return QueryToLanguage::tr("les conditions suivantes ne sont pas toutes remplies");
        }
        //: Heading of an AND group.
        return QueryToLanguage::tr("toutes les conditions suivantes sont remplies");
    }
    if (inverse) {
        //: Heading of an inverted OR group.
        return QueryToLanguage::tr("aucune des conditions suivantes n'est remplie");
    }
    //: Heading of an OR group.
    return QueryToLanguage::tr("au moins une des conditions suivantes est remplie");
}

QString groupeVide()
{
    //: An item of a list of conditions that is an empty group.
    return QueryToLanguage::tr("aucune condition (groupe vide)");
}

/**
 * A group's children, with the clause of each condition among them worked
 * out once: deciding whether the group fits on one line and writing its
 * list then use the same clauses.
 */
struct Contenu
{
    QList<CritereRecherche *> enfants;
    QList<Proposition> propositions; ///< one per child; empty for a group
    bool conditionsSeules = true; ///< no group among the children
};

Contenu contenu(const CritereOperateur &g)
{
    Contenu c;
    c.enfants = g.getCriteres();
    c.propositions.reserve(c.enfants.size());
    for (const CritereRecherche *enfant : std::as_const(c.enfants)) {
        if (commeGroupe(enfant)) {
            c.conditionsSeules = false;
            c.propositions.append(Proposition());
        } else {
            c.propositions.append(proposition(*enfant));
        }
    }
    return c;
}

/// A group of one condition in one sentence:
/// "la condition suivante n'est pas remplie : le sexe est « Femme »".
QString uneCondition(const Vue &vue, const Proposition &condition)
{
    //: A group of one condition: its heading, then the condition.
    return QueryToLanguage::tr("%1\u00A0: %2", "one condition")
        .arg(entete(vue.et(), vue.inverse, 1), condition.texte);
}

/**
 * The one-line form of a non-empty group ("A, B et C"), or null when it
 * would not read without ambiguity: never for a group that holds a group,
 * nor for an inverted group of more than one condition (an inverted single
 * condition reads with the singular heading). With more than one condition,
 * a leaf that joins two clauses with the other connective ("… ou il …" in a
 * list joined by "et") forbids it; when @p strict, so does any condition
 * with a list or connective of its own, as a line of a list must stay short
 * enough to follow aloud.
 */
QString surUneLigne(const Vue &vue, const Contenu &c, bool strict)
{
    if (!c.conditionsSeules)
        return QString();
    if (vue.inverse)
        return c.enfants.size() == 1 ? uneCondition(vue, c.propositions.first()) : QString();
    const Liaison contraire = vue.et() ? Liaison::Ou : Liaison::Et;
    const bool plusieurs = c.propositions.size() > 1;
    QStringList textes;
    textes.reserve(c.propositions.size());
    for (const Proposition &p : c.propositions) {
        if (plusieurs && ((strict && !p.simple) || p.liaison == contraire))
            return QString();
        textes.append(p.texte);
    }
    return joindre(textes, vue.et());
}

struct Ligne
{
    int niveau;
    QString numero; ///< the item's place: "2", "2.1"
    QString texte;
    bool entete;
};

/**
 * The items of a group's list, depth first. Every item carries its place,
 * "2", "2.1", "2.1.3", which is read aloud: a listener who hears "3."
 * after "2.2" knows that the sub-list of item 2 is over, at any depth,
 * without counting. Words that close a sub-list ("fin de la condition 2")
 * would say the same at the cost of a line per sub-list, and the screen
 * would show them too.
 */
void lignes(const Contenu &c, int niveau, const QString &parent, QList<Ligne> &sortie)
{
    for (qsizetype i = 0; i < c.enfants.size(); ++i) {
        const QString rang = QString::number(i + 1);
        QString numero = rang;
        if (!parent.isEmpty()) {
            //: The place of an item of a sub-list: "2.1", the first item under item 2.
            numero = QueryToLanguage::tr("%1.%2", "item number").arg(parent, rang);
        }
        const CritereOperateur *sous = commeGroupe(c.enfants.at(i));
        if (!sous) {
            sortie.append({niveau, numero, c.propositions.at(i).texte, false});
            continue;
        }
        const Vue vue = effectif(*sous);
        const Contenu sc = contenu(*vue.groupe);
        if (sc.enfants.isEmpty()) {
            sortie.append({niveau, numero, groupeVide(), false});
            continue;
        }
        const QString plate = surUneLigne(vue, sc, true);
        if (!plate.isNull()) {
            sortie.append({niveau, numero, plate, false});
            continue;
        }
        sortie.append({niveau, numero, entete(vue.et(), vue.inverse, sc.enfants.size()), true});
        lignes(sc, niveau + 1, numero, sortie);
    }
}

/// The children of a non-empty group as a numbered list, indented by
/// level: " ;" after each item, " :" after the heading of a sub-list, "."
/// after the very last item.
QString liste(const Contenu &c)
{
    QList<Ligne> toutes;
    lignes(c, 1, QString(), toutes);
    //: The place of an item of the first level: "1.", "2.".
    const QString motifRang = QueryToLanguage::tr("%1.", "item number");
    //: An item that introduces a sub-list:
    //: "2. au moins une des conditions suivantes est remplie :".
    const QString motifEntete = QueryToLanguage::tr("%1 %2\u00A0:", "item");
    //: The last item of a list of conditions: "3. le nom est défini.".
    const QString motifDernier = QueryToLanguage::tr("%1 %2.", "item");
    //: An item of a list of conditions, followed by another: "2.1 le nom est défini ;".
    const QString motifItem = QueryToLanguage::tr("%1 %2\u00A0;", "item");
    QString texte;
    for (qsizetype i = 0; i < toutes.size(); ++i) {
        const Ligne &ligne = toutes.at(i);
        const QString rang = ligne.niveau == 1 ? motifRang.arg(ligne.numero) : ligne.numero;
        const QString &motif = ligne.entete ? motifEntete
            : i == toutes.size() - 1        ? motifDernier
                                            : motifItem;
        if (i > 0)
            texte += QLatin1Char('\n');
        texte += QString(2 * ligne.niveau, QLatin1Char(' '));
        texte += motif.arg(rang, ligne.texte);
    }
    return texte;
}

// --- Whole search -----------------------------------------------------------

QString nomAffiche(const FieldDescriptor &champ)
{
    QString nom = champ.presentation().trimmed();
    if (nom.isEmpty())
        nom = champ.fieldName().trimmed();
    if (nom.isEmpty())
        nom = QueryToLanguage::tr("Champ sans nom");
    return nom;
}

QString paragrapheChamps(const QuerySearch &recherche)
{
    QStringList noms;
    const QList<ActivableField> champs = recherche.requestedFields();
    for (const ActivableField &champ : champs) {
        if (champ.isSelected() && champ.fieldDescriptor())
            noms.append(nomAffiche(*champ.fieldDescriptor()));
    }
    if (noms.isEmpty())
        return QueryToLanguage::tr("Aucun champ n'est affiché.");
    if (noms.size() == 1)
        return QueryToLanguage::tr("Champ affiché\u00A0: %1.").arg(noms.first());
    const QString liste = Jointure(QueryToLanguage::tr("%1, %2")).plier(noms);
    return QueryToLanguage::tr("Champs affichés, dans l'ordre\u00A0: %1.").arg(liste);
}

QString paragrapheCriteres(const QuerySearch &recherche)
{
    //: What a search selects when the host did not say (feminine plural).
    QString sujet = QueryToLanguage::tr("fiches");
    bool feminin = true;
    if (const GestionnaireChampsRecherches *g = recherche.gestionnaire()) {
        if (!g->sujet().trimmed().isEmpty()) {
            sujet = g->sujet().trimmed();
            feminin = g->genreSujet() == FieldDescriptor::Feminin;
        }
    }
    const CritereOperateur *racine = recherche.critere();
    const Vue vue = racine ? effectif(*racine) : Vue {nullptr, false};
    const Contenu c = racine ? contenu(*vue.groupe) : Contenu();
    if (c.enfants.isEmpty()) {
        if (feminin) {
            //: No condition; %1 is the feminine subject ("fiches").
            return QueryToLanguage::tr("Toutes les %1 sont retenues.").arg(sujet);
        }
        //: No condition; %1 is the masculine subject ("adhérents").
        return QueryToLanguage::tr("Tous les %1 sont retenus.").arg(sujet);
    }
    const QString plate = surUneLigne(vue, c, false);
    if (!plate.isNull()) {
        QString motif;
        if (feminin)
            motif = QueryToLanguage::tr("Sont retenues les %1 pour lesquelles %2.");
        else
            motif = QueryToLanguage::tr("Sont retenus les %1 pour lesquels %2.");
        return motif.arg(sujet, plate);
    }
    QString introduction;
    if (feminin) {
        //: Introduces a list of conditions; %2 is a group's heading.
        introduction = QueryToLanguage::tr("Sont retenues les %1 pour lesquelles %2\u00A0:");
    } else {
        //: Introduces a list of conditions; %2 is a group's heading.
        introduction = QueryToLanguage::tr("Sont retenus les %1 pour lesquels %2\u00A0:");
    }
    const QString titre = entete(vue.et(), vue.inverse, c.enfants.size());
    return introduction.arg(sujet, titre) + QLatin1Char('\n') + liste(c);
}

QString paragrapheTri(const QuerySearch &recherche)
{
    QStringList tris;
    const QList<OrderedField> champs = recherche.orderedFields();
    for (const OrderedField &champ : champs) {
        if (!champ.isSelected() || !champ.fieldDescriptor())
            continue;
        // The criteria's noun without its article: "par nombre de visites".
        const QString nom = sujetDe(champ.fieldDescriptor()).nom;
        if (champ.asc())
            tris.append(QueryToLanguage::tr("par %1 dans l'ordre croissant").arg(nom));
        else
            tris.append(QueryToLanguage::tr("par %1 dans l'ordre décroissant").arg(nom));
    }
    if (tris.isEmpty())
        return QueryToLanguage::tr("Les résultats ne sont pas triés.");
    //: Joins sort keys: "par nom dans l'ordre croissant, puis par prénom…".
    const QString liste = Jointure(QueryToLanguage::tr("%1, puis %2")).plier(tris);
    return QueryToLanguage::tr("Les résultats sont triés %1.").arg(liste);
}

QString phrase(const Proposition &p)
{
    //: A criterion's sentence standing alone.
    return QueryToLanguage::tr("%1.", "sentence").arg(majuscule(p.texte));
}

} // namespace

QueryToLanguage::QueryToLanguage() = default;
QueryToLanguage::~QueryToLanguage() = default;

QString QueryToLanguage::toStr() const
{
    return mTexte;
}

void QueryToLanguage::ajouter(const QString &paragraphe)
{
    if (!mTexte.isEmpty())
        mTexte += QStringLiteral("\n\n");
    mTexte += paragraphe;
}

QString QueryToLanguage::nombre(qint64 n)
{
    return ::nombre(n);
}

QString QueryToLanguage::text(const CritereRecherche *critere)
{
    if (!critere)
        return QString();
    if (const CritereOperateur *g = commeGroupe(critere)) {
        return majuscule(entete(g->getOperateur() == CritereOperateur::Et, g->getInversion(),
                                g->getCriteres().size()));
    }
    return majuscule(proposition(*critere).texte);
}

void QueryToLanguage::visit(const QuerySearch &search)
{
    ajouter(paragrapheChamps(search));
    ajouter(paragrapheCriteres(search));
    ajouter(paragrapheTri(search));
    if (search.groupBy())
        ajouter(tr("Les résultats sont groupés."));
    else
        ajouter(tr("Les résultats ne sont pas groupés."));
}

void QueryToLanguage::visit(const CritereOperateur &groupe)
{
    const Vue vue = effectif(groupe);
    const Contenu c = contenu(*vue.groupe);
    const QString titre = majuscule(entete(vue.et(), vue.inverse, c.enfants.size()));
    if (c.enfants.isEmpty()) {
        //: A group without conditions:
        //: "Toutes les conditions suivantes sont remplies : aucune condition (groupe vide)."
        ajouter(tr("%1\u00A0: %2.").arg(titre, groupeVide()));
        return;
    }
    // One condition (a group wrapping a group was unwrapped above) reads as
    // one sentence: "La condition suivante n'est pas remplie : le sexe est « Femme »."
    if (c.enfants.size() == 1) {
        ajouter(phrase({uneCondition(vue, c.propositions.first())}));
        return;
    }
    //: A group's heading before the list of its conditions.
    ajouter(tr("%1\u00A0:", "heading").arg(titre) + QLatin1Char('\n') + liste(c));
}

void QueryToLanguage::visit(const CritereBooleen &critere)
{
    ajouter(phrase(decrire(critere)));
}

void QueryToLanguage::visit(const CritereChaine &critere)
{
    ajouter(phrase(decrire(critere)));
}

void QueryToLanguage::visit(const CritereEnum &critere)
{
    ajouter(phrase(decrire(critere)));
}

void QueryToLanguage::visit(const CritereEntier &critere)
{
    ajouter(phrase(decrire(critere)));
}

void QueryToLanguage::visit(const CritereDate &critere)
{
    ajouter(phrase(decrire(critere)));
}

void QueryToLanguage::visit(const CritereTime &critere)
{
    ajouter(phrase(decrire(critere)));
}
