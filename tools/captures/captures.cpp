// Renders every criterion editor with a criterion of the club sample loaded,
// on the offscreen platform, to <directory>/editeur-<type>.png; then the
// query editor holding a club search (editeur-recherche.png) and the
// criterion dialog opened on one of its criteria (dialogue-critere.png);
// then the advanced search widget in each of its five states (etat-*.png).

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <recherchesclub.h>
#include <vudidurodozur/widgeteditionrecherche.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QDir>
#include <QtCore/QTime>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Looks up the field named nomChamp and builds its editor widget and a fresh criterion from the
// same descriptor. The caller's lambda then sets the criterion's values, the criterion is loaded
// into the editor, and a grab of the shown editor is saved to fichier. It returns false without
// writing anything when the field is unknown or either object is null. Otherwise it returns
// whether the PNG save succeeded and prints "wrote" or "FAILED" with the path.
bool capturer(const GestionnaireChampsRecherches &champs, const QString &nomChamp,
              const std::function<void(CritereRecherche &)> &remplir, const QString &fichier)
{
    // value() yields null for a name missing from the loaded fields file, so a misspelled field
    // name ends up in the first early return.
    const FieldDescriptor *champ = champs.getLesDescripteursChamps().value(nomChamp);
    if (!champ)
        return false;
    // Editor and criterion are held by unique_ptr, so both are released on every return path,
    // including the early false returns.
    std::unique_ptr<InterfaceDefinitionCritere> editeur(InterfaceDefinitionCritere::instancier(*champ));
    std::unique_ptr<CritereRecherche> critere(champ->critereRecherche());
    if (!editeur || !critere)
        return false;
    // The lambda runs before setCritere so that the editor shows the filled values rather than the
    // criterion's defaults.
    remplir(*critere);
    editeur->setCritere(*critere);
    editeur->setWindowTitle(champ->presentation());
    // Width is at least 420 px while the height keeps the size hint: a hint of 300×180 becomes
    // 420×180, and a hint of 500×180 stays as it is.
    editeur->resize(editeur->sizeHint().expandedTo(QSize(420, 0)));
    editeur->show();
    // Showing posts layout and paint events, and processing them before grab() makes the picture
    // reflect the final geometry.
    QApplication::processEvents();
    const bool ok = editeur->grab().save(fichier);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(fichier));
    return ok;
}

// Shared tail for whole windows: show, flush pending events, grab, save and report on stdout. The
// caller has already sized and filled the widget.
bool enregistrer(QWidget &fenetre, const QString &fichier)
{
    fenetre.show();
    QApplication::processEvents();
    const bool ok = fenetre.grab().save(fichier);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(fichier));
    return ok;
}

// Captures the query editor holding the search from RecherchesClub::relanceAbsents, then the
// criterion dialog opened on a criterion of that search, and combines both save results. A null
// search aborts before anything is written.
bool capturerEditeur(GestionnaireChampsRecherches &champs, const QDir &dossier)
{
    QuerySearch *relance = RecherchesClub::relanceAbsents(champs);
    if (!relance)
        return false;
    WidgetEditionRecherche editeur;
    editeur.setGestionnaireChamps(&champs);
    editeur.setQuery(relance);
    editeur.setWindowTitle(QStringLiteral("Relance des abonnés absents"));
    editeur.resize(900, 640);
    // The fields shown first, as a user sets them out: the tree wider than
    // the lists, the prose tall enough to read whole.
    if (auto *horizontal = editeur.findChild<QSplitter *>(QStringLiteral("splitter")))
        horizontal->setSizes({540, 360});
    // Splitters and the list are found by object name; when a name is not found, that adjustment
    // is skipped and the default layout is captured rather than failing.
    if (auto *vertical = editeur.findChild<QSplitter *>(QStringLiteral("splitter_2")))
        vertical->setSizes({390, 250});
    // Index 4 selects the fifth row, so that a selected item appears in the picture.
    if (auto *liste = editeur.findChild<QListWidget *>(QStringLiteral("mLwLesItems")))
        liste->setCurrentRow(4);
    bool ok = enregistrer(editeur, dossier.filePath(QStringLiteral("editeur-recherche.png")));

    // The criterion dialog, as "Modifier critére" opens it on the date of
    // the latest visit.
    const CritereOperateur *racine = editeur.query()->critere();
    // Relies on the search's shape: the root's third child (index 2) is an operator group, and its
    // first child is the criterion shown. static_cast does not check this, so any change to the
    // club search's structure must be mirrored here.
    const auto *absents = static_cast<const CritereOperateur *>(racine->getCriteres().at(2));
    // With no parent, the dialog is a top-level window and is grabbed on its own.
    DialogAjoutModificationCritereRecherche dialogue(champs, nullptr);
    dialogue.setCritere(*absents->getCriteres().first());
    dialogue.resize(dialogue.sizeHint().expandedTo(QSize(460, 0)));
    // &= keeps ok false once any capture has failed, while still attempting the remaining ones.
    ok &= enregistrer(dialogue, dossier.filePath(QStringLiteral("dialogue-critere.png")));
    return ok;
}

