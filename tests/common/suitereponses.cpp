/*
 * Records each window that a ReponseModale passes to repondre() and then answers it. repondre()
 * first stores a Fenetre snapshot in mFenetres: the class, the title, a message box's text, icon
 * and buttons, the naming dialog's fields, and a file dialog's filters. It then runs the next
 * queued action, or closes the window once the queue is empty. classes() and lignes() read those
 * snapshots back in the order the windows arrived.
 */
#include "suitereponses.h"

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

SuiteDeReponses::SuiteDeReponses(QList<ReponseModale::Action> reponses)
    : mReponses(std::move(reponses))
    , mReponse([this](QWidget *fenetre) { repondre(fenetre); })
{
    mReponse.setRepeter(true);
}

QStringList SuiteDeReponses::classes() const
{
    QStringList resultat;
    for (const Fenetre &f : mFenetres)
        resultat << f.classe;
    return resultat;
}

QStringList SuiteDeReponses::lignes() const
{
    QStringList resultat;
    for (const Fenetre &f : mFenetres) {
        QString ligne = f.classe + QStringLiteral(" | ") + f.titre;
        if (f.classe == QLatin1String("QMessageBox"))
            ligne += QStringLiteral(" | ") + f.texte;
        resultat << ligne;
    }
    return resultat;
}

void SuiteDeReponses::repondre(QWidget *fenetre)
{
    Fenetre f;
    f.classe = QString::fromLatin1(fenetre->metaObject()->className());
    f.titre = fenetre->windowTitle();
    if (auto *boite = qobject_cast<QMessageBox *>(fenetre)) {
        f.texte = boite->text();
        f.icone = boite->icon();
        f.boutons = boite->standardButtons();
        // A message box may have no default button; NoButton then stands in its place, so the
        // field always holds a StandardButton.
        f.defaut = boite->defaultButton() ? boite->standardButton(boite->defaultButton())
                                          : QMessageBox::NoButton;
    }
    // These lookups go by object name, so any window of any class can fill libelle or description
    // if it has a child with that name.
    if (auto *ligne = fenetre->findChild<QLineEdit *>(QStringLiteral("mLeLibelleRecherche")))
        f.libelle = ligne->text();
    if (auto *texte = fenetre->findChild<QTextEdit *>(QStringLiteral("mTeDescriptionRecherche")))
        f.description = texte->toPlainText();
    if (auto *dialogue = qobject_cast<QFileDialog *>(fenetre))
        f.filtres = dialogue->nameFilters();
    mFenetres.append(f);

    // The snapshot is taken before the answer because the action may edit, accept or close the
    // window. For example, with two actions and three windows, the first two windows get the
    // actions in order and the third is closed.
    if (mReponses.isEmpty())
        fenetre->close();
    else
        mReponses.takeFirst()(fenetre);
}
