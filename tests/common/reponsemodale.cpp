#include "reponsemodale.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <algorithm>

ReponseModale::ReponseModale(Action action, int essais)
    : mAction(std::move(action))
    , mEssaisRestants(essais)
    , mEssais(essais)
{
    mMinuterie.setSingleShot(true);
    connect(&mMinuterie, &QTimer::timeout, this, &ReponseModale::sonder);
    mMinuterie.start(0);
}

ReponseModale::~ReponseModale()
{
    for (const QPointer<QWidget> &vue : std::as_const(mVues)) {
        if (vue)
            vue->setProperty("reponseModaleVue", false);
    }
}

bool ReponseModale::eventFilter(QObject *objet, QEvent *evenement)
{
    // Once hidden, a window answered may open again (a dialog that is
    // reused): it is then a new window to answer.
    if (evenement->type() == QEvent::Hide) {
        objet->setProperty("reponseModaleVue", false);
        objet->removeEventFilter(this);
    }
    return QObject::eventFilter(objet, evenement);
}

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
        auto cible = std::find_if(actions.cbegin(), actions.cend(), [&texte](const QAction *a) {
            return !a->isSeparator() && !texte.isEmpty() && a->text() == texte;
        });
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

ReponseModale::Action ReponseModale::fichiers(const QStringList &chemins)
{
    return [chemins](QWidget *modal) {
        auto *dialogue = qobject_cast<QFileDialog *>(modal);
        if (!dialogue || chemins.isEmpty()) {
            modal->close();
            return;
        }
        // Typed into the name box, whatever has the focus: selectFile()
        // leaves the box alone while it has the focus, as it has once the
        // dialog is active, and the dialog would then answer its directory.
        auto *saisie = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!saisie) {
            modal->close();
            return;
        }
        saisie->setFocus(Qt::OtherFocusReason);
        if (chemins.size() == 1) {
            saisie->setText(chemins.first());
        } else {
            QStringList entre;
            for (const QString &chemin : chemins)
                entre.append(QLatin1Char('"') + chemin + QLatin1Char('"'));
            saisie->setText(entre.join(QLatin1Char(' ')));
        }
        // accept() is protected in QFileDialog; it is QDialog's public slot.
        QMetaObject::invokeMethod(dialogue, "accept", Qt::DirectConnection);
    };
}

void ReponseModale::sonder()
{
    QWidget *modal = QApplication::activePopupWidget();
    if (!modal)
        modal = QApplication::activeModalWidget();
    // A window already answered may still be closing: wait for it to go.
    if (modal && mClasseAttendue && !modal->inherits(mClasseAttendue))
        modal = nullptr;
    if (modal && modal->isVisible() && !modal->property("reponseModaleVue").toBool()) {
        modal->setProperty("reponseModaleVue", true);
        modal->installEventFilter(this);
        mVues.append(modal);
        mTitre = modal->windowTitle();
        mClasse = QString::fromLatin1(modal->metaObject()->className());
        if (auto *boite = qobject_cast<QMessageBox *>(modal))
            mTexte = boite->text();
        if (auto *menu = qobject_cast<QMenu *>(modal)) {
            mEntrees.clear();
            const QList<QAction *> actions = menu->actions();
            for (QAction *a : actions)
                mEntrees.append({a->isSeparator() ? QString() : a->text(), a->isEnabled(),
                                 QRect(menu->mapToGlobal(menu->actionGeometry(a).topLeft()),
                                       menu->actionGeometry(a).size())});
            mEntreeActive = menu->activeAction() ? menu->activeAction()->text() : QString();
        }
        ++mReponses;
        // The next poll is due before the answer runs: an answer that opens
        // another window at once (a menu entry opening a dialog) waits in
        // that window's loop, where the poll must still come.
        if (mRepeter) {
            mEssaisRestants = mEssais;
            mMinuterie.start(20);
        }
        mAction(modal);
        return;
    }
    if (--mEssaisRestants > 0)
        mMinuterie.start(20);
}

bool ReponseModale::aRepondu() const { return mReponses > 0; }
int ReponseModale::reponses() const { return mReponses; }
QString ReponseModale::titre() const { return mTitre; }
QString ReponseModale::texte() const { return mTexte; }
QString ReponseModale::classe() const { return mClasse; }
QList<ReponseModale::Entree> ReponseModale::entrees() const { return mEntrees; }
QString ReponseModale::entreeActive() const { return mEntreeActive; }

QString ReponseModale::entreeEn(const QPoint &global) const
{
    for (const Entree &entree : mEntrees) {
        if (entree.zone.contains(global))
            return entree.texte;
    }
    return QString();
}
void ReponseModale::setRepeter(bool repeter) { mRepeter = repeter; }
void ReponseModale::setClasse(const char *classe) { mClasseAttendue = classe; }
