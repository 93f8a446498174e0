#include <vudidurodozur/strategieenregistrementsql.h>

#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtCore/QtDebug>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

namespace {

// The schema this library writes. A later version adds a migration from the
// previous one to preparer() and raises this number.
constexpr int VersionSchema = 1;

// Serialises preparer() across the connections of one PostgreSQL database:
// two desks starting together must not both create the tables.
constexpr qint64 VerrouSchema = 0x5655444953514C31; // "VUDISQL1"

// Bounds on the columns the listing reads, outside input like the rest:
// a longer name or identifier is no row of this library's.
constexpr int NomMax = QueryStreamReader::TailleTexteMax;
constexpr int IdentifiantMax = 1024;
// The characters of a name kept for a message.
constexpr int NomMessageMax = 200;

enum class Moteur { Aucun, SQLite, PostgreSQL };

Moteur moteurDe(const QSqlDatabase &base)
{
    const QString pilote = base.driverName();
    if (pilote.startsWith(QLatin1String("QSQLITE")))
        return Moteur::SQLite;
    if (pilote.startsWith(QLatin1String("QPSQL")))
        return Moteur::PostgreSQL;
    return Moteur::Aucun;
}

// The SQL of "now" in UTC, as the column enregistree_le holds it: on
// PostgreSQL the server's clock, so that desks whose clocks disagree still
// agree on the order of saves; SQLite has no other than the desk's.
QString maintenant(Moteur moteur)
{
    return moteur == Moteur::PostgreSQL ? QStringLiteral("now()")
                                        : QStringLiteral("strftime('%Y-%m-%dT%H:%M:%fZ', 'now')");
}

// The SQL that reads enregistree_le for lireDate().
QString colonneDate(Moteur moteur)
{
    return moteur == Moteur::PostgreSQL
        ? QStringLiteral("CAST(floor(EXTRACT(EPOCH FROM enregistree_le) * 1000) AS BIGINT)")
        : QStringLiteral("enregistree_le");
}

QDateTime lireDate(const QVariant &valeur, Moteur moteur)
{
    if (moteur == Moteur::PostgreSQL)
        return QDateTime::fromMSecsSinceEpoch(valeur.toLongLong(), Qt::UTC);
    QDateTime date = QDateTime::fromString(valeur.toString(), Qt::ISODateWithMs);
    return date.toUTC();
}

// The document's bytes and their number, read on the database's side so
// that a document too big is refused before it is fetched.
QString octetsDocument(Moteur moteur)
{
    return moteur == Moteur::PostgreSQL ? QStringLiteral("octet_length(document)")
                                        : QStringLiteral("length(CAST(document AS BLOB))");
}

QString documentEnOctets(Moteur moteur)
{
    return moteur == Moteur::PostgreSQL ? QStringLiteral("convert_to(document, 'UTF8')")
                                        : QStringLiteral("CAST(document AS BLOB)");
}

// @p texte as the search's document carries it: without the characters XML
// cannot hold, which the writer drops. The columns then say what the
// document says, and PostgreSQL is never handed a NUL.
QString commeLeDocument(const QString &texte)
{
    // Never null: a null string is bound as NULL.
    QString propre = QStringLiteral("");
    propre.reserve(texte.size());
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = texte.at(i).unicode();
        if ((c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD) || c == u'\t' || c == u'\n'
            || c == u'\r') {
            propre += texte.at(i);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n
                   && QChar::isLowSurrogate(texte.at(i + 1).unicode())) {
            propre += texte.at(i);
            propre += texte.at(++i);
        }
    }
    return propre;
}

QString pourMessage(const QString &nom)
{
    return nom.size() > NomMessageMax ? nom.left(NomMessageMax) + QStringLiteral("…") : nom;
}

