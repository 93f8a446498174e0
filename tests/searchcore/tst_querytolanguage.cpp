#include "fixtures.h"

#include <criterebooleen.h>
#include <criterechaine.h>
#include <criteredate.h>
#include <critereentier.h>
#include <critereenum.h>
#include <critereenumdow.h>
#include <critereoperateur.h>
#include <criteretime.h>
#include <querytolanguage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QSharedPointer>
#include <QtCore/QTime>
#include <QtCore/QTranslator>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

using Critere = QSharedPointer<CritereRecherche>;
using Groupe = QSharedPointer<CritereOperateur>;
Q_DECLARE_METATYPE(Critere)
Q_DECLARE_METATYPE(Groupe)

namespace {

// Expected texts write a no-break space (U+00A0) as '~', which no test datum holds.
QString nbsp(QStringView texte)
{
    QString s = texte.toString();
    s.replace(QLatin1Char('~'), QChar(0x00A0));
    return s;
}

using R = CritereRange;
using U = CritereDateTime;

// One side of a range: rule, value, unit.
struct Cote
{
    int regle;
    QVariant valeur;
    int unite;
};

const Cote Libre{R::AucuneBorne, QVariant(), U::AucuneUnite};
const Cote Defini{R::EstDefini, QVariant(), U::AucuneUnite};

Cote jour(int regle, int annee, int mois, int jour)
{
    return {regle, QVariant(QDate(annee, mois, jour)), U::Date};
}

Cote periode(int regle, int compte, int unite)
{
    return {regle, QVariant(compte), unite};
}

Cote heure(int regle, int h, int m, int s = 0, int ms = 0)
{
    return {regle, QVariant(QTime(h, m, s, ms)), U::Heure};
}

Cote nombre(int regle, const QVariant &valeur)
{
    return {regle, valeur, U::AucuneUnite};
}

Critere booleen(const FieldDescriptor *champ, bool etat, bool inverse = false)
{
    auto *c = new CritereBooleen(champ);
    c->setState(etat);
    c->setInversion(inverse);
    return Critere(c);
}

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
    auto *c = dynamic_cast<CritereEnum *>(champ->critereRecherche());
    Q_ASSERT(c);
    c->setActivatedValues(valeurs);
    c->setInversion(inverse);
    return Critere(c);
}

Critere entier(const FieldDescriptor *champ, const Cote &g, const Cote &d, bool inverse = false)
{
    auto *c = new CritereEntier(champ);
    c->setOperateurG(g.regle, g.valeur);
    c->setOperateurD(d.regle, d.valeur);
    c->setInversion(inverse);
    return Critere(c);
}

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
    auto *g = new CritereOperateur;
    g->setOperateur(et);
    g->setInversion(inverse);
    for (const Critere &enfant : enfants)
        g->appendCritere(enfant->clone());
    return Groupe(g);
}

Critere sousGroupe(bool et, const QList<Critere> &enfants, bool inverse = false)
{
    return groupe(et, enfants, inverse).staticCast<CritereRecherche>();
}

// Answers its own words for a few source texts of the context "QueryToLanguage".
class Traducteur : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *contexte, const char *source, const char *desambiguisation,
                      int) const override
    {
        if (qstrcmp(contexte, "QueryToLanguage") != 0)
            return QString();
        const QString texte = QString::fromUtf8(source);
        if (texte == u"mars")
            return QStringLiteral("March");
        if (texte == u"le %1" && !desambiguisation)
            return QStringLiteral("the %1");
        if (texte == u"%1 vaut oui")
            return QStringLiteral("%1 is set");
        if (texte == u"%1 est supérieur à %2")
            return QStringLiteral("%2 < %1");
        return QString();
    }
};

} // namespace

class TstQueryToLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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

    void retenus_data();
    void retenus();
    void champsEtTri_data();
    void champsEtTri();
    void rechercheComplete();
    void rechercheVide();

    void deepNesting();
    void hugeExpression();
    void wordsGoThroughTranslation();

private:
    void verifierTexte();
    const FieldDescriptor *champ(const QString &nom) const;

    std::unique_ptr<GestionnaireChampsRecherches> mG;
    // Extra fields for articles, elision and agreement.
    GestionnaireChampsRecherches mAutres;
    // Same fields' manager role, subject "adhérentes" (feminine).
    GestionnaireChampsRecherches mFeminin;
    FieldDescriptor mSansNom;
    const FieldDescriptor *mSubstitut = nullptr;
};

void TstQueryToLanguage::initTestCase()
{
    mG = Fixtures::gestionnaire();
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
        QVERIFY(mAutres.ajouterChamp(d));
    }
    mSansNom.setTypeFiltrage(QStringLiteral("FILTRAGE_BOOLEEN"));
    mSubstitut = mG->substitut(QUuid::fromString(u"{7e000000-0000-4000-8000-0000000000ff}"),
                               QStringLiteral("FILTRAGE_BOOLEEN"), QStringLiteral("Ancien nom"));
    QVERIFY(mSubstitut);
}

