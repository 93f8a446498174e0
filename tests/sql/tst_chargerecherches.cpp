// Eight front desks save the same twenty shared searches at once on
// PostgreSQL, each desk a thread with its own connection, field manager and
// StrategieEnregistrementSql: every save lands or is refused as a conflict
// and said so, no landed save is lost, and every search reads back whole.
#include "connexionpostgres.h"
#include "fixtures.h"

#include <searchcore/criterechaine.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <vudidurodozur/strategieenregistrementsql.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int NombreRecherches = 20;
constexpr int NombreGuichets = 8;
constexpr int EnregistrementsParGuichet = 1000;
// Well beyond what the work takes on a local socket: past it the desks stop
// where they are and the test fails, rather than CTest killing it blind.
constexpr int LimiteSecondes = 150;

const QString ConnexionPrincipale = QStringLiteral("tst_chargerecherches");

QString descriptionDe(int guichet, int compteur)
{
    return QStringLiteral("Poste %1, enregistrement n° %2").arg(guichet).arg(compteur);
}

QString posteDe(int guichet)
{
    return QStringLiteral("Accueil %1").arg(guichet);
}

// Opens the connection @p nom to the test cluster, working in @p schema only,
// so that other tests on the cluster at the same time never meet these rows.
QString ouvrir(const QString &nom, const QString &schema)
{
    const QString probleme = ConnexionPostgres::ouvrir(nom);
    if (!probleme.isEmpty())
        return probleme;
    QSqlQuery requete(QSqlDatabase::database(nom, false));
    // Without the server's notices ("relation ... already exists, skipping")
    // for every desk's preparer().
    if (!requete.exec(QStringLiteral("SET search_path TO %1").arg(schema))
        || !requete.exec(QStringLiteral("SET client_min_messages TO WARNING")))
        return requete.lastError().text();
    return QString();
}