// The document of @p recherche, as the core writes it; false, with
// @p raison, when the writer refuses the search.
bool ecrire(const QuerySearch &recherche, QByteArray &document, QString &raison)
{
    QBuffer tampon(&document);
    tampon.open(QIODevice::WriteOnly);
    QueryToXml ecrivain(&tampon);
    // As the file strategy writes it: a stored search and an exported one are the same text.
    ecrivain.setAutoFormatting(true);
    ecrivain.setAutoFormattingIndent(1);
    recherche.accept(ecrivain);
    if (ecrivain.hasError()) {
        raison = ecrivain.errorString();
        return false;
    }
    return true;
}

QString dateMessage(const QDateTime &le)
{
    //: How the time of a save is written in messages, in local time (QDateTime::toString()).
    return le.toLocalTime().toString(StrategieEnregistrementSql::tr("dd/MM/yyyy 'à' HH:mm"));
}

QString texteAbsente(const QString &nom)
{
    return StrategieEnregistrementSql::tr(
               "La recherche « %1 » n'est pas dans la base : votre version n'a pas "
               "été enregistrée. Utilisez « Enregistrer Sous » pour la garder.")
        .arg(nom);
}

} // namespace

struct StrategieEnregistrementSql::Prive
{
    // A search handed out or saved: the identifier it had then and its revision.
    struct Remise
    {
        QString id;
        qint64 revision;
    };

    QString connexion;
    QString poste;
    QString erreur;
    Issue issue = Reussi;
    Signalement signalement;
    QPointer<QWidget> fenetre;

    // By object: see the header. An entry outlives its object, which nothing
    // tells; the address taken again by another search handed out replaces it.
    QHash<const QuerySearch *, Remise> remises;
    // By identifier, for deletes: the revision last handed out or saved.
    QHash<QString, qint64> revisions;

    QSqlDatabase base() const { return QSqlDatabase::database(connexion, false); }

    void signaler(const QString &titre, const QString &texte) const;
    // A save or a delete refused for @p quoi: recorded, told; answers false.
    bool refuser(Issue quoi, const QString &titre, const QString &texte)
    {
        issue = quoi;
        erreur = texte;
        signaler(titre, texte);
        return false;
    }
    // A save or a delete the database failed: @p texte, which frames the
    // database's reason, is recorded and told; answers false.
    bool echouer(const QString &titre, const QString &texte)
    {
        issue = ErreurBase;
        erreur = texte;
        signaler(titre, texte);
        return false;
    }

    // The connection when it is open over a known engine; otherwise false, with erreur.
    bool ouvrir(QSqlDatabase &base, Moteur &moteur);
    bool commencer(QSqlDatabase &base, Moteur moteur);
    // Records @p requete's failure as erreur and undoes the transaction; answers false.
    bool echec(QSqlDatabase &base, const QSqlQuery &requete);
    bool valider(QSqlDatabase &base);
    // What became of a conditional UPDATE of one row (the revision check).
    enum class Ecriture { Ecrite, Perdue, Echec };
    // Runs @p requete, prepared and bound, in the open transaction: Ecrite,
    // committed; Perdue, no row changed and the transaction still open, for
    // the caller to read why; Echec, erreur set and the transaction undone.
    Ecriture ecrireSiInchangee(QSqlDatabase &base, QSqlQuery &requete);

    // Stores @p recherche as a new search under a new identifier, written
    // into it; the user is told of a failure, and the object remembered as
    // handed out, only when @p retenir.
    bool inserer(const QuerySearch &recherche, bool retenir);

    // The row @p id's last save and its name (bounded), read on @p base; none
    // when there is no such row; false on a database error.
    bool lireVersion(const QSqlDatabase &base, Moteur moteur, const QString &id,
                     std::optional<Version> &version, QString *nom, QString *erreurSql) const;
};

void StrategieEnregistrementSql::Prive::signaler(const QString &titre, const QString &texte) const
{
    if (signalement) {
        signalement(titre, texte);
        return;
    }
    // A message box only in the GUI thread of a widgets application.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application || QThread::currentThread() != application->thread()) {
        qWarning().noquote() << titre << texte;
        return;
    }
    QWidget *parent = fenetre ? fenetre.data() : QApplication::activeWindow();
    QMessageBox::warning(parent, titre, texte);
}

