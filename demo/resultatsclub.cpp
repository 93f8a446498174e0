#include "resultatsclub.h"

#include "baseclub.h"
#include "modeleresultats.h"

#include <vudidurodozur/widgeteditionrecherche.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <searchcore/querysearch.h>
#include <searchcore/querytosql.h>

#include <QtCore/QEvent>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

ResultatsClub::ResultatsClub(QWidget *parent)
    : QWidget(parent)
    , mModele(new ModeleResultats(this))
    , mVue(new QTableView(this))
{
    mVue->setObjectName(QStringLiteral("mTvResultats"));
    mVue->setModel(mModele);
    mVue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mVue->setSelectionBehavior(QAbstractItemView::SelectRows);
    mVue->setAlternatingRowColors(true);
    mVue->setWordWrap(false);
    mVue->verticalHeader()->hide();
    // Rows as high as a line of text, as a list of names reads.
    mVue->verticalHeader()->setMinimumSectionSize(0);
    mVue->verticalHeader()->setDefaultSectionSize(mVue->fontMetrics().height() + 6);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(mVue);

    mMinuterie.setSingleShot(true);
    mMinuterie.setInterval(delaiActualisation());
    connect(&mMinuterie, &QTimer::timeout, this, &ResultatsClub::actualiser);
}

ResultatsClub::~ResultatsClub()
{
    // The statement goes before the connection it was made on.
    mModele->clear();
}

void ResultatsClub::setBase(BaseClub *base)
{
    mBase = base;
    mTablesFaites.clear(); // temporary tables belong to their connection
    planifier();
}

void ResultatsClub::suivre(WidgetRechercheAvance *recherches)
{
    if (mRecherches) {
        disconnect(mRecherches, nullptr, this, nullptr);
        if (auto *editeur = mRecherches->findChild<WidgetEditionRecherche *>())
            disconnect(editeur, nullptr, this, nullptr);
    }
    mRecherches = recherches;
    if (!recherches)
        return;
    // Opening, closing or saving a search changes the state; every edit of
    // the search being built shows in the editor's sChanged().
    connect(recherches, &WidgetRechercheAvance::sStateChanged, this, &ResultatsClub::planifier);
    if (auto *editeur = recherches->findChild<WidgetEditionRecherche *>())
        connect(editeur, &WidgetEditionRecherche::sChanged, this, &ResultatsClub::planifier);
    planifier();
}

int ResultatsClub::delaiActualisation()
{
    return 300;
}

QString ResultatsClub::resume() const
{
    return mResume;
}

qint64 ResultatsClub::nombre() const
{
    return mNombre;
}

QString ResultatsClub::erreur() const
{
    return mErreur;
}

bool ResultatsClub::actualisationPrevue() const
{
    return mMinuterie.isActive();
}

ModeleResultats *ResultatsClub::modele() const
{
    return mModele;
}

QTableView *ResultatsClub::vue() const
{
    return mVue;
}

void ResultatsClub::planifier()
{
    mMinuterie.start();
}

void ResultatsClub::actualiser()
{
    // query() writes the editor's widgets into its search first; null when none is open.
    executer(mRecherches ? mRecherches->query() : nullptr);
}

