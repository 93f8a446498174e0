#ifndef VUDIDURODOZUR_WIDGETRECHERCHEAVANCE_H
#define VUDIDURODOZUR_WIDGETRECHERCHEAVANCE_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class GestionnaireChampsRecherches;
class IStrategieEnregistrement;
class QAction;
class QToolBar;
class QuerySearch;

namespace Ui {
class WidgetRechercheAvance;
}

/**
 * The widget a host embeds to let its users manage searches: a vertical
 * toolbar (Nouveau, Ouvrir, Enregistrer, Enregistrer Sous, Fermer,
 * Supprimer, Exporter, Importer) beside a query editor, and a state
 * (EtatIhm) that decides which actions are enabled.
 *
 * Keyboard. The toolbar's buttons take no focus; each action has keys
 * instead, acting wherever the focus is inside the widget (and only there):
 * the platform's New, Open, Save, Save As and Close keys (Ctrl+Shift+S for
 * Save As where the platform has none), Ctrl+Shift+Delete for Supprimer,
 * Ctrl+E for Exporter, Ctrl+I for Importer. A tool tip reads "Enregistrer
 * (Ctrl+S)". The widget itself takes the focus by Tab, and keeps it when a
 * close disables the editor that held it, so that the keys of the actions
 * enabled without a search still act.
 *
 * Ownership. The storage strategy and the default search belong to the
 * host, which keeps them alive while the widget uses them; the widget only
 * deletes the strategy in loadFromFile() (it holds a reference to the field
 * manager that loadFromFile() replaces). The search being edited belongs
 * to the query editor.
 *
 * Signals. sStateChanged() after each state is applied (its enabled
 * actions already set; state() still answers the previous state while it
 * is delivered). sQueryListChanged() whenever the set of stored searches
 * may have changed: after a save the strategy accepted, after a deletion,
 * after each imported file the strategy stored.
 *
 * A save the strategy refuses (or whose file dialog is cancelled) is a
 * failure: the state stays as it was and nothing is emitted; a close that
 * asked to save then keeps the search open.
 */
class VUDIDURODOZUR_EXPORT WidgetRechercheAvance : public QWidget
{
    Q_OBJECT

public:
    enum EtatIhm {
        AucuneRecherche = 0,       ///< no search open; the editor is disabled
        NouvelleRecherche = 1,     ///< a new search, not saved from here yet
        RechercheOuverte = 2,      ///< a saved search, unchanged since opened or saved
        RechercheLectureSeule = 3, ///< a saved read-only search
        RechercheModifiee = 4,     ///< a saved search edited since opened or saved
    };
    Q_ENUM(EtatIhm)

    explicit WidgetRechercheAvance(QWidget *parent = nullptr);
    /// The query editor loads its own field manager from @p fichierChamps unless it is empty.
    explicit WidgetRechercheAvance(const QString &fichierChamps, QWidget *parent = nullptr);
    ~WidgetRechercheAvance() override;

    /**
     * Hands @p gestionnaire (not owned) to the query editor. Another
     * manager than the current one closes the open search, unsaved, as
     * loadFromFile() does: it was made over the previous fields.
     */
    void setGestionnaireChamps(GestionnaireChampsRecherches *gestionnaire);
    GestionnaireChampsRecherches *gestionnaire() const;
    /// Uses @p strategie (not owned; may be null); the previous one is left as it is.
    void setStrategieEnregistrement(IStrategieEnregistrement *strategie);
    IStrategieEnregistrement *strategieEnregistrement() const;
    /// The search "Nouveau" copies when the user picks no model (not owned; may be null).
    void setDefaultQuery(QuerySearch *recherche);
    /**
     * Deletes the storage strategy (it refers to the field manager about to
     * be replaced) and has the query editor load the fields file
     * @p fichier; the host sets a new strategy afterwards. An open search is
     * closed, unsaved (state AucuneRecherche). True when loaded.
     */
    bool loadFromFile(const QString &fichier);

    /// Shows @p recherche (the query editor takes it) in state @p etat; null does nothing.
    void setQuery(QuerySearch *recherche, EtatIhm etat);
    /// The editor's search with the widgets written into it (the editor
    /// keeps it); null when none is open.
    QuerySearch *query();
    EtatIhm state() const;
    /**
     * The query editor's "Annuler" and "Rétablir"
     * (WidgetEditionRecherche::actionAnnuler()), for the host's menus: the
     * editor owns them. Opening, closing or importing a search empties
     * their history.
     */
    QAction *actionAnnuler() const;
    QAction *actionRetablir() const;

public Q_SLOTS:
    /**
     * A new search: a stored one picked as a model (it becomes a new
     * search: its identifier is cleared), or else a copy of the default
     * search, or else an empty one from the field manager. Without a
     * strategy there is no model to pick.
     */
    void onNouveau();
    void onOuvrir();
    /// Saves the search under its identifier; false, changing nothing, when
    /// there is none to save, no strategy, or the strategy did not store it.
    bool onEnregistrer();
    void onEnregistrerSous();
    /// Closes the search, asking first to save a new or modified one; false
    /// when it stays open (the user cancelled, or the save failed).
    bool onFermer();
    void onSupprimer();
    /// Writes the search to a file the user chooses; a failed write is reported.
    void onExporter();
    /// Stores the files the user chooses as new searches. A file that cannot
    /// be opened is reported and ends the import.
    void onImporter();
    /// The editor's search changed: an unchanged saved search becomes modified.
    void onChanged();

Q_SIGNALS:
    void sStateChanged();
    void sQueryListChanged();

protected:
    void creerToolBar();
    /// Applies @p etat's enabled states, emits sStateChanged(), then records @p etat.
    void updateEtatIHM(EtatIhm etat);
    /**
     * Stores each of @p fichiers as a new search, reporting each result in
     * a message box. Throws TBQ::Exceptions::OpenFileException (with the
     * throwing function, file and line) for a file that cannot be opened
     * for reading; the files after it are not processed.
     */
    void importer(const QStringList &fichiers);
    void changeEvent(QEvent *event) override;

private:
    void init();
    /// The toolbar actions' keys, acting wherever the focus is inside the widget.
    void creerRaccourcis();
    /// The actions' tool tips (text and key) and the accessible texts, again
    /// after a language change.
    void nommerActions();
    /// Back to AucuneRecherche when the editor no longer holds a search.
    void suivreEditeur();

    EtatIhm mEtat = AucuneRecherche;
    IStrategieEnregistrement *mStrategie = nullptr;
    QuerySearch *mDefaultQuery = nullptr;
    Ui::WidgetRechercheAvance *ui;
    QToolBar *mToolBar = nullptr;
    QAction *mActionNouveau = nullptr;
    QAction *mActionOuvrir = nullptr;
    QAction *mActionEnregistrer = nullptr;
    QAction *mActionEnregistrerSous = nullptr;
    QAction *mActionFermer = nullptr;
    QAction *mActionSupprimer = nullptr;
    QAction *mActionExporter = nullptr;
    QAction *mActionImporter = nullptr;
};

#endif
