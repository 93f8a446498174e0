/*
 * Drives the search label and description dialog through its widgets, found by object name, and
 * checks what nomRequete and descriptionRequete give back. Each test that calls exec() first arms
 * a ReponseModale whose callback acts on the dialog while it is modal. A ReponseMessage answers
 * any QMessageBox raised on the way, so the number of messages can be asserted afterwards.
 * Data-driven tests pair a _data method that fills the columns with a test that reads them through
 * QFETCH. initTestCase calls noter() once, and cleanup calls verifier() after every test.
 */
#include "fenetres.h"
#include "reponsemodale.h"
#include "saisie.h"
#include "traducteurmarquant.h"

#include <vudidurodozur/dialogeditionnomrecherche.h>

#include <QtCore/QPointer>
#include <QtCore/QStandardPaths>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

namespace {

// Expected title and text of the box shown when Ok is pressed with an empty label. They are
// compared as they stand, and through TraducteurMarquant::marquer in the translation test.
const QString sTitreMessage = QStringLiteral("Saisie du libellé de la recherche");
const QString sTexteMessage = QStringLiteral("Il faut fournir un libellé pour la recherhce");

// findChild searches all descendants by default. qFatal stops the run instead of returning null,
// so callers use the result without checking it.
QWidget *enfant(const QWidget *parent, const char *nom)
{
    auto *trouve = parent->findChild<QWidget *>(QString::fromLatin1(nom));
    if (!trouve)
        qFatal("no child %s", nom);
    return trouve;
}

QLineEdit *libelle(const QWidget *dialogue)
{
    // qobject_cast gives null when the child exists but is another type, which form() catches with
    // QVERIFY.
    return qobject_cast<QLineEdit *>(enfant(dialogue, "mLeLibelleRecherche"));
}

QTextEdit *description(const QWidget *dialogue)
{
    return qobject_cast<QTextEdit *>(enfant(dialogue, "mTeDescriptionRecherche"));
}

QPushButton *bouton(const QWidget *dialogue, QDialogButtonBox::StandardButton quel)
{
    // Gives null if the box lacks that standard button; the box itself must exist or enfant stops
    // the run.
    return qobject_cast<QDialogButtonBox *>(enfant(dialogue, "buttonBox"))->button(quel);
}

void cliquer(const QWidget *dialogue, QDialogButtonBox::StandardButton quel)
{
    // A real mouse click, so the button's signal and the dialog's own handling run as they would
    // for a user.
    QTest::mouseClick(bouton(dialogue, quel), Qt::LeftButton);
}

// Ok, then closes the dialog if it is still open, so that a refused Ok
// fails the test instead of leaving it waiting.
void valider(QWidget *dialogue)
{
    cliquer(dialogue, QDialogButtonBox::Ok);
    // Closing a QDialog ends exec() with Rejected, so a test expecting Accepted fails at its
    // QCOMPARE.
    if (dialogue->isVisible())
        dialogue->close();
}

// The next widget that Tab reaches after @p depuis.
QWidget *suivant(QWidget *depuis)
{
    // Skips widgets that do not take Tab focus. Coming back round to depuis ends the walk, so the
    // loop stops even when no other widget qualifies.
    QWidget *w = depuis->nextInFocusChain();
    while (w != depuis && !(w->focusPolicy() & Qt::TabFocus))
        w = w->nextInFocusChain();
    return w;
}

// Clicks Ok on each information box and records the window it was shown over.
class ReponseMessage
{
public:
    // The callback records the box's parent before answering it, so a test can check which window
    // each box was shown over. setRepeter(true) is needed because one test expects two boxes in a
    // row.
    ReponseMessage()
        : mReponse([this](QWidget *modal) {
            parents.append(modal->parentWidget());
            ReponseModale::cliquer(QMessageBox::Ok)(modal);
        })
    {
        mReponse.setClasse("QMessageBox");
        mReponse.setRepeter(true);
    }
    const ReponseModale &reponse() const { return mReponse; }

    // QPointer, so an entry reads null instead of dangling if that parent is destroyed.
    QList<QPointer<QWidget>> parents;

private:
    ReponseModale mReponse;
};

} // namespace