bool StrategieEnregistrementSql::Prive::ouvrir(QSqlDatabase &db, Moteur &moteur)
{
    db = base();
    if (!db.isValid()) {
        // Qt SQL hands a connection out to the thread that made it only.
        erreur = QSqlDatabase::contains(connexion)
            ? StrategieEnregistrementSql::tr(
                  "La connexion « %1 » à la base appartient à un autre fil "
                  "d'exécution : elle ne sert que dans celui qui l'a ouverte.")
                  .arg(connexion)
            : StrategieEnregistrementSql::tr("Aucune connexion à une base ne s'appelle « %1 ».")
                  .arg(connexion);
        return false;
    }
    if (!db.isOpen()) {
        const QString pourquoi = db.lastError().text();
        erreur = pourquoi.isEmpty()
            ? StrategieEnregistrementSql::tr("La connexion « %1 » à la base n'est pas ouverte.")
                  .arg(connexion)
            : StrategieEnregistrementSql::tr("La connexion « %1 » à la base n'est pas ouverte : %2")
                  .arg(connexion, pourquoi);
        return false;
    }
    moteur = moteurDe(db);
    if (moteur == Moteur::Aucun) {
        erreur
            = StrategieEnregistrementSql::tr(
                  "Le pilote « %1 » n'est pas pris en charge : les recherches s'enregistrent dans "
                  "SQLite (QSQLITE) ou PostgreSQL (QPSQL).")
                  .arg(db.driverName());
        return false;
    }
    return true;
}

bool StrategieEnregistrementSql::Prive::commencer(QSqlDatabase &db, Moteur moteur)
{
    if (moteur == Moteur::SQLite) {
        // The write lock at once: a transaction that reads before it writes
        // may otherwise be refused halfway when another connection writes.
        QSqlQuery requete(db);
        if (!requete.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            erreur = requete.lastError().text();
            return false;
        }
        return true;
    }
    if (!db.transaction()) {
        erreur = db.lastError().text();
        return false;
    }
    return true;
}

bool StrategieEnregistrementSql::Prive::echec(QSqlDatabase &db, const QSqlQuery &requete)
{
    erreur = requete.lastError().text();
    db.rollback();
    return false;
}

bool StrategieEnregistrementSql::Prive::valider(QSqlDatabase &db)
{
    if (db.commit())
        return true;
    erreur = db.lastError().text();
    db.rollback();
    return false;
}

StrategieEnregistrementSql::Prive::Ecriture StrategieEnregistrementSql::Prive::ecrireSiInchangee(
    QSqlDatabase &db, QSqlQuery &requete)
{
    if (!requete.exec()) {
        echec(db, requete);
        return Ecriture::Echec;
    }
    const bool ecrite = requete.numRowsAffected() == 1;
    requete.finish();
    if (!ecrite)
        return Ecriture::Perdue;
    return valider(db) ? Ecriture::Ecrite : Ecriture::Echec;
}

bool StrategieEnregistrementSql::Prive::lireVersion(const QSqlDatabase &db, Moteur moteur,
                                                    const QString &id,
                                                    std::optional<Version> &version, QString *nom,
                                                    QString *erreurSql) const
{
    version.reset();
    QSqlQuery requete(db);
    requete.setForwardOnly(true);
    requete.prepare(
        QStringLiteral("SELECT revision, enregistree_par, %1, supprimee, substr(nom, 1, %2) "
                       "FROM VUDI_RECHERCHES WHERE identifiant = ?")
            .arg(colonneDate(moteur))
            .arg(NomMessageMax + 1));
    requete.addBindValue(id);
    if (!requete.exec()) {
        if (erreurSql)
            *erreurSql = requete.lastError().text();
        return false;
    }
    if (requete.next()) {
        Version v;
        v.revision = requete.value(0).toLongLong();
        v.poste = requete.value(1).toString();
        v.le = lireDate(requete.value(2), moteur);
        v.supprimee = requete.value(3).toLongLong() != 0;
        version = v;
        if (nom)
            *nom = pourMessage(requete.value(4).toString());
    }
    return true;
}

// --- The strategy -------------------------------------------------------------------------------

