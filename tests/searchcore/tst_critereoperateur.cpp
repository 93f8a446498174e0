/*
 * Unit tests of the group node of a criteria tree, CritereOperateur: ownership, order, parent
 * links, refusals and deep cloning. Criteria are created with new and handed to a group, which
 * destroys them along with itself. CritereCompte bumps a counter in its destructor, so a test can
 * count how many criteria a scope destroyed. appendCritere and replace are shown to refuse null,
 * the group itself, a criterion already held anywhere below, one owned by another group and
 * anything making a cycle. remove and replace hand the taken-out criterion back undestroyed, and
 * groupeParent follows each move.
 */
#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/critereoperateur.h>

#include <QtTest/QTest>

#include <memory>

namespace {
// Counts destructions, so that the tests see who destroys what.
class CritereCompte : public CritereBooleen
{
public:
    // Keeps a pointer to a counter the test owns; the counter must outlive every CritereCompte
    // pointing to it.
    explicit CritereCompte(int *detruits)
        : mDetruits(detruits)
    {
    }
    // One destruction adds exactly one, so the counter's value is the number of counted criteria
    // destroyed so far.
    ~CritereCompte() override { ++*mDetruits; }

private:
    int *mDetruits;
};
} // namespace

class TstCritereOperateur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newGroupIsAnEmptyAnd();
    void appendKeepsOrderAndOwnership();
    void insertAtAPosition_data();
    void insertAtAPosition();
    void refusesWhatWouldBreakTheTree();
    void refusesACriterionOwnedByAnotherGroup();
    void parentFollowsEveryMove();
    void removeHandsTheCriterionBack();
    void replaceDoesNotDestroyTheOldCriterion();
    void replaceRefusals();
    void cloneIsDeep();
};

// A default group joins with AND, holds nothing, is not inverted and is bound to no field.
void TstCritereOperateur::newGroupIsAnEmptyAnd()
{
    const CritereOperateur groupe;
    QCOMPARE(groupe.getOperateur(), CritereOperateur::Et);
    QVERIFY(groupe.getCriteres().isEmpty());
    QVERIFY(!groupe.getInversion());
    QVERIFY(!groupe.hasFieldDescriptor());
}

// The group holds [a, sousGroupe, b] and c sits inside sousGroupe. When the group leaves scope the
// count reaches 3: a, b, and c through the subgroup. This shows destruction reaches every level.
// sousGroupe itself is a plain CritereOperateur and is not counted.
void TstCritereOperateur::appendKeepsOrderAndOwnership()
{
    int detruits = 0;
    {
        CritereOperateur groupe;
        auto *a = new CritereCompte(&detruits);
        auto *b = new CritereCompte(&detruits);
        auto *sousGroupe = new CritereOperateur;
        auto *c = new CritereCompte(&detruits);
        // c joins the subgroup before the subgroup joins the group; contient() still finds it, so
        // contient looks below direct children too.
        QVERIFY(sousGroupe->appendCritere(c));
        QVERIFY(groupe.appendCritere(a));
        QVERIFY(groupe.appendCritere(sousGroupe));
        QVERIFY(groupe.appendCritere(b));
        QCOMPARE(groupe.getCriteres(), (QList<CritereRecherche *>{a, sousGroupe, b}));
        QVERIFY(groupe.contient(c));
        QCOMPARE(detruits, 0);
    }
    QCOMPARE(detruits, 3);
}

// Starting from [a, b], a new criterion n is inserted at the given position. Positions 0 to the
// size (2) are accepted: 1 gives "anb". Positions 3 and −1 are refused and leave "ab".
void TstCritereOperateur::insertAtAPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("ordre"); // the group afterwards, by name

    QTest::newRow("first") << 0 << true << "nab";
    QTest::newRow("between") << 1 << true << "anb";
    QTest::newRow("last") << 2 << true << "abn";
    QTest::newRow("past the end") << 3 << false << "ab";
    QTest::newRow("negative") << -1 << false << "ab";
}

void TstCritereOperateur::insertAtAPosition()
{
    QFETCH(int, position);
    QFETCH(bool, accepte);
    QFETCH(QString, ordre);

    int detruits = 0;
    {
        CritereOperateur groupe;
        auto *a = new CritereCompte(&detruits);
        auto *b = new CritereCompte(&detruits);
        QVERIFY(groupe.appendCritere(a));
        QVERIFY(groupe.appendCritere(b));
        // The unique_ptr holds the new criterion until the group accepts it. On refusal the
        // unique_ptr destroys it at the end of the scope; on success it is released to the group.
        // Either way the count ends at 3.
        auto nouveau = std::make_unique<CritereCompte>(&detruits);
        CritereCompte *n = nouveau.get();
        QCOMPARE(groupe.insertCritere(position, n), accepte);
        if (accepte) {
            nouveau.release();
            QCOMPARE(n->groupeParent(), &groupe);
        } else {
            QVERIFY(!n->groupeParent());
        }
        // Each criterion maps to a letter so that the group's order reads as a string to compare
        // with the expected one.
        const QHash<CritereRecherche *, QChar> noms {{a, u'a'}, {b, u'b'}, {n, u'n'}};
        QString vu;
        for (CritereRecherche *critere : groupe.getCriteres())
            vu += noms.value(critere);
        QCOMPARE(vu, ordre);
        // A criterion already in the group is refused anywhere.
        QVERIFY(!groupe.insertCritere(0, a));
    }
    QCOMPARE(detruits, 3);
}