class TstDialogEditionNomRecherche : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void form();
    void tabOrder();
    void setDataThenOkGivesThemBack_data();
    void setDataThenOkGivesThemBack();
    void typedTextsReadBackAsTyped_data();
    void typedTextsReadBackAsTyped();
    void emptyNameIsRefusedAtEachPress_data();
    void emptyNameIsRefusedAtEachPress();
    void cancelWithEmptyNameShowsNoMessage();
    void textsTranslatedInTheDialogContext();

private:
    FenetresDeDepart mFenetres;
};

void TstDialogEditionNomRecherche::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the run does not write into the user's
    // own directories.
    QStandardPaths::setTestModeEnabled(true);
    mFenetres.noter();
}

void TstDialogEditionNomRecherche::cleanup()
{
    mFenetres.verifier();
}

void TstDialogEditionNomRecherche::form()
{
    DialogEditionNomRecherche dialogue;
    // Names and texts are compared literally; the translation test uses these same strings as
    // source texts.
    QCOMPARE(dialogue.objectName(), "DialogEditionNomRecherche");
    QCOMPARE(dialogue.windowTitle(), "Libelle et description de la recherche");

    auto *groupeNom = qobject_cast<QGroupBox *>(enfant(&dialogue, "groupBox_2"));
    auto *groupeDescription = qobject_cast<QGroupBox *>(enfant(&dialogue, "groupBox"));
    QVERIFY(groupeNom);
    QVERIFY(groupeDescription);
    QCOMPARE(groupeNom->title(), "Libelle de la recherche");
    QCOMPARE(groupeDescription->title(), "Description de la recherche");
    QVERIFY(libelle(&dialogue));
    QVERIFY(description(&dialogue));
    QCOMPARE(libelle(&dialogue)->parentWidget(), groupeNom);
    QCOMPARE(description(&dialogue)->parentWidget(), groupeDescription);

    auto *boutons = qobject_cast<QDialogButtonBox *>(enfant(&dialogue, "buttonBox"));
    QCOMPARE(boutons->orientation(), Qt::Horizontal);
    QCOMPARE(boutons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // A dialog never given data reports empty strings.
    QCOMPARE(dialogue.nomRequete(), QString());
    QCOMPARE(dialogue.descriptionRequete(), QString());
}

void TstDialogEditionNomRecherche::tabOrder()
{
    DialogEditionNomRecherche dialogue;
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    // Makes the dialog the active window so the initial focus and the Tab key press below behave
    // as they would for a user.
    QApplication::setActiveWindow(&dialogue);

    QLineEdit *nom = libelle(&dialogue);
    QTextEdit *texte = description(&dialogue);
    QCOMPARE(suivant(nom), texte);
    QWidget *apres = suivant(texte);
    // Either button is accepted after the description, since their order depends on the button box
    // layout. The object name is printed on failure.
    QVERIFY2(apres == bouton(&dialogue, QDialogButtonBox::Ok)
                 || apres == bouton(&dialogue, QDialogButtonBox::Cancel),
             qPrintable(apres->objectName()));

    // The name has the focus first, and Tab goes on to the description.
    QCOMPARE(dialogue.focusWidget(), nom);
    QTest::keyClick(nom, Qt::Key_Tab);
    QCOMPARE(dialogue.focusWidget(), texte);
    dialogue.hide();
}

void TstDialogEditionNomRecherche::setDataThenOkGivesThemBack_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");

    // Rows cover accents, newlines and tabs, markup that must stay literal text, an empty
    // description, and blanks at both ends. setData and the getters must alter none of them.
    QTest::newRow("simple") << "Adhérents actifs"
                            << "Vus cette année";
    QTest::newRow("lines and tabs") << "Relances"
                                    << "Première ligne\n\tretrait\tet tabulation\n\nfin\n";
    QTest::newRow("markup stays text") << "<b>x</b>"
                                       << "<b>gras</b> &amp; <i>italique</i><br>";
    QTest::newRow("empty description") << "Sans description"
                                       << "";
    QTest::newRow("blanks around") << "  Actifs  "
                                   << "  décrite  ";
}

