#include "reponsemodale.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>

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

ReponseModale::Action ReponseModale::choisir(const QString &texte)
{
    return [texte](QWidget *modal) {
        auto *menu = qobject_cast<QMenu *>(modal);
        if (!menu) {
            modal->close();
            return;
        }
        const QList<QAction *> actions = menu->actions();
        auto cible = std::find_if(actions.cbegin(), actions.cend(),
                                  [&texte](const QAction *a) { return a->text() == texte; });
        if (cible == actions.cend() || !(*cible)->isEnabled()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        // From the top, Down moves over the enabled entries only.
        menu->setActiveAction(nullptr);
        for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
            if ((*it)->isSeparator() || !(*it)->isEnabled())
                continue;
            QTest::keyClick(menu, Qt::Key_Down);
            if (it == cible)
                break;
        }
        QTest::keyClick(menu, Qt::Key_Return);
    };
}

void ReponseModale::sonder()
{
    QWidget *modal = QApplication::activePopupWidget();
    if (!modal)
        modal = QApplication::activeModalWidget();
    // A window already answered may still be closing: wait for it to go.
    if (modal && modal->isVisible() && !modal->property("reponseModaleVue").toBool()) {
        modal->setProperty("reponseModaleVue", true);
        mTitre = modal->windowTitle();
        mClasse = QString::fromLatin1(modal->metaObject()->className());
        if (auto *boite = qobject_cast<QMessageBox *>(modal))
            mTexte = boite->text();
        if (auto *menu = qobject_cast<QMenu *>(modal)) {
            mEntrees.clear();
            const QList<QAction *> actions = menu->actions();
            for (const QAction *a : actions)
                mEntrees.append({a->isSeparator() ? QString() : a->text(), a->isEnabled()});
            mEntreeActive = menu->activeAction() ? menu->activeAction()->text() : QString();
        }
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
QList<ReponseModale::Entree> ReponseModale::entrees() const { return mEntrees; }
QString ReponseModale::entreeActive() const { return mEntreeActive; }
void ReponseModale::setRepeter(bool repeter) { mRepeter = repeter; }
