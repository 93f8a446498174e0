/*
 * Checks that the demo and its libraries show English texts when started in English and French
 * texts when started in French. lireTraductions turns each English .ts catalogue into Message
 * records, and Demarrage starts the demo with a chosen language. parcourir then drives the window
 * and the library's dialogs, answering each modal through a ReponseModale handler, and gathers
 * every readable text with recueillir. In English, shown texts with the host's data blanked out
 * are matched against TexteFrancais patterns built from each translated source; in French, no
 * English translation may appear unless it also reads as a French source. initTestCase builds the
 * club database once, and init copies it into a fresh data directory before each test with a
 * French default locale.
 */
#include "fenetres.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <baseclub.h>
#include <demarrage.h>
#include <fenetreclub.h>

#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextDocumentFragment>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <memory>

using Etat = WidgetRechercheAvance::EtatIhm;

namespace {

// One message of a translation file.
struct Message
{
    // Base name of the catalogue, such as "demo", not a path; TexteFrancais uses it to say where a
    // match came from.
    QString fichier;
    // The <name> of the enclosing context, carried over to every message read until the next
    // <name>.
    QString contexte;
    QString source;
    // Content of the message's <comment>, passed to translate as the disambiguation.
    QString desambiguisation;
    QString traduction;
    // False when <translation> carries any type attribute; true by default and for finished
    // messages.
    bool finie = true;
};

// Streams TRANSLATIONS_DIR/<nom>_en.ts. A file that cannot be opened gives an empty list, which
// traductionsCompletes reports as a failure.
QList<Message> lireTraductions(const QString &nom)
{
    QList<Message> messages;
    QFile fichier(QDir(QStringLiteral(TRANSLATIONS_DIR)).filePath(nom + QStringLiteral("_en.ts")));
    if (!fichier.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&fichier);
    QString contexte;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            contexte = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A fresh record at each <message> keeps a previous message's comment or source from
            // leaking into one without them.
            message = Message {nom, contexte, QString(), QString(), QString(), true};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.desambiguisation = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // In the TS format a finished translation has no type attribute, while "unfinished",
            // "obsolete" or "vanished" make it non-empty.
            message.finie = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.traduction = xml.readElementText();
            // The message is stored once its <translation> is read, since that element comes after
            // <source> and <comment> inside a message.
            messages.append(message);
        }
    }
    return messages;
}

// The four catalogues, in the same order as the list traductionsCompletes expects from
// traductionsInstallees. The list is built once and shared by every test.
const QStringList &nomsTraductions()
{
    static const QStringList noms {QStringLiteral("searchcore"), QStringLiteral("tbqexceptions"),
                                   QStringLiteral("vudidurodozur"), QStringLiteral("demo")};
    return noms;
}

// A shown text without its mnemonic ("&Fichier" is shown "Fichier").
QString sansMnemonique(QString texte)
{
    // The group captures the character after each ampersand, so "&Fichier" gives "Fichier" and "A
    // && B" gives "A & B", because the second ampersand is kept as the captured character.
    static const QRegularExpression mnemonique(QStringLiteral("&(.)"));
    return texte.replace(mnemonique, QStringLiteral("\\1"));
}

// Only text Qt guesses to be rich goes through the HTML parser, so "<b>Nom</b>" gives "Nom" while
// plain text is returned unchanged.
QString enClair(const QString &texte)
{
    return Qt::mightBeRichText(texte) ? QTextDocumentFragment::fromHtml(texte).toPlainText()
                                      : texte;
}

// A text as it reads: plain, without mnemonic, blanks and line breaks as single spaces.
QString commeLu(const QString &texte)
{
    // The same normalisation applies to shown texts and to catalogue sources, so both sides
    // compare alike: "Nom\n du  club" reads "Nom du club".
    return sansMnemonique(enClair(texte)).simplified();
}

// Counts Unicode letters only; digits, punctuation and placeholder markers add nothing, so "%1 /
// %2" counts 0.
int lettres(const QString &texte)
{
    return int(std::count_if(texte.cbegin(), texte.cend(), [](QChar c) { return c.isLetter(); }));
}

