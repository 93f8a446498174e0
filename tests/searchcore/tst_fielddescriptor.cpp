/*
 * Unit tests for FieldDescriptor, written with Qt Test. They check its defaults, copying and
 * assignment, and equality across every property. They also check how the prose label is derived
 * from the presentation, and which search criterion critereRecherche() builds for each filtering
 * type. The helpers complet() and verifierComplet() build and check a descriptor with every
 * property moved off its default, and several test slots share them. Each data-driven slot has a
 * _data partner that fills named rows, which the slot reads back with QFETCH.
 */
#include "fixtures.h"

#include <searchcore/critereenum.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>

#include <QtTest/QTest>

#include <functional>
#include <memory>

using Modification = std::function<void(FieldDescriptor &)>;
// Registering the std::function alias as a metatype lets QTest::addColumn<Modification> store a
// lambda in a data row; without it the data table could not hold one.
Q_DECLARE_METATYPE(Modification)

namespace {

using Fixtures::sorte;

// Used by both complet() and verifierComplet(). The "uuid" equality row builds a value that
// differs from this one only in its last hex digit.
const QUuid UuidComplet = QUuid::fromString(u"{c41e7a92-5b0d-4f36-8e27-9a1d3c5b7e80}");

// Every property away from its default.
FieldDescriptor complet(const GestionnaireChampsRecherches *g = nullptr)
{
    // The manager pointer is stored as given; the default nullptr gives a descriptor with no
    // manager.
    FieldDescriptor d(g);
    d.setUuid(UuidComplet);
    d.setFieldName("DATE_DERNIERE_VISITE");
    // Spelled with an acute é. The "presentation" equality row swaps in a grave è, so equality
    // must notice a single-character difference.
    d.setPresentation("Date derniére visite");
    d.setTooltip("Jour du dernier passage");
    d.setConstruction("TMP.DATE_DERNIERE_VISITE");
    d.setTypeFiltrage("FILTRAGE_DATE");
    d.setWhere("TMP.ID = ADHERENT.ID");
    d.setMailing("DERNIERE_VISITE");
    // The empty middle entry must survive a copy (verifierComplet expects three entries). The
    // "empty entry dropped" row shows that a list without it compares unequal.
    d.setTablesLiees({"ADHERENT", "", "TMP"});
    d.setSelectPourCreation("SELECT ID, MAX(JOUR) FROM VISITE GROUP BY ID");
    d.setNomTableTemp("TMP");
    d.setValeursEnum({"Un", "Deux"});
    d.setGenre(FieldDescriptor::Feminin);
    d.setElision(FieldDescriptor::SansElision);
    // Because the prose label is set explicitly here, libelleProse() and libelleProseDefini() both
    // return it unchanged.
    d.setLibelleProse("date de dernière visite");
    d.setSubstitut(true);
    return d;
}

// Checks each getter against complet(), one at a time, so that a failure names it.
void verifierComplet(const FieldDescriptor &d)
{
    QCOMPARE(d.getUuid(), UuidComplet);
    // identifiant() is expected to be the UUID's braced lower-case text form.
    QCOMPARE(d.identifiant(), QStringLiteral("{c41e7a92-5b0d-4f36-8e27-9a1d3c5b7e80}"));
    QCOMPARE(d.fieldName(), QStringLiteral("DATE_DERNIERE_VISITE"));
    QCOMPARE(d.presentation(), QStringLiteral("Date derniére visite"));
    QCOMPARE(d.tooltip(), QStringLiteral("Jour du dernier passage"));
    QCOMPARE(d.construction(), QStringLiteral("TMP.DATE_DERNIERE_VISITE"));
    QCOMPARE(d.typeFiltrage(), QStringLiteral("FILTRAGE_DATE"));
    QCOMPARE(d.where(), QStringLiteral("TMP.ID = ADHERENT.ID"));
    QCOMPARE(d.mailing(), QStringLiteral("DERNIERE_VISITE"));
    QCOMPARE(d.tablesLiees(), QStringList({"ADHERENT", "", "TMP"}));
    QCOMPARE(d.selectPourCreation(),
             QStringLiteral("SELECT ID, MAX(JOUR) FROM VISITE GROUP BY ID"));
    QCOMPARE(d.nomTableTemp(), QStringLiteral("TMP"));
    QCOMPARE(d.valeursEnum(), QStringList({"Un", "Deux"}));
    QCOMPARE(d.genre(), FieldDescriptor::Feminin);
    QCOMPARE(d.elision(), FieldDescriptor::SansElision);
    QCOMPARE(d.libelleProse(), QStringLiteral("date de dernière visite"));
    QCOMPARE(d.libelleProseDefini(), QStringLiteral("date de dernière visite"));
    QCOMPARE(d.estSubstitut(), true);
}

} // namespace