const FieldDescriptor *TstQueryToLanguage::champ(const QString &nom) const
{
    if (const FieldDescriptor *d = mG->getLesDescripteursChamps().value(nom))
        return d;
    const FieldDescriptor *d = mAutres.getLesDescripteursChamps().value(nom);
    if (!d)
        qFatal("no test field %s", qPrintable(nom));
    return d;
}

void TstQueryToLanguage::verifierTexte()
{
    QFETCH(Critere, critere);
    QFETCH(QString, attendu);
    QCOMPARE(QueryToLanguage::text(critere.data()), nbsp(attendu));
}

namespace {
void colonnes()
{
    QTest::addColumn<Critere>("critere");
    QTest::addColumn<QString>("attendu");
}

void ligne(const char *nom, const Critere &critere, QStringView attendu)
{
    QTest::newRow(nom) << critere << attendu.toString();
}
} // namespace

void TstQueryToLanguage::booleens_data()
{
    colonnes();
    const FieldDescriptor *actif = champ(Fixtures::AbonnementActif);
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

    ligne("défini", chaine(nom, C::EstDefini, QString()), u"Le nom est défini");
    ligne("défini, expression ignorée", chaine(nom, C::EstDefini, dupont), u"Le nom est défini");
    ligne("égal", chaine(nom, C::EstEgal, dupont), u"Le nom est égal à «~Dupont~»");
    ligne("similaire", chaine(nom, C::EstSimilaire, dupont), u"Le nom est similaire à «~Dupont~»");
    ligne("commence", chaine(nom, C::CommencePar, QStringLiteral("Du")),
          u"Le nom commence par «~Du~»");
    ligne("finit", chaine(nom, C::FiniPar, QStringLiteral("ont")), u"Le nom finit par «~ont~»");
    ligne("contient", chaine(nom, C::Contient, QStringLiteral("pon")), u"Le nom contient «~pon~»");

    ligne("non défini", chaine(nom, C::EstDefini, QString(), true), u"Le nom n'est pas défini");
    ligne("non égal", chaine(nom, C::EstEgal, dupont, true), u"Le nom n'est pas égal à «~Dupont~»");
    ligne("non similaire", chaine(nom, C::EstSimilaire, dupont, true),
          u"Le nom n'est pas similaire à «~Dupont~»");
    ligne("ne commence pas", chaine(nom, C::CommencePar, QStringLiteral("Du"), true),
          u"Le nom ne commence pas par «~Du~»");
    ligne("ne finit pas", chaine(nom, C::FiniPar, QStringLiteral("ont"), true),
          u"Le nom ne finit pas par «~ont~»");
    ligne("ne contient pas", chaine(nom, C::Contient, QStringLiteral("pon"), true),
          u"Le nom ne contient pas «~pon~»");

    ligne("féminin défini", chaine(adresse, C::EstDefini, QString()), u"L'adresse est définie");
    ligne("féminin non défini", chaine(adresse, C::EstDefini, QString(), true),
          u"L'adresse n'est pas définie");
    ligne("féminin égal", chaine(adresse, C::EstEgal, QStringLiteral("Paris")),
          u"L'adresse est égale à «~Paris~»");
    ligne("féminin non égal", chaine(adresse, C::EstEgal, QStringLiteral("Paris"), true),
          u"L'adresse n'est pas égale à «~Paris~»");

    ligne("vide", chaine(nom, C::EstEgal, QString()), u"Le nom est égal à un texte vide");
    ligne("blancs seulement", chaine(nom, C::EstEgal, QStringLiteral("   ")),
          u"Le nom est égal à un texte fait de 3~espaces");
    ligne("un blanc", chaine(nom, C::Contient, QStringLiteral(" ")),
          u"Le nom contient un texte fait de 1~espace");
    ligne("blanc au début", chaine(nom, C::CommencePar, QStringLiteral(" Du")),
          u"Le nom commence par «~ Du~» (avec 1~espace au début)");
    ligne("blancs à la fin", chaine(nom, C::FiniPar, QStringLiteral("ont\t ")),
          u"Le nom finit par «~ont\t ~» (avec 2~espaces à la fin)");
    ligne("blancs aux deux bouts", chaine(nom, C::EstEgal, QStringLiteral("  Du Pont  ")),
          u"Le nom est égal à «~  Du Pont  ~» (avec 2~espaces au début et 2~espaces à la fin)");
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

    ligne("une", enumeration(sexe, {QStringLiteral("Femme")}), u"Le sexe est «~Femme~»");
    ligne("deux", enumeration(jour, {QStringLiteral("Samedi"), QStringLiteral("Dimanche")}),
          u"Le jour de visite est «~Samedi~» ou «~Dimanche~»");
    ligne("trois", enumeration(type, {mensuel, trimestriel, annuel}),
          u"Le type d'abonnement est «~Mensuel~», «~Trimestriel~» ou «~Annuel~»");
    ligne("mois", enumeration(mois, {QStringLiteral("Août")}),
          u"Le mois d'inscription est «~Août~»");
    ligne("pas une", enumeration(sexe, {QStringLiteral("Femme")}, true),
          u"Le sexe n'est pas «~Femme~»");
    ligne("ni deux",
          enumeration(jour, {QStringLiteral("Samedi"), QStringLiteral("Dimanche")}, true),
          u"Le jour de visite n'est ni «~Samedi~» ni «~Dimanche~»");
    ligne("ni trois", enumeration(type, {mensuel, trimestriel, annuel}, true),
          u"Le type d'abonnement n'est ni «~Mensuel~», ni «~Trimestriel~», ni «~Annuel~»");
    ligne("aucune", enumeration(type, {}),
          u"Aucune valeur n'est retenue pour le type d'abonnement");
    ligne("aucune, inversé", enumeration(type, {}, true),
          u"Le type d'abonnement peut prendre n'importe quelle valeur");
    ligne("doublons", enumeration(type, {mensuel, annuel, mensuel}),
          u"Le type d'abonnement est «~Mensuel~» ou «~Annuel~»");
    ligne("valeur vide", enumeration(type, {QString(), annuel}),
          u"Le type d'abonnement est une valeur vide ou «~Annuel~»");
}

