#include "fixtures.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/querytolanguage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QSharedPointer>
#include <QtCore/QTime>
#include <QtCore/QTranslator>
#include <QtTest/QTest>

#include <ctime>
#include <functional>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

using Critere = QSharedPointer<CritereRecherche>;
using Groupe = QSharedPointer<CritereOperateur>;
// Both shared-pointer aliases are registered so that QTest::addColumn and QFETCH can store and
// read them as row values; without this the data slots would not compile.
Q_DECLARE_METATYPE(Critere)
Q_DECLARE_METATYPE(Groupe)

namespace {

// Expected texts write a no-break space (U+00A0) as '~', which no test datum holds.
QString nbsp(QStringView texte)
{
    // Works on a copy, so expected strings can be written as plain literals with '~' where the
    // prose puts U+00A0, such as around guillemets and between a number and its unit.
    QString s = texte.toString();
    s.replace(QLatin1Char('~'), QChar(0x00A0));
    return s;
}

using R = CritereRange;
using U = CritereDateTime;

// One side of a range: rule, value, unit.
struct Cote
{
    // A rule constant of CritereRange (AucuneBorne, EstDefini, Egal, Inferieur and so on), passed
    // unchanged to setOperateurG or setOperateurD.
    int regle;
    QVariant valeur;
    int unite;
};

// A side with no bound: a criterion with Libre on both sides reads "peut prendre n'importe quelle
// valeur". Defini asks only that the field be set; neither side carries a value or a unit.
const Cote Libre{R::AucuneBorne, QVariant(), U::AucuneUnite};
const Cote Defini{R::EstDefini, QVariant(), U::AucuneUnite};

// A side bounded by a calendar day, so the prose reads a date such as "le 1er mars 2011".
Cote jour(int regle, int annee, int mois, int jour)
{
    return {regle, QVariant(QDate(annee, mois, jour)), U::Date};
}

// A side bounded by a period relative to today: compte -3 with U::Mois reads "aujourd'hui moins 3
// mois", positive counts read "plus", and 0 reads "aujourd'hui" whatever the unit.
Cote periode(int regle, int compte, int unite)
{
    return {regle, QVariant(compte), unite};
}

// A side bounded by a time of day; seconds and milliseconds default to 0, which the prose leaves
// out, so heure(R::Egal, 8, 30) reads "8 h 30".
Cote heure(int regle, int h, int m, int s = 0, int ms = 0)
{
    return {regle, QVariant(QTime(h, m, s, ms)), U::Heure};
}

// A numeric side with no unit; the value stays a QVariant so rows can pass an int, qint64,
// quint64, double, string or null and check how each one reads.
Cote nombre(int regle, const QVariant &valeur)
{
    return {regle, valeur, U::AucuneUnite};
}

// Builds a boolean criterion on its own, unlike enumeration() and moment(), which ask the field
// for its criterion; a null champ is accepted, and the sujets rows read it as "le champ non
// précisé".
Critere booleen(const FieldDescriptor *champ, bool etat, bool inverse = false)
{
    auto *c = new CritereBooleen(champ);
    c->setState(etat);
    c->setInversion(inverse);
    return Critere(c);
}

// regle is one of CritereChaine's check rules; the expression is stored as given, so rows can test
// empty, blank-only and very long texts.
Critere chaine(const FieldDescriptor *champ, int regle, const QString &expression,
               bool inverse = false)
{
    auto *c = new CritereChaine(champ);
    c->setCheckRule(regle);
    c->setExpression(expression);
    c->setInversion(inverse);
    return Critere(c);
}

// The criterion the field's filtering type calls for (days, months or plain values).
Critere enumeration(const FieldDescriptor *champ, const QStringList &valeurs, bool inverse = false)
{
    // critereRecherche() yields a criterion whose class follows the field's filtering type; the
    // cast keeps only enumeration kinds, and Q_ASSERT catches a non-enumeration field in debug
    // builds. The shared pointer then owns the object.
    auto *c = dynamic_cast<CritereEnum *>(champ->critereRecherche());
    Q_ASSERT(c);
    c->setActivatedValues(valeurs);
    c->setInversion(inverse);
    return Critere(c);
}

// The unit of each Cote is dropped because integer sides take only a rule and a value;
// entiers_data shows that a side and its rule read the same whether set on the left or on the
// right.
Critere entier(const FieldDescriptor *champ, const Cote &g, const Cote &d, bool inverse = false)
{
    auto *c = new CritereEntier(champ);
    c->setOperateurG(g.regle, g.valeur);
    c->setOperateurD(d.regle, d.valeur);
    c->setInversion(inverse);
    return Critere(c);
}

// Builds the list form of an integer criterion; the list counts only when neither side has a rule,
// as the "liste ignorée hors forme liste" row shows.
Critere valeurs(const FieldDescriptor *champ, const QList<int> &liste, bool inverse = false)
{
    auto *c = new CritereEntier(champ);
    c->setValues(liste);
    c->setInversion(inverse);
    return Critere(c);
}

// A date or time criterion, as the field's filtering type calls for.
Critere moment(const FieldDescriptor *champ, const Cote &g, const Cote &d, bool inverse = false)
{
    // As in enumeration(), the field decides the concrete class (date or time criterion), and the
    // cast to CritereDateTime gives both kinds the same three-argument side setters, unit
    // included.
    auto *c = dynamic_cast<CritereDateTime *>(champ->critereRecherche());
    Q_ASSERT(c);
    c->setOperateurG(g.regle, g.valeur, g.unite);
    c->setOperateurD(d.regle, d.valeur, d.unite);
    c->setInversion(inverse);
    return Critere(c);
}

// A group that takes clones of @p enfants.
Groupe groupe(bool et, const QList<Critere> &enfants, bool inverse = false)
{
    // Appends clones rather than the given pointers, so the same leaf, such as feuille in
    // entetesDeGroupe_data, can sit in several groups, or twice in one, while each group owns its
    // own copies.
    auto *g = new CritereOperateur;
    g->setOperateur(et);
    g->setInversion(inverse);
    for (const Critere &enfant : enfants)
        g->appendCritere(enfant->clone());
    return Groupe(g);
}

Critere sousGroupe(bool et, const QList<Critere> &enfants, bool inverse = false)
{
    // Turns the group into a plain criterion so it can go into the QList<Critere> of another group
    // or into a critere column; the shared count stays with the same object.
    return groupe(et, enfants, inverse).staticCast<CritereRecherche>();
}

// A criterion that counts how often it is read: the prose must read each
// condition once, whatever the shape of the tree around it.
struct Lu
{
    // mutable because accept() is const; it starts at 0, and a clone copies the current value, so
    // a tree cloned before any visit starts its own counts at 0.
    mutable int lectures = 0;
};

template<class Base>
class Compte : public Base, public Lu
{
public:
    using Base::Base;
    // Overridden so that clones made by groupe(), QuerySearch or the code under test stay counting
    // leaves of the same class; otherwise the clone would be a plain Base and drop out of
    // feuillesLues.
    Compte *clone() const override { return new Compte(*this); }
    void accept(QueryVisitor &visitor) const override
    {
        // Counting before forwarding means every visit counts, even one whose output the prose
        // later discards, which is what eachConditionReadOnce needs to see.
        ++lectures;
        Base::accept(visitor);
    }
};

// The counting leaves under @p critere.
QList<const Lu *> feuillesLues(const CritereRecherche *critere)
{
    QList<const Lu *> feuilles;
    // An explicit stack instead of recursion: the 64-level rows of eachConditionReadOnce_data stay
    // flat here, and the order of the leaves does not matter because only their counters are
    // checked.
    QList<const CritereRecherche *> aVoir{critere};
    while (!aVoir.isEmpty()) {
        const CritereRecherche *c = aVoir.takeLast();
        // Groups are opened, never collected; any leaf that is not a Compte fails the Lu cast and
        // is skipped, so plain criteria in the same tree do not affect the count.
        if (auto g = dynamic_cast<const CritereOperateur *>(c)) {
            const QList<CritereRecherche *> enfants = g->getCriteres();
            for (const CritereRecherche *enfant : enfants)
                aVoir.append(enfant);
        } else if (auto lu = dynamic_cast<const Lu *>(c)) {
            feuilles.append(lu);
        }
    }
    return feuilles;
}

// "49~999": an integer as the prose groups it, for expected texts.
QString entierLu(int n)
{
    // Expected texts for longLists: numbers below 10 000 stay ungrouped (the prose writes 1500),
    // while 12345 gives "12~345", a single separator before the last three digits, which covers
    // every value longLists uses (under 50 000).
    if (n < 10000)
        return QString::number(n);
    // The low part is zero-padded to three digits, so 10005 gives "10~005" and not "10~5".
    return QStringLiteral("%1~%2").arg(n / 1000).arg(n % 1000, 3, 10, QLatin1Char('0'));
}

// Answers its own words for a few source texts of the context "QueryToLanguage".
class Traducteur : public QTranslator
{
public:
    // Reports itself non-empty although it loads no catalogue, so that it counts as a translator
    // holding entries.
    bool isEmpty() const override { return false; }

    QString translate(const char *contexte, const char *source, const char *desambiguisation,
                      int) const override
    {
        // A null QString means "no translation", and Qt then falls back to the source text, so
        // every other context and source stays French.
        if (qstrcmp(contexte, "QueryToLanguage") != 0)
            return QString();
        const QString texte = QString::fromUtf8(source);
        if (texte == u"mars")
            return QStringLiteral("March");
        // Only the form without disambiguation is answered: the expected texts show the subject's
        // article turned into "the" while the date keeps its French "le", so the two uses must
        // reach translate() with different disambiguation.
        if (texte == u"le %1" && !desambiguisation)
            return QStringLiteral("the %1");
        if (texte == u"%1 vaut oui")
            return QStringLiteral("%1 is set");
        // Swaps the arguments to check that the code fills a translated pattern with arg-style
        // placeholders rather than by position: "%2 < %1" gives "10 < the nombre de visites".
        if (texte == u"%1 est supérieur à %2")
            return QStringLiteral("%2 < %1");
        return QString();
    }
};

// Translates the separators of lists, with text around the items and in
// another order, and loses an item of one pattern.
class TraducteurDeListes : public QTranslator
{
public:
    // Non-empty for the same reason as Traducteur.
    bool isEmpty() const override { return false; }

    QString translate(const char *contexte, const char *source, const char *, int) const override
    {
        if (qstrcmp(contexte, "QueryToLanguage") != 0)
            return QString();
        const QString texte = QString::fromUtf8(source);
        // A pattern with brackets shows how items are joined: four values give "((A + B) + C) ou
        // D", each join wrapping everything joined so far, with the last " ou " left untranslated.
        if (texte == u"%1, %2")
            return QStringLiteral("(%1 + %2)");
        // Reversed order: three sort keys become "c <- b <- a", since each join puts the new key
        // before the text built so far.
        if (texte == u"%1, puis %2")
            return QStringLiteral("%2 <- %1");
        // A pattern that drops %2: the expected text shows that every value is still listed, so
        // the code must not rely on the translated pattern alone to keep its items.
        if (texte == u"%1, ni %2")
            return QStringLiteral("%1 ni");
        return QString();
    }
};

} // namespace

class TstQueryToLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must run before any data slot, because champ() and the row helpers read mG and mAutres.
    void initTestCase();

    void booleens_data();
    void booleens() { verifierTexte(); }
    void chaines_data();
    void chaines() { verifierTexte(); }
    void enumerations_data();
    void enumerations() { verifierTexte(); }
    void entiers_data();
    void entiers() { verifierTexte(); }
    void dates_data();
    void dates() { verifierTexte(); }
    void moisEtJours_data();
    void moisEtJours() { verifierTexte(); }
    void periodes_data();
    void periodes() { verifierTexte(); }
    void heures_data();
    void heures() { verifierTexte(); }
    void sujets_data();
    void sujets() { verifierTexte(); }
    void entetesDeGroupe_data();
    void entetesDeGroupe() { verifierTexte(); }

    void textOfNullIsEmpty();
    void visitingLeavesAppendsSentences();
    void visitingAGroupListsItsConditions();
    void visitingAnEmptyGroup();
    void visiterUnGroupe_data();
    void visiterUnGroupe();
    void summerTimeGap_data();
    void summerTimeGap();

    void retenus_data();
    void retenus();
    void champsEtTri_data();
    void champsEtTri();
    void rechercheComplete();
    void rechercheVide();

    void deepNesting();
    void hugeExpression();
    void largeFlatGroup();
    void treeOfSmallGroups();
    void longLists_data();
    void longLists() { verifierTexte(); }
    void manyFields();
    void eachConditionReadOnce_data();
    void eachConditionReadOnce();
    void wordsGoThroughTranslation();
    void separatorsGoThroughTranslation();

private:
    // Shared body of every data-driven slot whose rows carry the columns critere and attendu.
    void verifierTexte();
    // Looks a field up by its key, first among the fixtures' fields, then among the extra ones.
    const FieldDescriptor *champ(const QString &nom) const;

    // The fixtures' field manager, created in initTestCase; also the manager given to most
    // QuerySearch objects, which gives the subject "adhérents".
    std::unique_ptr<GestionnaireChampsRecherches> mG;
    // Extra fields for articles, elision and agreement.
    GestionnaireChampsRecherches mAutres;
    // Same fields' manager role, subject "adhérentes" (feminine).
    GestionnaireChampsRecherches mFeminin;
    // A default descriptor with only a boolean filtering type, no field name and no presentation;
    // its prose name is "le champ sans nom".
    FieldDescriptor mSansNom;
    // The descriptor that mG->substitut returns for a field it does not list, which the prose
    // names "le champ inconnu «Ancien nom»".
    const FieldDescriptor *mSubstitut = nullptr;
};

