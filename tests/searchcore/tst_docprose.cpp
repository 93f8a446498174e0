/*
 * Keeps a documentation page of prose samples in step with what QueryToLanguage renders.
 * initTestCase reads the page named by the PROSE_PAGE macro with lirePage, builds the field
 * managers the samples need, then fills two maps from sample name to a builder lambda. tableRows
 * and textBlocks are data-driven: each sample found on the page becomes one row, and the builder
 * found under its name must return exactly the page's text. everySampleIsOnThePage checks the
 * other way round, so a name shown twice or a builder without a sample fails too.
 */
#include "fixtures.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/querytolanguage.h>

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTime>
#include <QtTest/QTest>

#include <ctime>
#include <functional>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

// docs/prose.md shows the prose with samples; this test renders each of
// them and compares, so that the page cannot drift from the code. A sample
// is a row of the table of the "Samples" section (a name, then the text of
// QueryToLanguage::text()) or a block fenced as "```text <name>" anywhere on
// the page (everything a QueryToLanguage wrote). Every name on the page
// needs a builder below, and every builder a sample on the page.

namespace {

using R = CritereRange;
using U = CritereDateTime;

// The path is fixed at build time by the PROSE_PAGE macro, a string literal.
QString cheminDeLaPage()
{
    return QStringLiteral(PROSE_PAGE);
}

struct Echantillon
{
    QString nom;
    QString texte;
    int ligne; // on the page, from 1
};

struct Page
{
    QList<Echantillon> lignes; // rows of the table of samples
    QList<Echantillon> blocs; // "```text <name>" blocks
    // Messages prefixed with their page line; thePageReads fails if any is present.
    QStringList erreurs; // what could not be read as a sample
};

// Reads the page line by line. A "## " heading turns table reading on only when it is exactly "##
// Samples", so tables elsewhere are ignored. A "```text" fence is read wherever it stands, up to
// the next line that is exactly "```".
Page lirePage(const QString &texte)
{
    Page page;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    // Matches a table's separator row such as "|---|---|" or "| :- | -: |": a pipe at each end
    // with only dashes, pipes, spaces and colons between.
    static const QRegularExpression separateur(QStringLiteral("^\\|[-| :]+\\|$"));
    bool echantillons = false;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString &ligne = lignes.at(i);
        const int numero = int(i + 1);
        if (ligne.startsWith(u"## "))
            echantillons = ligne == u"## Samples";
        if (ligne.startsWith(u"```text")) {
            // The name is what follows the 7 characters of "```text", trimmed: "```text
            // recherche-club" gives "recherche-club".
            const QString nom = ligne.mid(7).trimmed();
            QStringList contenu;
            qsizetype j = i + 1;
            while (j < lignes.size() && lignes.at(j) != u"```")
                contenu.append(lignes.at(j++));
            // An unnamed or unclosed block is reported and not kept. A kept block's lines are
            // joined with newlines, fences excluded.
            if (nom.isEmpty())
                page.erreurs.append(u"line %1: a text block without a name"_s.arg(numero));
            else if (j == lignes.size())
                page.erreurs.append(u"line %1: a text block never closed"_s.arg(numero));
            else
                page.blocs.append({nom, contenu.join(QLatin1Char('\n')), numero});
            // Skips to the closing fence, or past the end, so lines inside a block are never read
            // as table rows, even in the Samples section.
            i = j;
            continue;
        }
        if (!echantillons || !ligne.startsWith(u'|') || separateur.match(ligne).hasMatch())
            continue;
        // The heading row of a table is the one above its separator.
        if (i + 1 < lignes.size() && separateur.match(lignes.at(i + 1)).hasMatch())
            continue;
        // A row must open with "| " and close with " |". Dropping those 2 characters at each end
        // leaves the cells joined by " | ": "| a | b |" (9 characters) gives mid(2, 5) = "a | b",
        // then ["a", "b"]. A row with any other number of cells is reported.
        if (!ligne.startsWith(u"| ") || !ligne.endsWith(u" |")) {
            page.erreurs.append(QStringLiteral("line %1: not a row of two cells").arg(numero));
            continue;
        }
        const QStringList cellules = ligne.mid(2, ligne.size() - 4).split(QStringLiteral(" | "));
        if (cellules.size() != 2) {
            page.erreurs.append(QStringLiteral("line %1: not a row of two cells").arg(numero));
            continue;
        }
        page.lignes.append({cellules.at(0).trimmed(), cellules.at(1).trimmed(), numero});
    }
    return page;
}

// One side of a range: rule, value, unit.
struct Cote
{
    // The defaults make an unbounded side with no unit, which is what Libre is.
    int regle = R::AucuneBorne;
    QVariant valeur;
    int unite = U::AucuneUnite;
};

// Libre leaves a side open; Defini asks only that the field has a value.
const Cote Libre;
const Cote Defini{R::EstDefini, QVariant(), U::AucuneUnite};