void fermer(const QString &nom)
{
    {
        QSqlDatabase base = QSqlDatabase::database(nom, false);
        if (base.isValid())
            base.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

/// One landed save, as its desk saw it.
struct Pose
{
    QString id;
    qint64 revision = 0; ///< the revision the save made
    qint64 revisionApres = 0; ///< version() read right after the save
    QString description;
    QString poste;
};

/// What a desk did.
struct Releve
{
    int reussis = 0;
    int conflits = 0;
    int autres = 0; ///< refusals other than conflicts: never expected here
    int signalements = 0; ///< calls of the desk's signalement, all saves together
    int conflitsSignales = 0; ///< conflicts during which exactly one signalement came
    int signalementsVides = 0; ///< signalements without title or text
    std::vector<Pose> poses;
    QStringList erreurs;
};

/// A small deterministic generator, seeded per desk.
class Hasard
{
public:
    explicit Hasard(quint32 graine)
        : mEtat(graine)
    {
    }
    int sous(int borne)
    {
        mEtat = mEtat * 1664525u + 1013904223u;
        return int((mEtat >> 8) % quint32(borne));
    }

private:
    quint32 mEtat;
};

/**
 * A front desk: in its own thread, its own connection (made there, as Qt SQL
 * wants), its own field manager and strategy, and a signalement that records
 * instead of showing anything. Picks a search, loads it, changes its
 * description, saves; a refusal is counted and the desk goes on.
 */
class Guichet : public QThread
{
public:
    Guichet(int numero, const QStringList &ids, const QString &schema, QDeadlineTimer limite)
        : mNumero(numero)
        , mIds(ids)
        , mSchema(schema)
        , mLimite(limite)
    {
    }

    Releve releve;

protected:
    void run() override
    {
        const QString nom = QStringLiteral("%1-%2").arg(ConnexionPrincipale).arg(mNumero);
        const QString probleme = ouvrir(nom, mSchema);
        if (probleme.isEmpty())
            travailler(nom);
        else
            releve.erreurs.append(probleme);
        fermer(nom);
    }

private:
    void travailler(const QString &connexion)
    {
        GestionnaireChampsRecherches champs;
        if (!champs.loadFields(QStringLiteral(SAMPLE_FIELDS_FILE))) {
            releve.erreurs.append(champs.errorString());
            return;
        }
        StrategieEnregistrementSql strategie(connexion, posteDe(mNumero), champs);
        strategie.setSignalement([this](const QString &titre, const QString &texte) {
            ++releve.signalements;
            if (titre.isEmpty() || texte.isEmpty())
                ++releve.signalementsVides;
        });
        if (!strategie.preparer()) {
            releve.erreurs.append(QStringLiteral("preparer(): ") + strategie.erreur());
            return;
        }
        Hasard hasard(quint32(mNumero) * 2654435761u + 17u);
        for (int n = 0; n < EnregistrementsParGuichet; ++n) {
            if (mLimite.hasExpired()) {
                releve.erreurs.append(
                    QStringLiteral("stopped by the time limit after %1 saves").arg(n));
                return;
            }
            const QString id = mIds.at(hasard.sous(int(mIds.size())));
            std::unique_ptr<QuerySearch> recherche(strategie.query(id));
            if (!recherche) {
                releve.erreurs.append(QStringLiteral("query(%1): %2").arg(id, strategie.erreur()));
                ++releve.autres;
                continue;
            }
            // The revision handed out: read again now, it is the one the
            // save carries whenever the save lands (had another desk saved
            // in between, this save would be a conflict).
            const std::optional<StrategieEnregistrementSql::Version> lue = strategie.version(id);
            const QString description = descriptionDe(mNumero, n);
            recherche->setDescription(description);
            const int signalesAvant = releve.signalements;
            const bool pose = strategie.enregistrerQuery(*recherche);
            const StrategieEnregistrementSql::Issue issue = strategie.derniereIssue();
            const int signales = releve.signalements - signalesAvant;
            if (pose) {
                ++releve.reussis;
                const std::optional<StrategieEnregistrementSql::Version> apres
                    = strategie.version(id);
                if (!lue || !apres) {
                    releve.erreurs.append(QStringLiteral("no version of %1 around a save").arg(id));
                    continue;
                }
                if (issue != StrategieEnregistrementSql::Reussi || signales != 0
                    || recherche->getId() != id)
                    releve.erreurs.append(
                        QStringLiteral("save %1 landed with issue %2, %3 signalements, id %4")
                            .arg(n)
                            .arg(int(issue))
                            .arg(signales)
                            .arg(recherche->getId()));
                releve.poses.push_back(
                    {id, lue->revision + 1, apres->revision, description, posteDe(mNumero)});
            } else if (issue == StrategieEnregistrementSql::Conflit) {
                ++releve.conflits;
                if (signales == 1)
                    ++releve.conflitsSignales;
            } else {
                ++releve.autres;
                if (releve.erreurs.size() < 10)
                    releve.erreurs.append(QStringLiteral("save %1 refused with issue %2: %3")
                                              .arg(n)
                                              .arg(int(issue))
                                              .arg(strategie.erreur()));
            }
        }
    }

    const int mNumero;
    const QStringList mIds;
    const QString mSchema;
    const QDeadlineTimer mLimite;
};

} // namespace

class TstChargeRecherches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void concurrentSavesLandOrAreRefusedAndNoneIsLost();

private:
    std::unique_ptr<QuerySearch> recherche(int n) const;

    std::unique_ptr<GestionnaireChampsRecherches> mChamps;
    std::unique_ptr<StrategieEnregistrementSql> mStrategie;
    QString mSchema;
    // The stored searches as created, by identifier.
    std::map<QString, std::unique_ptr<QuerySearch>> mCreees;
    int mSignalements = 0;
};

