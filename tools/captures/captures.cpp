// Renders every criterion editor with a criterion of the club sample loaded,
// on the offscreen platform, to <directory>/editeur-<type>.png.

#include <criterebooleen.h>
#include <criterechaine.h>
#include <criteredate.h>
#include <critereentier.h>
#include <critereenumdow.h>
#include <criteretime.h>
#include <gestionnairechampsrecherches.h>
#include <initvudidurodozur.h>
#include <interfacedefinitioncritere.h>

#include <QtCore/QDir>
#include <QtCore/QTime>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

bool capturer(const GestionnaireChampsRecherches &champs, const QString &nomChamp,
              const std::function<void(CritereRecherche &)> &remplir, const QString &fichier)
{
    const FieldDescriptor *champ = champs.getLesDescripteursChamps().value(nomChamp);
    if (!champ)
        return false;
    std::unique_ptr<InterfaceDefinitionCritere> editeur(InterfaceDefinitionCritere::instancier(*champ));
    std::unique_ptr<CritereRecherche> critere(champ->critereRecherche());
    if (!editeur || !critere)
        return false;
    remplir(*critere);
    editeur->setCritere(*critere);
    editeur->setWindowTitle(champ->presentation());
    editeur->resize(editeur->sizeHint().expandedTo(QSize(420, 0)));
    editeur->show();
    QApplication::processEvents();
    const bool ok = editeur->grab().save(fichier);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(fichier));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();

    GestionnaireChampsRecherches champs;
    if (!champs.loadFields(QStringLiteral(FICHIER_CHAMPS))) {
        std::fprintf(stderr, "%s\n", qPrintable(champs.errorString()));
        return 1;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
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
        heure.setOperateurG(CritereRange::SuperieurOuEgal, QTime(8, 0), CritereDateTime::Heure);
        heure.setOperateurD(CritereRange::InferieurOuEgal, QTime(12, 30), CritereDateTime::Heure);
    }, dossier.filePath(QStringLiteral("editeur-heure.png")));
    ok &= capturer(champs, QStringLiteral("NB_VISITES"), [](CritereRecherche &c) {
        auto &entier = static_cast<CritereRange &>(c);
        entier.setOperateurG(CritereRange::Superieur, 2);
        entier.setOperateurD(CritereRange::InferieurOuEgal, 8);
    }, dossier.filePath(QStringLiteral("editeur-entier.png")));
    ok &= capturer(champs, QStringLiteral("DATE_DERNIERE_VISITE"), [](CritereRecherche &c) {
        auto &date = static_cast<CritereDateTime &>(c);
        date.setOperateurG(CritereRange::AucuneBorne, QVariant(), CritereDateTime::AucuneUnite);
        date.setOperateurD(CritereRange::Inferieur, -3, CritereDateTime::Mois);
    }, dossier.filePath(QStringLiteral("editeur-date.png")));
    return ok ? 0 : 1;
}