/**
 * A French source text as it can show: its placeholders stand for anything,
 * and its first letter may have been capitalised. Every source with a letter
 * is looked for as the whole of a shown text; one with three letters or more
 * also inside a longer text, as whole words.
 */
struct TexteFrancais
{
    // origine reads like "demo_en.ts, WidgetRechercheAvance". The source is normalised with
    // commeLu before any pattern is built from it.
    explicit TexteFrancais(const Message &message)
        : origine(message.fichier + QStringLiteral("_en.ts, ") + message.contexte)
        , source(commeLu(message.source))
    {
        // Matches placeholders such as "%1" or "%L2". litteral keeps only the fixed text, and that
        // text is what the letter counts below measure.
        static const QRegularExpression marque(QStringLiteral("%L?\\d+"));
        const QString litteral = QString(source).remove(marque);
        QStringList morceaux;
        for (const QString &morceau : source.split(marque))
            morceaux.append(QRegularExpression::escape(morceau));
        // Each fixed piece is escaped and the placeholders become lazy wildcards, so "Supprimer %1
        // ?" turns into the escaped "Supprimer " and " ?" joined by "(.*?)".
        QString motif = morceaux.join(QStringLiteral("(.*?)"));
        // Applies only when the escaped pattern begins with the source's own first letter, which
        // fails when the source starts with a placeholder. "nouveau" then becomes "[nN]ouveau".
        if (!source.isEmpty() && source.front().isLetter() && motif.front() == source.front()) {
            const QChar premiere = source.front();
            motif = QStringLiteral("[%1%2]").arg(premiere.toLower(), premiere.toUpper())
                + motif.mid(1);
        }
        const auto options = QRegularExpression::DotMatchesEverythingOption
            | QRegularExpression::UseUnicodePropertiesOption;
        // A source with no letter outside its placeholders, such as "%1" or "...", gets no
        // pattern, because such a pattern would match almost any text.
        if (lettres(litteral) > 0)
            egal = QRegularExpression(QStringLiteral("^") + motif + QStringLiteral("$"), options);
        // Short sources such as "de" or "Le" are sought only as a whole shown text. Inside longer
        // texts, a source needs at least three letters and must sit between non-word characters,
        // with accented letters counted as word characters.
        if (lettres(litteral) >= 3)
            dedans = QRegularExpression(
                QStringLiteral("(?<!\\w)") + motif + QStringLiteral("(?!\\w)"), options);
    }

    bool trouve(const QString &texte) const
    {
        // A pattern that was never built has an empty pattern string, and an empty regular
        // expression matches everything, so those are skipped.
        return (!egal.pattern().isEmpty() && egal.match(texte).hasMatch())
            || (!dedans.pattern().isEmpty() && dedans.match(texte).hasMatch());
    }

    QString origine;
    QString source;
    QRegularExpression egal;
    QRegularExpression dedans;
};