void TstChargeRecherches::initTestCase()
{
    mSchema = QStringLiteral("charge_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QString probleme = ConnexionPostgres::ouvrir(ConnexionPrincipale);
    QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
    {
        QSqlQuery requete(QSqlDatabase::database(ConnexionPrincipale, false));
        QVERIFY2(requete.exec(QStringLiteral("CREATE SCHEMA %1").arg(mSchema)),
                 qPrintable(requete.lastError().text()));
    }
    fermer(ConnexionPrincipale);
    probleme = ouvrir(ConnexionPrincipale, mSchema);
    QVERIFY2(probleme.isEmpty(), qPrintable(probleme));

    mChamps = std::make_unique<GestionnaireChampsRecherches>();
    QVERIFY2(mChamps->loadFields(QStringLiteral(SAMPLE_FIELDS_FILE)),
             qPrintable(mChamps->errorString()));
    mStrategie = std::make_unique<StrategieEnregistrementSql>(
        ConnexionPrincipale, QStringLiteral("Secrétariat"), *mChamps);
    mStrategie->setSignalement([this](const QString &, const QString &) { ++mSignalements; });
    QVERIFY2(mStrategie->preparer(), qPrintable(mStrategie->erreur()));

    for (int n = 0; n < NombreRecherches; ++n) {
        std::unique_ptr<QuerySearch> r = recherche(n);
        QVERIFY2(mStrategie->enregistrerQuery(*r), qPrintable(mStrategie->erreur()));
        QVERIFY(!r->getId().isEmpty());
        const std::optional<StrategieEnregistrementSql::Version> version
            = mStrategie->version(r->getId());
        QVERIFY(version);
        // A new search is at revision 1.
        QCOMPARE(version->revision, qint64(1));
        const QString id = r->getId();
        mCreees[id] = std::move(r);
    }
    QCOMPARE(int(mCreees.size()), NombreRecherches);
    QCOMPARE(mSignalements, 0);
}

void TstChargeRecherches::cleanupTestCase()
{
    mStrategie.reset();
    mCreees.clear();
    if (QSqlDatabase::contains(ConnexionPrincipale)) {
        {
            QSqlQuery requete(QSqlDatabase::database(ConnexionPrincipale, false));
            if (!mSchema.isEmpty())
                requete.exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(mSchema));
        }
        fermer(ConnexionPrincipale);
    }
}

// Search n: a text and an integer criterion, three displayed fields, one sort.
std::unique_ptr<QuerySearch> TstChargeRecherches::recherche(int n) const
{
    const MapFieldDescriptor &champs = mChamps->getLesDescripteursChamps();
    std::unique_ptr<QuerySearch> r(
        mChamps->instancierQuery(QStringLiteral("Recherche partagée n° %1").arg(n + 1),
                                 QStringLiteral("Créée au secrétariat"), QString()));
    QList<ActivableField> affiches;
    for (const char *nom : {"NOM", "PRENOM", "TELEPHONE"})
        affiches.append(
            mChamps->activableField(champs.value(QLatin1String(nom))->identifiant(), true));
    r->setRequestedFields(affiches);
    r->setOrderedField({mChamps->orderedField(champs.value(QStringLiteral("NOM"))->identifiant(),
                                              true, n % 2 == 0)});
    auto *racine = new CritereOperateur;
    auto *nom = new CritereChaine(champs.value(QStringLiteral("NOM")));
    nom->setCheckRule(CritereChaine::CommencePar);
    nom->setExpression(QString(QChar(u'A' + n)));
    racine->appendCritere(nom);
    auto *age = new CritereEntier(champs.value(QStringLiteral("AGE")));
    age->setOperateurG(CritereRange::SuperieurOuEgal, 18 + n);
    age->setOperateurD(CritereRange::AucuneBorne);
    racine->appendCritere(age);
    r->setSearch(racine);
    return r;
}