// A date side always carries the Date unit; heure, periode and nombre below build a time with
// Heure, a signed count in a given unit, and a bare number without a unit.
Cote jour(int regle, int annee, int mois, int jour)
{
    return {regle, QVariant(QDate(annee, mois, jour)), U::Date};
}

Cote heure(int regle, int h, int m, int s = 0, int ms = 0)
{
    return {regle, QVariant(QTime(h, m, s, ms)), U::Heure};
}

Cote periode(int regle, int compte, int unite)
{
    return {regle, QVariant(compte), unite};
}

Cote nombre(int regle, const QVariant &valeur)
{
    return {regle, valeur, U::AucuneUnite};
}

// Builders: each answers a criterion the caller owns.

CritereRecherche *booleen(const FieldDescriptor *champ, bool etat, bool inverse = false)
{
    auto *c = new CritereBooleen(champ);
    c->setState(etat);
    c->setInversion(inverse);
    return c;
}

CritereRecherche *chaine(const FieldDescriptor *champ, int regle, const QString &expression,
                         bool inverse = false)
{
    auto *c = new CritereChaine(champ);
    c->setCheckRule(regle);
    c->setExpression(expression);
    c->setInversion(inverse);
    return c;
}

CritereRecherche *enumeration(const FieldDescriptor *champ, const QStringList &valeurs,
                              bool inverse = false)
{
    // Unlike the other builders, this one takes the criterion the descriptor creates, so its class
    // (plain, days or months) comes from the field. The static_cast assumes that criterion is a
    // CritereEnum.
    CritereRecherche *c = champ->critereRecherche();
    static_cast<CritereEnum *>(c)->setActivatedValues(valeurs);
    c->setInversion(inverse);
    return c;
}

CritereRecherche *entier(const FieldDescriptor *champ, const Cote &g, const Cote &d,
                         bool inverse = false)
{
    auto *c = new CritereEntier(champ);
    // An integer criterion takes only the rule and the value; the side's unit is not passed.
    c->setOperateurG(g.regle, g.valeur);
    c->setOperateurD(d.regle, d.valeur);
    c->setInversion(inverse);
    return c;
}

CritereRecherche *valeurs(const FieldDescriptor *champ, const QList<int> &liste,
                          bool inverse = false)
{
    auto *c = new CritereEntier(champ);
    c->setValues(liste);
    c->setInversion(inverse);
    return c;
}

// A date or a time, as the field's filtering type calls for.
CritereRecherche *moment(const FieldDescriptor *champ, const Cote &g, const Cote &d,
                         bool inverse = false)
{
    // The descriptor's criterion must be a date or a time one; for any other field the assertion
    // fires in debug builds.
    auto *c = dynamic_cast<CritereDateTime *>(champ->critereRecherche());
    Q_ASSERT(c);
    c->setOperateurG(g.regle, g.valeur, g.unite);
    c->setOperateurD(d.regle, d.valeur, d.unite);
    c->setInversion(inverse);
    return c;
}

CritereOperateur *groupe(bool et, const QList<CritereRecherche *> &enfants, bool inverse = false)
{
    auto *g = new CritereOperateur;
    g->setOperateur(et);
    g->setInversion(inverse);
    // appendCritere's result is ignored: every caller in this file passes newly built criteria,
    // which a group accepts.
    for (CritereRecherche *enfant : enfants)
        g->appendCritere(enfant);
    return g;
}

// The text of a tree item for the criterion @p c, which it destroys.
QString texte(CritereRecherche *c)
{
    // The unique_ptr destroys the criterion once its text is taken, and with a group every
    // criterion below it.
    const std::unique_ptr<CritereRecherche> critere(c);
    return QueryToLanguage::text(critere.get());
}

} // namespace

class TstDocProse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void thePageReads();
    void tableRows_data();
    void tableRows();
    void textBlocks_data();
    void textBlocks();
    void everySampleIsOnThePage();

private:
    void lignesDEchantillons(const QList<Echantillon> &echantillons);
    void verifier(const QMap<QString, std::function<QString()>> &constructeurs);
    void definirLignes();
    void definirBlocs();
    const FieldDescriptor *champ(const QString &nom) const;

    // Samples read from the page, filled once in initTestCase and used by every data function.
    Page mPage;
    std::unique_ptr<GestionnaireChampsRecherches> mG;
    // A second copy of the fixture fields, whose subject is set to a feminine noun for the
    // recherche-adherentes block.
    std::unique_ptr<GestionnaireChampsRecherches> mFeminin;
    // Extra fields the fixtures lack, searched by champ() after mG.
    GestionnaireChampsRecherches mAutres;
    // A placeholder descriptor from mG, used by the "Placeholder field" row.
    const FieldDescriptor *mSubstitut = nullptr;
    // Builders keyed by sample name: table rows here and text blocks in mBlocs, each checked
    // against its own list of page samples.
    QMap<QString, std::function<QString()>> mLignes;
    QMap<QString, std::function<QString()>> mBlocs;
};