StrategieEnregistrementSql::StrategieEnregistrementSql(const QString &connexion,
                                                       const QString &poste,
                                                       GestionnaireChampsRecherches &gestionnaire)
    : IStrategieEnregistrement(gestionnaire)
    , d(std::make_unique<Prive>())
{
    d->connexion = connexion;
    d->poste = poste;
}

StrategieEnregistrementSql::~StrategieEnregistrementSql() = default;

int StrategieEnregistrementSql::versionSchema()
{
    return VersionSchema;
}

QString StrategieEnregistrementSql::connexion() const
{
    return d->connexion;
}

QString StrategieEnregistrementSql::poste() const
{
    return d->poste;
}

QString StrategieEnregistrementSql::erreur() const
{
    return d->erreur;
}

StrategieEnregistrementSql::Issue StrategieEnregistrementSql::derniereIssue() const
{
    return d->issue;
}

void StrategieEnregistrementSql::setSignalement(Signalement signalement)
{
    d->signalement = std::move(signalement);
}

void StrategieEnregistrementSql::setFenetre(QWidget *fenetre)
{
    d->fenetre = fenetre;
}

QWidget *StrategieEnregistrementSql::fenetre() const
{
    return d->fenetre;
}

bool StrategieEnregistrementSql::preparer()
{
    d->erreur.clear();
    QSqlDatabase db;
    Moteur moteur = Moteur::Aucun;
    if (!d->ouvrir(db, moteur))
        return false;
    const auto refuser = [this](const QString &pourquoi) {
        d->erreur = tr("Les recherches enregistrées de la base ne peuvent pas être préparées : %1")
                        .arg(pourquoi);
        return false;
    };
    if (!d->commencer(db, moteur))
        return refuser(d->erreur);

    QSqlQuery requete(db);
    requete.setForwardOnly(true);
    // On PostgreSQL, one desk at a time; and no notice that a table exists
    // already in the host's log at each start.
    if (moteur == Moteur::PostgreSQL
        && (!requete.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(VerrouSchema))
            || !requete.exec(QStringLiteral("SET LOCAL client_min_messages TO warning")))) {
        d->echec(db, requete);
        return refuser(d->erreur);
    }
    if (!requete.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS VUDI_SCHEMA (version INTEGER NOT NULL)"))
        || !requete.exec(QStringLiteral("SELECT COUNT(*), MAX(version) FROM VUDI_SCHEMA"))
        || !requete.next()) {
        d->echec(db, requete);
        return refuser(d->erreur);
    }
    const qint64 lignes = requete.value(0).toLongLong();
    const int version = requete.value(1).toInt();
    requete.finish();

    if (lignes == 0) {
        const bool pg = moteur == Moteur::PostgreSQL;
        const QString table = QStringLiteral("CREATE TABLE IF NOT EXISTS VUDI_RECHERCHES ("
                                             "identifiant TEXT NOT NULL PRIMARY KEY, "
                                             "nom TEXT NOT NULL, "
                                             "description TEXT NOT NULL, "
                                             "lecture_seule INTEGER NOT NULL, "
                                             "document TEXT NOT NULL, "
                                             "revision %1 NOT NULL, "
                                             "enregistree_le %2 NOT NULL, "
                                             "enregistree_par TEXT NOT NULL, "
                                             "supprimee INTEGER NOT NULL DEFAULT 0)")
                                  .arg(pg ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER"),
                                       pg ? QStringLiteral("TIMESTAMPTZ") : QStringLiteral("TEXT"));
        if (!requete.exec(table)) {
            d->echec(db, requete);
            return refuser(d->erreur);
        }
        requete.prepare(QStringLiteral("INSERT INTO VUDI_SCHEMA (version) VALUES (?)"));
        requete.addBindValue(VersionSchema);
        if (!requete.exec()) {
            d->echec(db, requete);
            return refuser(d->erreur);
        }
    } else if (version > VersionSchema) {
        db.rollback();
        d->erreur = tr("La base contient des recherches enregistrées au format %1, plus récent que "
                       "celui que connaît cette version de la bibliothèque (%2) : mettez-la à jour "
                       "pour les ouvrir.")
                        .arg(version)
                        .arg(VersionSchema);
        return false;
    } else if (version < 1) {
        db.rollback();
        d->erreur
            = tr("La base contient des recherches enregistrées au format %1, qui n'existe pas.")
                  .arg(version);
        return false;
    }
    // Versions below VersionSchema would be brought up to date here, one
    // step at a time, in this same transaction.
    if (!d->valider(db))
        return refuser(d->erreur);
    return true;
}