// The texts a user can read in @p racine and its children, visible or not.
void recueillir(QWidget *racine, QStringList &textes)
{
    // Every text goes through commeLu, and texts left empty are dropped.
    const auto ajouter = [&textes](const QString &texte) {
        const QString lu = commeLu(texte);
        if (!lu.isEmpty())
            textes.append(lu);
    };
    // findChildren searches every level but leaves out the root itself, hence the prepend. Hidden
    // widgets are included, so texts on pages not shown yet are still caught.
    QList<QWidget *> widgets = racine->findChildren<QWidget *>();
    widgets.prepend(racine);
    for (QWidget *widget : widgets) {
        ajouter(widget->windowTitle());
        ajouter(widget->toolTip());
        ajouter(widget->whatsThis());
        if (auto *etiquette = qobject_cast<QLabel *>(widget))
            ajouter(etiquette->text());
        if (auto *bouton = qobject_cast<QAbstractButton *>(widget))
            ajouter(bouton->text());
        if (auto *groupe = qobject_cast<QGroupBox *>(widget))
            ajouter(groupe->title());
        if (auto *menu = qobject_cast<QMenu *>(widget))
            ajouter(menu->title());
        if (auto *barre = qobject_cast<QToolBar *>(widget))
            ajouter(barre->windowTitle());
        if (auto *ligne = qobject_cast<QLineEdit *>(widget))
            ajouter(ligne->placeholderText());
        // specialValueText belongs to every abstract spin box, while prefix and suffix are read
        // only from QSpinBox.
        if (auto *compteur = qobject_cast<QAbstractSpinBox *>(widget))
            ajouter(compteur->specialValueText());
        if (auto *compteur = qobject_cast<QSpinBox *>(widget)) {
            ajouter(compteur->prefix());
            ajouter(compteur->suffix());
        }
        if (auto *choix = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < choix->count(); ++i)
                ajouter(choix->itemText(i));
        }
        if (auto *onglets = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < onglets->count(); ++i)
                ajouter(onglets->tabText(i));
        }
        if (auto *liste = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < liste->count(); ++i) {
                ajouter(liste->item(i)->text());
                ajouter(liste->item(i)->toolTip());
                ajouter(liste->item(i)->whatsThis());
            }
        }
        if (auto *arbre = qobject_cast<QTreeWidget *>(widget)) {
            for (int colonne = 0; colonne < arbre->columnCount(); ++colonne)
                ajouter(arbre->headerItem()->text(colonne));
            // The iterator visits items at every depth, not only top-level ones, reading each
            // column of each item.
            for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
                for (int colonne = 0; colonne < arbre->columnCount(); ++colonne) {
                    ajouter((*it)->text(colonne));
                    ajouter((*it)->toolTip(colonne));
                    ajouter((*it)->whatsThis(colonne));
                }
            }
        }
        if (auto *edition = qobject_cast<QTextEdit *>(widget))
            ajouter(edition->toPlainText());
    }
    // Actions are gathered separately because they are not widgets; the same text may be added
    // several times, and parcourir removes duplicates at its end.
    for (QAction *action : racine->findChildren<QAction *>()) {
        ajouter(action->text());
        ajouter(action->iconText());
        ajouter(action->toolTip());
        ajouter(action->whatsThis());
        ajouter(action->statusTip());
    }
}

// The toolbar button of the action whose French text is @p source, in the
// language the demo runs in.
QToolButton *boutonOutil(WidgetRechercheAvance &recherches, const char *source)
{
    // The French text is translated with whatever translators the running demo installed, so
    // "Nouveau" becomes "New" under English, and the translated text is passed to boutonDeBarre.
    return boutonDeBarre(&recherches, QCoreApplication::translate("WidgetRechercheAvance", source));
}

// Returns null when the dialog has no QDialogButtonBox named "buttonBox" or the box lacks that
// button; every caller checks for this.
QAbstractButton *boutonStandard(QWidget *dialogue, QDialogButtonBox::StandardButton quel)
{
    auto *boutons = dialogue->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    return boutons ? boutons->button(quel) : nullptr;
}

// The host's own texts: the fields file's subject ("adhérents"), names,
// presentations, tool tips, prose labels and enumeration values, longest first. The days and months
// are not among them: their values are stored in French, but a user reads
// their names in the language of the application.
QStringList textesDeLHote(const GestionnaireChampsRecherches &champs)
{
    // A set, so a text shared by several fields, such as a repeated tooltip, is kept once; the
    // subject seeds it.
    QSet<QString> textes {champs.sujet().simplified()};
    for (const FieldDescriptor *champ : champs.getLesDescripteursChamps()) {
        for (const QString &texte : {champ->fieldName(), champ->presentation(), champ->tooltip(),
                                     champ->libelleProse(), champ->libelleProseDefini()})
            textes.insert(texte.simplified());
        for (const QString &valeur : champ->valeursEnum())
            textes.insert(valeur.simplified());
    }
    // Fields without a tooltip or prose label add empty strings. An empty host text would match at
    // every word boundary in sansTextesDeLHote and scatter bullets through the text.
    textes.remove(QString());
    QStringList liste(textes.cbegin(), textes.cend());
    // Longest first, so a longer host text is blanked whole before a shorter one it contains can
    // cut it apart; for example "Date de naissance" goes before "Date". Ties are ordered
    // alphabetically so the order never varies.
    std::sort(liste.begin(), liste.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    return liste;
}

// @p texte with the host's texts taken out, as whole words; empty when it
// is one of them.
QString sansTextesDeLHote(QString texte, const QStringList &hote)
{
    for (const QString &donnee : hote) {
        // A text that is wholly host data is returned empty, and the caller then skips it.
        if (texte == donnee)
            return QString();
        const QRegularExpression mots(QStringLiteral("(?<!\\w)")
                                          + QRegularExpression::escape(donnee)
                                          + QStringLiteral("(?!\\w)"),
                                      QRegularExpression::UseUnicodePropertiesOption);
        // Each occurrence becomes a bullet rather than nothing, so the words on either side cannot
        // join into a new phrase. The bullet is neither a letter nor a word character, so "Niveau
        // : Débutant" with host text "Débutant" gives "Niveau : •".
        texte.replace(mots, QStringLiteral("\u2022"));
    }
    return texte;
}

} // namespace