// Each refused call returns false and changes nothing: both groups keep their single child.
void TstCritereOperateur::refusesWhatWouldBreakTheTree()
{
    CritereOperateur racine;
    auto *enfant = new CritereOperateur;
    auto *feuille = new CritereBooleen;
    QVERIFY(racine.appendCritere(enfant));
    QVERIFY(enfant->appendCritere(feuille));

    QVERIFY(!racine.appendCritere(nullptr));
    QVERIFY(!racine.appendCritere(&racine)); // itself
    QVERIFY(!racine.appendCritere(feuille)); // already below it: would be destroyed twice
    QVERIFY(!enfant->appendCritere(enfant));

    // The root appended below its own child would make a cycle.
    QVERIFY(!enfant->appendCritere(&racine));
    QCOMPARE(racine.getCriteres().size(), 1);
    QCOMPARE(enfant->getCriteres().size(), 1);
}

// premier holds feuille and second holds place. second must refuse feuille both by append and by
// replace, and must keep [place] as it was.
void TstCritereOperateur::refusesACriterionOwnedByAnotherGroup()
{
    int detruits = 0;
    {
        CritereOperateur premier;
        CritereOperateur second;
        auto *feuille = new CritereCompte(&detruits);
        auto *place = new CritereCompte(&detruits);
        QVERIFY(premier.appendCritere(feuille));
        QVERIFY(second.appendCritere(place));
        // Held by both, it would be destroyed twice.
        QVERIFY(!second.appendCritere(feuille));
        QVERIFY(!second.replace(place, feuille));
        QCOMPARE(second.getCriteres(), (QList<CritereRecherche *>{place}));

        // A subgroup of another tree is owned too, with all it holds.
        auto *sousGroupe = new CritereOperateur;
        QVERIFY(premier.appendCritere(sousGroupe));
        QVERIFY(!second.appendCritere(sousGroupe));
        QCOMPARE(feuille->groupeParent(), &premier);
    }
    // Only feuille and place are counted, each destroyed once by its own group, so the count is 2.
    QCOMPARE(detruits, 2);
}

// Follows groupeParent through append, remove, append to another group of the same tree, replace
// and clone.
void TstCritereOperateur::parentFollowsEveryMove()
{
    CritereOperateur racine;
    auto *sousGroupe = new CritereOperateur;
    auto *feuille = new CritereBooleen;
    auto *remplacante = new CritereBooleen;
    QVERIFY(!racine.groupeParent());
    QVERIFY(sousGroupe->appendCritere(feuille));
    QVERIFY(racine.appendCritere(sousGroupe));
    QCOMPARE(feuille->groupeParent(), sousGroupe);
    QCOMPARE(sousGroupe->groupeParent(), &racine);
    QVERIFY(racine.contient(feuille));
    QVERIFY(!sousGroupe->contient(&racine));

    // Taken out, a criterion may go to another group, even one of the same tree.
    QVERIFY(sousGroupe->remove(feuille));
    QVERIFY(!feuille->groupeParent());
    QVERIFY(!racine.contient(feuille));
    QVERIFY(racine.appendCritere(feuille));
    QCOMPARE(feuille->groupeParent(), &racine);

    // A criterion of a group below is not the group's own: remove() refuses it.
    auto *profonde = new CritereBooleen;
    QVERIFY(sousGroupe->appendCritere(profonde));
    QVERIFY(!racine.remove(profonde));

    // remplacante takes feuille's place and feuille comes back unparented; no group owns it any
    // more, so the test deletes it.
    QVERIFY(racine.replace(feuille, remplacante));
    QVERIFY(!feuille->groupeParent());
    QCOMPARE(remplacante->groupeParent(), &racine);
    delete feuille;

    // A clone and its children form a tree of their own.
    std::unique_ptr<CritereOperateur> copie(racine.clone());
    QVERIFY(!copie->groupeParent());
    for (const CritereRecherche *enfant : copie->getCriteres())
        QCOMPARE(enfant->groupeParent(), copie.get());
    const auto *sousCopie = dynamic_cast<const CritereOperateur *>(copie->getCriteres().first());
    QVERIFY(sousCopie);
    QCOMPARE(sousCopie->getCriteres().first()->groupeParent(), sousCopie);
    // A leaf cloned on its own has no parent, although the original has one.
    std::unique_ptr<CritereRecherche> copieFeuille(remplacante->clone());
    QVERIFY(!copieFeuille->groupeParent());
}