bool StrategieEnregistrementSql::enregistrerQuery(const QuerySearch &recherche)
{
    if (recherche.getId().isEmpty())
        return d->inserer(recherche, true);

    d->erreur.clear();
    const QString id = recherche.getId();
    const QString nom = pourMessage(recherche.getNom());
    const auto refuser = [&](Issue issue, const QString &texte) {
        return d->refuser(issue, tr("Enregistrement refusé"), texte);
    };
    const auto echouer = [&] {
        return d->echouer(
            tr("Enregistrement impossible"),
            tr("La recherche « %1 » n'a pas été enregistrée : %2").arg(nom, d->erreur));
    };

    QSqlDatabase db;
    Moteur moteur = Moteur::Aucun;
    if (!d->ouvrir(db, moteur))
        return echouer();

    QByteArray document;
    QString raison;
    if (!ecrire(recherche, document, raison)) {
        d->issue = Refuse;
        d->erreur = tr("La recherche « %1 » ne peut pas être enregistrée : %2").arg(nom, raison);
        d->signaler(tr("Enregistrement impossible"), d->erreur);
        return false;
    }

    const auto remise = d->remises.constFind(&recherche);
    if (remise == d->remises.constEnd() || remise->id != id) {
        std::optional<Version> version;
        QString erreurSql;
        if (!d->lireVersion(db, moteur, id, version, nullptr, &erreurSql)) {
            d->erreur = erreurSql;
            return echouer();
        }
        if (!version)
            return refuser(Conflit, texteAbsente(nom));
        return refuser(
            Conflit,
            tr("La recherche « %1 » n'a pas été ouverte à ce poste depuis la base : votre "
               "version n'a pas été enregistrée. Utilisez « Enregistrer Sous » pour la "
               "garder.")
                .arg(nom));
    }
    const qint64 revision = remise->revision;

    if (!d->commencer(db, moteur))
        return echouer();
    QSqlQuery requete(db);
    requete.prepare(
        QStringLiteral("UPDATE VUDI_RECHERCHES SET nom = ?, description = ?, lecture_seule = ?, "
                       "document = ?, revision = revision + 1, enregistree_le = %1, "
                       "enregistree_par = ? "
                       "WHERE identifiant = ? AND revision = ? AND supprimee = 0")
            .arg(maintenant(moteur)));
    requete.addBindValue(commeLeDocument(recherche.getNom()));
    requete.addBindValue(commeLeDocument(recherche.getDescription()));
    requete.addBindValue(recherche.readOnly() ? 1 : 0);
    requete.addBindValue(QString::fromUtf8(document));
    requete.addBindValue(d->poste);
    requete.addBindValue(id);
    requete.addBindValue(revision);
    switch (d->ecrireSiInchangee(db, requete)) {
    case Prive::Ecriture::Echec:
        return echouer();
    case Prive::Ecriture::Ecrite:
        d->remises.insert(&recherche, {id, revision + 1});
        d->revisions.insert(id, revision + 1);
        d->issue = Reussi;
        return true;
    case Prive::Ecriture::Perdue:
        break;
    }

    // Nothing written: why, as the database has it now.
    std::optional<Version> version;
    const bool lue = d->lireVersion(db, moteur, id, version, nullptr, &d->erreur);
    db.rollback();
    if (!lue)
        return echouer();
    if (!version)
        return refuser(Conflit, texteAbsente(nom));
    const QString quand = dateMessage(version->le);
    if (version->supprimee) {
        return refuser(
            SupprimeeAilleurs,
            tr("La recherche « %1 » a été supprimée au poste « %2 » le %3 depuis que vous l'avez "
               "ouverte : votre version n'a pas été enregistrée. Utilisez « Enregistrer Sous » "
               "pour la garder.")
                .arg(nom, version->poste, quand));
    }
    return refuser(
        Conflit,
        tr("La recherche « %1 » a été modifiée au poste « %2 » le %3 depuis que vous l'avez "
           "ouverte : votre version n'a pas été enregistrée. Utilisez « Enregistrer Sous » "
           "pour garder les deux.")
            .arg(nom, version->poste, quand));
}