// QtTest calls initTestCase once, then init and cleanup around each test slot. choixDeLaLangue
// runs once per row of choixDeLaLangue_data.
class TestLangues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void traductionsCompletes();
    void choixDeLaLangue_data();
    void choixDeLaLangue();
    void aucunTexteFrancaisEnAnglais();
    void textesFrancaisEnFrancais();

private:
    /**
     * Starts the demo with @p langue and goes through its window and every
     * dialog of the library, collecting the texts shown (mnemonics removed).
     * @p hote receives the fields file's texts.
     */
    void parcourir(const QString &langue, QStringList &textes, QStringList &hote);

    // noter is called once in initTestCase and verifier after every test, in cleanup.
    FenetresDeDepart mFenetres;
    QTemporaryDir mReference; ///< the club's database, made once
};

void TestLangues::initTestCase()
{
    // Test mode points the standard paths at test-specific locations; the organisation and
    // application names below then fix the AppDataLocation that init clears.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Vudidurodozur"));
    QCoreApplication::setApplicationName(QStringLiteral("vudidurodozur-demo"));
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mFenetres.noter();

    // The club's database a first start makes, made once: each start copies it.
    QVERIFY(mReference.isValid());
    // The reference database is prepared once here; QVERIFY2 prints the reported error text when
    // opening or preparing fails.
    BaseClub base;
    QString erreur;
    bool cree = false;
    QVERIFY2(
        base.ouvrir(BaseClub::fichierSQLite(mReference.filePath(QStringLiteral("club.sqlite"))),
                    &erreur),
        qPrintable(erreur));
    QVERIFY2(base.preparer(BaseClub::sAdherents, BaseClub::sGraine, QDate::currentDate(), &cree,
                           &erreur),
             qPrintable(erreur));
}