void TstDocProse::initTestCase()
{
    QFile fichier(cheminDeLaPage());
    // A page that cannot be opened fails initTestCase, with the file's name in the message.
    QVERIFY2(fichier.open(QIODevice::ReadOnly), qPrintable(fichier.fileName()));
    mPage = lirePage(QString::fromUtf8(fichier.readAll()));

    mG = Fixtures::gestionnaire();
    mFeminin = Fixtures::gestionnaire();
    // Only mFeminin's subject changes; mG keeps the subject the fixtures give it.
    mFeminin->setSujet(QStringLiteral("adhérentes"), FieldDescriptor::Feminin);
    struct Extra
    {
        const char16_t *nom;
        const char *type;
        FieldDescriptor::Genre genre;
        FieldDescriptor::Elision elision;
    };
    // Two text fields whose presentations are acronyms and a feminine integer field without
    // elision, for the presentation samples.
    const Extra extras[] = {
        {u"IBAN", "FILTRAGE_CHAINE", FieldDescriptor::Masculin, FieldDescriptor::ElisionAuto},
        {u"CP", "FILTRAGE_CHAINE", FieldDescriptor::Masculin, FieldDescriptor::ElisionAuto},
        {u"Hauteur", "FILTRAGE_ENTIER", FieldDescriptor::Feminin, FieldDescriptor::SansElision},
    };
    int numero = 1;
    for (const Extra &e : extras) {
        FieldDescriptor d;
        // Each extra field gets its own uuid, numbered from 1 and zero-padded to 12 digits in the
        // last group. Its field name is the presentation in upper case, so "Hauteur" is looked up
        // as "HAUTEUR".
        d.setUuid(QUuid::fromString(QStringLiteral("{7d000000-0000-4000-8000-%1}")
                                        .arg(numero++, 12, 10, QLatin1Char('0'))));
        d.setFieldName(QString::fromUtf16(e.nom).toUpper());
        d.setPresentation(QString::fromUtf16(e.nom));
        d.setTypeFiltrage(QLatin1String(e.type));
        d.setGenre(e.genre);
        d.setElision(e.elision);
        // A field mAutres refuses fails the setup.
        QVERIFY(mAutres.ajouterChamp(d));
    }
    // Asks mG for a placeholder descriptor with this uuid, filtering type and name; a null answer
    // fails the setup.
    mSubstitut = mG->substitut(QUuid::fromString(u"{7d000000-0000-4000-8000-0000000000ff}"),
                               QStringLiteral("FILTRAGE_BOOLEEN"), QStringLiteral("Ancien nom"));
    QVERIFY(mSubstitut);
    // The maps are filled last because their lambdas capture descriptors taken from the managers
    // set up above.
    definirLignes();
    definirBlocs();
}

// Looks in mG first, then in mAutres. An unknown name stops the whole run with qFatal, since no
// sample could be built without its field.
const FieldDescriptor *TstDocProse::champ(const QString &nom) const
{
    if (const FieldDescriptor *d = mG->getLesDescripteursChamps().value(nom))
        return d;
    const FieldDescriptor *d = mAutres.getLesDescripteursChamps().value(nom);
    if (!d)
        qFatal("no test field %s", qPrintable(nom));
    return d;
}

