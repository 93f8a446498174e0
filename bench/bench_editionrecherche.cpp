// Times the query editor (WidgetEditionRecherche) over field managers of 200,
// 800 and 5000 fields, built in code with every filtering type in turn:
//  - loading a search that displays and sorts every field and holds 300
//    criteria in nested AND/OR groups (loadQuery(), the editor reused),
//    against two bare QListWidgets filled with as many checkable lines plus
//    the prose of the same search;
//  - one check-mark edit on a displayed field (unchecked, then checked
//    again, as two clicks), which removes and brings back its sort line,
//    refreshes the prose and emits sChanged(), against a bare check-state
//    change plus the prose;
//  - building the editor's criterion dialog (setGestionnaireChamps() on a
//    fresh editor), against a bare QComboBox of as many items;
//  - opening that dialog over 5000 fields, the first time and again,
//    against a bare dialog holding such a combo box;
//  - the memory the edit history holds after 200 edits of every kind the
//    editor records without a dialog (check marks, moves, sort directions,
//    grouping, AND/OR, deletions) on the 5000-field search, against what 200
//    copies of that search would take.
// Figures are medians of ratios taken run by run over interleaved runs
// (banc::Series). A closing table says which costs grow no faster than the
// targets allow (1.25 times as fast as the number of fields) and whether
// one edit fits in a 16 ms frame; the program exits 0 either way.
//
// Usage: bench_editionrecherche   (offscreen: QT_QPA_PLATFORM=offscreen)

#include "banc.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytolanguage.h>
#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/widgeteditionrecherche.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

using namespace banc;