void TstQueryToLanguage::initTestCase()
{
    mG = Fixtures::gestionnaire();
    // mFeminin gets no fields; it serves only in retenus, where its feminine subject gives "Sont
    // retenues les adhérentes pour lesquelles".
    mFeminin.setSujet(QStringLiteral("adhérentes"), FieldDescriptor::Feminin);

    struct Extra
    {
        const char16_t *nom;
        const char16_t *presentation;
        const char *type;
        FieldDescriptor::Genre genre;
        FieldDescriptor::Elision elision;
    };
    using F = FieldDescriptor;
    // Each entry gives one agreement or elision case for sujets_data and entiers_data: gender sets
    // the agreement of "égal" and "défini", and elision either follows the presentation's first
    // letter (ElisionAuto) or is forced on or off.
    const Extra extras[] = {
        {u"DUREE", u"Durée", "FILTRAGE_ENTIER", F::Feminin, F::ElisionAuto},
        {u"AGE", u"Âge", "FILTRAGE_ENTIER", F::Masculin, F::ElisionAuto},
        {u"HAUTEUR", u"Hauteur", "FILTRAGE_ENTIER", F::Feminin, F::SansElision},
        {u"IBAN", u"IBAN", "FILTRAGE_CHAINE", F::Masculin, F::ElisionAuto},
        {u"CP", u"CP", "FILTRAGE_CHAINE", F::Masculin, F::ElisionAuto},
        {u"HLM", u"HLM", "FILTRAGE_CHAINE", F::Feminin, F::ElisionAuto},
        {u"HOTEL", u"Hôtel", "FILTRAGE_CHAINE", F::Masculin, F::ElisionAuto},
        {u"OEUVRE", u"Œuvre", "FILTRAGE_CHAINE", F::Feminin, F::ElisionAuto},
        {u"ECOLE", u"École", "FILTRAGE_CHAINE", F::Feminin, F::ElisionAuto},
        {u"YAOURT", u"Yaourt préféré", "FILTRAGE_CHAINE", F::Masculin, F::ElisionAuto},
        {u"YTTERBIUM", u"Ytterbium", "FILTRAGE_CHAINE", F::Masculin, F::ElisionAuto},
        {u"YEUSE", u"Yeuse", "FILTRAGE_CHAINE", F::Feminin, F::AvecElision},
        {u"ONZE", u"Onze de départ", "FILTRAGE_CHAINE", F::Masculin, F::SansElision},
        {u"ANNIVERSAIRE", u"Anniversaire", "FILTRAGE_DATE", F::Masculin, F::ElisionAuto},
        {u"HORAIRE", u"Horaire", "FILTRAGE_TIME", F::Masculin, F::ElisionAuto},
        {u"CODE_X", u"", "FILTRAGE_CHAINE", F::Masculin, F::ElisionAuto},
    };
    // Gives every extra field its own UUID, zero-padded to the twelve digits of the last UUID
    // group; the first field gets 1.
    int numero = 1;
    for (const Extra &e : extras) {
        FieldDescriptor d;
        d.setUuid(QUuid::fromString(QStringLiteral("{7e000000-0000-4000-8000-%1}")
                                        .arg(numero++, 12, 10, QLatin1Char('0'))));
        d.setFieldName(QString::fromUtf16(e.nom));
        d.setPresentation(QString::fromUtf16(e.presentation));
        d.setTypeFiltrage(QLatin1String(e.type));
        d.setGenre(e.genre);
        d.setElision(e.elision);
        // QVERIFY makes the test fail here if the manager refuses a field, rather than later, when
        // champ() would die on a missing key.
        QVERIFY(mAutres.ajouterChamp(d));
    }
    // Only the filtering type is set, so the prose falls back on its wording for a field with no
    // name at all.
    mSansNom.setTypeFiltrage(QStringLiteral("FILTRAGE_BOOLEEN"));
    // QVERIFY below checks that the manager returned a descriptor, since the sujets rows
    // dereference it.
    mSubstitut = mG->substitut(QUuid::fromString(u"{7e000000-0000-4000-8000-0000000000ff}"),
                               QStringLiteral("FILTRAGE_BOOLEEN"), QStringLiteral("Ancien nom"));
    QVERIFY(mSubstitut);
}

const FieldDescriptor *TstQueryToLanguage::champ(const QString &nom) const
{
    // The fixture fields come first; a key defined in both managers would resolve to the fixture's
    // field.
    if (const FieldDescriptor *d = mG->getLesDescripteursChamps().value(nom))
        return d;
    const FieldDescriptor *d = mAutres.getLesDescripteursChamps().value(nom);
    // qFatal stops the whole run: a misspelt key would otherwise give a null field, which the
    // prose reads without error as "le champ non précisé" and could pass unseen.
    if (!d)
        qFatal("no test field %s", qPrintable(nom));
    return d;
}

void TstQueryToLanguage::verifierTexte()
{
    // Column types must match those declared in colonnes(); QFETCH checks them at run time.
    QFETCH(Critere, critere);
    QFETCH(QString, attendu);
    // text() takes a raw pointer and does not take ownership, so the row's shared pointer keeps
    // the criterion alive while it is read.
    QCOMPARE(QueryToLanguage::text(critere.data()), nbsp(attendu));
}

namespace {
void colonnes()
{
    // Columns shared by every verifierTexte-driven data slot.
    QTest::addColumn<Critere>("critere");
    QTest::addColumn<QString>("attendu");
}

void ligne(const char *nom, const Critere &critere, QStringView attendu)
{
    // The expected text is stored with its '~' markers; verifierTexte turns them into no-break
    // spaces when comparing.
    QTest::newRow(nom) << critere << attendu.toString();
}
} // namespace

void TstQueryToLanguage::booleens_data()
{
    colonnes();
    const FieldDescriptor *actif = champ(Fixtures::AbonnementActif);
    // Inversion of a boolean negates the verb ("ne vaut pas oui"); it is never folded into the
    // opposite state, so "pas non" and "oui" read differently.
    ligne("oui", booleen(actif, true), u"L'abonnement actif vaut oui");
    ligne("non", booleen(actif, false), u"L'abonnement actif vaut non");
    ligne("pas oui", booleen(actif, true, true), u"L'abonnement actif ne vaut pas oui");
    ligne("pas non", booleen(actif, false, true), u"L'abonnement actif ne vaut pas non");
}

void TstQueryToLanguage::chaines_data()
{
    colonnes();
    const FieldDescriptor *nom = champ(Fixtures::Nom);
    const FieldDescriptor *adresse = champ(Fixtures::Adresse);
    using C = CritereChaine;
    const QString dupont = QStringLiteral("Dupont");

    // With EstDefini the expression is never read, as the next row shows: "Dupont" does not
    // appear.
    ligne("défini", chaine(nom, C::EstDefini, QString()), u"Le nom est défini");
    ligne("défini, expression ignorée", chaine(nom, C::EstDefini, dupont), u"Le nom est défini");
    // Quoted values sit between guillemets with no-break spaces inside, marked '~'.
    ligne("égal", chaine(nom, C::EstEgal, dupont), u"Le nom est égal à «~Dupont~»");
    ligne("similaire", chaine(nom, C::EstSimilaire, dupont), u"Le nom est similaire à «~Dupont~»");
    ligne("commence", chaine(nom, C::CommencePar, QStringLiteral("Du")),
          u"Le nom commence par «~Du~»");
    ligne("se termine", chaine(nom, C::FiniPar, QStringLiteral("ont")),
          u"Le nom se termine par «~ont~»");
    ligne("contient", chaine(nom, C::Contient, QStringLiteral("pon")), u"Le nom contient «~pon~»");

    ligne("non défini", chaine(nom, C::EstDefini, QString(), true), u"Le nom n'est pas défini");
    ligne("non égal", chaine(nom, C::EstEgal, dupont, true), u"Le nom n'est pas égal à «~Dupont~»");
    ligne("non similaire", chaine(nom, C::EstSimilaire, dupont, true),
          u"Le nom n'est pas similaire à «~Dupont~»");
    ligne("ne commence pas", chaine(nom, C::CommencePar, QStringLiteral("Du"), true),
          u"Le nom ne commence pas par «~Du~»");
    ligne("ne se termine pas", chaine(nom, C::FiniPar, QStringLiteral("ont"), true),
          u"Le nom ne se termine pas par «~ont~»");
    ligne("ne contient pas", chaine(nom, C::Contient, QStringLiteral("pon"), true),
          u"Le nom ne contient pas «~pon~»");

    // The adjective agrees with the field's gender: "définie" and "égale" for the feminine
    // address.
    ligne("féminin défini", chaine(adresse, C::EstDefini, QString()), u"L'adresse est définie");
    ligne("féminin non défini", chaine(adresse, C::EstDefini, QString(), true),
          u"L'adresse n'est pas définie");
    ligne("féminin égal", chaine(adresse, C::EstEgal, QStringLiteral("Paris")),
          u"L'adresse est égale à «~Paris~»");
    ligne("féminin non égal", chaine(adresse, C::EstEgal, QStringLiteral("Paris"), true),
          u"L'adresse n'est pas égale à «~Paris~»");

    // Equal to the empty text is "vide"; the other rules keep "un texte vide".
    ligne("vide", chaine(nom, C::EstEgal, QString()), u"Le nom est vide");
    // Only EstEgal with an empty expression gets the word "vide"; any other rule speaks of "un
    // texte vide", as the next two rows show.
    ligne("pas vide", chaine(nom, C::EstEgal, QString(), true), u"Le nom n'est pas vide");
    ligne("féminin vide", chaine(adresse, C::EstEgal, QString()), u"L'adresse est vide");
    // An empty prefix keeps the rule's own verb and names the empty text instead of printing empty
    // guillemets.
    ligne("commence par le texte vide", chaine(nom, C::CommencePar, QString()),
          u"Le nom commence par un texte vide");
    ligne("similaire au texte vide", chaine(nom, C::EstSimilaire, QString(), true),
          u"Le nom n'est pas similaire à un texte vide");

    // What cannot be heard is named, in its place, and never printed raw.
    ligne("blancs seulement", chaine(nom, C::EstEgal, QStringLiteral("   ")),
          u"Le nom est égal à un texte fait de 3~espaces");
    // A lone space is named in the singular ("d'un seul espace"); three spaces read "de 3
    // espaces", with the count and noun joined by a no-break space.
    ligne("un blanc", chaine(nom, C::Contient, QStringLiteral(" ")),
          u"Le nom contient un texte fait d'un seul espace");
    ligne("une tabulation seule", chaine(nom, C::Contient, QStringLiteral("\t")),
          u"Le nom contient un texte fait d'une seule tabulation");
    ligne("un saut de ligne seul", chaine(nom, C::Contient, QStringLiteral("\n")),
          u"Le nom contient un texte fait d'un seul saut de ligne");
    ligne("sauts de ligne seulement", chaine(nom, C::Contient, QStringLiteral("\n\n\n")),
          u"Le nom contient un texte fait de 3~sauts de ligne");
    // Mixed blank characters are named one by one, chained with "suivi d'… puis d'…", rather than
    // counted as one run.
    ligne("invisibles mêlés seulement", chaine(nom, C::Contient, QStringLiteral(" \t\n")),
          u"Le nom contient un texte fait d'un espace suivi d'une tabulation puis d'un saut de "
          u"ligne");
    // Blanks are named only at the ends or where they stand beside tabs and line breaks; the
    // visible text stays quoted.
    ligne("blanc au début", chaine(nom, C::CommencePar, QStringLiteral(" Du")),
          u"Le nom commence par un espace suivi de «~Du~»");
    ligne("blancs à la fin", chaine(nom, C::FiniPar, QStringLiteral("ont  ")),
          u"Le nom se termine par «~ont~» suivi de 2~espaces");
    // The plural "suivis" agrees with "2 espaces"; a single lead blank gives "suivi", as in the
    // row above.
    ligne("blancs aux deux bouts", chaine(nom, C::EstEgal, QStringLiteral("  Du Pont  ")),
          u"Le nom est égal à 2~espaces suivis de «~Du Pont~» puis de 2~espaces");
    ligne("tabulation au milieu", chaine(nom, C::EstEgal, QStringLiteral("Du\tPont")),
          u"Le nom est égal à «~Du~» suivi d'une tabulation puis de «~Pont~»");
    ligne("tabulations de suite", chaine(nom, C::EstEgal, QStringLiteral("Du\t\tPont")),
          u"Le nom est égal à «~Du~» suivi de 2~tabulations puis de «~Pont~»");
    ligne("tabulation au début", chaine(nom, C::CommencePar, QStringLiteral("\tDu")),
          u"Le nom commence par une tabulation suivie de «~Du~»");
    ligne("tabulations au début", chaine(nom, C::CommencePar, QStringLiteral("\t\tDu")),
          u"Le nom commence par 2~tabulations suivies de «~Du~»");
    ligne("saut de ligne au début", chaine(nom, C::CommencePar, QStringLiteral("\nDu")),
          u"Le nom commence par un saut de ligne suivi de «~Du~»");
    ligne("sauts de ligne au début", chaine(nom, C::CommencePar, QStringLiteral("\n\nDu")),
          u"Le nom commence par 2~sauts de ligne suivis de «~Du~»");
    ligne("tabulation et blanc à la fin", chaine(nom, C::FiniPar, QStringLiteral("ont\t ")),
          u"Le nom se termine par «~ont~» suivi d'une tabulation puis d'un espace");
    // "\r\n" reads as one line break, like "\n", not as two characters.
    ligne("saut de ligne Windows", chaine(nom, C::EstEgal, QStringLiteral("Du\r\nPont")),
          u"Le nom est égal à «~Du~» suivi d'un saut de ligne puis de «~Pont~»");
    ligne("saut de ligne et tabulation", chaine(nom, C::EstEgal, QStringLiteral("A\n\tB")),
          u"Le nom est égal à «~A~» suivi d'un saut de ligne puis d'une tabulation puis de «~B~»");
    ligne("blancs autour d'une tabulation", chaine(nom, C::EstEgal, QStringLiteral("Du \t Pont")),
          u"Le nom est égal à «~Du~» suivi d'un espace puis d'une tabulation puis d'un espace "
          u"puis de «~Pont~»");
    // A run of spaces between two line breaks is named, while spaces between words, as in the next
    // row, stay inside the quote.
    ligne("ligne de blancs", chaine(nom, C::EstEgal, QStringLiteral("A\n  \nB")),
          u"Le nom est égal à «~A~» suivi d'un saut de ligne puis de 2~espaces puis d'un saut de "
          u"ligne puis de «~B~»");
    // Blanks between words are heard as the gaps between them.
    ligne("blancs entre les mots", chaine(nom, C::EstEgal, QStringLiteral("Du  Pont")),
          u"Le nom est égal à «~Du  Pont~»");
    // Guillemets, markup and placeholders in the data are shown as typed.
    ligne("caractères spéciaux", chaine(nom, C::Contient, QStringLiteral("« %1 %2 » <b>&amp;")),
          u"Le nom contient «~« %1 %2 » <b>&amp;~»");
}

void TstQueryToLanguage::enumerations_data()
{
    colonnes();
    const FieldDescriptor *sexe = champ(Fixtures::Sexe);
    const FieldDescriptor *type = champ(Fixtures::TypeAbonnement);
    const FieldDescriptor *jour = champ(Fixtures::JourVisite);
    const FieldDescriptor *mois = champ(Fixtures::MoisInscription);
    const QString mensuel = QStringLiteral("Mensuel");
    const QString trimestriel = QStringLiteral("Trimestriel");
    const QString annuel = QStringLiteral("Annuel");

    // A single value reads "est «v»"; more values join with commas and a final "ou".
    ligne("une", enumeration(sexe, {QStringLiteral("Femme")}), u"Le sexe est «~Femme~»");
    // Days come from the field's own criterion (see enumeration()), yet read like any other
    // enumeration.
    ligne("deux", enumeration(jour, {QStringLiteral("Samedi"), QStringLiteral("Dimanche")}),
          u"Le jour de visite est «~Samedi~» ou «~Dimanche~»");
    // Values keep the order in which they were activated.
    ligne("trois", enumeration(type, {mensuel, trimestriel, annuel}),
          u"Le type d'abonnement est «~Mensuel~», «~Trimestriel~» ou «~Annuel~»");
    ligne("mois", enumeration(mois, {QStringLiteral("Août")}),
          u"Le mois d'inscription est «~Août~»");
    ligne("pas une", enumeration(sexe, {QStringLiteral("Femme")}, true),
          u"Le sexe n'est pas «~Femme~»");
    // Inverted lists use "ni … ni" for two values and ", ni" between three, instead of "n'est pas
    // … ou".
    ligne("ni deux",
          enumeration(jour, {QStringLiteral("Samedi"), QStringLiteral("Dimanche")}, true),
          u"Le jour de visite n'est ni «~Samedi~» ni «~Dimanche~»");
    ligne("ni trois", enumeration(type, {mensuel, trimestriel, annuel}, true),
          u"Le type d'abonnement n'est ni «~Mensuel~», ni «~Trimestriel~», ni «~Annuel~»");
    // With no value activated the criterion keeps nothing, and says so; inverted, the empty list
    // keeps everything.
    ligne("aucune", enumeration(type, {}),
          u"Aucune valeur n'est retenue pour le type d'abonnement");
    ligne("aucune, inversé", enumeration(type, {}, true),
          u"Le type d'abonnement peut prendre n'importe quelle valeur");
    // A repeated value is read once, at its first place: {Mensuel, Annuel, Mensuel} gives
    // "«Mensuel» ou «Annuel»".
    ligne("doublons", enumeration(type, {mensuel, annuel, mensuel}),
          u"Le type d'abonnement est «~Mensuel~» ou «~Annuel~»");
    // The empty value reads "vide", last among the others.
    ligne("valeur vide seule", enumeration(type, {QString()}), u"Le type d'abonnement est vide");
    ligne("valeur vide seule, inversée", enumeration(type, {QString()}, true),
          u"Le type d'abonnement n'est pas vide");
    ligne("valeur vide en double", enumeration(type, {QString(), QString()}),
          u"Le type d'abonnement est vide");
    // The empty value moves to the end and reads "vide" instead of empty guillemets, whatever its
    // place in the list.
    ligne("valeur vide parmi d'autres", enumeration(type, {QString(), annuel}),
          u"Le type d'abonnement est «~Annuel~» ou vide");
    ligne("valeur vide parmi deux autres", enumeration(type, {mensuel, QString(), annuel}),
          u"Le type d'abonnement est «~Mensuel~», «~Annuel~» ou vide");
    ligne("ni une valeur ni vide", enumeration(type, {QString(), annuel}, true),
          u"Le type d'abonnement n'est ni «~Annuel~» ni vide");
    ligne("ni deux valeurs ni vide", enumeration(type, {mensuel, QString(), annuel}, true),
          u"Le type d'abonnement n'est ni «~Mensuel~», ni «~Annuel~», ni vide");
    // A value made only of blanks is named as in chaines_data rather than quoted.
    ligne("valeur de blancs", enumeration(type, {QStringLiteral(" ")}),
          u"Le type d'abonnement est un texte fait d'un seul espace");
}