// QTEST_GUILESS_MAIN runs these slots in declaration order, and each slot_data runs before its
// slot to supply the rows.
class TstFieldDescriptor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void copyAndAssignmentCopyEveryProperty();
    void equalityLooksAtEveryProperty_data();
    void equalityLooksAtEveryProperty();
    void libelleProse_data();
    void libelleProse();
    void critereRecherche_data();
    void critereRecherche();
};

void TstFieldDescriptor::defaults()
{
    const FieldDescriptor d;
    QVERIFY(!d.gestionnaire());
    QVERIFY(d.getUuid().isNull());
    QVERIFY(d.fieldName().isEmpty());
    QVERIFY(d.presentation().isEmpty());
    QVERIFY(d.tooltip().isEmpty());
    QVERIFY(d.construction().isEmpty());
    QVERIFY(d.typeFiltrage().isEmpty());
    QVERIFY(d.where().isEmpty());
    QVERIFY(d.mailing().isEmpty());
    QVERIFY(d.tablesLiees().isEmpty());
    QVERIFY(d.selectPourCreation().isEmpty());
    QVERIFY(d.nomTableTemp().isEmpty());
    QVERIFY(d.valeursEnum().isEmpty());
    QCOMPARE(d.genre(), FieldDescriptor::Masculin);
    QCOMPARE(d.elision(), FieldDescriptor::ElisionAuto);
    QVERIFY(d.libelleProse().isEmpty());
    QVERIFY(!d.estSubstitut());
    // critereRecherche() hands back a new object that the caller owns. The unique_ptr frees it if
    // one is returned, and with an empty filtering type a null pointer is expected.
    QVERIFY(!std::unique_ptr<CritereRecherche>(d.critereRecherche()));

    GestionnaireChampsRecherches g;
    // The constructor keeps exactly the manager pointer it is given.
    QCOMPARE(FieldDescriptor(&g).gestionnaire(), &g);
}

void TstFieldDescriptor::copyAndAssignmentCopyEveryProperty()
{
    GestionnaireChampsRecherches g;
    const FieldDescriptor original = complet(&g);

    FieldDescriptor copie(original);
    verifierComplet(copie);
    // QCOMPARE's early return only leaves verifierComplet, so the test checks the failure flag
    // here to stop later checks piling up.
    if (QTest::currentTestFailed())
        return;

    // Assigning over a descriptor whose properties all differ.
    FieldDescriptor cible;
    // Every value set here differs from complet(), so a property that operator= skipped would
    // leave a detectable value behind.
    cible.setUuid(QUuid::createUuid());
    cible.setFieldName("AUTRE");
    cible.setPresentation("Autre");
    cible.setTablesLiees({"X"});
    cible.setValeursEnum({"A", "B", "C"});
    cible.setGenre(FieldDescriptor::Masculin);
    cible.setElision(FieldDescriptor::AvecElision);
    cible.setLibelleProse("autre chose");
    cible = original;
    verifierComplet(cible);
    if (QTest::currentTestFailed())
        return;

    // Values, not shared state: changing a copy leaves the original alone.
    copie.setFieldName("CHANGE");
    copie.setTablesLiees({});
    copie.setGenre(FieldDescriptor::Masculin);
    verifierComplet(original);
}