namespace {

constexpr int Feuilles = 300;
constexpr int Profondeur = 4;
/// One frame at 60 images a second.
constexpr double TrameMs = 16.0;

/// What a field of each of banc's filtering types is called, in the order of banc::Types.
struct Modele
{
    const char *presentation;
    FieldDescriptor::Genre genre;
};

const Modele ParType[] = {
    {"Certificat médical fourni", FieldDescriptor::Masculin},
    {"Nom", FieldDescriptor::Masculin},
    {"Formule", FieldDescriptor::Feminin},
    {"Jour de visite", FieldDescriptor::Masculin},
    {"Mois d'inscription", FieldDescriptor::Masculin},
    {"Visites", FieldDescriptor::Feminin},
    {"Date d'inscription", FieldDescriptor::Feminin},
    {"Heure d'arrivée", FieldDescriptor::Feminin},
};

/// The text the prose view shows for @p prose: QTextEdit gives no-break spaces back as blanks.
QString commeAffichee(QString prose)
{
    return prose.replace(QChar::Nbsp, QLatin1Char(' '));
}

QString prose(const QuerySearch &recherche)
{
    QueryToLanguage visiteur;
    recherche.accept(visiteur);
    return visiteur.toStr();
}

template<class T> T *enfant(const QObject *parent, const char *nom)
{
    T *trouve = parent->findChild<T *>(QLatin1String(nom));
    if (!trouve)
        qFatal("no child %s", nom);
    return trouve;
}

/**
 * One size: the manager, its fields in the order they were added (the type
 * of field i is Types[i % NombreTypes]), the search over them, and the
 * editor that shows a copy of it.
 */
struct Taille
{
    int champs = 0;
    std::unique_ptr<GestionnaireChampsRecherches> g;
    std::vector<const FieldDescriptor *> parOrdre;
    std::unique_ptr<QuerySearch> modele; ///< never shown: what the editor must give back
    std::unique_ptr<QuerySearch> affichee; ///< lent to the editor
    QByteArray octets; ///< modele, written
    QString texte; ///< modele's prose
    QStringList presentationsTriees; ///< what the dialog's combo box lists
    QStringList uuidsTries; ///< the same fields' identifiers
    /// Declared last, destroyed first: it points at the searches and the manager.
    std::unique_ptr<WidgetEditionRecherche> editeur;
    int changements = 0; ///< sChanged() of editeur
};

void construireChamps(Taille &t)
{
    t.g = std::make_unique<GestionnaireChampsRecherches>();
    t.g->setSujet(QStringLiteral("adhérents"), FieldDescriptor::Masculin);
    for (int i = 0; i < t.champs; ++i) {
        const int type = i % NombreTypes;
        const int rang = i / NombreTypes + 1;
        FieldDescriptor d;
        d.setUuid(QUuid::fromString(
            QStringLiteral("{7a41c0de-2b6f-4c1e-9e3a-%1}").arg(i, 12, 16, QLatin1Char('0'))));
        const QString nom = QStringLiteral("CHAMP_%1").arg(i, 5, 10, QLatin1Char('0'));
        d.setFieldName(nom);
        d.setPresentation(
            QStringLiteral("%1 %2").arg(QString::fromUtf8(ParType[type].presentation)).arg(rang));
        d.setTooltip(QStringLiteral("Champ n°\u00A0%1 de la fiche de l'adhérent.").arg(i));
        d.setTypeFiltrage(QLatin1String(Types[type]));
        d.setGenre(ParType[type].genre);
        d.setConstruction(QStringLiteral("ADHERENT.") + nom);
        d.setTablesLiees({QStringLiteral("ADHERENT")});
        if (d.typeFiltrage() == QLatin1String("FILTRAGE_ENUM"))
            d.setValeursEnum(valeursEnumeration());
        const FieldDescriptor *ajoute = t.g->ajouterChamp(d);
        if (!ajoute)
            qFatal("field %d refused", i);
        t.parOrdre.push_back(ajoute);
    }

    // The dialog lists each presentation once, sorted.
    std::vector<std::pair<QString, QString>> paires;
    for (const FieldDescriptor *c : t.parOrdre)
        paires.emplace_back(c->presentation(), c->getUuid().toString());
    std::sort(paires.begin(), paires.end());
    for (const auto &p : paires) {
        t.presentationsTriees.append(p.first);
        t.uuidsTries.append(p.second);
    }
    if (t.presentationsTriees.size() != t.champs)
        qFatal("%d fields: presentations are not all different", t.champs);
}

/**
 * Every field displayed and sorted on, all checked: displayed in the order
 * they were added, sorted in the reverse order, ascending and descending
 * mixed. 300 leaves on the fields in turn, in groups four deep: the AND
 * root holds 10 OR groups; each holds 2 leaves and 4 AND groups; each of
 * those holds 5 leaves and an OR group of 2.
 */
std::unique_ptr<QuerySearch> construireRecherche(const Taille &t)
{
    std::unique_ptr<QuerySearch> r(
        t.g->instancierQuery(QStringLiteral("Tous les champs"),
                             QStringLiteral("Chaque champ affiché et trié, 300 critères"),
                             QStringLiteral("/srv/recherches/tous-les-champs.qse")));
    QList<ActivableField> affiches;
    QList<OrderedField> tri;
    for (int i = 0; i < t.champs; ++i) {
        affiches.append(ActivableField(t.parOrdre[size_t(i)], true));
        tri.prepend(OrderedField(t.parOrdre[size_t(i)], true, i % 3 != 0));
    }
    r->setRequestedFields(affiches);
    r->setOrderedField(tri);

    int n = 0;
    auto ajouterFeuilles = [&](CritereOperateur *groupe, int combien) {
        for (int k = 0; k < combien; ++k, ++n) {
            // The fields by turns: leaf n is of type Types[n % NombreTypes]
            // (the sizes are multiples of NombreTypes), as feuille() wants.
            if (!groupe->appendCritere(feuille(t.parOrdre[size_t(n % t.champs)], n)))
                qFatal("a leaf refused");
        }
    };
    auto *racine = new CritereOperateur;
    racine->setOperateur(CritereOperateur::Et);
    for (int i = 0; i < 10; ++i) {
        auto *ou = new CritereOperateur;
        ou->setOperateur(CritereOperateur::Ou);
        ou->setInversion(i % 4 == 3);
        ajouterFeuilles(ou, 2);
        for (int j = 0; j < 4; ++j) {
            auto *et = new CritereOperateur;
            et->setOperateur(CritereOperateur::Et);
            ajouterFeuilles(et, 5);
            auto *sous = new CritereOperateur;
            sous->setOperateur(CritereOperateur::Ou);
            ajouterFeuilles(sous, 2);
            if (!et->appendCritere(sous) || !ou->appendCritere(et))
                qFatal("a group refused");
        }
        if (!racine->appendCritere(ou))
            qFatal("a group refused");
    }
    r->setSearch(racine);
    return r;
}

std::unique_ptr<Taille> taille(int champs)
{
    if (champs % NombreTypes)
        qFatal("%d fields: not a multiple of the %d types", champs, NombreTypes);
    auto t = std::make_unique<Taille>();
    t->champs = champs;
    construireChamps(*t);
    t->modele = construireRecherche(*t);
    t->affichee.reset(t->modele->clone());

    Composition composition;
    composition.compter(t->modele->critere());
    composition.exigerToutes("the search");
    if (composition.feuilles() != Feuilles || profondeur(t->modele->critere()) != Profondeur)
        qFatal("%d fields: %d leaves, %d deep", champs, composition.feuilles(),
               profondeur(t->modele->critere()));
    t->octets = ecrire(*t->modele);
    t->texte = prose(*t->modele);

    t->editeur = std::make_unique<WidgetEditionRecherche>();
    QObject::connect(t->editeur.get(), &WidgetEditionRecherche::sChanged,
                     [p = t.get()] { ++p->changements; });
    t->editeur->setGestionnaireChamps(t->g.get());

    afficher(QStringLiteral("%1 fields: search of %2 bytes, %3; prose of %4 characters")
                 .arg(champs)
                 .arg(t->octets.size())
                 .arg(composition.texte())
                 .arg(t->texte.size()));
    return t;
}

// --- (1) Loading a search ----------------------------------------------------------------

/// Two lists of as many checkable lines as the editor's, and the prose of the same search.
Tache listesNues(const QString &nom, const Taille &t)
{
    auto affiches = std::make_shared<QListWidget>();
    auto tries = std::make_shared<QListWidget>();
    auto texte = std::make_shared<QString>();
    const Taille *p = &t;
    return {nom,
            [p, affiches, tries, texte] {
                affiches->clear();
                tries->clear();
                for (const FieldDescriptor *c : p->parOrdre) {
                    auto *item = new QListWidgetItem(c->presentation());
                    item->setToolTip(c->tooltip());
                    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                    item->setCheckState(Qt::Checked);
                    affiches->addItem(item);
                }
                for (auto it = p->parOrdre.crbegin(); it != p->parOrdre.crend(); ++it) {
                    auto *item
                        = new QListWidgetItem((*it)->presentation() + QStringLiteral(" - ASC"));
                    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                    item->setCheckState(Qt::Checked);
                    tries->addItem(item);
                }
                *texte = prose(*p->modele);
            },
            [nom, p, affiches, tries, texte] {
                if (affiches->count() != p->champs || tries->count() != p->champs
                    || affiches->item(p->champs - 1)->checkState() != Qt::Checked)
                    qFatal("%s: %d and %d lines", qPrintable(nom), int(affiches->count()),
                           int(tries->count()));
                if (*texte != p->texte)
                    qFatal("%s: not the search's prose", qPrintable(nom));
                texte->clear();
            }};
}

Tache chargement(const QString &nom, Taille &t)
{
    Taille *p = &t;
    auto avant = std::make_shared<int>(0);
    return {nom,
            [p, avant] {
                *avant = p->changements;
                p->editeur->loadQuery(*p->affichee);
            },
            [nom, p, avant] {
                if (p->changements != *avant + 1)
                    qFatal("%s: sChanged() %d times", qPrintable(nom), p->changements - *avant);
                const auto *affiches = enfant<QListWidget>(p->editeur.get(), "mLwLesItems");
                const auto *tries = enfant<QListWidget>(p->editeur.get(), "mLwOrdre");
                if (affiches->count() != p->champs || tries->count() != p->champs)
                    qFatal("%s: %d and %d lines", qPrintable(nom), int(affiches->count()),
                           int(tries->count()));
                const QString texte
                    = enfant<QTextEdit>(p->editeur.get(), "mTeLanguageNaturel")->toPlainText();
                if (texte != commeAffichee(p->texte))
                    qFatal("%s: the prose view does not show the search's prose", qPrintable(nom));
                // query() writes into the lent search, which the next run loads
                // again: it must come back exactly as the model.
                QuerySearch *r = p->editeur->query();
                if (r != p->affichee.get())
                    qFatal("%s: query() is not the lent search", qPrintable(nom));
                int affichesCoches = 0;
                for (const ActivableField &a : r->requestedFields())
                    affichesCoches += a.isSelected();
                const int feuilles = r->critere() ? compterFeuilles(r->critere()) : 0;
                if (affichesCoches != p->champs || r->orderedFields().size() != p->champs
                    || feuilles != Feuilles || profondeur(r->critere()) != Profondeur)
                    qFatal("%s: query() gives %d displayed, %lld sort fields, %d leaves",
                           qPrintable(nom), affichesCoches,
                           static_cast<long long>(r->orderedFields().size()), feuilles);
                if (ecrire(*r) != p->octets)
                    qFatal("%s: query() does not write the search loaded", qPrintable(nom));
            }};
}

// --- (2) One check-mark edit -------------------------------------------------------------

/// The row of the displayed field edited: the middle one.
int ligneEditee(const Taille &t)
{
    return t.champs / 2;
}

/// A bare list's line unchecked and checked again, and the prose rendered after each.
Tache editionNue(const QString &nom, const Taille &t)
{
    auto liste = std::make_shared<QListWidget>();
    for (const FieldDescriptor *c : t.parOrdre) {
        auto *item = new QListWidgetItem(c->presentation());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        liste->addItem(item);
    }
    QListWidgetItem *item = liste->item(ligneEditee(t));
    auto textes = std::make_shared<QStringList>();
    const Taille *p = &t;
    return {nom,
            [p, liste, item, textes] {
                item->setCheckState(Qt::Unchecked);
                textes->append(prose(*p->modele));
                item->setCheckState(Qt::Checked);
                textes->append(prose(*p->modele));
            },
            [nom, p, item, textes] {
                if (item->checkState() != Qt::Checked || textes->size() != 2
                    || textes->first() != p->texte)
                    qFatal("%s: not checked again, or not the prose", qPrintable(nom));
                textes->clear();
            }};
}

/// The editor's displayed line unchecked then checked again through its check
/// state, as the user's clicks do; the editor must have the search loaded.
Tache edition(const QString &nom, Taille &t)
{
    auto *affiches = enfant<QListWidget>(t.editeur.get(), "mLwLesItems");
    auto *tries = enfant<QListWidget>(t.editeur.get(), "mLwOrdre");
    if (affiches->count() != t.champs || tries->count() != t.champs)
        qFatal("%s: the search is not loaded", qPrintable(nom));
    QListWidgetItem *item = affiches->item(ligneEditee(t));
    if (item->checkState() != Qt::Checked)
        qFatal("%s: the line edited is not checked", qPrintable(nom));
    struct Etat
    {
        int avant = 0;
        int lignesSansLui = -1;
        int lignesAvecLui = -1;
    };
    auto etat = std::make_shared<Etat>();
    Taille *p = &t;
    return {nom,
            [p, item, tries, etat] {
                etat->avant = p->changements;
                item->setCheckState(Qt::Unchecked);
                etat->lignesSansLui = tries->count();
                item->setCheckState(Qt::Checked);
                etat->lignesAvecLui = tries->count();
            },
            [nom, p, item, tries, etat] {
                if (p->changements != etat->avant + 2)
                    qFatal("%s: sChanged() %d times for 2 edits", qPrintable(nom),
                           p->changements - etat->avant);
                if (etat->lignesSansLui != p->champs - 1 || etat->lignesAvecLui != p->champs)
                    qFatal("%s: the sort list went %d → %d → %d lines", qPrintable(nom), p->champs,
                           etat->lignesSansLui, etat->lignesAvecLui);
                // The sort line comes back at the bottom, unchecked and ascending.
                QListWidgetItem *dernier = tries->item(tries->count() - 1);
                if (item->checkState() != Qt::Checked || dernier->checkState() != Qt::Unchecked
                    || !dernier->text().startsWith(item->text() + QStringLiteral(" - ASC")))
                    qFatal("%s: the sort line did not come back as %s - ASC, unchecked",
                           qPrintable(nom), qPrintable(item->text()));
                const QString texte
                    = enfant<QTextEdit>(p->editeur.get(), "mTeLanguageNaturel")->toPlainText();
                if (texte.isEmpty() || texte == commeAffichee(p->texte))
                    qFatal("%s: the prose did not follow the edit", qPrintable(nom));
            }};
}

// --- (3) The criterion dialog --------------------------------------------------------------

/// A bare combo box of as many items as the dialog lists, made and filled.
Tache comboNu(const QString &nom, const Taille &t)
{
    auto combo = std::make_shared<std::unique_ptr<QComboBox>>();
    const Taille *p = &t;
    return {nom,
            [p, combo] {
                *combo = std::make_unique<QComboBox>();
                for (int i = 0; i < p->presentationsTriees.size(); ++i)
                    (*combo)->addItem(QIcon(), p->presentationsTriees.at(i), p->uuidsTries.at(i));
            },
            [nom, p, combo] {
                if ((*combo)->count() != p->champs)
                    qFatal("%s: %d items", qPrintable(nom), int((*combo)->count()));
                combo->reset();
            }};
}

DialogAjoutModificationCritereRecherche *dialogue(const WidgetEditionRecherche &editeur)
{
    auto *d = editeur.findChild<DialogAjoutModificationCritereRecherche *>();
    if (!d)
        qFatal("the editor has no criterion dialog");
    return d;
}

/// A dialog over every field, whose first page is the first field's editor.
void verifierDialogue(const QString &nom, const DialogAjoutModificationCritereRecherche &d,
                      const Taille &t)
{
    const auto *combo = enfant<QComboBox>(&d, "mCbSelectionCritere");
    const auto *pages = enfant<QStackedWidget>(&d, "mStackedWidget");
    if (combo->count() != t.champs || combo->itemText(0) != t.presentationsTriees.first()
        || combo->itemData(0).toString() != t.uuidsTries.first() || !pages->currentWidget())
        qFatal("%s: %d items, %d pages", qPrintable(nom), int(combo->count()), int(pages->count()));
}

/// setGestionnaireChamps() on a fresh editor, made before the chrono starts.
Tache construction(const QString &nom, const Taille &t)
{
    auto editeur = std::make_shared<std::unique_ptr<WidgetEditionRecherche>>(
        std::make_unique<WidgetEditionRecherche>());
    const Taille *p = &t;
    return {nom, [p, editeur] { (*editeur)->setGestionnaireChamps(p->g.get()); },
            [nom, p, editeur] {
                verifierDialogue(nom, *dialogue(**editeur), *p);
                *editeur = std::make_unique<WidgetEditionRecherche>();
            }};
}

/// A dialog to open, and what frees it (which may be its owner).
using Dialogue = std::shared_ptr<QDialog>;

/// Counts the paint events a widget receives.
class Peintures : public QObject
{
public:
    int nombre = 0;

protected:
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        nombre += evenement->type() == QEvent::Paint;
        return false;
    }
};