void TstQueryToLanguage::entiers_data()
{
    colonnes();
    const FieldDescriptor *visites = champ(Fixtures::Visites);
    const FieldDescriptor *duree = champ(QStringLiteral("DUREE"));
    const QVariant dix(10);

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

    ligne("entre", entier(visites, nombre(R::SuperieurOuEgal, 2), nombre(R::InferieurOuEgal, 8)),
          u"Le nombre de visites est compris entre 2 et 8");
    ligne("strictement entre", entier(visites, nombre(R::Superieur, 2), nombre(R::Inferieur, 8)),
          u"Le nombre de visites est strictement compris entre 2 et 8");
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
    ligne("égal et égal", entier(visites, nombre(R::Egal, 3), nombre(R::Egal, 5)),
          u"Le nombre de visites est égal à 3 et il est égal à 5");
    ligne("côtés échangés",
          entier(visites, nombre(R::InferieurOuEgal, 8), nombre(R::SuperieurOuEgal, 2)),
          u"Le nombre de visites est inférieur ou égal à 8 et il est supérieur ou égal à 2");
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

    ligne("liste d'une valeur", valeurs(visites, {3}), u"Le nombre de visites vaut 3");
    ligne("liste de deux", valeurs(visites, {1, 3}), u"Le nombre de visites vaut 1 ou 3");
    ligne("liste de trois", valeurs(visites, {1, 3, 7}), u"Le nombre de visites vaut 1, 3 ou 7");
    ligne("liste, inversée, une", valeurs(visites, {3}, true),
          u"Le nombre de visites ne vaut pas 3");
    ligne("liste, inversée, deux", valeurs(visites, {1, 3}, true),
          u"Le nombre de visites ne vaut ni 1 ni 3");
    ligne("liste, inversée, trois", valeurs(visites, {1, 3, 7}, true),
          u"Le nombre de visites ne vaut ni 1, ni 3, ni 7");
    ligne("liste avec doublons", valeurs(visites, {3, 1, 3, 0, -65536}),
          u"Le nombre de visites vaut 3, 1, 0 ou -65~536");
    ligne("liste vide", valeurs(visites, {}),
          u"Le nombre de visites peut prendre n'importe quelle valeur");
    ligne("liste vide, inversée", valeurs(visites, {}, true),
          u"Aucune valeur n'est retenue pour le nombre de visites");
    // The list only counts when neither side has a rule.
    {
        Critere c = entier(visites, Libre, nombre(R::Egal, dix));
        c.staticCast<CritereEntier>()->setValues({1, 2});
        ligne("liste ignorée hors forme liste", c, u"Le nombre de visites est égal à 10");
    }

    ligne("négatif", entier(visites, Libre, nombre(R::InferieurOuEgal, -8)),
          u"Le nombre de visites est inférieur ou égal à -8");
    ligne("quatre chiffres", entier(visites, Libre, nombre(R::Egal, 1500)),
          u"Le nombre de visites est égal à 1500");
    ligne("groupes de chiffres", entier(visites, Libre, nombre(R::Egal, 1234567)),
          u"Le nombre de visites est égal à 1~234~567");
    ligne("plus petit entier",
          entier(visites, Libre, nombre(R::Egal, QVariant(std::numeric_limits<qint64>::min()))),
          u"Le nombre de visites est égal à -9~223~372~036~854~775~808");
    ligne("valeur texte numérique", entier(visites, Libre, nombre(R::Egal, QStringLiteral("12"))),
          u"Le nombre de visites est égal à 12");
    ligne("valeur manquante", entier(visites, Libre, nombre(R::Egal, QVariant())),
          u"Le nombre de visites est égal à une valeur non renseignée");
    ligne("borne manquante dans un intervalle",
          entier(visites, nombre(R::SuperieurOuEgal, QVariant()), nombre(R::InferieurOuEgal, 8)),
          u"Le nombre de visites est compris entre une valeur non renseignée et 8");
    ligne("valeur illisible", entier(visites, Libre, nombre(R::Egal, QStringLiteral("abc"))),
          u"Le nombre de visites est égal à la valeur non reconnue «~abc~»");
    ligne("valeur décimale", entier(visites, Libre, nombre(R::Egal, 2.5)),
          u"Le nombre de visites est égal à 2,5");
    ligne("aucune borne", entier(visites, Libre, Libre),
          u"Le nombre de visites peut prendre n'importe quelle valeur");
}

