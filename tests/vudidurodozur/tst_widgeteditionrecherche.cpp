/*
 * Tests WidgetEditionRecherche, the expert search editor. The tests cover its generated form, how
 * it takes and swaps field managers, which searches it owns and destroys, and when sChanged()
 * fires. They also cover how searches are loaded, written back and told in prose. Searches are
 * made as RechercheComptee, so each destruction lands in sDetruites, which init() empties;
 * ownership tests compare that log with what setQuery(), loadQuery(), clear(),
 * setGestionnaireChamps() and loadFromFile() should release. affiches() and tris() read the
 * editor's lists as "[x] Name" lines, and champsEcrits() and trisEcrits() turn written searches
 * into the same lines, so expectations are plain string lists.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "traducteurmarquant.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytolanguage.h>
#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/listwidgetitemactivablefield.h>
#include <vudidurodozur/listwidgetitemorderedfield.h>
#include <vudidurodozur/treewidgetitemcritererecherche.h>
#include <vudidurodozur/widgeteditionrecherche.h>

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

namespace {

// Names of the counted searches destroyed, in order of destruction.
QStringList sDetruites;

// A search that records its destruction: whoever destroys it, the editor
// through the field manager's release() or the test, is seen.
class RechercheComptee : public QuerySearch
{
public:
    // The name given here is the one the destructor logs, e.g. "a"; copier() never overwrites it.
    RechercheComptee(const GestionnaireChampsRecherches *gestionnaire, const QString &nom)
        : QuerySearch(gestionnaire)
    {
        setNom(nom);
    }
    // The derived destructor body runs before the QuerySearch part is destroyed, so getNom() is
    // still valid here.
    ~RechercheComptee() override { sDetruites.append(getNom()); }
};

// The resource prefix of the arrow icons; form() appends a file name such as "1downarrow.png" and
// requires that the file exists.
const QString sImages = QStringLiteral(":/RavIradivivuVud/images/");

// The What's This texts of the form, paragraph by paragraph (empty
// paragraphs as empty strings).
const QStringList sAide1
    = {"Le mode de recherche expert permet de définir sois même des recherches. Le nombre "
       "d'informations consultables, les différents filtres définissables et l'ordre des "
       "informations fournisse un outils trés puissant mais complexe à utiliser.",
       "Il est nécessaire de consulter le manuel utilisateur afin de bien comprendre l'utilisation "
       "de cette fonction.",
       "",
       "ATTENTION: certaines recherches peuvent nécessiter d'important calculs qui pourraient "
       "bloquer la machine pendant quelques instants.",
       ""};
const QStringList sAide2
    = {"Cette zone permet de sélectionner les informations à afficher en cochant les cases "
       "correspondantes et d'ordonner les colonnes dans le résultat de la recherche en utilisant "
       "les boutons présents à gauche."};
// These are shared second paragraphs: buttons of the displayed-fields box end with sApparition,
// and those of the sort box end with sAffichage.
const QString sApparition
    = QStringLiteral("Permet de définir l'ordre d'apparition des informations.");
const QString sAffichage
    = QStringLiteral("Permet de définir l'ordre d'affichage des lignes de résultats.");
const QStringList sAide3 = {"Permet de descendre l'item sélectionner.", sApparition};
const QStringList sAide4 = {"Permet de positionner l'item sélectionnée tout en bas.", sApparition};
const QStringList sAide5
    = {"Cochez les cases des informations à afficher.",
       "Les informations cochées apparaîtront dans leur odre de présentation."};
const QStringList sAide6 = {"Permet de monter l'item sélectionnée tout en haut.", sApparition};
const QStringList sAide7 = {"Monter l'item sélectionner.", sApparition};
const QStringList sAide8 = {"Permet de descendre l'item sélectionner.", sAffichage};
const QStringList sAide9
    = {"Cochez les cases pour définir les champs définissant l'ordre d'affichage des lignes de "
       "résultats.",
       "Les informations cochées seront utilisée afin de trier le résultat.",
       "Par exemple on peut utiliser le trie afin de trier les résulats par nom/prénom ou par age "
       "ou par anciennetée.",
       "",
       "Utiliséz le click droit afin d'accéder à un menu contextuel permettant de définir l'ordre "
       "de tri pour le critére (croissant ou decroissant)."};
const QStringList sAide10 = {"Permet de monter l'item sélectionnée tout en haut.", sAffichage};
const QStringList sAide11 = {"Monter l'item sélectionner.", sAffichage};
const QStringList sAide12
    = {"Cette zone permet de consulter la recherche exprimée en language humain.",
       "Ceci permet de mieux appréhender la recherche définie."};
// Plain text, with one line break.
const QStringList sAideFiltres
    = {"Les critéres permetten de définir quelles informations concerver, par exemple les "
       "adhérents hommes ou femmes, les adhérents abonnés depuis moins d'un an ou les adhérents "
       "non venu depuis 21 jours.",
       "Un click droit permet d'accéder à un menu contextuel permettant d'ajouter, de supprimer "
       "ou de modifier les critéres."};

// The presentations of the fixture fields, in the order the editor lists them.
const QStringList sPresentations
    = {"Abonnement actif", "Adresse",        "Date de naissance",  "Date derniére visite",
       "Heure d'arrivée",  "Jour de visite", "Mois d'inscription", "Nom",
       "Prénom",           "Sexe",           "Type d'abonnement",  "Visites"};

// The presentations of the club sample fields file, by UTF-16 code units:
// lower case before accented letters, "Âge" after every other.
const QStringList sPresentationsExemple = {"Abonnement actif",
                                           "Activité principale",
                                           "Adresse",
                                           "Certificat médical fourni",
                                           "Code postal",
                                           "Courriel",
                                           "Date d'inscription",
                                           "Date de fin d'abonnement",
                                           "Date de naissance",
                                           "Date derniére visite",
                                           "Handicap signalé",
                                           "Heure d'arrivée",
                                           "Heure de départ",
                                           "Jour de visite",
                                           "Mois d'inscription",
                                           "Montant de la cotisation",
                                           "Niveau",
                                           "Nom",
                                           "Numéro de licence",
                                           "Prénom",
                                           "Sexe",
                                           "Séances restantes",
                                           "Type d'abonnement",
                                           "Téléphone",
                                           "Ville",
                                           "Visites",
                                           "Âge"};

// The paragraphs of a What's This text as a reader sees them.
QStringList paragraphes(const QString &texte)
{
    // Rich text goes through setHtml(), so tags vanish and each paragraph element becomes a block;
    // plain text splits into blocks at its line breaks.
    QTextDocument document;
    if (Qt::mightBeRichText(texte))
        document.setHtml(texte);
    else
        document.setPlainText(texte);
    QStringList resultat;
    // Every block is kept, empty ones included, so a blank paragraph shows as "" as in sAide1.
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
        resultat << bloc.text();
    return resultat;
}

QImage image(const QIcon &icone)
{
    // Icons are compared as 24×24 ARGB32 images, the tool buttons' icon size, so two icons match
    // only if they render to the same pixels at that size.
    return icone.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// "[x] Nom" or "[ ] Nom".
QString ligne(bool coche, const QString &presentation)
{
    return (coche ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + presentation;
}

// "[x] Nom ASC" or "[ ] Nom DESC".
QString ligneTri(bool coche, const QString &presentation, bool asc)
{
    return ligne(coche, presentation) + (asc ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

// @p premiers, then every other fixture field unchecked, in presentation order.
QStringList avecLesAutres(const QStringList &premiers)
{
    // A presentation counts as named if it appears checked or unchecked. E.g. {"[x] Nom"} gives
    // "[x] Nom", then the eleven other fixture fields unchecked, from "[ ] Abonnement actif" to "[
    // ] Visites".
    QStringList resultat = premiers;
    for (const QString &presentation : sPresentations) {
        if (!premiers.contains(ligne(true, presentation))
            && !premiers.contains(ligne(false, presentation)))
            resultat << ligne(false, presentation);
    }
    return resultat;
}

// Gives a written search's requested fields as the "[x] Name" lines that affiches() reads from the
// list, so list and search compare directly.
QStringList champsEcrits(const QuerySearch &recherche)
{
    QStringList resultat;
    const QList<ActivableField> champs = recherche.requestedFields();
    for (const ActivableField &champ : champs)
        resultat << ligne(champ.isSelected(), champ.fieldDescriptor()->presentation());
    return resultat;
}

// Gives a written search's sort fields as "[x] Name ASC" lines, the format tris() reads from
// mLwOrdre.
QStringList trisEcrits(const QuerySearch &recherche)
{
    QStringList resultat;
    const QList<OrderedField> champs = recherche.orderedFields();
    for (const OrderedField &champ : champs)
        resultat << ligneTri(champ.isSelected(), champ.fieldDescriptor()->presentation(),
                             champ.asc());
    return resultat;
}

// Copies what the editor shows of @p modele into @p cible.
void copier(const QuerySearch &modele, QuerySearch &cible)
{
    // The name is left alone, so a counted copy still logs its own name at destruction.
    cible.setId(modele.getId());
    cible.setDescription(modele.getDescription());
    cible.setReadOnly(modele.readOnly());
    cible.setRequestedFields(modele.requestedFields());
    cible.setOrderedField(modele.orderedFields());
    cible.setGroupBy(modele.groupBy());
    // The criteria tree is cloned so that target and model never share a root; a null root stays
    // null.
    cible.setSearch(modele.critere() ? modele.critere()->clone() : nullptr);
}

// Fails the test unless @p a and @p b are equal criteria trees (or both null).
bool memeRacine(const CritereOperateur *a, const CritereOperateur *b)
{
    // Each tree is cloned into a throwaway search with every other setting at its default, so
    // Fixtures::memeRecherche, which compares whole searches, compares the roots alone.
    QuerySearch ra;
    QuerySearch rb;
    ra.setSearch(a ? a->clone() : nullptr);
    rb.setSearch(b ? b->clone() : nullptr);
    return Fixtures::memeRecherche(ra, rb);
}

} // namespace

class TstWidgetEditionRecherche : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // The form.
    void form_data();
    void form();
    void attentionIsBoldUnderlined();
    void layouts_data();
    void layouts();
    void formSettings();
    void tabOrder();

    // Field manager.
    void withoutFieldManager_data();
    void withoutFieldManager();
    void criteriaKeysNeedAFieldManager_data();
    void criteriaKeysNeedAFieldManager();
    void fileConstructorListsSampleFields();
    void loadFromFileFailure_data();
    void loadFromFileFailure();
    void loadFromFileReplacesManagerAndSearch();
    void otherManagerClearsEditor_data();
    void otherManagerClearsEditor();
    void sameManagerKeepsSearch();
    void ownManagerHandedBackStaysOwned();
    void managerAloneListsNothing();
    void fieldsInPresentationOrder();

    // Ownership of the search.
    void replacedSearchIsReleased();
    void clearReleasesOwnedSearch();
    void setQueryNullClears();
    void reloadingCurrentSearchKeepsIt_data();
    void reloadingCurrentSearchKeepsIt();
    void lentSearchIsNeverReleased();
    void lentSearchHandedOverBecomesOwned();
    void destructionWithEverythingOwned();

    // sChanged().
    void loadingReportsOnceAfterProse_data();
    void loadingReportsOnceAfterProse();
    void nonEditsAreSilent_data();
    void nonEditsAreSilent();
    void groupingResultsIsAnEdit();

    // Loading and writing searches.
    void loadingOrder_data();
    void loadingOrder();
    void queryWritesIntoCurrentSearch();
    void uncheckedFieldsAreWritten();
    void searchWithoutCriteriaKeepsNoRoot();
    void creerQueryWritesANewSearch();

    // Prose and language.
    void proseFollowsEdits();
    void languageChange();

private:
    template<class T> static T *enfant(const QWidget &editeur, const QString &nom);
    static QStringList affiches(const WidgetEditionRecherche &editeur);
    static QStringList tris(const WidgetEditionRecherche &editeur);
    static QString prose(const WidgetEditionRecherche &editeur);
    static QString proseAttendue(const WidgetEditionRecherche &editeur);
    static QList<DialogAjoutModificationCritereRecherche *> dialogues(
        const WidgetEditionRecherche &editeur);
    static QStringList champsDuDialogue(const WidgetEditionRecherche &editeur);
    static void montrer(QWidget &editeur);

    const FieldDescriptor *resoudre(const QString &nom) const;
    RechercheComptee *comptee(const QString &nom, const QuerySearch *modele = nullptr) const;
    RechercheComptee *rechercheListes(const QString &nom, const QStringList &demandes,
                                      const QStringList &ordres) const;

    // The fixture manager, built once and lent by most tests through setGestionnaireChamps(), so
    // it must outlive every editor.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // A second manager holding only "Ville" and "Cotisation", used to check that switching
    // managers empties the editor.
    std::unique_ptr<GestionnaireChampsRecherches> mAutre;
    // A descriptor added to no manager, reached by "!" names in rechercheListes(); loading must
    // skip it.
    FieldDescriptor mEtranger;
    FenetresDeDepart mFenetres;
    // The scratch directory for the broken fields files of loadFromFileFailure; QTemporaryDir
    // removes it when the test object goes.
    QTemporaryDir mDossier;
};

template<class T> T *TstWidgetEditionRecherche::enfant(const QWidget &editeur, const QString &nom)
{
    // A missing child stops the run with qFatal(): QVERIFY returns without a value, so it cannot
    // be used in a helper that returns a pointer.
    T *trouve = editeur.findChild<T *>(nom);
    if (!trouve)
        qFatal("no child %s of the expected type", qPrintable(nom));
    return trouve;
}

QStringList TstWidgetEditionRecherche::affiches(const WidgetEditionRecherche &editeur)
{
    const auto *liste = enfant<QListWidget>(editeur, "mLwLesItems");
    QStringList resultat;
    for (int i = 0; i < liste->count(); ++i) {
        // Any item not of the activable-field class is shown as "? text", so a stray item makes
        // the list comparison fail instead of being skipped.
        const auto *item = dynamic_cast<const ListWidgetItemActivableField *>(liste->item(i));
        resultat << (item ? ligne(item->checkState() == Qt::Checked,
                                  item->descripteur().presentation())
                          : QStringLiteral("? ") + liste->item(i)->text());
    }
    return resultat;
}

QStringList TstWidgetEditionRecherche::tris(const WidgetEditionRecherche &editeur)
{
    const auto *liste = enfant<QListWidget>(editeur, "mLwOrdre");
    QStringList resultat;
    for (int i = 0; i < liste->count(); ++i) {
        // This is the same reading for the sort list, adding the item's own ascending flag.
        const auto *item = dynamic_cast<const ListWidgetItemOrderedField *>(liste->item(i));
        resultat << (item ? ligneTri(item->checkState() == Qt::Checked,
                                     item->descripteur().presentation(), item->getAsc())
                          : QStringLiteral("? ") + liste->item(i)->text());
    }
    return resultat;
}

// The view's text as it was set: toPlainText() would turn the no-break
// spaces of the prose into plain ones.
QString TstWidgetEditionRecherche::prose(const WidgetEditionRecherche &editeur)
{
    QString texte = enfant<QTextEdit>(editeur, "mTeLanguageNaturel")->document()->toRawText();
    // toRawText() keeps QChar::ParagraphSeparator between blocks; making it '\n' lets
    // several-paragraph prose be compared with QueryToLanguage's text.
    texte.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return texte;
}

// What QueryToLanguage says of the search the widgets hold.
QString TstWidgetEditionRecherche::proseAttendue(const WidgetEditionRecherche &editeur)
{
    // creerQuery() builds a new search from the widgets, with placeholder name, description and
    // id, owned here. Without a field manager it gives null, and then no prose is expected.
    std::unique_ptr<QuerySearch> recherche(editeur.creerQuery("n", "d", "i"));
    if (!recherche)
        return QString();
    // accept() walks the search with the visitor, and toStr() gives the text the editor should
    // show.
    QueryToLanguage visiteur;
    recherche->accept(visiteur);
    return visiteur.toStr();
}

QList<DialogAjoutModificationCritereRecherche *> TstWidgetEditionRecherche::dialogues(
    const WidgetEditionRecherche &editeur)
{
    // The criterion dialog is a child of the editor, so counting dialogs shows whether a manager
    // change destroyed the old dialog and made a new one.
    return editeur.findChildren<DialogAjoutModificationCritereRecherche *>();
}

// The fields the editor's criterion dialog offers.
QStringList TstWidgetEditionRecherche::champsDuDialogue(const WidgetEditionRecherche &editeur)
{
    const QList<DialogAjoutModificationCritereRecherche *> trouves = dialogues(editeur);
    if (trouves.size() != 1)
        return {QStringLiteral("%1 dialogs").arg(trouves.size())};
    const auto *combo = enfant<QComboBox>(*trouves.first(), "mCbSelectionCritere");
    QStringList resultat;
    for (int i = 0; i < combo->count(); ++i)
        resultat << combo->itemText(i);
    return resultat;
}

void TstWidgetEditionRecherche::montrer(QWidget &editeur)
{
    editeur.show();
    // Activation as well as exposure, since later key and mouse clicks need the window to hold
    // focus.
    editeur.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editeur));
}

// A fixture field by field name; "?NAME" is a placeholder for a field the
// manager does not have, "!" the field of another fields file.
const FieldDescriptor *TstWidgetEditionRecherche::resoudre(const QString &nom) const
{
    // substitut() is asked for a descriptor the manager does not list, with a fixed uuid and
    // string filtering, named by what follows "?". E.g. "?ANCIEN" gives a placeholder named
    // ANCIEN.
    if (nom.startsWith(QLatin1Char('?')))
        return mGestionnaire->substitut(
            QUuid::fromString(QStringLiteral("{0badc0de-0000-4000-8000-000000000001}")),
            QStringLiteral("FILTRAGE_CHAINE"), nom.mid(1));
    if (nom.startsWith(QLatin1Char('!')))
        return &mEtranger;
    // Anything else must be a fixture field; Fixtures::champ looks it up by field name, e.g.
    // "NOM".
    return &Fixtures::champ(*mGestionnaire, nom);
}

RechercheComptee *TstWidgetEditionRecherche::comptee(const QString &nom,
                                                     const QuerySearch *modele) const
{
    // Attached to the fixture manager; the caller owns it until it is handed to the editor with
    // setQuery().
    auto *recherche = new RechercheComptee(mGestionnaire.get(), nom);
    if (modele)
        copier(*modele, *recherche);
    return recherche;
}

// A search whose displayed fields are @p demandes ("NOM:1": field name and
// check mark) and sort fields @p ordres ("NOM:1:desc").
RechercheComptee *TstWidgetEditionRecherche::rechercheListes(const QString &nom,
                                                             const QStringList &demandes,
                                                             const QStringList &ordres) const
{
    auto *recherche = comptee(nom);
    QList<ActivableField> champs;
    for (const QString &demande : demandes) {
        const QStringList parties = demande.split(QLatin1Char(':'));
        // E.g. "NOM:1" splits into {"NOM", "1"}: field NOM, checked. Any second part but "1" means
        // unchecked.
        champs << ActivableField(resoudre(parties.at(0)), parties.at(1) == QLatin1String("1"));
    }
    QList<OrderedField> tries;
    for (const QString &ordre : ordres) {
        const QStringList parties = ordre.split(QLatin1Char(':'));
        // E.g. "NB_VISITES:1:desc" gives NB_VISITES, checked, descending; any third part but "asc"
        // means descending.
        tries << OrderedField(resoudre(parties.at(0)), parties.at(1) == QLatin1String("1"),
                              parties.at(2) == QLatin1String("asc"));
    }
    recherche->setRequestedFields(champs);
    recherche->setOrderedField(tries);
    return recherche;
}

void TstWidgetEditionRecherche::initTestCase()
{
    // Test mode sends whatever the editor reads or writes through QStandardPaths to test locations
    // rather than the user's.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(mDossier.isValid());
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mGestionnaire = Fixtures::gestionnaire();

    // A second fields file: two fields the fixture manager does not have.
    mAutre = std::make_unique<GestionnaireChampsRecherches>();
    mAutre->setSujet(QStringLiteral("adhérents"), FieldDescriptor::Masculin);
    FieldDescriptor ville;
    ville.setUuid(QUuid::fromString(QStringLiteral("{6e4d2b20-0000-4000-8000-000000000001}")));
    ville.setFieldName(QStringLiteral("VILLE"));
    ville.setPresentation(QStringLiteral("Ville"));
    ville.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));
    // ajouterChamp() returns false when it refuses a field, so each addition is checked before the
    // manager is used.
    QVERIFY(mAutre->ajouterChamp(ville));
    FieldDescriptor cotisation;
    cotisation.setUuid(QUuid::fromString(QStringLiteral("{6e4d2b20-0000-4000-8000-000000000002}")));
    cotisation.setFieldName(QStringLiteral("COTISATION"));
    cotisation.setPresentation(QStringLiteral("Cotisation"));
    cotisation.setTypeFiltrage(QStringLiteral("FILTRAGE_ENTIER"));
    QVERIFY(mAutre->ajouterChamp(cotisation));

    // mEtranger is never added to any manager: it stands for a field of another fields file.
    mEtranger.setUuid(QUuid::fromString(QStringLiteral("{6e4d2b20-0000-4000-8000-0000000000ff}")));
    mEtranger.setFieldName(QStringLiteral("ETRANGER"));
    mEtranger.setPresentation(QStringLiteral("Étranger"));
    mEtranger.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));

    // The registry's prototype editors are parentless widgets that are never shown.
    mFenetres.noter();
}

void TstWidgetEditionRecherche::init()
{
    // Each test starts with an empty destruction log, so the expected lists name only what that
    // test released.
    sDetruites.clear();
}

void TstWidgetEditionRecherche::cleanup()
{
    mFenetres.verifier();
}

// --- The form --------------------------------------------------------------

void TstWidgetEditionRecherche::form_data()
{
    // Each row's tag is the widget's object name, which form() looks up. The parent column is the
    // object name of the expected direct parent, where the editor itself is named
    // "WidgetEditionRecherche".
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<QStringList>("aide");
    QTest::addColumn<bool>("riche");
    QTest::addColumn<QString>("texte"); // a group box's title, a button's text
    QTest::addColumn<QString>("icone");

    // These texts are shared by several tool buttons and compared exactly, double spaces included.
    const QString haut = QStringLiteral("Positionner en haut  l'item sélectionnée");
    const QString bas = QStringLiteral("Positionner en base  l'item sélectionnée");
    const QString descendre = QStringLiteral("Descendre l'item sélectionnée");
    const QString monter = QStringLiteral("Monter l'item sélectionnée");

    QTest::newRow("splitter_2") << "QSplitter"
                                << "WidgetEditionRecherche" << QString() << QStringList() << false
                                << QString() << QString();
    QTest::newRow("mFrameRechercheExpert")
        << "QFrame"
        << "splitter_2"
        << "Mode de recherche expert" << sAide1 << true << QString() << QString();
    QTest::newRow("splitter") << "QSplitter"
                              << "mFrameRechercheExpert" << QString() << QStringList() << false
                              << QString() << QString();
    QTest::newRow("groupBox_2") << "QGroupBox"
                                << "splitter"
                                << "Filtres définis" << sAideFiltres << false << "Filtres"
                                << QString();
    QTest::newRow("mLesFiltres") << "QTreeWidget"
                                 << "groupBox_2" << QString() << QStringList() << false << QString()
                                 << QString();
    QTest::newRow("layoutWidget") << "QWidget"
                                  << "splitter" << QString() << QStringList() << false << QString()
                                  << QString();
    QTest::newRow("mGbLesChamps") << "QGroupBox"
                                  << "layoutWidget"
                                  << "Permet de définir et d'ordonner les informations à afficher"
                                  << sAide2 << true << "Sélection des champs" << QString();
    QTest::newRow("mTbChampsDown") << "QToolButton"
                                   << "mGbLesChamps" << descendre << sAide3 << true << "..."
                                   << "1downarrow.png";
    QTest::newRow("mTbChampsBottom") << "QToolButton"
                                     << "mGbLesChamps" << bas << sAide4 << true << "..."
                                     << "2downarrow.png";
    QTest::newRow("mLwLesItems") << "QListWidget"
                                 << "mGbLesChamps"
                                 << "Zone de sélection des informations à afficher" << sAide5
                                 << true << QString() << QString();
    QTest::newRow("mTbSelectedChampOnTop") << "QToolButton"
                                           << "mGbLesChamps" << haut << sAide6 << true << "..."
                                           << "2uparrow.png";
    QTest::newRow("line_2") << "QFrame"
                            << "mGbLesChamps" << QString() << QStringList() << false << QString()
                            << QString();
    QTest::newRow("mTbChampsTop") << "QToolButton"
                                  << "mGbLesChamps" << haut << sAide6 << true << "..."
                                  << "2uparrow.png";
    QTest::newRow("mTbChampsUp") << "QToolButton"
                                 << "mGbLesChamps" << monter << sAide7 << true << "..."
                                 << "1uparrow.png";
    QTest::newRow("mGbOrdre") << "QGroupBox"
                              << "layoutWidget" << QString() << QStringList() << false
                              << "Trier Par" << QString();
    QTest::newRow("mTbOrdreDown") << "QToolButton"
                                  << "mGbOrdre" << descendre << sAide8 << true << "..."
                                  << "1downarrow.png";
    QTest::newRow("mTbOrdreBottom") << "QToolButton"
                                    << "mGbOrdre" << bas << sAide4 << true << "..."
                                    << "2downarrow.png";
    QTest::newRow("mLwOrdre") << "QListWidget"
                              << "mGbOrdre"
                              << "Zone de définission de l'ordre d'affichage des résultats."
                              << sAide9 << true << QString() << QString();
    QTest::newRow("mTbSelectedOrdreOnTop") << "QToolButton"
                                           << "mGbOrdre" << haut << sAide10 << true << "..."
                                           << "2uparrow.png";
    QTest::newRow("line") << "QFrame"
                          << "mGbOrdre" << QString() << QStringList() << false << QString()
                          << QString();
    QTest::newRow("mTbOrdreTop") << "QToolButton"
                                 << "mGbOrdre" << haut << sAide10 << true << "..."
                                 << "2uparrow.png";
    QTest::newRow("mTbOrdreUp") << "QToolButton"
                                << "mGbOrdre" << monter << sAide11 << true << "..."
                                << "1uparrow.png";
    QTest::newRow("mCbGrouperResultats") << "QCheckBox"
                                         << "layoutWidget" << QString() << QStringList() << false
                                         << "Grouper les résultats" << QString();
    QTest::newRow("mTeLanguageNaturel") << "QTextEdit"
                                        << "splitter_2"
                                        << "Affichage de la recherche en language humain" << sAide12
                                        << true << QString() << QString();
}

void TstWidgetEditionRecherche::form()
{
    const QString nom = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, classe);
    QFETCH(QString, parent);
    QFETCH(QString, bulle);
    QFETCH(QStringList, aide);
    QFETCH(bool, riche);
    QFETCH(QString, texte);
    QFETCH(QString, icone);

    // The form does not depend on a manager or a search, so a bare editor is enough.
    const WidgetEditionRecherche editeur;
    const auto *w = editeur.findChild<QWidget *>(nom);
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), classe);
    QVERIFY(w->parentWidget());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->toolTip(), bulle);
    // Rich help is compared paragraph by paragraph through paragraphes(). Plain help must equal
    // the paragraphs joined with '\n', e.g. sAideFiltres's two sentences around one line break.
    QCOMPARE(Qt::mightBeRichText(w->whatsThis()), riche);
    QCOMPARE(w->whatsThis().isEmpty() ? QStringList() : paragraphes(w->whatsThis()), aide);
    if (!riche)
        QCOMPARE(w->whatsThis(), aide.join(QLatin1Char('\n')));

    // The text column is a group box's title or a button's text; any other widget must have none.
    if (const auto *boite = qobject_cast<const QGroupBox *>(w))
        QCOMPARE(boite->title(), texte);
    else if (const auto *bouton = qobject_cast<const QAbstractButton *>(w))
        QCOMPARE(bouton->text(), texte);
    else
        QVERIFY(texte.isEmpty());

    if (const auto *bouton = qobject_cast<const QToolButton *>(w)) {
        // A tool button must use a 24×24 icon size, and its icon must show exactly the resource
        // file of its row, compared pixel by pixel through image().
        QCOMPARE(bouton->iconSize(), QSize(24, 24));
        QVERIFY(QFile::exists(sImages + icone));
        const QImage attendue = image(QIcon(sImages + icone));
        QVERIFY(!attendue.isNull());
        QCOMPARE(image(bouton->icon()), attendue);
        // The four arrows must be told apart for the comparison to mean anything.
        const QStringList fleches
            = {"1downarrow.png", "2downarrow.png", "1uparrow.png", "2uparrow.png"};
        for (const QString &autre : fleches) {
            if (autre != icone)
                QVERIFY2(image(QIcon(sImages + autre)) != attendue, qPrintable(autre));
        }
    } else {
        QVERIFY(icone.isEmpty());
    }
}

// What's This (1): "ATTENTION:" stands out in bold underlined type, the rest
// of its paragraph does not; every paragraph is in 8 pt type.
void TstWidgetEditionRecherche::attentionIsBoldUnderlined()
{
    const WidgetEditionRecherche editeur;
    QTextDocument document;
    document.setHtml(enfant<QFrame>(editeur, "mFrameRechercheExpert")->whatsThis());
    // There are five blocks, one per sAide1 paragraph, so block 3 is the "ATTENTION:" paragraph.
    QCOMPARE(document.blockCount(), 5);

    QStringList fragments;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Every fragment of every block must be 8 pt in the form's font family; only block 3's
            // fragments are collected for the bold and underline check.
            QCOMPARE(format.fontPointSize(), 8.0);
            QVERIFY(format.fontFamilies().toStringList().contains("MS Shell Dlg 2"));
            if (bloc.blockNumber() == 3)
                fragments << QStringLiteral("%1|%2|%3")
                                 .arg(fragment.text())
                                 .arg(format.fontWeight() >= QFont::DemiBold ? "gras" : "normal")
                                 .arg(format.fontUnderline() ? "souligné" : "simple");
        }
    }
    QCOMPARE(
        fragments,
        (QStringList {"ATTENTION:|gras|souligné",
                      " certaines recherches peuvent nécessiter d'important calculs qui "
                      "pourraient bloquer la machine pendant quelques instants.|normal|simple"}));
}

void TstWidgetEditionRecherche::layouts_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("porteur"); // the widget it lays out; empty for a nested layout
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<int>("espacement"); // -1: the style's
    QTest::addColumn<int>("marge"); // the same on the four sides; -1: the style's

    // Spacers are listed just as "spacer"; layouts() checks their size and policies separately.
    const QString spacer = QStringLiteral("spacer");
    QTest::newRow("verticalLayout_7")
        << "QVBoxLayout"
        << "WidgetEditionRecherche" << QStringList {"splitter_2"} << -1 << -1;
    QTest::newRow("horizontalLayout_3")
        << "QHBoxLayout"
        << "mFrameRechercheExpert" << QStringList {"splitter"} << -1 << -1;
    QTest::newRow("verticalLayout_6") << "QVBoxLayout"
                                      << "groupBox_2" << QStringList {"mLesFiltres"} << -1 << 2;
    QTest::newRow("verticalLayout_5")
        << "QVBoxLayout"
        << "layoutWidget" << QStringList {"mGbLesChamps", "mGbOrdre", "mCbGrouperResultats"} << 3
        << 0;
    QTest::newRow("horizontalLayout_2")
        << "QHBoxLayout"
        << "mGbLesChamps" << QStringList {"verticalLayout_3", "mLwLesItems", "verticalLayout_4"}
        << -1 << 3;
    QTest::newRow("verticalLayout_3")
        << "QVBoxLayout" << QString()
        << QStringList {spacer, "mTbChampsDown", "mTbChampsBottom", spacer} << -1 << -1;
    QTest::newRow("verticalLayout_4")
        << "QVBoxLayout" << QString()
        << QStringList {spacer,         "mTbSelectedChampOnTop", "line_2",
                        "mTbChampsTop", "mTbChampsUp",           spacer}
        << -1 << -1;
    QTest::newRow("horizontalLayout")
        << "QHBoxLayout"
        << "mGbOrdre" << QStringList {"verticalLayout", "mLwOrdre", "verticalLayout_2"} << -1 << 3;
    QTest::newRow("verticalLayout")
        << "QVBoxLayout" << QString()
        << QStringList {spacer, "mTbOrdreDown", "mTbOrdreBottom", spacer} << 3 << -1;
    QTest::newRow("verticalLayout_2")
        << "QVBoxLayout" << QString()
        << QStringList {spacer, "mTbSelectedOrdreOnTop", "line", "mTbOrdreTop", "mTbOrdreUp",
                        spacer}
        << 3 << -1;
}

void TstWidgetEditionRecherche::layouts()
{
    const QString nom = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, classe);
    QFETCH(QString, porteur);
    QFETCH(QStringList, elements);
    QFETCH(int, espacement);
    QFETCH(int, marge);

    const WidgetEditionRecherche editeur;
    // Layouts are named QObjects of the form, so findChild() finds nested ones too.
    const auto *boite = editeur.findChild<QLayout *>(nom);
    QVERIFY(boite);
    QCOMPARE(QString::fromLatin1(boite->metaObject()->className()), classe);
    if (porteur.isEmpty()) {
        // A nested layout's parent is another layout, not a widget, so there is no widget whose
        // layout() it could be.
        QVERIFY(qobject_cast<const QLayout *>(boite->parent()));
    } else {
        const QWidget *w
            = porteur == editeur.objectName() ? &editeur : editeur.findChild<QWidget *>(porteur);
        QVERIFY(w);
        QCOMPARE(w->layout(), boite);
    }

    QStringList vus;
    for (int i = 0; i < boite->count(); ++i) {
        QLayoutItem *element = boite->itemAt(i);
        if (QSpacerItem *espace = element->spacerItem()) {
            // Each spacer must be the usual 20×40 vertical expander, like the ones framing the
            // arrow buttons.
            QCOMPARE(espace->sizeHint(), QSize(20, 40));
            QCOMPARE(espace->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(espace->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
            vus << QStringLiteral("spacer");
        } else if (element->widget()) {
            vus << element->widget()->objectName();
        } else if (element->layout()) {
            vus << element->layout()->objectName();
        }
    }
    QCOMPARE(vus, elements);
    // -1 skips the check, leaving the style's default unasserted.
    if (espacement >= 0)
        QCOMPARE(boite->spacing(), espacement);
    if (marge >= 0)
        QCOMPARE(boite->contentsMargins(), QMargins(marge, marge, marge, marge));
}

void TstWidgetEditionRecherche::formSettings()
{
    const WidgetEditionRecherche editeur;
    // This is the form's stored size: the editor is never shown here, so no layout pass changes
    // it.
    QCOMPARE(editeur.size(), QSize(740, 585));
    QCOMPARE(editeur.windowTitle(), QString());
    // No window flags of its own: inside a host's window it is a plain widget.
    QWidget hote;
    const WidgetEditionRecherche integre(&hote);
    QCOMPARE(integre.windowType(), Qt::Widget);
    QVERIFY(!integre.isWindow());

    auto enfants = [](const QSplitter *s) {
        QStringList noms;
        for (int i = 0; i < s->count(); ++i)
            noms << s->widget(i)->objectName();
        return noms;
    };
    const auto *vertical = enfant<QSplitter>(editeur, "splitter_2");
    QCOMPARE(vertical->orientation(), Qt::Vertical);
    QCOMPARE(enfants(vertical), (QStringList {"mFrameRechercheExpert", "mTeLanguageNaturel"}));
    const auto *horizontal = enfant<QSplitter>(editeur, "splitter");
    QCOMPARE(horizontal->orientation(), Qt::Horizontal);
    QCOMPARE(enfants(horizontal), (QStringList {"groupBox_2", "layoutWidget"}));

    const auto *arbre = enfant<QTreeWidget>(editeur, "mLesFiltres");
    // Custom menu policy and no edit triggers: items change only through the actions below, never
    // by in-place editing.
    QCOMPARE(arbre->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(arbre->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(arbre->alternatingRowColors());
    QVERIFY(arbre->rootIsDecorated());
    QVERIFY(arbre->isHeaderHidden());
    QCOMPARE(arbre->columnCount(), 1);
    // The header is hidden but keeps the text "1", which languageChange() also follows.
    QCOMPARE(arbre->headerItem()->text(0), "1");
    QCOMPARE(arbre->topLevelItemCount(), 0);

    // The criteria actions, in the order of the tree's context menu.
    QStringList actions;
    const QList<QAction *> liste = arbre->actions();
    for (const QAction *action : liste)
        actions << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    QCOMPARE(actions,
             (QStringList {"Créer et/ou G", "Et/Ou T", "Ajouter critére Ins",
                           "Modifier critére Return", "Supprimer critére Del"}));

    for (const char *nom : {"mLwLesItems", "mLwOrdre"}) {
        const auto *l = enfant<QListWidget>(editeur, nom);
        QCOMPARE(l->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(l->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(l->alternatingRowColors());
        // Both lists allow Shift and Ctrl multiple selection, and hold no item before a search is
        // loaded.
        QCOMPARE(l->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(l->count(), 0);
    }

    for (const char *nom : {"line", "line_2"}) {
        const auto *trait = enfant<QFrame>(editeur, nom);
        QCOMPARE(trait->frameShape(), QFrame::HLine);
        QCOMPARE(trait->frameShadow(), QFrame::Sunken);
    }

    QCOMPARE(enfant<QGroupBox>(editeur, "mGbLesChamps")->baseSize(), QSize(0, 15));
    const auto *grouper = enfant<QCheckBox>(editeur, "mCbGrouperResultats");
    QVERIFY(!grouper->isChecked());
    QVERIFY(!grouper->isTristate());

    const auto *texte = enfant<QTextEdit>(editeur, "mTeLanguageNaturel");
    QVERIFY(texte->isReadOnly());
    QCOMPARE(texte->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(texte->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(texte->minimumSize(), QSize(0, 150));
    QCOMPARE(texte->toPlainText(), QString());
}

void TstWidgetEditionRecherche::tabOrder()
{
    const WidgetEditionRecherche editeur;
    const QStringList attendu
        = {"mLwLesItems",     "mTbChampsTop",   "mTbChampsUp",       "mTbChampsDown",
           "mTbChampsBottom", "mLwOrdre",       "mTbOrdreTop",       "mTbOrdreUp",
           "mTbOrdreDown",    "mTbOrdreBottom", "mTeLanguageNaturel"};
    QWidget *debut = enfant<QWidget>(editeur, attendu.first());
    QStringList vus;
    QWidget *w = debut;
    // The loop goes once round the whole focus chain, from the first list back to itself, and
    // keeps named widgets that take Tab. Qt's internal children, whose names start with "qt_", are
    // skipped.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()
            && !w->objectName().startsWith(QLatin1String("qt_")))
            vus << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != debut);
    // The Tab key goes through them one after the other.
    QCOMPARE(vus.mid(0, attendu.size()), attendu);
}

// --- Field manager ---------------------------------------------------------

void TstWidgetEditionRecherche::withoutFieldManager_data()
{
    QTest::addColumn<bool>("nomDeFichier");

    // These are two ways to get an editor with no manager: the default constructor, and the file
    // constructor with an empty name.
    QTest::newRow("parent only") << false;
    QTest::newRow("empty fields file name") << true;
}

void TstWidgetEditionRecherche::withoutFieldManager()
{
    QFETCH(bool, nomDeFichier);

    std::unique_ptr<WidgetEditionRecherche> editeur(
        nomDeFichier ? new WidgetEditionRecherche(QString()) : new WidgetEditionRecherche);
    // The spy exists before any call, so every emission from here on is counted.
    QSignalSpy changements(editeur.get(), &WidgetEditionRecherche::sChanged);
    QVERIFY(!editeur->gestionnaire());
    QVERIFY(dialogues(*editeur).isEmpty());
    QVERIFY(affiches(*editeur).isEmpty());
    QVERIFY(tris(*editeur).isEmpty());
    QCOMPARE(prose(*editeur), QString());
    QVERIFY(!editeur->query());
    QVERIFY(!editeur->creerQuery("n", "d", "i"));
    editeur->clear();
    QVERIFY(!editeur->query());
    QCOMPARE(changements.count(), 0);

    // A search shown without fields: its criteria are there, but no prose.
    auto *recherche = comptee("a");
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    copier(*complete, *recherche);
    editeur->setQuery(recherche);
    // One top-level item, the root group, shown even with no manager.
    QCOMPARE(enfant<QTreeWidget>(*editeur, "mLesFiltres")->topLevelItemCount(), 1);
    QCOMPARE(prose(*editeur), QString());
    QVERIFY(!editeur->creerQuery("n", "d", "i"));
    // Nothing could be edited: query() leaves the search as it was given.
    const QByteArray donnee = Fixtures::ecrire(*recherche);
    QCOMPARE(editeur->query(), recherche);
    // Equal bytes before and after query() show that nothing was written into the search.
    QCOMPARE(Fixtures::ecrire(*recherche), donnee);
    QCOMPARE(recherche->requestedFields().size(), complete->requestedFields().size());
    QVERIFY(sDetruites.isEmpty());
    editeur.reset();
    // The editor's destructor released the one search it owned.
    QCOMPARE(sDetruites, QStringList {"a"});
}

void TstWidgetEditionRecherche::criteriaKeysNeedAFieldManager_data()
{
    // 0 stands for a double click.
    QTest::addColumn<int>("touche");
    // Else on the root's first criterion.
    QTest::addColumn<bool>("surLaRacine");
    // With a field manager: a window opens; else the root's text changes.
    QTest::addColumn<bool>("fenetre");

    QTest::newRow("Insert") << int(Qt::Key_Insert) << true << true;
    QTest::newRow("G") << int(Qt::Key_G) << true << true;
    // T switches the root group's operator, so it opens no window and changes the root's text
    // instead.
    QTest::newRow("T") << int(Qt::Key_T) << true << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << false << true;
    QTest::newRow("double click") << 0 << false << true;
}

// Without a field manager the criteria actions do nothing; the same key or
// double click with a manager shows that it does reach them.
void TstWidgetEditionRecherche::criteriaKeysNeedAFieldManager()
{
    QFETCH(int, touche);
    QFETCH(bool, surLaRacine);
    QFETCH(bool, fenetre);

    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    WidgetEditionRecherche editeur;
    // Key and mouse clicks need a shown, focused window.
    montrer(editeur);
    auto *arbre = enfant<QTreeWidget>(editeur, "mLesFiltres");
    auto textes = [arbre]() {
        QStringList t;
        for (QTreeWidgetItemIterator it(arbre); *it; ++it)
            t << (*it)->text(0);
        return t;
    };
    auto viser = [&]() {
        QTreeWidgetItem *racine = arbre->topLevelItem(0);
        // Insert, G and T act on the root group; Return, Delete and the double click act on its
        // first criterion.
        arbre->setCurrentItem(surLaRacine ? racine : racine->child(0));
        arbre->setFocus();
    };
    auto agir = [&]() {
        if (touche != 0) {
            QTest::keyClick(arbre, Qt::Key(touche));
            return;
        }
        // A user's double click: a click, then a second press that the system reports as double.
        const QPoint centre = arbre->visualItemRect(arbre->currentItem()).center();
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(arbre->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    };

    // loadQuery() only lends the search: complete stays owned here and outlives the editor.
    editeur.loadQuery(*complete);
    viser();
    const QStringList avant = textes();
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);
    {
        // Scoped so that the responder lives only around the action; no box may open while the
        // editor has no manager.
        ReponseModale reponse(ReponseModale::cliquer(QMessageBox::No));
        agir();
        QVERIFY(!reponse.aRepondu());
    }
    QCOMPARE(textes(), avant);
    QCOMPARE(changements.count(), 0);
    // No manager, no prose, even with a search shown.
    QCOMPARE(prose(editeur), QString());

    // The same with a field manager.
    editeur.setGestionnaireChamps(mGestionnaire.get());
    // Loaded again after the manager is set, since setting a different manager empties the editor.
    editeur.loadQuery(*complete);
    viser();
    const QString racine = arbre->topLevelItem(0)->text(0);
    {
        ReponseModale reponse(ReponseModale::cliquer(QMessageBox::No));
        agir();
        // The responder clicks No on any box that opens; aRepondu() tells whether a window did
        // open.
        QCOMPARE(reponse.aRepondu(), fenetre);
    }
    if (!fenetre)
        QVERIFY(arbre->topLevelItem(0)->text(0) != racine);
    editeur.hide();
}

void TstWidgetEditionRecherche::fileConstructorListsSampleFields()
{
    // The editor reads its own manager from the file given by the build as SAMPLE_FIELDS_FILE.
    WidgetEditionRecherche editeur(QStringLiteral(SAMPLE_FIELDS_FILE));
    QVERIFY(editeur.gestionnaire());
    QVERIFY(editeur.gestionnaire() != mGestionnaire.get());
    // An empty errorString() means the file was read without error.
    QCOMPARE(editeur.gestionnaire()->errorString(), QString());
    QCOMPARE(editeur.gestionnaire()->getLesDescripteursChamps().size(),
             sPresentationsExemple.size());

    QStringList attendus;
    for (const QString &presentation : sPresentationsExemple)
        attendus << ligne(false, presentation);
    // All 27 fields unchecked, in presentation order: the file constructor fills the list with no
    // search loaded, unlike setGestionnaireChamps() in managerAloneListsNothing.
    QCOMPARE(affiches(editeur), attendus);
    QVERIFY(tris(editeur).isEmpty());
    QVERIFY(!editeur.query());
    // The dialog offers the fields that have an editor: none for the "Niveau" enumeration.
    QStringList avecEditeur = sPresentationsExemple;
    avecEditeur.removeOne("Niveau");
    QCOMPARE(champsDuDialogue(editeur), avecEditeur);

    // Unchecked fields are written too, so even an untouched editor writes all 27.
    std::unique_ptr<QuerySearch> cree(editeur.creerQuery("n", "d", "i"));
    QVERIFY(cree);
    QCOMPARE(champsEcrits(*cree), attendus);
    QVERIFY(cree->orderedFields().isEmpty());
    QCOMPARE(prose(editeur), QString()); // nothing shown yet
}

void TstWidgetEditionRecherche::loadFromFileFailure_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("contenu"); // null: the file does not exist

    QTest::newRow("missing") << "absent.xml" << QByteArray();
    // An empty but non-null array makes a zero-byte file, unlike the missing row.
    QTest::newRow("empty") << "vide.xml" << QByteArray("");
    QTest::newRow("not XML") << "texte.xml" << QByteArray("Nom;Prénom;Adresse\n");
    QTest::newRow("truncated")
        << "tronque.xml"
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<champs version=\"1\" sujet=\"adhérents\" genre=\"masculin\">\n"
                      " <champ uuid=\"{9585ce55-c5fe-4d8e-a41f-5e1b2ce93bac}\">\n"
                      "  <nom>NOM</nom>\n");
}

void TstWidgetEditionRecherche::loadFromFileFailure()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, contenu);

    const QString chemin = mDossier.filePath(fichier);
    if (!contenu.isNull()) {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(contenu), qint64(contenu.size()));
    }

    WidgetEditionRecherche editeur(QStringLiteral(SAMPLE_FIELDS_FILE));
    QVERIFY(!affiches(editeur).isEmpty());
    auto *recherche = new RechercheComptee(editeur.gestionnaire(), "a");
    recherche->setRequestedFields({editeur.gestionnaire()->activableField(
        editeur.gestionnaire()->getLesDescripteursChamps().value("NOM")->identifiant(), true)});
    editeur.setQuery(recherche);
    QVERIFY(!tris(editeur).isEmpty());
    // QPointer turns null when its object is deleted, which shows that the load destroyed the old
    // dialog.
    const QPointer<DialogAjoutModificationCritereRecherche> ancien = dialogues(editeur).value(0);
    QVERIFY(ancien);
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);

    // A failed load still replaces the manager, with an empty one carrying the error. It releases
    // the owned search, empties lists, tree and prose, and replaces the dialog with one offering
    // no field, all without sChanged().
    QVERIFY(!editeur.loadFromFile(chemin));
    QCOMPARE(sDetruites, QStringList {"a"});
    QVERIFY(editeur.gestionnaire());
    QVERIFY(!editeur.gestionnaire()->errorString().isEmpty());
    QVERIFY(editeur.gestionnaire()->getLesDescripteursChamps().isEmpty());
    QVERIFY(affiches(editeur).isEmpty());
    QVERIFY(tris(editeur).isEmpty());
    QVERIFY(!editeur.query());
    QCOMPARE(prose(editeur), QString());
    QVERIFY(!ancien);
    QCOMPARE(champsDuDialogue(editeur), QStringList());
    QCOMPARE(changements.count(), 0);

    // The empty manager still makes searches, with no fields.
    std::unique_ptr<QuerySearch> cree(editeur.creerQuery("n", "d", "i"));
    QVERIFY(cree);
    QVERIFY(cree->requestedFields().isEmpty());
}

void TstWidgetEditionRecherche::loadFromFileReplacesManagerAndSearch()
{
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    // The search handed over is a counted copy of the complete search, owned by the editor.
    editeur.setQuery(comptee("a", complete.get()));
    const QPointer<DialogAjoutModificationCritereRecherche> ancien = dialogues(editeur).value(0);
    QVERIFY(ancien);
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);

    // A successful load releases the search and shows the file's fields unchecked, with an empty
    // sort list, no root and grouping off.
    QVERIFY(editeur.loadFromFile(QStringLiteral(SAMPLE_FIELDS_FILE)));
    QCOMPARE(sDetruites, QStringList {"a"});
    QVERIFY(editeur.gestionnaire() && editeur.gestionnaire() != mGestionnaire.get());
    QCOMPARE(affiches(editeur).size(), sPresentationsExemple.size());
    QVERIFY(tris(editeur).isEmpty());
    QCOMPARE(enfant<QTreeWidget>(editeur, "mLesFiltres")->topLevelItemCount(), 0);
    QVERIFY(!enfant<QCheckBox>(editeur, "mCbGrouperResultats")->isChecked());
    QVERIFY(!editeur.query());
    QVERIFY(!ancien);
    // The new dialog lists the new manager's fields, here checked through "Âge", which only the
    // file has.
    QVERIFY(champsDuDialogue(editeur).contains("Âge"));
    QCOMPARE(changements.count(), 0);

    // Loading the file again replaces the owned manager by a new one.
    QVERIFY(editeur.loadFromFile(QStringLiteral(SAMPLE_FIELDS_FILE)));
    QCOMPARE(affiches(editeur).size(), sPresentationsExemple.size());
    // Still exactly one dialog: the old one went with the old manager.
    QCOMPARE(dialogues(editeur).size(), 1);

    // And a manager from the host replaces the owned one.
    editeur.setGestionnaireChamps(mAutre.get());
    QCOMPARE(editeur.gestionnaire(), mAutre.get());
    // A lent manager lists nothing until a search is loaded, unlike a file load.
    QVERIFY(affiches(editeur).isEmpty());
    // The dialog lists mAutre's two fields in presentation order.
    QCOMPARE(champsDuDialogue(editeur), (QStringList {"Cotisation", "Ville"}));
    QCOMPARE(changements.count(), 0);
}

void TstWidgetEditionRecherche::otherManagerClearsEditor_data()
{
    QTest::addColumn<bool>("possedee");

    QTest::newRow("owned search") << true;
    QTest::newRow("lent search") << false;
}

void TstWidgetEditionRecherche::otherManagerClearsEditor()
{
    QFETCH(bool, possedee);

    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    // The model gets the same name as the counted copy, since copier() leaves names alone and
    // memeRecherche compares whole searches.
    complete->setNom("prêtée");
    std::unique_ptr<RechercheComptee> pretee(comptee("prêtée", complete.get()));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    // Every fixture field has an editor, so the dialog offers all twelve.
    QCOMPARE(champsDuDialogue(editeur), sPresentations);
    if (possedee)
        editeur.setQuery(comptee("a", complete.get()));
    else
        editeur.loadQuery(*pretee);
    QCOMPARE(affiches(editeur).size(), sPresentations.size());
    const QPointer<DialogAjoutModificationCritereRecherche> ancien = dialogues(editeur).value(0);
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);

    editeur.setGestionnaireChamps(mAutre.get());
    // The switch destroys only an owned search; a lent one stays with its owner.
    QCOMPARE(sDetruites, possedee ? QStringList {"a"} : QStringList());
    QCOMPARE(editeur.gestionnaire(), mAutre.get());
    QVERIFY(!editeur.query());
    QVERIFY(affiches(editeur).isEmpty());
    QVERIFY(tris(editeur).isEmpty());
    QCOMPARE(enfant<QTreeWidget>(editeur, "mLesFiltres")->topLevelItemCount(), 0);
    QVERIFY(!enfant<QCheckBox>(editeur, "mCbGrouperResultats")->isChecked());
    QVERIFY(!ancien);
    QCOMPARE(champsDuDialogue(editeur), (QStringList {"Cotisation", "Ville"}));
    QCOMPARE(changements.count(), 0);
    // The lent search was left as it was.
    QVERIFY(Fixtures::memeRecherche(*pretee, *complete));

    // No field manager at all: back to an editor without dialog.
    editeur.setGestionnaireChamps(nullptr);
    QVERIFY(!editeur.gestionnaire());
    QVERIFY(dialogues(editeur).isEmpty());
    QCOMPARE(changements.count(), 0);
    // Dropping the manager releases nothing more.
    QCOMPARE(sDetruites, possedee ? QStringList {"a"} : QStringList());
}

void TstWidgetEditionRecherche::sameManagerKeepsSearch()
{
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    auto *recherche = comptee("a", complete.get());
    editeur.setQuery(recherche);
    const QStringList champs = affiches(editeur);
    const QStringList ordres = tris(editeur);
    const QString texte = prose(editeur);
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);

    // Setting the manager already in use is a no-op: lists, prose, tree, dialog and search are all
    // kept.
    editeur.setGestionnaireChamps(mGestionnaire.get());
    QCOMPARE(changements.count(), 0);
    QVERIFY(sDetruites.isEmpty());
    QCOMPARE(editeur.gestionnaire(), mGestionnaire.get());
    QCOMPARE(affiches(editeur), champs);
    QCOMPARE(tris(editeur), ordres);
    QCOMPARE(prose(editeur), texte);
    QCOMPARE(enfant<QTreeWidget>(editeur, "mLesFiltres")->topLevelItemCount(), 1);
    QCOMPARE(dialogues(editeur).size(), 1);
    QCOMPARE(editeur.query(), recherche);
    QVERIFY(recherche->critere());
    QVERIFY(memeRacine(recherche->critere(), complete->critere()));
}

// The host gives the editor back the manager it loaded itself: nothing
// changes, and the editor still destroys that manager (the sanitizer run
// tells a leak or a double destruction).
void TstWidgetEditionRecherche::ownManagerHandedBackStaysOwned()
{
    auto editeur = std::make_unique<WidgetEditionRecherche>(QStringLiteral(SAMPLE_FIELDS_FILE));
    GestionnaireChampsRecherches *g = editeur->gestionnaire();
    QVERIFY(g);
    const FieldDescriptor *nom = g->getLesDescripteursChamps().value("NOM");
    QVERIFY(nom);
    auto *recherche = new RechercheComptee(g, "a");
    recherche->setRequestedFields({g->activableField(nom->identifiant(), true)});
    auto *racine = new CritereOperateur;
    racine->appendCritere(new CritereChaine(nom));
    // A root with one string criterion on NOM, so that tree and prose are not empty.
    recherche->setSearch(racine);
    editeur->setQuery(recherche);
    const QStringList champs = affiches(*editeur);
    const QString texte = prose(*editeur);
    QSignalSpy changements(editeur.get(), &WidgetEditionRecherche::sChanged);

    // g is the manager the editor loaded itself; getting it back must leave everything as it was,
    // with nothing reported.
    editeur->setGestionnaireChamps(g);
    QCOMPARE(editeur->gestionnaire(), g);
    QCOMPARE(affiches(*editeur), champs);
    QCOMPARE(prose(*editeur), texte);
    QCOMPARE(editeur->query(), recherche);
    QVERIFY(recherche->critere());
    QCOMPARE(changements.count(), 0);
    QVERIFY(sDetruites.isEmpty());
    editeur.reset();
    QCOMPARE(sDetruites, QStringList {"a"});
}

// The lists are filled by the search that comes next, not by the manager.
void TstWidgetEditionRecherche::managerAloneListsNothing()
{
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    QVERIFY(affiches(editeur).isEmpty());
    QVERIFY(tris(editeur).isEmpty());
    QVERIFY(!editeur.query());
    std::unique_ptr<QuerySearch> cree(editeur.creerQuery("n", "d", "i"));
    QVERIFY(cree);
    // A manager with no search shown still makes searches, with an empty field list.
    QVERIFY(cree->requestedFields().isEmpty());

    std::unique_ptr<RechercheComptee> vide(comptee("vide"));
    editeur.loadQuery(*vide);
    // An empty search lists all twelve fixture fields unchecked.
    QCOMPARE(affiches(editeur), avecLesAutres({}));
    editeur.clear(); // the lent search goes first
}

// By UTF-16 code units, not by the locale: capitals, then lower case, then
// accented capitals; fields of the same presentation by field name.
void TstWidgetEditionRecherche::fieldsInPresentationOrder()
{
    GestionnaireChampsRecherches g;
    // The fields are built so that each ordering rule shows. The expected order is A_ANE and B_ANE
    // (both "Ane", by field name), C_ZEBRE (capital Z before lower case), D_ANE ("ane"), then
    // E_ANE, whose accented capital comes last.
    const QList<QPair<QString, QString>> champs = {{"E_ANE", "Âne"},
                                                   {"D_ANE", "ane"},
                                                   {"C_ZEBRE", "Zèbre"},
                                                   {"B_ANE", "Ane"},
                                                   {"A_ANE", "Ane"}};
    int n = 0;
    for (const auto &[nom, presentation] : champs) {
        FieldDescriptor d;
        d.setUuid(
            QUuid::fromString(QStringLiteral("{7f5e3c30-0000-4000-8000-00000000000%1}").arg(++n)));
        d.setFieldName(nom);
        d.setPresentation(presentation);
        d.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));
        QVERIFY(g.ajouterChamp(d));
    }
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(&g);
    // instancierQuery() makes an empty search on g; loading it is what fills the list.
    std::unique_ptr<QuerySearch> vide(g.instancierQuery("n", "d", "i"));
    editeur.loadQuery(*vide);

    QStringList noms;
    const auto *liste = enfant<QListWidget>(editeur, "mLwLesItems");
    for (int i = 0; i < liste->count(); ++i) {
        const auto *item = dynamic_cast<const ListWidgetItemActivableField *>(liste->item(i));
        QVERIFY(item);
        noms << item->descripteur().fieldName();
    }
    QCOMPARE(noms, (QStringList {"A_ANE", "B_ANE", "C_ZEBRE", "D_ANE", "E_ANE"}));
    // Drops the lent search first: vide was declared after the editor and is destroyed before it.
    editeur.clear();
}

// --- Ownership of the search -----------------------------------------------

void TstWidgetEditionRecherche::replacedSearchIsReleased()
{
    auto editeur = std::make_unique<WidgetEditionRecherche>();
    editeur->setGestionnaireChamps(mGestionnaire.get());
    auto *a = rechercheListes("a", {"NOM:1"}, {});
    // a has NOM checked and b has SEXE checked, so the list's first line tells which search is
    // shown.
    auto *b = rechercheListes("b", {"SEXE:1"}, {});
    editeur->setQuery(a);
    QVERIFY(sDetruites.isEmpty());
    editeur->setQuery(b);
    // Replacing an owned search destroys it at once, not when the editor goes.
    QCOMPARE(sDetruites, QStringList {"a"});
    QCOMPARE(editeur->query(), b);
    QCOMPARE(affiches(*editeur).first(), ligne(true, "Sexe"));
    editeur.reset();
    QCOMPARE(sDetruites, (QStringList {"a", "b"}));
}

void TstWidgetEditionRecherche::clearReleasesOwnedSearch()
{
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.setQuery(comptee("a", complete.get()));
    // The complete search is grouped, so clear() can be seen to uncheck the box.
    QVERIFY(enfant<QCheckBox>(editeur, "mCbGrouperResultats")->isChecked());
    QVERIFY(!prose(editeur).isEmpty());

    editeur.clear();
    QCOMPARE(sDetruites, QStringList {"a"});
    QVERIFY(!editeur.query());
    QCOMPARE(editeur.gestionnaire(), mGestionnaire.get());
    // clear() keeps manager and dialog; only the search and its display go.
    QCOMPARE(dialogues(editeur).size(), 1);
    QVERIFY(affiches(editeur).isEmpty());
    QVERIFY(tris(editeur).isEmpty());
    QCOMPARE(enfant<QTreeWidget>(editeur, "mLesFiltres")->topLevelItemCount(), 0);
    QVERIFY(!enfant<QCheckBox>(editeur, "mCbGrouperResultats")->isChecked());
    QCOMPARE(prose(editeur), QString());

    // Clearing again has nothing more to give back.
    editeur.clear();
    QCOMPARE(sDetruites, QStringList {"a"});
}

void TstWidgetEditionRecherche::setQueryNullClears()
{
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.setQuery(rechercheListes("a", {"NOM:1"}, {"NOM:1:desc"}));
    // setQuery(nullptr) acts as clear(): the owned search is released and the manager kept.
    editeur.setQuery(nullptr);
    QCOMPARE(sDetruites, QStringList {"a"});
    QVERIFY(!editeur.query());
    QVERIFY(affiches(editeur).isEmpty());
    QVERIFY(tris(editeur).isEmpty());
    QCOMPARE(prose(editeur), QString());
    QCOMPARE(editeur.gestionnaire(), mGestionnaire.get());
}

void TstWidgetEditionRecherche::reloadingCurrentSearchKeepsIt_data()
{
    QTest::addColumn<bool>("parSetQuery");

    QTest::newRow("setQuery") << true;
    QTest::newRow("loadQuery") << false;
}

// Showing the current search again rereads it; the editor keeps it.
void TstWidgetEditionRecherche::reloadingCurrentSearchKeepsIt()
{
    QFETCH(bool, parSetQuery);

    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    auto editeur = std::make_unique<WidgetEditionRecherche>();
    editeur->setGestionnaireChamps(mGestionnaire.get());
    auto *recherche = comptee("a", complete.get());
    editeur->setQuery(recherche);
    const QStringList champs = affiches(*editeur);
    const QStringList ordres = tris(*editeur);
    QSignalSpy changements(editeur.get(), &WidgetEditionRecherche::sChanged);

    // A change made behind the editor's back shows once the search is loaded again.
    recherche->setGroupBy(false);
    if (parSetQuery)
        editeur->setQuery(recherche);
    else
        editeur->loadQuery(*recherche);
    QVERIFY(sDetruites.isEmpty());
    // Loading again reports once, as any load does.
    QCOMPARE(changements.count(), 1);
    QCOMPARE(affiches(*editeur), champs);
    QCOMPARE(tris(*editeur), ordres);
    // The box follows the search's groupBy(), now false.
    QVERIFY(!enfant<QCheckBox>(*editeur, "mCbGrouperResultats")->isChecked());
    QCOMPARE(editeur->query(), recherche);
    QVERIFY(memeRacine(recherche->critere(), complete->critere()));

    editeur.reset();
    QCOMPARE(sDetruites, QStringList {"a"});
}

void TstWidgetEditionRecherche::lentSearchIsNeverReleased()
{
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    std::unique_ptr<RechercheComptee> pretee(comptee("prêtée", complete.get()));
    auto editeur = std::make_unique<WidgetEditionRecherche>();
    editeur->setGestionnaireChamps(mGestionnaire.get());

    editeur->loadQuery(*pretee);
    QCOMPARE(editeur->query(), pretee.get());
    editeur->loadQuery(*pretee);
    // Lending the same search twice keeps it current and releases nothing.
    QCOMPARE(editeur->query(), pretee.get());
    // The owned search takes the lent one's place; the lent one is not destroyed.
    editeur->setQuery(rechercheListes("b", {"NOM:1"}, {}));
    QVERIFY(sDetruites.isEmpty());

    editeur->loadQuery(*pretee);
    QCOMPARE(sDetruites, QStringList {"b"}); // the owned one, replaced by a lent one
    editeur->clear();
    QCOMPARE(sDetruites, QStringList {"b"});
    QVERIFY(!editeur->query());

    editeur->loadQuery(*pretee);
    // A manager switch drops the lent search, and switching back does not bring it back.
    editeur->setGestionnaireChamps(mAutre.get());
    editeur->setGestionnaireChamps(mGestionnaire.get());
    QVERIFY(!editeur->query());
    editeur->loadQuery(*pretee);
    // loadFromFile() drops the lent search too, without destroying it.
    QVERIFY(editeur->loadFromFile(QStringLiteral(SAMPLE_FIELDS_FILE)));
    QVERIFY(!editeur->query());
    editeur->setGestionnaireChamps(mGestionnaire.get());
    editeur->loadQuery(*pretee);
    editeur.reset();
    QCOMPARE(sDetruites, QStringList {"b"});
    // Still whole: the editor wrote into it, it did not take it.
    QCOMPARE(pretee->getNom(), "prêtée");
    QVERIFY(memeRacine(pretee->critere(), complete->critere()));
}

void TstWidgetEditionRecherche::lentSearchHandedOverBecomesOwned()
{
    auto editeur = std::make_unique<WidgetEditionRecherche>();
    editeur->setGestionnaireChamps(mGestionnaire.get());
    auto *recherche = rechercheListes("a", {"NOM:1"}, {});
    editeur->loadQuery(*recherche);
    // The same object is first lent, then handed over. From then on the editor owns it, and its
    // destruction logs "a" exactly once.
    editeur->setQuery(recherche);
    QVERIFY(sDetruites.isEmpty());
    QCOMPARE(editeur->query(), recherche);
    editeur.reset();
    QCOMPARE(sDetruites, QStringList {"a"});
}

// The sanitizer run tells whether anything leaks here.
void TstWidgetEditionRecherche::destructionWithEverythingOwned()
{
    auto editeur = std::make_unique<WidgetEditionRecherche>(QStringLiteral(SAMPLE_FIELDS_FILE));
    QVERIFY(editeur->loadFromFile(QStringLiteral(SAMPLE_FIELDS_FILE))); // the first manager goes
    const GestionnaireChampsRecherches *g = editeur->gestionnaire();
    // These fields belong to the second, current manager, so the search is built on the manager
    // that survives.
    const MapFieldDescriptor &champs = g->getLesDescripteursChamps();
    const FieldDescriptor *nom = champs.value("NOM");
    const FieldDescriptor *visites = champs.value("NB_VISITES");
    QVERIFY(nom && visites);

    auto *recherche = new RechercheComptee(g, "a");
    recherche->setRequestedFields({g->activableField(nom->identifiant(), true)});
    recherche->setOrderedField({g->orderedField(nom->identifiant(), true, false)});
    auto *racine = new CritereOperateur;
    auto *chaine = new CritereChaine(nom);
    chaine->setExpression("Du");
    racine->appendCritere(chaine);
    auto *ou = new CritereOperateur;
    ou->setOperateur(CritereOperateur::Ou);
    auto *entier = new CritereEntier(visites);
    entier->setValues({1, 2});
    ou->appendCritere(entier);
    ou->appendCritere(new CritereEntier(visites));
    // The root holds a string criterion and a nested group set to Ou, which holds two integer
    // criteria, one of them with values 1 and 2.
    racine->appendCritere(ou);
    recherche->setSearch(racine);

    editeur->setQuery(recherche);
    // Two children under the root: the string criterion and the nested group.
    QCOMPARE(enfant<QTreeWidget>(*editeur, "mLesFiltres")->topLevelItem(0)->childCount(), 2);
    QVERIFY(!prose(*editeur).isEmpty());
    editeur.reset();
    QCOMPARE(sDetruites, QStringList {"a"});
}

// --- sChanged() ------------------------------------------------------------

void TstWidgetEditionRecherche::loadingReportsOnceAfterProse_data()
{
    QTest::addColumn<bool>("parSetQuery");

    QTest::newRow("setQuery") << true;
    QTest::newRow("loadQuery") << false;
}

void TstWidgetEditionRecherche::loadingReportsOnceAfterProse()
{
    QFETCH(bool, parSetQuery);

    std::unique_ptr<QuerySearch> pretee(Fixtures::rechercheComplete(*mGestionnaire));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    QStringList vues; // the prose at each report
    // The slot records the prose at each report, so a report sent before the prose view is updated
    // would record stale text.
    connect(&editeur, &WidgetEditionRecherche::sChanged, this, [&]() { vues << prose(editeur); });

    // Twice: the second load replaces a search already shown.
    for (int fois = 1; fois <= 2; ++fois) {
        // In the setQuery row each pass hands over a new search and the previous one is released;
        // in the loadQuery row the same lent search is loaded twice.
        if (parSetQuery)
            editeur.setQuery(Fixtures::rechercheComplete(*mGestionnaire));
        else
            editeur.loadQuery(*pretee);
        // One report per load, so two in all after the second pass.
        QCOMPARE(vues.size(), fois);
        const QString attendue = proseAttendue(editeur);
        QVERIFY(!attendue.isEmpty());
        QCOMPARE(vues.last(), attendue);
        QCOMPARE(prose(editeur), attendue);
    }
}

void TstWidgetEditionRecherche::nonEditsAreSilent_data()
{
    QTest::addColumn<QString>("operation");

    for (const char *operation :
         {"clear", "query", "creerQuery", "same manager", "other manager", "no manager",
          "loadFromFile", "loadFromFile failure", "setQuery(nullptr)"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

// Only what changes the search reports: not what the host does to the editor.
void TstWidgetEditionRecherche::nonEditsAreSilent()
{
    QFETCH(QString, operation);

    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.setQuery(comptee("a", complete.get())); // grouped: clearing unchecks the box
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);

    if (operation == "clear") {
        editeur.clear();
    } else if (operation == "query") {
        QVERIFY(editeur.query());
    } else if (operation == "creerQuery") {
        std::unique_ptr<QuerySearch> cree(editeur.creerQuery("n", "d", "i"));
        QVERIFY(cree);
    } else if (operation == "same manager") {
        editeur.setGestionnaireChamps(mGestionnaire.get());
    } else if (operation == "other manager") {
        editeur.setGestionnaireChamps(mAutre.get());
    } else if (operation == "no manager") {
        editeur.setGestionnaireChamps(nullptr);
    } else if (operation == "loadFromFile") {
        QVERIFY(editeur.loadFromFile(QStringLiteral(SAMPLE_FIELDS_FILE)));
    } else if (operation == "loadFromFile failure") {
        // A missing file fails, yet it too empties the editor silently.
        QVERIFY(!editeur.loadFromFile(mDossier.filePath("absent.xml")));
    } else if (operation == "setQuery(nullptr)") {
        editeur.setQuery(nullptr);
    }
    QCOMPARE(changements.count(), 0);
}

// "Grouper les résultats" is an edit like any other: a search whose only
// change is this box must be seen as changed, and written so.
void TstWidgetEditionRecherche::groupingResultsIsAnEdit()
{
    std::unique_ptr<RechercheComptee> recherche(rechercheListes("a", {"NOM:1"}, {}));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.loadQuery(*recherche);
    montrer(editeur);
    auto *grouper = enfant<QCheckBox>(editeur, "mCbGrouperResultats");
    QVERIFY(!grouper->isChecked());
    const QString avant = prose(editeur);
    QStringList vues;
    connect(&editeur, &WidgetEditionRecherche::sChanged, this, [&]() { vues << prose(editeur); });

    // 8 px in from the left at mid-height, where the check indicator is drawn in a left-to-right
    // layout.
    const QPoint caseACocher(8, grouper->height() / 2);
    QTest::mouseClick(grouper, Qt::LeftButton, Qt::NoModifier, caseACocher);
    QVERIFY(grouper->isChecked());
    QCOMPARE(vues.size(), 1);
    QVERIFY(vues.last() != avant);
    QCOMPARE(vues.last(), proseAttendue(editeur));
    QCOMPARE(editeur.query(), recherche.get());
    // The lent search is written at once: its groupBy() is already true, and a search made now is
    // grouped too.
    QVERIFY(recherche->groupBy());
    std::unique_ptr<QuerySearch> cree(editeur.creerQuery("n", "d", "i"));
    QVERIFY(cree->groupBy());

    QTest::mouseClick(grouper, Qt::LeftButton, Qt::NoModifier, caseACocher);
    QVERIFY(!grouper->isChecked());
    // Unchecking reports again and brings the original prose back.
    QCOMPARE(vues.size(), 2);
    QCOMPARE(vues.last(), avant);
    QVERIFY(!editeur.query()->groupBy());
    editeur.hide();
}

// --- Loading and writing searches ------------------------------------------

void TstWidgetEditionRecherche::loadingOrder_data()
{
    QTest::addColumn<QStringList>("demandes");
    QTest::addColumn<QStringList>("ordres");
    QTest::addColumn<QStringList>("champs");
    QTest::addColumn<QStringList>("tri");

    QTest::newRow("nothing named")
        << QStringList() << QStringList() << avecLesAutres({}) << QStringList();
    QTest::newRow("complete search")
        << QStringList {"NOM:1", "PRENOM:1", "ADRESSE:0", "NB_VISITES:1"}
        << QStringList {"NOM:1:asc", "NB_VISITES:1:desc", "PRENOM:0:asc"}
        << avecLesAutres({"[x] Nom", "[x] Prénom", "[ ] Adresse", "[x] Visites"})
        << QStringList {"[x] Nom ASC", "[x] Visites DESC", "[ ] Prénom ASC"};
    // Only the first mention of a field counts: Visites checked and Nom unchecked. Visites is
    // checked but not sorted, so it is added to the sort list unchecked and ascending.
    QTest::newRow("first mention wins")
        << QStringList {"NB_VISITES:1", "NOM:0", "NB_VISITES:0", "NOM:1"} << QStringList()
        << avecLesAutres({"[x] Visites", "[ ] Nom"}) << QStringList {"[ ] Visites ASC"};
    // The placeholder ANCIEN and the foreign ETRANGER are dropped from both lists. Nom stays
    // sorted descending, and Sexe, checked but not sorted, follows unchecked ascending.
    QTest::newRow("unknown fields skipped")
        << QStringList {"?ANCIEN:1", "SEXE:1", "!ETRANGER:1", "NOM:1"}
        << QStringList {"?ANCIEN:1:desc", "!ETRANGER:1:desc", "NOM:1:desc"}
        << avecLesAutres({"[x] Sexe", "[x] Nom"}) << QStringList {"[x] Nom DESC", "[ ] Sexe ASC"};
    // Sort entries are dropped for fields not displayed checked: PRENOM is unchecked and SEXE is
    // not requested.
    QTest::newRow("sort on unchecked fields ignored")
        << QStringList {"NOM:1", "PRENOM:0"}
        << QStringList {"PRENOM:1:desc", "SEXE:1:asc", "NOM:1:desc"}
        << avecLesAutres({"[x] Nom", "[ ] Prénom"}) << QStringList {"[x] Nom DESC"};
    // ADRESSE keeps its given sort flags, unchecked and descending. Nom and Prénom, checked but
    // not sorted, follow unchecked and ascending in display order.
    QTest::newRow("other checked fields follow")
        << QStringList {"NOM:1", "PRENOM:1", "ADRESSE:1"} << QStringList {"ADRESSE:0:desc"}
        << avecLesAutres({"[x] Nom", "[x] Prénom", "[x] Adresse"})
        << QStringList {"[ ] Adresse DESC", "[ ] Nom ASC", "[ ] Prénom ASC"};
    // First mentions again, now in the sort list: Sexe checked descending and Nom unchecked
    // ascending; later entries for the same fields are ignored.
    QTest::newRow("first sort mention wins")
        << QStringList {"NOM:1", "SEXE:1"}
        << QStringList {"SEXE:1:desc", "SEXE:0:asc", "NOM:0:asc", "NOM:1:desc"}
        << avecLesAutres({"[x] Nom", "[x] Sexe"}) << QStringList {"[x] Sexe DESC", "[ ] Nom ASC"};
    // With nothing checked the sort list stays empty, even for a checked sort entry.
    QTest::newRow("nothing checked")
        << QStringList {"SEXE:0", "NOM:0"} << QStringList {"SEXE:1:asc"}
        << avecLesAutres({"[ ] Sexe", "[ ] Nom"}) << QStringList();
}

void TstWidgetEditionRecherche::loadingOrder()
{
    QFETCH(QStringList, demandes);
    QFETCH(QStringList, ordres);
    QFETCH(QStringList, champs);
    QFETCH(QStringList, tri);

    std::unique_ptr<RechercheComptee> recherche(rechercheListes("a", demandes, ordres));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);
    editeur.loadQuery(*recherche);
    // loadQuery() reports exactly once.
    QCOMPARE(changements.count(), 1);
    QCOMPARE(affiches(editeur), champs);
    QCOMPARE(tris(editeur), tri);

    // Written back as shown.
    QCOMPARE(editeur.query(), recherche.get());
    QCOMPARE(champsEcrits(*recherche), champs);
    QCOMPARE(trisEcrits(*recherche), tri);

    // What was written loads to the same lists.
    editeur.clear();
    editeur.loadQuery(*recherche);
    QCOMPARE(affiches(editeur), champs);
    QCOMPARE(tris(editeur), tri);
}

void TstWidgetEditionRecherche::queryWritesIntoCurrentSearch()
{
    const GestionnaireChampsRecherches &g = *mGestionnaire;
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(g));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.loadQuery(*recherche);

    // Every displayed field, in list order, then the sort list; identity,
    // name, description, read-only flag, grouping and criteria unchanged.
    std::unique_ptr<QuerySearch> attendue(Fixtures::rechercheComplete(g));
    auto champ = [&g](const QString &nom, bool coche) {
        return g.activableField(Fixtures::champ(g, nom).identifiant(), coche);
    };
    // The complete search's four named fields come first (Nom, Prénom, Adresse unchecked,
    // Visites), then the eight others unchecked in presentation order: twelve in all.
    attendue->setRequestedFields(
        {champ(Fixtures::Nom, true), champ(Fixtures::Prenom, true), champ(Fixtures::Adresse, false),
         champ(Fixtures::Visites, true), champ(Fixtures::AbonnementActif, false),
         champ(Fixtures::DateNaissance, false), champ(Fixtures::DerniereVisite, false),
         champ(Fixtures::HeureArrivee, false), champ(Fixtures::JourVisite, false),
         champ(Fixtures::MoisInscription, false), champ(Fixtures::Sexe, false),
         champ(Fixtures::TypeAbonnement, false)});

    QCOMPARE(editeur.query(), recherche.get());
    QVERIFY(Fixtures::memeRecherche(*recherche, *attendue));

    // The search gets a copy of the tree's root group, not the tree's own.
    const auto *racine = dynamic_cast<TreeWidgetItemCritereRecherche *>(
        enfant<QTreeWidget>(editeur, "mLesFiltres")->topLevelItem(0));
    QVERIFY(racine);
    QVERIFY(recherche->critere());
    QVERIFY(racine->critere() != recherche->critere());

    // Writing again gives the same search.
    QCOMPARE(editeur.query(), recherche.get());
    QVERIFY(Fixtures::memeRecherche(*recherche, *attendue));
}

void TstWidgetEditionRecherche::uncheckedFieldsAreWritten()
{
    std::unique_ptr<RechercheComptee> recherche(
        rechercheListes("a", {"SEXE:0", "NOM:0"}, {"NOM:1:desc"}));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.loadQuery(*recherche);
    QVERIFY(editeur.query());
    // All twelve fixture fields are written, the two named ones first, though none is checked.
    QCOMPARE(recherche->requestedFields().size(), sPresentations.size());
    QCOMPARE(champsEcrits(*recherche), avecLesAutres({"[ ] Sexe", "[ ] Nom"}));
    // The NOM sort entry is dropped, since NOM is not displayed checked.
    QVERIFY(recherche->orderedFields().isEmpty());
    QVERIFY(!recherche->groupBy());
    QVERIFY(!recherche->critere());
}

void TstWidgetEditionRecherche::searchWithoutCriteriaKeepsNoRoot()
{
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    std::unique_ptr<RechercheComptee> sansCritere(rechercheListes("sans", {"NOM:1"}, {}));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.loadQuery(*complete);
    editeur.loadQuery(*sansCritere);
    // A search without criteria, loaded after one with them, leaves the tree empty, with no root
    // carried over.
    QCOMPARE(enfant<QTreeWidget>(editeur, "mLesFiltres")->topLevelItemCount(), 0);

    // A root group added behind the editor's back is not what the editor shows.
    sansCritere->setSearch(new CritereOperateur);
    QCOMPARE(editeur.query(), sansCritere.get());
    // query() writes the editor's empty tree, so the root added behind its back is gone.
    QVERIFY(!sansCritere->critere());
    QCOMPARE(champsEcrits(*sansCritere), avecLesAutres({"[x] Nom"}));
    std::unique_ptr<QuerySearch> cree(editeur.creerQuery("n", "d", "i"));
    QVERIFY(!cree->critere());
}

void TstWidgetEditionRecherche::creerQueryWritesANewSearch()
{
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    std::unique_ptr<QuerySearch> pretee(Fixtures::rechercheComplete(*mGestionnaire));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.loadQuery(*pretee);
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);

    std::unique_ptr<QuerySearch> cree(
        editeur.creerQuery("Nouvelle « recherche »", "Sur\ndeux lignes", "id-1"));
    QVERIFY(cree);
    QVERIFY(cree.get() != pretee.get());
    QCOMPARE(cree->gestionnaire(), mGestionnaire.get());
    QCOMPARE(cree->getNom(), "Nouvelle « recherche »");
    QCOMPARE(cree->getDescription(), "Sur\ndeux lignes");
    QCOMPARE(cree->getId(), "id-1");
    QVERIFY(!cree->readOnly());
    // The current search is not written by creerQuery().
    QVERIFY(Fixtures::memeRecherche(*pretee, *complete));

    QVERIFY(editeur.query());
    QCOMPARE(champsEcrits(*cree), champsEcrits(*pretee));
    QCOMPARE(trisEcrits(*cree), trisEcrits(*pretee));
    // The new search carries the same lists as the loaded one.
    QCOMPARE(cree->requestedFields(), pretee->requestedFields());
    QCOMPARE(cree->orderedFields(), pretee->orderedFields());
    QVERIFY(cree->groupBy());
    QVERIFY(cree->critere());
    // The new search gets a tree of its own, not the lent search's root.
    QVERIFY(cree->critere() != pretee->critere());
    QVERIFY(memeRacine(cree->critere(), complete->critere()));
    // creerQuery() is not an edit, so it reports nothing.
    QCOMPARE(changements.count(), 0);

    // Each call makes a search of its own.
    std::unique_ptr<QuerySearch> autre(editeur.creerQuery("n", "d", "i"));
    QVERIFY(autre.get() != cree.get());
    QVERIFY(autre->critere() != cree->critere());
}

// --- Prose and language ----------------------------------------------------

void TstWidgetEditionRecherche::proseFollowsEdits()
{
    const GestionnaireChampsRecherches &g = *mGestionnaire;
    std::unique_ptr<RechercheComptee> recherche(rechercheListes("a", {"NOM:1"}, {}));
    auto *racine = new CritereOperateur;
    auto *actif = new CritereBooleen(&Fixtures::champ(g, Fixtures::AbonnementActif));
    actif->setState(true);
    racine->appendCritere(actif);
    auto *nom = new CritereChaine(&Fixtures::champ(g, Fixtures::Nom));
    nom->setExpression("Du");
    racine->appendCritere(nom);
    // The root holds a boolean criterion on active subscription set true, and a string criterion
    // on the name matching "Du".
    recherche->setSearch(racine);

    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.loadQuery(*recherche);
    montrer(editeur);
    QStringList vues;
    connect(&editeur, &WidgetEditionRecherche::sChanged, this, [&]() { vues << prose(editeur); });
    QString avant = prose(editeur);
    QCOMPARE(avant, proseAttendue(editeur));

    // A field checked with the keyboard.
    auto *liste = enfant<QListWidget>(editeur, "mLwLesItems");
    // Nom leads as the only named field, so Sexe is at index 9, after the eight other fields that
    // sort before it.
    const int sexe = affiches(editeur).indexOf(ligne(false, "Sexe"));
    QVERIFY(sexe > 0);
    liste->setFocus();
    liste->setCurrentRow(sexe);
    // Space toggles the check state of a QListWidget's current checkable item, as a user would.
    QTest::keyClick(liste, Qt::Key_Space);
    QCOMPARE(affiches(editeur).at(sexe), ligne(true, "Sexe"));
    QCOMPARE(vues.size(), 1);
    QVERIFY(vues.last() != avant);
    QCOMPARE(vues.last(), proseAttendue(editeur));
    avant = vues.last();

    // AND becomes OR on the root group.
    auto *arbre = enfant<QTreeWidget>(editeur, "mLesFiltres");
    arbre->setFocus();
    arbre->setCurrentItem(arbre->topLevelItem(0));
    QTest::keyClick(arbre, Qt::Key_T);
    QCOMPARE(vues.size(), 2);
    QVERIFY(vues.last() != avant);
    QCOMPARE(vues.last(), proseAttendue(editeur));
    QCOMPARE(prose(editeur), vues.last());

    // Both edits reach the search.
    QCOMPARE(editeur.query(), recherche.get());
    QVERIFY(champsEcrits(*recherche).contains(ligne(true, "Sexe")));
    QVERIFY(recherche->critere());
    QCOMPARE(recherche->critere()->getOperateur(), CritereOperateur::Ou);
    editeur.hide();
}

// Every text of the form follows the language, and so do the prose and the
// tree; a new language is not an edit.
void TstWidgetEditionRecherche::languageChange()
{
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(mGestionnaire.get());
    editeur.loadQuery(*recherche);
    QSignalSpy changements(&editeur, &WidgetEditionRecherche::sChanged);

    // The texts of the editor's own widgets (not those of the criterion dialog).
    auto textes = [&editeur]() {
        QMap<QString, QString> t;
        QList<QWidget *> widgets = editeur.findChildren<QWidget *>();
        widgets.prepend(&editeur);
        for (const QWidget *w : std::as_const(widgets)) {
            // Only widgets whose window is the editor count, so the criterion dialog, a window of
            // its own, is left out; keys read "objectName/property".
            if (w->window() != &editeur || w->objectName().isEmpty())
                continue;
            const QString nom = w->objectName();
            t.insert(nom + "/toolTip", w->toolTip());
            t.insert(nom + "/whatsThis", w->whatsThis());
            t.insert(nom + "/windowTitle", w->windowTitle());
            if (const auto *boite = qobject_cast<const QGroupBox *>(w))
                t.insert(nom + "/title", boite->title());
            if (const auto *bouton = qobject_cast<const QAbstractButton *>(w))
                t.insert(nom + "/text", bouton->text());
        }
        const auto *arbre = enfant<QTreeWidget>(editeur, "mLesFiltres");
        t.insert("mLesFiltres/header", arbre->headerItem()->text(0));
        return t;
    };
    // Each item's text, and the text the current language gives its criterion.
    auto textesArbre = [&editeur](bool attendus) {
        QStringList t;
        for (QTreeWidgetItemIterator it(enfant<QTreeWidget>(editeur, "mLesFiltres")); *it; ++it) {
            auto *item = dynamic_cast<TreeWidgetItemCritereRecherche *>(*it);
            if (!item)
                t << QStringLiteral("?");
            else
                t << (attendus ? QueryToLanguage::text(item->critere()) : item->text(0));
        }
        return t;
    };

    const QMap<QString, QString> origine = textes();
    const QString proseOrigine = prose(editeur);
    const QStringList arbreOrigine = textesArbre(false);
    QMap<QString, QString> marques;
    QStringList traduits;
    for (auto it = origine.cbegin(); it != origine.cend(); ++it) {
        // The expected texts after installation: every non-empty text marked and empty ones left
        // empty; traduits lists the keys that must change.
        marques.insert(it.key(),
                       it.value().isEmpty() ? QString() : TraducteurMarquant::marquer(it.value()));
        if (!it.value().isEmpty())
            traduits << it.key();
    }
    // The texts this must cover, as a check on the walk above.
    for (const char *nom :
         {"mFrameRechercheExpert/toolTip", "mFrameRechercheExpert/whatsThis", "groupBox_2/title",
          "groupBox_2/toolTip", "groupBox_2/whatsThis", "mGbLesChamps/title",
          "mGbLesChamps/whatsThis", "mGbOrdre/title", "mTbChampsDown/text",
          "mTbChampsDown/whatsThis", "mTbSelectedOrdreOnTop/toolTip", "mLwOrdre/whatsThis",
          "mCbGrouperResultats/text", "mTeLanguageNaturel/toolTip", "mTeLanguageNaturel/whatsThis",
          "mLesFiltres/header"})
        QVERIFY2(traduits.contains(nom), nom);

    // The editor's form and the core's prose, so that the prose is seen to be
    // written again too.
    TraducteurMarquant traducteur({"WidgetEditionRecherche", "QueryToLanguage"});
    QVERIFY(QCoreApplication::installTranslator(&traducteur));
    // Delivers now any LanguageChange events still queued for the widgets, so the checks below see
    // the new texts without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(textes(), marques);
    QVERIFY(prose(editeur).contains(TraducteurMarquant::marquer("Les résultats sont groupés.")));
    QCOMPARE(prose(editeur), proseAttendue(editeur));
    // The tree items changed, and each now equals what QueryToLanguage::text() gives its criterion
    // under the marking translator.
    QVERIFY(textesArbre(false) != arbreOrigine);
    QCOMPARE(textesArbre(false), textesArbre(true));
    // A new language is not an edit.
    QCOMPARE(changements.count(), 0);

    QVERIFY(QCoreApplication::removeTranslator(&traducteur));
    // Removing the translator brings back every original text, the prose and the tree items.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(textes(), origine);
    QCOMPARE(prose(editeur), proseOrigine);
    QCOMPARE(textesArbre(false), arbreOrigine);
    QCOMPARE(changements.count(), 0);

    // The search itself is what it was.
    QCOMPARE(editeur.query(), recherche.get());
    // The search still has its grouping: the language changes wrote nothing into it.
    QVERIFY(recherche->groupBy());
}

QTEST_MAIN(TstWidgetEditionRecherche)
#include "tst_widgeteditionrecherche.moc"