void TstQueryToLanguage::entiers_data()
{
    colonnes();
    const FieldDescriptor *visites = champ(Fixtures::Visites);
    const FieldDescriptor *duree = champ(QStringLiteral("DUREE"));
    const QVariant dix(10);

    // Defini on either side, or on both, reads as one "est défini".
    ligne("défini des deux côtés", entier(visites, Defini, Defini),
          u"Le nombre de visites est défini");
    ligne("défini à gauche", entier(visites, Defini, Libre), u"Le nombre de visites est défini");
    ligne("défini à droite", entier(visites, Libre, Defini), u"Le nombre de visites est défini");
    ligne("égal", entier(visites, Libre, nombre(R::Egal, dix)),
          u"Le nombre de visites est égal à 10");
    ligne("inférieur ou égal", entier(visites, Libre, nombre(R::InferieurOuEgal, dix)),
          u"Le nombre de visites est inférieur ou égal à 10");
    ligne("inférieur", entier(visites, Libre, nombre(R::Inferieur, dix)),
          u"Le nombre de visites est inférieur à 10");
    ligne("supérieur ou égal", entier(visites, nombre(R::SuperieurOuEgal, 2), Libre),
          u"Le nombre de visites est supérieur ou égal à 2");
    ligne("supérieur", entier(visites, nombre(R::Superieur, 2), Libre),
          u"Le nombre de visites est supérieur à 2");
    // A rule means the same on either side.
    ligne("égal à gauche", entier(visites, nombre(R::Egal, dix), Libre),
          u"Le nombre de visites est égal à 10");
    ligne("supérieur à droite", entier(visites, Libre, nombre(R::Superieur, dix)),
          u"Le nombre de visites est supérieur à 10");

    // SuperieurOuEgal with InferieurOuEgal reads "compris entre"; Superieur with Inferieur adds
    // "strictement"; a mixed pair spells out both comparisons joined by "et".
    ligne("entre", entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::InferieurOuEgal, 8)),
          u"Le nombre de visites est compris entre 2 et 8");
    ligne("strictement entre", entier(visites, nombre(R::Superieur, 2), nombre(R::Inferieur, 8)),
          u"Le nombre de visites est strictement compris entre 2 et 8");
    // A half-open range has no single phrase, so each side keeps its own comparison.
    ligne("bas inclus, haut exclu",
          entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::Inferieur, 8)),
          u"Le nombre de visites est supérieur ou égal à 2 et inférieur à 8");
    ligne("bas exclu, haut inclus",
          entier(visites, nombre(R::Superieur, 2), nombre(R::InferieurOuEgal, 8)),
          u"Le nombre de visites est supérieur à 2 et inférieur ou égal à 8");

    ligne("non défini", entier(visites, Defini, Defini, true),
          u"Le nombre de visites n'est pas défini");
    ligne("non égal", entier(visites, Libre, nombre(R::Egal, dix), true),
          u"Le nombre de visites n'est pas égal à 10");
    ligne("non inférieur ou égal", entier(visites, Libre, nombre(R::InferieurOuEgal, dix), true),
          u"Le nombre de visites n'est pas inférieur ou égal à 10");
    ligne("non inférieur", entier(visites, Libre, nombre(R::Inferieur, dix), true),
          u"Le nombre de visites n'est pas inférieur à 10");
    ligne("non supérieur ou égal", entier(visites, nombre(R::SuperieurOuEgal, 2), Libre, true),
          u"Le nombre de visites n'est pas supérieur ou égal à 2");
    ligne("non supérieur", entier(visites, nombre(R::Superieur, 2), Libre, true),
          u"Le nombre de visites n'est pas supérieur à 2");
    ligne("pas entre",
          entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::InferieurOuEgal, 8), true),
          u"Le nombre de visites n'est pas compris entre 2 et 8");
    ligne("pas strictement entre",
          entier(visites, nombre(R::Superieur, 2), nombre(R::Inferieur, 8), true),
          u"Le nombre de visites n'est pas strictement compris entre 2 et 8");
    // Inverting a pair with two clauses puts "à la fois" before them, so the negation covers both.
    ligne("pas bas inclus, haut exclu",
          entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::Inferieur, 8), true),
          u"Le nombre de visites n'est pas à la fois supérieur ou égal à 2 et inférieur à 8");
    ligne("pas bas exclu, haut inclus",
          entier(visites, nombre(R::Superieur, 2), nombre(R::InferieurOuEgal, 8), true),
          u"Le nombre de visites n'est pas à la fois supérieur à 2 et inférieur ou égal à 8");

    // Unusual pairs of sides: one clause each; inverted, "not A or not B".
    ligne("défini et inférieur", entier(visites, Defini, nombre(R::Inferieur, dix)),
          u"Le nombre de visites est défini et il est inférieur à 10");
    ligne("défini et inférieur, inversé", entier(visites, Defini, nombre(R::Inferieur, dix), true),
          u"Le nombre de visites n'est pas défini ou il n'est pas inférieur à 10");
    // Two rules that do not make a range each become a full clause, the second with the pronoun
    // "il"; inverted, they join with "ou", as in the row above.
    ligne("égal et égal", entier(visites, nombre(R::Egal, 3), nombre(R::Egal, 5)),
          u"Le nombre de visites est égal à 3 et il est égal à 5");
    // The same comparison with the same bound on both sides is said once.
    ligne("égal des deux côtés", entier(visites, nombre(R::Egal, 10), nombre(R::Egal, 10)),
          u"Le nombre de visites est égal à 10");
    ligne("égal des deux côtés, inversé",
          entier(visites, nombre(R::Egal, 10), nombre(R::Egal, 10), true),
          u"Le nombre de visites n'est pas égal à 10");
    // Equal bounds are compared by value, not by type: the int 10 and the string "10" count as the
    // same bound and are said once.
    ligne("égal des deux côtés, valeurs de types différents",
          entier(visites, nombre(R::Egal, 10), nombre(R::Egal, QStringLiteral("10"))),
          u"Le nombre de visites est égal à 10");
    ligne("égal des deux côtés, féminin", entier(duree, nombre(R::Egal, 4), nombre(R::Egal, 4)),
          u"La durée est égale à 4");
    ligne("même borne haute des deux côtés",
          entier(visites, nombre(R::InferieurOuEgal, 8), nombre(R::InferieurOuEgal, 8)),
          u"Le nombre de visites est inférieur ou égal à 8");
    // Inclusive bounds that meet (8 and 8) leave one value, so the prose says "égal à 8"; the
    // strict form in the next row keeps the range wording though it keeps nothing.
    ligne("entre deux bornes égales",
          entier(visites, nombre(R::SuperieurOuEgal, 8), nombre(R::InferieurOuEgal, 8)),
          u"Le nombre de visites est égal à 8");
    ligne("entre deux bornes égales, inversé",
          entier(visites, nombre(R::SuperieurOuEgal, 8), nombre(R::InferieurOuEgal, 8), true),
          u"Le nombre de visites n'est pas égal à 8");
    // Strictly between equal bounds keeps nothing, and says so as set.
    ligne("strictement entre deux bornes égales",
          entier(visites, nombre(R::Superieur, 8), nombre(R::Inferieur, 8)),
          u"Le nombre de visites est strictement compris entre 8 et 8");
    // When the lower rule sits on the right and the upper one on the left, no range is recognised,
    // and both clauses are read in side order.
    ligne("côtés échangés",
          entier(visites, nombre(R::InferieurOuEgal, 8), nombre(R::SuperieurOuEgal, 2)),
          u"Le nombre de visites est inférieur ou égal à 8 et il est supérieur ou égal à 2");
    // The pronoun agrees with the subject: "elle" for the feminine "durée".
    ligne("féminin, deux propositions", entier(duree, Defini, nombre(R::Superieur, dix), true),
          u"La durée n'est pas définie ou elle n'est pas supérieure à 10");

    ligne("féminin égal", entier(duree, Libre, nombre(R::Egal, dix)), u"La durée est égale à 10");
    ligne("féminin inférieur ou égal", entier(duree, Libre, nombre(R::InferieurOuEgal, dix)),
          u"La durée est inférieure ou égale à 10");
    ligne("féminin inférieur", entier(duree, Libre, nombre(R::Inferieur, dix), true),
          u"La durée n'est pas inférieure à 10");
    ligne("féminin supérieur ou égal", entier(duree, nombre(R::SuperieurOuEgal, 2), Libre),
          u"La durée est supérieure ou égale à 2");
    ligne("féminin supérieur", entier(duree, nombre(R::Superieur, 2), Libre),
          u"La durée est supérieure à 2");
    ligne("féminin entre",
          entier(duree, nombre(R::SuperieurOuEgal, 2), nombre(R::InferieurOuEgal, 8)),
          u"La durée est comprise entre 2 et 8");
    ligne("féminin strictement entre",
          entier(duree, nombre(R::Superieur, 2), nombre(R::Inferieur, 8), true),
          u"La durée n'est pas strictement comprise entre 2 et 8");
    ligne("féminin bas inclus",
          entier(duree, nombre(R::SuperieurOuEgal, 2), nombre(R::Inferieur, 8)),
          u"La durée est supérieure ou égale à 2 et inférieure à 8");
    ligne("féminin bas exclu",
          entier(duree, nombre(R::Superieur, 2), nombre(R::InferieurOuEgal, 8), true),
          u"La durée n'est pas à la fois supérieure à 2 et inférieure ou égale à 8");

    // List forms use the verb "vaut" instead of "est égal à".
    ligne("liste d'une valeur", valeurs(visites, {3}), u"Le nombre de visites vaut 3");
    ligne("liste de deux", valeurs(visites, {1, 3}), u"Le nombre de visites vaut 1 ou 3");
    ligne("liste de trois", valeurs(visites, {1, 3, 7}), u"Le nombre de visites vaut 1, 3 ou 7");
    ligne("liste, inversée, une", valeurs(visites, {3}, true),
          u"Le nombre de visites ne vaut pas 3");
    ligne("liste, inversée, deux", valeurs(visites, {1, 3}, true),
          u"Le nombre de visites ne vaut ni 1 ni 3");
    ligne("liste, inversée, trois", valeurs(visites, {1, 3, 7}, true),
          u"Le nombre de visites ne vaut ni 1, ni 3, ni 7");
    // Duplicates are dropped while keeping first-occurrence order, and five-digit magnitudes are
    // grouped: -65536 gives "-65~536".
    ligne("liste avec doublons", valeurs(visites, {3, 1, 3, 0, -65536}),
          u"Le nombre de visites vaut 3, 1, 0 ou -65~536");
    // Unlike the enumeration, an empty integer list reads as "any value", and its inversion as "no
    // value".
    ligne("liste vide", valeurs(visites, {}),
          u"Le nombre de visites peut prendre n'importe quelle valeur");
    ligne("liste vide, inversée", valeurs(visites, {}, true),
          u"Aucune valeur n'est retenue pour le nombre de visites");
    // The list only counts when neither side has a rule.
    {
        // Starts with an equality on the right side, then adds a list that the prose must leave
        // out.
        Critere c = entier(visites, Libre, nombre(R::Egal, dix));
        // The static cast is valid because entier() always builds a CritereEntier.
        c.staticCast<CritereEntier>()->setValues({1, 2});
        ligne("liste ignorée hors forme liste", c, u"Le nombre de visites est égal à 10");
    }

    ligne("négatif", entier(visites, Libre, nombre(R::InferieurOuEgal, -8)),
          u"Le nombre de visites est inférieur ou égal à -8");
    // Four digits stay ungrouped; grouping starts at 10 000, as the next rows show.
    ligne("quatre chiffres", entier(visites, Libre, nombre(R::Egal, 1500)),
          u"Le nombre de visites est égal à 1500");
    ligne("groupes de chiffres", entier(visites, Libre, nombre(R::Egal, 1234567)),
          u"Le nombre de visites est égal à 1~234~567");
    ligne("cinq chiffres", entier(visites, Libre, nombre(R::Egal, 10000)),
          u"Le nombre de visites est égal à 10~000");
    ligne("plus grand int",
          entier(visites, Libre, nombre(R::Egal, std::numeric_limits<int>::max())),
          u"Le nombre de visites est égal à 2~147~483~647");
    ligne("plus petit int",
          entier(visites, Libre, nombre(R::Egal, std::numeric_limits<int>::min())),
          u"Le nombre de visites est égal à -2~147~483~648");
    // qint64 and quint64 values read in full, so they are not narrowed to int on the way.
    ligne("plus petit entier",
          entier(visites, Libre, nombre(R::Egal, QVariant(std::numeric_limits<qint64>::min()))),
          u"Le nombre de visites est égal à -9~223~372~036~854~775~808");
    ligne("plus grand entier",
          entier(visites, Libre, nombre(R::Egal, QVariant(std::numeric_limits<qint64>::max()))),
          u"Le nombre de visites est égal à 9~223~372~036~854~775~807");
    // The largest quint64 still reads as a positive number.
    ligne("plus grand entier non signé",
          entier(visites, Libre,
                 nombre(R::Egal, QVariant(std::numeric_limits<quint64>::max()))),
          u"Le nombre de visites est égal à 18~446~744~073~709~551~615");
    ligne("liste des extrêmes",
          valeurs(visites, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}),
          u"Le nombre de visites vaut -2~147~483~648 ou 2~147~483~647");
    // Doubles use a decimal comma, and their integer part is grouped like any integer.
    ligne("décimale", entier(visites, Libre, nombre(R::Egal, 2147483647.5)),
          u"Le nombre de visites est égal à 2~147~483~647,5");
    ligne("décimale négative", entier(visites, Libre, nombre(R::Egal, -0.25)),
          u"Le nombre de visites est égal à -0,25");
    ligne("très grande valeur décimale", entier(visites, Libre, nombre(R::Egal, 1e20)),
          u"Le nombre de visites est égal à 100~000~000~000~000~000~000");
    // An infinite double cannot be written as a number, so it reads as an unrecognised value
    // quoted as "inf".
    ligne("valeur infinie",
          entier(visites, Libre,
                 nombre(R::Egal, std::numeric_limits<double>::infinity())),
          u"Le nombre de visites est égal à la valeur non reconnue «~inf~»");
    // A numeric string is read as the number; a non-numeric one, as in "abc" below, reads as an
    // unrecognised value.
    ligne("valeur texte numérique", entier(visites, Libre, nombre(R::Egal, QStringLiteral("12"))),
          u"Le nombre de visites est égal à 12");
    // A null QVariant reads "une valeur non renseignée", also as one bound of a range.
    ligne("valeur manquante", entier(visites, Libre, nombre(R::Egal, QVariant())),
          u"Le nombre de visites est égal à une valeur non renseignée");
    ligne("borne manquante dans un intervalle",
          entier(visites, nombre(R::SuperieurOuEgal, QVariant()), nombre(R::InferieurOuEgal, 8)),
          u"Le nombre de visites est compris entre une valeur non renseignée et 8");
    ligne("valeur illisible", entier(visites, Libre, nombre(R::Egal, QStringLiteral("abc"))),
          u"Le nombre de visites est égal à la valeur non reconnue «~abc~»");
    ligne("valeur décimale", entier(visites, Libre, nombre(R::Egal, 2.5)),
          u"Le nombre de visites est égal à 2,5");
    // No bound on either side keeps every value.
    ligne("aucune borne", entier(visites, Libre, Libre),
          u"Le nombre de visites peut prendre n'importe quelle valeur");
}

