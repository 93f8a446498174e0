#ifndef VUDIDURODOZUR_TESTS_REPONSEMODALE_H
#define VUDIDURODOZUR_TESTS_REPONSEMODALE_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QTimer>
#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

#include <functional>

/**
 * Answers the next modal window that opens, for tests that call something
 * blocking (a message box, a dialog's exec(), a file dialog).
 *
 * Arm it before the blocking call: it polls QApplication::activePopupWidget()
 * (a context menu) and QApplication::activeModalWidget() from the event loop
 * of that window, a bounded number of times, and runs
 * the action on the first modal widget it finds. What it saw (window title,
 * message text, class) is recorded for the test to check afterwards. If no
 * modal window opens within the tries, it gives up and says so, instead of
 * leaving the test hanging.
 *
 *     ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
 *     QVERIFY(!editeur.verifierCritere());
 *     QVERIFY(reponse.aRepondu());
 *     QCOMPARE(reponse.texte(), "Le texte doit être défini");
 */
class ReponseModale : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget *modal)>;

    /// Runs @p action on the first modal window found within @p essais tries, 20 ms apart.
    explicit ReponseModale(Action action, int essais = 250);
    ~ReponseModale() override;

    /// An action that clicks @p bouton of a message box (any other window is closed).
    static Action cliquer(QMessageBox::StandardButton bouton);
    /**
     * An action that picks the entry @p texte of a context menu the way a
     * user does (the arrow keys to it, then Return); a disabled or missing
     * entry, or an empty @p texte, closes the menu with Escape instead.
     */
    static Action choisir(const QString &texte);
    /**
     * An action that answers a file dialog (Qt's own widget dialog, as on
     * the offscreen platform) with @p chemins, typed into its file name box
     * as a user does ("a.qse" "b.qse" for several), then accepts it. An
     * empty list cancels it. Any other window is closed.
     */
    static Action fichiers(const QStringList &chemins);

    /// One entry of a menu that was answered: its text, whether it was
    /// enabled, and where it was on the screen (global coordinates).
    struct Entree
    {
        QString texte;
        bool active;
        QRect zone;
        bool operator==(const Entree &autre) const { return texte == autre.texte && active == autre.active; }
    };

    bool aRepondu() const;
    /// How many modal windows were answered (more than one if several opened).
    int reponses() const;
    QString titre() const;
    /// The message box's text; empty for another kind of window.
    QString texte() const;
    QString classe() const;
    /// The entries of the menu answered (separators as an empty text), in order; empty for another window.
    QList<Entree> entrees() const;
    /// The text of the menu's active entry when it opened, if any.
    QString entreeActive() const;
    /// The text of the entry shown at @p global (screen coordinates), e.g.
    /// the point clicked to open the menu; empty when none was there.
    QString entreeEn(const QPoint &global) const;
    /// Keep answering every modal window that opens (e.g. a warning shown at each press).
    void setRepeter(bool repeter);
    /// Answer only windows of class @p classe (or a subclass), e.g. a dialog
    /// opened from a context menu that another answer handles.
    void setClasse(const char *classe);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void sonder();

    Action mAction;
    int mEssaisRestants;
    int mEssais;
    int mReponses = 0;
    bool mRepeter = false;
    const char *mClasseAttendue = nullptr;
    QString mTitre;
    QString mTexte;
    QString mClasse;
    QList<Entree> mEntrees;
    QString mEntreeActive;
    // Windows answered, marked until they hide so that no other answer
    // takes them while they close.
    QList<QPointer<QWidget>> mVues;
    // One poll due at a time, however answers nest.
    QTimer mMinuterie;
};

#endif