bool StrategieEnregistrementSql::Prive::inserer(const QuerySearch &recherche, bool retenir)
{
    erreur.clear();
    const QString nom = pourMessage(recherche.getNom());
    const auto echouer = [&] {
        issue = StrategieEnregistrementSql::ErreurBase;
        erreur = StrategieEnregistrementSql::tr("La recherche « %1 » n'a pas été enregistrée : %2")
                     .arg(nom, erreur);
        if (retenir)
            signaler(StrategieEnregistrementSql::tr("Enregistrement impossible"), erreur);
        return false;
    };

    QSqlDatabase db;
    Moteur moteur = Moteur::Aucun;
    if (!ouvrir(db, moteur))
        return echouer();

    // The document holds its identifier: it is chosen first, and taken
    // back unless the search is stored.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    recherche.setId(id);
    QByteArray document;
    QString raison;
    if (!ecrire(recherche, document, raison)) {
        recherche.setId(QString());
        issue = StrategieEnregistrementSql::Refuse;
        erreur = StrategieEnregistrementSql::tr(
                     "La recherche « %1 » ne peut pas être enregistrée : %2")
                     .arg(nom, raison);
        if (retenir)
            signaler(StrategieEnregistrementSql::tr("Enregistrement impossible"), erreur);
        return false;
    }

    if (!commencer(db, moteur)) {
        recherche.setId(QString());
        return echouer();
    }
    QSqlQuery requete(db);
    requete.prepare(
        QStringLiteral("INSERT INTO VUDI_RECHERCHES (identifiant, nom, description, lecture_seule, "
                       "document, revision, enregistree_le, enregistree_par, supprimee) "
                       "VALUES (?, ?, ?, ?, ?, 1, %1, ?, 0)")
            .arg(maintenant(moteur)));
    requete.addBindValue(id);
    requete.addBindValue(commeLeDocument(recherche.getNom()));
    requete.addBindValue(commeLeDocument(recherche.getDescription()));
    requete.addBindValue(recherche.readOnly() ? 1 : 0);
    requete.addBindValue(QString::fromUtf8(document));
    requete.addBindValue(poste);
    if (!requete.exec()) {
        echec(db, requete);
        recherche.setId(QString());
        return echouer();
    }
    requete.finish();
    if (!valider(db)) {
        recherche.setId(QString());
        return echouer();
    }
    if (retenir)
        remises.insert(&recherche, {id, 1});
    revisions.insert(id, 1);
    issue = StrategieEnregistrementSql::Reussi;
    return true;
}

QHash<QString, QString> StrategieEnregistrementSql::listerRecherches()
{
    d->erreur.clear();
    QHash<QString, QString> recherches;
    QSqlDatabase db;
    Moteur moteur = Moteur::Aucun;
    if (!d->ouvrir(db, moteur))
        return recherches;
    QSqlQuery requete(db);
    requete.setForwardOnly(true);
    // Of two searches with one name, the one saved last is listed.
    requete.prepare(
        QStringLiteral("SELECT identifiant, nom FROM VUDI_RECHERCHES "
                       "WHERE supprimee = 0 AND length(nom) <= ? AND length(identifiant) <= ? "
                       "ORDER BY enregistree_le, identifiant"));
    requete.addBindValue(NomMax);
    requete.addBindValue(IdentifiantMax);
    if (!requete.exec()) {
        d->erreur = tr("Les recherches enregistrées ne peuvent pas être listées : %1")
                        .arg(requete.lastError().text());
        return recherches;
    }
    while (requete.next())
        recherches.insert(requete.value(1).toString(), requete.value(0).toString());
    return recherches;
}