void TstFieldDescriptor::equalityLooksAtEveryProperty_data()
{
    QTest::addColumn<Modification>("modification");
    QTest::addColumn<bool>("egaux");

    // Baseline: two independent complet() results must compare equal.
    QTest::newRow("nothing") << Modification([](FieldDescriptor &) {}) << true;
    QTest::newRow("uuid") << Modification([](FieldDescriptor &d) {
        d.setUuid(QUuid::fromString(u"{c41e7a92-5b0d-4f36-8e27-9a1d3c5b7e81}"));
    }) << false;
    QTest::newRow("name") << Modification([](FieldDescriptor &d) { d.setFieldName("X"); }) << false;
    QTest::newRow("presentation")
        << Modification([](FieldDescriptor &d) { d.setPresentation("Date dernière visite"); })
        << false;
    // An empty tooltip against a set one must count as a difference.
    QTest::newRow("tooltip") << Modification([](FieldDescriptor &d) { d.setTooltip(""); })
                             << false;
    QTest::newRow("construction")
        << Modification([](FieldDescriptor &d) { d.setConstruction("X"); }) << false;
    QTest::newRow("filtering type")
        << Modification([](FieldDescriptor &d) { d.setTypeFiltrage("FILTRAGE_TIME"); }) << false;
    QTest::newRow("where") << Modification([](FieldDescriptor &d) { d.setWhere("X"); }) << false;
    QTest::newRow("mailing") << Modification([](FieldDescriptor &d) { d.setMailing("X"); })
                             << false;
    QTest::newRow("linked tables, order")
        << Modification([](FieldDescriptor &d) { d.setTablesLiees({"TMP", "", "ADHERENT"}); })
        << false;
    QTest::newRow("linked tables, empty entry dropped")
        << Modification([](FieldDescriptor &d) { d.setTablesLiees({"ADHERENT", "TMP"}); })
        << false;
    QTest::newRow("select")
        << Modification([](FieldDescriptor &d) { d.setSelectPourCreation("X"); }) << false;
    QTest::newRow("temporary table")
        << Modification([](FieldDescriptor &d) { d.setNomTableTemp("X"); }) << false;
    // Same values in another order compare unequal, so order is significant.
    QTest::newRow("values, order")
        << Modification([](FieldDescriptor &d) { d.setValeursEnum({"Deux", "Un"}); }) << false;
    QTest::newRow("genre")
        << Modification([](FieldDescriptor &d) { d.setGenre(FieldDescriptor::Masculin); })
        << false;
    QTest::newRow("elision")
        << Modification([](FieldDescriptor &d) { d.setElision(FieldDescriptor::ElisionAuto); })
        << false;
    QTest::newRow("prose noun")
        << Modification([](FieldDescriptor &d) { d.setLibelleProse(""); }) << false;
    QTest::newRow("placeholder")
        << Modification([](FieldDescriptor &d) { d.setSubstitut(false); }) << false;
    // The owning manager is not a property of the field.
    QTest::newRow("manager only") << Modification([](FieldDescriptor &d) {
        // Static because the lambda runs later, inside the test slot, and b keeps pointing to this
        // manager until the comparisons finish. A local would be destroyed when the lambda
        // returned.
        static const GestionnaireChampsRecherches autre;
        // Replaces b whole with a descriptor bound to another manager; the row expects equality,
        // so the manager is ignored by ==.
        d = complet(&autre);
    }) << true;
}

void TstFieldDescriptor::equalityLooksAtEveryProperty()
{
    QFETCH(Modification, modification);
    QFETCH(bool, egaux);

    const FieldDescriptor a = complet();
    FieldDescriptor b = complet();
    modification(b);
    // Equality is checked in both argument orders, and != must be its exact negation.
    QCOMPARE(a == b, egaux);
    QCOMPARE(b == a, egaux);
    QCOMPARE(a != b, !egaux);
}

void TstFieldDescriptor::libelleProse_data()
{
    QTest::addColumn<QString>("presentation");
    QTest::addColumn<QString>("defini");
    QTest::addColumn<QString>("attendu");

    // With no label set, the rows expect the first character lower-cased unless the next one is
    // upper case. For example, "Cp" gives "cp" but "CP" and "IMC calculé" stay unchanged, and only
    // the very first letter is affected.
    QTest::newRow("capital first") << "Date de naissance" << "" << "date de naissance";
    QTest::newRow("accented capital") << "Âge" << "" << "âge";
    QTest::newRow("accented capital, é") << "École fréquentée" << "" << "école fréquentée";
    QTest::newRow("one letter") << "X" << "" << "x";
    QTest::newRow("two letters, second lower") << "Cp" << "" << "cp";
    QTest::newRow("acronym") << "CP" << "" << "CP";
    QTest::newRow("acronym with accent") << "ÉPS" << "" << "ÉPS";
    QTest::newRow("acronym then words") << "IMC calculé" << "" << "IMC calculé";
    QTest::newRow("already lower case") << "ville" << "" << "ville";
    // Lower-casing a digit changes nothing, so the label equals the presentation.
    QTest::newRow("digit first") << "2e adresse" << "" << "2e adresse";
    QTest::newRow("only the first letter") << "Date De Naissance" << "" << "date De Naissance";
    QTest::newRow("empty") << "" << "" << "";
    // A label that has been set is returned as it is, with no case change, whatever the
    // presentation holds.
    QTest::newRow("set noun wins") << "Visites" << "nombre de visites" << "nombre de visites";
    QTest::newRow("set noun kept as set") << "Date derniére visite" << "Date De Dernière Visite"
                                          << "Date De Dernière Visite";
}

void TstFieldDescriptor::libelleProse()
{
    QFETCH(QString, presentation);
    QFETCH(QString, defini);
    QFETCH(QString, attendu);

    FieldDescriptor d;
    d.setPresentation(presentation);
    d.setLibelleProse(defini);
    QCOMPARE(d.libelleProse(), attendu);
    // libelleProseDefini() gives only the explicitly set label and stays empty when the label is
    // derived.
    QCOMPARE(d.libelleProseDefini(), defini);
    // Deriving the label must leave the presentation untouched.
    QCOMPARE(d.presentation(), presentation);
}