// Renders one fresh widget per state and saves each to the file paired with that state in the
// table below.
bool capturerEtats(GestionnaireChampsRecherches &champs, const QDir &dossier)
{
    struct Etat
    {
        WidgetRechercheAvance::EtatIhm etat;
        const char *fichier;
    };
    const Etat etats[] = {
        {WidgetRechercheAvance::AucuneRecherche, "etat-aucune-recherche.png"},
        {WidgetRechercheAvance::NouvelleRecherche, "etat-nouvelle-recherche.png"},
        {WidgetRechercheAvance::RechercheOuverte, "etat-recherche-ouverte.png"},
        {WidgetRechercheAvance::RechercheLectureSeule, "etat-lecture-seule.png"},
        {WidgetRechercheAvance::RechercheModifiee, "etat-recherche-modifiee.png"},
    };
    bool ok = true;
    for (const Etat &e : etats) {
        // A new widget each pass means no state carries over from the previous picture; it is
        // destroyed at the end of the iteration.
        WidgetRechercheAvance widget;
        widget.setGestionnaireChamps(&champs);
        widget.resize(1040, 660);
        // AucuneRecherche is captured with no query set; every other state loads a newly built
        // club search.
        if (e.etat != WidgetRechercheAvance::AucuneRecherche) {
            QuerySearch *recherche = RecherchesClub::relanceAbsents(champs);
            // A null search returns false at once, skipping the remaining states and discarding
            // the results gathered so far.
            if (!recherche)
                return false;
            if (e.etat == WidgetRechercheAvance::NouvelleRecherche)
                recherche->setNom(QString());
            // Only the read-only state sets the flag to true; every other state sets it to false
            // explicitly.
            recherche->setReadOnly(e.etat == WidgetRechercheAvance::RechercheLectureSeule);
            widget.setQuery(recherche, e.etat);
        }
        if (auto *horizontal = widget.findChild<QSplitter *>(QStringLiteral("splitter")))
            horizontal->setSizes({560, 400});
        ok &= enregistrer(widget, dossier.filePath(QString::fromLatin1(e.fichier)));
    }
    return ok;
}

} // namespace

// Exits with 2 on bad usage, 1 when the fields file fails to load or any capture fails, and 0 when
// every picture was written.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    // French default locale, so that dates, day names and numbers in the editors come out the same
    // whatever the host locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The same pictures on every machine: the font Debian installs with Qt.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Both initialisations run before the first capturer, which instantiates editors through
    // InterfaceDefinitionCritere.
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();

    GestionnaireChampsRecherches champs;
    // A fields file that fails to load ends the run with its error text and code 1, before any
    // picture is made.
    if (!champs.loadFields(QStringLiteral(FICHIER_CHAMPS))) {
        std::fprintf(stderr, "%s\n", qPrintable(champs.errorString()));
        return 1;
    }
    // fromLocal8Bit decodes the argument in the system encoding, so directory names with accented
    // characters are kept.
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    // Each lambda casts to the criterion class matching that field's type; static_cast does not
    // detect a mismatch.
    ok &= capturer(champs, QStringLiteral("ABONNEMENT_ACTIF"), [](CritereRecherche &c) {
        static_cast<CritereBooleen &>(c).setState(false);
    }, dossier.filePath(QStringLiteral("editeur-booleen.png")));
    ok &= capturer(champs, QStringLiteral("NOM"), [](CritereRecherche &c) {
        auto &chaine = static_cast<CritereChaine &>(c);
        chaine.setCheckRule(CritereChaine::CommencePar);
        chaine.setExpression(QStringLiteral("Du"));
    }, dossier.filePath(QStringLiteral("editeur-chaine.png")));
    ok &= capturer(champs, QStringLiteral("JOUR_VISITE"), [](CritereRecherche &c) {
        static_cast<CritereEnum &>(c).setActivatedValues({QStringLiteral("Samedi"),
                                                          QStringLiteral("Dimanche")});
    }, dossier.filePath(QStringLiteral("editeur-enum.png")));
    ok &= capturer(champs, QStringLiteral("HEURE_ARRIVEE"), [](CritereRecherche &c) {
        auto &heure = static_cast<CritereDateTime &>(c);
        // Arrival time between 8:00 and 12:30, both bounds inclusive.
        heure.setOperateurG(CritereRange::SuperieurOuEgal, QTime(8, 0), CritereDateTime::Heure);
        heure.setOperateurD(CritereRange::InferieurOuEgal, QTime(12, 30), CritereDateTime::Heure);
    }, dossier.filePath(QStringLiteral("editeur-heure.png")));
    ok &= capturer(champs, QStringLiteral("NB_VISITES"), [](CritereRecherche &c) {
        auto &entier = static_cast<CritereRange &>(c);
        // Strictly more than 2 and at most 8, so 3 to 8 visits.
        entier.setOperateurG(CritereRange::Superieur, 2);
        entier.setOperateurD(CritereRange::InferieurOuEgal, 8);
    }, dossier.filePath(QStringLiteral("editeur-entier.png")));
    ok &= capturer(champs, QStringLiteral("DATE_DERNIERE_VISITE"), [](CritereRecherche &c) {
        auto &date = static_cast<CritereDateTime &>(c);
        // Open lower bound with no value or unit; the upper bound is the relative value -3 in
        // months, compared strictly.
        date.setOperateurG(CritereRange::AucuneBorne, QVariant(), CritereDateTime::AucuneUnite);
        date.setOperateurD(CritereRange::Inferieur, -3, CritereDateTime::Mois);
    }, dossier.filePath(QStringLiteral("editeur-date.png")));
    ok &= capturerEditeur(champs, dossier);
    ok &= capturerEtats(champs, dossier);
    return ok ? 0 : 1;
}
