#include "reponsemodale.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

ReponseModale::ReponseModale(Action action, int essais)
    : mAction(std::move(action))
    , mEssaisRestants(essais)
    , mEssais(essais)
{
    QTimer::singleShot(0, this, &ReponseModale::sonder);
}

ReponseModale::~ReponseModale() = default;

ReponseModale::Action ReponseModale::cliquer(QMessageBox::StandardButton bouton)
{
    return [bouton](QWidget *modal) {
        auto *boite = qobject_cast<QMessageBox *>(modal);
        if (QAbstractButton *cible = boite ? boite->button(bouton) : nullptr)
            cible->click();
        else
            modal->close();
    };
}

void ReponseModale::sonder()
{
    QWidget *modal = QApplication::activeModalWidget();
    // A window already answered may still be closing: wait for it to go.
    if (modal && modal->isVisible() && !modal->property("reponseModaleVue").toBool()) {
        modal->setProperty("reponseModaleVue", true);
        mTitre = modal->windowTitle();
        mClasse = QString::fromLatin1(modal->metaObject()->className());
        if (auto *boite = qobject_cast<QMessageBox *>(modal))
            mTexte = boite->text();
        ++mReponses;
        mAction(modal);
        if (!mRepeter)
            return;
        mEssaisRestants = mEssais;
    }
    if (--mEssaisRestants > 0)
        QTimer::singleShot(20, this, &ReponseModale::sonder);
}

bool ReponseModale::aRepondu() const { return mReponses > 0; }
int ReponseModale::reponses() const { return mReponses; }
QString ReponseModale::titre() const { return mTitre; }
QString ReponseModale::texte() const { return mTexte; }
QString ReponseModale::classe() const { return mClasse; }
void ReponseModale::setRepeter(bool repeter) { mRepeter = repeter; }