QuerySearch *StrategieEnregistrementSql::query(const QString &id)
{
    d->erreur.clear();
    QSqlDatabase db;
    Moteur moteur = Moteur::Aucun;
    if (!d->ouvrir(db, moteur))
        return nullptr;

    QByteArray document;
    qint64 revision = 0;
    {
        QSqlQuery requete(db);
        requete.setForwardOnly(true);
        requete.prepare(
            QStringLiteral("SELECT revision, supprimee, enregistree_par, %1, %2, "
                           "CASE WHEN %2 <= ? THEN %3 END "
                           "FROM VUDI_RECHERCHES WHERE identifiant = ?")
                .arg(colonneDate(moteur), octetsDocument(moteur), documentEnOctets(moteur)));
        requete.addBindValue(QueryStreamReader::OctetsMax);
        requete.addBindValue(id);
        if (!requete.exec()) {
            d->erreur = tr("La recherche « %1 » ne peut pas être lue : %2")
                            .arg(pourMessage(id), requete.lastError().text());
            return nullptr;
        }
        if (!requete.next()) {
            d->erreur
                = tr("Aucune recherche enregistrée n'a l'identifiant « %1 ».").arg(pourMessage(id));
            return nullptr;
        }
        if (requete.value(1).toLongLong() != 0) {
            d->erreur = tr("La recherche « %1 » a été supprimée au poste « %2 » le %3.")
                            .arg(pourMessage(id), requete.value(2).toString(),
                                 dateMessage(lireDate(requete.value(3), moteur)));
            return nullptr;
        }
        const qint64 octets = requete.value(4).toLongLong();
        if (octets > QueryStreamReader::OctetsMax) {
            d->erreur = tr("La recherche « %1 » n'est pas lue : son document de %2 octets dépasse "
                           "la limite de %3 octets.")
                            .arg(pourMessage(id))
                            .arg(octets)
                            .arg(QueryStreamReader::OctetsMax);
            return nullptr;
        }
        revision = requete.value(0).toLongLong();
        const QVariant valeur = requete.value(5);
        document = valeur.typeId() == QMetaType::QByteArray ? valeur.toByteArray()
                                                            : valeur.toString().toUtf8();
    }

    QBuffer tampon(&document);
    tampon.open(QIODevice::ReadOnly);
    QueryStreamReader lecteur(&tampon);
    QuerySearch *recherche = lecteur.readQuery(gestionnaire());
    if (!recherche) {
        d->erreur = tr("La recherche « %1 » ne peut pas être lue : %2")
                        .arg(pourMessage(id), lecteur.errorString());
        return nullptr;
    }
    recherche->setId(id);
    d->remises.insert(recherche, {id, revision});
    d->revisions.insert(id, revision);
    return recherche;
}

