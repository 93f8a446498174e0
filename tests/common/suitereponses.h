#ifndef VUDIDURODOZUR_TESTS_SUITEREPONSES_H
#define VUDIDURODOZUR_TESTS_SUITEREPONSES_H

#include "reponsemodale.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QMessageBox>

/**
 * Answers the windows a user meets one after the other during a step,
 * context menus included: each answer in turn (an answer may open the
 * next window, a menu entry opening a dialog), and any window beyond them
 * closed, as Escape would. What opened is kept as it was when it opened.
 */
class SuiteDeReponses
{
public:
    /// A window as it was when it was answered.
    struct Fenetre
    {
        QString classe;
        QString titre;
        QString texte; ///< a message box's text
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QMessageBox::StandardButtons boutons;
        QMessageBox::StandardButton defaut = QMessageBox::NoButton;
        QString libelle;     ///< the naming dialog's name as it opened
        QString description; ///< the naming dialog's description as it opened
        QStringList filtres; ///< a file dialog's filters
    };

    explicit SuiteDeReponses(QList<ReponseModale::Action> reponses = {});

    const QList<Fenetre> &fenetres() const { return mFenetres; }
    /// The windows' classes, in the order they opened.
    QStringList classes() const;
    /// One line a window: "class | title", and "class | title | text" for a message box.
    QStringList lignes() const;

private:
    void repondre(QWidget *fenetre);

    QList<ReponseModale::Action> mReponses;
    QList<Fenetre> mFenetres;
    ReponseModale mReponse;
};

#endif