void TstQueryToLanguage::dates_data()
{
    colonnes();
    const FieldDescriptor *naissance = champ(Fixtures::DateNaissance);
    const FieldDescriptor *anniversaire = champ(QStringLiteral("ANNIVERSAIRE"));

    ligne("le", moment(naissance, Libre, jour(R::Egal, 2011, 3, 1)),
          u"La date de naissance tombe le 1er~mars 2011");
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
    ligne("période et date",
          moment(naissance, periode(R::SuperieurOuEgal, -1, U::Annees),
                 jour(R::InferieurOuEgal, 2030, 12, 31)),
          u"La date de naissance tombe entre aujourd'hui moins 1~an et le 31~décembre 2030");
    ligne(
        "deux périodes",
        moment(naissance, periode(R::Superieur, -2, U::Semaines),
               periode(R::Inferieur, 0, U::Jours)),
        u"La date de naissance tombe strictement entre aujourd'hui moins 2~semaines et "
          u"aujourd'hui");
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
    ligne("date sous une unité de période",
          moment(naissance, Libre, {R::Inferieur, QDate(2011, 3, 1), U::Jours}),
          u"La date de naissance tombe avant la valeur non reconnue «~2011-03-01~»");
    ligne("unité inconnue, entier", moment(naissance, Libre, {R::Inferieur, 3, 9}),
          u"La date de naissance tombe avant la valeur «~3~» d'unité inconnue");
    ligne("unité inconnue, le", moment(naissance, Libre, {R::Egal, 3, 9}),
          u"La date de naissance tombe à la valeur «~3~» d'unité inconnue");
    ligne("unité inconnue, date", moment(naissance, Libre, {R::Inferieur, QDate(2011, 3, 1), 9}),
          u"La date de naissance tombe avant le 1er~mars 2011");
    ligne("sans unité, date",
          moment(naissance, Libre, {R::Inferieur, QDate(2011, 3, 1), U::AucuneUnite}),
          u"La date de naissance tombe avant le 1er~mars 2011");
    ligne("aucune borne", moment(naissance, Libre, Libre),
          u"La date de naissance peut prendre n'importe quelle valeur");
    ligne("aucune borne, inversé", moment(naissance, Libre, Libre, true),
          u"Aucune valeur n'est retenue pour la date de naissance");
}

void TstQueryToLanguage::moisEtJours_data()
{
    colonnes();
    const FieldDescriptor *naissance = champ(Fixtures::DateNaissance);
    const char16_t *const noms[]
        = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
           u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
    for (int m = 1; m <= 12; ++m) {
        const QString nom = QString::fromUtf16(noms[m - 1]);
        QTest::addRow("%s", qPrintable(nom))
            << moment(naissance, Libre, jour(R::Egal, 1999, m, 15))
            << QStringLiteral("La date de naissance tombe le 15~%1 1999").arg(nom);
    }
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
    for (const Cas &c : cas) {
        QTest::newRow(c.nom) << moment(visite, Libre, periode(R::Inferieur, c.compte, c.unite))
                             << u"La date de dernière visite tombe avant %1"_s.arg(
                                    QString::fromUtf16(c.borne));
    }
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

    ligne("heure pile", moment(arrivee, Libre, heure(R::Egal, 8, 0)), u"L'heure d'arrivée est 8~h");
    ligne("minuit", moment(arrivee, Libre, heure(R::Egal, 0, 0)), u"L'heure d'arrivée est 0~h");
    ligne("minutes", moment(arrivee, Libre, heure(R::Egal, 8, 30)),
          u"L'heure d'arrivée est 8~h~30");
    ligne("minutes sur deux chiffres", moment(arrivee, Libre, heure(R::Egal, 8, 5)),
          u"L'heure d'arrivée est 8~h~05");
    ligne("secondes", moment(arrivee, Libre, heure(R::Egal, 8, 30, 15)),
          u"L'heure d'arrivée est 8~h~30~min~15~s");
    ligne("secondes, minutes nulles", moment(arrivee, Libre, heure(R::Egal, 23, 0, 1)),
          u"L'heure d'arrivée est 23~h~0~min~1~s");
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
    ligne("unité inconnue, heure", moment(arrivee, Libre, {R::Egal, QTime(8, 30), 9}),
          u"L'heure d'arrivée est 8~h~30");
}