bool StrategieEnregistrementSql::supprimerRecherche(const QString &id)
{
    d->erreur.clear();
    if (id.isEmpty()) {
        d->issue = Refuse;
        return false;
    }
    QString nom = pourMessage(id);
    const auto refuser = [&](Issue issue, const QString &texte) {
        return d->refuser(issue, tr("Suppression refusée"), texte);
    };
    const auto echouer = [&] {
        return d->echouer(tr("Suppression impossible"),
                          tr("La recherche « %1 » n'a pas été supprimée : %2").arg(nom, d->erreur));
    };

    QSqlDatabase db;
    Moteur moteur = Moteur::Aucun;
    if (!d->ouvrir(db, moteur))
        return echouer();
    const QString absente
        = tr("Aucune recherche enregistrée n'a l'identifiant « %1 » : rien n'a été supprimé.");

    const auto connue = d->revisions.constFind(id);
    if (connue == d->revisions.constEnd()) {
        std::optional<Version> version;
        QString erreurSql;
        if (!d->lireVersion(db, moteur, id, version, &nom, &erreurSql)) {
            d->erreur = erreurSql;
            return echouer();
        }
        if (!version)
            return refuser(Conflit, absente.arg(nom));
        return refuser(Conflit,
                       tr("La recherche « %1 » n'a pas été ouverte à ce poste depuis la base : "
                          "elle n'a pas été supprimée.")
                           .arg(nom));
    }
    const qint64 revision = connue.value();

    if (!d->commencer(db, moteur))
        return echouer();
    // A tombstone: the row stays, so that a desk still holding the search is
    // told who deleted it and when, and a save never brings it back.
    QSqlQuery requete(db);
    requete.prepare(
        QStringLiteral("UPDATE VUDI_RECHERCHES SET supprimee = 1, revision = revision + 1, "
                       "enregistree_le = %1, enregistree_par = ? "
                       "WHERE identifiant = ? AND revision = ? AND supprimee = 0")
            .arg(maintenant(moteur)));
    requete.addBindValue(d->poste);
    requete.addBindValue(id);
    requete.addBindValue(revision);
    switch (d->ecrireSiInchangee(db, requete)) {
    case Prive::Ecriture::Echec:
        return echouer();
    case Prive::Ecriture::Ecrite:
        d->revisions.insert(id, revision + 1);
        d->issue = Reussi;
        return true;
    case Prive::Ecriture::Perdue:
        break;
    }

    std::optional<Version> version;
    const bool lue = d->lireVersion(db, moteur, id, version, &nom, &d->erreur);
    db.rollback();
    if (!lue)
        return echouer();
    if (!version)
        return refuser(Conflit, absente.arg(nom));
    const QString quand = dateMessage(version->le);
    if (version->supprimee) {
        return refuser(SupprimeeAilleurs,
                       tr("La recherche « %1 » a déjà été supprimée au poste « %2 » le %3.")
                           .arg(nom, version->poste, quand));
    }
    return refuser(
        Conflit,
        tr("La recherche « %1 » a été modifiée au poste « %2 » le %3 depuis que vous l'avez "
           "ouverte : elle n'a pas été supprimée.")
            .arg(nom, version->poste, quand));
}

std::optional<StrategieEnregistrementSql::Version> StrategieEnregistrementSql::version(
    const QString &id) const
{
    d->erreur.clear();
    std::optional<Version> version;
    QSqlDatabase db;
    Moteur moteur = Moteur::Aucun;
    QString erreurSql;
    if (d->ouvrir(db, moteur) && !d->lireVersion(db, moteur, id, version, nullptr, &erreurSql))
        d->erreur
            = tr("La recherche « %1 » ne peut pas être lue : %2").arg(pourMessage(id), erreurSql);
    return version;
}

StrategieEnregistrementSql::Import StrategieEnregistrementSql::importerRepertoire(
    const QString &repertoire)
{
    Import bilan;
    const QDir dossier(repertoire);
    const QStringList fichiers
        = dossier.entryList({QStringLiteral("*.qse")}, QDir::Files, QDir::Name);
    Issue pire = Reussi;
    for (const QString &fichier : fichiers) {
        const auto manque = [&](const QString &pourquoi) {
            //: A file that could not be imported, and why.
            bilan.echecs << tr("%1 : %2").arg(fichier, pourquoi);
        };
        QFile entree(dossier.filePath(fichier));
        if (!entree.open(QIODevice::ReadOnly)) {
            manque(entree.errorString());
            pire = qMax(pire, Refuse);
            continue;
        }
        QueryStreamReader lecteur(&entree);
        std::unique_ptr<QuerySearch> recherche(lecteur.readQuery(gestionnaire()));
        if (!recherche) {
            manque(lecteur.errorString());
            pire = qMax(pire, Refuse);
            continue;
        }
        // Always a new stored search, whatever identifier the file carried.
        recherche->setId(QString());
        if (d->inserer(*recherche, false)) {
            ++bilan.importees;
        } else {
            manque(d->erreur);
            pire = qMax(pire, d->issue);
        }
    }
    d->issue = pire;
    d->erreur = bilan.echecs.join(QLatin1Char('\n'));
    return bilan;
}