void TstQueryToLanguage::dates_data()
{
    colonnes();
    const FieldDescriptor *naissance = champ(Fixtures::DateNaissance);
    const FieldDescriptor *anniversaire = champ(QStringLiteral("ANNIVERSAIRE"));

    // The first day of a month reads "1er"; other days read as plain numbers.
    ligne("le", moment(naissance, Libre, jour(R::Egal, 2011, 3, 1)),
          u"La date de naissance tombe le 1er~mars 2011");
    // Date comparisons use time words: "au plus tard", "avant", "au plus tôt", "après", "entre".
    ligne("au plus tard", moment(naissance, Libre, jour(R::InferieurOuEgal, 2011, 3, 2)),
          u"La date de naissance tombe au plus tard le 2~mars 2011");
    ligne("avant", moment(naissance, Libre, jour(R::Inferieur, 2011, 3, 1)),
          u"La date de naissance tombe avant le 1er~mars 2011");
    ligne("au plus tôt", moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1), Libre),
          u"La date de naissance tombe au plus tôt le 1er~mars 2011");
    ligne("après", moment(naissance, jour(R::Superieur, 2011, 3, 1), Libre),
          u"La date de naissance tombe après le 1er~mars 2011");
    ligne("entre",
          moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1),
                 jour(R::InferieurOuEgal, 2011, 6, 30)),
          u"La date de naissance tombe entre le 1er~mars 2011 et le 30~juin 2011");
    ligne("strictement entre",
          moment(naissance, jour(R::Superieur, 2011, 3, 1), jour(R::Inferieur, 2011, 6, 30)),
          u"La date de naissance tombe strictement entre le 1er~mars 2011 et le 30~juin 2011");
    ligne("début inclus, fin exclue",
          moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1), jour(R::Inferieur, 2011, 6, 30)),
          u"La date de naissance tombe au plus tôt le 1er~mars 2011 et avant le 30~juin 2011");
    ligne("début exclu, fin incluse",
          moment(naissance, jour(R::Superieur, 2011, 3, 1), jour(R::InferieurOuEgal, 2011, 6, 30)),
          u"La date de naissance tombe après le 1er~mars 2011 et au plus tard le 30~juin 2011");
    ligne("défini", moment(naissance, Defini, Defini), u"La date de naissance est définie");

    ligne("pas le", moment(naissance, Libre, jour(R::Egal, 2011, 3, 1), true),
          u"La date de naissance ne tombe pas le 1er~mars 2011");
    ligne("pas au plus tard", moment(naissance, Libre, jour(R::InferieurOuEgal, 2011, 3, 1), true),
          u"La date de naissance ne tombe pas au plus tard le 1er~mars 2011");
    ligne("pas avant", moment(naissance, Libre, jour(R::Inferieur, 2011, 3, 1), true),
          u"La date de naissance ne tombe pas avant le 1er~mars 2011");
    ligne("pas au plus tôt", moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1), Libre, true),
          u"La date de naissance ne tombe pas au plus tôt le 1er~mars 2011");
    ligne("pas après", moment(naissance, jour(R::Superieur, 2011, 3, 1), Libre, true),
          u"La date de naissance ne tombe pas après le 1er~mars 2011");
    ligne("pas entre",
          moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1),
                 jour(R::InferieurOuEgal, 2011, 6, 30), true),
          u"La date de naissance ne tombe pas entre le 1er~mars 2011 et le 30~juin 2011");
    ligne(
        "pas strictement entre",
        moment(naissance, jour(R::Superieur, 2011, 3, 1), jour(R::Inferieur, 2011, 6, 30), true),
        u"La date de naissance ne tombe pas strictement entre le 1er~mars 2011 et le 30~juin 2011");
    ligne("pas à la fois",
          moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1), jour(R::Inferieur, 2011, 6, 30),
                 true),
          u"La date de naissance ne tombe pas à la fois au plus tôt le 1er~mars 2011 et avant le "
          u"30~juin 2011");
    ligne("pas défini", moment(naissance, Defini, Defini, true),
          u"La date de naissance n'est pas définie");
    ligne("masculin défini", moment(anniversaire, Defini, Libre), u"L'anniversaire est défini");
    ligne("masculin pas défini", moment(anniversaire, Defini, Defini, true),
          u"L'anniversaire n'est pas défini");

    // A date on one side, a period on the other.
    ligne(
        "date et période",
        moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1), periode(R::Inferieur, -3, U::Mois)),
        u"La date de naissance tombe au plus tôt le 1er~mars 2011 et avant aujourd'hui "
          u"moins 3~mois");
    // The left side is a period and the right one a date: mixing kinds still gives "entre" when
    // both bounds are inclusive.
    ligne("période et date",
          moment(naissance, periode(R::SuperieurOuEgal, -1, U::Annees),
                 jour(R::InferieurOuEgal, 2030, 12, 31)),
          u"La date de naissance tombe entre aujourd'hui moins 1~an et le 31~décembre 2030");
    // A zero-day period reads "aujourd'hui" with no "plus" or "moins".
    ligne(
        "deux périodes",
        moment(naissance, periode(R::Superieur, -2, U::Semaines),
               periode(R::Inferieur, 0, U::Jours)),
        u"La date de naissance tombe strictement entre aujourd'hui moins 2~semaines et "
          u"aujourd'hui");
    // Defini plus a bound: two clauses, the second starting with the pronoun "elle" for the
    // feminine "date".
    ligne("défini et période", moment(naissance, Defini, periode(R::Inferieur, -18, U::Annees)),
          u"La date de naissance est définie et elle tombe avant aujourd'hui moins 18~ans");
    ligne(
        "défini et période, inversé",
        moment(naissance, Defini, periode(R::Inferieur, -18, U::Annees), true),
        u"La date de naissance n'est pas définie ou elle ne tombe pas avant aujourd'hui "
          u"moins 18~ans");

    // Date and time, time alone, and values that cannot be read as a day.
    ligne("date et heure",
          moment(naissance, Libre,
                 {R::Inferieur, QDateTime(QDate(2011, 3, 1), QTime(8, 30)), U::DateHeure}),
          u"La date de naissance tombe avant le 1er~mars 2011 à 8~h~30");
    // A time-only bound on a date field reads "à 8 h 30" without a day.
    ligne("heure, le", moment(naissance, Libre, heure(R::Egal, 8, 30)),
          u"La date de naissance tombe à 8~h~30");
    ligne("heure, au plus tard", moment(naissance, Libre, heure(R::InferieurOuEgal, 8, 30)),
          u"La date de naissance tombe au plus tard à 8~h~30");
    ligne("heure, avant", moment(naissance, Libre, heure(R::Inferieur, 8, 30)),
          u"La date de naissance tombe avant 8~h~30");
    ligne("heures, début inclus",
          moment(naissance, heure(R::SuperieurOuEgal, 8, 0), heure(R::Inferieur, 9, 0)),
          u"La date de naissance tombe au plus tôt à 8~h et avant 9~h");
    ligne("heures, entre",
          moment(naissance, heure(R::SuperieurOuEgal, 8, 0), heure(R::InferieurOuEgal, 9, 0)),
          u"La date de naissance tombe entre 8~h et 9~h");
    ligne("valeur manquante", moment(naissance, Libre, {R::Egal, QVariant(), U::Date}),
          u"La date de naissance tombe à une date non renseignée");
    // An invalid QDate reads like a null value, as "une date non renseignée".
    ligne("date invalide", moment(naissance, Libre, {R::Inferieur, QVariant(QDate()), U::Date}),
          u"La date de naissance tombe avant une date non renseignée");
    ligne("manquante dans un intervalle",
          moment(naissance, {R::SuperieurOuEgal, QVariant(), U::AucuneUnite},
                 jour(R::InferieurOuEgal, 2011, 3, 1)),
          u"La date de naissance tombe entre une date non renseignée et le 1er~mars 2011");
    ligne("texte illisible",
          moment(naissance, Libre, {R::Inferieur, QStringLiteral("demain"), U::Date}),
          u"La date de naissance tombe avant la valeur non reconnue «~demain~»");
    ligne("période illisible",
          moment(naissance, Libre, {R::Inferieur, QStringLiteral("trois"), U::Mois}),
          u"La date de naissance tombe avant la valeur non reconnue «~trois~»");
    // A QDate stored under a period unit reads as an unrecognised value, quoted in ISO form,
    // instead of being taken as a day.
    ligne("date sous une unité de période",
          moment(naissance, Libre, {R::Inferieur, QDate(2011, 3, 1), U::Jours}),
          u"La date de naissance tombe avant la valeur non reconnue «~2011-03-01~»");
    // A unit code outside the listed units, with an integer value, names the value and says its
    // unit is unknown.
    ligne("unité inconnue, entier", moment(naissance, Libre, {R::Inferieur, 3, 9}),
          u"La date de naissance tombe avant la valeur «~3~» d'unité inconnue");
    ligne("unité inconnue, le", moment(naissance, Libre, {R::Egal, 3, 9}),
          u"La date de naissance tombe à la valeur «~3~» d'unité inconnue");
    // With that same unit code, a QDate value still reads as a day: the value's type wins.
    ligne("unité inconnue, date", moment(naissance, Libre, {R::Inferieur, QDate(2011, 3, 1), 9}),
          u"La date de naissance tombe avant le 1er~mars 2011");
    ligne("sans unité, date",
          moment(naissance, Libre, {R::Inferieur, QDate(2011, 3, 1), U::AucuneUnite}),
          u"La date de naissance tombe avant le 1er~mars 2011");
    // No bound at all keeps everything; inverted, nothing.
    ligne("aucune borne", moment(naissance, Libre, Libre),
          u"La date de naissance peut prendre n'importe quelle valeur");
    ligne("aucune borne, inversé", moment(naissance, Libre, Libre, true),
          u"Aucune valeur n'est retenue pour la date de naissance");

    // The same day on both sides is said once, whatever the units that name it.
    ligne("le même jour des deux côtés",
          moment(naissance, jour(R::Egal, 2011, 3, 1), jour(R::Egal, 2011, 3, 1)),
          u"La date de naissance tombe le 1er~mars 2011");
    ligne("le même jour des deux côtés, inversé",
          moment(naissance, jour(R::Egal, 2011, 3, 1), jour(R::Egal, 2011, 3, 1), true),
          u"La date de naissance ne tombe pas le 1er~mars 2011");
    // Bounds of different units are compared by what they name: 0 days and 0 months are both
    // today, so the prose says it once.
    ligne("aujourd'hui des deux côtés, unités différentes",
          moment(naissance, periode(R::Egal, 0, U::Jours), periode(R::Egal, 0, U::Mois)),
          u"La date de naissance tombe aujourd'hui");
    // Two different days cannot both hold; the prose still reads both equalities.
    ligne("deux jours différents",
          moment(naissance, jour(R::Egal, 2011, 3, 1), jour(R::Egal, 2011, 3, 2)),
          u"La date de naissance tombe le 1er~mars 2011 et elle tombe le 2~mars 2011");
    // Inclusive bounds on the same day collapse to "tombe le", as with integers.
    ligne("entre deux jours égaux",
          moment(naissance, jour(R::SuperieurOuEgal, 2011, 3, 1),
                 jour(R::InferieurOuEgal, 2011, 3, 1)),
          u"La date de naissance tombe le 1er~mars 2011");
    ligne("entre deux heures égales",
          moment(naissance, heure(R::SuperieurOuEgal, 8, 0), heure(R::InferieurOuEgal, 8, 0)),
          u"La date de naissance tombe à 8~h");
}

void TstQueryToLanguage::moisEtJours_data()
{
    colonnes();
    const FieldDescriptor *naissance = champ(Fixtures::DateNaissance);
    const char16_t *const noms[]
        = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
           u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
    // One row per month, each on the 15th, checking the lowercase French month names.
    for (int m = 1; m <= 12; ++m) {
        const QString nom = QString::fromUtf16(noms[m - 1]);
        // addRow builds the row name from a format string, so the accented names are passed
        // through qPrintable.
        QTest::addRow("%s", qPrintable(nom))
            << moment(naissance, Libre, jour(R::Egal, 1999, m, 15))
            << QStringLiteral("La date de naissance tombe le 15~%1 1999").arg(nom);
    }
    // Only day 1 gets the ordinal "1er"; 2 and 31 stay cardinal.
    ligne("premier", moment(naissance, Libre, jour(R::Egal, 2000, 1, 1)),
          u"La date de naissance tombe le 1er~janvier 2000");
    ligne("deux", moment(naissance, Libre, jour(R::Egal, 2000, 1, 2)),
          u"La date de naissance tombe le 2~janvier 2000");
    ligne("trente et un", moment(naissance, Libre, jour(R::Egal, 2000, 1, 31)),
          u"La date de naissance tombe le 31~janvier 2000");
}