void TstFieldDescriptor::critereRecherche_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("attendu");
    // Read only when the criterion is a CritereEnum.
    QTest::addColumn<QStringList>("valeurs"); // enumerations only

    const QStringList propres = {"Rouge", "Vert", "Bleu"};
    const QStringList jours = {"Lundi", "Mardi", "Mercredi", "Jeudi",
                               "Vendredi", "Samedi", "Dimanche"};
    const QStringList mois = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                              "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

    // attendu is the label that Fixtures::sorte gives for the returned criterion, including "nul"
    // for a null pointer.
    QTest::newRow("booleen") << "FILTRAGE_BOOLEEN" << "booleen" << QStringList();
    QTest::newRow("chaine") << "FILTRAGE_CHAINE" << "chaine" << QStringList();
    QTest::newRow("entier") << "FILTRAGE_ENTIER" << "entier" << QStringList();
    QTest::newRow("date") << "FILTRAGE_DATE" << "date" << QStringList();
    // FILTRAGE_TIME maps to the "heure" kind.
    QTest::newRow("time") << "FILTRAGE_TIME" << "heure" << QStringList();
    QTest::newRow("enum") << "FILTRAGE_ENUM" << "enum" << propres;
    // The built-in lists ignore the field's own values.
    QTest::newRow("days") << "FILTRAGE_ENUM(DOW)" << "jours" << jours;
    QTest::newRow("months") << "FILTRAGE_ENUM(Month)" << "mois" << mois;
    // Any other name: a field-defined list the host gives its own editor.
    QTest::newRow("named enum") << "FILTRAGE_ENUM(Niveau)" << "enum" << propres;
    QTest::newRow("named enum, one letter") << "FILTRAGE_ENUM(N)" << "enum" << propres;
    // The built-in list names are matched case-sensitively; "dow" is treated as an ordinary named
    // list.
    QTest::newRow("dow in lower case is another name") << "FILTRAGE_ENUM(dow)" << "enum" << propres;

    // Each of these must yield no criterion. Matching is exact, so wrong case, extra whitespace or
    // newline, a misspelt word, and empty, unclosed or spaced parentheses are all rejected.
    const char *inconnus[] = {"",
                              "FILTRAGE_INCONNU",
                              "filtrage_chaine",
                              "Filtrage_Chaine",
                              "FILTRAGE_BOOLEAN",
                              "FILTRAGE_HEURE",
                              "FILTRAGE_CHAINE ",
                              " FILTRAGE_DATE",
                              "FILTRAGE_DATE\n",
                              "FILTRAGE_ENTIERS",
                              "FILTRAGE_ENUM()",
                              "FILTRAGE_ENUM(",
                              "FILTRAGE_ENUM(DOW",
                              "FILTRAGE_ENUMDOW)",
                              "FILTRAGE_ENUM (DOW)",
                              "filtrage_enum(DOW)",
                              "FILTRAGE_ENUM(Month) ",
                              "FILTRAGE_"};
    // Each row is named after its input, so a failure shows which string was accepted.
    for (const char *type : inconnus)
        QTest::newRow(qPrintable(QStringLiteral("unknown '%1'").arg(QLatin1String(type))))
            << QString::fromLatin1(type) << "nul" << QStringList();
}

void TstFieldDescriptor::critereRecherche()
{
    QFETCH(QString, type);
    QFETCH(QString, attendu);
    QFETCH(QStringList, valeurs);

    FieldDescriptor d;
    d.setTypeFiltrage(type);
    // Every row uses the same three field values, which is why plain and named enumerations expect
    // propres.
    d.setValeursEnum({"Rouge", "Vert", "Bleu"});
    std::unique_ptr<CritereRecherche> critere(d.critereRecherche());
    // sorte() is given the pointer even when it is null, so the "nul" rows are checked before the
    // early return.
    QCOMPARE(sorte(critere.get()), attendu);
    if (!critere)
        return;
    QVERIFY(critere->hasFieldDescriptor());
    // The criterion points back at d itself. d is declared before both unique_ptrs, so it is
    // destroyed after them.
    QCOMPARE(&critere->fieldDescriptor(), &d);
    // A newly built criterion starts without inversion.
    QVERIFY(!critere->getInversion());
    if (auto *enumeration = dynamic_cast<CritereEnum *>(critere.get())) {
        QCOMPARE(enumeration->availableValues(), valeurs);
        // A new enumeration criterion starts with nothing activated.
        QVERIFY(enumeration->activatedValues().isEmpty());
    }
    // A new criterion each time, for the caller to own.
    std::unique_ptr<CritereRecherche> autre(d.critereRecherche());
    // Each call allocates a separate criterion; two calls never return the same object.
    QVERIFY(autre.get() != critere.get());
}

// Q_OBJECT in a .cpp file needs the generated moc file included at the end, and GUILESS_MAIN runs
// the tests under a QCoreApplication.
QTEST_GUILESS_MAIN(TstFieldDescriptor)
#include "tst_fielddescriptor.moc"