void TstDocProse::definirLignes()
{
    // The descriptors are fetched once and captured by value in each lambda. They point into mG
    // and mAutres, which live as long as the test object, so the lambdas can run later in any row.
    const FieldDescriptor *actif = champ(Fixtures::AbonnementActif);
    const FieldDescriptor *nom = champ(Fixtures::Nom);
    const FieldDescriptor *adresse = champ(Fixtures::Adresse);
    const FieldDescriptor *sexe = champ(Fixtures::Sexe);
    const FieldDescriptor *jours = champ(Fixtures::JourVisite);
    const FieldDescriptor *type = champ(Fixtures::TypeAbonnement);
    const FieldDescriptor *visites = champ(Fixtures::Visites);
    const FieldDescriptor *naissance = champ(Fixtures::DateNaissance);
    const FieldDescriptor *visite = champ(Fixtures::DerniereVisite);
    const FieldDescriptor *arrivee = champ(Fixtures::HeureArrivee);
    using C = CritereChaine;
    const QString dupont = QStringLiteral("Dupont");
    const QString du = QStringLiteral("Du");
    const QString ont = QStringLiteral("ont");
    const QString femme = QStringLiteral("Femme");
    const QString mensuel = QStringLiteral("Mensuel");
    const QString annuel = QStringLiteral("Annuel");
    const QStringList weekEnd{QStringLiteral("Samedi"), QStringLiteral("Dimanche")};
    const QStringList troisTypes{mensuel, QStringLiteral("Trimestriel"), annuel};
    const QVariant dix(10);
    // The smallest qint64, so that a bound too wide for int is rendered.
    const qint64 plusPetit = std::numeric_limits<qint64>::min();
    auto &l = mLignes;

    // Each key must equal, character for character, a name in the first column of the page's
    // table. The lambda builds and renders the sample only when its row runs.
    l[u"Boolean *abonnement actif*, yes"_s] = [=] { return texte(booleen(actif, true)); };
    l[u"Boolean *abonnement actif*, yes, inverted"_s]
        = [=] { return texte(booleen(actif, true, true)); };
    l[u"Boolean *abonnement actif*, no"_s] = [=] { return texte(booleen(actif, false)); };

    l[u"Text *nom*, rule 0 (defined)"_s]
        = [=] { return texte(chaine(nom, C::EstDefini, QString())); };
    l[u"Text *adresse* (feminine, elided), rule 0, inverted"_s]
        = [=] { return texte(chaine(adresse, C::EstDefini, QString(), true)); };
    l[u"Text *nom*, rule 1 (equal to) `Dupont`"_s]
        = [=] { return texte(chaine(nom, C::EstEgal, dupont)); };
    l[u"Text *adresse*, rule 1 `Paris`, inverted"_s]
        = [=] { return texte(chaine(adresse, C::EstEgal, QStringLiteral("Paris"), true)); };
    l[u"Text *nom*, rule 2 (similar to) `Dupont`"_s]
        = [=] { return texte(chaine(nom, C::EstSimilaire, dupont)); };
    l[u"Text *nom*, rule 3 (starts with) `Du`"_s]
        = [=] { return texte(chaine(nom, C::CommencePar, du)); };
    l[u"Text *nom*, rule 3 `Du`, inverted"_s]
        = [=] { return texte(chaine(nom, C::CommencePar, du, true)); };
    l[u"Text *nom*, rule 4 (ends with) `ont`"_s]
        = [=] { return texte(chaine(nom, C::FiniPar, ont)); };
    l[u"Text *nom*, rule 4 `ont`, inverted"_s]
        = [=] { return texte(chaine(nom, C::FiniPar, ont, true)); };
    l[u"Text *nom*, rule 5 (contains) `pon`, inverted"_s]
        = [=] { return texte(chaine(nom, C::Contient, QStringLiteral("pon"), true)); };
    // Empty expressions and expressions made of or padded with spaces, tabulations and line breaks
    // each get a sample of their own, so the page shows how blanks are written.
    l[u"Text *nom*, rule 1, empty expression"_s]
        = [=] { return texte(chaine(nom, C::EstEgal, QString())); };
    l[u"Text *adresse*, rule 1, empty expression, inverted"_s]
        = [=] { return texte(chaine(adresse, C::EstEgal, QString(), true)); };
    l[u"Text *nom*, rule 3, empty expression"_s]
        = [=] { return texte(chaine(nom, C::CommencePar, QString())); };
    l[u"Text *nom*, rule 5, one space"_s]
        = [=] { return texte(chaine(nom, C::Contient, QStringLiteral(" "))); };
    l[u"Text *nom*, rule 1, three spaces"_s]
        = [=] { return texte(chaine(nom, C::EstEgal, QStringLiteral("   "))); };
    l[u"Text *nom*, rule 1, two spaces, `Du Pont`, two spaces"_s]
        = [=] { return texte(chaine(nom, C::EstEgal, QStringLiteral("  Du Pont  "))); };
    l[u"Text *nom*, rule 1, `Du`, a tabulation, `Pont`"_s]
        = [=] { return texte(chaine(nom, C::EstEgal, QStringLiteral("Du\tPont"))); };
    l[u"Text *nom*, rule 3, two tabulations, `Du`"_s]
        = [=] { return texte(chaine(nom, C::CommencePar, QStringLiteral("\t\tDu"))); };
    l[u"Text *adresse*, rule 1, two lines"_s] = [=] {
        return texte(chaine(adresse, C::EstEgal, QStringLiteral("3 rue Haute\n75001 Paris")));
    };
    l[u"Text *nom*, rule 4, `ont`, a line break, a space"_s]
        = [=] { return texte(chaine(nom, C::FiniPar, QStringLiteral("ont\n "))); };

    l[u"Enumeration *sexe*, `Femme`"_s] = [=] { return texte(enumeration(sexe, {femme})); };
    l[u"Enumeration *sexe*, `Femme`, inverted"_s]
        = [=] { return texte(enumeration(sexe, {femme}, true)); };
    l[u"Days *jour de visite*, `Samedi`, `Dimanche`"_s]
        = [=] { return texte(enumeration(jours, weekEnd)); };
    l[u"Days *jour de visite*, `Samedi`, `Dimanche`, inverted"_s]
        = [=] { return texte(enumeration(jours, weekEnd, true)); };
    l[u"Enumeration *type d'abonnement*, three values, inverted"_s]
        = [=] { return texte(enumeration(type, troisTypes, true)); };
    // No value, the empty string as a value, and the empty string among other values are distinct
    // samples.
    l[u"Enumeration *type d'abonnement*, no value"_s]
        = [=] { return texte(enumeration(type, {})); };
    l[u"Enumeration *type d'abonnement*, no value, inverted"_s]
        = [=] { return texte(enumeration(type, {}, true)); };
    l[u"Enumeration *type d'abonnement*, the empty value"_s]
        = [=] { return texte(enumeration(type, {QString()})); };
    l[u"Enumeration *type d'abonnement*, the empty value, inverted"_s]
        = [=] { return texte(enumeration(type, {QString()}, true)); };
    l[u"Enumeration *type d'abonnement*, the empty value and `Mensuel`"_s]
        = [=] { return texte(enumeration(type, {QString(), mensuel})); };
    l[u"Enumeration *type d'abonnement*, `Mensuel`, the empty value, `Annuel`, inverted"_s]
        = [=] { return texte(enumeration(type, {mensuel, QString(), annuel}, true)); };

    // Defini on both sides asks only that the number is set.
    l[u"Integer *nombre de visites*, G = 1, D = 1 (defined)"_s]
        = [=] { return texte(entier(visites, Defini, Defini)); };
    l[u"Integer, D = 10"_s] = [=] { return texte(entier(visites, Libre, nombre(R::Egal, dix))); };
    l[u"Integer, G = 10, D = 10 (an equality, as the editor writes it)"_s] = [=] {
        return texte(entier(visites, nombre(R::Egal, dix), nombre(R::Egal, dix)));
    };
    l[u"Integer, D ≤ 10"_s]
        = [=] { return texte(entier(visites, Libre, nombre(R::InferieurOuEgal, dix))); };
    l[u"Integer, D < 10, inverted"_s]
        = [=] { return texte(entier(visites, Libre, nombre(R::Inferieur, dix), true)); };
    l[u"Integer, G ≥ 2"_s]
        = [=] { return texte(entier(visites, nombre(R::SuperieurOuEgal, 2), Libre)); };
    l[u"Integer, G > 2"_s] = [=] { return texte(entier(visites, nombre(R::Superieur, 2), Libre)); };
    l[u"Integer, G ≥ 2, D ≤ 8"_s] = [=] {
        return texte(entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::InferieurOuEgal, 8)));
    };
    l[u"Integer, G ≥ 2, D ≤ 8, inverted"_s] = [=] {
        return texte(
            entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::InferieurOuEgal, 8), true));
    };
    l[u"Integer, G > 2, D < 8"_s] = [=] {
        return texte(entier(visites, nombre(R::Superieur, 2), nombre(R::Inferieur, 8)));
    };
    l[u"Integer, G ≥ 2, D < 8"_s] = [=] {
        return texte(entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::Inferieur, 8)));
    };
    l[u"Integer, G ≥ 2, D < 8, inverted"_s] = [=] {
        return texte(
            entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::Inferieur, 8), true));
    };
    l[u"Integer, G = 1 (defined), D < 10"_s]
        = [=] { return texte(entier(visites, Defini, nombre(R::Inferieur, dix))); };
    l[u"Integer, G = 1 (defined), D < 10, inverted"_s]
        = [=] { return texte(entier(visites, Defini, nombre(R::Inferieur, dix), true)); };
    l[u"Integer, list 1, 3, 7"_s] = [=] { return texte(valeurs(visites, {1, 3, 7})); };
    l[u"Integer, list 1, 3, 7, inverted"_s]
        = [=] { return texte(valeurs(visites, {1, 3, 7}, true)); };
    l[u"Integer, list 3, 1, 3, −65536 (duplicate dropped)"_s]
        = [=] { return texte(valeurs(visites, {3, 1, 3, -65536})); };
    l[u"Integer, no rule and no value"_s] = [=] { return texte(valeurs(visites, {})); };
    l[u"Integer, D = an empty value"_s]
        = [=] { return texte(entier(visites, Libre, nombre(R::Egal, QVariant()))); };
    l[u"Integer, D = 1500 (four digits)"_s]
        = [=] { return texte(entier(visites, Libre, nombre(R::Egal, 1500))); };
    l[u"Integer, D ≤ 2147483647 (the largest int)"_s] = [=] {
        return texte(entier(visites, Libre,
                            nombre(R::InferieurOuEgal, std::numeric_limits<int>::max())));
    };
    l[u"Integer, G ≥ −9223372036854775808 (the smallest 64-bit integer)"_s] = [=] {
        return texte(entier(visites, nombre(R::SuperieurOuEgal, plusPetit), Libre));
    };

    l[u"Date *date de naissance*, D = 2011-03-01"_s]
        = [=] { return texte(moment(naissance, Libre, jour(R::Egal, 2011, 3, 1))); };
    l[u"Date, G = D = 2011-03-01"_s] = [=] {
        return texte(moment(naissance, jour(R::Egal, 2011, 3, 1), jour(R::Egal, 2011, 3, 1)));
    };
    l[u"Date, D ≤ 2011-03-02"_s]
        = [=] { return texte(moment(naissance, Libre, jour(R::InferieurOuEgal, 2011, 3, 2))); };
    // A period side is a signed count in a unit: −3 with Mois is three months.
    l[u"Date, D < −3 months"_s]
        = [=] { return texte(moment(naissance, Libre, periode(R::Inferieur, -3, U::Mois))); };
    l[u"Date *date de dernière visite*, G ≥ −1 week"_s] = [=] {
        return texte(moment(visite, periode(R::SuperieurOuEgal, -1, U::Semaines), Libre));
    };
    l[u"Date *date de dernière visite*, G > 0 days, inverted"_s]
        = [=] { return texte(moment(visite, periode(R::Superieur, 0, U::Jours), Libre, true)); };
    l[u"Date *date de dernière visite*, D = +2 weeks"_s]
        = [=] { return texte(moment(visite, Libre, periode(R::Egal, 2, U::Semaines))); };
    l[u"Date *date de dernière visite*, G ≥ −1 year, D ≤ 0 years"_s] = [=] {
        return texte(moment(visite, periode(R::SuperieurOuEgal, -1, U::Annees),
                            periode(R::InferieurOuEgal, 0, U::Annees)));
    };
    l[u"Date, G > 2011-03-01, D < 2011-06-30"_s] = [=] {
        return texte(
            moment(naissance, jour(R::Superieur, 2011, 3, 1), jour(R::Inferieur, 2011, 6, 30)));
    };
    l[u"Date, G ≥ 2011-03-01, D < −3 months"_s] = [=] {
        return texte(moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1),
                            periode(R::Inferieur, -3, U::Mois)));
    };
    l[u"Date, G = 1, D = 1, inverted"_s]
        = [=] { return texte(moment(naissance, Defini, Defini, true)); };
    l[u"Date, G = 1, D < −18 years"_s] = [=] {
        return texte(moment(naissance, Defini, periode(R::Inferieur, -18, U::Annees)));
    };
    l[u"Date, D < 2011-03-01 8:30 (date and time)"_s] = [=] {
        const QDateTime quand(QDate(2011, 3, 1), QTime(8, 30));
        // A QDateTime value with unit DateHeure, for a date criterion carrying both a date and a
        // time.
        return texte(moment(naissance, Libre, {R::Inferieur, quand, U::DateHeure}));
    };
    l[u"Date, D = 2011-03-27 2:30 local time in Paris, skipped by summer time"_s] = [=] {
        const Fixtures::FuseauHoraire paris("Europe/Paris");
        // In the Paris time zone the clocks jumped from 2:00 to 3:00 that night, so 2:30 local
        // time does not exist and this QDateTime is invalid. If it is valid, the zone was not
        // applied; the note returned then cannot match the page and the row fails with a readable
        // reason.
        const QDateTime saute(QDate(2011, 3, 27), QTime(2, 30), Qt::LocalTime);
        if (saute.isValid())
            return u"(2:30 exists on that night: no time zone database?)"_s;
        return texte(moment(naissance, Libre, {R::Egal, saute, U::DateHeure}));
    };
    l[u"Date, D = 8:30 (a time of day)"_s]
        = [=] { return texte(moment(naissance, Libre, heure(R::Egal, 8, 30))); };
    l[u"Date, D = an empty value"_s]
        = [=] { return texte(moment(naissance, Libre, {R::Egal, QVariant(), U::Date})); };
    // 9 is a unit with no enumerator, for the sample of an unknown unit.
    l[u"Date, D < 3 in the unknown unit 9"_s]
        = [=] { return texte(moment(naissance, Libre, {R::Inferieur, 3, 9})); };

    l[u"Time *heure d'arrivée*, D = 8:30"_s]
        = [=] { return texte(moment(arrivee, Libre, heure(R::Egal, 8, 30))); };
    l[u"Time, D = 8:05"_s] = [=] { return texte(moment(arrivee, Libre, heure(R::Egal, 8, 5))); };
    l[u"Time, G = 8:00, D = 8:00 (the time editor's equality)"_s] = [=] {
        return texte(moment(arrivee, heure(R::Egal, 8, 0), heure(R::Egal, 8, 0)));
    };
    l[u"Time, D ≤ 12:30:15"_s] = [=] {
        return texte(moment(arrivee, Libre, heure(R::InferieurOuEgal, 12, 30, 15)));
    };
    l[u"Time, G ≥ 08:00:00.005"_s] = [=] {
        // 5 milliseconds, so that the page shows how a time with milliseconds is written.
        return texte(moment(arrivee, heure(R::SuperieurOuEgal, 8, 0, 0, 5), Libre));
    };
    l[u"Time, G ≥ 8:00, D ≤ 12:30"_s] = [=] {
        return texte(
            moment(arrivee, heure(R::SuperieurOuEgal, 8, 0), heure(R::InferieurOuEgal, 12, 30)));
    };
    l[u"Time, G ≥ 8:00, D ≤ 12:30, inverted"_s] = [=] {
        return texte(moment(arrivee, heure(R::SuperieurOuEgal, 8, 0),
                            heure(R::InferieurOuEgal, 12, 30), true));
    };
    l[u"Time, G > 8:00, D ≤ 12:30"_s] = [=] {
        return texte(
            moment(arrivee, heure(R::Superieur, 8, 0), heure(R::InferieurOuEgal, 12, 30)));
    };

    const FieldDescriptor *substitut = mSubstitut;
    const FieldDescriptor *iban = champ(QStringLiteral("IBAN"));
    const FieldDescriptor *cp = champ(QStringLiteral("CP"));
    const FieldDescriptor *hauteur = champ(QStringLiteral("HAUTEUR"));
    // The placeholder descriptor and a null field show how a criterion without a known field is
    // named.
    l[u"Placeholder field, boolean yes"_s] = [=] { return texte(booleen(substitut, true)); };
    l[u"No field, boolean yes"_s] = [=] { return texte(booleen(nullptr, true)); };
    l[u"Presentation `IBAN` (acronym, vowel), text rule 0"_s]
        = [=] { return texte(chaine(iban, C::EstDefini, QString())); };
    l[u"Presentation `CP` (acronym), text rule 0"_s]
        = [=] { return texte(chaine(cp, C::EstDefini, QString())); };
    l[u"Presentation `Hauteur`, feminine, elision `non`, G = 1, D = 1"_s]
        = [=] { return texte(entier(hauteur, Defini, Defini)); };

    // The operator values are held as bool to match groupe()'s parameter, which passes its bool on
    // to setOperateur.
    const bool Et = CritereOperateur::Et;
    const bool Ou = CritereOperateur::Ou;
    // Both conditions stay fixed, so the four group samples differ only by operator and inversion.
    auto deux = [=](bool et, bool inverse) {
        return texte(groupe(et, {booleen(actif, true), enumeration(sexe, {femme})}, inverse));
    };
    l[u"Group AND of two conditions"_s] = [=] { return deux(Et, false); };
    l[u"Group OR of two conditions"_s] = [=] { return deux(Ou, false); };
    l[u"Group AND of two conditions, inverted"_s] = [=] { return deux(Et, true); };
    l[u"Group OR of two conditions, inverted"_s] = [=] { return deux(Ou, true); };
    l[u"Group of one condition"_s] = [=] { return texte(groupe(Ou, {booleen(actif, true)})); };
    l[u"Group of one condition, inverted"_s]
        = [=] { return texte(groupe(Et, {booleen(actif, true)}, true)); };
}