/// Shows @p d, lets it lay out and paint, and hides it; answers whether its
/// window was exposed and its combo box painted.
bool ouvrir(QDialog &d)
{
    Peintures peintures;
    QComboBox *combo = enfant<QComboBox>(&d, "mCbSelectionCritere");
    combo->installEventFilter(&peintures);
    d.show();
    QCoreApplication::processEvents();
    const bool expose = d.isVisible() && d.windowHandle() && d.windowHandle()->isExposed();
    d.hide();
    QCoreApplication::processEvents();
    combo->removeEventFilter(&peintures);
    return expose && peintures.nombre > 0;
}

/// A dialog laid out as the criterion dialog: the combo box, a page, the buttons.
Dialogue dialogueNu(const Taille &t)
{
    auto d = std::make_shared<QDialog>();
    auto *disposition = new QVBoxLayout(d.get());
    auto *combo = new QComboBox(d.get());
    combo->setObjectName(QStringLiteral("mCbSelectionCritere"));
    for (int i = 0; i < t.presentationsTriees.size(); ++i)
        combo->addItem(QIcon(), t.presentationsTriees.at(i), t.uuidsTries.at(i));
    disposition->addWidget(combo);
    auto *pages = new QStackedWidget(d.get());
    pages->addWidget(new QTextEdit(pages));
    disposition->addWidget(pages);
    disposition->addWidget(
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d.get()));
    return d;
}