void TstQueryToLanguage::sujets_data()
{
    colonnes();
    auto oui = [this](const QString &nom) { return booleen(champ(nom), true); };
    ligne("masculin", oui(Fixtures::Nom), u"Le nom vaut oui");
    ligne("féminin", oui(Fixtures::DateNaissance), u"La date de naissance vaut oui");
    ligne("nom de prose", oui(Fixtures::Visites), u"Le nombre de visites vaut oui");
    ligne("élidé devant une voyelle", oui(Fixtures::Adresse), u"L'adresse vaut oui");
    ligne("élidé devant un h", oui(Fixtures::HeureArrivee), u"L'heure d'arrivée vaut oui");
    ligne("voyelle accentuée", oui(QStringLiteral("AGE")), u"L'âge vaut oui");
    ligne("h et accent", oui(QStringLiteral("HOTEL")), u"L'hôtel vaut oui");
    ligne("e dans l'o", oui(QStringLiteral("OEUVRE")), u"L'œuvre vaut oui");
    ligne("majuscule accentuée", oui(QStringLiteral("ECOLE")), u"L'école vaut oui");
    ligne("sigle devant une voyelle", oui(QStringLiteral("IBAN")), u"L'IBAN vaut oui");
    ligne("sigle devant une consonne", oui(QStringLiteral("CP")), u"Le CP vaut oui");
    ligne("sigle devant un h", oui(QStringLiteral("HLM")), u"La HLM vaut oui");
    ligne("y devant une voyelle", oui(QStringLiteral("YAOURT")), u"Le yaourt préféré vaut oui");
    ligne("y devant une consonne", oui(QStringLiteral("YTTERBIUM")), u"L'ytterbium vaut oui");
    ligne("avec élision forcée", oui(QStringLiteral("YEUSE")), u"L'yeuse vaut oui");
    ligne("sans élision forcée", oui(QStringLiteral("ONZE")), u"Le onze de départ vaut oui");
    ligne("h aspiré", entier(champ(QStringLiteral("HAUTEUR")), Libre, nombre(R::Egal, 2)),
          u"La hauteur est égale à 2");
    ligne("sans présentation", oui(QStringLiteral("CODE_X")), u"Le champ «~CODE_X~» vaut oui");
    ligne("sans aucun nom", booleen(&mSansNom, true), u"Le champ sans nom vaut oui");
    ligne("sans champ", booleen(nullptr, true), u"Le champ non précisé vaut oui");
    ligne("sans champ, texte", chaine(nullptr, CritereChaine::EstDefini, QString(), true),
          u"Le champ non précisé n'est pas défini");
    ligne("substitut", booleen(mSubstitut, true), u"Le champ inconnu «~Ancien nom~» vaut oui");
    ligne("substitut, deux propositions", entier(mSubstitut, Defini, nombre(R::Inferieur, 3)),
          u"Le champ inconnu «~Ancien nom~» est défini et il est inférieur à 3");
}

void TstQueryToLanguage::entetesDeGroupe_data()
{
    colonnes();
    const Critere feuille = booleen(champ(Fixtures::AbonnementActif), true);
    ligne("et", sousGroupe(CritereOperateur::Et, {feuille}),
          u"Toutes les conditions suivantes sont remplies");
    ligne("ou", sousGroupe(CritereOperateur::Ou, {feuille, feuille}),
          u"Au moins une des conditions suivantes est remplie");
    ligne("et inversé", sousGroupe(CritereOperateur::Et, {feuille}, true),
          u"Les conditions suivantes ne sont pas toutes remplies");
    ligne("ou inversé", sousGroupe(CritereOperateur::Ou, {feuille}, true),
          u"Aucune des conditions suivantes n'est remplie");
    ligne("vide", sousGroupe(CritereOperateur::Ou, {}),
          u"Au moins une des conditions suivantes est remplie");
}

void TstQueryToLanguage::textOfNullIsEmpty()
{
    QVERIFY(QueryToLanguage::text(nullptr).isNull());
}

void TstQueryToLanguage::visitingLeavesAppendsSentences()
{
    QueryToLanguage visiteur;
    QVERIFY(visiteur.toStr().isEmpty());
    chaine(champ(Fixtures::Nom), CritereChaine::EstDefini, QString())->accept(visiteur);
    QCOMPARE(visiteur.toStr(), QStringLiteral("Le nom est défini."));
    // Days go through the enumeration's words.
    enumeration(champ(Fixtures::JourVisite), {QStringLiteral("Lundi")}, true)->accept(visiteur);
    moment(champ(Fixtures::HeureArrivee), Libre, heure(R::Egal, 9, 0))->accept(visiteur);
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
    // The visited group keeps its own heading even with a single child; a
    // nested group of simple conditions fits on one line, one holding a
    // list of values gets a sub-list.
    const Groupe racine = groupe(CritereOperateur::Ou,
                                 {sexe, sousGroupe(CritereOperateur::Ou, {visites, actif}),
                                  sousGroupe(CritereOperateur::Et, {jours, actif}, true)},
                                 true);
    QueryToLanguage visiteur;
    racine->accept(visiteur);
    QCOMPARE(visiteur.toStr(),
             nbsp(u"Aucune des conditions suivantes n'est remplie~:\n"
                  u"  – le sexe est «~Femme~»~;\n"
                  u"  – le nombre de visites est supérieur à 10 ou l'abonnement actif vaut oui~;\n"
                  u"  – les conditions suivantes ne sont pas toutes remplies~:\n"
                  u"    – le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
                  u"    – l'abonnement actif vaut oui."));
}