void TstDialogEditionNomRecherche::setDataThenOkGivesThemBack()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);

    DialogEditionNomRecherche dialogue;
    dialogue.setData(nom, texte);
    QCOMPARE(libelle(&dialogue)->text(), nom);
    // toPlainText returning the markup row unchanged shows it was taken as plain text, not
    // rendered.
    QCOMPARE(description(&dialogue)->toPlainText(), texte);

    ReponseMessage message;
    // The name is never empty in these rows, so Ok must end exec() with Accepted and no message
    // box may appear.
    ReponseModale reponse([](QWidget *modal) { valider(modal); });
    reponse.setClasse("DialogEditionNomRecherche");
    QCOMPARE(dialogue.exec(), int(QDialog::Accepted));
    QVERIFY(reponse.aRepondu());
    QCOMPARE(message.reponse().reponses(), 0);

    QCOMPARE(dialogue.nomRequete(), nom);
    QCOMPARE(dialogue.descriptionRequete(), texte);
}

void TstDialogEditionNomRecherche::typedTextsReadBackAsTyped_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");

    QTest::newRow("accents") << "Adhérents à relancer"
                             << "Ceux qui n'ont pas réglé\nleur cotisation";
    QTest::newRow("blanks around kept") << "  Actifs "
                                        << " décrite ";
    // A label of three blanks is not empty: Ok is accepted with no message, and the blanks come
    // back untrimmed.
    QTest::newRow("only blanks") << "   "
                                 << "";
    QTest::newRow("markup typed") << "<b>x</b>"
                                  << "<i>y</i>";
}

void TstDialogEditionNomRecherche::typedTextsReadBackAsTyped()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);

    DialogEditionNomRecherche dialogue;
    dialogue.setData(QStringLiteral("Ancien nom"), QStringLiteral("Ancienne description"));

    ReponseMessage message;
    // Clears each field by selecting all and pressing Backspace, types the new text, then presses
    // Ok, all while exec() is running.
    ReponseModale reponse([nom, texte](QWidget *modal) {
        QLineEdit *ligne = libelle(modal);
        ligne->selectAll();
        QTest::keyClick(ligne, Qt::Key_Backspace);
        taper(ligne, nom);
        QTextEdit *boite = description(modal);
        boite->selectAll();
        QTest::keyClick(boite, Qt::Key_Backspace);
        taper(boite, texte);
        valider(modal);
    });
    reponse.setClasse("DialogEditionNomRecherche");
    QCOMPARE(dialogue.exec(), int(QDialog::Accepted));
    QVERIFY(reponse.aRepondu());
    QCOMPARE(message.reponse().reponses(), 0);

    QCOMPARE(dialogue.nomRequete(), nom);
    QCOMPARE(dialogue.descriptionRequete(), texte);
}

void TstDialogEditionNomRecherche::emptyNameIsRefusedAtEachPress_data()
{
    QTest::addColumn<QString>("initial");

    // An empty label set through setData and one the user erased must be refused alike.
    QTest::newRow("never filled") << "";
    QTest::newRow("erased by the user") << "Actifs";
}

