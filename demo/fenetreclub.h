#ifndef VUDIDURODOZUR_DEMO_FENETRECLUB_H
#define VUDIDURODOZUR_DEMO_FENETRECLUB_H

#include <QtWidgets/QMainWindow>

class BaseClub;
class GestionnaireChampsRecherches;
class IStrategieEnregistrement;
class QLabel;
class QSplitter;
class QuerySearch;
class ResultatsClub;
class WidgetRechercheAvance;

/**
 * The demo's main window: the advanced search widget above the results of
 * the search being edited (ResultatsClub, once a database is given), a
 * "Fichier" menu (Quitter), a "Champs" menu to examine a field, and a
 * status bar with the widget's state in words and the results' count, or
 * why the search cannot run (left), and the last event (right).
 *
 * The field manager, the strategy and the default search belong to the
 * caller and must outlive the window. Closing the window first closes the
 * open search, which asks to save a new or modified one; the window stays
 * open when the user cancels.
 */
class FenetreClub : public QMainWindow
{
    Q_OBJECT

public:
    FenetreClub(GestionnaireChampsRecherches &champs, IStrategieEnregistrement &strategie,
                QuerySearch *rechercheParDefaut, QWidget *parent = nullptr);
    ~FenetreClub() override;

    WidgetRechercheAvance *recherches() const;
    ResultatsClub *resultats() const;
    /// The splitter between the search widget (above) and the results.
    QSplitter *separateur() const;
    /// Runs the searches on @p base (not owned; it must outlive the window).
    void setBase(BaseClub *base);
    /// The state shown in the status bar ("Aucune recherche", "Nouvelle recherche"...).
    QString texteEtat() const;
    /// The results shown in the status bar ("12 adhérents", "Recherche impossible : ..."),
    /// empty without a search.
    QString texteResultats() const;
    /// The last event shown in the status bar; empty before the first one.
    QString dernierEvenement() const;
    /// Shows @p texte as the last event.
    void signalerEvenement(const QString &texte);

public Q_SLOTS:
    /**
     * Lets the user pick a field by presentation, then shows its ten
     * properties in DialogEditFieldDescriptor. Inspection only: the dialog
     * works on a copy and what it holds when closed is dropped, so the
     * manager's field never changes.
     */
    void onExaminerChamp();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    /// Shows the widget's current state in words.
    void majEtat();

    GestionnaireChampsRecherches &mChamps;
    WidgetRechercheAvance *mRecherches = nullptr;
    ResultatsClub *mResultats = nullptr;
    QSplitter *mSeparateur = nullptr;
    QLabel *mLbEtat = nullptr;
    QLabel *mLbResultats = nullptr;
    QLabel *mLbEvenement = nullptr;
};

#endif