void TstQueryToLanguage::periodes_data()
{
    colonnes();
    const FieldDescriptor *visite = champ(Fixtures::DerniereVisite);
    struct Cas
    {
        const char *nom;
        int compte;
        int unite;
        const char16_t *borne;
    };
    // Singular and plural follow the count's absolute value: -1 gives "1 an", -2 gives "2 ans";
    // "mois" keeps one form. The count's sign chooses between "moins" and "plus".
    const Cas cas[] = {
        {"an passé", -1, U::Annees, u"aujourd'hui moins 1~an"},
        {"ans passés", -2, U::Annees, u"aujourd'hui moins 2~ans"},
        {"an à venir", 1, U::Annees, u"aujourd'hui plus 1~an"},
        {"ans à venir", 5, U::Annees, u"aujourd'hui plus 5~ans"},
        {"trimestre passé", -1, U::Trimestres, u"aujourd'hui moins 1~trimestre"},
        {"trimestres à venir", 2, U::Trimestres, u"aujourd'hui plus 2~trimestres"},
        {"mois passé", -1, U::Mois, u"aujourd'hui moins 1~mois"},
        {"mois passés", -3, U::Mois, u"aujourd'hui moins 3~mois"},
        {"mois à venir", 1, U::Mois, u"aujourd'hui plus 1~mois"},
        {"semaine passée", -1, U::Semaines, u"aujourd'hui moins 1~semaine"},
        {"semaines à venir", 2, U::Semaines, u"aujourd'hui plus 2~semaines"},
        {"jour passé", -1, U::Jours, u"aujourd'hui moins 1~jour"},
        {"jours passés", -10, U::Jours, u"aujourd'hui moins 10~jours"},
        {"jour à venir", 1, U::Jours, u"aujourd'hui plus 1~jour"},
        {"beaucoup de jours", -36500, U::Jours, u"aujourd'hui moins 36~500~jours"},
        // 0 is today whatever the unit, not "this year" or "this week".
        {"zéro jour", 0, U::Jours, u"aujourd'hui"},
        {"zéro semaine", 0, U::Semaines, u"aujourd'hui"},
        {"zéro mois", 0, U::Mois, u"aujourd'hui"},
        {"zéro trimestre", 0, U::Trimestres, u"aujourd'hui"},
        {"zéro an", 0, U::Annees, u"aujourd'hui"},
    };
    // Every row uses Inferieur on the right, so only the bound's wording changes from row to row.
    for (const Cas &c : cas) {
        QTest::newRow(c.nom) << moment(visite, Libre, periode(R::Inferieur, c.compte, c.unite))
                             << u"La date de dernière visite tombe avant %1"_s.arg(
                                    QString::fromUtf16(c.borne));
    }
    // A period bound with Egal has no "le" in front of it, unlike a day bound.
    ligne("le, période", moment(visite, Libre, periode(R::Egal, 2, U::Semaines)),
          u"La date de dernière visite tombe aujourd'hui plus 2~semaines");
    ligne("au plus tôt, période",
          moment(visite, periode(R::SuperieurOuEgal, -3, U::Semaines), Libre),
          u"La date de dernière visite tombe au plus tôt aujourd'hui moins 3~semaines");
    ligne("après, période", moment(visite, periode(R::Superieur, 0, U::Jours), Libre, true),
          u"La date de dernière visite ne tombe pas après aujourd'hui");
}

void TstQueryToLanguage::heures_data()
{
    colonnes();
    const FieldDescriptor *arrivee = champ(Fixtures::HeureArrivee);
    const FieldDescriptor *horaire = champ(QStringLiteral("HORAIRE"));

    // Time fields use "est" instead of the dates' "tombe"; a whole hour reads without minutes: "8
    // h".
    ligne("heure pile", moment(arrivee, Libre, heure(R::Egal, 8, 0)), u"L'heure d'arrivée est 8~h");
    ligne("minuit", moment(arrivee, Libre, heure(R::Egal, 0, 0)), u"L'heure d'arrivée est 0~h");
    ligne("minutes", moment(arrivee, Libre, heure(R::Egal, 8, 30)),
          u"L'heure d'arrivée est 8~h~30");
    // Minutes are zero-padded to two digits when only hours and minutes show.
    ligne("minutes sur deux chiffres", moment(arrivee, Libre, heure(R::Egal, 8, 5)),
          u"L'heure d'arrivée est 8~h~05");
    // Once seconds are present, the "h min s" form is used.
    ligne("secondes", moment(arrivee, Libre, heure(R::Egal, 8, 30, 15)),
          u"L'heure d'arrivée est 8~h~30~min~15~s");
    // In the "h min s" form minutes read unpadded, even when zero.
    ligne("secondes, minutes nulles", moment(arrivee, Libre, heure(R::Egal, 23, 0, 1)),
          u"L'heure d'arrivée est 23~h~0~min~1~s");
    // Milliseconds add an "ms" unit, with every larger unit written out, even zero ones.
    ligne("millisecondes", moment(arrivee, Libre, heure(R::Egal, 8, 0, 0, 5)),
          u"L'heure d'arrivée est 8~h~0~min~0~s~5~ms");

    ligne("au plus tard", moment(arrivee, Libre, heure(R::InferieurOuEgal, 12, 30)),
          u"L'heure d'arrivée est au plus tard 12~h~30");
    ligne("avant", moment(arrivee, Libre, heure(R::Inferieur, 12, 30)),
          u"L'heure d'arrivée est avant 12~h~30");
    ligne("au plus tôt", moment(arrivee, heure(R::SuperieurOuEgal, 8, 0), Libre),
          u"L'heure d'arrivée est au plus tôt 8~h");
    ligne("après", moment(arrivee, heure(R::Superieur, 8, 0), Libre),
          u"L'heure d'arrivée est après 8~h");
    ligne("entre",
          moment(arrivee, heure(R::SuperieurOuEgal, 8, 0), heure(R::InferieurOuEgal, 12, 30)),
          u"L'heure d'arrivée est comprise entre 8~h et 12~h~30");
    ligne("strictement entre",
          moment(arrivee, heure(R::Superieur, 8, 0), heure(R::Inferieur, 12, 30)),
          u"L'heure d'arrivée est strictement comprise entre 8~h et 12~h~30");
    ligne("début inclus",
          moment(arrivee, heure(R::SuperieurOuEgal, 8, 0), heure(R::Inferieur, 12, 30)),
          u"L'heure d'arrivée est au plus tôt 8~h et avant 12~h~30");
    ligne("fin incluse",
          moment(arrivee, heure(R::Superieur, 8, 0), heure(R::InferieurOuEgal, 12, 30)),
          u"L'heure d'arrivée est après 8~h et au plus tard 12~h~30");
    ligne("définie", moment(arrivee, Defini, Defini), u"L'heure d'arrivée est définie");
    // What the time editor writes for an equality: the same time on both sides.
    ligne("égale des deux côtés", moment(arrivee, heure(R::Egal, 8, 0), heure(R::Egal, 8, 0)),
          u"L'heure d'arrivée est 8~h");
    ligne("égale des deux côtés, inversé",
          moment(arrivee, heure(R::Egal, 8, 30), heure(R::Egal, 8, 30), true),
          u"L'heure d'arrivée n'est pas 8~h~30");
    // Times one millisecond apart are two bounds, so both clauses remain.
    ligne("égales à la milliseconde près",
          moment(arrivee, heure(R::Egal, 8, 0, 0, 1), heure(R::Egal, 8, 0, 0, 2)),
          u"L'heure d'arrivée est 8~h~0~min~0~s~1~ms et elle est 8~h~0~min~0~s~2~ms");
    ligne("entre deux heures égales",
          moment(arrivee, heure(R::SuperieurOuEgal, 8, 0), heure(R::InferieurOuEgal, 8, 0)),
          u"L'heure d'arrivée est 8~h");

    ligne("pas", moment(arrivee, Libre, heure(R::Egal, 8, 30), true),
          u"L'heure d'arrivée n'est pas 8~h~30");
    ligne("pas au plus tard", moment(arrivee, Libre, heure(R::InferieurOuEgal, 12, 30), true),
          u"L'heure d'arrivée n'est pas au plus tard 12~h~30");
    ligne("pas avant", moment(arrivee, Libre, heure(R::Inferieur, 12, 30), true),
          u"L'heure d'arrivée n'est pas avant 12~h~30");
    ligne("pas au plus tôt", moment(arrivee, heure(R::SuperieurOuEgal, 8, 0), Libre, true),
          u"L'heure d'arrivée n'est pas au plus tôt 8~h");
    ligne("pas après", moment(arrivee, heure(R::Superieur, 8, 0), Libre, true),
          u"L'heure d'arrivée n'est pas après 8~h");
    ligne("pas entre",
          moment(arrivee, heure(R::SuperieurOuEgal, 8, 0), heure(R::InferieurOuEgal, 12, 30), true),
          u"L'heure d'arrivée n'est pas comprise entre 8~h et 12~h~30");
    ligne("pas strictement entre",
          moment(arrivee, heure(R::Superieur, 8, 0), heure(R::Inferieur, 12, 30), true),
          u"L'heure d'arrivée n'est pas strictement comprise entre 8~h et 12~h~30");
    ligne("pas à la fois",
          moment(arrivee, heure(R::SuperieurOuEgal, 8, 0), heure(R::Inferieur, 12, 30), true),
          u"L'heure d'arrivée n'est pas à la fois au plus tôt 8~h et avant 12~h~30");
    ligne("pas définie", moment(arrivee, Defini, Defini, true),
          u"L'heure d'arrivée n'est pas définie");

    ligne("masculin entre",
          moment(horaire, heure(R::SuperieurOuEgal, 8, 0), heure(R::InferieurOuEgal, 9, 0)),
          u"L'horaire est compris entre 8~h et 9~h");
    ligne("masculin strictement entre",
          moment(horaire, heure(R::Superieur, 8, 0), heure(R::Inferieur, 9, 0), true),
          u"L'horaire n'est pas strictement compris entre 8~h et 9~h");
    ligne("masculin défini", moment(horaire, Defini, Defini), u"L'horaire est défini");

    ligne("heure manquante", moment(arrivee, Libre, {R::Inferieur, QVariant(), U::Heure}),
          u"L'heure d'arrivée est avant une heure non renseignée");
    ligne("heure illisible",
          moment(arrivee, Libre, {R::Inferieur, QStringLiteral("midi"), U::Heure}),
          u"L'heure d'arrivée est avant la valeur non reconnue «~midi~»");
    // With that unknown unit code, a QTime value still reads as a time, as a QDate did in
    // dates_data.
    ligne("unité inconnue, heure", moment(arrivee, Libre, {R::Egal, QTime(8, 30), 9}),
          u"L'heure d'arrivée est 8~h~30");
}

void TstQueryToLanguage::sujets_data()
{
    colonnes();
    // Each row reads the same boolean sentence, so that only the subject changes.
    auto oui = [this](const QString &nom) { return booleen(champ(nom), true); };
    ligne("masculin", oui(Fixtures::Nom), u"Le nom vaut oui");
    ligne("féminin", oui(Fixtures::DateNaissance), u"La date de naissance vaut oui");
    // The field's prose name can differ from its presentation: champsEtTri_data shows the same
    // field shown as "Visites".
    ligne("nom de prose", oui(Fixtures::Visites), u"Le nombre de visites vaut oui");
    ligne("élidé devant une voyelle", oui(Fixtures::Adresse), u"L'adresse vaut oui");
    ligne("élidé devant un h", oui(Fixtures::HeureArrivee), u"L'heure d'arrivée vaut oui");
    ligne("voyelle accentuée", oui(QStringLiteral("AGE")), u"L'âge vaut oui");
    ligne("h et accent", oui(QStringLiteral("HOTEL")), u"L'hôtel vaut oui");
    ligne("e dans l'o", oui(QStringLiteral("OEUVRE")), u"L'œuvre vaut oui");
    ligne("majuscule accentuée", oui(QStringLiteral("ECOLE")), u"L'école vaut oui");
    // Acronyms keep their capitals; the article follows the first letter ("L'IBAN", "Le CP").
    ligne("sigle devant une voyelle", oui(QStringLiteral("IBAN")), u"L'IBAN vaut oui");
    ligne("sigle devant une consonne", oui(QStringLiteral("CP")), u"Le CP vaut oui");
    // Under ElisionAuto, "HLM" gets no elision before its "h".
    ligne("sigle devant un h", oui(QStringLiteral("HLM")), u"La HLM vaut oui");
    ligne("y devant une voyelle", oui(QStringLiteral("YAOURT")), u"Le yaourt préféré vaut oui");
    // Elision before a "y" depends on what follows it: "yaourt" keeps "le", "ytterbium" takes
    // "l'".
    ligne("y devant une consonne", oui(QStringLiteral("YTTERBIUM")), u"L'ytterbium vaut oui");
    ligne("avec élision forcée", oui(QStringLiteral("YEUSE")), u"L'yeuse vaut oui");
    ligne("sans élision forcée", oui(QStringLiteral("ONZE")), u"Le onze de départ vaut oui");
    // HAUTEUR is SansElision, so the feminine article stays "La"; the integer criterion checks
    // that gender reaches agreement too.
    ligne("h aspiré", entier(champ(QStringLiteral("HAUTEUR")), Libre, nombre(R::Egal, 2)),
          u"La hauteur est égale à 2");
    // An empty presentation falls back on the field name, quoted after "le champ".
    ligne("sans présentation", oui(QStringLiteral("CODE_X")), u"Le champ «~CODE_X~» vaut oui");
    ligne("sans aucun nom", booleen(&mSansNom, true), u"Le champ sans nom vaut oui");
    // A null field is accepted and named generically, whatever the criterion.
    ligne("sans champ", booleen(nullptr, true), u"Le champ non précisé vaut oui");
    ligne("sans champ, texte", chaine(nullptr, CritereChaine::EstDefini, QString(), true),
          u"Le champ non précisé n'est pas défini");
    // The substitute's stored name is quoted after "le champ inconnu".
    ligne("substitut", booleen(mSubstitut, true), u"Le champ inconnu «~Ancien nom~» vaut oui");
    ligne("substitut, deux propositions", entier(mSubstitut, Defini, nombre(R::Inferieur, 3)),
          u"Le champ inconnu «~Ancien nom~» est défini et il est inférieur à 3");
}

void TstQueryToLanguage::entetesDeGroupe_data()
{
    colonnes();
    // Shared by every row; groupe() clones it, so the same leaf can sit twice in one group.
    const Critere feuille = booleen(champ(Fixtures::AbonnementActif), true);
    // text() of a group gives only its heading, with no colon and no items.
    ligne("et", sousGroupe(CritereOperateur::Et, {feuille, feuille}),
          u"Toutes les conditions suivantes sont remplies");
    ligne("ou", sousGroupe(CritereOperateur::Ou, {feuille, feuille}),
          u"Au moins une des conditions suivantes est remplie");
    ligne("et inversé", sousGroupe(CritereOperateur::Et, {feuille, feuille}, true),
          u"Les conditions suivantes ne sont pas toutes remplies");
    ligne("ou inversé", sousGroupe(CritereOperateur::Ou, {feuille, feuille}, true),
          u"Aucune des conditions suivantes n'est remplie");
    // One condition: "et" and "ou" read alike, in the singular.
    ligne("et d'une condition", sousGroupe(CritereOperateur::Et, {feuille}),
          u"La condition suivante est remplie");
    ligne("ou d'une condition", sousGroupe(CritereOperateur::Ou, {feuille}),
          u"La condition suivante est remplie");
    ligne("et inversé d'une condition", sousGroupe(CritereOperateur::Et, {feuille}, true),
          u"La condition suivante n'est pas remplie");
    ligne("ou inversé d'une condition", sousGroupe(CritereOperateur::Ou, {feuille}, true),
          u"La condition suivante n'est pas remplie");
    // A tree item speaks of the items shown under it: here, one group.
    ligne("d'un seul groupe",
          sousGroupe(CritereOperateur::Ou, {sousGroupe(CritereOperateur::Et, {feuille, feuille})},
                     true),
          u"La condition suivante n'est pas remplie");
    // An empty group keeps the plural heading of its operator.
    ligne("vide", sousGroupe(CritereOperateur::Ou, {}),
          u"Au moins une des conditions suivantes est remplie");
}

void TstQueryToLanguage::textOfNullIsEmpty()
{
    // isNull and not only isEmpty: a null criterion gives a null QString.
    QVERIFY(QueryToLanguage::text(nullptr).isNull());
}

void TstQueryToLanguage::visitingLeavesAppendsSentences()
{
    QueryToLanguage visiteur;
    // A fresh visitor has written nothing.
    QVERIFY(visiteur.toStr().isEmpty());
    chaine(champ(Fixtures::Nom), CritereChaine::EstDefini, QString())->accept(visiteur);
    // A leaf visit adds one sentence ending in a full stop; later visits are separated by a blank
    // line, as checked next.
    QCOMPARE(visiteur.toStr(), QStringLiteral("Le nom est défini."));
    // Days go through the enumeration's words.
    enumeration(champ(Fixtures::JourVisite), {QStringLiteral("Lundi")}, true)->accept(visiteur);
    moment(champ(Fixtures::HeureArrivee), Libre, heure(R::Egal, 9, 0))->accept(visiteur);
    // Three visits give three paragraphs joined by "\n\n"; the visitor appends and never resets.
    QCOMPARE(visiteur.toStr(),
             nbsp(u"Le nom est défini.\n\n"
                  u"Le jour de visite n'est pas «~Lundi~».\n\n"
                  u"L'heure d'arrivée est 9~h."));
}

