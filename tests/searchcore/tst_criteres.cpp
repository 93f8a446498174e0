/*
 * Unit tests of the criterion types. They cover which visit overload each accept() reaches, the
 * default values, the ranges accepted for rules and units, enumeration values and the deep cloning
 * of a whole search. initTestCase builds one field manager through Fixtures, and enumValues and
 * clonesCarryEverything take their descriptors from it. Enregistreur records one name per visit.
 * EnregistreurDetaille adds the day and month overloads, which shows that those two types reach
 * the enumeration overload when a visitor does not override theirs.
 */
#include "fixtures.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/queryvisitor.h>

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtTest/QTest>

#include <memory>

namespace {
// Records which overload each accept() reached.
class Enregistreur : public QueryVisitor
{
public:
    using QueryVisitor::visit;
    void visit(const QuerySearch &) override { vu << QStringLiteral("recherche"); }
    void visit(const CritereOperateur &) override { vu << QStringLiteral("groupe"); }
    void visit(const CritereBooleen &) override { vu << QStringLiteral("booleen"); }
    void visit(const CritereChaine &) override { vu << QStringLiteral("chaine"); }
    void visit(const CritereEnum &) override { vu << QStringLiteral("enum"); }
    void visit(const CritereEntier &) override { vu << QStringLiteral("entier"); }
    void visit(const CritereDate &) override { vu << QStringLiteral("date"); }
    void visit(const CritereTime &) override { vu << QStringLiteral("heure"); }
    // Names in call order, one per accept().
    QStringList vu;
};

// Also tells days and months apart.
class EnregistreurDetaille : public Enregistreur
{
public:
    using Enregistreur::visit;
    // Overriding these makes days and months report their own names; Enregistreur lacks them and
    // records "enum" for both.
    void visit(const CritereEnumDOW &) override { vu << QStringLiteral("jours"); }
    void visit(const CritereEnumMonth &) override { vu << QStringLiteral("mois"); }
};
} // namespace

class TstCriteres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void acceptReachesItsOwnVisit();
    void defaults();
    void invalidRulesAndUnitsAreRefused_data();
    void invalidRulesAndUnitsAreRefused();
    void unnamedUnitsAreKept();
    void enumValues();
    void clonesCarryEverything();

private:
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
};

void TstCriteres::initTestCase()
{
    mGestionnaire = Fixtures::gestionnaire();
}

void TstCriteres::acceptReachesItsOwnVisit()
{
    // Built in an immediately invoked lambda so the vector can be const; each unique_ptr frees its
    // criterion at the end of the test.
    const std::vector<std::unique_ptr<CritereRecherche>> criteres = [] {
        std::vector<std::unique_ptr<CritereRecherche>> v;
        v.emplace_back(new CritereOperateur);
        v.emplace_back(new CritereBooleen);
        v.emplace_back(new CritereChaine);
        v.emplace_back(new CritereEnum);
        v.emplace_back(new CritereEnumDOW);
        v.emplace_back(new CritereEnumMonth);
        v.emplace_back(new CritereEntier);
        v.emplace_back(new CritereDate);
        v.emplace_back(new CritereTime);
        return v;
    }();
    Enregistreur simple;
    EnregistreurDetaille detaille;
    for (const auto &critere : criteres) {
        critere->accept(simple);
        critere->accept(detaille);
    }
    // The order follows the vector: group, boolean and text, then three enumerations (plain, days,
    // months), then integer, date and time.
    QCOMPARE(simple.vu, QStringList({"groupe", "booleen", "chaine", "enum", "enum", "enum",
                                     "entier", "date", "heure"}));
    QCOMPARE(detaille.vu, QStringList({"groupe", "booleen", "chaine", "enum", "jours", "mois",
                                       "entier", "date", "heure"}));
}

void TstCriteres::defaults()
{
    const CritereBooleen booleen;
    QVERIFY(!booleen.getState());
    QVERIFY(!booleen.getInversion());
    QVERIFY(!booleen.hasFieldDescriptor());
    // With no descriptor, fieldDescriptor() still returns a reference, and its uuid is null.
    QVERIFY(booleen.fieldDescriptor().getUuid().isNull());

    const CritereChaine chaine;
    QCOMPARE(chaine.getCheckRule(), CritereChaine::EstDefini);
    QVERIFY(chaine.getExpression().isEmpty());

    const CritereEntier entier;
    QCOMPARE(entier.operateurG(), CritereRange::AucuneBorne);
    QCOMPARE(entier.operateurD(), CritereRange::AucuneBorne);
    QVERIFY(!entier.valeurG().isValid());
    QVERIFY(!entier.valeurD().isValid());
    QVERIFY(entier.getValues().isEmpty());

    const CritereDate date;
    QCOMPARE(date.uniteG(), CritereDateTime::AucuneUnite);
    QCOMPARE(date.uniteD(), CritereDateTime::AucuneUnite);
}

// For a date side, rules 0 to 6 and units 0 to 255 are accepted. The text rule stops at 5, so
// "highest rule" (6) is accepted by the date but refused by the text criterion.
void TstCriteres::invalidRulesAndUnitsAreRefused_data()
{
    QTest::addColumn<int>("regle");
    QTest::addColumn<int>("unite");
    QTest::addColumn<bool>("accepte");

    QTest::newRow("lowest rule") << 0 << 0 << true;
    QTest::newRow("highest rule") << 6 << 16 << true;
    QTest::newRow("negative rule") << -1 << 15 << false;
    QTest::newRow("rule 7") << 7 << 15 << false;
    QTest::newRow("negative unit") << 2 << -1 << false;
    QTest::newRow("unit 256") << 2 << 256 << false;
    QTest::newRow("unit 255") << 2 << 255 << true;
}

