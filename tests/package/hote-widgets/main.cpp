/*
 * Smoke-tests the widget library as a host program would use it once installed. It may first
 * install the English translation from the directory in argv[2]. It then initialises the library
 * and its criterion editors, loads the fields file in argv[1] and checks that an editor can be
 * made for every field. Last, it embeds the advanced search widget over a file store in a
 * temporary directory and hands it a new query. Each failing step exits with its own code from 1
 * to 6, and 0 means every step passed.
 */
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <tbqexceptions/openfileexception.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The English texts, installed with the package, loaded as Qt's own are.
    QTranslator anglais;
    if (argc > 2) {
        if (!anglais.load(QStringLiteral("vudidurodozur_en"), QString::fromLocal8Bit(argv[2])))
            return 6;
        QCoreApplication::installTranslator(&anglais);
    }
    // The library and its editors are set up before any field is loaded or any editor is
    // instantiated in the loop below.
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    // The club sample has one enumeration of its own.
    InterfaceDefinitionCritere::registerEnumAlias(QStringLiteral("Niveau"));
    GestionnaireChampsRecherches champs;
    if (argc < 2 || !champs.loadFields(QString::fromLocal8Bit(argv[1])))
        return 1;
    for (const FieldDescriptor *champ : champs.getLesDescripteursChamps()) {
        // Only the editor's creation is checked: each editor is destroyed at the end of its
        // iteration, and a null one for any field exits with 2.
        std::unique_ptr<InterfaceDefinitionCritere> editeur(InterfaceDefinitionCritere::instancier(*champ));
        if (!editeur)
            return 2;
    }
    // The widget a host embeds, over a store in a directory.
    QTemporaryDir dossier;
    // The store and the widget are declared after the directory and the manager, so they are
    // destroyed first, while the directory and the fields they use still exist.
    StrategieEnregistrementFichier stockage(dossier.path(), champs);
    WidgetRechercheAvance recherches;
    recherches.setGestionnaireChamps(&champs);
    recherches.setStrategieEnregistrement(&stockage);
    recherches.setQuery(champs.instancierQuery(QStringLiteral("Essai"), QString(), QString()),
                        WidgetRechercheAvance::NouvelleRecherche);
    // The widget must keep the query it was given and report the state it was set to; otherwise
    // the run exits with 4.
    if (!recherches.query() || recherches.state() != WidgetRechercheAvance::NouvelleRecherche)
        return 4;
    // Last, an exception from the exception library is built only to check that it yields a
    // non-empty message; an empty one returns 3.
    const TBQ::Exceptions::OpenFileException e(QStringLiteral("x"), QIODevice::ReadOnly);
    return e.whatQString().isEmpty() ? 3 : 0;
}