// The search runs here, in the GUI thread, once the user has paused: over a
// club of a few thousand members on SQLite, writing and running it takes a
// few milliseconds once its temporary tables are made (the first run that
// needs them takes some tens of milliseconds more), which no one notices
// between two keystrokes. A database
// where a run takes longer would need a worker thread with a connection of
// its own (a Qt SQL connection belongs to the thread that made it).
void ResultatsClub::executer(QuerySearch *recherche)
{
    mMinuterie.stop();
    if (!recherche || !mBase || !mBase->base().isOpen()) {
        vider();
        return;
    }
    QueryToSql sql(mBase->dialecte(), {QStringLiteral("ADHERENT"), QStringLiteral("ID_ADHERENT")});
    recherche->accept(sql);
    if (sql.hasError()) {
        echouer(sql.errorString());
        return;
    }

    // The previous rows let go of the tables they were read from first: a
    // temporary table is dropped before it is made again.
    mModele->clear();
    const QSqlDatabase base = mBase->base();
    QSqlQuery instruction(base);
    // The temporary tables are aggregates of the club's data (every visit,
    // every subscription) as of the day their statement names. The demo never
    // changes that data, so a table made once on this connection serves every
    // later run with the same statement, and a change in the editor costs the
    // search alone, not a pass over every visit. Each CREATE comes after the
    // DROP that clears the way for it.
    QString suppression;
    for (const QString &preparation : sql.preparations()) {
        if (!preparation.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive)) {
            suppression = preparation;
            continue;
        }
        if (!mTablesFaites.contains(preparation)) {
            for (const QString &texte : {suppression, preparation}) {
                if (!texte.isEmpty() && !instruction.exec(texte)) {
                    echouer(instruction.lastError().text());
                    return;
                }
            }
            mTablesFaites.insert(preparation);
        }
        suppression.clear();
    }
    instruction.finish();

    const QVariantList valeurs = sql.valeurs();
    QSqlQuery compte(base);
    if (!compte.prepare(sql.requeteCompte())) {
        echouer(compte.lastError().text());
        return;
    }
    for (const QVariant &valeur : valeurs)
        compte.addBindValue(valeur);
    if (!compte.exec() || !compte.next()) {
        echouer(compte.lastError().text());
        return;
    }
    const qint64 nombre = compte.value(0).toLongLong();
    compte.finish();

    QSqlQuery lignes(base);
    // Amounts as numbers, not texts, whatever the engine.
    lignes.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!lignes.prepare(sql.requete())) {
        echouer(lignes.lastError().text());
        return;
    }
    for (const QVariant &valeur : valeurs)
        lignes.addBindValue(valeur);
    if (!lignes.exec()) {
        echouer(lignes.lastError().text());
        return;
    }
    mModele->setColonnes(*recherche);
    mModele->setQuery(std::move(lignes));
    // On SQLite a statement still being read keeps the whole file locked
    // for reading, and a save from another connection (another desk on the
    // same file, saving a search) then waits for it and fails: the rows, a
    // club's members at most, are read at once.
    if (mBase->dialecte() == QueryToSql::SQLite) {
        while (mModele->canFetchMore())
            mModele->fetchMore();
    }
    if (mModele->lastError().isValid()) {
        echouer(mModele->lastError().text());
        return;
    }
    const QStringList entetes = sql.entetes();
    for (int colonne = 0; colonne < entetes.size() && colonne < mModele->columnCount(); ++colonne)
        mModele->setHeaderData(colonne, Qt::Horizontal, entetes.at(colonne));
    mVue->resizeColumnsToContents();

    mNombre = nombre;
    mErreur.clear();
    majResume();
}

void ResultatsClub::vider()
{
    mModele->clear();
    mNombre = -1;
    mErreur.clear();
    majResume();
}

void ResultatsClub::echouer(const QString &raison)
{
    mModele->clear();
    mNombre = -1;
    mErreur = raison.trimmed();
    majResume();
}

void ResultatsClub::majResume()
{
    QString resume;
    if (!mErreur.isEmpty())
        resume = tr("Recherche impossible : %1").arg(mErreur);
    else if (mNombre == 0)
        resume = tr("aucun adhérent");
    else if (mNombre == 1)
        resume = tr("1 adhérent");
    else if (mNombre > 1)
        resume = tr("%L1 adhérents").arg(mNombre);
    if (resume == mResume)
        return;
    mResume = resume;
    Q_EMIT sResumeChange(mResume);
}

void ResultatsClub::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        majResume();
    else if (event->type() == QEvent::FontChange)
        mVue->verticalHeader()->setDefaultSectionSize(mVue->fontMetrics().height() + 6);
    QWidget::changeEvent(event);
}