// Whole searches and groups, each rendered as the page's fenced blocks show them, with the
// visitor's complete output.
void TstDocProse::definirBlocs()
{
    const GestionnaireChampsRecherches *g = mG.get();
    const GestionnaireChampsRecherches *f = mFeminin.get();
    const bool Et = CritereOperateur::Et;
    const bool Ou = CritereOperateur::Ou;
    using C = CritereChaine;
    // Returns the address of a descriptor from the given manager, so a block built on mFeminin
    // uses mFeminin's own fields.
    auto de = [](const GestionnaireChampsRecherches *gestionnaire, const QString &nom) {
        return &Fixtures::champ(*gestionnaire, nom);
    };
    // The entries of the displayed fields and of the sort, by field name.
    auto affiche = [de](const GestionnaireChampsRecherches *gestionnaire, const QString &nom) {
        // A displayed field is given by its identifier; trie does the same for the sort, with asc
        // choosing the direction.
        return gestionnaire->activableField(de(gestionnaire, nom)->identifiant(), true);
    };
    auto trie = [de](const GestionnaireChampsRecherches *gestionnaire, const QString &nom,
                     bool asc) {
        return gestionnaire->orderedField(de(gestionnaire, nom)->identifiant(), true, asc);
    };
    // Renders like a host program: a QueryToLanguage visitor over the search, then all it wrote.
    auto rendre = [](const QuerySearch &recherche) {
        QueryToLanguage visiteur;
        recherche.accept(visiteur);
        return visiteur.toStr();
    };

    // The root ANDs four conditions. One is an OR group holding a nested AND, and one is an
    // inverted group of a single condition, so the block shows nesting and inversion together with
    // the displayed and sorted fields.
    mBlocs[u"recherche-club"_s] = [=] {
        QuerySearch recherche(g);
        recherche.setRequestedFields({affiche(g, Fixtures::Nom), affiche(g, Fixtures::Prenom),
                                      affiche(g, Fixtures::Visites)});
        recherche.setOrderedField({trie(g, Fixtures::Nom, true), trie(g, Fixtures::Prenom, true)});
        CritereRecherche *assidus = groupe(
            Ou,
            {entier(de(g, Fixtures::Visites), nombre(R::SuperieurOuEgal, 50), Libre),
             groupe(Et, {enumeration(de(g, Fixtures::TypeAbonnement),
                                     {QStringLiteral("Trimestriel"), QStringLiteral("Annuel")}),
                         moment(de(g, Fixtures::DerniereVisite),
                                periode(R::SuperieurOuEgal, -2, U::Semaines), Libre)})});
        CritereRecherche *horsWeekEnd
            = groupe(Et,
                     {enumeration(de(g, Fixtures::JourVisite),
                                  {QStringLiteral("Samedi"), QStringLiteral("Dimanche")})},
                     true);
        recherche.setSearch(groupe(
            Et, {booleen(de(g, Fixtures::AbonnementActif), true), assidus, horsWeekEnd,
                 moment(de(g, Fixtures::HeureArrivee), heure(R::SuperieurOuEgal, 7, 0),
                        heure(R::InferieurOuEgal, 9, 30))}));
        return rendre(recherche);
    };
    // Built on mFeminin, so this block shows the prose with a feminine subject, sorted by birth
    // date descending.
    mBlocs[u"recherche-adherentes"_s] = [=] {
        QuerySearch recherche(f);
        recherche.setRequestedFields({affiche(f, Fixtures::Nom), affiche(f, Fixtures::Prenom)});
        recherche.setOrderedField({trie(f, Fixtures::DateNaissance, false)});
        recherche.setSearch(groupe(
            Et, {enumeration(de(f, Fixtures::Sexe), {QStringLiteral("Femme")}),
                 entier(de(f, Fixtures::Visites), nombre(R::Superieur, 10), Libre),
                 moment(de(f, Fixtures::DerniereVisite),
                        periode(R::SuperieurOuEgal, -3, U::Semaines), Libre)}));
        return rendre(recherche);
    };
    // A single inverted condition whose expression spans two lines.
    mBlocs[u"recherche-une-condition"_s] = [=] {
        QuerySearch recherche(g);
        recherche.setSearch(groupe(Et,
                                   {chaine(de(g, Fixtures::Adresse), C::EstEgal,
                                           QStringLiteral("3 rue Haute\n75001 Paris"))},
                                   true));
        return rendre(recherche);
    };
    // Two separate groups go to one visitor, so the block shows what the visitor holds after both.
    // The groups are owned by unique_ptrs, not by a search.
    mBlocs[u"groupes-visites"_s] = [=] {
        const QStringList mensuelOuVide{QStringLiteral("Mensuel"), QString()};
        const std::unique_ptr<CritereOperateur> une(
            groupe(Ou, {enumeration(de(g, Fixtures::TypeAbonnement), mensuelOuVide)}, true));
        const std::unique_ptr<CritereOperateur> enveloppe(groupe(
            Et, {groupe(Ou,
                        {chaine(de(g, Fixtures::Nom), C::FiniPar, QStringLiteral("-Martin")),
                         entier(de(g, Fixtures::Visites), Libre, nombre(R::Egal, 0))},
                        true)}));
        QueryToLanguage visiteur;
        une->accept(visiteur);
        enveloppe->accept(visiteur);
        return visiteur.toStr();
    };
}