void TstQueryToLanguage::visitingAnEmptyGroup()
{
    QueryToLanguage visiteur;
    groupe(CritereOperateur::Et, {})->accept(visiteur);
    QCOMPARE(visiteur.toStr(),
             nbsp(u"Toutes les conditions suivantes sont remplies~: "
                  u"aucune condition (groupe vide)."));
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

    QTest::newRow("aucune racine") << Groupe() << 0 << u"Tous les adhérents sont retenus."_s;
    QTest::newRow("racine vide") << groupe(Et, {}) << 0 << u"Tous les adhérents sont retenus."_s;
    QTest::newRow("racine vide inversée")
        << groupe(Ou, {}, true) << 0 << u"Tous les adhérents sont retenus."_s;
    QTest::newRow("féminin, aucune racine")
        << Groupe() << 1 << u"Toutes les adhérentes sont retenues."_s;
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
    QTest::newRow("une condition à deux propositions")
        << groupe(Et, {ouInterne}) << 0
        << u"Sont retenus les adhérents pour lesquels le nombre de visites n'est pas défini ou il "
           u"n'est pas inférieur à 10."_s;
    // "A ou il B et C" could be heard two ways.
    QTest::newRow("connecteur contraire")
        << groupe(Et, {ouInterne, actif}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  – le nombre de visites n'est pas défini ou il n'est pas inférieur à 10~;\n"
           u"  – l'abonnement actif vaut oui."_s;
    QTest::newRow("même connecteur")
        << groupe(Ou, {ouInterne, actif}) << 0
        << u"Sont retenus les adhérents pour lesquels le nombre de visites n'est pas défini ou il "
           u"n'est pas inférieur à 10 ou l'abonnement actif vaut oui."_s;
    QTest::newRow("racine inversée")
        << groupe(Ou, {sexe, actif}, true) << 0
        << u"Sont retenus les adhérents pour lesquels aucune des conditions suivantes n'est "
               u"remplie~:\n"
           u"  – le sexe est «~Femme~»~;\n"
           u"  – l'abonnement actif vaut oui."_s;
    QTest::newRow("racine et inversée, féminin")
        << groupe(Et, {sexe, actif}, true) << 1
        << u"Sont retenues les adhérentes pour lesquelles les conditions suivantes ne sont pas "
           u"toutes remplies~:\n"
           u"  – le sexe est «~Femme~»~;\n"
           u"  – l'abonnement actif vaut oui."_s;
    QTest::newRow("groupe simple en une ligne")
        << groupe(Et, {sexe, sousGroupe(Ou, {visites, actif})}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  – le sexe est «~Femme~»~;\n"
           u"  – le nombre de visites est supérieur à 10 ou l'abonnement actif vaut oui."_s;
    QTest::newRow("groupe à listes en sous-liste")
        << groupe(Et, {sousGroupe(Ou, {jours, actif}), sexe}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  – au moins une des conditions suivantes est remplie~:\n"
           u"    – le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"    – l'abonnement actif vaut oui~;\n"
           u"  – le sexe est «~Femme~»."_s;
    QTest::newRow("sous-groupe d'une seule condition à liste")
        << groupe(Et, {sousGroupe(Ou, {jours}), sexe}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  – le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"  – le sexe est «~Femme~»."_s;
    QTest::newRow("sous-groupe inversé")
        << groupe(Ou, {sexe, sousGroupe(Ou, {visites}, true)}) << 0
        << u"Sont retenus les adhérents pour lesquels au moins une des conditions suivantes est "
           u"remplie~:\n"
           u"  – le sexe est «~Femme~»~;\n"
           u"  – aucune des conditions suivantes n'est remplie~:\n"
           u"    – le nombre de visites est supérieur à 10."_s;
    QTest::newRow("sous-groupe vide")
        << groupe(Et, {sexe, sousGroupe(Ou, {})}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  – le sexe est «~Femme~»~;\n"
           u"  – aucune condition (groupe vide)."_s;
    // Groups that only wrap one group say what the inner one says.
    QTest::newRow("enveloppes")
        << groupe(Et, {sousGroupe(Et, {sousGroupe(Ou, {visites, actif})})}) << 0
        << u"Sont retenus les adhérents pour lesquels le nombre de visites est supérieur à 10 ou "
           u"l'abonnement actif vaut oui."_s;
    QTest::newRow("enveloppe d'un groupe vide")
        << groupe(Ou, {sousGroupe(Et, {})}) << 0 << u"Tous les adhérents sont retenus."_s;
    QTest::newRow("enveloppe d'un groupe inversé")
        << groupe(Et, {sousGroupe(Ou, {sexe, actif}, true)}) << 0
        << u"Sont retenus les adhérents pour lesquels aucune des conditions suivantes n'est "
               u"remplie~:\n"
           u"  – le sexe est «~Femme~»~;\n"
           u"  – l'abonnement actif vaut oui."_s;
    QTest::newRow("trois niveaux")
        << groupe(Et, {sousGroupe(Ou, {sexe, sousGroupe(Et, {jours, nom})}), actif}) << 0
        << u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
               u"remplies~:\n"
           u"  – au moins une des conditions suivantes est remplie~:\n"
           u"    – le sexe est «~Femme~»~;\n"
           u"    – toutes les conditions suivantes sont remplies~:\n"
           u"      – le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
           u"      – le nom est défini~;\n"
           u"  – l'abonnement actif vaut oui."_s;
    QTest::newRow("conditions sans champ")
        << groupe(Et, {booleen(nullptr, true), chaine(nullptr, CritereChaine::EstEgal, QString())})
        << 0
        << u"Sont retenus les adhérents pour lesquels le champ non précisé vaut oui et le champ "
           u"non précisé est égal à un texte vide."_s;
}

void TstQueryToLanguage::retenus()
{
    QFETCH(Groupe, racine);
    QFETCH(int, gestionnaire);
    QFETCH(QString, attendu);

    const GestionnaireChampsRecherches *g = nullptr;
    if (gestionnaire == 0)
        g = mG.get();
    else if (gestionnaire == 1)
        g = &mFeminin;
    QuerySearch recherche(g);
    recherche.setSearch(racine ? racine->clone() : nullptr);
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    const QStringList paragraphes = visiteur.toStr().split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphes.size(), 4);
    QCOMPARE(paragraphes.at(1), nbsp(attendu));
}

void TstQueryToLanguage::champsEtTri_data()
{
    QTest::addColumn<QList<ActivableField>>("affiches");
    QTest::addColumn<QList<OrderedField>>("tri");
    QTest::addColumn<QString>("champs");
    QTest::addColumn<QString>("ordre");

    auto affiche
        = [this](const QString &nom, bool choisi) { return ActivableField(champ(nom), choisi); };
    auto trie = [this](const QString &nom, bool choisi, bool croissant) {
        return OrderedField(champ(nom), choisi, croissant);
    };
    using namespace Fixtures;

    QTest::newRow("rien") << QList<ActivableField>() << QList<OrderedField>()
                          << u"Aucun champ n'est affiché."_s
                          << u"Les résultats ne sont pas triés."_s;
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
    QTest::newRow("plusieurs, dans l'ordre")
        << QList<ActivableField>{affiche(Prenom, true), affiche(Adresse, false), affiche(Nom, true),
                                 affiche(Visites, true)}
        << QList<OrderedField>{trie(Visites, true, false), trie(Prenom, false, true),
                               trie(Nom, true, true), trie(Adresse, true, false)}
        << u"Champs affichés, dans l'ordre~: Prénom, Nom, Visites."_s
        << u"Les résultats sont triés par nombre de visites dans l'ordre décroissant, puis par nom "
           u"dans l'ordre croissant, puis par adresse dans l'ordre décroissant."_s;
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
    const QStringList paragraphes = visiteur.toStr().split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphes.size(), 4);
    QCOMPARE(paragraphes.at(0), nbsp(champs));
    QCOMPARE(paragraphes.at(2), nbsp(ordre));
}

void TstQueryToLanguage::rechercheComplete()
{
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mG));
    QueryToLanguage visiteur;
    recherche->accept(visiteur);
    QCOMPARE(visiteur.toStr(),
             nbsp(u"Champs affichés, dans l'ordre~: Nom, Prénom, Visites.\n"
                  u"\n"
                  u"Sont retenus les adhérents pour lesquels toutes les conditions suivantes sont "
                  u"remplies~:\n"
                  u"  – le nom ne commence pas par «~  Du « Pont » & <fils>  ~» (avec 2~espaces au "
                  u"début et 2~espaces à la fin)~;\n"
                  u"  – l'abonnement actif vaut oui~;\n"
                  u"  – le sexe est «~Femme~»~;\n"
                  u"  – au moins une des conditions suivantes est remplie~:\n"
                  u"    – le nombre de visites est supérieur à 2 et inférieur ou égal à -8~;\n"
                  u"    – le nombre de visites vaut 3, 1, 0 ou -65~536~;\n"
                  u"    – la date de naissance tombe au plus tôt le 1er~mars 2011 et avant "
                  u"aujourd'hui moins 3~mois~;\n"
                  u"    – la date de dernière visite tombe aujourd'hui plus 2~semaines~;\n"
                  u"    – la date de dernière visite n'est pas définie~;\n"
                  u"  – les conditions suivantes ne sont pas toutes remplies~:\n"
                  u"    – l'heure d'arrivée est comprise entre 8~h~0~min~0~s~5~ms et "
                  u"12~h~30~min~59~s~999~ms~;\n"
                  u"    – le jour de visite est «~Samedi~» ou «~Dimanche~»~;\n"
                  u"    – le mois d'inscription est «~Août~» ou «~Décembre~»~;\n"
                  u"    – aucune valeur n'est retenue pour le type d'abonnement~;\n"
                  u"    – l'adresse est définie.\n"
                  u"\n"
                  u"Les résultats sont triés par nom dans l'ordre croissant, puis par nombre de "
                  u"visites dans l'ordre décroissant.\n"
                  u"\n"
                  u"Les résultats sont groupés."));
}

void TstQueryToLanguage::rechercheVide()
{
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
    QCOMPARE(visiteur.toStr().count(QStringLiteral("\n\n")), 7);
}

void TstQueryToLanguage::deepNesting()
{
    // Each level: a leaf and the next level, alternating AND and OR, so that
    // no level can be folded into one line.
    const int profondeur = 64;
    auto *fond = new CritereOperateur;
    fond->appendCritere(booleen(champ(Fixtures::AbonnementActif), true)->clone());
    fond->appendCritere(
        enumeration(champ(Fixtures::Sexe), {QStringLiteral("Homme"), QStringLiteral("Femme")})
            ->clone());
    CritereOperateur *courant = fond;
    for (int niveau = 1; niveau < profondeur; ++niveau) {
        auto *parent = new CritereOperateur;
        parent->setOperateur(niveau % 2 == 0);
        parent->appendCritere(
            chaine(champ(Fixtures::Nom), CritereChaine::EstDefini, QString())->clone());
        parent->appendCritere(courant);
        courant = parent;
    }
    QuerySearch recherche(mG.get());
    recherche.setSearch(courant);

    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    const QStringList lignes
        = visiteur.toStr().split(QStringLiteral("\n\n")).at(1).split(QLatin1Char('\n'));
    // The introduction, then per level but the deepest a leaf and a heading,
    // then the deepest level's two leaves.
    QCOMPARE(lignes.size(), 1 + 2 * (profondeur - 1) + 2);
    const QString insecable(QChar(0x00A0));
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const int niveau = int(i + 1) / 2;
        QVERIFY2(lignes.at(i).startsWith(QString(2 * niveau, QLatin1Char(' ')) + u"– "),
                 qPrintable(lignes.at(i)));
        const bool entete = i % 2 == 0 && i < lignes.size() - 2;
        if (i == lignes.size() - 1)
            QVERIFY(lignes.at(i).endsWith(u"«\u00A0Homme\u00A0» ou «\u00A0Femme\u00A0»."));
        else
            QVERIFY(lignes.at(i).endsWith(insecable + (entete ? u':' : u';')));
    }
    QCOMPARE(QueryToLanguage::text(fond),
             QStringLiteral("Toutes les conditions suivantes sont remplies"));
}