/**
 * Opens a dialog (@p premiere: one never shown before, made before the
 * chrono starts, as each editor opens its dialog a first time; otherwise
 * the same one again). @p fabrique makes a dialog; @p verifier checks it.
 */
Tache ouverture(const QString &nom, bool premiere, std::function<Dialogue()> fabrique,
                std::function<void(const QDialog &)> verifier)
{
    auto d = std::make_shared<Dialogue>(fabrique());
    auto expose = std::make_shared<bool>(false);
    return {nom, [d, expose] { *expose = ouvrir(**d); },
            [nom, premiere, fabrique, verifier, d, expose] {
                if (!*expose || (*d)->isVisible())
                    qFatal("%s: not exposed or not painted, or still visible", qPrintable(nom));
                verifier(**d);
                if (premiere)
                    *d = fabrique();
            }};
}

/// The criterion dialog of a new editor over @p t's manager: dropping it destroys the editor.
Dialogue dialogueNouvelEditeur(const Taille &t)
{
    auto *editeur = new WidgetEditionRecherche;
    editeur->setGestionnaireChamps(t.g.get());
    return Dialogue(dialogue(*editeur), [editeur](QDialog *) { delete editeur; });
}

/// The criterion dialog of @p t's long-lived editor, which keeps it.
Dialogue dialogueEditeur(const Taille &t)
{
    return Dialogue(dialogue(*t.editeur), [](QDialog *) {});
}