void TstQueryToLanguage::visitingAGroupListsItsConditions()
{
    const Critere sexe = enumeration(champ(Fixtures::Sexe), {QStringLiteral("Femme")});
    const Critere actif = booleen(champ(Fixtures::AbonnementActif), true);
    const Critere visites = entier(champ(Fixtures::Visites), nombre(R::Superieur, 10), Libre);
    const Critere jours = enumeration(champ(Fixtures::JourVisite),
                                      {QStringLiteral("Samedi"), QStringLiteral("Dimanche")});
    // A nested group of simple conditions fits on one line, one holding a
    // list of values gets a numbered sub-list.
    const Groupe racine = groupe(CritereOperateur::Ou,
                                 {sexe, sousGroupe(CritereOperateur::Ou, {visites, actif}),
                                  sousGroupe(CritereOperateur::Et, {jours, actif}, true)},
                                 true);
    QueryToLanguage visiteur;
    // The root is visited directly, without a QuerySearch, so the text starts with the heading
    // instead of "Sont retenus".
    racine->accept(visiteur);
    // Items get two spaces of indent per level and "1." at the top level, but "3.1" with no
    // trailing dot below; ";" ends each item and "." the last one.
    QCOMPARE(visiteur.toStr(),
             nbsp(u"Aucune des conditions suivantes n'est remplie~:\n"
                  u"  1. le sexe est «~Femme~»~;\n"
                  u"  2. le nombre de visites est supérieur à 10 ou l'abonnement actif vaut oui~;\n"
                  u"  3. les conditions suivantes ne sont pas toutes remplies~:\n"
                  u"    3.1 le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
                  u"    3.2 l'abonnement actif vaut oui."));
}

void TstQueryToLanguage::visitingAnEmptyGroup()
{
    QueryToLanguage visiteur;
    // An empty group is visited as its heading followed by "aucune condition (groupe vide)" on the
    // same line.
    groupe(CritereOperateur::Et, {})->accept(visiteur);
    QCOMPARE(visiteur.toStr(),
             nbsp(u"Toutes les conditions suivantes sont remplies~: "
                  u"aucune condition (groupe vide)."));
}

void TstQueryToLanguage::visiterUnGroupe_data()
{
    // This slot needs groups, not plain criteria, since it calls accept on the group itself.
    QTest::addColumn<Groupe>("groupe");
    QTest::addColumn<QString>("attendu");

    const Critere sexe = enumeration(champ(Fixtures::Sexe), {QStringLiteral("Femme")});
    const Critere actif = booleen(champ(Fixtures::AbonnementActif), true);
    const bool Et = CritereOperateur::Et;
    const bool Ou = CritereOperateur::Ou;

    // One condition reads as one sentence, with the heading in the singular.
    QTest::newRow("une condition")
        << groupe(Et, {sexe})
        << u"La condition suivante est remplie~: le sexe est «~Femme~»."_s;
    // With one child, the heading is singular and the child follows the colon on the same line;
    // the operator no longer matters, only the inversion.
    QTest::newRow("une condition, inversé")
        << groupe(Ou, {sexe}, true)
        << u"La condition suivante n'est pas remplie~: le sexe est «~Femme~»."_s;
    // A visited wrapper says what the group inside says.
    QTest::newRow("enveloppe")
        << groupe(Et, {sousGroupe(Ou, {sexe, actif})})
        << u"Au moins une des conditions suivantes est remplie~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. l'abonnement actif vaut oui."_s;
    QTest::newRow("enveloppe inversée")
        << groupe(Et, {sousGroupe(Ou, {sexe, actif})}, true)
        << u"Aucune des conditions suivantes n'est remplie~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. l'abonnement actif vaut oui."_s;
    // An inverted wrapper around a group of one: the inner group gives the condition, the wrapper
    // the negation.
    QTest::newRow("enveloppe inversée d'une condition")
        << groupe(Ou, {sousGroupe(Et, {sexe})}, true)
        << u"La condition suivante n'est pas remplie~: le sexe est «~Femme~»."_s;
    // A wrapper around an empty group reads the inner group's heading and the empty-group note.
    QTest::newRow("enveloppe d'un groupe vide")
        << groupe(Et, {sousGroupe(Ou, {})})
        << u"Au moins une des conditions suivantes est remplie~: aucune condition (groupe "
           u"vide)."_s;
}

void TstQueryToLanguage::visiterUnGroupe()
{
    QFETCH(Groupe, groupe);
    QFETCH(QString, attendu);
    QueryToLanguage visiteur;
    // groupe() already cloned the children, so visiting here does not touch other rows.
    groupe->accept(visiteur);
    QCOMPARE(visiteur.toStr(), nbsp(attendu));
}

void TstQueryToLanguage::summerTimeGap_data()
{
    // The rule and the unit are columns, while the date-time itself is built in the test, once the
    // time zone has been set.
    QTest::addColumn<int>("regle");
    QTest::addColumn<int>("unite");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("le") << int(R::Egal) << int(U::DateHeure)
                        << u"La date de naissance tombe le 27~mars 2011 à 2~h~30"_s;
    QTest::newRow("avant") << int(R::Inferieur) << int(U::DateHeure)
                           << u"La date de naissance tombe avant le 27~mars 2011 à 2~h~30"_s;
    QTest::newRow("sans unité") << int(R::SuperieurOuEgal) << int(U::AucuneUnite)
                                << u"La date de naissance tombe au plus tôt le 27~mars 2011 à "
                                   u"2~h~30"_s;
    QTest::newRow("unité de jour") << int(R::Egal) << int(U::Date)
                                   << u"La date de naissance tombe le 27~mars 2011"_s;
}

void TstQueryToLanguage::summerTimeGap()
{
    QFETCH(int, regle);
    QFETCH(int, unite);
    QFETCH(QString, attendu);

    // Kept alive for the whole test: the check below relies on Qt::LocalTime following Paris time
    // while this object exists.
    const Fixtures::FuseauHoraire paris("Europe/Paris");
    // In Paris, clocks went from 2 h to 3 h that night: 2 h 30 never was.
    const QDateTime saute(QDate(2011, 3, 27), QTime(2, 30), Qt::LocalTime);
    // If the zone data is missing, the date-time would be valid and the rows would not test the
    // gap at all, so the test stops here.
    QVERIFY2(!saute.isValid(), "2:30 on 27 March 2011 must fall in Paris's gap (needs tzdata)");
    // The date-time is passed as a QVariant even though it is invalid; the expected text shows
    // that its date and wall-clock time are still read as given.
    const Critere c = moment(champ(Fixtures::DateNaissance), Libre, {regle, saute, unite});
    QCOMPARE(QueryToLanguage::text(c.data()), nbsp(attendu));
    // Both sides alike say it once, as the editors write an equality.
    const Critere egal = moment(champ(Fixtures::DateNaissance), {R::Egal, saute, U::DateHeure},
                                {R::Egal, saute, U::DateHeure});
    // Both sides hold the same invalid date-time; they still count as equal and are said once.
    QCOMPARE(QueryToLanguage::text(egal.data()),
             nbsp(u"La date de naissance tombe le 27~mars 2011 à 2~h~30"));
}