void TestLangues::init()
{
    // The samples are installed in the language of each start.
    QDir donnees(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Cleared so nothing written by an earlier test carries over; QFile::copy does not overwrite,
    // so the copy below would fail on an existing file.
    donnees.removeRecursively();
    QVERIFY(donnees.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::copy(mReference.filePath(QStringLiteral("club.sqlite")),
                        donnees.filePath(Demarrage::nomFichierBase())));
    // French is the default locale each test starts from; choixDeLaLangue replaces it with the
    // locale of its row.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestLangues::cleanup()
{
    // Restores the system locale so the next test does not inherit a row's locale.
    QLocale::setDefault(QLocale::system());
    mFenetres.verifier();
}

// Once the English translations are installed, every message of the four
// files translates as filed; a message filed under another text than the
// code's (a misread escape) would show French, which the walks below catch.
void TestLangues::traductionsCompletes()
{
    Demarrage demarrage;
    QVERIFY(demarrage.demarrer(
        {QStringLiteral("demo"), QStringLiteral("--lang"), QStringLiteral("en")}));
    // English installs all four catalogues, in this order.
    QCOMPARE(demarrage.traductionsInstallees(),
             (QStringList {"searchcore_en", "tbqexceptions_en", "vudidurodozur_en", "demo_en"}));
    for (const QString &nom : nomsTraductions()) {
        const QList<Message> messages = lireTraductions(nom);
        QVERIFY2(!messages.isEmpty(), qPrintable(nom));
        for (const Message &message : messages) {
            // Label used in every failure message of this message: its context followed by its
            // source.
            const QString contexte = message.contexte + QStringLiteral(": ") + message.source;
            QVERIFY2(message.finie && !message.traduction.isEmpty(), qPrintable(contexte));
            // translate takes C strings, so the UTF-8 arrays are kept in named variables for as
            // long as their constData pointers are used.
            const QByteArray contexteC = message.contexte.toUtf8();
            const QByteArray sourceC = message.source.toUtf8();
            const QByteArray desambiguisationC = message.desambiguisation.toUtf8();
            QCOMPARE(QCoreApplication::translate(
                         contexteC.constData(), sourceC.constData(),
                         desambiguisationC.isEmpty() ? nullptr : desambiguisationC.constData()),
                     message.traduction);
            // What lupdate makes of "\u00A0" followed by a hex letter.
            for (QChar c : message.source)
                QVERIFY2(c.unicode() < 0x0A0A || c.unicode() > 0x0A0F, qPrintable(contexte));
        }
    }
}

void TestLangues::choixDeLaLangue_data()
{
    // arguments follow the program name; utilisateur becomes the default locale; statut, langue
    // and nouveau are the expected status, chosen language and translation of "Nouveau".
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QLocale>("utilisateur");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("nouveau");

    const QLocale anglais(QLocale::English, QLocale::UnitedKingdom);
    const QLocale francais(QLocale::French, QLocale::Canada);
    const QLocale allemand(QLocale::German, QLocale::Germany);
    // An English user gets English. A French user gets French, and German or the C locale fall
    // back to French. --lang overrides the locale in both spellings, while an unknown language or
    // a missing value gives status 2 and no window.
    QTest::newRow("anglais de l'utilisateur") << QStringList() << anglais << 0 << "en"
                                              << "New";
    QTest::newRow("français de l'utilisateur") << QStringList() << francais << 0 << "fr"
                                               << "Nouveau";
    QTest::newRow("autre langue: français") << QStringList() << allemand << 0 << "fr"
                                            << "Nouveau";
    QTest::newRow("C: français") << QStringList() << QLocale::c() << 0 << "fr"
                                 << "Nouveau";
    QTest::newRow("--lang en") << QStringList {"--lang", "en"} << francais << 0 << "en"
                               << "New";
    QTest::newRow("--lang=fr") << QStringList {"--lang=fr"} << anglais << 0 << "fr"
                               << "Nouveau";
    QTest::newRow("--lang de") << QStringList {"--lang", "de"} << anglais << 2 << QString()
                               << QString();
    QTest::newRow("--lang sans valeur")
        << QStringList {"--lang"} << anglais << 2 << QString() << QString();
}

void TestLangues::choixDeLaLangue()
{
    QFETCH(QStringList, arguments);
    QFETCH(QLocale, utilisateur);
    QFETCH(int, statut);
    QFETCH(QString, langue);
    QFETCH(QString, nouveau);
    QLocale::setDefault(utilisateur);
    const auto nouveauTraduit
        = [] { return QCoreApplication::translate("WidgetRechercheAvance", "Nouveau"); };
    {
        Demarrage demarrage;
        FenetreClub *fenetre = demarrage.demarrer(QStringList {QStringLiteral("demo")} + arguments);
        QCOMPARE(demarrage.statut(), statut);
        // A failing start must not return a window, and the row ends there.
        if (statut != 0) {
            QVERIFY(!fenetre);
            return;
        }
        QVERIFY(fenetre);
        QCOMPARE(demarrage.langue(), langue);
        QCOMPARE(nouveauTraduit(), nouveau);
        // The toolbar button must be found by its text in the chosen language.
        QVERIFY(boutonOutil(*fenetre->recherches(), "Nouveau"));
        // English installs the four catalogues. French installs none, or only qtbase_fr.
        if (langue == QLatin1String("en"))
            QCOMPARE(demarrage.traductionsInstallees().size(), 4);
        else
            QVERIFY(demarrage.traductionsInstallees().isEmpty()
                    || demarrage.traductionsInstallees() == QStringList {"qtbase_fr"});
    }
    // The translations go with the demo.
    QCOMPARE(nouveauTraduit(), QStringLiteral("Nouveau"));
}

void TestLangues::parcourir(const QString &langue, QStringList &textes, QStringList &hote)
{
    Demarrage demarrage;
    FenetreClub *fenetre
        = demarrage.demarrer({QStringLiteral("demo"), QStringLiteral("--lang"), langue});
    QVERIFY(fenetre);
    QCOMPARE(demarrage.langue(), langue);
    hote = textesDeLHote(demarrage.gestionnaire());
    // The window is resized and shown, then waited on until active, before anything is collected.
    fenetre->resize(1000, 700);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowActive(fenetre));
    WidgetRechercheAvance &recherches = *fenetre->recherches();
    StrategieEnregistrementFichier &strategie = *demarrage.strategie();
    recueillir(fenetre, textes);

    // Each sample: its tree, lists and prose, and the sort list's menu.
    QStringList ids = strategie.listerRecherches().values();
    ids.sort();
    QCOMPARE(ids.size(), 4);
    for (const QString &id : ids) {
        QuerySearch *recherche = strategie.query(id);
        QVERIFY(recherche);
        // Read-only samples are opened in the read-only state so their own layout is collected
        // too.
        recherches.setQuery(recherche,
                            recherche->readOnly() ? Etat::RechercheLectureSeule
                                                  : Etat::RechercheOuverte);
        QApplication::processEvents(); // the status bar follows through a queued call
        recueillir(fenetre, textes);
        auto *ordre = recherches.findChild<QListWidget *>(QStringLiteral("mLwOrdre"));
        QVERIFY(ordre && ordre->count() > 0);
        // The centre of the first item, in viewport coordinates; the event gets both this local
        // position and its global one.
        const QPoint point = ordre->visualItemRect(ordre->item(0)).center();
        ReponseModale menu(ReponseModale::choisir(QString()));
        QContextMenuEvent clic(QContextMenuEvent::Mouse, point,
                               ordre->viewport()->mapToGlobal(point));
        QApplication::sendEvent(ordre->viewport(), &clic);
        // aRepondu confirms the context menu opened; its entries are then collected, skipping
        // those with empty text, such as separators.
        QVERIFY(menu.aRepondu());
        for (const ReponseModale::Entree &entree : menu.entrees()) {
            if (!entree.texte.isEmpty())
                textes.append(commeLu(entree.texte));
        }
    }

    // Supprimer's confirmation, declined, on a search that can be deleted;
    // then Fermer on the unchanged search.
    recherches.setQuery(strategie.query(ids.first()), Etat::RechercheOuverte);
    {
        QToolButton *supprimer = boutonOutil(recherches, "Supprimer");
        QVERIFY(supprimer);
        ReponseModale confirmation([&textes](QWidget *modal) {
            recueillir(modal, textes);
            // Answering No keeps the sample, so the later steps still have four samples.
            ReponseModale::cliquer(QMessageBox::No)(modal);
        });
        confirmation.setClasse("QMessageBox");
        QTest::mouseClick(supprimer, Qt::LeftButton);
        QVERIFY(confirmation.aRepondu());
    }
    QToolButton *fermer = boutonOutil(recherches, "Fermer");
    QVERIFY(fermer);
    QTest::mouseClick(fermer, Qt::LeftButton);
    // Fermer on a search left unchanged closes it without asking anything.
    QCOMPARE(recherches.state(), Etat::AucuneRecherche);

    // Nouveau: the selection dialog, cancelled, gives the default search.
    {
        QToolButton *nouveau = boutonOutil(recherches, "Nouveau");
        QVERIFY(nouveau);
        ReponseModale selection([&textes](QWidget *modal) {
            recueillir(modal, textes);
            // Closing the selection dialog without a choice must still lead to a new default
            // search, as the state check after it shows.
            modal->close();
        });
        selection.setClasse("DialogSelectionRecherche");
        QTest::mouseClick(nouveau, Qt::LeftButton);
        QVERIFY(selection.aRepondu());
    }
    QCOMPARE(recherches.state(), Etat::NouvelleRecherche);

    // Insert in the empty tree: the criterion dialog, through every field's
    // page, and the integer editor's warning for bounds the wrong way round.
    {
        const FieldDescriptor *age
            = demarrage.gestionnaire().getLesDescripteursChamps().value("AGE");
        QVERIFY(age);
        int pages = 0;
        int champs = 0;
        bool avertissement = false;
        ReponseModale dialogue([&](QWidget *modal) {
            auto *choix = modal->findChild<QComboBox *>(QStringLiteral("mCbSelectionCritere"));
            auto *pile = modal->findChild<QStackedWidget *>(QStringLiteral("mStackedWidget"));
            // Without the combo box or the page stack the dialog is closed unexamined; champs
            // stays 0 and the checks after the key press fail.
            if (!choix || !pile)
                return modal->close(), void();
            champs = choix->count();
            for (int i = 0; i < choix->count(); ++i) {
                choix->setCurrentIndex(i);
                // Counts fields whose selection shows a page; the check below needs one page for
                // each field.
                pages += pile->currentWidget() ? 1 : 0;
                recueillir(modal, textes);
            }
            // The AGE field is chosen by its shown presentation, the text the combo box lists.
            choix->setCurrentIndex(choix->findText(age->presentation()));
            QWidget *page = pile->currentWidget();
            auto *entre
                = page ? page->findChild<QRadioButton *>(QStringLiteral("mRbBetween")) : nullptr;
            auto *min
                = page ? page->findChild<QSpinBox *>(QStringLiteral("mSbBetweenMin")) : nullptr;
            auto *max
                = page ? page->findChild<QSpinBox *>(QStringLiteral("mSbBetweenMax")) : nullptr;
            QAbstractButton *ok = boutonStandard(modal, QDialogButtonBox::Ok);
            if (entre && min && max && ok) {
                entre->click();
                // A minimum of 30 above a maximum of 20 is the reversed range that makes OK raise
                // a warning box.
                min->setValue(30);
                max->setValue(20);
                ReponseModale refus([&textes](QWidget *boite) {
                    recueillir(boite, textes);
                    ReponseModale::cliquer(QMessageBox::Ok)(boite);
                });
                refus.setClasse("QMessageBox");
                // Clicking OK with the refus handler in place catches the warning box; its texts
                // are collected and it is dismissed with Ok.
                ok->click();
                avertissement = refus.aRepondu();
            }
            // Cancel closes the dialog without adding a criterion; the dialog is closed directly
            // when no Cancel button is found.
            if (QAbstractButton *annuler = boutonStandard(modal, QDialogButtonBox::Cancel))
                annuler->click();
            else
                modal->close();
        });
        dialogue.setClasse("DialogAjoutModificationCritereRecherche");
        auto *arbre = recherches.findChild<QTreeWidget *>(QStringLiteral("mLesFiltres"));
        QVERIFY(arbre);
        // The window is made active again and focus is set on the tree, since the Insert key
        // reaches only the focused widget.
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        arbre->setFocus();
        // QTRY_VERIFY polls, since focus may arrive only after pending events are processed.
        QTRY_VERIFY(arbre->hasFocus());
        QTest::keyClick(arbre, Qt::Key_Insert);
        QVERIFY(dialogue.aRepondu());
        // More than ten fields, each with its own page, and the warning box must have appeared.
        QVERIFY(champs > 10);
        QCOMPARE(pages, champs);
        QVERIFY(avertissement);
    }

    // Enregistrer Sous: the naming dialog, cancelled.
    {
        QToolButton *enregistrerSous = boutonOutil(recherches, "Enregistrer Sous");
        QVERIFY(enregistrerSous);
        ReponseModale nommer([&textes](QWidget *modal) {
            recueillir(modal, textes);
            modal->close();
        });
        nommer.setClasse("DialogEditionNomRecherche");
        QTest::mouseClick(enregistrerSous, Qt::LeftButton);
        QVERIFY(nommer.aRepondu());
    }

    // Fermer on the new search asks whether to save it.
    {
        ReponseModale question([&textes](QWidget *modal) {
            recueillir(modal, textes);
            ReponseModale::cliquer(QMessageBox::No)(modal);
        });
        question.setClasse("QMessageBox");
        // The new search was never saved, so Fermer asks; answering No discards it and no search
        // stays open.
        QTest::mouseClick(fermer, Qt::LeftButton);
        QVERIFY(question.aRepondu());
    }
    QCOMPARE(recherches.state(), Etat::AucuneRecherche);

    // The field descriptor dialog, through the demo's menu.
    {
        const QString presentation
            = demarrage.gestionnaire().getLesDescripteursChamps().value("NIVEAU")->presentation();
        ReponseModale choix([&](QWidget *modal) {
            recueillir(modal, textes);
            auto *demande = qobject_cast<QInputDialog *>(modal);
            if (!demande)
                return modal->close(), void();
            demande->setTextValue(presentation);
            demande->accept();
        });
        choix.setClasse("QInputDialog");
        ReponseModale descripteur([&textes](QWidget *modal) {
            recueillir(modal, textes);
            modal->close();
        });
        descripteur.setClasse("DialogEditFieldDescriptor");
        // Both handlers are set up before the call, since the input dialog and then the descriptor
        // dialog open during it.
        fenetre->onExaminerChamp();
        QVERIFY(choix.aRepondu());
        QVERIFY(descripteur.aRepondu());
    }
    fenetre->hide();
    // The walks collect the same texts many times; duplicates are removed once, at the end.
    textes.removeDuplicates();
}

void TestLangues::aucunTexteFrancaisEnAnglais()
{
    QStringList textes;
    QStringList hote;
    // The LANGUE_TEST environment variable may choose another language; English is the default.
    parcourir(qEnvironmentVariable("LANGUE_TEST", QStringLiteral("en")), textes, hote);
    // A failing QVERIFY inside parcourir returns only from parcourir, so the failure is checked
    // here before going on.
    if (QTest::currentTestFailed())
        return;

    // A source that reads the same in both languages tells nothing.
    QList<TexteFrancais> francais;
    for (const QString &nom : nomsTraductions()) {
        for (const Message &message : lireTraductions(nom)) {
            // A message whose translation equals its source tells nothing, since the same text is
            // correct in both languages.
            if (message.traduction != message.source)
                francais.append(TexteFrancais(message));
        }
    }
    // More than 400 patterns shows the catalogues were actually read.
    QVERIFY(francais.size() > 400);

    // English is there...
    for (const char *anglais : {"New", "Club: advanced searches", "Criterion Definition"})
        QVERIFY2(textes.contains(QLatin1String(anglais)), anglais);
    // ...and no French text of the libraries or the demo.
    QStringList restes;
    for (const QString &texte : textes) {
        const QString propre = sansTextesDeLHote(texte, hote);
        if (propre.isEmpty())
            continue;
        for (const TexteFrancais &source : francais) {
            // Only the first source matching a text is reported, with its catalogue, context and
            // normalised source.
            if (source.trouve(propre)) {
                restes.append(QStringLiteral("\"%1\" (%2: \"%3\")")
                                  .arg(texte, source.origine, source.source));
                break;
            }
        }
    }
    QVERIFY2(restes.isEmpty(), qPrintable(restes.join(QLatin1Char('\n'))));
}

void TestLangues::textesFrancaisEnFrancais()
{
    QStringList textes;
    QStringList hote;
    parcourir(QStringLiteral("fr"), textes, hote);
    if (QTest::currentTestFailed())
        return;

    // No English translation shows, unless it reads as a French text too.
    QSet<QString> sources(hote.cbegin(), hote.cend());
    QList<Message> messages;
    for (const QString &nom : nomsTraductions())
        messages += lireTraductions(nom);
    for (const Message &message : messages)
        sources.insert(commeLu(message.source));
    QStringList anglais;
    for (const Message &message : messages) {
        const QString traduction = commeLu(message.traduction);
        // A translation is flagged only when it is shown exactly as a whole text; translations
        // without letters are ignored.
        if (lettres(traduction) > 0 && !sources.contains(traduction) && textes.contains(traduction))
            anglais.append(traduction);
    }
    QVERIFY2(anglais.isEmpty(), qPrintable(anglais.join(QLatin1Char('\n'))));

    for (const char *francais : {"Nouveau", "Club : recherches avancées", "Définition d'un critére",
                                 "Paramétre invalide", "Aucune recherche"})
        QVERIFY2(textes.contains(QString::fromUtf8(francais)), francais);
    // A fragment of the prose shows the criteria are described in French sentences.
    QVERIFY(std::any_of(textes.cbegin(), textes.cend(), [](const QString &texte) {
        return texte.contains(QStringLiteral(". Sont retenus les adhérents"));
    }));
}

QTEST_MAIN(TestLangues)
#include "tst_langues.moc"