QtMessageHandler sAvant = nullptr;

/// The offscreen platform says at every dialog shown that it does not pass size hints on.
void filtrer(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (type == QtWarningMsg
        && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    sAvant(type, contexte, message);
}

QString suffixe(int n)
{
    return QStringLiteral(" %1").arg(n);
}

} // namespace

// --- (4) The edit history's memory ---------------------------------------------------------

/// Bytes the heap holds, or -1 where the C library does not tell.
qint64 tasOccupe()
{
#if defined(__GLIBC__)
    return qint64(mallinfo2().uordblks);
#else
    return -1;
#endif
}

/// An action of the criteria tree, by its text.
QAction *actionArbre(QTreeWidget *arbre, const QString &texte)
{
    for (QAction *action : arbre->actions()) {
        if (action->text() == texte)
            return action;
    }
    qFatal("no tree action %s", qPrintable(texte));
}

/**
 * 200 edits of the editor's search, each one step of its history: check
 * marks on both lists, moves by the buttons, sort directions, grouping,
 * AND/OR and deletions of leaves (the confirmation answered Yes).
 */
void editer200Fois(Taille &t)
{
    WidgetEditionRecherche *e = t.editeur.get();
    auto *affiches = enfant<QListWidget>(e, "mLwLesItems");
    auto *tries = enfant<QListWidget>(e, "mLwOrdre");
    auto *arbre = enfant<QTreeWidget>(e, "mLesFiltres");
    auto *grouper = enfant<QCheckBox>(e, "mCbGrouperResultats");
    QAction *etOu = actionArbre(arbre, QStringLiteral("Et/Ou"));
    QAction *supprimer = actionArbre(arbre, QStringLiteral("Supprimer critére"));
    const auto selectionner = [](QListWidget *liste, std::initializer_list<int> lignes) {
        liste->clearSelection();
        for (int ligne : lignes)
            liste->item(ligne % liste->count())->setSelected(true);
    };
    for (int i = 0; i < 200; ++i) {
        switch (i % 10) {
        case 0:
        case 1: {
            QListWidgetItem *item = affiches->item((i * 37) % affiches->count());
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            break;
        }
        case 2: {
            QListWidgetItem *item = tries->item((i * 53) % tries->count());
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            break;
        }
        case 3:
            selectionner(affiches, {i * 11, i * 11 + 3, i * 11 + 40});
            enfant<QToolButton>(e, "mTbChampsTop")->click();
            break;
        case 4:
            selectionner(affiches, {i * 7});
            enfant<QToolButton>(e, "mTbChampsBottom")->click();
            break;
        case 5:
            selectionner(tries, {i * 13 + 1});
            enfant<QToolButton>(e, "mTbOrdreUp")->click();
            break;
        case 6:
            selectionner(affiches, {i * 17 + 2});
            enfant<QToolButton>(e, "mTbChampsDown")->click();
            break;
        case 7:
            grouper->click();
            break;
        case 8:
            arbre->setCurrentItem(arbre->topLevelItem(0)->child((i / 10) % 10));
            etOu->trigger();
            break;
        case 9: {
            // A leaf of the i-th OR group: each keeps another one.
            QTreeWidgetItem *ou = arbre->topLevelItem(0)->child((i / 10) % 10);
            arbre->setCurrentItem(ou->child(0));
            QTimer::singleShot(0, [] {
                if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    boite->button(QMessageBox::Yes)->click();
            });
            const int avant = ou->childCount();
            supprimer->trigger();
            if (ou->childCount() != avant - 1)
                qFatal("deletion %d not made", i);
            break;
        }
        }
    }
    if (!e->actionAnnuler()->isEnabled())
        qFatal("no history");
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sAvant = qInstallMessageHandler(filtrer);
    QApplication app(argc, argv);
    annoncer();
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    if (NombreTypes != int(std::size(ParType)))
        qFatal("%d filtering types, %d models", NombreTypes, int(std::size(ParType)));

    QElapsedTimer total;
    total.start();
    const int tailles[] = {200, 800, 5000};
    const int petite = tailles[0];
    const int grande = tailles[2];
    std::vector<std::unique_ptr<Taille>> parTaille;
    for (int n : tailles)
        parTaille.push_back(taille(n));
    Taille &tPetite = *parTaille.front();
    Taille &tGrande = *parTaille.back();
    Bilan bilan;

    // (1) Loading the search, each editor reused.
    {
        std::vector<Tache> taches;
        for (const auto &t : parTaille) {
            taches.push_back(listesNues(QStringLiteral("bare lists") + suffixe(t->champs), *t));
            taches.push_back(chargement(QStringLiteral("loadQuery") + suffixe(t->champs), *t));
        }
        Series serie(taches);
        serie.executer(40000, 5, 21);
        afficher(QStringLiteral("\nLoading the search (loadQuery), %1 rounds:").arg(serie.tours()));
        for (int n : tailles)
            bilan.rapport(QString(), serie, QStringLiteral("loadQuery") + suffixe(n),
                          QStringLiteral("bare lists") + suffixe(n));
        bilan.limite(QStringLiteral("loadQuery, 200 → 800 fields"), serie,
                     QStringLiteral("loadQuery 800"), QStringLiteral("loadQuery 200"), 5);
        bilan.limite(QStringLiteral("loadQuery, 200 → 5000 fields"), serie,
                     QStringLiteral("loadQuery 5000"), QStringLiteral("loadQuery 200"), 31);
        bilan.limite(QStringLiteral("bare lists + prose, 200 → 5000 fields"), serie,
                     QStringLiteral("bare lists 5000"), QStringLiteral("bare lists 200"), 0);
    }

    // (2) One check-mark edit, on the editors that (1) left with the search loaded.
    {
        std::vector<Tache> taches;
        for (Taille *t : {&tPetite, &tGrande}) {
            taches.push_back(editionNue(QStringLiteral("bare edit") + suffixe(t->champs), *t));
            taches.push_back(edition(QStringLiteral("edit") + suffixe(t->champs), *t));
        }
        Series serie(taches);
        serie.executer(15000, 11, 201);
        afficher(QStringLiteral("\nOne check-mark edit (unchecked, then checked again: two edits "
                                "a run), %1 rounds:")
                     .arg(serie.tours()));
        for (int n : {petite, grande})
            bilan.rapport(QString(), serie, QStringLiteral("edit") + suffixe(n),
                          QStringLiteral("bare edit") + suffixe(n));
        bilan.limite(QStringLiteral("one edit, 200 → 5000 fields"), serie,
                     QStringLiteral("edit 5000"), QStringLiteral("edit 200"), 31);
        bilan.limite(QStringLiteral("bare edit, 200 → 5000 fields"), serie,
                     QStringLiteral("bare edit 5000"), QStringLiteral("bare edit 200"), 0);
        for (int n : {petite, grande}) {
            const double uneEdition
                = serie.medianeMs(serie.indice(QStringLiteral("edit") + suffixe(n))) / 2;
            afficher(QStringLiteral("  one edit at %1 fields: %2 ms (half the median run)")
                         .arg(n)
                         .arg(chiffre(uneEdition)));
            bilan.ligne(QStringLiteral("one edit at %1 fields, in ms").arg(n),
                        chiffre(uneEdition) + QStringLiteral(" ms"),
                        n == petite ? QStringLiteral("≤ %1 ms").arg(TrameMs) : QString(),
                        uneEdition <= TrameMs);
        }
    }

    // (3) Building the criterion dialog, and opening it over 5000 fields.
    {
        std::vector<Tache> taches;
        for (const Taille *t : {&tPetite, &tGrande}) {
            taches.push_back(comboNu(QStringLiteral("bare combo") + suffixe(t->champs), *t));
            taches.push_back(
                construction(QStringLiteral("setGestionnaireChamps") + suffixe(t->champs), *t));
        }
        const Taille *g = &tGrande;
        auto verifierNu = [g](const QDialog &d) {
            if (enfant<QComboBox>(&d, "mCbSelectionCritere")->count() != g->champs)
                qFatal("bare dialog: not %d items", g->champs);
        };
        auto verifierVrai = [g](const QDialog &d) {
            verifierDialogue(QStringLiteral("criterion dialog"),
                             dynamic_cast<const DialogAjoutModificationCritereRecherche &>(d), *g);
        };
        taches.push_back(ouverture(
            QStringLiteral("bare dialog, first opening"), true, [g] { return dialogueNu(*g); },
            verifierNu));
        taches.push_back(ouverture(
            QStringLiteral("criterion dialog, first opening"), true,
            [g] { return dialogueNouvelEditeur(*g); }, verifierVrai));
        taches.push_back(ouverture(
            QStringLiteral("bare dialog, again"), false, [g] { return dialogueNu(*g); },
            verifierNu));
        taches.push_back(ouverture(
            QStringLiteral("criterion dialog, again"), false, [g] { return dialogueEditeur(*g); },
            verifierVrai));
        Series serie(taches);
        serie.executer(25000, 5, 41);
        afficher(QStringLiteral("\nThe criterion dialog, %1 rounds:").arg(serie.tours()));
        for (int n : {petite, grande})
            bilan.rapport(QString(), serie, QStringLiteral("setGestionnaireChamps") + suffixe(n),
                          QStringLiteral("bare combo") + suffixe(n));
        bilan.rapport(QString(), serie, QStringLiteral("criterion dialog, first opening"),
                      QStringLiteral("bare dialog, first opening"));
        bilan.rapport(QString(), serie, QStringLiteral("criterion dialog, again"),
                      QStringLiteral("bare dialog, again"));
        bilan.limite(QStringLiteral("setGestionnaireChamps, 200 → 5000 fields"), serie,
                     QStringLiteral("setGestionnaireChamps 5000"),
                     QStringLiteral("setGestionnaireChamps 200"), 31);
        bilan.limite(QStringLiteral("bare combo, 200 → 5000 fields"), serie,
                     QStringLiteral("bare combo 5000"), QStringLiteral("bare combo 200"), 0);
        for (const char *quand : {"first opening", "again"}) {
            const QString nom = QStringLiteral("criterion dialog, ") + QLatin1String(quand);
            bilan.ligne(QStringLiteral("opening the dialog at 5000 fields (%1), in ms")
                            .arg(QLatin1String(quand)),
                        chiffre(serie.medianeMs(serie.indice(nom))) + QStringLiteral(" ms"),
                        QString(), true);
        }
    }

    // (4) The history's memory, at 5000 fields: what a reload of the same
    // widgets frees is what the history held.
    if (tasOccupe() >= 0) {
        Taille &t = tGrande;
        t.editeur->loadQuery(*t.affichee);
        const qint64 avantCopie = tasOccupe();
        std::unique_ptr<QuerySearch> copie(t.editeur->creerQuery(QString(), QString(), QString()));
        const qint64 uneCopie = tasOccupe() - avantCopie;
        copie.reset();
        editer200Fois(t);
        std::unique_ptr<QuerySearch> editee(t.editeur->creerQuery(QString(), QString(), QString()));
        const qint64 avecHistorique = tasOccupe();
        t.editeur->loadQuery(*editee); // the same widgets, a new history
        const qint64 historique = avecHistorique - tasOccupe();
        t.editeur->clear();
        // As a fraction of one copy: 200 copies would be 200.
        const double copies = double(historique) / double(uneCopie);
        afficher(QStringLiteral("\nThe edit history after 200 edits at 5000 fields and 300 criteria: "
                                "%1 KiB (%2 bytes a step); one copy of the search: %3 KiB; "
                                "the history weighs %4 copy, where a copy a step would weigh 200")
                     .arg(chiffre(double(historique) / 1024))
                     .arg(historique / 200)
                     .arg(chiffre(double(uneCopie) / 1024))
                     .arg(chiffre(copies)));
        bilan.ligne(QStringLiteral("history of 200 edits at 5000 fields, in copies of the search"),
                    chiffre(copies), QStringLiteral("≤ 10 (a copy a step: 200)"), copies <= 10);
    }

    bilan.imprimer();
    afficher(QStringLiteral("Total %1 s.").arg(double(total.elapsed()) / 1000, 0, 'f', 1));
    return 0;
}