void TstQueryToLanguage::retenus_data()
{
    QTest::addColumn<Groupe>("racine");
    QTest::addColumn<int>("gestionnaire"); // 0: the fixtures', 1: feminine subject, 2: none
    QTest::addColumn<QString>("attendu");

    const Critere sexe = enumeration(champ(Fixtures::Sexe), {QStringLiteral("Femme")});
    const Critere visites = entier(champ(Fixtures::Visites), nombre(R::Superieur, 10), Libre);
    const Critere actif = booleen(champ(Fixtures::AbonnementActif), true);
    const Critere nom = chaine(champ(Fixtures::Nom), CritereChaine::EstDefini, QString());
    const Critere jours = enumeration(champ(Fixtures::JourVisite),
                                      {QStringLiteral("Samedi"), QStringLiteral("Dimanche")});
    const Critere entre = entier(champ(Fixtures::Visites), nombre(R::SuperieurOuEgal, 2),
                                 nombre(R::InferieurOuEgal, 8));
    // "non défini ou il n'est pas inférieur à 10": joins its clauses with "ou".
    const Critere ouInterne
        = entier(champ(Fixtures::Visites), Defini, nombre(R::Inferieur, 10), true);
    const Critere etInterne = entier(champ(Fixtures::Visites), Defini, nombre(R::Inferieur, 10));
    const bool Et = CritereOperateur::Et;
    const bool Ou = CritereOperateur::Ou;

    // A null root, an empty root and an empty inverted root all keep every record.
    QTest::newRow("aucune racine") << Groupe() << 0 << u"Tous les adhérents sont retenus."_s;
    QTest::newRow("racine vide") << groupe(Et, {}) << 0 << u"Tous les adhérents sont retenus."_s;
    // Inverting an empty group does not turn "all" into "none" at root level.
    QTest::newRow("racine vide inversée")
        << groupe(Ou, {}, true) << 0 << u"Tous les adhérents sont retenus."_s;
    QTest::newRow("féminin, aucune racine")
        << Groupe() << 1 << u"Toutes les adhérentes sont retenues."_s;
    // Without a manager the subject falls back on "les fiches", in the feminine.
    QTest::newRow("sans gestionnaire") << Groupe() << 2 << u"Toutes les fiches sont retenues."_s;

    QTest::newRow("une condition")
        << groupe(Et, {sexe}) << 0
        << u"Sont retenus les adhérents pour lesquels le sexe est «~Femme~»."_s;
    QTest::newRow("deux conditions, et")
        << groupe(Et, {sexe, visites}) << 0
        << u"Sont retenus les adhérents pour lesquels le sexe est «~Femme~» et le nombre de "
           u"visites est supérieur à 10."_s;
    QTest::newRow("trois conditions, ou")
        << groupe(Ou, {sexe, visites, actif}) << 0
        << u"Sont retenus les adhérents pour lesquels le sexe est «~Femme~», le nombre de visites "
           u"est supérieur à 10 ou l'abonnement actif vaut oui."_s;
    // The feminine subject changes both the participle and the relative: "retenues", "lesquelles".
    QTest::newRow("féminin, une phrase")
        << groupe(Et, {sexe, actif}) << 1
        << u"Sont retenues les adhérentes pour lesquelles le sexe est «~Femme~» et l'abonnement "
           u"actif vaut oui."_s;
    QTest::newRow("sans gestionnaire, une phrase")
        << groupe(Et, {nom}) << 2
        << u"Sont retenues les fiches pour lesquelles le nom est défini."_s;
    // Lists inside conditions do not break the root's sentence, each clause
    // having its own subject.
    QTest::newRow("listes internes")
        << groupe(Et, {jours, entre, etInterne}) << 0
        << u"Sont retenus les adhérents pour lesquels le jour de visite est «~Samedi~» ou "
           u"«~Dimanche~», le nombre de visites est compris entre 2 et 8 et le nombre de visites "
           u"est défini et il est inférieur à 10."_s;
    // A root of one condition reads that condition as the sentence, even when it has two clauses.
    QTest::newRow("une condition à deux propositions")
        << groupe(Et, {ouInterne}) << 0
        << u"Sont retenus les adhérents pour lesquels le nombre de visites n'est pas défini ou il "
           u"n'est pas inférieur à 10."_s;
    // "A ou il B et C" could be heard two ways.
    QTest::newRow("connecteur contraire")
        << groupe(Et, {ouInterne, actif}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  1. le nombre de visites n'est pas défini ou il n'est pas inférieur à 10~;\n"
           u"  2. l'abonnement actif vaut oui."_s;
    // When the inner clauses and the root share "ou", one sentence stays unambiguous.
    QTest::newRow("même connecteur")
        << groupe(Ou, {ouInterne, actif}) << 0
        << u"Sont retenus les adhérents pour lesquels le nombre de visites n'est pas défini ou il "
           u"n'est pas inférieur à 10 ou l'abonnement actif vaut oui."_s;
    // An inverted root with two or more conditions always turns into a heading and a numbered
    // list.
    QTest::newRow("racine inversée")
        << groupe(Ou, {sexe, actif}, true) << 0
        << u"Sont retenus les adhérents pour lesquels aucune des conditions suivantes n'est "
               u"remplie~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. l'abonnement actif vaut oui."_s;
    QTest::newRow("racine et inversée, féminin")
        << groupe(Et, {sexe, actif}, true) << 1
        << u"Sont retenues les adhérentes pour lesquelles les conditions suivantes ne sont pas "
           u"toutes remplies~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. l'abonnement actif vaut oui."_s;
    // One condition under an inverted root: one sentence, in the singular.
    QTest::newRow("racine inversée d'une condition")
        << groupe(Et, {sexe}, true) << 0
        << u"Sont retenus les adhérents pour lesquels la condition suivante n'est pas remplie~: "
           u"le sexe est «~Femme~»."_s;
    QTest::newRow("racine inversée d'une condition à deux propositions")
        << groupe(Ou, {etInterne}, true) << 1
        << u"Sont retenues les adhérentes pour lesquelles la condition suivante n'est pas "
           u"remplie~: le nombre de visites est défini et il est inférieur à 10."_s;
    QTest::newRow("groupe simple en une ligne")
        << groupe(Et, {sexe, sousGroupe(Ou, {visites, actif})}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. le nombre de visites est supérieur à 10 ou l'abonnement actif vaut oui."_s;
    QTest::newRow("groupe à listes en sous-liste")
        << groupe(Et, {sousGroupe(Ou, {jours, actif}), sexe}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  1. au moins une des conditions suivantes est remplie~:\n"
           u"    1.1 le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"    1.2 l'abonnement actif vaut oui~;\n"
           u"  2. le sexe est «~Femme~»."_s;
    QTest::newRow("sous-groupe d'une seule condition à liste")
        << groupe(Et, {sousGroupe(Ou, {jours}), sexe}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  1. le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"  2. le sexe est «~Femme~»."_s;
    QTest::newRow("sous-groupe inversé d'une condition")
        << groupe(Ou, {sexe, sousGroupe(Ou, {visites}, true)}) << 0
        << u"Sont retenus les adhérents pour lesquels au moins une des conditions suivantes est "
           u"remplie~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. la condition suivante n'est pas remplie~: le nombre de visites est supérieur "
           u"à 10."_s;
    QTest::newRow("sous-groupe inversé")
        << groupe(Ou, {sexe, sousGroupe(Et, {visites, actif}, true)}) << 0
        << u"Sont retenus les adhérents pour lesquels au moins une des conditions suivantes est "
           u"remplie~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. les conditions suivantes ne sont pas toutes remplies~:\n"
           u"    2.1 le nombre de visites est supérieur à 10~;\n"
           u"    2.2 l'abonnement actif vaut oui."_s;
    QTest::newRow("sous-groupe vide")
        << groupe(Et, {sexe, sousGroupe(Ou, {})}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. aucune condition (groupe vide)."_s;
    // Groups that only wrap one group say what the inner one says; an
    // inverted wrapper turns the inner group over, two cancel.
    QTest::newRow("enveloppes")
        << groupe(Et, {sousGroupe(Et, {sousGroupe(Ou, {visites, actif})})}) << 0
        << u"Sont retenus les adhérents pour lesquels le nombre de visites est supérieur à 10 ou "
           u"l'abonnement actif vaut oui."_s;
    // A wrapper around an empty group is as good as no root.
    QTest::newRow("enveloppe d'un groupe vide")
        << groupe(Ou, {sousGroupe(Et, {})}) << 0 << u"Tous les adhérents sont retenus."_s;
    QTest::newRow("enveloppe d'un groupe inversé")
        << groupe(Et, {sousGroupe(Ou, {sexe, actif}, true)}) << 0
        << u"Sont retenus les adhérents pour lesquels aucune des conditions suivantes n'est "
               u"remplie~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. l'abonnement actif vaut oui."_s;
    QTest::newRow("enveloppe inversée")
        << groupe(Et, {sousGroupe(Et, {sexe, actif})}, true) << 0
        << u"Sont retenus les adhérents pour lesquels les conditions suivantes ne sont pas "
           u"toutes remplies~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. l'abonnement actif vaut oui."_s;
    // The outer inversion and the inner one cancel, so the inner OR group reads as one sentence.
    QTest::newRow("deux inversions qui s'annulent")
        << groupe(Et, {sousGroupe(Et, {sousGroupe(Ou, {sexe, actif}, true)})}, true) << 0
        << u"Sont retenus les adhérents pour lesquels le sexe est «~Femme~» ou l'abonnement actif "
           u"vaut oui."_s;
    QTest::newRow("enveloppe inversée d'une condition")
        << groupe(Ou, {sexe, sousGroupe(Et, {sousGroupe(Ou, {actif})}, true)}) << 0
        << u"Sont retenus les adhérents pour lesquels au moins une des conditions suivantes est "
           u"remplie~:\n"
           u"  1. le sexe est «~Femme~»~;\n"
           u"  2. la condition suivante n'est pas remplie~: l'abonnement actif vaut oui."_s;
    // Every item is numbered with its place: "2." after "1.2" closes the sub-list.
    QTest::newRow("trois niveaux")
        << groupe(Et, {sousGroupe(Ou, {sexe, sousGroupe(Et, {jours, nom})}), actif}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  1. au moins une des conditions suivantes est remplie~:\n"
           u"    1.1 le sexe est «~Femme~»~;\n"
           u"    1.2 toutes les conditions suivantes sont remplies~:\n"
           u"      1.2.1 le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"      1.2.2 le nom est défini~;\n"
           u"  2. l'abonnement actif vaut oui."_s;
    // Ten items show that numbers go past one digit ("10.", "10.1") without a change of layout.
    QTest::newRow("dix conditions")
        << groupe(Ou, {jours, nom, actif, visites, sexe, entre, jours, nom, actif,
                       sousGroupe(Et, {jours, entre})})
        << 0
        << u"Sont retenus les adhérents pour lesquels au moins une des conditions suivantes est "
           u"remplie~:\n"
           u"  1. le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"  2. le nom est défini~;\n"
           u"  3. l'abonnement actif vaut oui~;\n"
           u"  4. le nombre de visites est supérieur à 10~;\n"
           u"  5. le sexe est «~Femme~»~;\n"
           u"  6. le nombre de visites est compris entre 2 et 8~;\n"
           u"  7. le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"  8. le nom est défini~;\n"
           u"  9. l'abonnement actif vaut oui~;\n"
           u"  10. toutes les conditions suivantes sont remplies~:\n"
           u"    10.1 le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"    10.2 le nombre de visites est compris entre 2 et 8."_s;
    // Null fields read in the middle of a root sentence like any other subject.
    QTest::newRow("conditions sans champ")
        << groupe(Et, {booleen(nullptr, true), chaine(nullptr, CritereChaine::EstEgal, QString())})
        << 0
        << u"Sont retenus les adhérents pour lesquels le champ non précisé vaut oui et le champ "
           u"non précisé est vide."_s;
}

void TstQueryToLanguage::retenus()
{
    QFETCH(Groupe, racine);
    QFETCH(int, gestionnaire);
    QFETCH(QString, attendu);

    // Maps the gestionnaire column: 0 is mG, 1 is mFeminin, and any other value leaves a null
    // manager.
    const GestionnaireChampsRecherches *g = nullptr;
    if (gestionnaire == 0)
        g = mG.get();
    else if (gestionnaire == 1)
        g = &mFeminin;
    QuerySearch recherche(g);
    // The search gets a clone, so the group shared by the row is not handed to it.
    recherche.setSearch(racine ? racine->clone() : nullptr);
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    // A visited QuerySearch writes four paragraphs: displayed fields, kept records, sort order,
    // grouping.
    const QStringList paragraphes = visiteur.toStr().split(QStringLiteral("\n\n"));
    // Checking the count first keeps at(1) from reading past the end if the layout changes.
    QCOMPARE(paragraphes.size(), 4);
    QCOMPARE(paragraphes.at(1), nbsp(attendu));
}

void TstQueryToLanguage::champsEtTri_data()
{
    QTest::addColumn<QList<ActivableField>>("affiches");
    QTest::addColumn<QList<OrderedField>>("tri");
    QTest::addColumn<QString>("champs");
    QTest::addColumn<QString>("ordre");

    // ActivableField takes a descriptor and whether it is chosen; OrderedField also takes the
    // direction, true meaning ascending.
    auto affiche
        = [this](const QString &nom, bool choisi) { return ActivableField(champ(nom), choisi); };
    auto trie = [this](const QString &nom, bool choisi, bool croissant) {
        return OrderedField(champ(nom), choisi, croissant);
    };
    using namespace Fixtures;

    // No fields and no sort keys give the two "nothing" sentences.
    QTest::newRow("rien") << QList<ActivableField>() << QList<OrderedField>()
                          << u"Aucun champ n'est affiché."_s
                          << u"Les résultats ne sont pas triés."_s;
    // Fields that are listed but not chosen count as absent, for display and for sorting alike.
    QTest::newRow("rien de choisi")
        << QList<ActivableField>{affiche(Nom, false)} << QList<OrderedField>{trie(Nom, false, true)}
        << u"Aucun champ n'est affiché."_s << u"Les résultats ne sont pas triés."_s;
    QTest::newRow("un") << QList<ActivableField>{affiche(Nom, true)}
                        << QList<OrderedField>{trie(Nom, true, true)} << u"Champ affiché~: Nom."_s
                        << u"Les résultats sont triés par nom dans l'ordre croissant."_s;
    QTest::newRow("un, décroissant")
        << QList<ActivableField>{affiche(Visites, false), affiche(DateNaissance, true)}
        << QList<OrderedField>{trie(DateNaissance, true, false)}
        << u"Champ affiché~: Date de naissance."_s
        << u"Les résultats sont triés par date de naissance dans l'ordre décroissant."_s;
    // Only chosen fields appear, in list order; the display uses presentations ("Visites") and the
    // sort uses prose names ("nombre de visites").
    QTest::newRow("plusieurs, dans l'ordre")
        << QList<ActivableField>{affiche(Prenom, true), affiche(Adresse, false), affiche(Nom, true),
                                 affiche(Visites, true)}
        << QList<OrderedField>{trie(Visites, true, false), trie(Prenom, false, true),
                               trie(Nom, true, true), trie(Adresse, true, false)}
        << u"Champs affichés, dans l'ordre~: Prénom, Nom, Visites."_s
        << u"Les résultats sont triés par nombre de visites dans l'ordre décroissant, puis par nom "
           u"dans l'ordre croissant, puis par adresse dans l'ordre décroissant."_s;
    // An acronym keeps its capitals in the sort sentence, and a field without presentation is
    // quoted there, though the display list shows the bare name.
    QTest::newRow("sigle et sans présentation")
        << QList<ActivableField>{affiche(QStringLiteral("IBAN"), true),
                                 affiche(QStringLiteral("CODE_X"), true)}
        << QList<OrderedField>{trie(QStringLiteral("IBAN"), true, true),
                               trie(QStringLiteral("CODE_X"), true, true)}
        << u"Champs affichés, dans l'ordre~: IBAN, CODE_X."_s
        << u"Les résultats sont triés par IBAN dans l'ordre croissant, puis par champ «~CODE_X~» "
           u"dans l'ordre croissant."_s;
}

void TstQueryToLanguage::champsEtTri()
{
    QFETCH(QList<ActivableField>, affiches);
    QFETCH(QList<OrderedField>, tri);
    QFETCH(QString, champs);
    QFETCH(QString, ordre);

    QuerySearch recherche(mG.get());
    recherche.setRequestedFields(affiches);
    recherche.setOrderedField(tri);
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    // Paragraph 1, about kept records, is left to retenus.
    const QStringList paragraphes = visiteur.toStr().split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphes.size(), 4);
    QCOMPARE(paragraphes.at(0), nbsp(champs));
    QCOMPARE(paragraphes.at(2), nbsp(ordre));
}

void TstQueryToLanguage::rechercheComplete()
{
    // The fixture builds a full search from mG; unique_ptr deletes it at the end.
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mG));
    QueryToLanguage visiteur;
    recherche->accept(visiteur);
    // The expected text shows how a complete search reads: fields, kept records with nested
    // numbered lists, sort keys and grouping, each paragraph ending with a full stop.
    QCOMPARE(visiteur.toStr(),
             nbsp(u"Champs affichés, dans l'ordre~: Nom, Prénom, Visites.\n"
                  u"\n"
                  u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
                  u"remplies~:\n"
                  u"  1. le nom ne commence pas par 2~espaces suivis de «~Du « Pont » & <fils>~» "
                  u"puis de 2~espaces~;\n"
                  u"  2. l'abonnement actif vaut oui~;\n"
                  u"  3. le sexe est «~Femme~»~;\n"
                  u"  4. au moins une des conditions suivantes est remplie~:\n"
                  u"    4.1 le nombre de visites est supérieur à 2 et inférieur ou égal à -8~;\n"
                  u"    4.2 le nombre de visites vaut 3, 1, 0 ou -65~536~;\n"
                  u"    4.3 la date de naissance tombe au plus tôt le 1er~mars 2011 et avant "
                  u"aujourd'hui moins 3~mois~;\n"
                  u"    4.4 la date de dernière visite tombe aujourd'hui plus 2~semaines~;\n"
                  u"    4.5 la date de dernière visite n'est pas définie~;\n"
                  u"  5. les conditions suivantes ne sont pas toutes remplies~:\n"
                  u"    5.1 l'heure d'arrivée est comprise entre 8~h~0~min~0~s~5~ms et "
                  u"12~h~30~min~59~s~999~ms~;\n"
                  u"    5.2 le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
                  u"    5.3 le mois d'inscription est «~Août~» ou «~Décembre~»~;\n"
                  u"    5.4 aucune valeur n'est retenue pour le type d'abonnement~;\n"
                  u"    5.5 l'adresse est définie.\n"
                  u"\n"
                  u"Les résultats sont triés par nom dans l'ordre croissant, puis par nombre de "
                  u"visites dans l'ordre décroissant.\n"
                  u"\n"
                  u"Les résultats sont groupés."));
}

void TstQueryToLanguage::rechercheVide()
{
    // A search with nothing set: no fields, no root, no sort, no grouping.
    QuerySearch recherche(mG.get());
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    QCOMPARE(visiteur.toStr(),
             QStringLiteral("Aucun champ n'est affiché.\n\n"
                            "Tous les adhérents sont retenus.\n\n"
                            "Les résultats ne sont pas triés.\n\n"
                            "Les résultats ne sont pas groupés."));
    // A visitor keeps what it wrote: a second visit adds paragraphs.
    recherche.accept(visiteur);
    // The first visit wrote four paragraphs with three separators; the second adds four more,
    // joined by one more separator, so 3 + 1 + 3 = 7.
    QCOMPARE(visiteur.toStr().count(QStringLiteral("\n\n")), 7);
}

void TstQueryToLanguage::deepNesting()
{
    // Each level: a leaf and the next level, alternating AND and OR, so that
    // no level can be folded into one line.
    const int profondeur = 64;
    // The innermost group keeps its default operator, which text() reads below as the "et"
    // heading; it holds a boolean and a two-value enumeration.
    auto *fond = new CritereOperateur;
    fond->appendCritere(booleen(champ(Fixtures::AbonnementActif), true)->clone());
    fond->appendCritere(
        enumeration(champ(Fixtures::Sexe), {QStringLiteral("Homme"), QStringLiteral("Femme")})
            ->clone());
    // Built bottom-up: each new parent holds a leaf and then the level below, so the deepest group
    // ends up 63 levels down.
    CritereOperateur *courant = fond;
    for (int niveau = 1; niveau < profondeur; ++niveau) {
        auto *parent = new CritereOperateur;
        // Even levels are Et and odd ones Ou, so neighbouring levels never share a connector and
        // none can fold into a line.
        parent->setOperateur(niveau % 2 == 0);
        parent->appendCritere(
            chaine(champ(Fixtures::Nom), CritereChaine::EstDefini, QString())->clone());
        // The parent gets the raw pointer without a clone, so the whole chain is one tree whose
        // root goes to the search.
        parent->appendCritere(courant);
        courant = parent;
    }
    QuerySearch recherche(mG.get());
    // fond stays reachable through courant, so the pointer is still usable for the final text()
    // check while recherche lives.
    recherche.setSearch(courant);

    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    // Paragraph 1 is the kept-records part; each of its lines is one list item or the opening
    // sentence.
    const QStringList lignes
        = visiteur.toStr().split(QStringLiteral("\n\n")).at(1).split(QLatin1Char('\n'));
    // The introduction, then per level but the deepest a leaf and a heading,
    // then the deepest level's two leaves.
    QCOMPARE(lignes.size(), 1 + 2 * (profondeur - 1) + 2);
    // Every item ends with a no-break space before ";" or ":", as the French punctuation in the
    // prose requires.
    const QString insecable(QChar(0x00A0));
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const int niveau = int(i + 1) / 2;
        // Line i is the leaf (odd) or the sub-list (even) of item 2.2.….2,
        // whose place is read aloud: "1.", "2.", "2.1", "2.2", "2.2.1"…
        QStringList chemin(niveau - 1, QStringLiteral("2"));
        chemin.append(i % 2 == 1 ? QStringLiteral("1") : QStringLiteral("2"));
        const QString numero = chemin.join(u'.') + (niveau == 1 ? QStringLiteral(".") : QString());
        // Two spaces of indent per level, then the number and one space.
        const QString debut = QString(2 * niveau, QLatin1Char(' ')) + numero + u' ';
        QVERIFY2(lignes.at(i).startsWith(debut), qPrintable(lignes.at(i)));
        const bool entete = i % 2 == 0 && i < lignes.size() - 2;
        // The last line is the deepest enumeration and closes the whole list with a full stop.
        if (i == lignes.size() - 1)
            QVERIFY(lignes.at(i).endsWith(u"«\u00A0Homme\u00A0» ou «\u00A0Femme\u00A0»."));
        else
            QVERIFY(lignes.at(i).endsWith(insecable + (entete ? u':' : u';')));
    }
    // text() of a group gives only the heading, however deep the tree under it.
    QCOMPARE(QueryToLanguage::text(fond),
             QStringLiteral("Toutes les conditions suivantes sont remplies"));
}

void TstQueryToLanguage::hugeExpression()
{
    // One million characters: a leading space is named, then the rest is quoted in full, with
    // nothing cut.
    const QString enorme = QString(1000000, QLatin1Char('x'));
    const Critere c = chaine(champ(Fixtures::Nom), CritereChaine::Contient, u' ' + enorme);
    const QString texte = QueryToLanguage::text(c.data());
    QCOMPARE(texte, nbsp(u"Le nom contient un espace suivi de «~") + enorme + nbsp(u"~»"));
}

void TstQueryToLanguage::largeFlatGroup()
{
    // Lists are written in one pass: 50 000 conditions in one group render,
    // every one in its place.
    const int n = 50000;
    // Built with raw pointers and handed to the search whole, so the 50 000 leaves are not cloned
    // by groupe().
    auto *racine = new CritereOperateur;
    racine->setOperateur(CritereOperateur::Ou);
    QStringList clauses;
    for (int i = 0; i < n; ++i) {
        auto *c = new CritereChaine(champ(Fixtures::Nom));
        c->setCheckRule(CritereChaine::EstEgal);
        c->setExpression(QString::number(i));
        // QVERIFY checks that each append is accepted.
        QVERIFY(racine->appendCritere(c));
        clauses.append(nbsp(u"le nom est égal à «~%1~»").arg(i));
    }
    QuerySearch recherche(mG.get());
    recherche.setSearch(racine);
    QueryToLanguage phrase;
    recherche.accept(phrase);
    // As a root, the OR group reads as one sentence: all but the last clause joined with commas,
    // then " ou " before the last.
    QCOMPARE(phrase.toStr().split(QStringLiteral("\n\n")).at(1),
             u"Sont retenus les adhérents pour lesquels "_s
                 + clauses.first(n - 1).join(QStringLiteral(", ")) + u" ou "_s + clauses.last()
                 + u'.');

    // Visited, the same group lists them, numbered.
    QString attendu = nbsp(u"Au moins une des conditions suivantes est remplie~:");
    // Visited directly, the same group becomes a numbered list; items have no sub-levels, so every
    // number ends with a dot.
    for (int i = 0; i < n; ++i) {
        attendu += QStringLiteral("\n  %1. ").arg(i + 1) + clauses.at(i);
        attendu += i == n - 1 ? QStringLiteral(".") : nbsp(u"~;");
    }
    // racine now belongs to recherche, which is still alive, so visiting it here is valid.
    QueryToLanguage liste;
    racine->accept(liste);
    QCOMPARE(liste.toStr(), attendu);
}

void TstQueryToLanguage::treeOfSmallGroups()
{
    // 10 000 groups of two conditions, each too long for one line.
    const int n = 10000;
    const Critere jours = enumeration(champ(Fixtures::JourVisite),
                                      {QStringLiteral("Samedi"), QStringLiteral("Dimanche")});
    const Critere actif = booleen(champ(Fixtures::AbonnementActif), true);
    // The root keeps its default operator, which the expected heading reads as "toutes".
    auto *racine = new CritereOperateur;
    QString attendu = nbsp(u"Sont retenus les adhérents pour lesquels toutes les conditions "
                           u"suivantes sont remplies~:");
    for (int i = 1; i <= n; ++i) {
        auto *g = new CritereOperateur;
        g->setOperateur(CritereOperateur::Ou);
        g->appendCritere(jours->clone());
        g->appendCritere(actif->clone());
        // Each OR group holds the two-value day enumeration, which keeps it from fitting on one
        // line, so every group turns into a sub-list.
        QVERIFY(racine->appendCritere(g));
        // The same %1 fills the item number and both sub-numbers, "i." then "i.1" and "i.2".
        attendu += nbsp(u"\n  %1. au moins une des conditions suivantes est remplie~:"
                        u"\n    %1.1 le jour de visite est «~Samedi~» ou «~Dimanche~»~;"
                        u"\n    %1.2 l'abonnement actif vaut oui")
                       .arg(i);
        attendu += i == n ? QStringLiteral(".") : nbsp(u"~;");
    }
    QuerySearch recherche(mG.get());
    recherche.setSearch(racine);
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    // Only paragraph 1 is compared.
    QCOMPARE(visiteur.toStr().split(QStringLiteral("\n\n")).at(1), attendu);
}

void TstQueryToLanguage::longLists_data()
{
    colonnes();
    const int n = 50000;
    QStringList noms;
    QStringList citees;
    QList<int> nombres;
    QStringList lus;
    // Builds, for the same 50 000 values, the quoted names and the grouped integers the prose
    // should write.
    for (int i = 0; i < n; ++i) {
        noms.append(QStringLiteral("v%1").arg(i));
        citees.append(nbsp(u"«~v%1~»").arg(i));
        nombres.append(i);
        // Values up to 9999 stay plain and the rest are grouped once, matching the integers'
        // wording.
        lus.append(nbsp(entierLu(i)));
    }
    // Each value twice: duplicates are dropped, in one pass too.
    const QStringList doubles = noms + noms;
    const FieldDescriptor *type = champ(Fixtures::TypeAbonnement);
    // Every value is given twice; the expected text lists each one once, in first-seen order.
    QTest::newRow("énumération") << enumeration(type, doubles)
                                 << u"Le type d'abonnement est "_s
                                        + citees.first(n - 1).join(QStringLiteral(", "))
                                        + u" ou "_s + citees.last();
    // The inverted list puts "ni" before each value, with no final "ou".
    QTest::newRow("énumération, inversée")
        << enumeration(type, doubles, true)
        << u"Le type d'abonnement n'est ni "_s + citees.join(QStringLiteral(", ni "));
    // The integer list drops duplicates the same way, and its numbers are grouped as entierLu
    // does.
    QTest::newRow("entiers")
        << valeurs(champ(Fixtures::Visites), nombres + nombres)
        << u"Le nombre de visites vaut "_s + lus.first(n - 1).join(QStringLiteral(", "))
               + u" ou "_s + lus.last();
}

void TstQueryToLanguage::manyFields()
{
    const int n = 50000;
    QList<ActivableField> affiches;
    QList<OrderedField> tri;
    QStringList noms;
    QStringList cles;
    for (int i = 0; i < n; ++i) {
        // Even positions use the Nom field sorted ascending, odd ones Prenom sorted descending.
        const bool pair = i % 2 == 0;
        const FieldDescriptor *c = champ(pair ? Fixtures::Nom : Fixtures::Prenom);
        // The same field appears 25 000 times; the expected texts keep every repeat, in display
        // and in sort.
        affiches.append(ActivableField(c, true));
        tri.append(OrderedField(c, true, pair));
        noms.append(pair ? u"Nom"_s : u"Prénom"_s);
        cles.append(pair ? u"par nom dans l'ordre croissant"_s
                         : u"par prénom dans l'ordre décroissant"_s);
    }
    QuerySearch recherche(mG.get());
    recherche.setRequestedFields(affiches);
    recherche.setOrderedField(tri);
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    const QStringList paragraphes = visiteur.toStr().split(QStringLiteral("\n\n"));
    // Display lists use presentations ("Nom", "Prénom").
    QCOMPARE(paragraphes.at(0),
             nbsp(u"Champs affichés, dans l'ordre~: ") + noms.join(QStringLiteral(", ")) + u'.');
    // Sort keys use prose names and are joined with ", puis ".
    QCOMPARE(paragraphes.at(2), u"Les résultats sont triés "_s
                                    + cles.join(QStringLiteral(", puis ")) + u'.');
}

void TstQueryToLanguage::eachConditionReadOnce_data()
{
    QTest::addColumn<Groupe>("racine");

    using Booleen = Compte<CritereBooleen>;
    const FieldDescriptor *actif = champ(Fixtures::AbonnementActif);
    const FieldDescriptor *jour = champ(Fixtures::JourVisite);
    const FieldDescriptor *visites = champ(Fixtures::Visites);
    // Each factory returns a fresh raw counting leaf, so no two places in a tree share an object.
    auto oui = [actif]() -> CritereRecherche * {
        auto *c = new Booleen(actif);
        c->setState(true);
        return c;
    };
    // A list of values: too long for a line of a list.
    auto jours = [jour]() -> CritereRecherche * {
        auto *c = new Compte<CritereEnum>(jour);
        c->setActivatedValues({QStringLiteral("Samedi"), QStringLiteral("Dimanche")});
        return c;
    };
    // "n'est pas défini ou il n'est pas inférieur à 10": joined by "ou".
    auto ouInterne = [visites]() -> CritereRecherche * {
        auto *c = new Compte<CritereEntier>(visites);
        c->setOperateurG(R::EstDefini);
        c->setOperateurD(R::Inferieur, 10);
        c->setInversion(true);
        return c;
    };
    // Unlike groupe(), this takes children as they are, so the counting leaves in the tree are the
    // very objects the test later inspects.
    auto nouveau = [](bool et, const QList<CritereRecherche *> &enfants, bool inverse = false) {
        auto *g = new CritereOperateur;
        g->setOperateur(et);
        g->setInversion(inverse);
        for (CritereRecherche *enfant : enfants)
            g->appendCritere(enfant);
        return g;
    };
    const bool Et = CritereOperateur::Et;
    const bool Ou = CritereOperateur::Ou;

    {
        // 1000 leaves under one OR group, which fits in one sentence.
        QList<CritereRecherche *> feuilles;
        for (int i = 0; i < 1000; ++i)
            feuilles.append(oui());
        QTest::newRow("groupe plat") << Groupe(nouveau(Ou, feuilles));
    }
    // The last condition forbids the sentence, after all the others were read.
    {
        QList<CritereRecherche *> feuilles;
        for (int i = 0; i < 1000; ++i)
            feuilles.append(oui());
        // This clause joins with "ou" inside an AND root, which rules out a single sentence only
        // once the prose reaches it; everything before it must not be read twice when the layout
        // changes to a list.
        feuilles.append(ouInterne());
        QTest::newRow("phrase refusée à la fin") << Groupe(nouveau(Et, feuilles));
    }
    // Nested groups read on one line, or refused it and listed.
    {
        QList<CritereRecherche *> groupes;
        // Three kinds of small groups alternate: two booleans that fit on a line, a group holding
        // a day list that needs a sub-list, and an inverted group of one.
        for (int i = 0; i < 300; ++i) {
            groupes.append(nouveau(Ou, {oui(), oui()}));
            groupes.append(nouveau(Et, {oui(), jours()}));
            groupes.append(nouveau(Ou, {jours()}, true));
        }
        QTest::newRow("petits groupes") << Groupe(nouveau(Et, groupes));
    }
    {
        // A 64-level chain like deepNesting, here with counting leaves.
        CritereOperateur *courant = nouveau(Et, {jours(), oui()});
        for (int niveau = 1; niveau < 64; ++niveau)
            courant = nouveau(niveau % 2 == 0, {oui(), courant});
        QTest::newRow("chaîne de 64 niveaux") << Groupe(courant);
    }
    {
        // 63 single-child wrappers, every third one inverted, around an OR group of a list and a
        // boolean.
        CritereOperateur *courant = nouveau(Ou, {jours(), oui()});
        for (int niveau = 1; niveau < 64; ++niveau)
            courant = nouveau(Et, {courant}, niveau % 3 == 0);
        QTest::newRow("64 enveloppes") << Groupe(nouveau(Et, {oui(), courant}));
    }
}

void TstQueryToLanguage::eachConditionReadOnce()
{
    QFETCH(Groupe, racine);

    QuerySearch recherche(mG.get());
    // The search gets a clone, so its counts are separate from racine's and both start at 0.
    recherche.setSearch(racine->clone());
    // The leaves are collected from the search's own tree, the clone, since the clone is what the
    // visitor will read.
    const QList<const Lu *> dansRecherche = feuillesLues(recherche.critere());
    QVERIFY(!dansRecherche.isEmpty());
    QueryToLanguage prose;
    recherche.accept(prose);
    for (const Lu *feuille : dansRecherche)
        QCOMPARE(feuille->lectures, 1);

    // racine has not been read yet, so its counts are still 0 before this second visit.
    const QList<const Lu *> feuilles = feuillesLues(racine.data());
    QueryToLanguage visiteur;
    // A direct visit uses the list form, a second path that must also read each leaf once.
    racine->accept(visiteur);
    for (const Lu *feuille : feuilles)
        QCOMPARE(feuille->lectures, 1);
}

void TstQueryToLanguage::wordsGoThroughTranslation()
{
    const Critere actif = booleen(champ(Fixtures::Nom), true);
    const Critere date = moment(champ(Fixtures::DateNaissance), Libre, jour(R::Egal, 2011, 3, 2));
    const Critere visites = entier(champ(Fixtures::Visites), nombre(R::Superieur, 10), Libre);
    // Read before any translator is installed, to check after removal that the French text comes
    // back.
    const QString avant = QueryToLanguage::text(date.data());
    {
        Traducteur traducteur;
        // Must be removed before this scope ends, since the translator lives on the stack.
        QVERIFY(QCoreApplication::installTranslator(&traducteur));
        const QString nom = QueryToLanguage::text(actif.data());
        const QString jour = QueryToLanguage::text(date.data());
        const QString ordre = QueryToLanguage::text(visites.data());
        // Removed before the checks, so a failing QCOMPARE does not leave it installed for later
        // tests.
        QCoreApplication::removeTranslator(&traducteur);
        // The article from "le %1" and the verb pattern are both translated; the prose capitalises
        // the first letter of the result.
        QCOMPARE(nom, QStringLiteral("The nom is set"));
        QCOMPARE(jour, nbsp(u"La date de naissance tombe le 2~March 2011"));
        // Patterns may put their parts in another order.
        QCOMPARE(ordre, QStringLiteral("10 < the nombre de visites"));
    }
    // Once the translator is gone, text() gives exactly what it gave before it was installed.
    QCOMPARE(QueryToLanguage::text(date.data()), avant);
}

void TstQueryToLanguage::separatorsGoThroughTranslation()
{
    // Four values show how the list pattern is applied item by item; three values with inversion
    // use the "ni" pattern.
    const Critere types = enumeration(champ(Fixtures::TypeAbonnement),
                                      {QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("D")});
    const Critere aucun = enumeration(champ(Fixtures::TypeAbonnement),
                                      {QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C")},
                                      true);
    QuerySearch recherche(mG.get());
    recherche.setRequestedFields({ActivableField(champ(Fixtures::Prenom), true),
                                  ActivableField(champ(Fixtures::Nom), true),
                                  ActivableField(champ(Fixtures::Visites), true)});
    recherche.setOrderedField({OrderedField(champ(Fixtures::Nom), true, true),
                               OrderedField(champ(Fixtures::Prenom), true, true),
                               OrderedField(champ(Fixtures::Visites), true, false)});
    TraducteurDeListes traducteur;
    QVERIFY(QCoreApplication::installTranslator(&traducteur));
    // Both texts and the visit run while the translator is installed; it is removed right after.
    const QString liste = QueryToLanguage::text(types.data());
    const QString ni = QueryToLanguage::text(aucun.data());
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    // As in wordsGoThroughTranslation, the translator is removed before any comparison.
    QCoreApplication::removeTranslator(&traducteur);

    // The same text as applying the translated pattern item after item.
    QCOMPARE(liste, nbsp(u"Le type d'abonnement est ((«~A~» + «~B~») + «~C~») ou «~D~»"));
    const QStringList paragraphes = visiteur.toStr().split(QStringLiteral("\n\n"));
    // The field list uses the same "%1, %2" pattern as the enumeration and folds in the same way.
    QCOMPARE(paragraphes.at(0),
             nbsp(u"Champs affichés, dans l'ordre~: ((Prénom + Nom) + Visites)."));
    // The sort keys use "%1, puis %2", which the translator reverses, so the last key comes first.
    QCOMPARE(paragraphes.at(2),
             u"Les résultats sont triés par nombre de visites dans l'ordre décroissant <- par "
             u"prénom dans l'ordre croissant <- par nom dans l'ordre croissant."_s);
    // A pattern that lost an item still lists every value.
    QCOMPARE(ni, nbsp(u"Le type d'abonnement n'est ni «~A~», «~B~», «~C~»"));
}

// Creates a QCoreApplication with no GUI, which installTranslator needs.
QTEST_GUILESS_MAIN(TstQueryToLanguage)
#include "tst_querytolanguage.moc"
