/*
 * Checks QuerySearch as a value built on a field manager. initTestCase makes one manager, which
 * every later slot shares. Each slot then either builds a search with instancierQuery or
 * constructs one directly, and checks one rule: the defaults, deep cloning, what clear keeps,
 * ownership of the root given to setSearch, and dropping of list entries whose field the manager
 * lacks. GroupeCompte turns the deletion of a root criterion into a count the tests can compare.
 */
#include "fixtures.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/critereoperateur.h>

#include <QtTest/QTest>

#include <memory>

namespace {
// A CritereOperateur whose destructor increments the caller's counter, so a test can see exactly
// how many roots a search has deleted.
class GroupeCompte : public CritereOperateur
{
public:
    // The int pointed to must outlive every instance, because each destruction writes through it.
    explicit GroupeCompte(int *detruits)
        : mDetruits(detruits)
    {
    }
    ~GroupeCompte() override { ++*mDetruits; }

private:
    int *mDetruits;
};
} // namespace

class TstQuerySearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newSearchFromTheManager();
    void cloneIsDeepAndIndependent();
    void clearKeepsIdentity();
    void setSearchOwnsTheRoot();
    void entriesWithoutFieldAreDropped();
    void storageSetsTheIdOfAConstSearch();

private:
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
};

void TstQuerySearch::initTestCase()
{
    // Runs before the other slots, so all of them work on the same manager and the same field
    // descriptors.
    mGestionnaire = Fixtures::gestionnaire();
}

void TstQuerySearch::newSearchFromTheManager()
{
    // A new search carries the three strings it was given and nothing else: writable, not grouped,
    // no criterion and no field lists.
    QuerySearch *q = mGestionnaire->instancierQuery(QStringLiteral("Fidèles"),
                                                    QStringLiteral("Plus de 10 visites"),
                                                    QStringLiteral("id-1"));
    QCOMPARE(q->getNom(), QStringLiteral("Fidèles"));
    QCOMPARE(q->getDescription(), QStringLiteral("Plus de 10 visites"));
    QCOMPARE(q->getId(), QStringLiteral("id-1"));
    QCOMPARE(q->gestionnaire(), mGestionnaire.get());
    QVERIFY(!q->readOnly());
    QVERIFY(!q->groupBy());
    QVERIFY(q->critere() == nullptr);
    QVERIFY(q->requestedFields().isEmpty());
    QVERIFY(q->orderedFields().isEmpty());
    // Searches from instancierQuery go back through release; the second call shows that release
    // accepts null without failing the test.
    mGestionnaire->release(q);
    mGestionnaire->release(nullptr);
}

void TstQuerySearch::cloneIsDeepAndIndependent()
{
    std::unique_ptr<QuerySearch> original(Fixtures::rechercheComplete(*mGestionnaire));
    std::unique_ptr<QuerySearch> copie(original->clone());
    QVERIFY(Fixtures::memeRecherche(*original, *copie));
    // Distinct root pointers show that the criterion tree was copied, while the manager pointer
    // stays shared.
    QVERIFY(copie->critere() != original->critere());
    QCOMPARE(copie->gestionnaire(), original->gestionnaire());

    // Changing the copy's operator, name and id must leave the original at Et and at its own
    // file-path id.
    copie->critere()->setOperateur(CritereOperateur::Ou);
    copie->setNom(QStringLiteral("autre"));
    copie->setId(QStringLiteral("autre"));
    QCOMPARE(original->critere()->getOperateur(), CritereOperateur::Et);
    QCOMPARE(original->getId(), QStringLiteral("/tmp/recherches/fidèles.qse"));

    // The copy outlives the original: it must own its own criteria.
    original.reset();
    // Five is the number of children in the root group of the complete search fixture; reading
    // them after the original is gone must still work.
    QCOMPARE(copie->critere()->getCriteres().size(), 5);
}

void TstQuerySearch::clearKeepsIdentity()
{
    std::unique_ptr<QuerySearch> q(Fixtures::rechercheComplete(*mGestionnaire));
    // Name, description and id are captured before clear, which must keep exactly these three.
    const QString id = q->getId();
    const QString nom = q->getNom();
    const QString description = q->getDescription();
    q->clear();
    QCOMPARE(q->getId(), id);
    QCOMPARE(q->getNom(), nom);
    QCOMPARE(q->getDescription(), description);
    // Everything else is reset: the search becomes read-only and loses its lists, its grouping and
    // its criterion.
    QVERIFY(q->readOnly());
    QVERIFY(q->requestedFields().isEmpty());
    QVERIFY(q->orderedFields().isEmpty());
    QVERIFY(!q->groupBy());
    QVERIFY(q->critere() == nullptr);
}

void TstQuerySearch::setSearchOwnsTheRoot()
{
    // Counts the GroupeCompte destructions that happen in the block below.
    int detruits = 0;
    {
        QuerySearch q(mGestionnaire.get());
        auto *premier = new GroupeCompte(&detruits);
        q.setSearch(premier);
        q.setSearch(premier); // the same root again: kept, not destroyed
        QCOMPARE(detruits, 0);
        QCOMPARE(q.critere(), premier);
        // Replacing the root with a different one deletes the previous root, so the count goes
        // from 0 to 1.
        q.setSearch(new GroupeCompte(&detruits));
        QCOMPARE(detruits, 1);
        // Null also deletes the current root (count 2) and leaves no criterion.
        q.setSearch(nullptr);
        QCOMPARE(detruits, 2);
        QVERIFY(q.critere() == nullptr);
        // This root stays in place, so the search's destructor must delete it at the end of the
        // block, bringing the count to 3.
        q.setSearch(new GroupeCompte(&detruits));
    }
    QCOMPARE(detruits, 3);
}

void TstQuerySearch::entriesWithoutFieldAreDropped()
{
    // nom is the identifier of a real field; inconnu is a fresh random UUID that no field of the
    // manager has.
    const QString nom = Fixtures::champ(*mGestionnaire, Fixtures::Nom).identifiant();
    const QString inconnu = QUuid::createUuid().toString();
    QuerySearch q(mGestionnaire.get());
    // The unknown identifier yields an entry with no field, which setRequestedFields drops: three
    // entries become two, kept in order, selected first and then not selected.
    q.setRequestedFields({mGestionnaire->activableField(nom, true),
                          mGestionnaire->activableField(inconnu, true),
                          mGestionnaire->activableField(nom, false)});
    QCOMPARE(q.requestedFields().size(), 2);
    QVERIFY(q.requestedFields().at(0).isSelected());
    QVERIFY(!q.requestedFields().at(1).isSelected());

    // A string that is not a UUID finds no field either, so only the Nom entry remains, with asc()
    // false.
    q.setOrderedField({mGestionnaire->orderedField(QStringLiteral("pas un uuid"), true, false),
                       mGestionnaire->orderedField(nom, true, false)});
    QCOMPARE(q.orderedFields().size(), 1);
    QCOMPARE(q.orderedFields().at(0).fieldDescriptor()->identifiant(), nom);
    QVERIFY(!q.orderedFields().at(0).asc());
}

void TstQuerySearch::storageSetsTheIdOfAConstSearch()
{
    std::unique_ptr<QuerySearch> q(mGestionnaire->instancierQuery(QString(), QString(), QString()));
    const QuerySearch &constante = *q;
    // setId can be called through a const reference, so code that stores a const search can still
    // record its new id.
    constante.setId(QStringLiteral("/stock/a.qse"));
    QCOMPARE(q->getId(), QStringLiteral("/stock/a.qse"));
}

QTEST_GUILESS_MAIN(TstQuerySearch)
#include "tst_querysearch.moc"