void TstDialogEditionNomRecherche::emptyNameIsRefusedAtEachPress()
{
    QFETCH(QString, initial);

    DialogEditionNomRecherche dialogue;
    dialogue.setData(initial, QString());

    // Snapshot taken after each Ok press: whether the dialog is still shown, both field texts, and
    // the message count so far.
    struct Etat
    {
        bool ouverte;
        QString nom;
        QString texte;
        int messages;
    };
    QList<Etat> etats;
    ReponseMessage message;
    ReponseModale reponse([&etats, &message](QWidget *modal) {
        QLineEdit *ligne = libelle(modal);
        ligne->selectAll();
        QTest::keyClick(ligne, Qt::Key_Backspace);
        taper(description(modal), QStringLiteral("Gardée\nmalgré tout"));
        // Two presses in a row prove the refusal happens at every press: after press i the count
        // must be i + 1, so 1 then 2.
        for (int i = 0; i < 2; ++i) {
            cliquer(modal, QDialogButtonBox::Ok);
            etats.append({modal->isVisible(), ligne->text(), description(modal)->toPlainText(),
                          message.reponse().reponses()});
        }
        // Filling the label then lets Ok close the dialog, which is why exec() must return
        // Accepted.
        taper(ligne, QStringLiteral("Actifs"));
        valider(modal);
    });
    reponse.setClasse("DialogEditionNomRecherche");
    QCOMPARE(dialogue.exec(), int(QDialog::Accepted));
    QVERIFY(reponse.aRepondu());

    // One message per press, over the dialog, which stays open with what was typed.
    QCOMPARE(etats.size(), 2);
    for (int i = 0; i < etats.size(); ++i) {
        QVERIFY(etats.at(i).ouverte);
        QCOMPARE(etats.at(i).nom, QString());
        QCOMPARE(etats.at(i).texte, "Gardée\nmalgré tout");
        QCOMPARE(etats.at(i).messages, i + 1);
    }
    QCOMPARE(message.reponse().reponses(), 2);
    QCOMPARE(message.reponse().classe(), "QMessageBox");
    QCOMPARE(message.reponse().titre(), sTitreMessage);
    QCOMPARE(message.reponse().texte(), sTexteMessage);
    QCOMPARE(message.parents.size(), 2);
    // Both boxes had the dialog itself as parent.
    QCOMPARE(message.parents.at(0).data(), &dialogue);
    QCOMPARE(message.parents.at(1).data(), &dialogue);

    QCOMPARE(dialogue.nomRequete(), "Actifs");
    QCOMPARE(dialogue.descriptionRequete(), "Gardée\nmalgré tout");
}

void TstDialogEditionNomRecherche::cancelWithEmptyNameShowsNoMessage()
{
    DialogEditionNomRecherche dialogue;
    dialogue.setData(QString(), QStringLiteral("Une description"));

    ReponseMessage message;
    // Cancel with an empty label must reject at once, with no validation message.
    ReponseModale reponse([](QWidget *modal) { cliquer(modal, QDialogButtonBox::Cancel); });
    reponse.setClasse("DialogEditionNomRecherche");
    QCOMPARE(dialogue.exec(), int(QDialog::Rejected));
    QVERIFY(reponse.aRepondu());
    QCOMPARE(message.reponse().reponses(), 0);
}

void TstDialogEditionNomRecherche::textsTranslatedInTheDialogContext()
{
    // Expected texts are built with marquer, so each comparison holds only if the text was looked
    // up through the translator for the DialogEditionNomRecherche context.
    const auto m = &TraducteurMarquant::marquer;
    TraducteurMarquant traducteur("DialogEditionNomRecherche");
    QVERIFY(QCoreApplication::installTranslator(&traducteur));
    QStringList textes;
    QString titreMessage;
    QString texteMessage;
    {
        // The inner scope destroys the dialog and its helpers before the translator is removed.
        DialogEditionNomRecherche dialogue;
        textes << dialogue.windowTitle()
               << qobject_cast<QGroupBox *>(enfant(&dialogue, "groupBox_2"))->title()
               << qobject_cast<QGroupBox *>(enfant(&dialogue, "groupBox"))->title();

        ReponseMessage message;
        // Ok with an empty label raises the message, which ReponseMessage answers, then Cancel
        // closes the dialog. The exec() result is not checked here.
        ReponseModale reponse([](QWidget *modal) {
            cliquer(modal, QDialogButtonBox::Ok);
            cliquer(modal, QDialogButtonBox::Cancel);
        });
        reponse.setClasse("DialogEditionNomRecherche");
        dialogue.exec();
        titreMessage = message.reponse().titre();
        texteMessage = message.reponse().texte();
    }
    QVERIFY(QCoreApplication::removeTranslator(&traducteur));
    // Delivers the pending LanguageChange events now, so no widget handles them after this test
    // has ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(textes,
             (QStringList {m("Libelle et description de la recherche"),
                           m("Libelle de la recherche"), m("Description de la recherche")}));
    QCOMPARE(titreMessage, m(sTitreMessage));
    QCOMPARE(texteMessage, m(sTexteMessage));
}

QTEST_MAIN(TstDialogEditionNomRecherche)
#include "tst_dialogeditionnomrecherche.moc"