void TstDocProse::thePageReads()
{
    // Fails with every parse error of the page, one per line, and requires at least one table row
    // and one text block.
    QVERIFY2(mPage.erreurs.isEmpty(), qPrintable(mPage.erreurs.join(u'\n')));
    QVERIFY(!mPage.lignes.isEmpty());
    QVERIFY(!mPage.blocs.isEmpty());
}

// Shared body of the two data functions: one row per sample, named by its page line and sample
// name so a failure points at the page.
void TstDocProse::lignesDEchantillons(const QList<Echantillon> &echantillons)
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    for (const Echantillon &e : echantillons)
        QTest::addRow("line %d: %s", e.ligne, qPrintable(e.nom)) << e.nom << e.texte;
}

// Looks up the row's name. A name the page shows but no builder has fails here; otherwise the
// builder's text must equal the page's text exactly.
void TstDocProse::verifier(const QMap<QString, std::function<QString()>> &constructeurs)
{
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    const auto constructeur = constructeurs.constFind(nom);
    QVERIFY2(constructeur != constructeurs.cend(),
             "the page shows a sample that tst_docprose.cpp does not build");
    QCOMPARE((*constructeur)(), attendu);
}

void TstDocProse::tableRows_data()
{
    lignesDEchantillons(mPage.lignes);
}