void TstChargeRecherches::concurrentSavesLandOrAreRefusedAndNoneIsLost()
{
    QStringList ids;
    for (const auto &[id, r] : mCreees)
        ids.append(id);

    QElapsedTimer chrono;
    chrono.start();
    const QDeadlineTimer limite(LimiteSecondes * 1000);
    std::vector<std::unique_ptr<Guichet>> guichets;
    for (int g = 1; g <= NombreGuichets; ++g)
        guichets.push_back(std::make_unique<Guichet>(g, ids, mSchema, limite));
    for (const std::unique_ptr<Guichet> &guichet : guichets)
        guichet->start();
    for (const std::unique_ptr<Guichet> &guichet : guichets)
        QVERIFY(guichet->wait());
    const qint64 duree = chrono.elapsed();

    int reussis = 0;
    int conflits = 0;
    int autres = 0;
    int signalements = 0;
    int conflitsSignales = 0;
    int signalementsVides = 0;
    QStringList erreurs;
    // The landed saves of each search, by the revision they made.
    QHash<QString, std::map<qint64, Pose>> posees;
    int revisionsEnDouble = 0;
    for (int g = 0; g < NombreGuichets; ++g) {
        const Releve &releve = guichets[g]->releve;
        reussis += releve.reussis;
        conflits += releve.conflits;
        autres += releve.autres;
        signalements += releve.signalements;
        conflitsSignales += releve.conflitsSignales;
        signalementsVides += releve.signalementsVides;
        for (const QString &erreur : releve.erreurs)
            erreurs.append(posteDe(g + 1) + QStringLiteral(": ") + erreur);
        for (const Pose &pose : releve.poses) {
            std::map<qint64, Pose> &parRevision = posees[pose.id];
            if (!parRevision.emplace(pose.revision, pose).second)
                ++revisionsEnDouble;
            if (pose.revisionApres < pose.revision)
                erreurs.append(QStringLiteral("%1: revision %2 read after the save that made %3")
                                   .arg(pose.id)
                                   .arg(pose.revisionApres)
                                   .arg(pose.revision));
        }
    }

    const int total = NombreGuichets * EnregistrementsParGuichet;
    qInfo("%d desks, %d saves in %lld ms: %.0f saves/s; %d landed, %d conflicts (%.1f %%)",
          NombreGuichets, reussis + conflits + autres, static_cast<long long>(duree),
          duree > 0 ? (reussis + conflits + autres) * 1000.0 / duree : 0.0, reussis, conflits,
          100.0 * conflits / total);

    QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.mid(0, 20).join(QLatin1Char('\n'))));
    QCOMPARE(autres, 0);
    // Desks that never met would prove nothing.
    QVERIFY2(conflits > 0, "no save met another desk's: the desks did not work at the same time");
    // Every save landed or was refused, and every refusal was said, once.
    QCOMPARE(reussis + conflits, total);
    QCOMPARE(conflitsSignales, conflits);
    QCOMPARE(signalements, conflits);
    QCOMPARE(signalementsVides, 0);
    // Two landed saves never made the same revision of a search: neither
    // overwrote the other unseen.
    QCOMPARE(revisionsEnDouble, 0);

    for (const auto &[id, creee] : mCreees) {
        const std::map<qint64, Pose> &parRevision = posees.value(id);
        const std::optional<StrategieEnregistrementSql::Version> version = mStrategie->version(id);
        QVERIFY(version);
        QVERIFY(!version->supprimee);
        // Its creation, then one revision for each save that landed on it.
        QCOMPARE(version->revision, qint64(1 + parRevision.size()));
        if (!parRevision.empty()) {
            QCOMPARE(parRevision.begin()->first, qint64(2));
            QCOMPARE(parRevision.rbegin()->first, version->revision);
            QCOMPARE(version->poste, parRevision.rbegin()->second.poste);
        }
        // It reads back whole, with the description of the last landed save.
        std::unique_ptr<QuerySearch> lue(mStrategie->query(id));
        QVERIFY2(lue, qPrintable(mStrategie->erreur()));
        QCOMPARE(lue->getId(), id);
        if (!parRevision.empty())
            creee->setDescription(parRevision.rbegin()->second.description);
        QVERIFY(Fixtures::memeRecherche(*lue, *creee));
    }
    // And the listing has them all under their names.
    const QHash<QString, QString> listees = mStrategie->listerRecherches();
    for (const auto &[id, creee] : mCreees)
        QCOMPARE(listees.value(creee->getNom()), id);
    QCOMPARE(mSignalements, 0);
}

QTEST_MAIN(TstChargeRecherches)
#include "tst_chargerecherches.moc"