void TstQueryToLanguage::hugeExpression()
{
    const QString enorme = QStringLiteral(" ") + QString(1000000, QLatin1Char('x'));
    const Critere c = chaine(champ(Fixtures::Nom), CritereChaine::Contient, enorme);
    const QString texte = QueryToLanguage::text(c.data());
    QCOMPARE(texte, nbsp(u"Le nom contient «~") + enorme + nbsp(u"~» (avec 1~espace au début)"));
}

void TstQueryToLanguage::wordsGoThroughTranslation()
{
    const Critere actif = booleen(champ(Fixtures::Nom), true);
    const Critere date = moment(champ(Fixtures::DateNaissance), Libre, jour(R::Egal, 2011, 3, 2));
    const Critere visites = entier(champ(Fixtures::Visites), nombre(R::Superieur, 10), Libre);
    const QString avant = QueryToLanguage::text(date.data());
    {
        Traducteur traducteur;
        QVERIFY(QCoreApplication::installTranslator(&traducteur));
        const QString nom = QueryToLanguage::text(actif.data());
        const QString jour = QueryToLanguage::text(date.data());
        const QString ordre = QueryToLanguage::text(visites.data());
        QCoreApplication::removeTranslator(&traducteur);
        QCOMPARE(nom, QStringLiteral("The nom is set"));
        QCOMPARE(jour, nbsp(u"La date de naissance tombe le 2~March 2011"));
        // Patterns may put their parts in another order.
        QCOMPARE(ordre, QStringLiteral("10 < the nombre de visites"));
    }
    QCOMPARE(QueryToLanguage::text(date.data()), avant);
}

QTEST_GUILESS_MAIN(TstQueryToLanguage)
#include "tst_querytolanguage.moc"