void TstDocProse::tableRows()
{
    verifier(mLignes);
}

void TstDocProse::textBlocks_data()
{
    lignesDEchantillons(mPage.blocs);
}

void TstDocProse::textBlocks()
{
    verifier(mBlocs);
}

void TstDocProse::everySampleIsOnThePage()
{
    // Any name shown twice on the page is an error, and so is any builder whose name the page does
    // not show.
    auto comparer = [](const QList<Echantillon> &page,
                       const QMap<QString, std::function<QString()>> &constructeurs) {
        QStringList erreurs;
        QSet<QString> vus;
        for (const Echantillon &e : page) {
            if (vus.contains(e.nom))
                erreurs.append(QStringLiteral("shown twice: ") + e.nom);
            vus.insert(e.nom);
        }
        for (auto it = constructeurs.cbegin(); it != constructeurs.cend(); ++it) {
            if (!vus.contains(it.key()))
                erreurs.append(QStringLiteral("built but not on the page: ") + it.key());
        }
        return erreurs;
    };
    const QStringList erreurs
        = comparer(mPage.lignes, mLignes) + comparer(mPage.blocs, mBlocs);
    QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.join(u'\n')));
}

QTEST_GUILESS_MAIN(TstDocProse)
#include "tst_docprose.moc"