void TstCriteres::invalidRulesAndUnitsAreRefused()
{
    QFETCH(int, regle);
    QFETCH(int, unite);
    QFETCH(bool, accepte);

    CritereDate date;
    // A first valid call sets known values, so a refused call can be shown to have left all three
    // unchanged.
    date.setOperateurG(CritereRange::Superieur, QVariant(QDate(2000, 1, 1)), CritereDateTime::Date);
    // Accepted only when both the rule and the unit are in range; for example 2 with 256 is
    // refused and 2 with 255 is accepted.
    QCOMPARE(date.setOperateurG(regle, QVariant(7), unite), accepte);
    if (accepte) {
        QCOMPARE(int(date.operateurG()), regle);
        QCOMPARE(int(date.uniteG()), unite);
        QCOMPARE(date.valeurG(), QVariant(7));
    } else {
        // A refused call changes nothing.
        QCOMPARE(date.operateurG(), CritereRange::Superieur);
        QCOMPARE(date.uniteG(), CritereDateTime::Date);
        QCOMPARE(date.valeurG(), QVariant(QDate(2000, 1, 1)));
    }

    CritereChaine chaine;
    chaine.setCheckRule(CritereChaine::FiniPar);
    // The same rule is tried on a text criterion, which accepts only 0 to 5; a refusal leaves
    // FiniPar in place.
    const bool regleTexte = regle >= 0 && regle <= 5;
    QCOMPARE(chaine.setCheckRule(regle), regleTexte);
    QCOMPARE(int(chaine.getCheckRule()), regleTexte ? regle : int(CritereChaine::FiniPar));
}

// Unit 9 has no enumerator yet is stored as given. isPeriode answers false for it, as for Date,
// and true for years and days.
void TstCriteres::unnamedUnitsAreKept()
{
    CritereTime heure;
    QVERIFY(heure.setOperateurD(CritereRange::Egal, QVariant(QTime(8, 0)), 9));
    QCOMPARE(int(heure.uniteD()), 9);
    QVERIFY(!CritereDateTime::isPeriode(9));
    QVERIFY(CritereDateTime::isPeriode(CritereDateTime::Annees));
    QVERIFY(CritereDateTime::isPeriode(CritereDateTime::Jours));
    QVERIFY(!CritereDateTime::isPeriode(CritereDateTime::Date));
}

void TstCriteres::enumValues()
{
    const FieldDescriptor &type = Fixtures::champ(*mGestionnaire, Fixtures::TypeAbonnement);
    CritereEnum enumere(&type);
    // The available values come from the field's descriptor, and a plain enumeration has no
    // enumeration name. Days and months have fixed values and report "DOW" and "Month".
    QCOMPARE(enumere.availableValues(), QStringList({"Mensuel", "Trimestriel", "Annuel"}));
    QVERIFY(enumere.nomEnumeration().isEmpty());

    // Values the field no longer offers are kept: a stored search loses nothing.
    enumere.setActivatedValues({QStringLiteral("Annuel"), QStringLiteral("Ancien tarif")});
    QCOMPARE(enumere.activatedValues(), QStringList({"Annuel", "Ancien tarif"}));

    const CritereEnumDOW jours;
    QCOMPARE(jours.availableValues(), QStringList({"Lundi", "Mardi", "Mercredi", "Jeudi",
                                                   "Vendredi", "Samedi", "Dimanche"}));
    QCOMPARE(jours.nomEnumeration(), QStringLiteral("DOW"));
    const CritereEnumMonth mois;
    QCOMPARE(mois.availableValues(),
             QStringList({"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août",
                          "Septembre", "Octobre", "Novembre", "Décembre"}));
    QCOMPARE(mois.nomEnumeration(), QStringLiteral("Month"));
}

void TstCriteres::clonesCarryEverything()
{
    // The complete search holds every kind; its clone must match it field by
    // field and share none of its criteria.
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    // Only the criteria tree is cloned. The search's other properties are copied by hand onto a
    // second QuerySearch, which takes the cloned root through setSearch.
    std::unique_ptr<CritereOperateur> copie(recherche->critere()->clone());
    QuerySearch autre(mGestionnaire.get());
    autre.setId(recherche->getId());
    autre.setNom(recherche->getNom());
    autre.setDescription(recherche->getDescription());
    autre.setReadOnly(recherche->readOnly());
    autre.setGroupBy(recherche->groupBy());
    autre.setRequestedFields(recherche->requestedFields());
    autre.setOrderedField(recherche->orderedFields());
    autre.setSearch(copie.release());
    QVERIFY(Fixtures::memeRecherche(*recherche, autre));

    const auto originaux = recherche->critere()->getCriteres();
    const auto copies = autre.critere()->getCriteres();
    // Each top-level criterion of the copy is a different object that refers to the very same
    // descriptor object, so cloning shares descriptors but not criteria.
    for (int i = 0; i < originaux.size(); ++i) {
        QVERIFY(originaux.at(i) != copies.at(i));
        QCOMPARE(&originaux.at(i)->fieldDescriptor(), &copies.at(i)->fieldDescriptor());
    }
}

QTEST_GUILESS_MAIN(TstCriteres)
#include "tst_criteres.moc"