// garde is taken out, so the group destroys only autre. A second remove of garde and a remove of
// null are refused.
void TstCritereOperateur::removeHandsTheCriterionBack()
{
    int detruits = 0;
    auto *garde = new CritereCompte(&detruits);
    {
        CritereOperateur groupe;
        auto *autre = new CritereCompte(&detruits);
        groupe.appendCritere(garde);
        groupe.appendCritere(autre);
        QVERIFY(groupe.remove(garde));
        QVERIFY(!groupe.remove(garde));
        QVERIFY(!groupe.remove(nullptr));
        QCOMPARE(groupe.getCriteres(), (QList<CritereRecherche *>{autre}));
    }
    QCOMPARE(detruits, 1); // only the criterion left in the group
    delete garde;
    QCOMPARE(detruits, 2);
}

// replace swaps ancien for nouveau in place and destroys nothing. The group later destroys
// premier, nouveau and dernier (3); ancien is left to the test and makes 4.
void TstCritereOperateur::replaceDoesNotDestroyTheOldCriterion()
{
    int detruits = 0;
    auto *ancien = new CritereCompte(&detruits);
    {
        CritereOperateur groupe;
        auto *premier = new CritereCompte(&detruits);
        auto *nouveau = new CritereCompte(&detruits);
        auto *dernier = new CritereCompte(&detruits);
        groupe.appendCritere(premier);
        groupe.appendCritere(ancien);
        groupe.appendCritere(dernier);
        QVERIFY(groupe.replace(ancien, nouveau));
        QCOMPARE(detruits, 0);
        QCOMPARE(groupe.getCriteres(), (QList<CritereRecherche *>{premier, nouveau, dernier}));
    }
    QCOMPARE(detruits, 3);
    delete ancien;
    QCOMPARE(detruits, 4);
}

// None of the refused replacements alters the group: it still holds [present, sousGroupe]
// afterwards.
void TstCritereOperateur::replaceRefusals()
{
    CritereOperateur groupe;
    auto *present = new CritereBooleen;
    auto *sousGroupe = new CritereOperateur;
    auto *profond = new CritereBooleen;
    sousGroupe->appendCritere(profond);
    groupe.appendCritere(present);
    groupe.appendCritere(sousGroupe);

    CritereBooleen absent;
    auto *nouveau = new CritereBooleen;
    QVERIFY(!groupe.replace(&absent, nouveau)); // not in the group
    QVERIFY(!groupe.replace(present, nullptr));
    QVERIFY(!groupe.replace(present, profond)); // already held below
    QVERIFY(!groupe.replace(present, &groupe)); // would make a cycle
    QVERIFY(groupe.replace(present, present)); // a no-op, not an error
    QCOMPARE(groupe.getCriteres(), (QList<CritereRecherche *>{present, sousGroupe}));
    // nouveau was never accepted, so the test frees it. present, sousGroupe and profond stay with
    // the group, which destroys them.
    delete nouveau;
}

// The copy must match the operator, the inversion and each child, yet hold new objects, so editing
// the copy leaves the original as it was.
void TstCritereOperateur::cloneIsDeep()
{
    CritereOperateur groupe;
    groupe.setOperateur(CritereOperateur::Ou);
    groupe.setInversion(true);
    auto *texte = new CritereChaine;
    texte->setCheckRule(CritereChaine::Contient);
    texte->setExpression(QStringLiteral("pont"));
    auto *sousGroupe = new CritereOperateur;
    sousGroupe->appendCritere(new CritereBooleen);
    groupe.appendCritere(texte);
    groupe.appendCritere(sousGroupe);

    std::unique_ptr<CritereOperateur> copie(groupe.clone());
    QCOMPARE(copie->getOperateur(), CritereOperateur::Ou);
    QVERIFY(copie->getInversion());
    QCOMPARE(copie->getCriteres().size(), 2);
    // Pointer inequality shows the child was cloned, not shared.
    QVERIFY(copie->getCriteres().at(0) != texte);
    auto *texteCopie = dynamic_cast<CritereChaine *>(copie->getCriteres().at(0));
    QVERIFY(texteCopie);
    QCOMPARE(texteCopie->getExpression(), QStringLiteral("pont"));
    QCOMPARE(texteCopie->getCheckRule(), CritereChaine::Contient);
    auto *sousCopie = dynamic_cast<CritereOperateur *>(copie->getCriteres().at(1));
    QVERIFY(sousCopie && sousCopie != sousGroupe);
    QCOMPARE(sousCopie->getCriteres().size(), 1);

    // Changing the copy leaves the original as it was.
    texteCopie->setExpression(QStringLiteral("autre"));
    sousCopie->setOperateur(CritereOperateur::Ou);
    QCOMPARE(texte->getExpression(), QStringLiteral("pont"));
    QCOMPARE(sousGroupe->getOperateur(), CritereOperateur::Et);
}

QTEST_GUILESS_MAIN(TstCritereOperateur)
#include "tst_critereoperateur.moc"
