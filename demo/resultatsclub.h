#ifndef VUDIDURODOZUR_DEMO_RESULTATSCLUB_H
#define VUDIDURODOZUR_DEMO_RESULTATSCLUB_H

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

class BaseClub;
class ModeleResultats;
class QTableView;
class QuerySearch;
class WidgetRechercheAvance;

/**
 * The rows of the search being edited, run on the club's database, and
 * their count in words.
 *
 * suivre() ties it to a search widget: every edit of the search (the
 * editor's sChanged()) and every change of state (a search opened, closed,
 * saved...) asks for a new run, which happens once the user pauses
 * (delaiActualisation(), a single-shot timer restarted by each change), so
 * that typing is never held up by a run per keystroke. actualiser() runs at
 * once.
 *
 * A run writes the search as SQL (QueryToSql, for the engine of the
 * database, with today as the day relative dates count from), creates the
 * temporary tables its fields need, counts the members picked and fetches
 * the rows into the table: the displayed fields as columns, titled with
 * their presentations, in the search's order, grouped when it asks.
 * resume() then reads "2 000 adhérents", "1 adhérent" or "aucun
 * adhérent"; when the search cannot be written or the database refuses it,
 * the table is emptied and resume() says why ("Recherche impossible : ...");
 * without a search (or a database) it is empty. sResumeChange() follows it.
 */
class ResultatsClub : public QWidget
{
    Q_OBJECT

public:
    explicit ResultatsClub(QWidget *parent = nullptr);
    ~ResultatsClub() override;

    /// The database searched, not owned (it must outlive this widget); null runs nothing.
    void setBase(BaseClub *base);
    /// Runs the search of @p recherches (not owned) after each of its changes.
    void suivre(WidgetRechercheAvance *recherches);

    /// The pause after a change before the search runs, in milliseconds.
    static int delaiActualisation();

    /// The status text: the count in words, why the search cannot run, or nothing.
    QString resume() const;
    /// The members the last run picked; -1 when nothing ran or it failed.
    qint64 nombre() const;
    /// Why the last run failed; empty when it did not.
    QString erreur() const;
    /// True while a run is due (the user has changed the search since the last one).
    bool actualisationPrevue() const;

    ModeleResultats *modele() const;
    QTableView *vue() const;

public Q_SLOTS:
    /// Runs the followed search now (see the class comment).
    void actualiser();
    /// Runs @p recherche now: null empties the results.
    void executer(QuerySearch *recherche);
    /// Asks for a run after the pause.
    void planifier();

Q_SIGNALS:
    void sResumeChange(const QString &resume);

protected:
    void changeEvent(QEvent *event) override;

private:
    void vider();
    void echouer(const QString &raison);
    void majResume();

    BaseClub *mBase = nullptr;
    QPointer<WidgetRechercheAvance> mRecherches;
    ModeleResultats *mModele = nullptr;
    QTableView *mVue = nullptr;
    QTimer mMinuterie;
    qint64 mNombre = -1;
    QString mErreur;
    /// The CREATE statements of the temporary tables made on mBase's connection.
    QSet<QString> mTablesFaites;
    QString mResume;
};

#endif
